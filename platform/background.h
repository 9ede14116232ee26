// A widget's own background colour, painted whatever the desktop's theme
// gives that kind of widget.
#pragma once

#include <QtGlobal>

class QWidget;

// `rgb` is 24-bit RGB. Setting the colour a widget already has changes nothing.
void setBackground(QWidget *widget, quint32 rgb);
