// The main window as a screen reader meets it: what the announcer says and in
// which order, the status on demand, keyboard play, and no needless events.
#include "accessibleevents.h"
#include "core/announcer.h"
#include "mainwindowfixture.h"
#include "platform/commandbutton.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

// The keys of the main window, as a screen reader hears them.
const char KeyHelp[] = "Type letters to spell a word, Backspace to take one back, Enter to enter it, arrows and "
                       "space to pick cells, Delete to strike a listed word, F2 for a new game.";

QString description(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}

// What a where-am-I reads after the name: the description, then the help
// text, which some versions of Qt hand a screen reader and others do not.
QString describedAndHelp(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    const QString help = iface->text(QAccessible::Help);
    return iface->text(QAccessible::Description) + (help.isEmpty() ? QString() : QLatin1Char(' ') + help);
}

// Every name, description and text that the window's controls report.
// What would reach a screen reader as a change if it changed: the names and
// descriptions set on each control (Qt reports each setting), the texts and
// the states. What an interface works out only when asked, such as Enter
// Word's status, is left out: nothing is sent when it changes.
QStringList accessibleTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (w->objectName() == QLatin1String("announcement"))
            continue; // said, not shown
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        QString line = w->objectName() + QLatin1Char('|') + w->accessibleName() + QLatin1Char('|')
            + w->accessibleDescription() + QLatin1Char('|') + QString::number(iface->state().disabled);
        if (auto *label = qobject_cast<QLabel *>(w))
            line += QLatin1Char('|') + label->text();
        if (QAccessibleTextInterface *text = iface->textInterface())
            line += QLatin1Char('|') + text->text(0, text->characterCount());
        texts << line;
    }
    return texts;
}

} // namespace

class TestScreenReader : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void announcesARound();
    void announcesStopAndRefusalsOutsideARound();
    void statusOnDemand();
    void arrowKeys_data();
    void arrowKeys();
    void typeToPlay_data();
    void typeToPlay();
    void typingReplaysThroughTheHandlers();
    void typingKeysOutsideARound();
    void newGameIsTold_data();
    void newGameIsTold();
    void demoIsToldWordByWord();
    void wordBoxOutOfTabOrder();
    void deleteKeyStrikesTheFocusedRow();
    void clockStepChangesOnlyTheTime_data();
    void clockStepChangesOnlyTheTime();
    void newWordDoesNotMoveTheListFocus();
    void keyHelpNotOnEveryReturn();
    void keyHelpOnWhereAmI();
    void newGameWaitsForTheReturnToBeRead();
    void fewEventsPerKey_data();
    void fewEventsPerKey();
    void aWindowOverTheMainOneLeavesItInactive();
    void menuByKeys_data();
    void menuByKeys();

private:
    // Each step as if the player paused: the announcer then shows each text
    // at once, and its clock follows the game's virtual time in between.
    void render()
    {
        QCoreApplication::processEvents();
        pause += 5000;
    }
    void startRound()
    {
        render();
        f->game->mnu_NewGame_Click();
        f->alphabetBoard();
        render();
        listener->said.clear();
    }
    void key(QWidget *w, Qt::Key k)
    {
        QTest::keyClick(w, k);
        render();
    }
    // Clicks the cells, then enters the word with the space bar.
    void enterWord(std::initializer_list<int> cells)
    {
        for (int c : cells)
            QTest::mouseClick(cell(c), Qt::LeftButton);
        QTest::keyClick(child<QPushButton>("cmd_enter"), Qt::Key_Space);
        render();
    }
    // A menu item that opens a window: it opens once the menu has closed, on
    // the event loop's next pass, and what it says is shown on the pass after.
    void choose(const char *action)
    {
        window->findChild<QAction *>(QLatin1String(action))->trigger();
        render();
        render();
    }
    // A key as the player presses it: to the widget that has the focus.
    void press(Qt::Key k) { key(QApplication::focusWidget(), k); }
    // Whether a cell can be pressed, as the player sees and a screen reader
    // reads it.
    bool available(int i) const
    {
        return !QAccessible::queryAccessibleInterface(cell(i))->state().disabled
            && qobject_cast<CommandButton *>(cell(i))->isAvailable();
    }
    int focusedCell() const
    {
        for (int i = 0; i < 20; ++i)
            if (cell(i)->hasFocus())
                return i;
        return -1;
    }

    // What the announcer said, as a screen reader is told it.
    std::unique_ptr<AccessibleEvents> listener;
    qint64 pause = 0;
};

