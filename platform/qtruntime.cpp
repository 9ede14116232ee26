// The Qt runtime.
#include "platform/qtruntime.h"

#include "info/howtowindow.h"
#include "info/splashwindow.h"
#include "records/gameoptionsform.h"
#include "records/gameoptionswindow.h"
#include "records/highscoresform.h"
#include "records/highscoreswindow.h"

#include <QApplication>
#include <QDate>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTime>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef SPELLART_HAVE_CANBERRA
#include <QLibrary>

#include <canberra.h>
#endif

namespace {

#ifdef SPELLART_HAVE_CANBERRA
// libcanberra is opened at the first beep, not with the program: it and the
// sound libraries it pulls in would add a tenth to the start-up.
struct Canberra
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;

    static const Canberra &library()
    {
        static const Canberra loaded = [] {
            Canberra c;
            QLibrary library(QStringLiteral("canberra"), 0);
            if (library.load()) {
                c.create = reinterpret_cast<decltype(c.create)>(library.resolve("ca_context_create"));
                c.play = reinterpret_cast<decltype(c.play)>(library.resolve("ca_context_play"));
                c.destroy = reinterpret_cast<decltype(c.destroy)>(library.resolve("ca_context_destroy"));
            }
            if (!c.create || !c.play || !c.destroy)
                return Canberra();
            return c;
        }();
        return loaded;
    }
};
#endif

class QtTimer : public Timer
{
public:
    explicit QtTimer(std::function<void()> onTimer)
    {
        // Precise: ticks 500 ms apart keep the round clock's timetable, and a
        // coarse timer with a short interval spins in this Qt version.
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimer));
    }
    void setInterval(int ms) override { m_timer.setInterval(ms); }
    int interval() const override { return m_timer.interval(); }
    void setEnabled(bool enabled) override
    {
        if (enabled)
            m_timer.start(); // restarts the interval when already running
        else
            m_timer.stop();
    }
    bool isEnabled() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

} // namespace

QtRuntime::QtRuntime(QObject *parent)
    : QObject(parent)
    , m_generator(std::random_device{}())
{
}

QtRuntime::~QtRuntime()
{
    delete m_gameOptions.data();
#ifdef SPELLART_HAVE_CANBERRA
    if (m_canberra)
        Canberra::library().destroy(static_cast<ca_context *>(m_canberra));
#endif
}

QWidget *QtRuntime::dialogParent() const
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_mainWindow;
}

QString QtRuntime::displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

bool QtRuntime::playBell()
{
#ifdef SPELLART_HAVE_CANBERRA
    if (!m_canberraTried) {
        m_canberraTried = true;
        // Nothing can be heard on the offscreen or minimal platforms.
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
            const Canberra &canberra = Canberra::library();
            ca_context *context = nullptr;
            if (canberra.create && canberra.create(&context) == CA_SUCCESS)
                m_canberra = context;
        }
    }
    if (!m_canberra)
        return false;
    return Canberra::library().play(static_cast<ca_context *>(m_canberra), 0, CA_PROP_EVENT_ID,
                                    "bell-window-system", CA_PROP_EVENT_DESCRIPTION, "Refused", nullptr)
        == CA_SUCCESS;
#else
    return false;
#endif
}

void QtRuntime::beep()
{
    ++m_beeps;
    if (!playBell())
        QApplication::beep();
}

Runtime::Answer QtRuntime::messageBox(const QString &prompt, Buttons buttons, const QString &title)
{
    QMessageBox box(QMessageBox::NoIcon, title, displayText(prompt),
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtRuntime::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // The prompt carries a player's name or word: never rich text.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}

double QtRuntime::secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

QString QtRuntime::today()
{
    return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy"));
}

void QtRuntime::randomize(double seed)
{
    quint64 bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    m_generator.seed(bits);
}

double QtRuntime::rnd()
{
    // 53 random bits: uniform in [0, 1), never 1.
    return double(m_generator() >> 11) * 0x1.0p-53;
}

std::unique_ptr<Timer> QtRuntime::createTimer(std::function<void()> onTimer)
{
    return std::make_unique<QtTimer>(std::move(onTimer));
}

void QtRuntime::showHighScores(const std::shared_ptr<HighScoresForm> &form)
{
    QPointer<HighScoresWindow> window = new HighScoresWindow(form, dialogParent());
    m_highScores.insert(form.get(), window);
    window->exec();
    if (m_highScores.value(form.get()) == window)
        m_highScores.remove(form.get());
    // Deferred: the window may have been unloaded from inside its own loop.
    if (window)
        window->deleteLater();
}

void QtRuntime::unloadHighScores(HighScoresForm &form)
{
    form.unloaded = true;
    const QPointer<HighScoresWindow> window = m_highScores.take(&form);
    if (window)
        window->done(QDialog::Rejected); // its exec() returns once the stack unwinds
}

void QtRuntime::showGameOptions(GameOptionsForm &form)
{
    if (!m_gameOptions)
        m_gameOptions = new GameOptionsWindow(form, m_mainWindow);
    if (form.visible)
        m_gameOptions->exec();
}

void QtRuntime::showHowTo()
{
    HowToWindow window(dialogParent());
    window.exec();
}

void QtRuntime::showAboutSplash()
{
    SplashWindow window(dialogParent());
    window.exec();
}

void QtRuntime::endProgram()
{
    // The settings file is committed by now; nothing else may run.
    std::fflush(nullptr);
    std::_Exit(0);
}
