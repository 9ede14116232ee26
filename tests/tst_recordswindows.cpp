// The High Scores and Game Options windows on screen: layout in pixels, the
// rows they show under any font and as a screen reader reads them, clicks and
// keys forwarded to their forms, and how they close.
#include "records/gameoptionswindow.h"
#include "accessibleevents.h"
#include "records/highscoreswindow.h"
#include "testrecords.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Reads the item texts from top to bottom, so a whole list can be compared with one QStringList
// and a failure shows the first differing row. The pointer is used unchecked, so the caller has to
// pass a list that exists.
QStringList rows(const QListWidget *list)
{
    QStringList texts;
    for (int r = 0; r < list->count(); ++r)
        texts << list->item(r)->text();
    return texts;
}

// The row a list shows selected: every list marks it and selects nothing;
// the rank list's focus frame is on it too.
int selectedRow(const QListWidget *list)
{
    // The negative results are distinct markers: -2 for a real Qt selection, -3 for a rank list
    // whose current row is not the marked one, and -1 for no marked row. Expected values in the
    // tests are -1 or 0 to 9, so -2 and -3 fail any comparison and name the cause.
    if (!list->selectedItems().isEmpty())
        return -2;
    const QVariant marked = list->property("markedRow");
    // A property that was never set comes back as an invalid QVariant. Calling toInt() on it would
    // give 0 and look like a marked first row, so that case is mapped to -1 here.
    const int row = marked.isValid() ? marked.toInt() : -1;
    // An unmarked rank list is exempt from this check: a window opened with nothing chosen has
    // current row 0 while the mark is still -1, and that must come out as -1, not -3.
    if (list->objectName() == QLatin1String("lst_rank") && row >= 0 && list->currentRow() != row)
        return -3;
    return row;
}

// These are object names for findChild, and they double as the failure message in several QVERIFY2
// calls. The loops over this array are what make a check cover all four columns.
const char *const ListNames[] = {"lst_rank", "lst_Name", "lst_Score", "lst_Date"};

// Puts the application's font back when a test that changed it ends.
struct ApplicationFontGuard
{
    // The font is saved when the guard is constructed, so the guard has to be declared before the
    // test calls QApplication::setFont. Its destructor also runs when a failed QVERIFY or QCOMPARE
    // returns early, so the changed font does not leak into later tests.
    const QFont saved = QApplication::font();
    ~ApplicationFontGuard() { QApplication::setFont(saved); }
};

QFont namedFont(const QString &family, double points)
{
    // The size is set separately because the QFont constructor takes whole points, and a size such
    // as 8.25 needs setPointSizeF.
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

// Every row of every list lies whole in its list, at the height and place of
// the same row in the other lists, and the lists cannot scroll.
void verifyTenAlignedRows(const HighScoresWindow &window)
{
    // The rank list is the reference the other columns are measured against. A failed check in
    // this helper returns only from the helper, so callers must look at QTest::currentTestFailed()
    // before they go on.
    const auto *rank = window.findChild<QListWidget *>("lst_rank");
    for (const char *name : ListNames) {
        const auto *list = window.findChild<QListWidget *>(name);
        QVERIFY2(!list->verticalScrollBar()->isVisible(), name);
        // The hidden scroll bar is not enough on its own: a list can be scrolled without showing
        // one, and then its rows would sit higher than their neighbours.
        QCOMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->count(), 10);
        for (int r = 0; r < 10; ++r) {
            const QRect row = list->visualItemRect(list->item(r));
            // Item rectangles are in viewport coordinates, so containment in the viewport means
            // that no pixel row of the item is cut off.
            QVERIFY2(list->viewport()->rect().contains(row), qPrintable(QStringLiteral("%1 row %2").arg(name).arg(r)));
            // Tops are compared row by row with the rank list, while heights are all compared with
            // rank row 0. Together this demands one height for all 40 items, not just matching
            // heights per row.
            QCOMPARE(row.top(), rank->visualItemRect(rank->item(r)).top());
            QCOMPARE(row.height(), rank->visualItemRect(rank->item(0)).height());
        }
    }
}

QString accessibleRow(const QListWidget *list, int row)
{
    // The Qt call takes a non-const object, hence the cast; nothing is changed through it. The
    // child index is used as the row number.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QListWidget *>(list));
    QAccessibleInterface *child = iface ? iface->child(row) : nullptr;
    // A missing interface or child gives a text that no expected row equals, so the comparison
    // fails with a readable message instead of dereferencing null.
    return child ? child->text(QAccessible::Name) : QStringLiteral("(no accessible row)");
}

// Shows the window active and waits until its rank list has the focus, as a
// screen reader gets it; null when it never does.
QListWidget *showWithFocus(HighScoresWindow &window)
{
    // The steps build on each other: a widget becomes QApplication::focusWidget() only in the
    // active window, and activation needs a window that is on screen. Both waits time out, so a
    // desktop that refuses activation gives null, which the callers turn into a failure with
    // QVERIFY.
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return nullptr;
    window.activateWindow();
    auto *rank = window.findChild<QListWidget *>("lst_rank");
    if (!QTest::qWaitFor([rank] { return QApplication::focusWidget() == rank; }))
        return nullptr;
    return rank;
}

} // namespace

// Qt Test runs each private slot as a test and takes the rows for a test from the slot of the same
// name ending in _data. Each test builds its own Records, form and window, so no state passes from
// one to the next. A new test must be declared here as well as defined, or it is not run.
class TestRecordsWindows : public QObject
{
    Q_OBJECT

private slots:
    void highScoresWindow();
    void highScoresGeometry_data();
    void highScoresGeometry();
    void highScoresDesignTimeRows();
    void highScoresFilledRows();
    void highScoresClickSelectsRowInAllLists_data();
    void highScoresClickSelectsRowInAllLists();
    void highScoresShowsPlayerTextLiterally();
    void highScoresReactivationRefreshes();
    void highScoresClosedInsideExec_data();
    void highScoresClosedInsideExec();
    void highScoresTenRowsWhateverTheFont_data();
    void highScoresTenRowsWhateverTheFont();
    void highScoresListsStayAligned_data();
    void highScoresListsStayAligned();
    void highScoresRowsReadWhole();
    void highScoresFocusOnTheNewEntry();
    void highScoresFromTheMenuStartOnRankOne();
    void highScoresOneFocusChangePerKey();
    void highScoresRanksAreNotSelectable();

    void gameOptionsWindow();
    void gameOptionsGeometry_data();
    void gameOptionsGeometry();
    void gameOptionsLoadFromSettings_data();
    void gameOptionsLoadFromSettings();
    void gameOptionsClickStoresAtOnce();
    void gameOptionsClickAnywhereOnAnOption_data();
    void gameOptionsClickAnywhereOnAnOption();
    void gameOptionsEveryWayOfChoosingStores_data();
    void gameOptionsEveryWayOfChoosingStores();
    void gameOptionsOnlyStartNewGameLeaves();
    void gameOptionsKeysPressStartNewGame_data();
    void gameOptionsKeysPressStartNewGame();
};

