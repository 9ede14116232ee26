// Background colours set on widgets.
#include "platform/background.h"

#include <QWidget>

// Puts the colour in the palette's Window role and turns on autoFillBackground, without which a
// plain child widget would not paint it.
void setBackground(QWidget *widget, quint32 rgb)
{
    const QColor colour{QRgb(rgb)};
    QPalette palette = widget->palette();
    if (widget->autoFillBackground() && palette.color(QPalette::Window) == colour)
        return;
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
