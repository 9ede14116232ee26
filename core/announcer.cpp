// The announcer and the accessible interface that gives it its role.
#include "core/announcer.h"

#include "platform/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

// One utterance: a notification whose name is its text from the start and
// never changes, so that showing it is the only event it sends.
class AnnouncementNote : public QWidget
{
    Q_OBJECT

public:
    AnnouncementNote(const QString &text, QWidget *parent)
        : QWidget(parent)
        , m_text(text)
    {
        setObjectName(QStringLiteral("announcement"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
    }

    QString text() const { return m_text; }
    // When a screen reader first read the text; -1 while it has not.
    qint64 readAt = -1;
    std::function<qint64()> clock;

private:
    QString m_text;
};

namespace {

class NoteAccessible : public QAccessibleWidget
{
public:
    explicit NoteAccessible(AnnouncementNote *note)
        : QAccessibleWidget(note, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        auto *note = static_cast<AnnouncementNote *>(widget());
        if (t != QAccessible::Name)
            return QString();
        if (note->readAt < 0 && note->isVisible())
            note->readAt = note->clock();
        return note->text();
    }
};

QAccessibleInterface *notificationFactory(const QString &, QObject *object)
{
    if (auto *note = qobject_cast<AnnouncementNote *>(object))
        return new NoteAccessible(note);
    return nullptr;
}

constexpr qint64 WindowSettles = 1500;
// Back after a dialog, the screen reader reads the window and its focus;
// a notification that comes before it has would be cut off by that reading.
// What waits is said once the focus has been read, or after this long.
constexpr qint64 WindowReturns = 3000;
constexpr qint64 AfterFocusRead = 400;
// A note read this long ago is done with: the screen reader has asked for
// everything it wanted of it.
constexpr qint64 NoteKept = 3000;
// Unread notes kept at most: a screen reader that fell this far behind
// skips the oldest.
constexpr qsizetype MostNotes = 16;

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
    // Never shown: it only keeps the time; the notes are what is read.
    hide();
    m_elapsed.start();
    if (!m_clock)
        m_clock = [this] { return m_elapsed.elapsed(); };
    m_wake.setSingleShot(true);
    connect(&m_wake, &QTimer::timeout, this, &Announcer::showDue);
    // Every key press stops a screen reader's speech.
    qApp->installEventFilter(this);
}

Announcer::~Announcer()
{
    // The notes ask the announcer's clock when they are read.
    for (const QPointer<AnnouncementNote> &note : std::as_const(m_notes))
        delete note.data();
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
        m_awaitingRead = true;
    }
    return false;
}

void Announcer::focusRead()
{
    if (!m_awaitingRead)
        return;
    m_awaitingRead = false;
    m_readyAt = std::min(m_readyAt, m_clock() + AfterFocusRead);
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
    const bool urgent = m_queue.hasUrgent();
    const QString text = m_queue.take(now);
    if (!text.isEmpty())
        present(text, urgent);
}

void Announcer::present(const QString &text, bool urgent)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The event carries the text; the window, always showing, sends it.
    QAccessibleAnnouncementEvent event(window(), text);
    event.setPoliteness(urgent ? QAccessible::AnnouncementPoliteness::Assertive
                               : QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    Q_UNUSED(urgent);
    const qint64 now = m_clock();
    // Notes that were read are let go, unseen: a widget's removal sends nothing.
    m_notes.removeIf([now](const QPointer<AnnouncementNote> &note) {
        const bool done = !note || (note->readAt >= 0 && now - note->readAt >= NoteKept);
        if (done)
            delete note.data();
        return done;
    });
    while (m_notes.size() >= MostNotes)
        delete m_notes.takeFirst().data();
    auto *note = new AnnouncementNote(text, parentWidget() ? parentWidget() : this);
    note->clock = m_clock;
    m_notes.append(note);
    note->show();
#endif
}

#include "announcer.moc"
