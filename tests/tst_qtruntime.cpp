// The Qt runtime: real modal dialogs answered from inside their own event
// loops, plain text for whatever a player typed, timers, and a High Scores
// window unloaded while it is still open.
#include "app/qtruntime.h"
#include "platform/messagebox.h"
#include "records/highscoresform.h"
#include "records/highscoreswindow.h"
#include "platform/typeaheadguard.h"
#include "whenmodal.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {


} // namespace

class TestQtRuntime : public QObject
{
    Q_OBJECT

private slots:
    void messageBox_data();
    void messageBox();
    void inputBox_data();
    void inputBox();
    void dialogsShowTheirWholeTitle_data();
    void dialogsShowTheirWholeTitle();
    void timersFireInsideDialogsAndRestartWhenEnabled();
    void highScoresUnloadedWhileOpen();
    void clockDateAndChance();
    void warningBox_data();
    void warningBox();
    void leaveClosesWhatIsOpen_data();
    void leaveClosesWhatIsOpen();
    void leaveUnwindsNestedDialogsThenExitsOnce();
    void boxesTheClockOpensTakeNoTypeAhead_data();
    void boxesTheClockOpensTakeNoTypeAhead();
};

void TestQtRuntime::messageBox_data()
{
    // Enums travel as int, so they need no metatype of their own; the test casts them back.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("defaultButton");
    // press 0: the Enter key. The default is set, not left to the first
    // button in the order the desktop's theme gives them.
    QTest::newRow("OK") << int(Runtime::Buttons::Ok) << int(QMessageBox::Ok) << int(Runtime::Answer::Ok)
                        << int(QMessageBox::Ok);
    QTest::newRow("Yes") << int(Runtime::Buttons::YesNo) << int(QMessageBox::Yes) << int(Runtime::Answer::Yes)
                         << int(QMessageBox::Yes);
    QTest::newRow("No") << int(Runtime::Buttons::YesNo) << int(QMessageBox::No) << int(Runtime::Answer::No)
                        << int(QMessageBox::Yes);
    // Zero can stand for the key because it is QMessageBox::NoButton, which no real button has.
    // Yes is expected because it is the default button.
    QTest::newRow("Enter") << int(Runtime::Buttons::YesNo) << 0 << int(Runtime::Answer::Yes)
                                             << int(QMessageBox::Yes);
}

void TestQtRuntime::messageBox()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, defaultButton);
    QtRuntime rt;
    QString title, text;
    // Starts as a format the test does not expect, so the check passes only with the value read
    // from the box.
    Qt::TextFormat format = Qt::AutoText;
    QString defaultSet, expectedDefault;
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        text = box->text();
        format = box->textFormat();
        // defaultButton() is null when none is set; the word "none" then makes the comparison fail
        // readably instead of crashing.
        defaultSet = box->defaultButton() ? box->defaultButton()->text() : QStringLiteral("none");
        // Taken from the same box, so the expected text follows whatever language or theme labels
        // the buttons.
        expectedDefault = box->button(QMessageBox::StandardButton(defaultButton))->text();
        if (press) {
            box->button(QMessageBox::StandardButton(press))->click();
            return;
        }
        QTest::keyClick(box, Qt::Key_Return);
        // If Return did not close the box, rejecting it lets messageBox() return, so the test
        // reaches its checks instead of waiting for ever.
        if (box->isVisible())
            box->reject();
    });
    // The text holds markup and a CR LF pair. The tags have to come out as typed, and the pair as
    // a single line feed.
    const Runtime::Answer a = rt.messageBox(QStringLiteral("Good Job <b>Ann</b>, for you \r\nlongest"),
                                            Runtime::Buttons(buttons), QStringLiteral("Good Going!"));
    QTEST(int(a), "answer");
    QCOMPARE(defaultSet, expectedDefault);
    QCOMPARE(title, QStringLiteral("Good Going!"));
    QCOMPARE(text, QStringLiteral("Good Job <b>Ann</b>, for you \nlongest"));
    QCOMPARE(format, Qt::PlainText);
}

void TestQtRuntime::inputBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    // An empty typed value means that the field is left alone, so OK has to give back the offered
    // name.
    QTest::newRow("default kept") << QString() << true << "Zoduziradi";
    QTest::newRow("typed") << "<img src=x>" << true << "<img src=x>";
    // Cancel gives an empty string even though the field holds "Bob".
    QTest::newRow("cancel") << "Bob" << false << "";
}

