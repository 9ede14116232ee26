// The main window on the offscreen platform: layout in pixels, menus, the
// timer bar behind lbl_Hider, focus and keys.
#include "core/speaker.h"
#include "heapinuse.h"
#include "mainwindowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

// Counts how often the word list measures a row.
class MeasuringDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Qt asks this of the delegate whenever the view needs a row's size, so each call stands for
    // one row measured. The size itself comes unchanged from the base class, and the list is laid
    // out as it would be without the counter.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        ++measured;
        return QStyledItemDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint() is const in Qt's interface and still has to count. The test sets
    // it back to 0 before the entry it wants to measure.
    mutable int measured = 0;
};

} // namespace

class TestMainWindow : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void layout_data();
    void layout();
    void menus();
    void hiderInFrontOfTimerBar();
    void focusStaysOnEnterWord();
    void keysOnEnterWord();
    void keyEndsTheDemo();
    void doubleClickStrikesOnlyTheSelectedWord();
    void rendersTheGame();
    void timeLeftInWords_data();
    void timeLeftInWords();
    void screenReaderCanPlay();
    void wordEntryDoesNotGrowWithTheList();
    void roundsWithWordsKeepNoMemory();
};

void TestMainWindow::init()
{
    QVERIFY(openWindow());
}

void TestMainWindow::cleanup()
{
    closeWindow();
}

// Positions are relative to the parent widget. The cells run five to a row, 56 pixels apart across
// and 48 down: cell 6 is row 1, column 1, so 8 + 56 = 64 and 8 + 48 = 56; cell 19 is row 3, column
// 4, so 8 + 4 * 56 = 232 and 8 + 3 * 48 = 152. Being 57 by 49, neighbours share one line of
// pixels.
void TestMainWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("first cell") << "cmd_Letter(0)" << QRect(8, 8, 57, 49);
    QTest::newRow("cell 6") << "cmd_Letter(6)" << QRect(64, 56, 57, 49);
    QTest::newRow("last cell") << "cmd_Letter(19)" << QRect(232, 152, 57, 49);
    QTest::newRow("word box") << "txt_word" << QRect(8, 216, 121, 19);
    QTest::newRow("Enter Word") << "cmd_enter" << QRect(144, 216, 65, 25);
    QTest::newRow("Clear") << "cmd_clear" << QRect(224, 216, 65, 25);
    QTest::newRow("word list") << "lst_words" << QRect(304, 8, 177, 212);
    QTest::newRow("score header") << "lbl_ScoreHeader" << QRect(304, 232, 57, 17);
    QTest::newRow("score") << "lbl_Score" << QRect(376, 232, 97, 17);
    QTest::newRow("timer bar") << "lbl_timer" << QRect(488, 8, 17, 217);
    // The full timer bar covers rows 8 to 224, so its last row already lies under the hider, which
    // starts at 224 and is wider than the bar on both sides.
    QTest::newRow("hider") << "lbl_Hider" << QRect(480, 224, 33, 33);
}

void TestMainWindow::layout()
{
    QFETCH(QString, name);
    QWidget *w = window->findChild<QWidget *>(name);
    QVERIFY(w);
    QTEST(w->geometry(), "geometry");
    // The hider reaches to 513 by 257 and so sticks out past this area; the window must not grow
    // to make room for it.
    QCOMPARE(window->centralWidget()->size(), QSize(511, 256));
    QCOMPARE(window->windowTitle(), QStringLiteral("Spellart"));
    QCOMPARE(window->minimumSize(), window->maximumSize()); // not resizable
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->windowFlags() & Qt::WindowCloseButtonHint);
}

