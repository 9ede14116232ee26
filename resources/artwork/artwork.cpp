// Draws the program's icon and the letter cursor: the program draws them when
// it starts, and drawart saves the same drawings as the installed icons. The
// icon is a list of shapes, so that the scalable icon is written from the
// very shapes that are painted.
#include "resources/artwork/artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// One filled or stroked shape of the icon, in the coordinates of its grid.
struct Shape
{
    QPainterPath path;
    QColor fill;           // invalid: not filled
    QColor stroke;         // invalid: not stroked
    qreal width = 0;
    bool round = true;     // round caps and joins, else square caps and bevelled joins
};

void addStroke(QList<Shape> &shapes, const QPainterPath &path, const QColor &colour, qreal width, bool round = true)
{
    shapes.append({path, QColor(), colour, width, round});
}

void addFilled(QList<Shape> &shapes, const QPainterPath &path, const QColor &fill, const QColor &stroke = QColor(),
               qreal width = 0, bool round = true)
{
    shapes.append({path, fill, stroke, width, round});
}

QPainterPath rect(const QRectF &r, qreal radius = 0)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(r, radius, radius);
    else
        path.addRect(r);
    return path;
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c)
{
    QPainterPath path;
    path.moveTo(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

const QColor Ink(0x1a, 0x3f, 0xd0);
const QColor Outline(0x3a, 0x2a, 0x10);
const QColor Wood(0xf1, 0xc9, 0x8b);
const QColor Lead(0x30, 0x30, 0x30);
const QColor Yellow(0xff, 0xcc, 0x00);
const QColor Stripe(0xe0, 0xa0, 0x00);
const QColor Ferrule(0xb8, 0xb8, 0xc0);
const QColor Eraser(0xf0, 0x80, 0x90);

// The icon on a 64 x 64 grid: a pencil drawing a looped line.
QList<Shape> iconShapes()
{
    QList<Shape> shapes;
    // The looped line the pencil has drawn.
    QPainterPath loops;
    loops.moveTo(4, 50);
    loops.cubicTo(12, 50, 18, 34, 12, 34);
    loops.cubicTo(6, 34, 10, 54, 20, 50);
    loops.cubicTo(28, 47, 30, 34, 24, 34);
    loops.cubicTo(18, 34, 22, 54, 32, 50);
    loops.cubicTo(35, 48.5, 37, 44, 38, 42);
    addStroke(shapes, loops, Ink, 3.2);

    // The pencil, tip on the line's end, leaning up to the right.
    QTransform pencil;
    pencil.translate(38, 42);
    pencil.rotate(-50);
    // Sharpened wood and graphite point.
    addFilled(shapes, pencil.map(triangle({0, 0}, {9, -3.6}, {9, 3.6})), Wood, Outline, 1.2);
    addFilled(shapes, pencil.map(triangle({0, 0}, {3.2, -1.3}, {3.2, 1.3})), Lead, Outline, 1.2);
    // Body in yellow with a darker stripe.
    addFilled(shapes, pencil.map(rect({9, -3.6, 18, 7.2})), Yellow, Outline, 1.2);
    addFilled(shapes, pencil.map(rect({9.5, 0.8, 17, 2.4})), Stripe);
    // Ferrule and eraser.
    addFilled(shapes, pencil.map(rect({27, -3.6, 4, 7.2})), Ferrule, Outline, 1.2, false);
    addFilled(shapes, pencil.map(rect({31, -3.6, 5, 7.2}, 1.8)), Eraser, Outline, 1.2, false);
    return shapes;
}

// The same drawing on a 16 x 16 grid, for the panels and menus it is shown
// in at that size: the thin line and pencil of the large drawing would fade
// to a few pale pixels there. A sheet of paper, dark-edged so that it shows
// on a light panel and light so that it shows on a dark one, carries a line
// with one loop and a stout pencil without the small parts.
QList<Shape> smallIconShapes()
{
    QList<Shape> shapes;
    addFilled(shapes, rect({1.5, 1.5, 13, 13}, 1.2), QColor(0xff, 0xfd, 0xf4), Outline, 1);
    QPainterPath loop;
    loop.moveTo(3, 12.6);
    loop.cubicTo(6.4, 12.4, 8.6, 4.8, 5.8, 4.8);
    loop.cubicTo(3, 4.8, 3.4, 12.9, 7, 12.5);
    loop.cubicTo(7.6, 12.4, 8.1, 12.2, 8.4, 12);
    addStroke(shapes, loop, Ink, 1.3);
    QTransform pencil;
    pencil.translate(8.4, 12);
    pencil.rotate(-55);
    addFilled(shapes, pencil.map(triangle({0, 0}, {2.2, -1.3}, {2.2, 1.3})), Wood, Outline, 0.8);
    addFilled(shapes, pencil.map(rect({2.2, -1.3, 3.1, 2.6})), Yellow, Outline, 0.8, false);
    addFilled(shapes, pencil.map(rect({5.3, -1.3, 1.2, 2.6})), Eraser, Outline, 0.8, false);
    return shapes;
}

void paint(QPainter &p, const QList<Shape> &shapes)
{
    for (const Shape &shape : shapes) {
        if (shape.stroke.isValid())
            p.setPen(QPen(shape.stroke, shape.width, Qt::SolidLine, shape.round ? Qt::RoundCap : Qt::SquareCap,
                          shape.round ? Qt::RoundJoin : Qt::BevelJoin));
        else
            p.setPen(Qt::NoPen);
        p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
        p.drawPath(shape.path);
    }
}

QString number(qreal value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString svgPath(const QPainterPath &path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QString point = number(e.x) + QLatin1Char(' ') + number(e.y);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QLatin1String("M") + point;
            break;
        case QPainterPath::LineToElement:
            parts << QLatin1String("L") + point;
            break;
        case QPainterPath::CurveToElement:
            parts << QLatin1String("C") + point;
            break;
        case QPainterPath::CurveToDataElement:
            parts << point;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

QImage Artwork::icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool small = size <= 16;
    const qreal grid = small ? 16 : 64;
    p.scale(size / grid, size / grid);
    paint(p, small ? smallIconShapes() : iconShapes());
    p.end();
    return image;
}

QByteArray Artwork::iconSvg()
{
    QString svg = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" "
                                 "viewBox=\"0 0 64 64\">\n");
    for (const Shape &shape : iconShapes()) {
        svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"").arg(svgPath(shape.path),
                                                                 shape.fill.isValid() ? shape.fill.name() : QStringLiteral("none"));
        if (shape.stroke.isValid()) {
            svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(shape.stroke.name(), number(shape.width));
            svg += shape.round ? QStringLiteral(" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                               : QStringLiteral(" stroke-linecap=\"square\" stroke-linejoin=\"bevel\"");
        }
        svg += QStringLiteral("/>\n");
    }
    svg += QStringLiteral("</svg>\n");
    return svg.toUtf8();
}

QImage Artwork::letterCursor(int scale)
{
    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    const QPen black(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);

    // The pen, from its tip at the lower left up through the hand.
    p.save();
    p.translate(6, 30);
    p.rotate(-55);
    p.setPen(black);
    QPainterPath nib;
    nib.moveTo(0, 0);
    nib.lineTo(5, -2.2);
    nib.lineTo(5, 2.2);
    nib.closeSubpath();
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawPath(nib);
    p.setBrush(QColor(0xff, 0xe0, 0x00));
    p.drawRect(QRectF(5, -2.2, 24, 4.4));
    p.restore();

    // The gloved hand holding it: palm, thumb and curled fingers.
    p.setPen(black);
    p.setBrush(Qt::white);
    QPainterPath palm;
    palm.moveTo(14, 14);
    palm.cubicTo(16, 8, 26, 7, 29, 12);
    palm.cubicTo(31, 16, 28, 22, 22, 23);
    palm.cubicTo(18, 24, 13, 20, 14, 14);
    p.drawPath(palm);
    // Fingers wrapped round the pen.
    p.drawEllipse(QRectF(11.5, 16, 6, 4.2));
    p.drawEllipse(QRectF(13, 19.2, 6, 4.2));
    p.drawEllipse(QRectF(15, 22, 5.5, 3.8));
    // Thumb over the top.
    QPainterPath thumb;
    thumb.moveTo(17, 13);
    thumb.cubicTo(14, 11, 10, 13, 11, 16);
    thumb.cubicTo(12, 18, 15, 17, 17.5, 16);
    p.drawPath(thumb);
    // The glove's cuff.
    p.save();
    p.translate(28, 11);
    p.rotate(35);
    p.drawRoundedRect(QRectF(-2, -4.5, 5, 9), 1.5, 1.5);
    p.restore();
    // Stitching on the back of the glove.
    p.setPen(QPen(QColor(0x90, 0x90, 0x90), 0.8));
    p.drawLine(QPointF(20, 12), QPointF(25, 11));
    p.drawLine(QPointF(20.5, 14.5), QPointF(26, 14));
    p.end();
    return image;
}

