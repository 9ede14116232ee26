// The How To window, frm_HowTo: the help text in a read-only box that can be
// scrolled and selected.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class HowToWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HowToWindow(QWidget *parent = nullptr);

    // The help text, one line per line break.
    static QString helpText();

private:
    QPlainTextEdit *txt_HowTo;
};
