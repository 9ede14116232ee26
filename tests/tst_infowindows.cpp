// The information windows on the offscreen platform: their designs, the
// notice that cannot be typed into or selected, the About box's figures and
// buttons, the sky picture, and a whole splash that leads into the About box.
#include "info/aboutbox.h"
#include "info/howtowindow.h"
#include "info/moreinfowindow.h"
#include "info/picturebox.h"
#include "info/skypicture.h"
#include "info/splashwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

namespace {

// The tests negate an AND with this mask, which holds only when both bits are clear, so either
// button on its own fails them.
constexpr Qt::WindowFlags NoMinMax = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// A text edit is a scroll area that takes its mouse events on the viewport, so the presses go
// there and not to the box. The drag runs from (5, 8) to (200, 60), down over several lines of
// text. The same gesture serves both text windows: the How To test shows that it does select,
// which gives meaning to the More Info test finding no selection.
void dragAcross(QPlainTextEdit *box)
{
    QWidget *viewport = box->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseMove(viewport, QPoint(150, 40));
    QTest::mouseMove(viewport, QPoint(200, 60));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 60));
}

// Compares whole ARGB values, so the alpha has to match as well and blended edge pixels are not
// counted. Pass a colour made by qRgb, which is opaque.
int countColour(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

// Stands in for the system's memory query so that the shown figures are predictable. The load
// appears in the box as a percentage, and the total is given in bytes but shown in KB.
MemoryStatus fixedStatus(quint32 load, quint64 totalPhys)
{
    MemoryStatus status;
    status.dwMemoryLoad = load;
    status.dwTotalPhys = totalPhys;
    return status;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test makes the windows it
// needs as locals, so they are gone when it returns and no test relies on a window left by
// another.
class TestInfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void howToShowsTheHelpAtItsDesign();
    void moreInfoDiscardsKeysAndSelection();
    void aboutBoxShowsCreditsAndFigures();
    void aboutBoxClosesOnlyThroughClose();
    void aboutBoxFiguresByKeys();
    void moreInfoByKeys();
    void moreInfoReturnsToTheAboutBox();
    void skyPictureShowsPaleSkyAndACloudEdge();
    void splashRunsIntoTheAboutBoxAndCloses();
};

void TestInfoWindows::howToShowsTheHelpAtItsDesign()
{
    HowToWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frm_HowTo"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Spellart How To"));
    QCOMPARE(window.geometry(), QRect(181, 185, 333, 276));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & NoMinMax));
    // QColor built from a plain 0xRRGGBB number ignores the alpha byte and is opaque, so this
    // compares equal to an opaque navy window colour.
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0x000080));

    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_HowTo"));
    QVERIFY(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->geometry(), QRect(8, 8, 313, 257));
    QCOMPARE(box->toPlainText(), HowToWindow::helpText());
    QVERIFY(box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // A maximum above zero means the text is longer than the box can show. Only then does the
    // value of 0 on the next line say something: the help opens at its top.
    QVERIFY(box->verticalScrollBar()->maximum() > 0);
    QCOMPARE(box->verticalScrollBar()->value(), 0);

    // Read-only but selectable.
    box->setFocus();
    // The keys are sent straight to the box, as if the user typed there. Backspace is tried too
    // because it removes text and not merely adds it.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(box->toPlainText(), HowToWindow::helpText());
    dragAcross(box);
    QVERIFY(box->textCursor().hasSelection());

    // A sizable frame that leaves the box at its design size.
    window.resize(600, 500);
    QCOMPARE(box->geometry(), QRect(8, 8, 313, 257));
}

void TestInfoWindows::moreInfoDiscardsKeysAndSelection()
{
    MoreInfoWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("frm_MoreInfo"));
    QCOMPARE(window.windowTitle(), QStringLiteral("More Info"));
    QCOMPARE(window.geometry(), QRect(162, 88, 259, 274));
    QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(window.windowFlags() & NoMinMax));

    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_MoreInfo"));
    QVERIFY(box);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(box->geometry(), QRect(8, 8, 241, 257));
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(box->toPlainText(), MoreInfoWindow::noticeText());

    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("typed"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(box, Qt::Key_Backspace);
    // Ctrl+A works in an ordinary read-only text edit, so being read-only would not be enough to
    // pass the selection check below.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), MoreInfoWindow::noticeText());
    QVERIFY(!box->textCursor().hasSelection());

    // A drag that selects in the How To box leaves nothing selected here.
    dragAcross(box);
    QVERIFY(!box->textCursor().hasSelection());

    // Text selected some other way goes as soon as the mouse moves over it.
    QTextCursor all = box->textCursor();
    // textCursor() returns a copy. Selecting on it changes nothing in the box until setTextCursor
    // hands it back, and the check that follows proves the selection was really there before the
    // mouse moves.
    all.select(QTextCursor::Document);
    box->setTextCursor(all);
    QVERIFY(box->textCursor().hasSelection());
    // No button is held here: a bare move over the text has to be enough to drop the selection.
    QTest::mouseMove(box->viewport(), QPoint(40, 40));
    QVERIFY(!box->textCursor().hasSelection());

    window.resize(400, 400);
    QCOMPARE(box->geometry(), QRect(8, 8, 241, 257));
}