void TestQtRuntime::inputBox()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QtRuntime rt;
    QStringList labels;
    QString title;
    whenModal([&](QWidget *w) {
        auto *dialog = qobject_cast<QInputDialog *>(w);
        title = dialog->windowTitle();
        // Only plain text labels are collected, so one comparison covers both wording and format:
        // a prompt shown as rich text would be missing from the list.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->textFormat() == Qt::PlainText)
                labels << label->text();
        if (!typed.isEmpty())
            dialog->findChild<QLineEdit *>()->setText(typed);
        auto *box = dialog->findChild<QDialogButtonBox *>();
        box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
    });
    const QString result = rt.inputBox(QStringLiteral("You've set a record with : <b>WORD</b>\r\nEnter Your Name"),
                                       QStringLiteral("Enter Your Name"), QStringLiteral("Zoduziradi"));
    QTEST(result, "result");
    QCOMPARE(title, QStringLiteral("Enter Your Name"));
    QCOMPARE(labels, QStringList{"You've set a record with : <b>WORD</b>\nEnter Your Name"});
}

void TestQtRuntime::dialogsShowTheirWholeTitle_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("delete question") << false << "Delete word : ABC?" << "Delete Word?";
    // The prompt has 3 characters and the title 38, so a box sized by its contents alone would cut
    // the title off.
    QTest::newRow("short prompt, long title") << false << "Ok?" << "Congratulations on a new longest word!";
    QTest::newRow("input box") << true << "Name?" << "You've set a new High Score!";
}

void TestQtRuntime::dialogsShowTheirWholeTitle()
{
    QFETCH(bool, input);
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QtRuntime rt;
    int width = 0;
    whenModal([&](QWidget *w) {
        // Once its layout has settled, as the window manager gets it.
        QTimer::singleShot(50, w, [&width, w] {
            width = w->width();
            qobject_cast<QDialog *>(w)->reject();
        });
    });
    if (input)
        rt.inputBox(prompt, title, QString());
    else
        rt.messageBox(prompt, Runtime::Buttons::YesNo, title);
    // The title in a bold title font, with room for the icon and the buttons.
    QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    bold.setBold(true);
    const int titleAlone = QFontMetrics(bold).horizontalAdvance(title);
    QVERIFY2(MessageBox::titleBarWidth(title) >= titleAlone + 100, qPrintable(QString::number(titleAlone)));
    QVERIFY2(width >= MessageBox::titleBarWidth(title),
             qPrintable(QStringLiteral("%1 < %2").arg(width).arg(MessageBox::titleBarWidth(title))));
}

void TestQtRuntime::timersFireInsideDialogsAndRestartWhenEnabled()
{
    QtRuntime rt;
    // Only for a lower bound, which a busy machine cannot undercut (below).
    QElapsedTimer clock;
    QList<qint64> fired;
    QPointer<QMessageBox> box;
    int whileOpen = 0;
    std::unique_ptr<Timer> timer = rt.createTimer([&] {
        fired << clock.elapsed();
        if (box && ++whileOpen == 2)
            box->button(QMessageBox::Ok)->click();
    });
    timer->setInterval(100);
    clock.start();
    timer->setEnabled(true);
    // Ticks keep coming while a message box waits for its answer: the second
    // one answers it. Should they stop, the guard answers it much later, and
    // the count says so.
    whenModal([&](QWidget *w) {
        box = qobject_cast<QMessageBox *>(w);
        QTimer::singleShot(30000, w, [w] { qobject_cast<QMessageBox *>(w)->button(QMessageBox::Ok)->click(); });
    });
    rt.messageBox(QStringLiteral("wait"), Runtime::Buttons::Ok, QStringLiteral("t"));
    QCOMPARE(whileOpen, 2);

    // Enabling a running timer starts its interval afresh.
    QTest::qWait(60);
    fired.clear();
    const qint64 restarted = clock.elapsed();
    timer->setEnabled(true);
    QTRY_VERIFY(!fired.isEmpty());
    // A lower bound, which a busy machine only makes easier: a precise timer
    // never fires early, and 5 ms cover the rounding of the two readings.
    QVERIFY2(fired.first() - restarted >= 95, qPrintable(QString::number(fired.first() - restarted)));
    timer->setEnabled(false);
    QVERIFY(!timer->isEnabled());
}

