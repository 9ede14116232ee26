// Leaving its keyboard mode, Qt's menu bar gives the focus back to the
// control that had it, before the chosen item runs. When that item opens a
// window, the new window takes the focus at once, and a screen reader told
// of the focus in between read the main window between the menu and the
// window. So that focus is held until the item has run: dropped when a
// window is on its way, told as before when none is. The chosen item's own
// focus is left as Qt tells it: a screen reader that hears the choosing key
// only once the window is up takes that window's focus in unread, and reads
// it only when it comes from somewhere else, such as that item.
#include "core/menufocushold.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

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
    if (m_installed) {
        QAccessible::installUpdateHandler(m_previous);
        holding = nullptr;
    }
}

void MenuFocusHold::windowComing()
{
    m_windowComing = true;
}

bool MenuFocusHold::eventFilter(QObject *watched, QEvent *event)
{
    // The menu bar's FocusIn comes before the accessible event that tells it.
    if (event->type() == QEvent::FocusIn && static_cast<QFocusEvent *>(event)->reason() == Qt::MenuBarFocusReason
        && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // The menu bar takes the focus with the same reason as it enters its keyboard mode.
        if (widget->window() == m_window && !qobject_cast<QMenuBar *>(widget))
            hold(widget);
    }
    return false;
}

void MenuFocusHold::hold(QObject *object)
{
    if (m_pending)
        release();
    m_returned = object;
    m_held = false;
    m_windowComing = false;
    m_pending = true;
    m_previous = QAccessible::installUpdateHandler(&MenuFocusHold::update);
    m_installed = true;
    holding = this;
    // Runs after the item: the menu runs it before the event loop turns, and
    // a window it opens comes on a later turn.
    QTimer::singleShot(0, this, [this, hold = ++m_holds] {
        if (hold == m_holds && m_pending)
            release();
    });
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
    if (event->type() == QAccessible::Focus && event->object() == h->m_returned) {
        h->m_held = true;
        // Nothing else is held back: the layer is given back at once.
        h->uninstall();
        return;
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
    const bool tell = m_held && !m_windowComing && m_returned && QApplication::focusWidget() == m_returned;
    m_held = false;
    m_windowComing = false;
    // Told only while it is still where the focus is: a focus that moved on
    // meanwhile was told by its own event.
    if (tell) {
        QAccessibleEvent event(m_returned.data(), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}
