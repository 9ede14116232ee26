// A picture box: a sunken 2-pixel border around an inner area that keeps what
// is drawn on it in a backing pixmap, so that covering and uncovering the
// window shows the drawing as it was. Child controls go into area(), whose
// pixels are the box's own unit.
#pragma once

#include <QColor>
#include <QFrame>
#include <QPixmap>

class QImage;
class QPainter;

class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(const QRect &geometry, const QColor &background, QWidget *parent = nullptr);

    // The inner area: children are placed in it and clipped to it.
    QWidget *area() const { return m_area; }
    int scaleWidth() const;
    int scaleHeight() const;

    // Draws a picture unscaled from the top-left corner of the inner area.
    void setPicture(const QImage &picture);
    // The retained drawing; call update() on area() after painting on it.
    QPixmap &canvas() { return m_canvas; }
    const QPixmap &canvas() const { return m_canvas; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_area;
    QPixmap m_canvas;
};