void TestQtRuntime::highScoresUnloadedWhileOpen()
{
    QtRuntime rt;
    Records records;
    // The test keeps its own share of the form, so its unloaded flag can be read after the window
    // is gone.
    auto first = std::make_shared<HighScoresForm>(records);
    auto second = std::make_shared<HighScoresForm>(records);
    QStringList order;
    // Inside the first window's loop, as the round clock would: unload it and
    // open a fresh one over it.
    whenModal([&](QWidget *w) {
        order << w->windowTitle();
        // Unloading happens while showHighScores(first) is still on the stack. That call cannot
        // return until this callback, with the second window's loop inside it, has finished.
        rt.unloadHighScores(*first);
        whenModal([&](QWidget *w2) {
            order << QStringLiteral("second open");
            // The zero timer lets this callback return before the window closes.
            QTimer::singleShot(0, w2, [w2] { w2->close(); });
        });
        rt.showHighScores(second);
        order << QStringLiteral("second closed");
    });
    rt.showHighScores(first);
    order << QStringLiteral("first returned");
    // "second closed" comes before "first returned" because the second call runs inside the first.
    QCOMPARE(order, (QStringList{"High Scores", "second open", "second closed", "first returned"}));
    QVERIFY(first->unloaded);
    // Both windows are gone once the deferred deletions have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // topLevelWidgets() lists hidden windows too, so one that was closed but not deleted would
    // still be counted.
    int windows = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows += qobject_cast<HighScoresWindow *>(w) != nullptr;
    QCOMPARE(windows, 0);
}

void TestQtRuntime::clockDateAndChance()
{
    QtRuntime rt;
    // Only the shape is checked, two digits, two digits and four, since the value depends on the
    // day of the run.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d{4}$")).match(rt.today()).hasMatch());
    const double now = rt.secondsSinceMidnight();
    // A day has 86400 seconds; midnight itself counts as 0, so the upper end is excluded.
    QVERIFY(now >= 0 && now < 86400);
    rt.randomize(1234.5);
    const double a = rt.rnd();
    rt.randomize(1234.5);
    QCOMPARE(rt.rnd(), a); // the same seed, the same draws
    // The upper end matters: with r equal to 1, int(r * n) would give n, one past the last index
    // of n items.
    for (int i = 0; i < 10000; ++i) {
        const double r = rt.rnd();
        QVERIFY(r >= 0 && r < 1);
    }
    rt.beep();
    QCOMPARE(rt.beepCount(), 1);
}

void TestQtRuntime::warningBox_data()
{
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("press");
    QTest::addColumn<int>("answer");
    // The ampersands mark the shortcut letters, and text() returns them along with the label, so
    // they belong in the expected strings.
    const QStringList retryLeave = {"&Retry", "E&xit Without Saving"};
    QTest::newRow("OK") << int(Runtime::Buttons::Ok) << QStringList{"OK"} << 0 << int(Runtime::Answer::Ok);
    // press is a position in the list of texts: 0 is Retry, 1 is the exit button.
    QTest::newRow("Retry") << int(Runtime::Buttons::RetryLeave) << retryLeave << 0 << int(Runtime::Answer::Retry);
    QTest::newRow("leave") << int(Runtime::Buttons::RetryLeave) << retryLeave << 1 << int(Runtime::Answer::Leave);
}