void TestScreenReader::init()
{
    pause = 100000;
    // On the virtual clock from the start: the window's settling, reckoned
    // from its showing, then lasts until the test lets the time go on.
    beforeShow = [this] {
        child<Announcer>("announcer")->setClock(
            [this] { return qint64(f->rt.secondsSinceMidnight() * 1000) + pause; });
    };
    QVERIFY(openWindow());
    listener = std::make_unique<AccessibleEvents>();
    QTRY_VERIFY(child<QPushButton>("cmd_enter")->hasFocus());
    render();
    // The demo says that it plays, once the window has settled.
    QVERIFY(listener->said.isEmpty());
    QTRY_COMPARE(listener->said, QStringList{"Demo"});
    listener->said.clear();
    render();
}

void TestScreenReader::cleanup()
{
    listener.reset();
    closeWindow();
}

void TestScreenReader::announcesARound()
{
    f->game->records.MultiLetters = true; // so a cell can be pressed twice in a row
    startRound();
    auto *enter = child<QPushButton>("cmd_enter");
    auto *clear = child<QPushButton>("cmd_clear");
    auto *list = child<QListWidget>("lst_words");
    const auto click = [this](QWidget *w) {
        QTest::mouseClick(w, Qt::LeftButton);
        render();
    };

    click(cell(0));
    click(cell(13)); // not a neighbour of cell 0
    click(cell(1));
    key(enter, Qt::Key_Space);
    click(cell(2));
    click(cell(2));
    key(enter, Qt::Key_Return);
    for (int c : {0, 1, 2})
        click(cell(c));
    key(enter, Qt::Key_Space);
    click(clear);
    f->rt.replyText(QStringLiteral("Yes"));
    list->setCurrentRow(0);
    key(list, Qt::Key_Delete);
    QTRY_VERIFY(f->game->lst_words.items.isEmpty());
    render();
    for (int c : {5, 6, 7})
        click(cell(c));
    key(enter, Qt::Key_Space);

    QStringList atDialog;
    f->rt.reply([this, &atDialog](const ScriptedRuntime::Shown &) {
        atDialog = listener->said;
        return QStringLiteral("Tester");
    });
    for (int second = 0; second < 200; ++second) {
        f->rt.advance(1);
        render();
    }
    click(cell(3));

    const QStringList expected = {
        "A. Word: A", "Not next to A", "B. Word: A B", "Too short", "C. Word: A B C", "Already used",
        "ABC entered, score 6", "A. Word: A", "B. Word: A B", "C. Word: A B C", "Already in the list",
        "ABC removed, score 0", "F. Word: F", "G. Word: F G", "H. Word: F G H", "FGH entered, score 6",
        "2 minutes left", "1 minute left", "30 seconds left", "Time is up, score 6", "No round running",
    };
    QCOMPARE(listener->said, expected);
    // The end is told before the records ask for a name.
    QCOMPARE(f->rt.shown.at(1).title, QStringLiteral("Please Enter Your Name"));
    QCOMPARE(atDialog, expected.mid(0, expected.size() - 1));
    // The beep stays: one for each refusal.
    QCOMPARE(f->rt.beeps, 5);
}

void TestScreenReader::announcesStopAndRefusalsOutsideARound()
{
    QTest::mouseClick(cell(4), Qt::LeftButton); // the demo plays
    render();
    choose("mnu_HighScores");
    QCOMPARE(listener->said, (QStringList{"No round running", "No round running"}));
    QCOMPARE(f->rt.beeps, 2);
    startRound();
    window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->trigger();
    render();
    QTest::mouseClick(child<QPushButton>("cmd_clear"), Qt::LeftButton);
    render();
    QCOMPARE(listener->said, (QStringList{"Round stopped", "No round running"}));
}

