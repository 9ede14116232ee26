// The main window of a game on the scripted runtime, shown and active on the
// offscreen platform. A widget test derives its test class from it, opens the
// window in init() and closes it in cleanup().
#pragma once

#include "core/mainwindow.h"
#include "gamefixture.h"

#include <QCoreApplication>
#include <QObject>
#include <QPushButton>

#include <functional>
#include <memory>

class MainWindowFixture : public QObject
{
    Q_OBJECT

protected:
    // A fresh game and its window, started and shown; false when the window
    // never became exposed.
    [[nodiscard]] bool openWindow();
    void closeWindow();
    // Run by openWindow() once the window is made, before the game starts and
    // the window shows: what the window reckons from its showing (the
    // announcer's clock, say) is set here.
    std::function<void()> beforeShow;

    // The control by its object name; a missing one ends the test run, as no
    // test can go on without it.
    template<typename T>
    T *child(const char *name) const
    {
        T *w = window->findChild<T *>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QPushButton *cell(int i) const;
    // Runs what the window has posted: the rendering of the game's state and
    // the handlers it defers to the event loop.
    static void render() { QCoreApplication::processEvents(); }

    std::unique_ptr<GameFixture> f;
    std::unique_ptr<MainWindow> window;
};
