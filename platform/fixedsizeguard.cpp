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
    } else if (event->type() == QEvent::Expose) {
        // Qt sends a new size only while the window is exposed, and a window
        // whose frame the compositor was late to show is not; its next frame
        // would carry the size from before. Sent again, it goes with that
        // frame.
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && window->isExposed() && window->property(GuardedProperty).toBool()) {
            window->resize(window->size());
            leaveOnceDrawn(window);
        }
    }
    return false;
}

// The compositor takes a request to leave the maximized state only once a
// frame of that state is on screen: asked between its acknowledgement and
// that frame, it compares the request with the state still shown, finds no
// change and never answers. Exposed, a window draws its frame as the event
// is handled, so the request goes out just after.
void FixedSizeGuard::leaveOnceDrawn(QWindow *window)
{
    const auto refusal = m_refusing.find(window);
    if (refusal == m_refusing.end() || !refusal->leaving || !window->isExposed()
        || !(window->windowStates() & Enlarged) || window->size() != refusal->enlarged)
        return;
    refusal->leaving = false;
    QPointer<QWindow> target(window);
    QTimer::singleShot(0, this, [target] {
        if (target && (target->windowStates() & Enlarged))
            target->setWindowStates(target->windowStates() & ~Enlarged);
    });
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
// lift the bounds now, so that the window can take the maximized size.
void FixedSizeGuard::stateChanged(QWindow *window)
{
    if (!(window->windowStates() & Enlarged))
        return;
    const auto refusal = m_refusing.find(window);
    if (refusal != m_refusing.end()) {
        // Asked for once the compositor had put the window back in the normal
        // state, before the guard heard of it: Qt has taken the normal size
        // (a window's size is read from the platform) and the request has
        // gone out. Asked for earlier, Qt keeps it to itself.
        if (refusal->enlarged.isValid() && window->size() != refusal->enlarged)
            refusal->askedAgain = true;
        return;
    }
    if (!isBounded(window))
        return;
    m_refusing.insert(window, {window->maximumSize(), window->size(), window->size(), QSize(), false});
    window->setMaximumSize(QSize(Unbounded, Unbounded));
}

// The compositor's answers come as new sizes, a width and a height apart.
// Until the window has been maximized, one in the normal state comes from
// before the request (the window keeps its size then) and changes nothing.
void FixedSizeGuard::sizeChanged(QWindow *window)
{
    const auto refusal = m_refusing.find(window);
    if (refusal == m_refusing.end() || window->size() == refusal->seen)
        return;
    refusal->seen = window->size();
    if (window->windowStates() & Enlarged) {
        // Maximized at last: leave the state once a frame of it is drawn.
        refusal->enlarged = window->size();
        refusal->askedAgain = false;
        refusal->leaving = true;
        return;
    }
    if (refusal->askedAgain) {
        // Back in the normal state, but the maximized size is on its way.
        refusal->askedAgain = false;
        refusal->enlarged = QSize();
        return;
    }
    // The compositor has put the window back in the normal state.
    restore(window);
}

void FixedSizeGuard::restore(QWindow *window)
{
    const Refusal refusal = m_refusing.take(window);
    window->setMaximumSize(refusal.maximum);
    if (window->size() != refusal.normal)
        window->resize(refusal.normal);
}
