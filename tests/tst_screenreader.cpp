// The main window as a screen reader meets it: what the announcer says and in
// which order, the status on demand, keyboard play, and no needless events.
#include "mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the announcer said: its accessible name each time it was shown, read
// through its accessible interface, which must be a notification. Offscreen
// Qt has no accessibility backend, so accessible events themselves never
// leave QAccessible here; the showing is what a screen reader is sent.
class Listener : public QObject
{
public:
    explicit Listener(QWidget *announcer)
    {
        announcer->installEventFilter(this);
    }
    QStringList said;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(watched);
            said << (iface->role() == QAccessible::Notification && !iface->state().invisible
                         ? iface->text(QAccessible::Name)
                         : QStringLiteral("(not a notification)"));
        }
        return false;
    }
};

QString description(QObject *o)
{
    return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Description);
}

// Every name, description and text that the window's controls report.
QStringList accessibleTexts(QWidget *root)
{
    QStringList texts;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        if (!iface)
            continue;
        QString line = w->objectName() + QLatin1Char('|') + iface->text(QAccessible::Name) + QLatin1Char('|')
            + iface->text(QAccessible::Description) + QLatin1Char('|') + QString::number(iface->state().disabled);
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
    void letterKeys();
    void wordBoxOutOfTabOrder();
    void deleteKeyOnlyOnASelectedRow();
    void clockStepChangesOnlyTheTime();
    void newWordDoesNotMoveTheListFocus();

private:
    void startRound()
    {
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
    // A key as the player presses it: to the widget that has the focus.
    void press(Qt::Key k) { key(QApplication::focusWidget(), k); }
    int focusedCell() const
    {
        for (int i = 0; i < 20; ++i)
            if (cell(i)->hasFocus())
                return i;
        return -1;
    }

    std::unique_ptr<Listener> listener;
};

void TestScreenReader::init()
{
    QVERIFY(openWindow());
    QTRY_VERIFY(child<QPushButton>("cmd_enter")->hasFocus());
    render();
    listener = std::make_unique<Listener>(child<QWidget>("announcer"));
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
    for (int c : {5, 6, 7})
        click(cell(c));
    key(enter, Qt::Key_Space);

    QStringList atDialog;
    f->rt.reply([this, &atDialog](const ScriptedRuntime::Shown &) {
        atDialog = listener->said;
        return QStringLiteral("Tester");
    });
    f->rt.advance(200);
    render();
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
    window->findChild<QAction *>(QStringLiteral("mnu_HighScores"))->trigger();
    QCOMPARE(listener->said, (QStringList{"No round running", "No round running"}));
    QCOMPARE(f->rt.beeps, 2);
    startRound();
    window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->trigger();
    QTest::mouseClick(child<QPushButton>("cmd_clear"), Qt::LeftButton);
    QCOMPARE(listener->said, (QStringList{"Round stopped", "No round running"}));
}

void TestScreenReader::statusOnDemand()
{
    auto *enter = child<QPushButton>("cmd_enter");
    startRound();
    QCOMPARE(description(enter), QStringLiteral("Word: empty. Score 0. 3 minutes left"));
    for (int c = 0; c < 20; ++c)
        QCOMPARE(description(cell(c)), QString()); // any cell may start a word

    QTest::mouseClick(cell(0), Qt::LeftButton);
    QTest::mouseClick(cell(1), Qt::LeftButton);
    f->rt.advance(24); // 48 ticks: 25 steps
    render();
    QCOMPARE(description(enter), QStringLiteral("Word: A B. Score 0. 2 minutes 35 seconds left"));
    QCOMPARE(description(cell(0)), QStringLiteral("Used"));
    QCOMPARE(description(cell(1)), QStringLiteral("Used"));
    QCOMPARE(description(cell(2)), QStringLiteral("May follow"));
    QCOMPARE(description(cell(5)), QStringLiteral("May follow"));
    QCOMPARE(description(cell(8)), QStringLiteral("Not next to B"));

    QTest::mouseClick(cell(2), Qt::LeftButton);
    QTest::keyClick(enter, Qt::Key_Space);
    window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->trigger();
    render();
    QCOMPARE(description(enter), QStringLiteral("Word: empty. Score 6. Round stopped"));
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

void TestScreenReader::letterKeys()
{
    startRound();
    auto *enter = child<QPushButton>("cmd_enter");
    // A word by keys alone, in 7 presses: three letters, each pressed with space, then Enter.
    for (Qt::Key k : {Qt::Key_A, Qt::Key_Space, Qt::Key_B, Qt::Key_Space, Qt::Key_C, Qt::Key_Space, Qt::Key_Return})
        press(k);
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});
    QVERIFY(enter->hasFocus());

    // Several cells with the letter: the next one in reading order, wrapping.
    for (int c : {1, 5, 7, 12})
        f->game->cmd_Letter[c].Caption = QStringLiteral("X");
    render();
    QList<int> jumps;
    for (int i = 0; i < 5; ++i) {
        press(Qt::Key_X);
        jumps << focusedCell();
    }
    QCOMPARE(jumps, (QList<int>{1, 5, 7, 12, 1}));
    // Only cells that may follow: after cell 1, the X on cell 12 is too far.
    press(Qt::Key_Space);
    QCOMPARE(f->game->txt_word, QStringLiteral("X"));
    QVERIFY(enter->hasFocus());
    jumps.clear();
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_X);
        jumps << focusedCell();
    }
    QCOMPARE(jumps, (QList<int>{5, 7, 5}));

    // No cell for the letter: a beep, the focus stays, nothing is pressed.
    const int beeps = f->rt.beeps;
    press(Qt::Key_Z);
    QCOMPARE(f->rt.beeps, beeps + 1);
    QCOMPARE(focusedCell(), 5);
    QCOMPARE(f->game->txt_word, QStringLiteral("X"));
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

void TestScreenReader::deleteKeyOnlyOnASelectedRow()
{
    startRound();
    enterWord({0, 1, 2});
    auto *list = child<QListWidget>("lst_words");
    list->setFocus(Qt::TabFocusReason);
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    key(list, Qt::Key_Delete); // current, not selected: key() has run what it posted
    QVERIFY(f->rt.shown.isEmpty());

    f->rt.replyText(QStringLiteral("No"));
    key(list, Qt::Key_Space); // selects the current row
    key(list, Qt::Key_Delete);
    QTRY_COMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].title, QStringLiteral("Delete Word?"));
    QCOMPARE(f->rt.shown[0].prompt, QStringLiteral("Delete word : ABC?"));
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});
}

void TestScreenReader::clockStepChangesOnlyTheTime()
{
    startRound();
    QTest::mouseClick(cell(6), Qt::LeftButton);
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
        QCOMPARE(changed, (QStringList{"cmd_enter", "lbl_timer"}));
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

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
