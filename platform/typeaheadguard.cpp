/*
 * Watches the whole application's events to time the dialog's first showing, swallows keys sent to
 * its widgets until Blind has passed, then removes itself.
 */
#include "platform/typeaheadguard.h"

#include <QApplication>
#include <QEvent>

TypeAheadGuard::TypeAheadGuard(QWidget *dialog, std::function<qint64()> clock, bool active)
    : m_dialog(dialog)
    , m_clock(std::move(clock))
    , m_active(active)
{
    if (m_active)
        qApp->installEventFilter(this);
}

TypeAheadGuard::~TypeAheadGuard()
{
    if (m_active)
        qApp->removeEventFilter(this);
}

bool TypeAheadGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_dialog)
        return false;
    if (watched == m_dialog && event->type() == QEvent::Show && m_shownAt < 0)
        m_shownAt = m_clock();
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    if (!watched->isWidgetType() || static_cast<QWidget *>(watched)->window() != m_dialog)
        return false;
    // Shown at 1000, a key at 1499 is swallowed and one at 1500 passes; while m_shownAt is still
    // -1, none does.
    if (m_shownAt >= 0 && m_clock() - m_shownAt >= Blind) {
        // From now on every key is the player's answer to what they see.
        qApp->removeEventFilter(this);
        m_active = false;
        return false;
    }
    // Left unaccepted, a key would go on to the parent widget, and a ShortcutOverride could still
    // fire a shortcut.
    event->accept();
    return true;
}
