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
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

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

// What a title bar holds besides the title: the window icon and up to three
// buttons, with the spacing between them, on the common desktops.
constexpr int TitleBarButtons = 120;
// The title fonts of the common desktops are up to this size, and bold.
constexpr double TitleBarPoints = 11;

int titleWidthOnScreen(const QWidget &window)
{
    int needed = QtRuntime::titleBarWidth(window.windowTitle());
    if (const QScreen *screen = window.screen())
        needed = std::min(needed, screen->availableGeometry().width());
    return needed;
}

// A message box sizes itself to its text and buttons whenever it lays itself
// out; this one is then widened as far as its title needs.
class MessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        widen();
    }
    bool event(QEvent *event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest)
            widen();
        return done;
    }

private:
    void widen()
    {
        const int needed = titleWidthOnScreen(*this);
        if (width() < needed)
            setFixedSize(needed, height());
    }
};

} // namespace

// Counts the modal calls that wait in an event loop. When the last of them
// returns while the program is leaving, the exit is queued: by the time it
// runs, every handler that waited in a dialog has come to its end.
class QtRuntime::ModalScope
{
public:
    explicit ModalScope(QtRuntime &runtime)
        : m_runtime(runtime)
    {
        ++m_runtime.m_modalDepth;
    }
    ~ModalScope()
    {
        if (--m_runtime.m_modalDepth == 0 && m_runtime.m_leaving)
            QMetaObject::invokeMethod(&m_runtime, [rt = &m_runtime] { rt->runExit(); }, Qt::QueuedConnection);
    }
    ModalScope(const ModalScope &) = delete;
    ModalScope &operator=(const ModalScope &) = delete;

private:
    QtRuntime &m_runtime;
};

int QtRuntime::titleBarWidth(const QString &title)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    if (font.pointSizeF() < TitleBarPoints)
        font.setPointSizeF(TitleBarPoints);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons;
}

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
    if (m_leaving)
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    ModalScope modal(*this);
    MessageBox box(QMessageBox::NoIcon, title, displayText(prompt),
                   buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                   dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("messageBox"));
    // Set, not left to the style: some themes put No first and would let
    // Enter answer No.
    box.setDefaultButton(buttons == Buttons::YesNo ? QMessageBox::Yes : QMessageBox::Ok);
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes && !m_leaving ? Answer::Yes : Answer::No;
}

QString QtRuntime::inputBox(const QString &prompt, const QString &title, const QString &defaultText)
{
    if (m_leaving)
        return defaultText;
    ModalScope modal(*this);
    QInputDialog dialog(dialogParent());
    dialog.setObjectName(QStringLiteral("inputBox"));
    dialog.setWindowTitle(title);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(displayText(prompt));
    dialog.setTextValue(defaultText);
    // The prompt carries a player's name or word: never rich text.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    // Its layout sets its size from its controls: the text field is widened,
    // by as much as the layout's margins leave of the title's width.
    if (auto *field = dialog.findChild<QLineEdit *>()) {
        const QStyle *style = dialog.style();
        const int margins = style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialog)
            + style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialog);
        field->setMinimumWidth(titleWidthOnScreen(dialog) - margins);
    }
    // Closed by the program's leaving: taken as OK with the text it holds.
    if (dialog.exec() != QDialog::Accepted && !m_leaving)
        return QString();
    return dialog.textValue();
}

Runtime::Answer QtRuntime::warningBox(const QString &prompt, Buttons buttons, const QString &title)
{
    if (m_leaving)
        return buttons == Buttons::RetryLeave ? Answer::Leave : Answer::Ok;
    ModalScope modal(*this);
    MessageBox box(QMessageBox::Warning, title, displayText(prompt), QMessageBox::NoButton, dialogParent());
    box.setTextFormat(Qt::PlainText);
    box.setObjectName(QStringLiteral("warningBox"));
    QAbstractButton *retry = nullptr;
    if (buttons == Buttons::RetryLeave) {
        // No escape button: the player chooses, the close box does nothing.
        retry = box.addButton(QStringLiteral("&Retry"), QMessageBox::AcceptRole);
        box.addButton(QStringLiteral("E&xit Without Saving"), QMessageBox::DestructiveRole);
        box.setDefaultButton(qobject_cast<QPushButton *>(retry));
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    box.exec();
    if (buttons != Buttons::RetryLeave)
        return Answer::Ok;
    return box.clickedButton() == retry && !m_leaving ? Answer::Retry : Answer::Leave;
}

void QtRuntime::printError(const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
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
    // Once the program is leaving, no tick may change what the exit saves.
    return std::make_unique<QtTimer>([this, onTimer = std::move(onTimer)] {
        if (!m_leaving)
            onTimer();
    });
}

void QtRuntime::showHighScores(const std::shared_ptr<HighScoresForm> &form)
{
    if (m_leaving)
        return;
    ModalScope modal(*this);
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
    if (m_leaving)
        return;
    ModalScope modal(*this);
    if (!m_gameOptions)
        m_gameOptions = new GameOptionsWindow(form, m_mainWindow);
    if (form.visible)
        m_gameOptions->exec();
}

void QtRuntime::showHowTo()
{
    if (m_leaving)
        return;
    ModalScope modal(*this);
    HowToWindow window(dialogParent());
    window.exec();
}

void QtRuntime::showAboutSplash()
{
    if (m_leaving)
        return;
    ModalScope modal(*this);
    SplashWindow window(dialogParent());
    window.exec();
}

void QtRuntime::leave(std::function<void()> exit)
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

void QtRuntime::closeModalWindows()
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

bool QtRuntime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && m_leaving) {
        if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            // Deferred: its exec() sets up its loop only after showing it.
            QTimer::singleShot(0, dialog, [dialog] { dialog->done(QDialog::Rejected); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void QtRuntime::runExit()
{
    if (std::function<void()> exit = std::exchange(m_exit, {}))
        exit();
}

void QtRuntime::endProgram()
{
    // The settings file is committed by now; nothing else may run.
    std::fflush(nullptr);
    std::_Exit(0);
}