void TestInfoWindows::aboutBoxShowsCreditsAndFigures()
{
    // Counts the reads of the memory figures. It is 1 straight after construction, before the box
    // is shown, so the figures are read while the box is being built.
    int queries = 0;
    const auto query = [&queries](MemoryStatus &status) {
        ++queries;
        // The cast comes before the shift because 24 << 30 does not fit an int. The result is
        // 25,769,803,776 bytes, and divided by 1024 that is the 25,165,824 KB expected below. It
        // is also beyond 32 bits, so a total cut to that width would show.
        status = fixedStatus(45, quint64(24) << 30);
    };
    AboutBox about(nullptr, query);
    QCOMPARE(queries, 1);
    QCOMPARE(about.objectName(), QStringLiteral("frm_about_author"));
    QCOMPARE(about.windowTitle(), QStringLiteral("About the Author"));
    QCOMPARE(about.geometry(), QRect(86, 147, 251, 225));
    // Equal minimum and maximum sizes mean the user cannot resize the box.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QVERIFY(!(about.windowFlags() & (Qt::WindowCloseButtonHint | NoMinMax)));

    // A label that cannot be found yields a text no label has, so the comparison fails with a
    // readable message instead of the test crashing on a null pointer.
    const auto label = [&about](const QString &name) {
        auto *l = about.findChild<QLabel *>(name);
        return l ? l->text() : QStringLiteral("<missing>");
    };
    // The load of 45 is shown as it was passed in. The leading space is part of the label's text.
    QCOMPARE(label("lbl_systemfree"), QStringLiteral(" 45%"));
    QCOMPARE(label("lbl_physmem"), QStringLiteral("25,165,824 KB"));
    QCOMPARE(label("lbl_physicalmem"), QStringLiteral("Physical Memory Available :"));
    QCOMPARE(label("lbl_resourcesavailable"), QStringLiteral("System Resources :"));
    QCOMPARE(about.findChild<QGroupBox *>("frame_sysinfo")->title(), QStringLiteral("System Information"));
    QVERIFY(about.findChild<QLabel *>("lbl_physmem")->alignment() & Qt::AlignRight);
    QVERIFY(about.findChild<QLabel *>("lbl_systemfree")->alignment() & Qt::AlignRight);
    // The window's font inside the frame too, and every caption whole.
    for (const char *name : {"lbl_physicalmem", "lbl_physmem", "lbl_resourcesavailable", "lbl_systemfree"}) {
        auto *l = about.findChild<QLabel *>(name);
        QCOMPARE(l->font().pointSizeF(), 8.25);
        // The text's width in the label's own font must fit the label, or its end would be cut
        // off. The label's name is the failure message, since the loop checks four of them.
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), name);
    }

    struct Credit
    {
        QString text;
        QRgb colour;
        bool boldItalic;
    };
    const QList<Credit> credits = {
        {"Spellart", 0x800000, false},
        {"V1.1 : 10 Feb 1997", 0x000080, false},
        {"An ESK Production", 0x800080, true},
        {"By : The Spellart Team", 0x0000FF, true},
        {"Email: spellart@example.org", 0x004000, false},
        {"www.example.org/spellart", 0x804040, false},
    };
    // The index gives both the object name and the row: credit 2 is lbl_doe_info_2 at y = 32. The
    // order of the list above therefore matters.
    for (int i = 0; i < credits.size(); ++i) {
        auto *l = about.findChild<QLabel *>(QStringLiteral("lbl_doe_info_%1").arg(i));
        QVERIFY(l);
        QCOMPARE(l->text(), credits.at(i).text);
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(credits.at(i).colour));
        QCOMPARE(l->font().bold(), credits.at(i).boldItalic);
        QCOMPARE(l->font().italic(), credits.at(i).boldItalic);
        QCOMPARE(l->geometry(), QRect(0, 16 * i, 217, 17));
        // The rows are 17 pixels high but only 16 apart, so neighbours overlap by one pixel line.
        // A label that filled its background would also hide whatever lies behind the credits.
        QVERIFY(!l->autoFillBackground());
    }

    // Every opening reads the figures afresh.
    AboutBox again(nullptr, query);
    QCOMPARE(queries, 2);
}

