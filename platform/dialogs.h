// The runtime's dialogs: message boxes, warnings and input boxes, each modal
// with its own event loop, in which timers keep firing.
#pragma once

#include "platform/runtime.h"

#include <QCoreApplication>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Leaving;

class Dialogs
{
    Q_DECLARE_TR_FUNCTIONS(Dialogs)

public:
    explicit Dialogs(Leaving &leaving);

    // The window that dialogs stand over when no other modal window is open.
    void setMainWindow(QWidget *window) { m_mainWindow = window; }
    QWidget *mainWindow() const { return m_mainWindow; }
    // Milliseconds, for the half second in which a dialog that opened by
    // itself takes no key; by default a monotonic clock.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    Runtime::Answer messageBox(const QString &prompt, Runtime::Buttons buttons, const QString &title);
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText);
    Runtime::Answer warningBox(const QString &prompt, Runtime::Buttons buttons, const QString &title);

    // Dialog texts break lines with CR LF; Qt's labels want LF alone.
    static QString displayText(QString text);

private:
    Leaving &m_leaving;
    QPointer<QWidget> m_mainWindow;
    std::function<qint64()> m_clock;
};