void TestMainWindow::menus()
{
    QStringList captions;
    for (QAction *menu : window->menuBar()->actions()) {
        // Each menu becomes one string with "-" for a separator, so a single comparison covers
        // captions, mnemonics, order and the place of the separator.
        QStringList items;
        for (QAction *item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
        captions << menu->text() + ": " + items.join(", ");
    }
    QCOMPARE(captions, (QStringList{"&File: &New Game, &High Scores, -, E&xit", "&Game: &Stop Demo, &Options",
                                    "&Help: &How to Play, &About Spellart..."}));
    auto *newGame = window->findChild<QAction *>(QStringLiteral("mnu_NewGame"));
    QCOMPARE(newGame->shortcut(), QKeySequence(Qt::Key_F2));
    QVERIFY(window->findChild<QAction *>(QStringLiteral("tab"))->isSeparator());

    // F2 during the demo starts a round at once, without a welcome.
    QTest::keyClick(window.get(), Qt::Key_F2);
    render();
    QVERIFY(f->game->RoundActive);
    QVERIFY(f->rt.shown.isEmpty());
    // The same action serves demo and round, and only its caption changes: it read "&Stop Demo" in
    // the list above.
    QCOMPARE(window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->text(), QStringLiteral("&Stop Round"));
}

void TestMainWindow::hiderInFrontOfTimerBar()
{
    auto *bar = child<QLabel>("lbl_timer");
    auto *hider = child<QWidget>("lbl_Hider");
    // Qt paints siblings in the order of the parent's child list, later ones on top, so the hider
    // has to come after the bar to cover it.
    const QObjectList order = bar->parentWidget()->children();
    QVERIFY(order.indexOf(hider) > order.indexOf(bar));
    QCOMPARE(hider->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
    QCOMPARE(bar->palette().color(QPalette::Window), QColor(Qt::black));
    // What the hider covers is what a finished round leaves of the bar.
    f->game->lbl_timer.Top = 3375;
    // The game counts 15 units to a pixel: 3375 / 15 = 225 and 15 / 15 = 1, a bar one pixel high
    // at y = 225, inside the hider's rows 224 to 256.
    f->game->lbl_timer.Height = 15;
    window->render();
    QVERIFY(hider->geometry().contains(bar->geometry()));
}

void TestMainWindow::focusStaysOnEnterWord()
{
    auto *enter = child<QPushButton>("cmd_enter");
    auto *word = child<QLineEdit>("txt_word");
    auto *clear = child<QPushButton>("cmd_clear");
    // Focus changes arrive through the event loop, so these checks poll until they hold instead of
    // looking once.
    QTRY_VERIFY(enter->hasFocus()); // from the start
    // The Clear button may keep the focus. This also takes it away from Enter Word, without which
    // the check after the click on a cell would prove nothing.
    clear->setFocus();
    QTRY_VERIFY(clear->hasFocus());
    // A refused click (the demo is playing) beeps and still moves the focus.
    QTest::mouseClick(child<QPushButton>("cmd_Letter(4)"), Qt::LeftButton);
    QCOMPARE(f->rt.beeps, 1);
    QTRY_VERIFY(enter->hasFocus());
    // The word box does not keep the focus even when it is given it directly; Enter Word gets it
    // back.
    word->setFocus();
    QTRY_VERIFY(enter->hasFocus());
}

void TestMainWindow::keysOnEnterWord()
{
    f->game->mnu_NewGame_Click();
    f->alphabetBoard();
    render();
    auto *enter = child<QPushButton>("cmd_enter");
    // The letters go by cell number on this board: cells 0, 1, 2 spell ABC, cells 5, 6, 7 spell
    // FGH and cells 10, 11, 12 spell KLM.
    for (int c : {0, 1, 2})
        QTest::mouseClick(cell(c), Qt::LeftButton);
    QTRY_VERIFY(enter->hasFocus());
    QTest::keyClick(enter, Qt::Key_Space);
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});
    for (int c : {5, 6, 7})
        QTest::mouseClick(cell(c), Qt::LeftButton);
    QTest::keyClick(enter, Qt::Key_Return);
    QCOMPARE(f->game->lst_words.items, (QStringList{"ABC", "FGH"}));
    render();
    auto *list = child<QListWidget>("lst_words");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(1)->text(), QStringLiteral("FGH"));
    QCOMPARE(child<QLabel>("lbl_Score")->text(), QStringLiteral("14")); // 6 points, x 1.3, x 2
    QCOMPARE(child<QLineEdit>("txt_word")->text(), QString());

    // A double-click on a row asks about that row.
    f->rt.replyText(QStringLiteral("Yes"));
    const QRect row = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    // The question opens from the event loop and not inside the double-click, so the test waits
    // for it. The word is gone once the queued Yes has been taken.
    QTRY_COMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].prompt, QStringLiteral("Delete word : ABC?"));
    QCOMPARE(f->game->lst_words.items, QStringList{"FGH"});

    // The keypad's Enter comes with the keypad modifier and enters the word as Return does.
    for (int c : {10, 11, 12})
        QTest::mouseClick(cell(c), Qt::LeftButton);
    QTRY_VERIFY(enter->hasFocus());
    QTest::keyClick(enter, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(f->game->lst_words.items, (QStringList{"FGH", "KLM"}));
}

