/*
 * Keeps the live counters as a chain, from `innermost` outward through m_outer, all fed by one
 * static handler, record(). A constructor links its counter in, installs the handler and switches
 * accessibility on; the destructor puts back what the constructor found. Counters must therefore
 * end in the reverse order of their making, as nested scopes do, or `innermost` would point at a
 * dead one.
 */
#include "accessibleevents.h"

#include <QMetaEnum>
#include <QObject>

// Qt raises accessible events only while a screen reader is said to listen;
// the offscreen platform never has one, so the counter says one does.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibleEvents *innermost = nullptr;

QPlatformAccessibility *platform()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

} // namespace

AccessibleEvents::AccessibleEvents()
    : m_outer(innermost)
{
    innermost = this;
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::record);
    if (QPlatformAccessibility *p = platform()) {
        m_wasActive = p->isActive();
        p->setActive(true);
    }
}

AccessibleEvents::~AccessibleEvents()
{
    if (QPlatformAccessibility *p = platform())
        p->setActive(m_wasActive);
    // For a counter made directly inside another, the previous handler is record() itself, so the
    // outer one goes on counting.
    QAccessible::installUpdateHandler(m_previous);
    innermost = m_outer;
}

void AccessibleEvents::record(QAccessibleEvent *event)
{
    QObject *object = event->object();
    Event e{event->type(), object ? object->objectName() : QString(), QString()};
    // The bridge to a screen reader tells a window's new activation by reading
    // the window's state as the event comes, not from the event.
    if (event->type() == QAccessible::StateChanged
        && static_cast<QAccessibleStateChangeEvent *>(event)->changedStates().active) {
        if (QAccessibleInterface *iface = event->accessibleInterface())
            e.activation = iface->state().active ? QStringLiteral("active") : QStringLiteral("inactive");
    }
    QString text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        text = static_cast<QAccessibleAnnouncementEvent *>(event)->message();
#endif
    // Only a notification visible at this moment counts as said; other objects being shown are
    // recorded as events alone.
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification && !iface->state().invisible)
            text = iface->text(QAccessible::Name);
    }
    // One call serves the whole chain: with two nested counters an event is added once to each, so
    // clear() on the inner leaves the outer's count alone.
    for (AccessibleEvents *c = innermost; c; c = c->m_outer) {
        c->m_events.append(e);
        if (!text.isEmpty())
            c->said << text;
    }
}

qsizetype AccessibleEvents::count(QAccessible::Event type) const
{
    return std::count_if(m_events.begin(), m_events.end(), [type](const Event &e) { return e.type == type; });
}

QStringList AccessibleEvents::lines() const
{
    const QMetaEnum names = QMetaEnum::fromType<QAccessible::Event>();
    QStringList out;
    for (const Event &e : m_events) {
        // valueToKey() gives null for a value the enum does not name; the number then stands in.
        const char *name = names.valueToKey(int(e.type));
        out << (name ? QString::fromLatin1(name) : QString::number(int(e.type))) + QLatin1Char(' ') + e.object
                + (e.activation.isEmpty() ? QString() : QLatin1Char(' ') + e.activation);
    }
    return out;
}
