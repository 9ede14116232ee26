// A player for the end-to-end tests: a Qt generic plugin that the test loads
// into the real program (QT_QPA_GENERIC_PLUGINS=spellartdriver). It plays the
// part named by SPELLART_DRIVE through the program's own windows, and writes
// what it sees, a line at a time, to the file named by SPELLART_DRIVE_REPORT.
#include "driverplugin.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSize>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

class Driver : public QObject
{
public:
    Driver()
    {
        m_clock.start();
        const QString mode = qEnvironmentVariable("SPELLART_DRIVE");
        if (mode == QLatin1String("demo"))
            scriptDemo();
        else if (mode == QLatin1String("round"))
            scriptRound();
        else if (mode == QLatin1String("sigterm"))
            scriptSignal();
        else if (mode == QLatin1String("fullround"))
            scriptFullRound();
        else if (mode == QLatin1String("sigtermname"))
            scriptSignalInNameBox();
        else if (mode == QLatin1String("earlysignal"))
            m_raiseOnShow = true;
        else if (mode == QLatin1String("session"))
            scriptSession(false);
        else if (mode == QLatin1String("titlebar"))
            scriptSession(true);
        else if (mode == QLatin1String("titlebarname"))
            scriptTitleBarAtRoundEnd();
        else if (mode == QLatin1String("titlebaragain"))
            scriptMaximizeAgainAsPutBack();
        qApp->installEventFilter(this);
        m_poll.setInterval(m_pollMs);
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start();
    }

private:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void log(const QString &line)
    {
        QFile report(qEnvironmentVariable("SPELLART_DRIVE_REPORT"));
        if (report.open(QIODevice::Append | QIODevice::Text))
            report.write(line.toUtf8() + '\n');
    }

    void poll()
    {
        if (m_clock.elapsed() > m_timeoutMs) {
            log(QStringLiteral("timeout at step %1").arg(m_next));
            std::_Exit(3);
        }
        if (m_busy || m_next >= m_steps.size() || !m_steps[m_next].ready())
            return;
        // The action may open a modal dialog whose loop runs this poll again.
        const Step &step = m_steps[m_next++];
        m_busy = true;
        QTimer::singleShot(0, this, [this, act = step.act] {
            m_busy = false;
            act();
        });
    }

    void then(std::function<bool()> ready, std::function<void()> act) { m_steps.push_back({ready, act}); }