void TestRecordsWindows::highScoresWindow()
{
    // The form reads these records again on later activations, as highScoresReactivationRefreshes
    // shows, so they must outlive the window. Declaring them first gives that, since locals are
    // destroyed in reverse order.
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    QCOMPARE(window.objectName(), QStringLiteral("frm_HighScores"));
    QCOMPARE(window.windowTitle(), QStringLiteral("High Scores"));
    // Position and size are checked before show(), because a window manager may move or resize a
    // window once it is on screen.
    QCOMPARE(window.geometry(), QRect(159, 174, 392, 212));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    // Masking with both hints at once means the check passes only if neither the minimize nor the
    // maximize button is asked for.
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0x000080));
    // Sizable, and the controls stay put.
    window.show();
    // The window grows from 392 x 212 to 600 x 400. The date list is the rightmost column, ending
    // at x = 304 + 73 = 377, so a layout that stretched or moved the controls would show up in its
    // geometry.
    window.resize(600, 400);
    QCOMPARE(window.size(), QSize(600, 400));
    QCOMPARE(window.findChild<QListWidget *>("lst_Date")->geometry(), QRect(304, 32, 73, 134));
    for (const char *name : ListNames) {
        const auto *list = window.findChild<QListWidget *>(name);
        QVERIFY(list);
        // One row is chosen at a time; in the rank list it is the row with
        // the focus frame, which selects nothing.
        const bool ranks = list->objectName() == QLatin1String("lst_rank");
        QCOMPARE(list->selectionMode(), ranks ? QAbstractItemView::NoSelection : QAbstractItemView::SingleSelection);
        // Row r must mean the same rank in all four lists. Sorting one of them would reorder its
        // items alone and break that link.
        QVERIFY(!list->isSortingEnabled());
    }
}

// The date list has no row in this table; highScoresWindow checks its rectangle after a resize.
// For lists the alignment column is a placeholder, because the test reads it for labels only.
void TestRecordsWindows::highScoresGeometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QColor>("background"); // invalid for lists
    QTest::addColumn<int>("alignment");

    // The numbers are 0xRRGGBB, so 0x80FFFF is red 128 with green and blue at 255.
    const QColor cyan(0x00FFFF), lightCyan(0x80FFFF);
    QTest::newRow("lbl_rank") << "lbl_rank" << QRect(8, 16, 41, 17) << cyan << int(Qt::AlignHCenter);
    QTest::newRow("lbl_name") << "lbl_name" << QRect(56, 16, 169, 17) << cyan << int(Qt::AlignHCenter);
    QTest::newRow("lbl_Score") << "lbl_Score" << QRect(240, 16, 49, 17) << cyan << int(Qt::AlignHCenter);
    QTest::newRow("Label1") << "Label1" << QRect(304, 16, 73, 17) << cyan << int(Qt::AlignHCenter);
    QTest::newRow("lst_rank") << "lst_rank" << QRect(16, 32, 25, 134) << QColor() << 0;
    QTest::newRow("lst_Name") << "lst_Name" << QRect(56, 32, 169, 134) << QColor() << 0;
    QTest::newRow("lst_Score") << "lst_Score" << QRect(240, 32, 49, 134) << QColor() << 0;
    QTest::newRow("lbl_Longest") << "lbl_Longest" << QRect(16, 176, 49, 25) << cyan << int(Qt::AlignLeft);
    QTest::newRow("lbl_LongWord") << "lbl_LongWord" << QRect(64, 176, 161, 25) << lightCyan << int(Qt::AlignHCenter);
    QTest::newRow("lbl_Winner") << "lbl_Winner" << QRect(224, 176, 153, 25) << lightCyan << int(Qt::AlignHCenter);
}

void TestRecordsWindows::highScoresGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QColor, background);
    QFETCH(int, alignment);

    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    // Looking the control up as a plain QWidget lets one test body serve labels and lists; the
    // label-only properties are then checked behind the cast below.
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        // Without autoFillBackground a label does not paint its palette's Window colour, so the
        // colour comparison below would pass while the screen showed the parent's background.
        QVERIFY(label->autoFillBackground());
        QCOMPARE(label->palette().color(QPalette::Window), background);
        // A label's alignment holds horizontal and vertical flags together. The mask drops the
        // vertical part, so the table has to state only the horizontal one.
        QCOMPARE(int(label->alignment() & Qt::AlignHorizontal_Mask), alignment);
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestRecordsWindows::highScoresDesignTimeRows()
{
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    // Before the window is shown: the design-time labels.
    QCOMPARE(window.findChild<QLabel *>("lbl_LongWord")->text(), QStringLiteral("<Empty>"));
    QCOMPARE(window.findChild<QLabel *>("lbl_Winner")->text(), QStringLiteral(" By : No-one"));
    QCOMPARE(window.findChild<QLabel *>("lbl_Longest")->text(), QStringLiteral("Longest Word    :"));

    // Showing the window activates the form, which replaces the design-time label texts checked
    // above. The list rows, in contrast, keep their design-time contents because there are no
    // records.
    window.show();
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_rank")),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_Score")),
             (QStringList{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
    // QStringList(10, text) builds ten copies, so this demands the same placeholder date in all
    // rows.
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_Date")), QStringList(10, QStringLiteral("00-00-0000")));
    const QStringList names = rows(window.findChild<QListWidget *>("lst_Name"));
    // The window is compared with the form's own rows first, which proves that the names are
    // carried over unchanged. The next check then pins one actual value, including its 20 leading
    // spaces, which must not be trimmed on screen.
    QCOMPARE(names, window.form().lst_Name.rows);
    QCOMPARE(names.first(), QString(20, QLatin1Char(' ')) + QStringLiteral("Spellart"));
    // After the activation, with no records.
    QCOMPARE(window.findChild<QLabel *>("lbl_LongWord")->text(), QString());
    QCOMPARE(window.findChild<QLabel *>("lbl_Winner")->text(), QStringLiteral("By : "));
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), -1);
}

void TestRecordsWindows::highScoresFilledRows()
{
    Records records = TestRecords::example();
    // The score is left empty here on purpose: the row must still show its date, and its score
    // must appear as an empty text and not as " 0" like the ranks above it.
    records.HighScores[9] = {QString(), QString(), "12-31-1999"}; // only the date

    auto form = std::make_shared<HighScoresForm>(records);
    // As after an entry at rank 2: the row is chosen before the window shows.
    form->lst_rank.ListIndex = 1;
    form->lst_rank_Click();
    HighScoresWindow window(form);
    window.show();

    // Ranks 3 to 9 hold a score of zero with no name or date, and their rows must still be there.
    // Dropping them would move the rank 10 date away from the last row.
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_Name")),
             (QStringList{"Ann", "Bob", "", "", "", "", "", "", "", ""}));
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_Score")),
             (QStringList{" 88", " 34", " 0", " 0", " 0", " 0", " 0", " 0", " 0", ""}));
    QCOMPARE(rows(window.findChild<QListWidget *>("lst_Date")),
             (QStringList{"03-14-1997", "03-12-1997", "", "", "", "", "", "", "", "12-31-1999"}));
    QCOMPARE(window.findChild<QLabel *>("lbl_LongWord")->text(), QStringLiteral("PLAYGROUND"));
    QCOMPARE(window.findChild<QLabel *>("lbl_Winner")->text(), QStringLiteral("By : Ann"));
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), 1);
}

