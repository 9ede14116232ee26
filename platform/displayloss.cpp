// Saves before the platform plugin ends the process on a lost display.
#include "platform/displayloss.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>

namespace {

std::function<void()> lastAction;
QtMessageHandler previousHandler = nullptr;
std::atomic_flag started = ATOMIC_FLAG_INIT;

// Runs the last action once; a second call (the exit() that follows the
// message, or one from another thread) finds it done.
void runLastAction()
{
    if (started.test_and_set())
        return;
    if (lastAction)
        lastAction();
    std::fflush(nullptr);
}

[[noreturn]] void endAbnormally()
{
    std::fflush(nullptr);
    std::_Exit(1);
}

void onMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool loss = type != QtDebugMsg && type != QtInfoMsg && DisplayLoss::isLossMessage(message);
    // The reason still reaches the log; a fatal message would end the
    // program in Qt's handler before the save.
    if (previousHandler && (!loss || type != QtFatalMsg))
        previousHandler(type, context, message);
    else
        std::fputs((message + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    if (!loss)
        return;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        runLastAction();
        endAbnormally();
    }
    // A plugin's own thread found the loss: the save runs on the event thread,
    // which holds the records; should it not come within seconds, the end
    // goes on without it.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> saved = done->get_future();
    QMetaObject::invokeMethod(app, [done] {
        runLastAction();
        done->set_value();
        endAbnormally();
    }, Qt::QueuedConnection);
    saved.wait_for(std::chrono::seconds(5));
    endAbnormally();
}

void onExit()
{
    // Only a plugin's exit() comes here: the program's own ways out end with
    // _Exit once the records are saved. The status stays the one exit() got.
    if (QCoreApplication *app = QCoreApplication::instance(); app && QThread::currentThread() == app->thread())
        runLastAction();
}

} // namespace

void DisplayLoss::install(std::function<void()> action)
{
    lastAction = std::move(action);
    previousHandler = qInstallMessageHandler(onMessage);
    std::atexit(onExit);
}

bool DisplayLoss::isLossMessage(const QString &message)
{
    return message.startsWith(QLatin1String("The X11 connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection broke"))
        || message.startsWith(QLatin1String("The Wayland connection experienced a fatal error"));
}
