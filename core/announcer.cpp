// The announcer and the accessible interface that gives it its role.
#include "core/announcer.h"

#include "platform/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace {

QAccessibleInterface *notificationFactory(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

constexpr qint64 WindowSettles = 1500;
constexpr qint64 WindowReturns = 1000;

} // namespace

Announcer::Announcer(QWidget *parent, std::function<qint64()> clock)
    : QWidget(parent)
    , m_clock(std::move(clock))
{
    installAccessibleFactoryOnce<notificationFactory>();
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    hide();
    m_elapsed.start();
    if (!m_clock)
        m_clock = [this] { return m_elapsed.elapsed(); };
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &Announcer::showDue);
    // Every key press stops a screen reader's speech.
    qApp->installEventFilter(this);
}

bool Announcer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // The application's filter sees a key once for each widget it is
        // offered to, the focus widget first.
        if (watched == QApplication::focusWidget() || (watched->isWidgetType() && !QApplication::focusWidget()))
            m_queue.keyPressed(m_clock());
    } else if ((event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) && watched == window()
               && watched != this) {
        // Shown, or back after a dialog: the screen reader reads the window
        // and its focus first.
        m_readyAt = std::max(m_readyAt, m_clock() + (event->type() == QEvent::Show ? WindowSettles : WindowReturns));
    }
    return false;
}

void Announcer::announce(const QString &text, Speaker::Kind kind)
{
    m_queue.say(text, kind);
    // What one event brings is said as one utterance, once the event is
    // handled; before a dialog, at once.
    if (kind == Speaker::Kind::Urgent)
        showDue();
    else if (!m_wake.isActive())
        m_wake.start(0);
}

void Announcer::showDue()
{
    const qint64 now = m_clock();
    QWidget *top = window();
    if (top != this && !top->isVisible()) {
        m_wake.start(200);
        return;
    }
    if (m_readyAt < 0)
        m_readyAt = now;
    if (m_queue.dueAt() == -1)
        return;
    const qint64 due = m_queue.hasUrgent() ? m_queue.dueAt() : std::max(m_queue.dueAt(), m_readyAt);
    if (now < due) {
        // Looked at again in short steps: the clock is the caller's to choose.
        m_wake.start(int(std::min<qint64>(due - now, 200)));
        return;
    }
    const QString text = m_queue.take(now);
    if (text.isEmpty())
        return;
    // Hidden first: only a fresh showing is spoken, also of the same text.
    hide();
    setAccessibleName(text);
    show();
}
