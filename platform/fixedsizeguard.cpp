// Refuses the maximize of a bounded window on Wayland without a protocol error.
#include "platform/fixedsizeguard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {
constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr int Unbounded = (1 << 24) - 1; // Qt's largest window size
const char GuardedProperty[] = "spellartFixedSizeGuarded";

// A window that cannot be as large as the whole desktop may be smaller than
// the size the compositor gives it with the maximized state.
bool isBounded(const QWindow *window)
{
    const QSize largest = window->maximumSize();
    const QSize desktop = window->screen() ? window->screen()->virtualSize() : QSize(Unbounded, Unbounded);
    return largest.width() < desktop.width() || largest.height() < desktop.height();
}
} // namespace

FixedSizeGuard::FixedSizeGuard(QObject *parent)
    : QObject(parent)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        qApp->installEventFilter(this);
}

bool FixedSizeGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface) {
        auto *window = qobject_cast<QWindow *>(watched);
        const auto surfaceEvent = static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType();
        const Qt::WindowType type = window ? window->type() : Qt::Widget;
        if (window && !window->parent() && (type == Qt::Window || type == Qt::Dialog)
            && surfaceEvent == QPlatformSurfaceEvent::SurfaceCreated)
            guard(window);
        // Hidden half-way: shown again, it must not ask for the maximized state.
        if (window && surfaceEvent == QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed
            && m_refusing.contains(window)) {
            restore(window);
            window->setWindowStates(window->windowStates() & ~Enlarged);
        }
    } else if (event->type() == QEvent::WindowStateChange && event->spontaneous()) {
        // The compositor's own state, as it answers: a request of the program
        // changes the window's state at once and sends no such event.
        auto *window = qobject_cast<QWindow *>(watched);
        const auto refusal = window ? m_refusing.find(window) : m_refusing.end();
        if (refusal != m_refusing.end())
            refusal->shownEnlarged = window->windowStates() & Enlarged;
    } else if (event->type() == QEvent::Expose) {
        // Qt sends a new size only while the window is exposed, and a window
        // whose frame the compositor was late to show is not; its next frame
        // would carry the size from before. Sent again, it goes with that
        // frame.
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->isExposed() && window->property(GuardedProperty).toBool()) {
            window->resize(window->size());
            onceDrawn(window);
        }
    }
    return false;
}

// The compositor's state moves on only with a frame drawn in the state it
// last configured: a request made between its acknowledgement and that
// frame is compared with the state still shown, and one that asks for that
// state is taken for no change and never answered. So the guard asks to
// leave the maximized state once a frame of it is drawn, and gives the
// window its bounds back once a frame of the normal state is; a maximize
// asked for before that frame is asked for again after it. Exposed, a
// window draws its frame as the event is handled, so these go out just
// after.
void FixedSizeGuard::onceDrawn(QWindow *window)
{
    const auto refusal = m_refusing.find(window);
    if (refusal == m_refusing.end())
        return;
    QPointer<QWindow> target(window);
    if (refusal->leaving && refusal->shownEnlarged && window->size() == refusal->enlarged) {
        refusal->leaving = false;
        QTimer::singleShot(0, this, [target] {
            if (target && (target->windowStates() & Enlarged))
                target->setWindowStates(target->windowStates() & ~Enlarged);
        });
    } else if (refusal->settling) {
        QTimer::singleShot(0, this, [this, target] {
            const auto refusal = target ? m_refusing.find(target) : m_refusing.end();
            if (refusal == m_refusing.end() || !refusal->settling)
                return;
            if (!(target->windowStates() & Enlarged)) {
                restore(target);
                return;
            }
            // Asked for again before the frame: the compositor took it for no
            // change. Qt sends what differs from the compositor's last state.
            refusal->settling = false;
            refusal->enlarged = QSize();
            target->setWindowStates(target->windowStates());
        });
    }
}

void FixedSizeGuard::guard(QWindow *window)
{
    if (window->property(GuardedProperty).toBool())
        return;
    window->setProperty(GuardedProperty, true);
    connect(window, &QWindow::windowStateChanged, this, [this, window] { stateChanged(window); });
    connect(window, &QWindow::widthChanged, this, [this, window] { sizeChanged(window); });
    connect(window, &QWindow::heightChanged, this, [this, window] { sizeChanged(window); });
    connect(window, &QObject::destroyed, this, [this, window] { m_refusing.remove(window); });
    // A window shown maximized asks for the state as it is shown.
    stateChanged(window);
}

// The request has just been sent and the compositor's answer is yet to come:
// lift the bounds now, so that the window can take the maximized size. One
// made while a maximize is being refused is settled by the refusal.
void FixedSizeGuard::stateChanged(QWindow *window)
{
    if (!(window->windowStates() & Enlarged) || m_refusing.contains(window) || !isBounded(window))
        return;
    Refusal refusal;
    refusal.maximum = window->maximumSize();
    refusal.normal = window->size();
    refusal.seen = window->size();
    m_refusing.insert(window, refusal);
    window->setMaximumSize(QSize(Unbounded, Unbounded));
}

// The compositor's answers come as new sizes, a width and a height apart,
// each after the state it goes with. Until the window has been maximized,
// one in the normal state comes from before the request (the window keeps
// its size then) and changes nothing.
void FixedSizeGuard::sizeChanged(QWindow *window)
{
    const auto refusal = m_refusing.find(window);
    if (refusal == m_refusing.end() || window->size() == refusal->seen)
        return;
    refusal->seen = window->size();
    if (refusal->shownEnlarged) {
        // Maximized at last: leave the state once a frame of it is drawn.
        refusal->enlarged = window->size();
        refusal->leaving = true;
        refusal->settling = false;
        return;
    }
    // The compositor has put the window back in the normal state.
    refusal->leaving = false;
    refusal->settling = true;
}

void FixedSizeGuard::restore(QWindow *window)
{
    const Refusal refusal = m_refusing.take(window);
    window->setMaximumSize(refusal.maximum);
    if (window->size() != refusal.normal)
        window->resize(refusal.normal);
}
