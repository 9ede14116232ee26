// The icon files that are installed are the drawing the program makes: a
// change of design that was not saved again with drawart shows here. The
// smallest icon, drawn for its size, must read on light and dark panels.
#include "resources/artwork/artwork.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

class TestArtwork : public QObject
{
    Q_OBJECT

private slots:
    void committedIconIsTheDrawing_data();
    void committedIconIsTheDrawing();
    void committedSvgIsTheDrawing();
    void bakedIconIsTheDrawing();
    void svgDrawsWhatIsPainted();
    void smallestIconReadsOnPanels_data();
    void smallestIconReadsOnPanels();
    void noIconFileBesideTheSizes();
};

namespace {

QList<int> iconSizes()
{
    QList<int> sizes;
    for (const QString &size : QStringLiteral(SPELLART_ICON_SIZES).split(QLatin1Char(',')))
        sizes << size.toInt();
    return sizes;
}

QString iconFile(int size)
{
    return QStringLiteral("spellart-%1.png").arg(size);
}

const QString SvgFile = QStringLiteral("spellart.svg");

// The relative luminance of a colour, and the contrast ratio of two, as the
// web's accessibility guidelines define them.
double luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Paints the paths of an SVG as this program writes them: "M", "L" and "C"
// with absolute coordinates, a fill or "none", and a stroke with its width,
// caps and joins.
QImage renderSvg(const QByteArray &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRegularExpression box(QStringLiteral("viewBox=\"0 0 ([0-9.]+) ([0-9.]+)\""));
    const QRegularExpressionMatch grid = box.match(QString::fromUtf8(svg));
    if (!grid.hasMatch())
        return {};
    p.scale(size / grid.captured(1).toDouble(), size / grid.captured(2).toDouble());
    auto attribute = [](const QString &element, const QString &name) {
        const QRegularExpression re(QStringLiteral(" %1=\"([^\"]*)\"").arg(name));
        return re.match(element).captured(1);
    };
    const QRegularExpression pathElement(QStringLiteral("<path [^>]*/>"));
    for (const QRegularExpressionMatch &m : pathElement.globalMatch(QString::fromUtf8(svg))) {
        const QString element = m.captured(0);
        const QStringList words = attribute(element, QStringLiteral("d")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QPainterPath path;
        QList<double> numbers;
        QChar command;
        auto flush = [&] {
            if (command == QLatin1Char('M') && numbers.size() == 2)
                path.moveTo(numbers[0], numbers[1]);
            else if (command == QLatin1Char('L') && numbers.size() == 2)
                path.lineTo(numbers[0], numbers[1]);
            else if (command == QLatin1Char('C') && numbers.size() == 6)
                path.cubicTo(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
            else
                return false;
            numbers.clear();
            return true;
        };
        for (QString word : words) {
            if (word.front().isLetter()) {
                if (!command.isNull() && !flush())
                    return {};
                command = word.front();
                word.remove(0, 1);
            }
            numbers << word.toDouble();
        }
        if (!flush())
            return {};
        const QString fill = attribute(element, QStringLiteral("fill"));
        p.setBrush(fill == QLatin1String("none") ? QBrush(Qt::NoBrush) : QBrush(QColor(fill)));
        const QString stroke = attribute(element, QStringLiteral("stroke"));
        if (stroke.isEmpty()) {
            p.setPen(Qt::NoPen);
        } else {
            const bool round = attribute(element, QStringLiteral("stroke-linecap")) == QLatin1String("round");
            const bool roundJoin = attribute(element, QStringLiteral("stroke-linejoin")) == QLatin1String("round");
            p.setPen(QPen(QColor(stroke), attribute(element, QStringLiteral("stroke-width")).toDouble(),
                          Qt::SolidLine, round ? Qt::RoundCap : Qt::SquareCap,
                          roundJoin ? Qt::RoundJoin : Qt::BevelJoin));
        }
        p.drawPath(path);
    }
    p.end();
    return image;
}

} // namespace

void TestArtwork::committedIconIsTheDrawing_data()
{
    QTest::addColumn<int>("size");
    for (int size : iconSizes())
        QTest::addRow("%d", size) << size;
}

// Pixels, not bytes: another zlib may pack the same picture otherwise.
void TestArtwork::committedIconIsTheDrawing()
{
    QFETCH(int, size);
    const QImage committed = QImage(QStringLiteral(SPELLART_ICON_DIR "/") + iconFile(size))
                                 .convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!committed.isNull(), qPrintable(iconFile(size)));
    const QImage drawn = Artwork::icon(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(committed.size(), QSize(size, size));
    QCOMPARE(drawn.size(), committed.size());
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (drawn.pixel(x, y) != committed.pixel(x, y)) {
                if (!differing++)
                    first = QPoint(x, y);
            }
        }
    }
    QVERIFY2(differing == 0,
             qPrintable(QStringLiteral("%1 pixels differ, the first at %2,%3: run spellart_drawart")
                            .arg(differing)
                            .arg(first.x())
                            .arg(first.y())));
}