void TestMainWindow::doubleClickStrikesOnlyTheSelectedWord()
{
    f->game->mnu_NewGame_Click();
    f->alphabetBoard();
    for (const QList<int> &cells : {QList<int>{0, 1, 2}, QList<int>{5, 6, 7}}) {
        for (int c : cells)
            f->click(c);
        // The words are entered on the game directly, so the list widget has no rows to click
        // until the render below.
        f->game->cmd_enter_Click();
    }
    render();
    auto *list = child<QListWidget>("lst_words");
    const QRect second = list->visualItemRect(list->item(1));
    f->rt.replyText(QStringLiteral("Yes"));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    QTRY_COMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].prompt, QStringLiteral("Delete word : FGH?"));
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});
    render();
    // Striking the word clears the selection on the game's side too; an index left at 1 would
    // point past the one word that remains.
    QCOMPARE(f->game->lst_words.ListIndex, -1);
    // The question took the focus; back in the list, Qt makes row 0 current.
    child<QPushButton>("cmd_enter")->setFocus();
    list->setFocus(Qt::ActiveWindowFocusReason);
    // Row 0 is now current without being selected. The clicks below rely on this state: a handler
    // that went by the current row would ask about ABC.
    QCOMPARE(list->currentRow(), 0);

    // Below the last row nothing is selected: no question, only a new score.
    const QPoint below(list->viewport()->width() / 2, list->viewport()->height() - 5);
    // The point has to lie in the empty part of the list, or the next clicks would land on a word
    // and the test would show nothing.
    QVERIFY(!list->itemAt(below));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, below);
    render(); // a question would have been posted by now
    QCOMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->game->lst_words.items, QStringList{"ABC"});
    QCOMPARE(f->game->lbl_Score, QStringLiteral("6"));
    QCOMPARE(f->rt.beeps, 0);
}

void TestMainWindow::keyEndsTheDemo()
{
    auto *enter = child<QPushButton>("cmd_enter");
    f->rt.advance(0.5); // the first scripted click puts the focus on Enter Word
    render();
    QTRY_VERIFY(enter->hasFocus());
    QTest::keyClick(enter, Qt::Key_A);
    // A key other than F2 ends the demo by way of the welcome and then starts the round, whereas
    // F2 in menus() starts one with no dialog.
    QCOMPARE(f->rt.shown.size(), 1);
    QCOMPARE(f->rt.shown[0].title, QStringLiteral("Welcome!"));
    QVERIFY(f->game->RoundActive);
    QVERIFY(f->game->lst_words.items.isEmpty()); // the key entered nothing
}