void TestInfoWindows::aboutBoxClosesOnlyThroughClose()
{
    AboutBox about(nullptr, [](MemoryStatus &status) { status = fixedStatus(10, 1 << 20); });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // close() returns false when the window refuses the close event, which is how a request from
    // the window system is turned away.
    QVERIFY(!about.close());
    QVERIFY(about.isVisible());

    about.findChild<QPushButton *>(QStringLiteral("cmd_close"))->click();
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));

    // Escape runs Close, from whichever control has the focus.
    AboutBox again(nullptr, [](MemoryStatus &status) { status = fixedStatus(10, 1 << 20); });
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    again.findChild<QPushButton *>(QStringLiteral("cmd_MoreInfo"))->setFocus();
    // The key goes to the More Info button, which has the focus, and reaches the dialog because a
    // push button passes on keys it does not handle.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!again.isVisible());
    // QDialog's own handling of Escape would give Rejected. Accepted shows that the key took the
    // same way out as the Close button.
    QCOMPARE(again.result(), int(QDialog::Accepted));
}

// The memory figures by keys alone: Tab reaches each, read with its caption.
void TestInfoWindows::aboutBoxFiguresByKeys()
{
    // 3 << 30 is 3,221,225,472 bytes, more than a signed 32-bit integer holds, hence the ull
    // suffix. Divided by 1024 it is the 3,145,728 KB heard below.
    AboutBox about(nullptr, [](MemoryStatus &status) { status = fixedStatus(45, 3ull << 30); });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    about.activateWindow();
    // The first control has the focus from the start, so the first Tab is heard.
    QTRY_VERIFY(about.isActiveWindow());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmd_MoreInfo"));
    // Starts from the control just before the figures in the tab order, so that the two Tabs in
    // the loop land on the memory figure and then on the resources figure.
    about.findChild<QPushButton *>(QStringLiteral("cmd_close"))->setFocus(Qt::TabFocusReason);
    QStringList heard;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        heard << QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
    }
    // The resources label's text begins with a space and the memory label's does not, yet both
    // names have exactly one space after the colon.
    QCOMPARE(heard, (QStringList{"Physical Memory Available : 3,145,728 KB", "System Resources : 45%"}));
    // Heard once each, on Tab: not again in a description of the box, which
    // a screen reader reads in place of the credits.
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->text(QAccessible::Description), QString());
}

// The notice by keys alone: a name, Down moves a line at a time and selects
// nothing, even with Shift, and Escape closes the window.
void TestInfoWindows::moreInfoByKeys()
{
    MoreInfoWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *box = window.findChild<QPlainTextEdit *>(QStringLiteral("txt_MoreInfo"));
    QVERIFY(!QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name).isEmpty());
    box->setFocus();
    // The block number counts paragraphs. The notice's first ones each fit on one line, so one
    // press of Down raises it by exactly one.
    QCOMPARE(box->textCursor().blockNumber(), 0);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->textCursor().blockNumber(), 1);
    QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(box->textCursor().blockNumber(), 2);
    QVERIFY(!box->textCursor().hasSelection());
    const QString text = box->toPlainText();
    QTest::keyClick(box, Qt::Key_X);
    QCOMPARE(box->toPlainText(), text);
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

void TestInfoWindows::moreInfoReturnsToTheAboutBox()
{
    AboutBox about(nullptr, [](MemoryStatus &status) { status = fixedStatus(45, 32 << 20); });
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QString seen;
    // The click below does not return until the modal More Info window closes, so the closing has
    // to be queued beforehand. The timer fires inside that window's own event loop. If some other
    // window is active, seen stays empty and the comparison after the click fails.
    QTimer::singleShot(0, [&seen] {
        auto *window = qobject_cast<MoreInfoWindow *>(QApplication::activeModalWidget());
        if (!window)
            return;
        seen = window->windowTitle();
        window->close();
    });
    about.findChild<QPushButton *>(QStringLiteral("cmd_MoreInfo"))->click();
    QCOMPARE(seen, QStringLiteral("More Info"));
    QVERIFY(about.isVisible());
    // The closed window must not linger as a child of the box, or every click would add another
    // one.
    QVERIFY(!about.findChild<MoreInfoWindow *>());
    // 32 << 20 is 33,554,432 bytes, which makes 32,768 KB.
    QCOMPARE(about.findChild<QLabel *>("lbl_physmem")->text(), QStringLiteral("32,768 KB"));
}

