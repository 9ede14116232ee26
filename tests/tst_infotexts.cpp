// The help text and the notice as the program ships them: their layout in
// lines and sections, and the facts the help must state.
#include "info/howtowindow.h"
#include "info/moreinfowindow.h"

#include <QtTest>

// Checks two texts that static functions return, so no window is opened. The help text is first
// measured as a whole, then cut into sections by its headings and underlines, and a table of facts
// is looked up section by section. The notice gets one test for its shape and a few required
// words. The tests share no state and fetch the text anew, so they can run in any order; a failed
// check ends only the current test or table row.
class TestInfoTexts : public QObject
{
    Q_OBJECT

private slots:
    void helpIsLaidOutInSections();
    void helpStatesTheFacts_data();
    void helpStatesTheFacts();
    void noticeIsTwoParagraphsOfFourteenLines();
};

void TestInfoTexts::helpIsLaidOutInSections()
{
    const QString text = HowToWindow::helpText();
    // The range lets the wording change a little without touching the test. Together with the
    // 66-character limit below it proves at least 50 lines (50 lines hold at most 50 * 66 + 49 =
    // 3349 characters, 49 lines only 3282), so the at() calls that follow stay in range.
    QVERIFY2(text.size() >= 3300 && text.size() <= 4100, qPrintable(QString::number(text.size())));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 66, qPrintable(line));

    QVERIFY(lines.at(0).contains(QLatin1String("Spellart")));
    QCOMPARE(lines.at(1), QString());
    QVERIFY(lines.at(2).contains(QLatin1String("object of the game")));

    const QStringList headings = {"SETUP", "PLAY", "OPTIONS", "SCORE", "SHORT CUTS/TIPS & TRICKS", "THE AUTHOR"};
    QStringList found;
    // value() gives an empty string outside the list, so looking one line back or two ahead needs
    // no range check here, where at() would assert.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!headings.contains(lines.at(i)))
            continue;
        found.append(lines.at(i));
        QCOMPARE(lines.value(i + 1), QStringLiteral("----"));
        QCOMPARE(lines.value(i - 1), QString());
        QVERIFY(!lines.value(i + 2).isEmpty());
    }
    // Comparing the whole list also catches a heading that is repeated or out of order.
    QCOMPARE(found, headings);
    // The loop only looks at known headings; this count also catches an underline below some other
    // line.
    QCOMPARE(text.count(QStringLiteral("\n----\n")), 6);
    // One blank line between paragraphs, never two.
    QVERIFY(!text.contains(QStringLiteral("\n\n\n")));
}

void TestInfoTexts::helpStatesTheFacts_data()
{
    // Each row runs helpStatesTheFacts() once. The section must equal a heading line exactly, and
    // the fact is matched with its case, quotes and single blanks as written here.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("fact");
    QTest::newRow("enter word") << "SETUP" << "\"Enter Word\"";
    QTest::newRow("clear") << "SETUP" << "\"Clear\"";
    QTest::newRow("timer bar") << "SETUP" << "when it is gone, the time is up";
    QTest::newRow("new game") << "PLAY" << "\"New Game\" in the \"File\" menu";
    QTest::newRow("F2") << "PLAY" << "F2";
    QTest::newRow("name") << "PLAY" << "High Scores list";
    QTest::newRow("options") << "OPTIONS" << "\"Options\" in the \"Game\" menu";
    QTest::newRow("close link") << "OPTIONS" << "\"Close Link\" each letter must be next to";
    QTest::newRow("far link") << "OPTIONS" << "\"Far Link\"";
    QTest::newRow("twice in a row") << "OPTIONS" << "twice in a row";
    QTest::newRow("shorter game") << "SCORE" << "the shorter the game, the more each word is worth";
    QTest::newRow("close links worth more") << "SCORE" << "Close Links are worth more than Far Links";
    QTest::newRow("single use worth more") << "SCORE" << "single letter use is worth more than repeated use";
    QTest::newRow("record") << "SCORE" << "with Close Links and single letter use";
    QTest::newRow("space bar and enter") << "SHORT CUTS/TIPS & TRICKS" << "space bar or the Enter key";
    QTest::newRow("double-click") << "SHORT CUTS/TIPS & TRICKS" << "Double-click it";
    QTest::newRow("colours") << "SHORT CUTS/TIPS & TRICKS" << "2 minutes, 1 minute and 30 seconds";
    QTest::newRow("settings file") << "SHORT CUTS/TIPS & TRICKS" << "delete the file \"spellart.ini\"";
    QTest::newRow("addresses") << "THE AUTHOR" << "\"Help / About Spellart...\"";
}

void TestInfoTexts::helpStatesTheFacts()
{
    QFETCH(QString, section);
    QFETCH(QString, fact);
    // The section runs from its heading to the next blank-line-heading.
    const QString text = HowToWindow::helpText();
    // The line breaks on both sides pin the match to a whole heading line, so a word such as PLAY
    // inside a sentence is not taken for the section.
    const qsizetype start = text.indexOf(QLatin1Char('\n') + section + QStringLiteral("\n----\n"));
    QVERIFY(start >= 0);
    // The 7 is the leading line break plus the six characters of the underline with its breaks.
    // For SETUP the search resumes at start + 12, just past its own underline; otherwise it would
    // find that one again.
    const qsizetype next = text.indexOf(QStringLiteral("\n----\n"), start + section.size() + 7);
    // Facts may wrap: compare with the line breaks read as blanks.
    const QString body = text.mid(start, next < 0 ? -1 : next - start).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY2(body.contains(fact), qPrintable(fact));
}

void TestInfoTexts::noticeIsTwoParagraphsOfFourteenLines()
{
    const QString text = MoreInfoWindow::noticeText();
    QVERIFY2(text.size() >= 550 && text.size() <= 650, qPrintable(QString::number(text.size())));
    // Fourteen lines, the blank line between the paragraphs among them.
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Thirteen lines of text and one blank one.
    QCOMPARE(lines.size(), 14);
    for (const QString &line : lines)
        QVERIFY2(line.size() <= 51, qPrintable(line));
    // An empty line at the very end would satisfy this count as well; the split into two
    // paragraphs below proves that the blank line lies between them.
    QCOMPARE(lines.count(QString()), 1);
    const QStringList paragraphs = text.split(QStringLiteral("\n\n"));
    QCOMPARE(paragraphs.size(), 2);
    // at() returns a const reference and replace() works in place, so a copy is needed. Line
    // breaks become blanks because "small payment" may wrap.
    const QString second = QString(paragraphs.at(1)).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QVERIFY(second.contains(QLatin1String("Comments")));
    QVERIFY(second.contains(QLatin1String("ideas")));
    QVERIFY(second.contains(QLatin1String("small payment")));
}

// The class with Q_OBJECT lives in this .cpp, so the moc output has to be included after it.
QTEST_MAIN(TestInfoTexts)
#include "tst_infotexts.moc"
