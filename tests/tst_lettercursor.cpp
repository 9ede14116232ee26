// The letter cursor on a high-density screen: the test runs at a scale
// factor of 2 (QT_SCALE_FACTOR, set by CTest), where the cells must carry the
// 2x drawing, and every drawing keeps its hot spot on the pen's tip.
#include "mainwindowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

class TestLetterCursor : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void forRatio_data();
    void forRatio();
    void cellsOnTheScreen();
};

namespace {

// The pen's tip in the image: the opaque pixel farthest towards the lower
// left corner, where the pen points.
QPoint tip(const QImage &image)
{
    QPoint best(-1, -1);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128 && (best.x() < 0 || y - x > best.y() - best.x()))
                best = QPoint(x, y);
    return best;
}

} // namespace

void TestLetterCursor::forRatio_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("pixels"); // width and height of the image
    QTest::addColumn<qreal>("imageRatio");
    QTest::newRow("1x") << 1.0 << 32 << 1.0;
    QTest::newRow("1.25x keeps the 1x drawing") << 1.25 << 32 << 1.0;
    QTest::newRow("1.5x takes the 2x drawing") << 1.5 << 64 << 2.0;
    QTest::newRow("2x") << 2.0 << 64 << 2.0;
    QTest::newRow("3x") << 3.0 << 64 << 2.0;
}

void TestLetterCursor::forRatio()
{
    QFETCH(qreal, ratio);
    QFETCH(int, pixels);
    QFETCH(qreal, imageRatio);
    const QCursor cursor = MainWindow::letterCursor(ratio);
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    const QPixmap pixmap = cursor.pixmap();
    QCOMPARE(pixmap.size(), QSize(pixels, pixels));
    QCOMPARE(pixmap.devicePixelRatio(), imageRatio);
    // Off X11, Qt takes the hot spot in device-independent pixels.
    QCOMPARE(cursor.hotSpot(), QPoint(6, 30));
    const QPoint hotSpotInImage = cursor.hotSpot() * imageRatio;
    const QPoint penTip = tip(pixmap.toImage());
    QVERIFY2((penTip - hotSpotInImage).manhattanLength() <= 2 * imageRatio,
             qPrintable(QStringLiteral("tip at %1,%2").arg(penTip.x()).arg(penTip.y())));
}

void TestLetterCursor::cellsOnTheScreen()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QVERIFY(openWindow());
    const QCursor cursor = cell(0)->cursor();
    closeWindow();
    QCOMPARE(cursor.shape(), Qt::BitmapCursor);
    QCOMPARE(cursor.pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(cursor.pixmap().size(), QSize(64, 64));
    QCOMPARE(cursor.hotSpot(), QPoint(6, 30));
}

QTEST_MAIN(TestLetterCursor)
#include "tst_lettercursor.moc"