void TestScreenReader::statusOnDemand()
{
    auto *enter = child<QPushButton>("cmd_enter");
    // Enter Word tells the status whenever it is read: as it gets the focus,
    // and on a where-am-I while it has it.
    const auto focusEnter = [this, enter] {
        child<QPushButton>("cmd_clear")->setFocus(Qt::TabFocusReason);
        enter->setFocus(Qt::TabFocusReason);
        return description(enter);
    };
    startRound();
    QCOMPARE(focusEnter(), QStringLiteral("Word: empty. Score 0. 3 minutes left"));
    for (int c = 0; c < 20; ++c)
        QCOMPARE(description(cell(c)), QString()); // any cell may start a word

    QTest::mouseClick(cell(0), Qt::LeftButton);
    QTest::mouseClick(cell(1), Qt::LeftButton);
    f->rt.advance(24); // 48 ticks: 25 steps
    render();
    QCOMPARE(describedAndHelp(enter), QStringLiteral("Word: A B. Score 0. 2 minutes 35 seconds left ") + KeyHelp);
    QCOMPARE(focusEnter(), QStringLiteral("Word: A B. Score 0. 2 minutes 35 seconds left"));
    QCOMPARE(description(cell(0)), QStringLiteral("Used"));
    QCOMPARE(description(cell(1)), QStringLiteral("Used"));
    QCOMPARE(description(cell(2)), QStringLiteral("May follow"));
    QCOMPARE(description(cell(5)), QStringLiteral("May follow"));
    QCOMPARE(description(cell(8)), QStringLiteral("Not next to B"));

    // Still a push button that a screen reader can press.
    QTest::mouseClick(cell(2), Qt::LeftButton);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(enter);
    QCOMPARE(button->role(), QAccessible::Button);
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Enter Word"));
    QVERIFY(button->state().focused);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(f->game->lst_words.items, QStringList{"ABC"});
    window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->trigger();
    render();
    QCOMPARE(focusEnter(), QStringLiteral("Word: empty. Score 6. Round stopped"));
    QCOMPARE(description(cell(3)), QString());
}

void TestScreenReader::arrowKeys_data()
{
    QTest::addColumn<QList<int>>("used"); // cells pressed first, under Single
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("cells"); // the focused cell after each key

    const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
    QTest::newRow("from Enter Word to the first cell, then about")
        << QList<int>{} << QList<int>{up, right, down, down, down, left} << QList<int>{0, 1, 6, 11, 16, 15};
    QTest::newRow("edges hold, no wrap")
        << QList<int>{} << QList<int>{down, left, up, right, right, right, right, right}
        << QList<int>{0, 0, 0, 1, 2, 3, 4, 4};
    QTest::newRow("back to the last letter's side, over used cells")
        << QList<int>{6, 7} << QList<int>{right, left, left, left} << QList<int>{8, 5, 5, 5};
    QTest::newRow("a used cell is stepped over")
        << QList<int>{7} << QList<int>{up, down, down} << QList<int>{2, 12, 17};
}

void TestScreenReader::arrowKeys()
{
    QFETCH(QList<int>, used);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, cells);
    startRound();
    for (int c : used)
        QTest::mouseClick(cell(c), Qt::LeftButton);
    render();
    QTRY_VERIFY(child<QPushButton>("cmd_enter")->hasFocus());
    QList<int> focused;
    for (int k : keys) {
        press(Qt::Key(k));
        focused << focusedCell();
    }
    QCOMPARE(focused, cells);
    QCOMPARE(f->game->txt_word.size(), used.size()); // moving presses nothing
}

