// Keeps the title-bar buttons of a native Wayland session harmless. There Qt
// draws its own title bar with a maximize button on every window, and a
// fixed-size window that is maximized breaks the protocol (its size cannot
// match the maximized one) and the compositor ends the program. The guard
// lets the window grow for the maximized state and at once asks to leave
// it, then fixes the window's size again: the maximize is refused.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>

class QWindow;

class FixedSizeGuard : public QObject
{
    Q_OBJECT

public:
    // Guards every top-level window while the platform is Wayland's; does
    // nothing elsewhere.
    explicit FixedSizeGuard(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void guard(QWindow *window);
    void stateChanged(QWindow *window);
    void sizeChanged(QWindow *window);

    // The fixed size of each window whose maximize is being refused.
    QHash<QWindow *, QSize> m_refusing;
};
