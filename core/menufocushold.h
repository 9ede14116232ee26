// Holds back from a screen reader the focus events of choosing a menu item by
// keys, until it is clear whether the item opens a window: then they are
// never told, and the window opening is what the screen reader reads next.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

class MenuFocusHold : public QObject
{
    Q_OBJECT

public:
    // Watches the menus of `window` and the focus coming back to its controls.
    explicit MenuFocusHold(QWidget *window);
    ~MenuFocusHold() override;

    // A menu item opens a window once the menu has closed.
    void windowComing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Held
    {
        QPointer<QObject> object;
        int child = -1;
    };

    static void update(QAccessibleEvent *event);
    void pass(QAccessibleEvent *event);
    void hold();
    void uninstall();
    // Tells what was held, unless a window is on its way.
    void release();
    bool ownMenu(QObject *object) const;

    QWidget *m_window;
    // The control the menu bar gave the focus back to.
    QPointer<QObject> m_returned;
    QList<Held> m_held; // the focus events held, in their order
    bool m_installed = false; // the update handler is this one's
    bool m_pending = false; // until the menu's item has run
    bool m_windowComing = false;
    int m_holds = 0;
    QAccessible::UpdateHandler m_previous = nullptr;
};
