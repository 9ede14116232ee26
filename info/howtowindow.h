// The How To window, frm_HowTo: the help text in a read-only box that can be
// scrolled and selected.
#pragma once

#include "info/infotextwindow.h"

class QPlainTextEdit;

class HowToWindow : public InfoTextWindow
{
    Q_OBJECT
public:
    explicit HowToWindow(QWidget *parent = nullptr);

    // The help text, one line per line break.
    static QString helpText();

private:
    QPlainTextEdit *txt_HowTo;
};
