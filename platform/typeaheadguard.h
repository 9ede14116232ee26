// Keeps keys out of a dialog that opened by itself, from the clock, while
// the player was typing into the window behind it: no key reaches it that
// came before it appeared or in the first half second after, which is
// sooner than a player typing at speed can have seen it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class TypeAheadGuard : public QObject
{
public:
    static constexpr qint64 Blind = 500; // ms after the dialog appeared

    // `clock` gives milliseconds. Does nothing unless `active`.
    TypeAheadGuard(QWidget *dialog, std::function<qint64()> clock, bool active);
    ~TypeAheadGuard() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_dialog;
    std::function<qint64()> m_clock;
    qint64 m_shownAt = -1;
    bool m_active;
};