void TestRecordsWindows::highScoresClickSelectsRowInAllLists_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    // The row names count from 1 as the player sees them, while the values are list indexes from
    // 0.
    QTest::newRow("rank, row 1") << "lst_rank" << 0;
    QTest::newRow("name, row 4") << "lst_Name" << 3;
    QTest::newRow("score, row 7") << "lst_Score" << 6;
    QTest::newRow("date, row 2") << "lst_Date" << 1;
}

void TestRecordsWindows::highScoresClickSelectsRowInAllLists()
{
    QFETCH(QString, list);
    QFETCH(int, row);

    // The lists still show ten design-time rows without any records, so there is something to
    // click in each of them.
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *clicked = window.findChild<QListWidget *>(list);
    // A first click elsewhere, so that the second one has to move every list.
    QListWidget *other = window.findChild<QListWidget *>(list == QLatin1String("lst_Date") ? "lst_rank" : "lst_Date");
    // The list clicked first is a different one from the list under test, and row 5 is none of the
    // tested rows. The second click therefore has to change the mark in all four lists, and a list
    // that ignores it stays at 5.
    other->scrollToItem(other->item(5));
    // The click is sent to the viewport, not the list, because a scroll area gets its mouse events
    // there and visualItemRect is given in the viewport's coordinates.
    QTest::mouseClick(other->viewport(), Qt::LeftButton, {}, other->visualItemRect(other->item(5)).center());
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), 5);

    clicked->scrollToItem(clicked->item(row));
    QTest::mouseClick(clicked->viewport(), Qt::LeftButton, {}, clicked->visualItemRect(clicked->item(row)).center());
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), row);
    // The form is checked besides the widgets: a click must reach the form and be spread to the
    // ListIndex of each of its four boxes, not only be drawn.
    HighScoresForm &form = window.form();
    for (const auto *box : {&form.lst_rank, &form.lst_Name, &form.lst_Score, &form.lst_Date})
        QCOMPARE(box->ListIndex, row);

    // The keyboard moves the selection as a click does.
    QTest::keyClick(clicked, Qt::Key_Down);
    // The tested rows 0, 3, 6 and 1 lead to 1, 4, 7 and 2. The limit of 9 matters only if a row
    // for the last rank is added to the table.
    const int next = qMin(row + 1, 9);
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), next);
}

void TestRecordsWindows::highScoresShowsPlayerTextLiterally()
{
    // A label in its default AutoText mode would treat strings like these as rich text, turning
    // the tags into formatting and swallowing them. The tests therefore require both the PlainText
    // format and the unchanged text, down to the literal "&amp;".
    Records records;
    records.RecordHolder = QStringLiteral("<b>x</b>");
    records.LongestWord = QStringLiteral("<img src=none>");
    records.HighScores[0] = {"<i>Ann</i> &amp;", " 88", "03-14-1997"};
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();

    auto *winner = window.findChild<QLabel *>("lbl_Winner");
    QCOMPARE(winner->textFormat(), Qt::PlainText);
    QCOMPARE(winner->text(), QStringLiteral("By : <b>x</b>"));
    auto *word = window.findChild<QLabel *>("lbl_LongWord");
    QCOMPARE(word->textFormat(), Qt::PlainText);
    QCOMPARE(word->text(), QStringLiteral("<img src=none>"));
    QCOMPARE(window.findChild<QListWidget *>("lst_Name")->item(0)->text(), QStringLiteral("<i>Ann</i> &amp;"));
}

void TestRecordsWindows::highScoresReactivationRefreshes()
{
    Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();
    QCOMPARE(window.findChild<QLabel *>("lbl_Winner")->text(), QStringLiteral("By : "));
    // The records are changed after the form was built and shown. The new values can appear only
    // if the form still refers to this object and reads it again.
    records.RecordHolder = QStringLiteral("Lee");
    records.HighScores[2] = {"Lee", " 50", "01-01-2024"};
    // Hiding and showing the same window stands for a later opening. The second show must run the
    // activation again, or the label would keep the holder from the first one.
    window.hide();
    window.show();
    QCOMPARE(window.findChild<QLabel *>("lbl_Winner")->text(), QStringLiteral("By : Lee"));
    QCOMPARE(window.findChild<QListWidget *>("lst_Score")->item(2)->text(), QStringLiteral(" 50"));
}

void TestRecordsWindows::highScoresClosedInsideExec_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("done") << "done";
    QTest::newRow("close") << "close";
    QTest::newRow("close and deleteLater") << "deleteLater";
}

// The game may unload the window while the player still has it open.
void TestRecordsWindows::highScoresClosedInsideExec()
{
    QFETCH(QString, how);

    Records records;
    records.HighScores[0] = {"Ann", " 88", "03-14-1997"};
    // Both watchers are non-owning: the weak_ptr reports when the form is gone and the QPointer
    // becomes null when the window is deleted, without either of them keeping its object alive.
    std::weak_ptr<HighScoresForm> formAlive;
    QPointer<HighScoresWindow> window;
    {
        // The inner scope drops the test's own shared_ptr, which leaves the window as the form's
        // owner. Without the scope, formAlive could not expire at the end of the test.
        auto form = std::make_shared<HighScoresForm>(records);
        formAlive = form;
        window = new HighScoresWindow(form);
    }
    bool openWhenUnloaded = false;
    // A zero timer fires once an event loop runs, which here is the one started by exec() below.
    // This is how the test acts while the dialog is open. The captures are by reference, which
    // works because exec() does not return before the lambda has run.
    QTimer::singleShot(0, window, [&] {
        openWhenUnloaded = window->isVisible();
        if (how == QLatin1String("done")) {
            // done() ends the dialog directly, while close() goes through a close event first.
            // Both have to make exec() return.
            window->done(QDialog::Rejected);
        } else {
            window->close();
            if (how == QLatin1String("deleteLater"))
                window->deleteLater();
        }
    });
    window->exec();
    // This proves that the window really was open when it was closed. Otherwise an exec() that
    // returned early for another reason could pass as well.
    QVERIFY(openWhenUnloaded);
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    // The window keeps its form alive until it goes.
    QVERIFY(!formAlive.expired());
    // In the other two cases the deletion is requested only now, so that all three end in the same
    // way. The test created the window without a parent, so nothing else would delete it.
    if (how != QLatin1String("deleteLater"))
        window->deleteLater();
    // No event loop runs here any more, so the posted deletion is delivered by hand. Only after
    // that can the window and the form it holds be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    QVERIFY(formAlive.expired());
}