void TestMainWindow::rendersTheGame()
{
    f->game->mnu_NewGame_Click();
    f->rt.advance(100);
    render();
    auto *bar = child<QLabel>("lbl_timer");
    const Game::TimerBar &state = f->game->lbl_timer;
    QCOMPARE(bar->y(), qRound(state.Top / 15));
    // The bottom edge is rounded from the sum, not from the height alone. With a top of 10.4 and a
    // height of 20.4 pixels the bottom is 30.8, so 31, while rounding each part first would give
    // 10 + 20 = 30.
    QCOMPARE(bar->y() + bar->height(), qRound((state.Top + state.Height) / 15));
    QCOMPARE(bar->palette().color(QPalette::Window), QColor(0x80, 0x00, 0x80)); // purple at E = 100
    for (int i = 0; i < 20; ++i)
        QCOMPARE(cell(i)->text(),
                 f->game->cmd_Letter[i].Caption);
    f->game->mnu_StopRound_Click();
    render();
    QVERIFY(!bar->isVisible());
    // With neither demo nor round running there is nothing to stop, so the bar is hidden and the
    // menu item disabled.
    QVERIFY(!window->findChild<QAction *>(QStringLiteral("mnu_StopRound"))->isEnabled());
}

void TestMainWindow::timeLeftInWords_data()
{
    // The rows cover each form of the text: a part that is zero is left out (180), 1 takes the
    // singular (61 is 1 minute 1 second), and zero seconds are still spoken when nothing else is
    // left.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("full round") << 180 << "3 minutes left";
    QTest::newRow("mixed") << 155 << "2 minutes 35 seconds left";
    QTest::newRow("one and one") << 61 << "1 minute 1 second left";
    QTest::newRow("seconds only") << 30 << "30 seconds left";
    QTest::newRow("none") << 0 << "0 seconds left";
}

void TestMainWindow::timeLeftInWords()
{
    QFETCH(int, seconds);
    QTEST(Speaker::timeLeftText(seconds), "text");
}

// Reads the name through Qt's accessibility interface, as a screen reader gets it, so text a
// widget supplies by default counts as well. An object without an interface yields an empty
// string, which fails the checks below.
static QString accessibleName(QObject *o)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(o);
    return iface ? iface->text(QAccessible::Name) : QString();
}

void TestMainWindow::screenReaderCanPlay()
{
    // Every control a player meets has a name to be read out.
    const QList<QWidget *> controls = window->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *w : controls) {
        if (w->objectName() == QLatin1String("lbl_Hider") || w->objectName() == QLatin1String("announcer"))
            continue; // paint only; speaks only when shown
        QVERIFY2(!accessibleName(w).isEmpty(), qPrintable(w->objectName()));
    }
    QCOMPARE(accessibleName(window.get()), QStringLiteral("Spellart"));
    // Rows and columns are spoken from 1: cell 6 is 6 / 5 + 1 = row 2 and 6 % 5 + 1 = column 2.
    QCOMPARE(accessibleName(child<QPushButton>("cmd_Letter(6)")), QStringLiteral("R, row 2, column 2"));
    QCOMPARE(accessibleName(child<QLabel>("lbl_Score")), QStringLiteral("Score 0"));

    f->game->mnu_NewGame_Click();
    render();
    auto *bar = child<QLabel>("lbl_timer");
    QCOMPARE(accessibleName(bar), QStringLiteral("3 minutes left"));
    f->rt.advance(24); // 48 ticks: 25 steps
    render();
    // 180 less 25 steps leaves 155 seconds, which is 2 * 60 + 35.
    QCOMPARE(accessibleName(bar), QStringLiteral("2 minutes 35 seconds left"));

    // A used cell under Single is reported disabled.
    auto *cell = child<QPushButton>("cmd_Letter(7)");
    QTest::mouseClick(cell, Qt::LeftButton);
    render();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(cell);
    QVERIFY(iface->state().disabled);
    QCOMPARE(iface->role(), QAccessible::Button);
    // The letter is read from the game because this round's board was not fixed with
    // alphabetBoard(). Only the start is compared, as the name may go on after the position.
    QVERIFY(accessibleName(cell).startsWith(f->game->cmd_Letter[7].Caption + ", row 2, column 3"));

    f->rt.advance(200);
    render();
    QCOMPARE(accessibleName(bar), QStringLiteral("Time is up"));
}