void TestInfoWindows::skyPictureShowsPaleSkyAndACloudEdge()
{
    const QImage &sky = SkyPicture::image();
    QCOMPARE(sky.size(), QSize(640, 480));
    QCOMPARE(sky.format(), QImage::Format_Indexed8);
    QVERIFY(sky.colorCount() <= 65);

    // The part the About box shows: mostly light blue sky, some cloud.
    int skyPixels = 0;
    int cloudPixels = 0;
    const QRect corner(0, 0, 213, 101);
    for (int y = corner.top(); y <= corner.bottom(); ++y)
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QColor c = sky.pixelColor(x, y);
            // Sky is bright blue with clearly less red: (150, 200, 255) counts, with a difference
            // of 105. White has a difference of 0 and falls through to the cloud test. Shades
            // between the two are counted as neither, so the two totals need not add up to the
            // area.
            if (c.blue() > 200 && c.blue() - c.red() > 40)
                ++skyPixels;
            else if (c.red() > 235 && c.green() > 235)
                ++cloudPixels;
        }
    // 213 × 101 is 21,513 pixels, so the sky needs more than 10,756 of them and the cloud between
    // 431 and 7,170.
    const int area = corner.width() * corner.height();
    QVERIFY2(skyPixels > area / 2, qPrintable(QString::number(skyPixels)));
    QVERIFY2(cloudPixels > area / 50 && cloudPixels < area / 3, qPrintable(QString::number(cloudPixels)));
}

void TestInfoWindows::splashRunsIntoTheAboutBoxAndCloses()
{
    SplashWindow splash;
    QCOMPARE(splash.objectName(), QStringLiteral("frm_EskProduction1"));
    QCOMPARE(splash.windowTitle(), QStringLiteral("An ESK Production"));
    QCOMPARE(splash.geometry(), QRect(131, 121, 426, 283));
    QVERIFY(!(splash.windowFlags() & (Qt::WindowCloseButtonHint | NoMinMax)));
    QCOMPARE(splash.pictureBox()->scaleWidth(), 405);
    QCOMPARE(splash.pictureBox()->scaleHeight(), 261);

    // Only for a lower bound, which a busy machine cannot undercut (below).
    QElapsedTimer clock;
    clock.start();
    // The starting values all fail the checks at the end, so a watcher that never met the About
    // box cannot pass by accident.
    struct Seen
    {
        bool about = false;
        bool timerOff = false;
        float stage = -1;
        bool splashStillOpen = false;
        int yellowShown = 0;
        qint64 after = 0;
    } seen;
    // The splash and the About box each block in a modal loop, so the test can only act from a
    // timer that keeps firing inside those loops.
    QTimer watcher;
    watcher.setInterval(20);
    connect(&watcher, &QTimer::timeout, &splash, [&] {
        QTest::keyClick(&splash, Qt::Key_Escape); // ignored all along
        auto *about = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        // The watcher goes on ticking, so this guard makes it record the state once and click
        // Close once.
        if (!about || seen.about)
            return;
        seen.about = true;
        seen.after = clock.elapsed();
        // Read while the About box is still open: the splash has to have stopped its timer before
        // opening it, not after it closes.
        seen.timerOff = !splash.findChild<QTimer *>(QStringLiteral("Timer1"))->isActive();
        seen.stage = splash.animation().SplashStage;
        seen.splashStillOpen = splash.isVisible();
        // What is drawn is kept: the panel shows it from its backing pixmap.
        seen.yellowShown = countColour(splash.pictureBox()->area()->grab().toImage(), qRgb(255, 255, 0));
        about->findChild<QPushButton *>(QStringLiteral("cmd_close"))->click();
    });
    watcher.start();
    // Returns only after the watcher has closed the About box and the splash has then closed
    // itself. Accepted also shows that none of the Escapes sent on the way rejected the dialog.
    const int result = splash.exec();

    QVERIFY(seen.about);
    QCOMPARE(result, int(QDialog::Accepted));
    QVERIFY(!splash.isVisible());
    QVERIFY(seen.timerOff);
    QCOMPARE(seen.stage, 7.0f);
    QVERIFY(seen.splashStillOpen);
    QVERIFY2(seen.yellowShown > 500, qPrintable(QString::number(seen.yellowShown)));
    // 238 ticks at no more than 64 a second: a lower bound of the wall clock,
    // which a busy machine only makes easier (the splash's timer is precise,
    // never early).
    QVERIFY2(seen.after >= 3500, qPrintable(QString::number(seen.after)));
    // The splash is closed by now but still exists until the test returns, so the label can be
    // checked where it came to rest.
    QCOMPARE(splash.findChild<QLabel *>(QStringLiteral("lbl_Bottom"))->geometry(), QRect(120, 224, 169, 33));
}

// This variant creates a QApplication, which widgets need before any of them is built.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