void TestScreenReader::typeToPlay_data()
{
    QTest::addColumn<QString>("board"); // empty: "A" to "T" in reading order
    QTest::addColumn<bool>("farLink");
    QTest::addColumn<bool>("mutli");
    QTest::addColumn<QString>("from"); // where the focus is first
    QTest::addColumn<QString>("keys"); // '<' Backspace, '\n' Return
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<int>("beeps");

    QTest::newRow("either case, from Enter Word")
        << "" << false << false << "cmd_enter" << "aBc" << "ABC" << QStringList{"A", "A B", "A B C"} << 0;
    QTest::newRow("from Clear") << "" << false << false << "cmd_clear" << "fgh" << "FGH"
                                << QStringList{"F", "F G", "F G H"} << 0;
    QTest::newRow("from a cell") << "" << false << false << "cmd_Letter(12)" << "klm" << "KLM"
                                 << QStringList{"K", "K L", "K L M"} << 0;
    QTest::newRow("a word in four keys")
        << "" << false << false << "cmd_enter" << "abc\n" << ""
        << QStringList{"A", "A B", "A B C", "ABC entered, score 6"} << 0;
    QTest::newRow("Backspace") << "" << false << false << "cmd_enter" << "abc<" << "AB"
                               << QStringList{"A", "A B", "A B C", "A B"} << 0;
    QTest::newRow("Backspace past the start")
        << "" << false << false << "cmd_enter" << "a<<" << "" << QStringList{"A", "Word empty", "Word empty"} << 1;
    QTest::newRow("not on the board") << "" << false << false << "cmd_enter" << "az" << "A"
                                      << QStringList{"A", "No Z on the board"} << 1;
    QTest::newRow("not next to the last letter")
        << "" << false << false << "cmd_enter" << "at" << "A" << QStringList{"A", "No T next to A"} << 1;
    QTest::newRow("far link: any cell follows")
        << "" << true << false << "cmd_enter" << "at" << "AT" << QStringList{"A", "A T"} << 0;
    QTest::newRow("single: a cell once per word")
        << "" << false << false << "cmd_enter" << "aba" << "AB" << QStringList{"A", "A B", "No second A"} << 1;
    QTest::newRow("mutli: again, but never twice in a row")
        << "" << false << true << "cmd_enter" << "aaba" << "ABA" << QStringList{"A", "No second A", "A B", "A B A"}
        << 1;
    QTest::newRow("single: all of a letter used")
        << "PPXXXXXXXXXXXXXXXXXX" << false << false << "cmd_enter" << "ppp" << "PP"
        << QStringList{"P", "P P", "No third P"} << 1;
    QTest::newRow("another path: only the net effect is told")
        << "EXXNEXXXXXXXXXXXXXXX" << false << false << "cmd_enter" << "en" << "EN" << QStringList{"E", "E N"} << 0;
}

void TestScreenReader::typeToPlay()
{
    QFETCH(QString, board);
    QFETCH(bool, farLink);
    QFETCH(bool, mutli);
    QFETCH(QString, from);
    QFETCH(QString, keys);
    f->game->records.CloseLinks = !farLink;
    f->game->records.MultiLetters = mutli;
    startRound();
    for (int i = 0; i < board.size(); ++i)
        f->game->cmd_Letter[i].Caption = board.at(i);
    render();
    child<QWidget>(from.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    render();
    listener->said.clear();
    for (QChar c : keys) {
        const Qt::Key k = c == QLatin1Char('<')  ? Qt::Key_Backspace
            : c == QLatin1Char('\n')             ? Qt::Key_Return
                                                 : Qt::Key(c.toUpper().unicode());
        QTest::keyClick(QApplication::focusWidget(), k, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
        render();
    }
    QTEST(f->game->txt_word, "word");
    QTEST(listener->said, "said");
    QTEST(f->rt.beeps, "beeps");
    // A typed letter lands where a click would leave the focus.
    if (f->game->LastLetter >= 0)
        QVERIFY(child<QPushButton>("cmd_enter")->hasFocus());
}

void TestScreenReader::typingReplaysThroughTheHandlers()
{
    startRound();
    // E on cells 0 and 4, N on cell 3: the first E cannot reach the N.
    for (int i = 0; i < 20; ++i)
        f->game->cmd_Letter[i].Caption = QStringLiteral("X");
    f->game->cmd_Letter[0].Caption = QStringLiteral("E");
    f->game->cmd_Letter[4].Caption = QStringLiteral("E");
    f->game->cmd_Letter[3].Caption = QStringLiteral("N");
    render();
    press(Qt::Key_E);
    QCOMPARE(f->game->LastLetter, 0.0f);
    press(Qt::Key_N);
    // The word as clicks along the new path leave it: cell 0 free again,
    // cells 4 and 3 used, the hints around cell 3.
    QCOMPARE(f->game->txt_word, QStringLiteral("EN"));
    QCOMPARE(f->game->LastLetter, 3.0f);
    QVERIFY(available(0));
    QVERIFY(!available(4));
    QVERIFY(!available(3));
    QVERIFY(f->game->cmd_Letter[8].letterCursor);
    QVERIFY(!f->game->cmd_Letter[0].letterCursor);
    // Backspace goes back along the same path.
    press(Qt::Key_Backspace);
    QCOMPARE(f->game->LastLetter, 4.0f);
    QVERIFY(available(3));
    QVERIFY(!available(4));
    QCOMPARE(f->rt.beeps, 0);
}

void TestScreenReader::typingKeysOutsideARound()
{
    // The demo: a letter on a cell is refused, on Enter Word it ends the demo.
    cell(0)->setFocus(Qt::TabFocusReason);
    render();
    press(Qt::Key_S);
    QCOMPARE(listener->said, QStringList{"No round running"});
    QCOMPARE(f->rt.beeps, 1);
    QVERIFY(f->game->DemoMode);
    f->rt.replyText(QStringLiteral("OK"));
    child<QPushButton>("cmd_enter")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_S);
    QVERIFY(!f->game->DemoMode);
    QCOMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].title, QStringLiteral("Welcome!"));
    QCOMPARE(f->game->txt_word, QString());

    // After the round: the letter and Backspace are refused alike.
    window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->trigger();
    render();
    listener->said.clear();
    const QString word = f->game->txt_word;
    press(Qt::Key_A);
    press(Qt::Key_Backspace);
    QCOMPARE(listener->said, (QStringList{"No round running", "No round running"}));
    QCOMPARE(f->rt.beeps, 3);
    QCOMPARE(f->game->txt_word, word);
}

