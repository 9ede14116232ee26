// A menu used by keys tells a screen reader the chosen item's focus, and,
// leaving its keyboard mode, Qt's menu bar gives the focus back to the
// control that had it, all before the chosen item runs. When that item opens
// a window, the window takes the focus at once; a screen reader, which reads
// a new window before the focus events that came ahead of it, read the item
// and the main window's control between the window's title and its focus,
// and then the title again. So those focus events are held until the item
// has run: dropped when a window is on its way, told in their order when none
// is (Escape, or an item that opens nothing). A screen reader that handles
// the choosing key only once the window is up is kept to the window's own
// events by the main window, which stays reported active meanwhile.
#include "core/menufocushold.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// The hold that has the accessibility layer: one at a time, as Qt keeps one handler.
MenuFocusHold *holding = nullptr;

} // namespace

MenuFocusHold::MenuFocusHold(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    qApp->installEventFilter(this);
}

MenuFocusHold::~MenuFocusHold()
{
    uninstall();
}

void MenuFocusHold::windowComing()
{
    m_windowComing = true;
}

bool MenuFocusHold::ownMenu(QObject *object) const
{
    if (!qobject_cast<QMenu *>(object))
        return false;
    for (QObject *o = object; o; o = o->parent())
        if (o == m_window)
            return true;
    return false;
}

bool MenuFocusHold::eventFilter(QObject *watched, QEvent *event)
{
    // Seen before the menu handles the key, so before the focus it tells.
    if (event->type() == QEvent::KeyPress && ownMenu(watched)) {
        hold();
    } else if (event->type() == QEvent::FocusIn
               && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The menu bar takes the focus with the same reason as it enters its
        // keyboard mode. Its FocusIn comes before the accessible event.
        if (widget->window() == m_window && !qobject_cast<QMenuBar *>(widget)) {
            hold();
            m_returned = widget;
        }
    }
    return false;
}

void MenuFocusHold::hold()
{
    if (!m_pending) {
        m_pending = true;
        m_windowComing = false;
        // Runs after the item: the menu runs it before the event loop turns,
        // and a window it opens comes on a later turn.
        QTimer::singleShot(0, this, [this, hold = ++m_holds] {
            if (hold == m_holds)
                release();
        });
    }
    if (!m_installed) {
        m_previous = QAccessible::installUpdateHandler(&MenuFocusHold::update);
        m_installed = true;
        holding = this;
    }
}

void MenuFocusHold::uninstall()
{
    if (!m_installed)
        return;
    QAccessible::installUpdateHandler(m_previous);
    m_installed = false;
    holding = nullptr;
}

void MenuFocusHold::update(QAccessibleEvent *event)
{
    MenuFocusHold *h = holding;
    if (event->type() == QAccessible::Focus) {
        QObject *object = event->object();
        if (object && object == h->m_returned) {
            h->m_held.append({object, event->child()});
            // The last focus of leaving the menu: the item runs next, and
            // what it sends goes its way unheld.
            h->uninstall();
            return;
        }
        if (h->ownMenu(object)) {
            h->m_held.append({object, event->child()});
            return;
        }
    }
    h->pass(event);
}

void MenuFocusHold::pass(QAccessibleEvent *event)
{
    if (m_previous) {
        m_previous(event);
        return;
    }
    // Without a handler before it, Qt hands an event to the screen reader's
    // bridge itself: it does so once this one is out of the way.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&MenuFocusHold::update);
}

void MenuFocusHold::release()
{
    uninstall();
    m_pending = false;
    const QList<Held> held = std::exchange(m_held, {});
    const QPointer<QObject> returned = std::exchange(m_returned, nullptr);
    if (std::exchange(m_windowComing, false))
        return;
    for (const Held &h : held) {
        if (!h.object)
            continue;
        // A focus that moved on meanwhile was told by its own event.
        if (h.object == returned && QApplication::focusWidget() != returned)
            continue;
        QAccessibleEvent event(h.object.data(), QAccessible::Focus);
        event.setChild(h.child);
        QAccessible::updateAccessibility(&event);
    }
}
