// What the How To and More Info windows share: a navy window with a sizable
// frame and a close box, and a text box at its design size, whatever the
// window's size, holding a text from the resources.
#pragma once

#include <QDialog>

class QPlainTextEdit;

class InfoTextWindow : public QDialog
{
    Q_OBJECT

protected:
    InfoTextWindow(const QString &objectName, const QString &title, const QRect &geometry, QWidget *parent);

    // A text resource, one line per line break.
    static QString resourceText(const QString &path);
    void setUpTextBox(QPlainTextEdit *box, const QString &objectName, const QRect &geometry, const QString &text,
                      Qt::ScrollBarPolicy verticalScrollBar);
};