// The sizes built into the program are the drawing to the pixel, premultiplied
// as drawn; a size not built in is drawn.
void TestArtwork::bakedIconIsTheDrawing()
{
    for (int size : Artwork::BakedIconSizes) {
        const QImage baked = Artwork::bakedIcon(size);
        QCOMPARE(baked.format(), QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(baked, Artwork::icon(size));
    }
    QCOMPARE(Artwork::bakedIcon(24), Artwork::icon(24));
}

// Text, so byte for byte.
void TestArtwork::committedSvgIsTheDrawing()
{
    QFile committed(QStringLiteral(SPELLART_ICON_DIR "/") + SvgFile);
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(SvgFile));
    QVERIFY2(committed.readAll() == Artwork::iconSvg(), "spellart.svg is not the drawing: run spellart_drawart");
}

// The scalable icon, painted from its own text, is the picture of the large
// sizes: a shape, colour, width or join lost in writing it shows here.
void TestArtwork::svgDrawsWhatIsPainted()
{
    const QImage fromSvg = renderSvg(Artwork::iconSvg(), 256).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!fromSvg.isNull(), "the SVG holds a path this reading does not know");
    const QImage painted = Artwork::icon(256).convertToFormat(QImage::Format_ARGB32);
    int opaque = 0, differing = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QRgb a = fromSvg.pixel(x, y), b = painted.pixel(x, y);
            opaque += qAlpha(b) >= 128;
            // The same shapes, rasterised from mapped paths or through the
            // painter's transform, may differ in the last bits of an edge.
            differing += std::abs(qAlpha(a) - qAlpha(b)) > 8 || std::abs(qRed(a) - qRed(b)) > 8
                         || std::abs(qGreen(a) - qGreen(b)) > 8 || std::abs(qBlue(a) - qBlue(b)) > 8;
        }
    }
    QVERIFY2(opaque > 256 * 256 / 10, "the large icon is nearly empty");
    QVERIFY2(differing == 0, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

void TestArtwork::smallestIconReadsOnPanels_data()
{
    QTest::addColumn<QColor>("panel");
    QTest::newRow("light grey") << QColor(0xe8, 0xe8, 0xe8);
    QTest::newRow("dark grey") << QColor(0x30, 0x30, 0x30);
}

// At least 40 % of its pixels at least half opaque; and all round its
// outline, on the panel, a pixel of the edge or the one inside it stands out
// from the panel at 3:1 or more.
void TestArtwork::smallestIconReadsOnPanels()
{
    QFETCH(QColor, panel);
    const int size = iconSizes().first();
    QCOMPARE(size, 16);
    const QImage icon = Artwork::icon(size).convertToFormat(QImage::Format_ARGB32);
    QImage onPanel(size, size, QImage::Format_ARGB32);
    onPanel.fill(panel);
    QPainter(&onPanel).drawImage(0, 0, icon);
    auto inShape = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && qAlpha(icon.pixel(x, y)) >= 128;
    };
    auto standsOut = [&](int x, int y) { return contrast(onPanel.pixel(x, y), panel.rgb()) >= 3.0; };
    int opaque = 0, edge = 0;
    QStringList faint;
    const QPoint neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (!inShape(x, y))
                continue;
            ++opaque;
            bool onEdge = false;
            for (const QPoint &d : neighbours)
                onEdge = onEdge || !inShape(x + d.x(), y + d.y());
            if (!onEdge)
                continue;
            ++edge;
            // The pixel itself, or one inside the shape beside it.
            bool seen = standsOut(x, y);
            for (const QPoint &d : neighbours) {
                const int nx = x + d.x(), ny = y + d.y();
                seen = seen || (inShape(nx, ny) && standsOut(nx, ny));
            }
            if (!seen)
                faint << QStringLiteral("%1,%2").arg(x).arg(y);
        }
    }
    QVERIFY2(opaque * 100 >= 40 * size * size,
             qPrintable(QStringLiteral("%1 of %2 pixels at least half opaque").arg(opaque).arg(size * size)));
    QVERIFY(edge > 0);
    QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("the outline fades into the panel at ") + faint.join(u' ')));
}

// A file of a size no longer drawn would go stale unseen.
void TestArtwork::noIconFileBesideTheSizes()
{
    QStringList expected{SvgFile};
    for (int size : iconSizes())
        expected << iconFile(size);
    expected.sort();
    QCOMPARE(QDir(QStringLiteral(SPELLART_ICON_DIR)).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