void TestRecordsWindows::highScoresTenRowsWhateverTheFont_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("onWindow"); // else the application's font, set before the window is made

    // The font is read while the table is built, before any guard or change in the test body, so
    // this row stands for the font the application started with.
    QTest::newRow("application font") << QApplication::font() << false;
    // Fonts whose lines are taller than the design font's at the same size.
    QTest::newRow("Nimbus Sans 8.25") << namedFont(QStringLiteral("Nimbus Sans"), 8.25) << false;
    QTest::newRow("DejaVu Sans 14") << namedFont(QStringLiteral("DejaVu Sans"), 14) << false;
    QTest::newRow("Liberation Sans 14, set on the open window")
        << namedFont(QStringLiteral("Liberation Sans"), 14) << true;
}

void TestRecordsWindows::highScoresTenRowsWhateverTheFont()
{
    QFETCH(QFont, font);
    QFETCH(bool, onWindow);

    const ApplicationFontGuard guard;
    if (!onWindow)
        QApplication::setFont(font);
    // Ranks without an entry get a score of " 0", so the design-time rows are out of the way. The
    // last rank then gets the longest score, so a clipped last row or a narrow score column would
    // matter.
    Records records;
    for (auto &rank : records.HighScores)
        rank = {QString(), QStringLiteral(" 0"), QString()};
    records.HighScores[0] = {"Ann", " 88", "03-14-1997"};
    records.HighScores[9] = {"Zed", " 12345", "12-31-1999"};
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Here the application font stays as it was and the new font reaches the lists after they were
    // laid out and shown. Row heights worked out only once, at construction, would fail the checks
    // that follow.
    if (onWindow)
        window.setFont(font);

    verifyTenAlignedRows(window);
    // The helper's failed check has returned only from the helper. Without this test the function
    // would go on and report follow-up failures for the same cause.
    if (QTest::currentTestFailed())
        return;
    for (const char *name : ListNames) {
        const auto *list = window.findChild<QListWidget *>(name);
        const QRect row = list->visualItemRect(list->item(0));
        // The text fits its row, and each row is as wide as its list.
        QVERIFY2(list->fontMetrics().height() <= row.height(), name);
        // A row as wide as the viewport leaves no strip beside the text that would miss a click.
        QCOMPARE(row.width(), list->viewport()->width());
    }
    // Dates, scores and ranks are shown whole: the item text keeps a margin
    // on either side.
    const std::pair<const char *, const char *> widest[] = {
        {"lst_Date", "00-00-0000"}, {"lst_Score", " 12345"}, {"lst_rank", "10"}};
    for (const auto &[name, text] : widest) {
        const auto *list = window.findChild<QListWidget *>(name);
        // Qt's item views indent text by the style's focus frame margin plus one pixel, on both
        // sides. With a metric of 2 the margin is 3, so a 25 pixel wide viewport leaves 25 - 2 * 3
        // = 19 pixels for "10". Measuring against the full width would accept text that is cut
        // off.
        const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        QVERIFY2(list->fontMetrics().horizontalAdvance(QLatin1String(text)) <= list->viewport()->width() - 2 * margin,
                 name);
    }
}

void TestRecordsWindows::highScoresListsStayAligned_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("action");

    QTest::newRow("wheel on the names") << "lst_Name" << "wheel";
    QTest::newRow("wheel on the dates") << "lst_Date" << "wheel";
    QTest::newRow("Down past the end of the scores") << "lst_Score" << "Down";
    QTest::newRow("Page Down on the ranks") << "lst_rank" << "PageDown";
    QTest::newRow("click on the last rank") << "lst_rank" << "click";
}

void TestRecordsWindows::highScoresListsStayAligned()
{
    QFETCH(QString, list);
    QFETCH(QString, action);

    // A tall font, under which the rows once overflowed the lists.
    const ApplicationFontGuard guard;
    QApplication::setFont(namedFont(QStringLiteral("DejaVu Sans"), 14));
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *target = window.findChild<QListWidget *>(list);
    // The keyboard cases below start from a focused list, as they do after a player has clicked
    // into it.
    target->setFocus(Qt::MouseFocusReason);

    if (action == QLatin1String("wheel")) {
        const QPoint at = target->viewport()->rect().center();
        // Each event turns the wheel one notch towards the user: 120 units of angle delta are one
        // standard step. Five notches would move any list that has room to scroll.
        for (int i = 0; i < 5; ++i) {
            QWheelEvent wheel(at, target->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(target->viewport(), &wheel);
        }
    } else if (action == QLatin1String("click")) {
        const QRect last = target->visualItemRect(target->item(9));
        // QRect::bottom() is the last pixel row inside the item, so this clicks the lowest line of
        // rank 10. If the row were partly below the viewport, the click would miss it.
        QTest::mouseClick(target->viewport(), Qt::LeftButton, {}, QPoint(last.center().x(), last.bottom()));
    } else if (action == QLatin1String("Down")) {
        // Twelve presses are more than the nine steps from first to last row, so the extra ones
        // check that the list stops at index 9 and neither wraps round nor scrolls.
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(target, Qt::Key_Down);
    } else {
        QTest::keyClick(target, Qt::Key_PageDown);
    }

    verifyTenAlignedRows(window);
    if (QTest::currentTestFailed())
        return;
    // The wheel only tries to scroll and chooses nothing, so the marked row is checked for the
    // keys and the click alone. Each of those has to end on index 9.
    if (action != QLatin1String("wheel")) {
        for (const char *name : ListNames)
            QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), 9);
    }
}

