/*
 * Polls every 10 ms until a modal dialog is visible, then hands it to the answer once.
 */
#include "whenmodal.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

void whenModal(std::function<void(QWidget *)> answer, QObject *owner)
{
    auto *poll = new QTimer(owner);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
            // Stopped before the answer runs, as a nested event loop in there could fire the timer
            // again.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    poll->start();
}
