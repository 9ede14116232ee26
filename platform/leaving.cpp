// Leaving: closes what is modal, then runs the exit once.
#include "platform/leaving.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

Leaving::Leaving(QObject *parent)
    : QObject(parent)
{
}

void Leaving::leave(std::function<void()> exit)
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_exit = std::move(exit);
    if (m_modalDepth == 0) {
        runExit();
        return;
    }
    // Windows that the unwinding handlers open themselves close at once too.
    qApp->installEventFilter(this);
    closeModalWindows();
}

void Leaving::modalLeft()
{
    // Queued: by the time the exit runs, every handler that waited in a
    // dialog has come to its end.
    if (--m_modalDepth == 0 && m_leaving)
        QMetaObject::invokeMethod(this, [this] { runExit(); }, Qt::QueuedConnection);
}

void Leaving::closeModalWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isModal())
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->done(QDialog::Rejected); // past any reject() that refuses
        else
            w->hide();
    }
}

bool Leaving::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_leaving) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            // Deferred: its exec() sets up its loop only after showing it.
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void Leaving::runExit()
{
    if (std::function<void()> exit = std::exchange(m_exit, {}))
        exit();
}