void TestRecordsWindows::highScoresRowsReadWhole()
{
    Records records;
    records.LongestWord = QStringLiteral("HPA");
    records.RecordHolder = QStringLiteral("Ada");
    // A blank name with a score of " 0" is the pattern that must be read as "empty". Rank 3 below
    // also has no name, but it scored, and so must be told apart from it.
    for (auto &rank : records.HighScores)
        rank = {QString(), QStringLiteral(" 0"), QString()};
    records.HighScores[0] = {"  Ann <b>", " 88", "03-14-1997"};
    records.HighScores[1] = {"Bob", " 34", "03-12-1997"};
    records.HighScores[2] = {QString(), " 1", "03-11-1997"}; // a cancelled name
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    window.show();

    // Each text joins rank, name, score and date. Padding goes, so "  Ann <b>" and " 88" become
    // "Ann <b>" and "88 points"; a score of 1 takes the singular; a missing name with a score
    // reads "no name"; and a row with neither name nor points reads just "empty".
    const QStringList expected = {
        "Rank 1, Ann <b>, 88 points, 03-14-1997",
        "Rank 2, Bob, 34 points, 03-12-1997",
        "Rank 3, no name, 1 point, 03-11-1997",
        "Rank 4, empty",
        "Rank 5, empty",
        "Rank 6, empty",
        "Rank 7, empty",
        "Rank 8, empty",
        "Rank 9, empty",
        "Rank 10, empty",
    };
    // All four columns must give the same full sentence for a row, so a screen reader hears the
    // whole entry in whichever list it lands.
    for (const char *name : ListNames) {
        const auto *list = window.findChild<QListWidget *>(name);
        for (int r = 0; r < 10; ++r)
            QCOMPARE(accessibleRow(list, r), expected[r]);
    }
    QAccessibleInterface *record = QAccessible::queryAccessibleInterface(window.findChild<QLabel *>("lbl_LongWord"));
    QCOMPARE(record->text(QAccessible::Name), QStringLiteral("Longest word HPA, by Ada"));

    // Before any round: the design-time rows, read as they show.
    const Records none;
    HighScoresWindow fresh(std::make_shared<HighScoresForm>(none));
    fresh.show();
    const auto *names = fresh.findChild<QListWidget *>("lst_Name");
    QCOMPARE(accessibleRow(names, 0), QStringLiteral("Rank 1, Spellart, 10 points, 00-00-0000"));
    // The last design-time name is "<>", which must be spoken as it stands. It is neither an empty
    // name nor a tag to strip.
    QCOMPARE(accessibleRow(names, 9), QStringLiteral("Rank 10, <>, 1 point, 00-00-0000"));
    QCOMPARE(QAccessible::queryAccessibleInterface(fresh.findChild<QLabel *>("lbl_LongWord"))->text(QAccessible::Name),
             QStringLiteral("No longest word yet"));
}

void TestRecordsWindows::highScoresFocusOnTheNewEntry()
{
    Records records;
    for (auto &rank : records.HighScores)
        rank = {QString(), QStringLiteral(" 0"), QString()};
    records.HighScores[2] = {"Cy", " 20", "03-10-1997"};
    auto form = std::make_shared<HighScoresForm>(records);
    // The form is left as it is after an entry at rank 3, with index 2 chosen and its click
    // handler run before the window is built.
    form->lst_rank.ListIndex = 2;
    form->lst_rank_Click();
    HighScoresWindow window(form);
    // The focus, which a screen reader speaks, lands on the new entry's row.
    QListWidget *rank = showWithFocus(window);
    QVERIFY(rank);
    QCOMPARE(rank->currentRow(), 2);
    // focusChild() is asked on the list's interface and returns the item that has the focus inside
    // it. This checks the row as assistive software sees it, apart from Qt's own currentRow().
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(rank)->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Rank 3, Cy, 20 points, 03-10-1997"));
}

void TestRecordsWindows::highScoresFromTheMenuStartOnRankOne()
{
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    QListWidget *rank = showWithFocus(window);
    QVERIFY(rank);
    // Rank 1 has the focus frame and is read; nothing is selected yet.
    QCOMPARE(rank->currentRow(), 0);
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), -1);
    QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(rank)->focusChild();
    QVERIFY(focused);
    QCOMPARE(focused->text(QAccessible::Name), QStringLiteral("Rank 1, Spellart, 10 points, 00-00-0000"));
    // The first Down goes on to rank 2: rank 1 has been heard.
    QTest::keyClick(rank, Qt::Key_Down);
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), 1);
}

// Up and Down move the focus in the rank list alone: the other lists show
// the row without a selection or a focus of their own, so a screen reader
// gets one focus change and no burst of state changes per key.
void TestRecordsWindows::highScoresOneFocusChangePerKey()
{
    const Records records;
    HighScoresWindow window(std::make_shared<HighScoresForm>(records));
    QListWidget *rank = showWithFocus(window);
    QVERIFY(rank);
    // The spy is attached after the window has got its focus, so the moves made while opening are
    // not counted.
    QSignalSpy rankMoves(rank->selectionModel(), &QItemSelectionModel::currentChanged);
    // QSignalSpy is a QObject and cannot be copied, so the list holds shared pointers to the
    // spies.
    QList<std::shared_ptr<QSignalSpy>> followers;
    for (const char *name : {"lst_Name", "lst_Score", "lst_Date"}) {
        auto *list = window.findChild<QListWidget *>(name);
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        followers << std::make_shared<QSignalSpy>(list->selectionModel(), &QItemSelectionModel::selectionChanged);
    }
    // Starting from row 0, the keys lead to rows 1, 2, 3 and back to 2. That gives the four moves
    // and the final row 2 checked at the end, with both directions covered.
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up};
    for (Qt::Key key : keys) {
        // Counted where a screen reader is sent them: one focus change and
        // nothing else, no selection of the new row nor the old one's end,
        // which a screen reader also reads and so falls behind a held key.
        AccessibleEvents sent;
        // The event recorder above is made anew for each key, so its counts belong to this press
        // alone. Pending events are processed before counting, because notifications may be posted
        // and not sent at once.
        QTest::keyClick(rank, key);
        QCoreApplication::processEvents();
        const QString events = sent.lines().join(QStringLiteral(", "));
        // The first check asks for exactly one focus event and the second for nothing beside it.
        // The joined event lines are the failure message, so an extra notification can be
        // identified.
        QVERIFY2(sent.count(QAccessible::Focus) == 1, qPrintable(events));
        QVERIFY2(sent.count() == 1, qPrintable(events));
    }
    QCOMPARE(rankMoves.count(), 4);
    // A selectionChanged signal from a following list would in turn produce accessibility events.
    // These lists have to show the row through their mark alone, and so their count must stay at
    // 0.
    for (const auto &spy : std::as_const(followers))
        QCOMPARE(spy->count(), 0);
    for (const char *name : ListNames)
        QCOMPARE(selectedRow(window.findChild<QListWidget *>(name)), 2);
    QCOMPARE(QApplication::focusWidget(), rank);
}

// A rank is chosen by moving to it; a row that reported itself selectable
// but not selected is read as "not selected" after every rank. No row of
// the rank list says it can be selected or is, also the new entry's row
// that is drawn as marked and the rows the keys move to, and the row with
// the focus frame says it has the focus.
void TestRecordsWindows::highScoresRanksAreNotSelectable()
{
    Records records;
    // Only rank 3 is filled in. The other rows keep their design-time contents, which is why the
    // last check reads rank 2 with 9 points and a date of zeros.
    records.HighScores[2] = {"Cy", " 20", "03-10-1997"};
    auto form = std::make_shared<HighScoresForm>(records);
    form->lst_rank.ListIndex = 2;
    form->lst_rank_Click();
    HighScoresWindow window(form);
    QListWidget *rank = showWithFocus(window);
    QVERIFY(rank);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(rank);
    // Key_unknown stands for no key press, so the first pass checks the state right after opening.
    // The current row then goes from 2 to 3, back to 2 and on to 1.
    for (Qt::Key key : {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}) {
        if (key != Qt::Key_unknown)
            QTest::keyClick(rank, key);
        QCOMPARE(list->childCount(), 10);
        for (int r = 0; r < 10; ++r) {
            const QAccessible::State state = list->child(r)->state();
            const QString where = QStringLiteral("row %1 with row %2 current").arg(r).arg(rank->currentRow());
            QVERIFY2(!state.selectable && !state.selected, qPrintable(where));
            // Comparing the flag with the condition works both ways: the current row must report
            // the focus, and the other nine must not.
            QVERIFY2(state.focused == (r == rank->currentRow()), qPrintable(where));
        }
    }
    QCOMPARE(rank->currentRow(), 1);
    QCOMPARE(list->focusChild()->text(QAccessible::Name), QStringLiteral("Rank 2, By, 9 points, 00-00-0000"));
}