void TestScreenReader::newGameIsTold_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("byOptions"); // Game Options' Start New Game, else F2
    QTest::addColumn<QString>("said");
    QTest::newRow("F2, 3 minutes, from Clear") << 3 << "cmd_clear" << false << "New game, 3 minutes";
    QTest::newRow("F2, 5 minutes, from the word list") << 5 << "lst_words" << false << "New game, 5 minutes";
    QTest::newRow("Start New Game, from a cell") << 3 << "cmd_Letter(4)" << true << "New game, 3 minutes";
}

void TestScreenReader::newGameIsTold()
{
    QFETCH(int, minutes);
    QFETCH(QString, from);
    QFETCH(bool, byOptions);
    f->game->records.GameMinutes = float(minutes);
    startRound();
    child<QWidget>(from.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    render();
    if (byOptions)
        choose("mnu_options");
    else
        QTest::keyClick(window.get(), Qt::Key_F2);
    render();
    QFETCH(QString, said);
    QCOMPARE(listener->said, QStringList{said});
    QVERIFY(child<QPushButton>("cmd_enter")->hasFocus());
}

void TestScreenReader::demoIsToldWordByWord()
{
    f->rt.replyText(QStringLiteral("OK"));
    for (int tick = 0; tick < 32; ++tick) {
        f->rt.advance(0.5);
        render();
    }
    QCOMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].title, QStringLiteral("Welcome!"));
    // No clicks, one text a word, and the round that follows.
    QCOMPARE(listener->said,
             (QStringList{"SAT entered, score 6", "ART entered, score 14", "PART entered, score 28",
                          "STEP entered, score 40", "SPELLART entered, score 74", "New game, 3 minutes"}));
}

void TestScreenReader::wordBoxOutOfTabOrder()
{
    startRound();
    auto *enter = child<QPushButton>("cmd_enter");
    QVERIFY(enter->hasFocus());
    press(Qt::Key_Backtab);
    QVERIFY(cell(19)->hasFocus()); // not trapped by the word box
    press(Qt::Key_Tab);
    QVERIFY(enter->hasFocus());
    // A click on it still lands on Enter Word.
    auto *clear = child<QPushButton>("cmd_clear");
    clear->setFocus();
    QTest::mouseClick(child<QLineEdit>("txt_word"), Qt::LeftButton);
    QTRY_VERIFY(enter->hasFocus());
}

void TestScreenReader::deleteKeyStrikesTheFocusedRow()
{
    startRound();
    enterWord({0, 1, 2});
    auto *list = child<QListWidget>("lst_words");
    // Tab brings the focus frame to the only row, which no arrow can select.
    child<QPushButton>("cmd_clear")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    QVERIFY(list->hasFocus());
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->selectedItems().isEmpty());
    f->rt.replyText(QStringLiteral("No"));
    QTest::keyClick(list, Qt::Key_Delete, Qt::KeypadModifier);
    QTRY_COMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].title, QStringLiteral("Delete Word?"));
    QCOMPARE(f->rt.shown[0].prompt, QStringLiteral("Delete word : ABC?"));
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});

    // The focus frame, not the selection, picks the row.
    enterWord({5, 6, 7});
    list->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    list->selectionModel()->setCurrentIndex(list->model()->index(1, 0), QItemSelectionModel::NoUpdate);
    f->rt.replyText(QStringLiteral("Yes"));
    key(list, Qt::Key_Delete);
    QTRY_COMPARE(f->game->lst_words.items, QStringList{"ABC"});
    QCOMPARE(f->rt.shown.last().prompt, QStringLiteral("Delete word : FGH?"));
}