void TestQtRuntime::warningBox()
{
    QFETCH(int, buttons);
    QFETCH(int, press);
    QtRuntime rt;
    QString title, text;
    QStringList texts;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    bool closeRefused = false;
    whenModal([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        // Keeps the order that buttons() gives, on which both the expected texts and the press
        // index depend.
        QList<QAbstractButton *> ordered;
        for (QAbstractButton *b : box->buttons())
            ordered << b;
        for (QAbstractButton *b : std::as_const(ordered))
            texts << b->text();
        // QMessageBox treats a lone button as its escape button, so closing an OK box would answer
        // it before the click below.
        if (ordered.size() == 2) {
            // The choice is the player's: the close box decides nothing.
            box->close();
            closeRefused = box->isVisible();
        }
        ordered.at(press)->click();
    });
    const Runtime::Answer a = rt.warningBox(QStringLiteral("The records could not be saved to /x/<b>y</b>:\r\nRead-only"),
                                            Runtime::Buttons(buttons), QStringLiteral("Spellart"));
    QTEST(int(a), "answer");
    QCOMPARE(title, QStringLiteral("Spellart"));
    QCOMPARE(text, QStringLiteral("The records could not be saved to /x/<b>y</b>:\nRead-only"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(format, Qt::PlainText);
    QTEST(texts, "texts");
    if (texts.size() == 2)
        QVERIFY(closeRefused);
}

void TestQtRuntime::leaveClosesWhatIsOpen_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("typed"); // into an input box before the request
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("later"); // the same call's result once leaving
    QTest::newRow("input box, untouched") << "input" << "" << "Zoduziradi" << "Zoduziradi";
    // The name in the field at the time of the request is kept. The later call never gets any
    // typing, so it gives the offered default.
    QTest::newRow("input box, a name typed") << "input" << "Dee" << "Dee" << "Zoduziradi";
    // Leaving answers No, although the Enter key would answer Yes to the same question.
    QTest::newRow("Yes/No question") << "question" << "" << "No" << "No";
    QTest::newRow("message") << "message" << "" << "Ok" << "Ok";
    QTest::newRow("Retry or leave") << "retry" << "" << "Leave" << "Leave";
    QTest::newRow("warning") << "warning" << "" << "Ok" << "Ok";
    QTest::newRow("High Scores window") << "highscores" << "" << "" << "";
    QTest::newRow("How To window") << "howto" << "" << "" << "";
    QTest::newRow("studio splash") << "splash" << "" << "" << "";
}

// Whatever is open when the request comes returns as the player would leave
// it, the exit runs only after that, and anything opened later returns at once.
void TestQtRuntime::leaveClosesWhatIsOpen()
{
    QFETCH(QString, call);
    QFETCH(QString, typed);
    QtRuntime rt;
    Records records;
    QStringList order;
    // Run twice: the first call blocks until the request to leave, the second is made after it and
    // must not block.
    auto open = [&]() -> QString {
        if (call == QLatin1String("input"))
            return rt.inputBox(QStringLiteral("name?"), QStringLiteral("Please Enter Your Name"),
                               QStringLiteral("Zoduziradi"));
        // Indexed by the number of the answer, so the names must stand in the order of the
        // Runtime::Answer values.
        static const QStringList answers = {"Ok", "Yes", "No", "Retry", "Leave"};
        if (call == QLatin1String("question"))
            return answers[int(rt.messageBox(QStringLiteral("?"), Runtime::Buttons::YesNo, QStringLiteral("q")))];
        if (call == QLatin1String("message"))
            return answers[int(rt.messageBox(QStringLiteral("!"), Runtime::Buttons::Ok, QStringLiteral("m")))];
        if (call == QLatin1String("retry") || call == QLatin1String("warning"))
            return answers[int(rt.warningBox(QStringLiteral("!"),
                                              call == QLatin1String("retry") ? Runtime::Buttons::RetryLeave
                                                                             : Runtime::Buttons::Ok,
                                              QStringLiteral("Spellart")))];
        if (call == QLatin1String("highscores"))
            rt.showHighScores(std::make_shared<HighScoresForm>(records));
        else if (call == QLatin1String("howto"))
            rt.showHowTo();
        else
            rt.showAboutSplash();
        return QString();
    };
    whenModal([&](QWidget *w) {
        if (!typed.isEmpty())
            w->findChild<QLineEdit *>()->setText(typed);
        // Called from inside the open dialog's loop. The exit callback must not run here, or
        // "exit" would be logged before "returned".
        rt.leave([&] { order << QStringLiteral("exit"); });
    });
    // Should anything block, this ends it and the test fails.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&] {
        order << QStringLiteral("blocked");
        // Hiding a running QDialog ends its exec(), so the stuck call returns and the extra
        // "blocked" entry makes the order comparison fail.
        if (QWidget *w = QApplication::activeModalWidget())
            w->hide();
    });
    guard.start(5000);
    QTEST(open(), "result");
    order << QStringLiteral("returned");
    // Keeps the event loop turning until the exit has run, since it comes only after the blocking
    // call has returned.
    QTRY_COMPARE(order, (QStringList{"returned", "exit"}));

    // From now on nothing opens, nothing waits.
    QTEST(open(), "later");
    QVERIFY(!QApplication::activeModalWidget());
    // A second request is ignored: its callback must not run, now or from the queue.
    rt.leave([&] { order << QStringLiteral("second exit"); });
    QCoreApplication::processEvents(); // an exit it queued would run here
    QCOMPARE(order, (QStringList{"returned", "exit"}));
}

