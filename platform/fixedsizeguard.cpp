// Refuses the maximize of a fixed-size window on Wayland without a protocol error.
#include "platform/fixedsizeguard.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QTimer>
#include <QWindow>

namespace {
constexpr Qt::WindowStates Enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
constexpr int Unbounded = (1 << 24) - 1; // Qt's largest window size
const char GuardedProperty[] = "spellartFixedSizeGuarded";
} // namespace

FixedSizeGuard::FixedSizeGuard(QObject *parent)
    : QObject(parent)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        qApp->installEventFilter(this);
}

bool FixedSizeGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::PlatformSurface
        && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceCreated) {
        if (auto *window = qobject_cast<QWindow *>(watched); window && !window->parent())
            guard(window);
    }
    return false;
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
}

// The request has just been sent and the compositor's answer is yet to come:
// lift the fixed size now, so that the window can take the maximized size.
void FixedSizeGuard::stateChanged(QWindow *window)
{
    if (!(window->windowStates() & Enlarged) || m_refusing.contains(window)
        || window->minimumSize() != window->maximumSize())
        return;
    m_refusing.insert(window, window->maximumSize());
    window->setMaximumSize(QSize(Unbounded, Unbounded));
}

void FixedSizeGuard::sizeChanged(QWindow *window)
{
    const auto fixed = m_refusing.constFind(window);
    if (fixed == m_refusing.constEnd())
        return;
    if (window->windowStates() & Enlarged) {
        if (window->size() == *fixed)
            return;
        // Maximized at last: leave the state once Qt has acknowledged it.
        QPointer<QWindow> target(window);
        QTimer::singleShot(0, this, [target] {
            if (target && (target->windowStates() & Enlarged))
                target->setWindowStates(target->windowStates() & ~Enlarged);
        });
        return;
    }
    // The compositor has put the window back in the normal state: it takes
    // its fixed size again.
    const QSize size = *fixed;
    m_refusing.remove(window);
    window->setMaximumSize(size);
    if (window->size() != size)
        window->resize(size);
}