// One more word adds its row and nothing else, and costs the same with ten
// words in the list as with four hundred: measuring every row again on each
// entry made a round's cost grow with the square of its words.
void TestMainWindow::wordEntryDoesNotGrowWithTheList()
{
    f->game->mnu_NewGame_Click();
    f->alphabetBoard();
    auto *list = child<QListWidget>("lst_words");
    // The list is the delegate's parent and deletes it; setItemDelegate() does not take ownership.
    auto *rows = new MeasuringDelegate(list);
    list->setItemDelegate(rows);
    const auto laidOut = [list] {
        render();
        list->visualItemRect(list->item(0)); // a layout still due runs now
    };
    QList<int> measured;
    for (int length : {10, 400}) {
        QStringList words;
        for (int i = 0; i < length; ++i)
            words << QStringLiteral("W%1").arg(i);
        f->game->lst_words.items = words;
        window->render();
        // The layout of the prepared words must be finished here, before the counter is reset, or
        // their measuring would be charged to the one word entered below.
        laidOut();
        QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(list->model(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy reset(list->model(), &QAbstractItemModel::modelReset);
        rows->measured = 0;
        for (int c : {0, 1, 2})
            f->click(c);
        f->game->cmd_enter_Click();
        laidOut();
        QCOMPARE(list->count(), length + 1);
        QCOMPARE(list->item(length)->text(), QStringLiteral("ABC"));
        QCOMPARE(inserted.count(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. Both equal the old
        // length, so exactly one row was added, at the end.
        QCOMPARE(inserted.first().at(1).toInt(), length);
        QCOMPARE(inserted.first().at(2).toInt(), length);
        // No removal and no reset means that the list was not rebuilt, which the row count alone
        // could not tell.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(reset.count(), 0);
        measured << rows->measured;
    }
    // Measuring every row again would give at least 11 and 401. The counts must be equal, and also
    // small, so that a cost which is constant but high fails too.
    QVERIFY2(measured[1] == measured[0] && measured[0] <= 2,
             qPrintable(QStringLiteral("rows measured: %1 with 10 words, %2 with 400").arg(measured[0]).arg(measured[1])));
}

// Round after round with words, each to its timed end through its records
// boxes: an evening of play leaves nothing behind. Greyed cells once handed
// the style a new palette at every paint, and its picture cache grew by a
// few kilobytes a paint until its limit of 10 MiB.
void TestMainWindow::roundsWithWordsKeepNoMemory()
{
    if (heapInUse() < 0)
        QSKIP("the allocator does not tell the heap in use");
    int rounds = 0;
    const auto playRounds = [this, &rounds](int until) {
        for (; rounds < until; ++rounds) {
            f->game->mnu_NewGame_Click();
            render();
            for (const QList<int> &word : {QList<int>{0, 1, 2}, QList<int>{5, 6, 7, 8}, QList<int>{15, 16, 17}}) {
                for (int c : word) {
                    QTest::mouseClick(cell(c), Qt::LeftButton);
                    render();
                }
                QTest::mouseClick(child<QPushButton>("cmd_enter"), Qt::LeftButton);
                render();
            }
            if (f->game->lst_words.items.size() != 3)
                return false;
            f->rt.advance(200); // past the round's end: the name box and High Scores take their defaults
            render();
        }
        return true;
    };
    QVERIFY(playRounds(3));
    const qint64 afterThree = heapInUse();
    QVERIFY(playRounds(100));
    const qint64 grown = heapInUse() - afterThree;
    QVERIFY(f->countShown(ScriptedRuntime::Kind::HighScores) == 100);
    QVERIFY2(grown < 256 * 1024, qPrintable(QStringLiteral("%1 bytes more after 100 rounds than after 3").arg(grown)));
}

// Widgets need a QApplication, which this macro creates; the guiless variant would not do here.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