void TestRecordsWindows::gameOptionsWindow()
{
    Records records;
    // The second argument is what runs when a new game is started; it is left empty in tests that
    // do not press the button. The window works on this very form, so the form is declared before
    // it and destroyed after it.
    GameOptionsForm form(records, {});
    GameOptionsWindow window(form);
    QCOMPARE(window.objectName(), QStringLiteral("frm_GameOptions"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Game Options"));
    QCOMPARE(window.geometry(), QRect(176, 70, 115, 259));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags & Qt::CustomizeWindowHint);
    // The mask covers all four hints in one check, so a single one that is set fails it. With no
    // close button, the title bar offers no way past Start New Game.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                       | Qt::WindowSystemMenuHint)));
    QCOMPARE(window.findChild<QPushButton *>("cmd_StartNewGame")->text(), QStringLiteral("Start New Game"));
    // The form is shown before its window throughout these tests. Form and window keep their
    // visibility separately, and the form's Show() is what prepares the settings the window
    // displays.
    form.Show();
    window.show();
    window.resize(300, 400);
    QCOMPARE(window.size(), QSize(300, 400));
    QCOMPARE(window.findChild<QPushButton *>("cmd_StartNewGame")->geometry(), QRect(8, 224, 97, 25));
}

void TestRecordsWindows::gameOptionsGeometry_data()
{
    QTest::addColumn<QString>("name");
    // Positions are relative to the parent, so the parent is part of the check. For example,
    // opt_3Min at (8, 16) inside frm_Time at (8, 8) lies at (16, 24) in the window; with another
    // parent the same rectangle would be elsewhere.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("frm_Time") << "frm_Time" << "frm_GameOptions" << "Time" << QRect(8, 8, 97, 65);
    QTest::newRow("frm_LinkOptions") << "frm_LinkOptions" << "frm_GameOptions" << "Linkage" << QRect(8, 80, 97, 65);
    QTest::newRow("frm_MultiLetter") << "frm_MultiLetter" << "frm_GameOptions" << "Letter Selection"
                                     << QRect(8, 152, 97, 65);
    QTest::newRow("opt_3Min") << "opt_3Min" << "frm_Time" << "3 Minutes" << QRect(8, 16, 73, 17);
    QTest::newRow("Opt_5Min") << "Opt_5Min" << "frm_Time" << "5 Minutes" << QRect(8, 40, 73, 17);
    QTest::newRow("Opt_CloseLink") << "Opt_CloseLink" << "frm_LinkOptions" << "Close Link" << QRect(8, 16, 81, 17);
    QTest::newRow("Opt_FarLink") << "Opt_FarLink" << "frm_LinkOptions" << "Far Link" << QRect(8, 40, 73, 17);
    QTest::newRow("Opt_MultiOff") << "Opt_MultiOff" << "frm_MultiLetter" << "Single" << QRect(8, 16, 81, 17);
    QTest::newRow("Opt_MultiOn") << "Opt_MultiOn" << "frm_MultiLetter" << "Mutli" << QRect(8, 40, 81, 17);
    QTest::newRow("cmd_StartNewGame") << "cmd_StartNewGame" << "frm_GameOptions" << "Start New Game"
                                      << QRect(8, 224, 97, 25);
}

void TestRecordsWindows::gameOptionsGeometry()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);

    Records records;
    GameOptionsForm form(records, {});
    GameOptionsWindow window(form);
    auto *widget = window.findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Buttons keep their caption in the "text" property and group boxes in "title". Choosing the
    // property by type lets the table mix both.
    const QString text = widget->property(qobject_cast<QAbstractButton *>(widget) ? "text" : "title").toString();
    QCOMPARE(text, caption);
    // A screen reader or a magnifier finds it where it takes clicks.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The rectangle is turned into screen coordinates, the system QAccessibleInterface::rect()
    // uses. That needs the window on screen, hence the wait before it.
    const QRect onScreen(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QCOMPARE(QAccessible::queryAccessibleInterface(widget)->rect(), onScreen);
}

void TestRecordsWindows::gameOptionsLoadFromSettings_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<bool>("closeLinks");
    QTest::addColumn<bool>("multiLetters");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<float>("storedMinutes");

    // A round length of 0 must load as the 3 minute choice and also be stored back as 3. The
    // second row starts from valid settings, which have to stay as they are.
    QTest::newRow("0 minutes, Far Link, Single") << 0.0f << false << false
                                                 << QStringList{"opt_3Min", "Opt_FarLink", "Opt_MultiOff"} << 3.0f;
    QTest::newRow("5 minutes, Close Link, Mutli") << 5.0f << true << true
                                                  << QStringList{"Opt_5Min", "Opt_CloseLink", "Opt_MultiOn"} << 5.0f;
}

void TestRecordsWindows::gameOptionsLoadFromSettings()
{
    QFETCH(float, minutes);
    QFETCH(bool, closeLinks);
    QFETCH(bool, multiLetters);
    QFETCH(QStringList, checked);
    QFETCH(float, storedMinutes);

    // The settings are filled in before the form is created and shown, so the buttons can be right
    // only if they were loaded from the records.
    Records records;
    records.GameMinutes = minutes;
    records.CloseLinks = closeLinks;
    records.MultiLetters = multiLetters;
    GameOptionsForm form(records, {});
    GameOptionsWindow window(form);
    form.Show();
    window.show();

    QCOMPARE(records.GameMinutes, storedMinutes);
    // The search goes through the group boxes as well, and its result follows the order of the
    // children. The checked names are therefore expected as Time, Linkage, Letter Selection;
    // creating the groups in another order would fail the comparison.
    const QList<QRadioButton *> buttons = window.findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 6);
    QStringList on;
    for (const QRadioButton *button : buttons) {
        if (button->isChecked())
            on << button->objectName();
    }
    QCOMPARE(on, checked);
    // The keyboard starts on the round length, and Enter starts the game.
    QCOMPARE(window.focusWidget()->objectName(), checked.first());
    QVERIFY(window.findChild<QPushButton *>("cmd_StartNewGame")->isDefault());
}