void TestScreenReader::clockStepChangesOnlyTheTime_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("Enter Word") << "cmd_enter";
    QTest::newRow("a cell") << "cmd_Letter(7)";
    QTest::newRow("Clear") << "cmd_clear";
}

// A second in which only the clock ticked: no name, description or state of
// any control changes, the focused one above all; the timer bar's name is
// worked out when it is read.
void TestScreenReader::clockStepChangesOnlyTheTime()
{
    QFETCH(QString, focus);
    startRound();
    QTest::mouseClick(cell(6), Qt::LeftButton);
    child<QWidget>(focus.toLatin1().constData())->setFocus(Qt::TabFocusReason);
    f->rt.advance(3);
    render();
    listener->said.clear();
    for (int second = 0; second < 3; ++second) {
        const QStringList before = accessibleTexts(window.get());
        const float elapsed = f->game->ElapsedSeconds;
        f->rt.advance(1);
        render();
        QCOMPARE(f->game->ElapsedSeconds, elapsed + 1);
        const QStringList after = accessibleTexts(window.get());
        QStringList changed;
        for (qsizetype i = 0; i < after.size(); ++i)
            if (i >= before.size() || after[i] != before[i])
                changed << after[i].section(QLatin1Char('|'), 0, 0);
        QCOMPARE(changed, QStringList{});
    }
    QVERIFY(listener->said.isEmpty()); // no stage in these seconds
}

void TestScreenReader::newWordDoesNotMoveTheListFocus()
{
    startRound();
    enterWord({0, 1, 2});
    auto *list = child<QListWidget>("lst_words");
    list->setCurrentRow(0);
    // A change of the current row is what Qt reports as a focus change.
    QSignalSpy moved(list->selectionModel(), &QItemSelectionModel::currentChanged);
    enterWord({5, 6, 7});
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("FGH"));
    QCOMPARE(moved.count(), 0);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(f->game->lst_words.ListIndex, 0);

    // Striking a row removes that row alone; the rows left keep their items.
    QListWidgetItem *kept = list->item(1);
    f->rt.replyText(QStringLiteral("Yes"));
    key(list, Qt::Key_Delete);
    QTRY_COMPARE(list->count(), 1);
    QCOMPARE(list->item(0), kept);
    QVERIFY(list->selectedItems().isEmpty());
}

// The window's description holds the keys: heard with the window the first
// time and on a where-am-I after a key, but not on each return from a dialog.
void TestScreenReader::keyHelpNotOnEveryReturn()
{
    const QString keys = QStringLiteral("Type letters to spell a word, Backspace to take one back, Enter to enter "
                                        "it, arrows and space to pick cells, Delete to strike a listed word, F2 for "
                                        "a new game.");
    QCOMPARE(description(window.get()), keys);
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QCOMPARE(description(window.get()), QString());
    press(Qt::Key_Left);
    QCOMPARE(description(window.get()), keys);
}

// A screen reader's where-am-I reads the focused control's name,
// description and help text, not the window's: Enter Word tells the keys
// when it is read again after the reading its focus brought, whether the
// focus came by Tab or with a return to the window, and not in that reading.
void TestScreenReader::keyHelpOnWhereAmI()
{
    const QString keys = QLatin1String(KeyHelp);
    auto *enter = child<QPushButton>("cmd_enter");
    // The window's first focus: the keys are heard with the window's
    // description, and where Qt hands a screen reader the help text, which
    // one may read without that description, with Enter Word's too.
    const QString first = describedAndHelp(enter);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QVERIFY2(first.endsWith(keys), qPrintable(first));
#else
    QVERIFY2(!first.contains(keys), qPrintable(first));
#endif
    QCOMPARE(description(window.get()), keys);
    const auto expectReadings = [&](const char *how) {
        QVERIFY2(enter->hasFocus(), how);
        const QString status = describedAndHelp(enter); // the focus read out
        QVERIFY2(status.startsWith(QLatin1String("Word: ")) && !status.contains(QLatin1String("Type letters")),
                 qPrintable(status));
        pause += 300;
        QCOMPARE(describedAndHelp(enter), status); // the same reading, for braille
        pause += 2000;
        QCOMPARE(describedAndHelp(enter), status + QLatin1Char(' ') + keys); // where-am-I
        pause += 5000;
        QCOMPARE(describedAndHelp(enter), status + QLatin1Char(' ') + keys); // and again
    };
    key(enter, Qt::Key_Tab);
    QVERIFY(!enter->hasFocus());
    key(QApplication::focusWidget(), Qt::Key_Backtab);
    expectReadings("back by Shift+Tab");

    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    expectReadings("back in the window");
}

