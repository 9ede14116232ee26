// Holds back from a screen reader the focus that the menu bar hands back to
// the main window as a menu used by keys closes, until it is clear whether
// the chosen item opens a window: then that focus is never told, and the
// window opening is what the screen reader reads next.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>

class QWidget;

class MenuFocusHold : public QObject
{
    Q_OBJECT

public:
    // Watches the focus coming back to `window`'s controls.
    explicit MenuFocusHold(QWidget *window);
    ~MenuFocusHold() override;

    // A menu item opens a window once the menu has closed.
    void windowComing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static void update(QAccessibleEvent *event);
    void pass(QAccessibleEvent *event);
    void hold(QObject *object);
    void uninstall();
    // Gives the accessibility layer back to the handler that was there;
    // the held focus is told then, unless a window is on its way.
    void release();

    QWidget *m_window;
    // The control the menu bar gave the focus back to, while held.
    QPointer<QObject> m_returned;
    bool m_installed = false; // the update handler is this one's
    bool m_pending = false; // until the menu's item has run
    bool m_held = false; // its focus came and waits
    bool m_windowComing = false;
    int m_holds = 0;
    QAccessible::UpdateHandler m_previous = nullptr;
};
