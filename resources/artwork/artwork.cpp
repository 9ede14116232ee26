// Draws the program's icon and the letter cursor: the program draws them when
// it starts, and drawart saves the same drawings as the installed icons.
#include "resources/artwork/artwork.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// The icon on a 64 x 64 grid.
void drawIcon(QPainter &p)
{
    // The looped line the pencil has drawn.
    QPainterPath loops;
    loops.moveTo(4, 50);
    loops.cubicTo(12, 50, 18, 34, 12, 34);
    loops.cubicTo(6, 34, 10, 54, 20, 50);
    loops.cubicTo(28, 47, 30, 34, 24, 34);
    loops.cubicTo(18, 34, 22, 54, 32, 50);
    loops.cubicTo(35, 48.5, 37, 44, 38, 42);
    p.setPen(QPen(QColor(0x1a, 0x3f, 0xd0), 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(loops);

    // The pencil, tip on the line's end, leaning up to the right.
    p.save();
    p.translate(38, 42);
    p.rotate(-50);
    const QColor outline(0x3a, 0x2a, 0x10);
    p.setPen(QPen(outline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Sharpened wood and graphite point.
    QPainterPath cone;
    cone.moveTo(0, 0);
    cone.lineTo(9, -3.6);
    cone.lineTo(9, 3.6);
    cone.closeSubpath();
    p.setBrush(QColor(0xf1, 0xc9, 0x8b));
    p.drawPath(cone);
    QPainterPath lead;
    lead.moveTo(0, 0);
    lead.lineTo(3.2, -1.3);
    lead.lineTo(3.2, 1.3);
    lead.closeSubpath();
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawPath(lead);
    // Body in yellow with a darker stripe.
    p.setBrush(QColor(0xff, 0xcc, 0x00));
    p.drawRect(QRectF(9, -3.6, 18, 7.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xa0, 0x00));
    p.drawRect(QRectF(9.5, 0.8, 17, 2.4));
    p.setPen(QPen(outline, 1.2));
    // Ferrule and eraser.
    p.setBrush(QColor(0xb8, 0xb8, 0xc0));
    p.drawRect(QRectF(27, -3.6, 4, 7.2));
    p.setBrush(QColor(0xf0, 0x80, 0x90));
    p.drawRoundedRect(QRectF(31, -3.6, 5, 7.2), 1.8, 1.8);
    p.restore();
}

} // namespace

QImage Artwork::icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    drawIcon(p);
    p.end();
    return image;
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

