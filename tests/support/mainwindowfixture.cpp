/*
 * Builds a game and its window in the order they depend on each other, and takes both down again.
 */
#include "mainwindowfixture.h"

#include "app/composition.h"

#include <QTest>

bool MainWindowFixture::openWindow()
{
    f = std::make_unique<GameFixture>();
    window = composeMainWindow(*f->game);
    if (beforeShow)
        beforeShow();
    f->game->Form_Initialize();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return false;
    window->activateWindow();
    render();
    return true;
}

void MainWindowFixture::closeWindow()
{
    // The window was composed on the game that f owns, so it goes first.
    window.reset();
    f.reset();
}

QPushButton *MainWindowFixture::cell(int i) const
{
    return child<QPushButton>(qPrintable(QStringLiteral("cmd_Letter(%1)").arg(i)));
}