// Back from a dialog, the screen reader first reads the window and its focus;
// "New game" shown before that would be cut off by it, so it waits until the
// focus has been read, and is then said.
void TestScreenReader::newGameWaitsForTheReturnToBeRead()
{
    startRound();
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    QTest::keyClick(window.get(), Qt::Key_F2);
    QCoreApplication::processEvents();
    auto *announcer = child<Announcer>("announcer");
    pause += 2000;
    announcer->showDue();
    QVERIFY(listener->said.isEmpty());
    auto *enter = child<QPushButton>("cmd_enter");
    QVERIFY(enter->hasFocus());
    QVERIFY(!description(enter).isEmpty()); // as a screen reader reads the focus
    pause += 500;
    announcer->showDue();
    QCOMPARE(listener->said, QStringList{"New game, 3 minutes"});
}

void TestScreenReader::fewEventsPerKey_data()
{
    QTest::addColumn<QString>("keys"); // typed before the counted key; '\n' Return
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("most");
    QTest::newRow("first letter") << "" << "a" << 4;
    QTest::newRow("second letter") << "a" << "b" << 4;
    QTest::newRow("fourth letter") << "abc" << "d" << 4;
    QTest::newRow("refused letter") << "ab" << "z" << 4;
    QTest::newRow("Backspace") << "abc" << "<" << 4;
    QTest::newRow("Return, three letters") << "abc" << "\n" << 8;
    QTest::newRow("Return, four letters") << "abcd" << "\n" << 8;
    QTest::newRow("Return, five letters") << "abcde" << "\n" << 8;
    QTest::newRow("Return, eight letters") << "abcdefgh" << "\n" << 8;
    QTest::newRow("Return, too short") << "ab" << "\n" << 8;
    QTest::newRow("a second of waiting") << "ab" << "" << 0;
}

// What one key sends to a screen reader, counted where the program hands its
// events to the accessibility layer; a second in which only the clock runs
// sends nothing.
void TestScreenReader::fewEventsPerKey()
{
    QFETCH(QString, keys);
    QFETCH(QString, key);
    QFETCH(int, most);
    f->game->records.CloseLinks = false; // any letter may follow any other
    startRound();
    const auto type = [this](QChar c) {
        const Qt::Key k = c == QLatin1Char('<') ? Qt::Key_Backspace
            : c == QLatin1Char('\n')            ? Qt::Key_Return
                                                : Qt::Key(c.toUpper().unicode());
        QTest::keyClick(QApplication::focusWidget(), k);
        render();
    };
    for (QChar c : keys)
        type(c);
    f->rt.advance(1.5);
    render();
    AccessibleEvents counted;
    if (key.isEmpty())
        f->rt.advance(1);
    for (QChar c : key)
        type(c);
    render();
    QVERIFY2(counted.count() <= most, qPrintable(counted.lines().join(QStringLiteral(", "))));
}

// When a window opens over the main one, Qt tells a screen reader that the
// main window's activation changes while it is still the active one, and the
// bridge reads the window's state then: the main window was reported as
// activated anew between the new window's showing and its activation, and a
// screen reader read the main window there. The main window is not reported
// active while the new window shows; back, it is.
void TestScreenReader::aWindowOverTheMainOneLeavesItInactive()
{
    startRound();
    AccessibleEvents counted;
    QDialog dialog(window.get());
    dialog.setObjectName(QStringLiteral("dialog"));
    dialog.setModal(true);
    auto *button = new QPushButton(QStringLiteral("OK"), &dialog);
    button->setObjectName(QStringLiteral("ok"));
    dialog.show();
    dialog.activateWindow();
    QTRY_VERIFY(dialog.isActiveWindow());
    render();
    const auto activations = [&counted](const QString &object) {
        QStringList out;
        for (const AccessibleEvents::Event &e : counted.events())
            if (!e.activation.isEmpty() && e.object == object)
                out << e.activation;
        return out;
    };
    QVERIFY2(!activations(QStringLiteral("frm_main")).contains(QStringLiteral("active")),
             qPrintable(counted.lines().join(QStringLiteral(", "))));
    QAccessibleInterface *main = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(!main->state().active);
    dialog.hide();
    window->activateWindow();
    QTRY_VERIFY(window->isActiveWindow());
    render();
    QVERIFY(main->state().active);
}

