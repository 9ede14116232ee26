// Spellart: creates the runtime, the game and its main window, and runs.
#include "app/composition.h"
#include "app/qtruntime.h"
#include "core/game.h"
#include "core/mainwindow.h"
#include "platform/classicfonts.h"
#include "platform/displayloss.h"
#include "platform/fixedsizeguard.h"
#include "platform/platformchoice.h"
#include "platform/terminationsignals.h"
#include "platform/translations.h"

#include <QApplication>
#include <QSessionManager>

int main(int argc, char *argv[])
{
    PlatformChoice::apply();
    QApplication app(argc, argv);
    FixedSizeGuard fixedSizes;
    QApplication::setApplicationName(QStringLiteral("spellart"));
    QApplication::setApplicationVersion(QStringLiteral(SPELLART_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Spellart"));
    QApplication::setWindowIcon(MainWindow::programIcon());
    // The desktop's language; English, the source, when none is shipped.
    Translations::install(app, Translations::current());
    // The windows are laid out to the pixel for this font and size.
    QApplication::setFont(ClassicFonts::sansSerif(8.25));
    // The main window's own close handler saves and ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    QtRuntime runtime;
    Game game(runtime);
    const std::unique_ptr<MainWindow> main = composeMainWindow(game);
    MainWindow &window = *main;
    runtime.setMainWindow(&window);

    // Every way out takes File > Exit: the session ending and the signals too.
    TerminationSignals signals_;
    QObject::connect(&signals_, &TerminationSignals::received, &game, [&game] { game.requestExit(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &game,
                     [&game](QSessionManager &) { game.requestExit(); });

    game.Form_Initialize();
    window.show();
    signals_.startDelivering();
    // A display that goes away is a log-out without a session manager.
    DisplayLoss::install([&game] { game.saveWithoutAsking(); });
    return app.exec();
}