    static QWidget *window(const char *name)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                return w;
        return nullptr;
    }
    static QWidget *mainWindow() { return window("frm_main"); }
    template<typename T>
    static T *control(const char *name)
    {
        QWidget *main = mainWindow();
        return main ? main->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    static QMessageBox *messageBox(const char *title)
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        return box && box->windowTitle() == QLatin1String(title) && box->isVisible() ? box : nullptr;
    }
    static void trigger(const char *action) { control<QAction>(action)->trigger(); }

    QString words() const
    {
        QStringList rows;
        auto *list = control<QListWidget>("lst_words");
        for (int r = 0; r < list->count(); ++r)
            rows << list->item(r)->text();
        return rows.join(QLatin1Char(','));
    }
    void logState()
    {
        QCoreApplication::processEvents(); // let the window show the latest state
        log(QStringLiteral("words: ") + words());
        log(QStringLiteral("score: ") + control<QLabel>("lbl_Score")->text());
        log(QStringLiteral("stop item: ") + control<QAction>("mnu_StopRound")->text());
    }
    void answerWelcome()
    {
        QMessageBox *box = messageBox("Welcome!");
        log(QStringLiteral("welcome after %1 ticks").arg(m_ticks));
        log(QStringLiteral("welcome: ") + QString(box->text()).replace(QLatin1Char('\n'), QLatin1String("\\n")));
        logState();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    void scriptDemo()
    {
        then([] { return mainWindow(); }, [this] { log(QStringLiteral("shown")); });
        then([] { return messageBox("Welcome!"); }, [this] { answerWelcome(); });
        then([] { return !QApplication::activeModalWidget(); }, [this] {
            logState();
            trigger("mnu_exit");
        });
    }

    void scriptRound()
    {
        then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
        then([] { return messageBox("Welcome!"); }, [this] { answerWelcome(); });
        then([] { return !QApplication::activeModalWidget(); }, [] { mainWindow()->activateWindow(); });
        then([] { return QApplication::activeWindow() == mainWindow(); }, [this] {
            QString word;
            for (const char *cell : {"cmd_Letter(0)", "cmd_Letter(1)", "cmd_Letter(2)"}) {
                auto *button = control<QPushButton>(cell);
                word += button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
            log(QStringLiteral("formed: ") + word);
            // The focus is on Enter Word: the space bar enters the word.
            QWidget *focus = QApplication::focusWidget();
            log(QStringLiteral("focus: ") + (focus ? focus->objectName() : QStringLiteral("none")));
            if (focus)
                QTest::keyClick(focus, Qt::Key_Space);
            logState();
            trigger("mnu_options");
        });
        then([] { return QApplication::activeModalWidget(); }, [this] {
            QWidget *options = QApplication::activeModalWidget();
            log(QStringLiteral("window: ") + options->windowTitle());
            QTest::mouseClick(options->findChild<QRadioButton *>(QStringLiteral("Opt_5Min")), Qt::LeftButton);
            QTest::mouseClick(options->findChild<QPushButton *>(QStringLiteral("cmd_StartNewGame")), Qt::LeftButton);
        });
        then([] { return !QApplication::activeModalWidget(); }, [this] {
            logState();
            trigger("mnu_exit");
        });
    }

    // A whole round to its timed end, meant to run under a sped-up clock: the
    // timeout and the times logged are in the program's own seconds.
    void scriptFullRound()
    {
        spedUp();
        then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
        then([] { return messageBox("Welcome!"); }, [this] {
            QTest::mouseClick(messageBox("Welcome!")->button(QMessageBox::Ok), Qt::LeftButton);
            m_roundStart = m_clock.elapsed();
            m_roundTicks = m_ticks;
        });
        then([] { return !QApplication::activeModalWidget(); }, [] { mainWindow()->activateWindow(); });
        then([] { return QApplication::activeWindow() == mainWindow(); }, [this] {
            enterWord({"cmd_Letter(5)", "cmd_Letter(6)", "cmd_Letter(7)", "cmd_Letter(8)"});
            logState();
        });
        then([this] { return seenLongEnough(nameBox("Please Enter Your Name")); }, [this] {
            // When it appeared, not when it was answered.
            log(QStringLiteral("name box after %1 s, %2 ticks")
                    .arg((m_seenSince - m_roundStart) / 1000)
                    .arg(m_seenTicks - m_roundTicks));
            auto *edit = nameBox("Please Enter Your Name")->findChild<QLineEdit *>();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Eve"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        then([] { return messageBox("Good Going!"); }, [this] {
            log(QStringLiteral("record: ") + QString(messageBox("Good Going!")->text()).replace(QLatin1Char('\n'), QLatin1String("\\n")));
            QTest::mouseClick(messageBox("Good Going!")->button(QMessageBox::Ok), Qt::LeftButton);
        });
        then([] { return modal("High Scores"); }, [this] {
            QWidget *window = modal("High Scores");
            auto *names = window->findChild<QListWidget *>(QStringLiteral("lst_Name"));
            // Every list marks the chosen row without selecting it.
            auto *ranks = window->findChild<QListWidget *>(QStringLiteral("lst_rank"));
            const int row = ranks->property("markedRow").isValid() ? ranks->property("markedRow").toInt() : -1;
            log(QStringLiteral("high scores: row %1, %2").arg(row).arg(names->item(0)->text()));
            window->close();
        });
        then([] { return !QApplication::activeModalWidget(); }, [] { trigger("mnu_exit"); });
    }
    // Under a clock sped up ten or twenty times: time out and poll by the
    // program's seconds, which pass that much faster.
    void spedUp()
    {
        m_timeoutMs = 1500000;
        m_pollMs = 200;
    }

    // Clicks the cells, enters the word with the space bar on the focused
    // Enter Word, and logs it.
    void enterWord(std::initializer_list<const char *> cells)
    {
        QString word;
        for (const char *cell : cells) {
            auto *button = control<QPushButton>(cell);
            word += button->text();
            QTest::mouseClick(button, Qt::LeftButton);
        }
        if (QWidget *focus = QApplication::focusWidget())
            QTest::keyClick(focus, Qt::Key_Space);
        log(QStringLiteral("formed: ") + word);
    }
    static QWidget *modal(const char *title)
    {
        QWidget *w = QApplication::activeModalWidget();
        return w && w->windowTitle() == QLatin1String(title) && w->isVisible() ? w : nullptr;
    }
    static QInputDialog *nameBox(const char *title) { return qobject_cast<QInputDialog *>(modal(title)); }
    // A box the round's end opens takes keys only once a player can have
    // seen it: answered when it has been open for more than that.
    bool seenLongEnough(QWidget *box)
    {
        if (!box) {
            m_seenSince = -1;
            return false;
        }
        if (m_seenSince < 0) {
            m_seenSince = m_clock.elapsed();
            m_seenTicks = m_ticks;
        }
        return m_clock.elapsed() - m_seenSince > 700;
    }

    void scriptSignal()
    {
        then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
        // Left open: the signal arrives while the message box's loop runs.
        then([] { return messageBox("Welcome!"); }, [this] { log(QStringLiteral("ready")); });
    }

    // A round to its end under a sped-up clock; the name box is left open
    // with a name typed in it, for the signal to arrive while its loop runs.
    void scriptSignalInNameBox()
    {
        spedUp();
        then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
        then([] { return messageBox("Welcome!"); },
             [] { QTest::mouseClick(messageBox("Welcome!")->button(QMessageBox::Ok), Qt::LeftButton); });
        then([] { return !QApplication::activeModalWidget(); }, [] { mainWindow()->activateWindow(); });
        then([] { return QApplication::activeWindow() == mainWindow(); },
             [this] { enterWord({"cmd_Letter(0)", "cmd_Letter(1)", "cmd_Letter(2)"}); });
        then([this] { return seenLongEnough(nameBox("Please Enter Your Name")); }, [this] {
            auto *edit = nameBox("Please Enter Your Name")->findChild<QLineEdit *>();
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Dee"));
            log(QStringLiteral("ready"));
        });
    }

    // The game's own clock: its desktop timer, the one repeating precise
    // 500 ms timer that belongs to no window.
    static bool isGameTimer(QObject *watched)
    {
        auto *timer = qobject_cast<QTimer *>(watched);
        return timer && !timer->parent() && !timer->isSingleShot() && timer->interval() == 500
            && timer->timerType() == Qt::PreciseTimer;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && isGameTimer(watched))
            ++m_ticks;
        // The signal comes while the main window is being shown, before
        // start-up is over.
        // Pressed again the moment the compositor's normal state reaches
        // the window, before a frame of it is drawn.
        if (m_pressOnPutBack && event->type() == QEvent::Resize && watched == m_pressOnPutBack->windowHandle()
            && static_cast<QResizeEvent *>(event)->size() == m_putBackSize) {
            QWidget *widget = m_pressOnPutBack;
            m_pressOnPutBack = nullptr;
            log(QStringLiteral("pressed again"));
            press(widget, TitleButton::Maximize);
        }
        if (m_raiseOnShow && event->type() == QEvent::Show && watched->objectName() == QLatin1String("frm_main")) {
            log(QStringLiteral("raising"));
            std::raise(SIGTERM);
            log(QStringLiteral("still running"));
        }
        return QObject::eventFilter(watched, event);
    }

    // What the buttons of the title bar that Qt draws on Wayland do to a window.
    enum class TitleButton { Maximize, Minimize };
    static void press(QWidget *widget, TitleButton button)
    {
        QWindow *window = widget->windowHandle();
        if (button == TitleButton::Maximize)
            window->setWindowStates(window->windowStates() ^ Qt::WindowMaximized);
        else
            window->setWindowState(Qt::WindowMinimized);
    }
    static bool isFixed(const QWindow *window) { return window->minimumSize() == window->maximumSize(); }
    // While the program refuses a maximize it lifts the window's largest
    // size below the widget's own; it gives it back once the compositor has
    // put the window in the normal state again.
    static bool refusing(const QWidget *widget)
    {
        return widget->windowHandle()->maximumSize() != widget->maximumSize();
    }
    // Presses each button in turn and, once the program has done with the
    // press, reports whether the window kept its fixed size, kept the size
    // it had (a window of a fixed height), was maximized, or took another
    // size.
    void pressAll(std::function<QWidget *()> find, QList<TitleButton> buttons, const QString &name)
    {
        for (TitleButton button : buttons) {
            auto before = std::make_shared<QSize>();
            then([find] { return find(); }, [find, button, before] {
                *before = find()->windowHandle()->size();
                press(find(), button);
            });
            then([find] {
                const QWidget *w = find();
                return !w || !refusing(w);
            }, [this, find, button, name, before] {
                QWidget *w = find();
                const QWindow *window = w ? w->windowHandle() : nullptr;
                QString state = QStringLiteral("gone");
                if (window && (window->windowStates() & Qt::WindowMaximized))
                    state = QStringLiteral("maximized");
                else if (window && isFixed(window) && window->size() == window->maximumSize())
                    state = QStringLiteral("fixed size");
                else if (window)
                    state = window->size() == *before ? QStringLiteral("kept its size") : QStringLiteral("resized");
                log(QStringLiteral("%1 %2: %3")
                        .arg(name, button == TitleButton::Maximize ? QStringLiteral("maximize") : QStringLiteral("minimize"),
                             state));
            });
        }
    }

    // Names the platform, then waits for the signal with the welcome message
    // open, as the signal test does; with the title bar, presses its buttons
    // on a window of each kind instead (the main window, a message box, a
    // dialog) and waits in the round that the options start.
    void scriptSession(bool titleBar)
    {
        then([] { return mainWindow(); },
             [this] { log(QStringLiteral("platform: ") + QGuiApplication::platformName()); });
        if (titleBar) {
            const QList<TitleButton> twice{TitleButton::Maximize, TitleButton::Maximize, TitleButton::Minimize};
            pressAll([] { return mainWindow(); }, twice, QStringLiteral("main window"));
            then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
            pressAll([] { return messageBox("Welcome!"); }, twice, QStringLiteral("message box"));
            then([] { return messageBox("Welcome!"); },
                 [] { QTest::mouseClick(messageBox("Welcome!")->button(QMessageBox::Ok), Qt::LeftButton); });
            then([] { return !QApplication::activeModalWidget(); }, [] { trigger("mnu_options"); });
            const auto options = [] { return window("frm_GameOptions"); };
            pressAll(options, {TitleButton::Maximize, TitleButton::Minimize}, QStringLiteral("options"));
            then(options, [options] {
                QTest::mouseClick(options()->findChild<QPushButton *>(QStringLiteral("cmd_StartNewGame")),
                                  Qt::LeftButton);
            });
            then([] { return !QApplication::activeModalWidget(); }, [this] { log(QStringLiteral("ready")); });
        } else {
            then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
            then([] { return messageBox("Welcome!"); }, [this] { log(QStringLiteral("ready")); });
        }
    }

    // The title bar at a round's end, under a sped-up clock: the maximize of
    // the top-ten name box, whose height is fixed and width free, is refused
    // as a fixed-size box's is. Waits with the name box open.
    void scriptTitleBarAtRoundEnd()
    {
        spedUp();
        then([] { return mainWindow(); },
             [this] { log(QStringLiteral("platform: ") + QGuiApplication::platformName()); });
        then([] { return mainWindow(); }, [] { trigger("mnu_StopRound"); });
        pressAll([] { return messageBox("Welcome!"); }, {TitleButton::Maximize}, QStringLiteral("message box"));
        then([] { return messageBox("Welcome!"); },
             [] { QTest::mouseClick(messageBox("Welcome!")->button(QMessageBox::Ok), Qt::LeftButton); });
        // The word takes the score into the empty top ten. Clicked, not keyed:
        // the compositor may not give the main window the keyboard.
        then([] { return !QApplication::activeModalWidget(); }, [this] {
            QString word;
            for (const char *cell : {"cmd_Letter(5)", "cmd_Letter(6)", "cmd_Letter(7)", "cmd_Letter(8)"}) {
                auto *button = control<QPushButton>(cell);
                word += button->text();
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::mouseClick(control<QPushButton>("cmd_enter"), Qt::LeftButton);
            log(QStringLiteral("formed: ") + word);
            logState();
        });
        const auto name = [] { return nameBox("Please Enter Your Name"); };
        pressAll(name, {TitleButton::Maximize, TitleButton::Maximize}, QStringLiteral("name box"));
        then(name, [this] { log(QStringLiteral("ready")); });
    }

    // The main window's maximize pressed a second time as the compositor
    // puts it back in the normal state: between its acknowledgement and the
    // frame of it, when the compositor takes a maximize for no change. The
    // second press is refused as the first.
    void scriptMaximizeAgainAsPutBack()
    {
        then([] { return mainWindow(); }, [this] {
            log(QStringLiteral("platform: ") + QGuiApplication::platformName());
            m_pressOnPutBack = mainWindow();
            m_putBackSize = mainWindow()->windowHandle()->size();
        });
        pressAll([] { return mainWindow(); }, {TitleButton::Maximize}, QStringLiteral("main window"));
        then([] { return mainWindow(); }, [this] { log(QStringLiteral("ready")); });
    }

    QList<Step> m_steps;
    int m_next = 0;
    bool m_busy = false;
    QTimer m_poll;
    // The program's own clock, sped up with it under faketime. It only makes
    // the driver wait (a box open long enough) or give up on a hang, and it
    // stamps the times the driver reports; no bound here fails on a busy
    // machine, which only makes the waits longer.
    QElapsedTimer m_clock;
    qint64 m_seenSince = -1;
    int m_seenTicks = 0;
    // Only a hang goes past it: a busy or stalled machine stays well inside.
    qint64 m_timeoutMs = 150000;
    int m_pollMs = 20;
    qint64 m_roundStart = 0;
    int m_ticks = 0; // of the game's timer, from the start
    int m_roundTicks = 0;
    bool m_raiseOnShow = false;
    QWidget *m_pressOnPutBack = nullptr;
    QSize m_putBackSize;
};

} // namespace

const char DriverPlugin::Key[] = "spellartdriver";

QObject *DriverPlugin::createDriver()
{
    return new Driver;
}
