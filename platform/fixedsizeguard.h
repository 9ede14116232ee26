// Keeps the title-bar buttons of a native Wayland session harmless. There Qt
// draws its own title bar with a maximize button on every window, and a
// window whose size is bounded (fixed, or of a fixed height, as the input
// box) cannot take the maximized size: the compositor ends the program. The
// guard lets such a window grow for the maximized state and at once asks to
// leave it, then gives the window its bounds again: the maximize is refused.
// It also mends Qt's way with a window that the compositor was late to show
// a frame of: a new size taken meanwhile is never told to the compositor,
// and the next frame, maximized, has the wrong size for it.
#pragma once

#include <QHash>
#include <QObject>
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
    void restore(QWindow *window);
    void onceDrawn(QWindow *window);

    // A window whose maximize is being refused.
    struct Refusal
    {
        QSize maximum; // its own largest size, given back at the end
        QSize normal; // its size when the maximize was asked for
        QSize seen; // its size when the guard last heard of one
        QSize enlarged; // its maximized size, once it had it
        bool shownEnlarged = false; // the compositor's last state is the maximized one
        bool leaving = false; // maximized, to be left once a frame of it is drawn
        bool settling = false; // back in the normal state, the bounds to come back once a frame of it is drawn
    };
    QHash<QWindow *, Refusal> m_refusing;
};