// A question asked over an input box, the request inside the question: both
// return, the inner first; a window that the unwinding code opens by itself
// closes at once; the exit runs once, after the outer call. (That no tick
// counts once leaving is the game's rule: tst_leaving.)
void TestQtRuntime::leaveUnwindsNestedDialogsThenExitsOnce()
{
    QtRuntime rt;
    QStringList order;
    int ticks = 0;
    std::unique_ptr<Timer> timer = rt.createTimer([&] { ++ticks; });
    timer->setInterval(5);
    timer->setEnabled(true);
    whenModal([&](QWidget *outer) {
        outer->findChild<QLineEdit *>()->setText(QStringLiteral("Fay"));
        whenModal([&](QWidget *) {
            rt.leave([&] { order << QStringLiteral("exit"); });
            QDialog own; // as the About box that the splash opens by itself
            // Closed at once, in the loop's first turns: the 5 ms timer has
            // no time to tick more than a few times, however busy the machine
            // (a late timer ticks once, not once for every interval missed).
            const int ticksBeforeOwn = ticks;
            own.exec();
            order << QStringLiteral("own window closed");
            QVERIFY2(ticks - ticksBeforeOwn <= 3, qPrintable(QString::number(ticks - ticksBeforeOwn)));
        });
        const Runtime::Answer a = rt.messageBox(QStringLiteral("Delete word : CAT?"), Runtime::Buttons::YesNo,
                                                QStringLiteral("Delete Word?"));
        order << (a == Runtime::Answer::No ? QStringLiteral("question: No") : QStringLiteral("question: Yes"));
    });
    const int ticksBefore = ticks;
    const QString name = rt.inputBox(QStringLiteral("name?"), QStringLiteral("Please Enter Your Name"),
                                     QStringLiteral("Zoduziradi"));
    order << QStringLiteral("input: ") + name;
    QTRY_COMPARE(order, (QStringList{"own window closed", "question: No", "input: Fay", "exit"}));
    QVERIFY(ticks > ticksBefore); // it did tick while the box was open
}

void TestQtRuntime::boxesTheClockOpensTakeNoTypeAhead_data()
{
    QTest::addColumn<bool>("nameBox"); // else "Good Going!"
    QTest::addColumn<bool>("byTheClock");
    QTest::addColumn<QString>("early"); // the name box's text after the first keys
    QTest::addColumn<bool>("earlyCloses"); // whether the first Return answers
    QTest::newRow("name box as the round runs out") << true << true << "Zoduziradi" << false;
    QTest::newRow("Good Going! as the round runs out") << false << true << "" << false;
    QTest::newRow("name box opened at once") << true << false << "sR" << true;
}

// A player typing a word as the round runs out: the letters and the Return
// pressed as the box appears are not taken; the box keeps its default name,
// selected. Half a second on, keys work as ever.
void TestQtRuntime::boxesTheClockOpensTakeNoTypeAhead()
{
    QFETCH(bool, nameBox);
    QFETCH(bool, byTheClock);
    QFETCH(QString, early);
    QFETCH(bool, earlyCloses);
    QtRuntime rt;
    qint64 now = 5000;
    rt.setDialogClock([&now] { return now; });
    QString earlyText, earlySelected, result;
    bool closedEarly = false, done = false;
    whenModal([&](QWidget *w) {
        QWidget *target = nameBox ? static_cast<QWidget *>(w->findChild<QLineEdit *>()) : w;
        now += 100;
        QTest::keyClicks(target, QStringLiteral("sR"));
        QTest::keyClick(target, Qt::Key_Return);
        closedEarly = !w->isVisible();
        if (nameBox) {
            earlyText = static_cast<QLineEdit *>(target)->text();
            earlySelected = static_cast<QLineEdit *>(target)->selectedText();
        }
        if (closedEarly)
            return;
        now += TypeAheadGuard::Blind;
        if (nameBox)
            QTest::keyClicks(target, QStringLiteral("Bob"));
        QTest::keyClick(target, Qt::Key_Return);
    });
    const auto open = [&] {
        if (nameBox)
            result = rt.inputBox(QStringLiteral("name?"), QStringLiteral("Please Enter Your Name"),
                                 QStringLiteral("Zoduziradi"));
        else
            rt.messageBox(QStringLiteral("Good Job"), Runtime::Buttons::Ok, QStringLiteral("Good Going!"));
        done = true;
    };
    std::unique_ptr<Timer> timer;
    if (byTheClock) {
        timer = rt.createTimer([&] {
            timer->setEnabled(false);
            open();
        });
        timer->setInterval(0);
        timer->setEnabled(true);
        QTRY_VERIFY(done);
    } else {
        open();
    }
    QCOMPARE(closedEarly, earlyCloses);
    if (!nameBox)
        return;
    QCOMPARE(earlyText, early);
    if (!earlyCloses) {
        QCOMPARE(earlySelected, QStringLiteral("Zoduziradi"));
        QCOMPARE(result, QStringLiteral("Bob"));
    }
}

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestQtRuntime)
#include "tst_qtruntime.moc"