void TestRecordsWindows::gameOptionsClickStoresAtOnce()
{
    Records records;
    records.GameMinutes = 3;
    records.CloseLinks = true;
    int newGames = 0;
    GameOptionsForm form(records, [&] { ++newGames; });
    GameOptionsWindow window(form);
    form.Show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Clicks 6 pixels from the left edge at half height, on the button's circle, and returns the
    // button so its state can be checked in the same line.
    auto click = [&](const char *name) {
        auto *button = window.findChild<QRadioButton *>(name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        return button;
    };
    QVERIFY(click("Opt_5Min")->isChecked());
    // The record is read straight after the click, with no closing step in between: a choice has
    // to be stored when it is made.
    QCOMPARE(records.GameMinutes, 5.0f);
    QVERIFY(!window.findChild<QRadioButton *>("opt_3Min")->isChecked());
    QVERIFY(click("Opt_FarLink")->isChecked());
    QCOMPARE(records.CloseLinks, false);
    QVERIFY(click("Opt_MultiOn")->isChecked());
    QCOMPARE(records.MultiLetters, true);
    // Within a frame the last click wins.
    click("opt_3Min");
    QCOMPARE(records.GameMinutes, 3.0f);
    QVERIFY(form.isSelected(GameOptionsForm::opt_3Min));
    QVERIFY(!window.findChild<QRadioButton *>("Opt_5Min")->isChecked());
    // Changing options must neither start a game nor close the window; both are left to the Start
    // New Game button.
    QCOMPARE(newGames, 0);
    QVERIFY(window.isVisible());

    // The next opening shows the same choices.
    window.hide();
    form.Show();
    window.show();
    QVERIFY(window.findChild<QRadioButton *>("opt_3Min")->isChecked());
    QVERIFY(window.findChild<QRadioButton *>("Opt_FarLink")->isChecked());
    QVERIFY(window.findChild<QRadioButton *>("Opt_MultiOn")->isChecked());
}

void TestRecordsWindows::gameOptionsClickAnywhereOnAnOption_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("other");
    // The enum value travels through the table as an int, which needs no meta type registration,
    // and is cast back to Button in the test.
    QTest::addColumn<int>("button");
    QTest::newRow("3 Minutes") << "opt_3Min" << "Opt_5Min" << int(GameOptionsForm::opt_3Min);
    QTest::newRow("5 Minutes") << "Opt_5Min" << "opt_3Min" << int(GameOptionsForm::Opt_5Min);
    QTest::newRow("Close Link") << "Opt_CloseLink" << "Opt_FarLink" << int(GameOptionsForm::Opt_CloseLink);
    QTest::newRow("Far Link") << "Opt_FarLink" << "Opt_CloseLink" << int(GameOptionsForm::Opt_FarLink);
    QTest::newRow("Single") << "Opt_MultiOff" << "Opt_MultiOn" << int(GameOptionsForm::Opt_MultiOff);
    QTest::newRow("Mutli") << "Opt_MultiOn" << "Opt_MultiOff" << int(GameOptionsForm::Opt_MultiOn);
}

void TestRecordsWindows::gameOptionsClickAnywhereOnAnOption()
{
    QFETCH(QString, name);
    QFETCH(QString, other);
    QFETCH(int, button);
    Records records;
    GameOptionsForm form(records, {});
    GameOptionsWindow window(form);
    form.Show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *option = window.findChild<QRadioButton *>(name);
    auto *partner = window.findChild<QRadioButton *>(other);

    // The last pixel of the designed width, past the end of any caption, and
    // the bottom row, below the circle.
    for (const QPoint at : {QPoint(option->width() - 1, option->height() / 2),
                            QPoint(option->width() / 2, option->height() - 1)}) {
        // The partner is switched on first, so the option is off before each of the two clicks.
        // Without that, the second point would find the option already checked and prove nothing.
        QTest::mouseClick(partner, Qt::LeftButton, {}, QPoint(6, partner->height() / 2));
        QVERIFY(partner->isChecked());
        // For an option of 73 x 17 pixels the two points are (72, 8) and (36, 16). The first has
        // the last valid x and the second the last valid y, since coordinates start at 0.
        QTest::mouseClick(option, Qt::LeftButton, {}, at);
        QVERIFY2(option->isChecked(), qPrintable(QStringLiteral("click at %1, %2 of %3 x %4")
                                                     .arg(at.x()).arg(at.y())
                                                     .arg(option->width()).arg(option->height())));
        QVERIFY(form.isSelected(GameOptionsForm::Button(button)));
    }
}

void TestRecordsWindows::gameOptionsOnlyStartNewGameLeaves()
{
    Records records;
    int newGames = 0;
    bool formVisibleInNewGame = true;
    bool windowVisibleInNewGame = false;
    // The callback has to look at the window, but it is handed to the form, which must exist
    // before the window does. The pointer is filled in once the window is made, long before the
    // callback can run.
    GameOptionsWindow *self = nullptr;
    // The lambda captures the form that is being constructed. It only keeps the reference and uses
    // it later, when the button is pressed.
    GameOptionsForm form(records, [&] {
        ++newGames;
        formVisibleInNewGame = form.visible;
        windowVisibleInNewGame = self->isVisible();
    });
    GameOptionsWindow window(form);
    self = &window;
    QPushButton *start = window.findChild<QPushButton *>("cmd_StartNewGame");
    // Should a click fail to end the loop, this ends it, and the checks fail.
    bool hiddenByStart = false;
    // hiddenByStart is set anew on each call, so it reports on the latest click. The fallback
    // done() makes exec() return even when the click did not close the window.
    auto clickStart = [&] {
        QTest::mouseClick(start, Qt::LeftButton);
        hiddenByStart = !window.isVisible();
        if (!hiddenByStart)
            window.done(QDialog::Rejected);
    };

    // Checks inside the loop only record what they see, so that the dialog is
    // always left and a failure cannot hang the test.
    bool openAfterEscape = false;
    // Each of these flags starts with the value that fails its check, so a lambda that never ran
    // cannot be taken for a success.
    bool windowManagerCloseAccepted = true;
    bool openAfterWindowManagerClose = false;
    QTimer::singleShot(0, &window, [&] {
        QTest::keyClick(&window, Qt::Key_Escape);
        QCoreApplication::processEvents();
        // Visibility alone would not show that the dialog is still running its loop, so it must
        // also still be the active modal widget after Escape.
        openAfterEscape = window.isVisible() && QApplication::activeModalWidget() == &window;
        QCloseEvent windowManagerClose;
        // Qt marks events from the window system as spontaneous, while the event made by
        // QWidget::close() is not. The flag is set by hand so that this event looks like the
        // player closing the window from outside.
        QSpontaneKeyEvent::setSpontaneous(&windowManagerClose);
        // The event goes through notify() because sendEvent() would clear the spontaneous flag
        // first, and the window could then not tell this close from one made by the program.
        QApplication::instance()->notify(&window, &windowManagerClose);
        windowManagerCloseAccepted = windowManagerClose.isAccepted();
        QCoreApplication::processEvents();
        openAfterWindowManagerClose = window.isVisible();
        clickStart();
    });
    form.Show();
    window.exec();

    QVERIFY(openAfterEscape);
    QVERIFY(!windowManagerCloseAccepted);
    QVERIFY(openAfterWindowManagerClose);
    QVERIFY(hiddenByStart);
    QCOMPARE(newGames, 1);
    // The order on pressing the button is fixed by these checks: the form becomes invisible, then
    // the new game callback runs while the window is still on screen, and only then is the window
    // hidden.
    QVERIFY(!formVisibleInNewGame);
    QVERIFY(windowVisibleInNewGame); // hidden once New Game is done
    QVERIFY(!window.isVisible());
    QVERIFY(!form.visible);

    // The same window serves the next opening; no Form_Load this time.
    records.GameMinutes = 5;
    // The record now says 5 minutes, but the form has been loaded already and must keep its own
    // choice of 3. Reloading on each Show() would make this flag false.
    bool threeMinutesShown = false;
    QTimer::singleShot(0, &window, [&] {
        threeMinutesShown = window.findChild<QRadioButton *>("opt_3Min")->isChecked();
        clickStart();
    });
    form.Show();
    window.exec();
    QVERIFY(threeMinutesShown);
    QVERIFY(hiddenByStart);
    QCOMPARE(newGames, 2);

    // A close from the program itself, as when the application quits, is not refused.
    bool closed = false;
    // close() returns whether the close was accepted. If it was refused, done() still ends the
    // loop, and the check after exec() reports the failure.
    QTimer::singleShot(0, &window, [&] {
        closed = window.close();
        if (!closed)
            window.done(QDialog::Rejected);
    });
    form.Show();
    window.exec();
    QVERIFY(closed);
    QVERIFY(!window.isVisible());
    // The count stays at 2, so closing the window in this way must not start a game.
    QCOMPARE(newGames, 2);
}

