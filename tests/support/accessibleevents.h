// Counts what a screen reader would be sent: an update handler installed at
// the accessibility layer for as long as the counter lives, which records
// every event the program raises, and what each announcement says. Counters
// nest: an inner one counts a stretch of what an outer one sees.
#pragma once

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>

class AccessibleEvents
{
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents &) = delete;
    AccessibleEvents &operator=(const AccessibleEvents &) = delete;

    struct Event
    {
        QAccessible::Event type;
        QString object; // the object name of the widget it is about
        // A window's change of activation: "active" or "inactive", as a
        // screen reader is told it, read from the window when the event comes.
        QString activation;
    };

    const QList<Event> &events() const { return m_events; }
    qsizetype count() const { return m_events.size(); }
    qsizetype count(QAccessible::Event type) const;
    void clear() { m_events.clear(); }
    // "NameChanged lbl_timer", one line an event, for a failure message; a
    // change of activation with what it reported ("StateChanged frm_main active").
    QStringList lines() const;

    // The text of each announcement: an announcement event's message, or the
    // name of a notification as it is shown, read then as a screen reader does.
    QStringList said;

private:
    static void record(QAccessibleEvent *event);

    QList<Event> m_events;
    AccessibleEvents *m_outer = nullptr;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_wasActive = false;
};