void TestScreenReader::menuByKeys_data()
{
    QTest::addColumn<int>("menu"); // the key pressed with Alt
    QTest::addColumn<int>("item"); // the key pressed in the menu
    QTest::addColumn<bool>("opens"); // whether the item opens a window
    QTest::newRow("High Scores") << int(Qt::Key_F) << int(Qt::Key_H) << true;
    QTest::newRow("Options") << int(Qt::Key_G) << int(Qt::Key_O) << true;
    QTest::newRow("How to Play") << int(Qt::Key_H) << int(Qt::Key_H) << true;
    QTest::newRow("About") << int(Qt::Key_H) << int(Qt::Key_A) << true;
    QTest::newRow("New Game") << int(Qt::Key_F) << int(Qt::Key_N) << false;
    QTest::newRow("Escape") << int(Qt::Key_F) << int(Qt::Key_Escape) << false;
}

// Choosing a menu item by keys, Qt tells the item's focus and, as the menu
// closes, hands the focus back to Enter Word, all before the item runs. A
// window that the item opens takes the focus from there: a screen reader told
// of those focuses read them after the new window's title, and the main
// window between the menu and the window. Where no window opens, the focus
// events come as ever, Enter Word's last. While the window is up,
// the main window still answers that it is active: a screen reader that
// handles the choosing key only then, finding it inactive, announced the
// window itself, took its focus in unread, and read the title again after
// the chosen item.
void TestScreenReader::menuByKeys()
{
    QFETCH(int, menu);
    QFETCH(int, item);
    QFETCH(bool, opens);
    startRound();
    auto *enter = child<QPushButton>("cmd_enter");
    QVERIFY(enter->hasFocus());
    QTest::keyClick(window.get(), Qt::Key(menu), Qt::AltModifier);
    render();
    QWidget *popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    AccessibleEvents counted;
    QStringList atWindow;
    // Read while the window is up and active, as a screen reader handling
    // the chosen item's key late reads it.
    bool windowActive = false;
    bool mainActive = false;
    QStringList mainActivations;
    f->rt.reply([&](const ScriptedRuntime::Shown &) {
        atWindow = counted.lines();
        const qsizetype opening = counted.events().size();
        QDialog dialog(window.get());
        dialog.setModal(true);
        new QPushButton(QStringLiteral("OK"), &dialog);
        dialog.show();
        dialog.activateWindow();
        windowActive = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); });
        QCoreApplication::processEvents();
        mainActive = QAccessible::queryAccessibleInterface(window.get())->state().active;
        for (const AccessibleEvents::Event &e : counted.events().mid(opening))
            if (!e.activation.isEmpty() && e.object == QLatin1String("frm_main"))
                mainActivations << e.activation;
        return QString();
    });
    const qsizetype shown = f->rt.shown.size();
    QTest::keyClick(popup, Qt::Key(item));
    render();
    // Escape steps back to the menu bar first, a second one leaves it.
    if (item == Qt::Key_Escape && QApplication::focusWidget() != enter)
        press(Qt::Key_Escape);
    render();
    QVERIFY(!QApplication::activePopupWidget());
    const auto focuses = [](const QStringList &lines) {
        return lines.filter(QRegularExpression(QStringLiteral("^Focus ")));
    };
    if (opens) {
        QCOMPARE(f->rt.shown.size(), shown + 1);
        QVERIFY2(focuses(atWindow).isEmpty(), qPrintable(atWindow.join(QStringLiteral(", "))));
        QVERIFY(windowActive);
        // Still active to one who asks, though its loss of activation was told as such.
        QVERIFY(mainActive);
        QVERIFY2(!mainActivations.contains(QStringLiteral("active")), qPrintable(mainActivations.join(QStringLiteral(", "))));
    } else {
        QCOMPARE(f->rt.shown.size(), shown);
        QVERIFY(enter->hasFocus());
        const QStringList told = focuses(counted.lines());
        QVERIFY2(told.count(QStringLiteral("Focus cmd_enter")) == 1 && told.last() == QStringLiteral("Focus cmd_enter"),
                 qPrintable(counted.lines().join(QStringLiteral(", "))));
    }
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