void TestRecordsWindows::gameOptionsKeysPressStartNewGame_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // The default button: Enter on an option button starts the game too. (The
    // keys on Start New Game itself are every command button's: tst_commandbutton.)
    QTest::newRow("option, Return") << "Opt_FarLink" << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad modifier is given because a real keypad Enter arrives with it; a handler that
    // compares modifiers strictly would otherwise go untested.
    QTest::newRow("option, keypad Enter") << "Opt_FarLink" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestRecordsWindows::gameOptionsKeysPressStartNewGame()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    Records records;
    int newGames = 0;
    GameOptionsForm form(records, [&] { ++newGames; });
    GameOptionsWindow window(form);
    form.Show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *target = window.findChild<QWidget *>(focus);
    // The key is sent to an option button and not to Start New Game. The game can start only if
    // the dialog passes Enter on to its default button.
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(newGames, 1);
    QVERIFY(!window.isVisible());
}

// Expands to main(), which creates the QApplication and runs the test class. The .moc include at
// the end of the file is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestRecordsWindows)
void TestRecordsWindows::gameOptionsEveryWayOfChoosingStores_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("name"); // the button chosen; the other of its pair was on
    // Five ways and four buttons give 20 rows. One button comes from each group, and opt_3Min is
    // added as the upper button of its pair, so the arrow case is also run upwards.
    for (const char *way : {"mouse", "space", "arrow", "Toggle action", "Press action"}) {
        for (const char *name : {"Opt_5Min", "Opt_FarLink", "Opt_MultiOn", "opt_3Min"})
            QTest::addRow("%s on %s", way, name) << QString::fromLatin1(way) << QString::fromLatin1(name);
    }
}

// Switch access, voice control and screen readers choose through the
// accessibility actions; the setting must follow as it does for a click.
void TestRecordsWindows::gameOptionsEveryWayOfChoosingStores()
{
    QFETCH(QString, way);
    QFETCH(QString, name);
    Records records;
    // Each setting starts on the partner of the button to be chosen: 5 minutes when opt_3Min is
    // tested and 3 otherwise, Close Link for Far Link, Single for Opt_MultiOn. The choice is then
    // always a real change.
    records.GameMinutes = name == QLatin1String("opt_3Min") ? 5 : 3;
    records.CloseLinks = true;
    records.MultiLetters = false;
    GameOptionsForm form(records, {});
    GameOptionsWindow window(form);
    form.Show();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.findChild<QRadioButton *>(name);
    QVERIFY(button);
    // The pair is found through the shared group box, so the partner does not have to be listed in
    // the table. The size check guards the indexing that follows.
    const QList<QRadioButton *> pair = button->parentWidget()->findChildren<QRadioButton *>();
    QCOMPARE(pair.size(), 2);
    QRadioButton *other = pair[0] == button ? pair[1] : pair[0];
    QVERIFY(other->isChecked());

    if (way == QLatin1String("mouse")) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    } else if (way == QLatin1String("space")) {
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    } else if (way == QLatin1String("arrow")) {
        other->setFocus();
        // The arrow key depends on where the partner lies: from opt_3Min at y = 16 to Opt_5Min at
        // y = 40 it is Down, and the other way round it is Up.
        const bool down = other->y() < button->y();
        QTest::keyClick(other, down ? Qt::Key_Down : Qt::Key_Up);
    } else {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        QVERIFY(accessible && accessible->actionInterface());
        const QString action = way == QLatin1String("Toggle action") ? QAccessibleActionInterface::toggleAction()
                                                                     : QAccessibleActionInterface::pressAction();
        // Qt offers Toggle for an option button; Press is taken all the same.
        if (action == QAccessibleActionInterface::toggleAction())
            QVERIFY(accessible->actionInterface()->actionNames().contains(action));
        accessible->actionInterface()->doAction(action);
    }
    // The check is retried because an accessibility action may take effect only after events have
    // been processed. For a mouse click it holds at the first try.
    QTRY_VERIFY(button->isChecked());
    QVERIFY(!other->isChecked());
    // Selection and settings agree, in every pair.
    QTRY_COMPARE(records.GameMinutes, window.findChild<QRadioButton *>("Opt_5Min")->isChecked() ? 5.0f : 3.0f);
    // The other groups are checked too, so a way of choosing that stored its value under the wrong
    // setting would be noticed.
    QCOMPARE(records.CloseLinks, window.findChild<QRadioButton *>("Opt_CloseLink")->isChecked());
    QCOMPARE(records.MultiLetters, window.findChild<QRadioButton *>("Opt_MultiOn")->isChecked());
    // The loop number serves as the Button value and as the index into the names, so the list of
    // names must keep the order of the enum.
    for (int b = 0; b < GameOptionsForm::ButtonCount; ++b) {
        const auto *shown = window.findChild<QRadioButton *>(QStringList{"opt_3Min", "Opt_5Min", "Opt_CloseLink",
                                                                          "Opt_FarLink", "Opt_MultiOff",
                                                                          "Opt_MultiOn"}[b]);
        QCOMPARE(form.isSelected(GameOptionsForm::Button(b)), shown->isChecked());
    }
}

#include "tst_recordswindows.moc"
