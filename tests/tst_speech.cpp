// What is said and when: refusal texts, and the announcer's
// timetable of merging, queueing and saying again what a key cut short.
#include "core/speaker.h"
#include "core/speechqueue.h"

#include <QTest>

// Checks the wording of a refused letter and the timing of speech, without a real clock. The
// refusal half fills in one refusal per row and compares its text. The timetable half plays a
// small script against a queue that is handed the time in milliseconds, so nothing has to wait. Qt
// Test runs a slot ending in _data first and then the slot of the same name once for each row, so
// the two names must stay paired.
class TestSpeech : public QObject
{
    Q_OBJECT

private slots:
    void refusalText_data();
    void refusalText();
    void timetable_data();
    void timetable();
};

void TestSpeech::refusalText_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QChar>("after");
    QTest::addColumn<int>("copiesUsed");
    QTest::addColumn<QString>("text");
    using F = PathFinder::Failure;
    // The count of copies used picks the word: 1 gives second, 2 gives third, and 7 gives more.
    // The letter in the second column is filled in only for NotNext, whose text is the one that
    // names it.
    QTest::newRow("not on the board") << int(F::NotOnBoard) << QChar() << 0 << "No Z on the board";
    QTest::newRow("not next") << int(F::NotNext) << QChar('E') << 0 << "No Z next to E";
    QTest::newRow("used once") << int(F::NoMore) << QChar() << 1 << "No second Z";
    QTest::newRow("used twice") << int(F::NoMore) << QChar() << 2 << "No third Z";
    QTest::newRow("used often") << int(F::NoMore) << QChar() << 7 << "No more Z";
}

void TestSpeech::refusalText()
{
    QFETCH(int, failure);
    QFETCH(QChar, after);
    QFETCH(int, copiesUsed);
    PathFinder::Refusal refusal;
    refusal.failure = PathFinder::Failure(failure);
    refusal.letter = QChar('Z');
    refusal.after = after;
    refusal.copiesUsed = copiesUsed;
    QTEST(Speaker::refusalText(refusal), "text");
}

// Each script line is "ms say KIND text" or "ms key"; what is shown is
// "ms|text", taken at the moment the queue says it is due.
void TestSpeech::timetable_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("together: one utterance")
        << QStringList{"0 say Event TIPPY entered, score 18", "0 say Event 2 minutes left"}
        << QStringList{"0|TIPPY entered, score 18. 2 minutes left"};
    // The second text comes in at 400 but waits until the first counts as spoken, at 1620. No
    // script line falls on that moment, so the drain after the last line is what shows it.
    QTest::newRow("while still spoken: after it")
        << QStringList{"0 say Event TIPPY entered, score 18", "400 say Event 2 minutes left"}
        << QStringList{"0|TIPPY entered, score 18", "1620|2 minutes left"};
    // P E is still waiting when the key at 500 brings P E N, so it is dropped and the newest word
    // takes the turn at 600.
    QTest::newRow("keys: the newest word, after the gap")
        << QStringList{"0 say Echo P", "300 key", "300 say Echo P E", "500 key", "500 say Echo P E N"}
        << QStringList{"0|P", "600|P E N"};
    // The cut notice goes in front of the next text at 700. The key at 1000 must not bring it back
    // a second time, and P E N waits until 1300, 600 ms after the text before it.
    QTest::newRow("a key cuts a notice: said again with the next, once")
        << QStringList{"0 say Notice 30 seconds left", "700 key", "700 say Echo P E", "1000 key", "1000 say Echo P E N"}
        << QStringList{"0|30 seconds left", "700|30 seconds left. P E", "1300|P E N"};
    QTest::newRow("a notice said to the end is not repeated")
        << QStringList{"0 say Notice 30 seconds left", "1700 key", "1700 say Echo P"}
        << QStringList{"0|30 seconds left", "1700|P"};
    QTest::newRow("a key cuts the answer to a key: not repeated")
        << QStringList{"0 say Event TIPPY entered, score 18", "700 key", "700 say Echo P"}
        << QStringList{"0|TIPPY entered, score 18", "700|P"};
    QTest::newRow("a cut word so far is not repeated")
        << QStringList{"0 say Echo P E N", "200 key", "200 say Event PEN entered, score 6"}
        << QStringList{"0|P E N", "600|PEN entered, score 6"};
    QTest::newRow("before a dialog: at once")
        << QStringList{"0 say Event 30 seconds left", "100 say Urgent Time is up, score 6"}
        << QStringList{"0|30 seconds left", "100|Time is up, score 6"};
    QTest::newRow("the same text twice at once: said once")
        << QStringList{"0 say Event No round running", "0 say Event No round running."}
        << QStringList{"0|No round running"};
}

void TestSpeech::timetable()
{
    QFETCH(QStringList, script);
    SpeechQueue queue;
    QStringList shown;
    // Shows each text due up to and including the given time, stamped with its own due time. A due
    // time of -1 means nothing is waiting, and the loop ends only because take moves the due time
    // on.
    const auto showUntil = [&](qint64 until) {
        for (qint64 due = queue.dueAt(); due != -1 && due <= until; due = queue.dueAt()) {
            const qint64 at = std::max<qint64>(due, 0);
            shown << QString::number(at) + QLatin1Char('|') + queue.take(at);
        }
    };
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QString &line = script[i];
        const qint64 at = line.section(u' ', 0, 0).toLongLong();
        // Stops one millisecond short, since a text due at this very moment must first meet the
        // moment's own lines: a key may cut it, or a new text may join it.
        if (i == 0 || script[i - 1].section(u' ', 0, 0).toLongLong() < at)
            showUntil(at - 1);
        const QString op = line.section(u' ', 1, 1);
        if (op == QLatin1String("key")) {
            queue.keyPressed(at);
        } else {
            const QString kind = line.section(u' ', 2, 2);
            const Speaker::Kind k = kind == QLatin1String("Echo") ? Speaker::Kind::Echo
                : kind == QLatin1String("Urgent")                 ? Speaker::Kind::Urgent
                : kind == QLatin1String("Notice")                 ? Speaker::Kind::Notice
                                                                  : Speaker::Kind::Event;
            // Everything from the fourth word on is the text, so its own spaces survive.
            queue.say(line.section(u' ', 3), k);
        }
        // Lines of the same moment are one turn of the event loop, at whose
        // end the announcer shows what is due; an urgent text goes at once.
        const bool turnEnds = i + 1 == script.size() || script[i + 1].section(u' ', 0, 0).toLongLong() > at;
        const qint64 due = queue.dueAt();
        if (due != -1 && due <= at && (turnEnds || line.contains(QLatin1String(" Urgent "))))
            shown << QString::number(at) + QLatin1Char('|') + queue.take(at);
    }
    // With the script over, whatever still waits is shown at its due time, however late.
    showUntil(std::numeric_limits<qint64>::max());
    QTEST(shown, "shown");
    QVERIFY(queue.isEmpty());
}

QTEST_MAIN(TestSpeech)
#include "tst_speech.moc"
