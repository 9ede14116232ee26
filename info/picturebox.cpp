// A picture box with a retained drawing.
#include "info/picturebox.h"

#include "info/infolayout.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

// Keeps a drawing in a pixmap and shows it through an inner widget. setPicture() paints into the
// pixmap and requests a repaint; eventFilter() answers the widget's paint events by copying the
// pixmap. The pixmap gets its size once, in the constructor.
PictureBox::PictureBox(const QRect &geometry, const QColor &background, QWidget *parent)
    : QFrame(parent)
    , m_area(new QWidget(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(InfoLayout::PictureBorder);
    setGeometry(geometry);
    const int border = InfoLayout::PictureBorder;
    // The border comes off both sides: a box of 217 by 105 pixels leaves 213 by 101.
    m_area->setGeometry(border, border, geometry.width() - 2 * border, geometry.height() - 2 * border);
    // The backing pixmap covers every pixel, so Qt need not clear underneath.
    m_area->setAttribute(Qt::WA_OpaquePaintEvent);
    m_area->installEventFilter(this);
    m_canvas = QPixmap(m_area->size());
    m_canvas.fill(background);
}

int PictureBox::scaleWidth() const
{
    return m_area->width();
}

int PictureBox::scaleHeight() const
{
    return m_area->height();
}

void PictureBox::setPicture(const QImage &picture)
{
    QPainter painter(&m_canvas);
    painter.drawImage(0, 0, picture);
    painter.end();
    m_area->update();
}

bool PictureBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_area && event->type() == QEvent::Paint) {
        QPainter painter(m_area);
        painter.drawPixmap(0, 0, m_canvas);
        // True ends the event here, so the widget's own paint handler does not run.
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
