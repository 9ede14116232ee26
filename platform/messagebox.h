// A message box that is wide enough for a window manager to show its whole
// title, and the measure of that width.
#pragma once

#include <QMessageBox>

class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

    // How wide a window must be for a window manager to show all its title.
    static int titleBarWidth(const QString &title);
    // The same, but no wider than the window's screen.
    static int titleWidthOnScreen(const QWidget &window);

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;

private:
    void widen();
};
