// The benchmark's player of word entry, a Qt generic plugin that Spellart or
// the minimal window loads (QT_QPA_GENERIC_PLUGINS=benchdriver). It fills the
// word list through the window's own buttons and, once the list holds each of
// the sizes in SPELLART_BENCH_SIZES (default "10,100,1000"), times the next
// SPELLART_BENCH_SAMPLES words (default 15): the CPU the whole process spends
// on each letter click and each Enter, until the window has done everything
// the click set going (rendering, painting). It appends one line per size,
// "SIZE ENTER-MS LETTER-MS" (medians), to SPELLART_BENCH_REPORT and ends the
// program. Spellart plays a five-minute round with Far Link and Mutli, where
// any letter may follow any other, so that a thousand words can be formed.
// With SPELLART_BENCH_ROUNDS it plays that many rounds with words instead and
// reports the memory after each (see scriptRounds).
#include "driverplugin.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QApplication>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <QAccessible>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <private/qguiapplication_p.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <malloc.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs every event that is due, again and again, until none is left: the
// deferred rendering, then the paint it asks for, and what that sets going.
void settle()
{
    QAbstractEventDispatcher *dispatcher = QThread::currentThread()->eventDispatcher();
    for (int round = 0; round < 50; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!dispatcher->processEvents(QEventLoop::AllEvents))
            break;
    }
}

// --- Real input: the X server's own events, made by its XTest extension ----

// With SPELLART_BENCH_INPUT=x11 the timed clicks and keys go through the X
// server as a player's do: the pointer moves onto the button (which then
// shows its hover), presses and lets go; the key goes down and up.
bool realInput()
{
    static const bool real = qEnvironmentVariable("SPELLART_BENCH_INPUT") == QLatin1String("x11");
    return real;
}

xcb_connection_t *x11()
{
    auto *x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

// Runs the events until `done` holds, for at most five seconds.
void waitFor(const std::function<bool()> &done)
{
    QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

void fakeInput(quint8 type, quint8 detail, qint16 x = 0, qint16 y = 0)
{
    xcb_connection_t *c = x11();
    const xcb_window_t root = type == XCB_MOTION_NOTIFY ? xcb_setup_roots_iterator(xcb_get_setup(c)).data->root : XCB_NONE;
    xcb_test_fake_input(c, type, detail, XCB_CURRENT_TIME, root, x, y, 0);
}

// A click of the left button at the button's centre, as far as the button's
// clicked signal.
void xClick(QAbstractButton *button)
{
    bool clicked = false;
    const QMetaObject::Connection seen = QObject::connect(button, &QAbstractButton::clicked, [&clicked] { clicked = true; });
    const QPoint at = button->mapToGlobal(button->rect().center());
    fakeInput(XCB_MOTION_NOTIFY, 0, qint16(at.x()), qint16(at.y()));
    fakeInput(XCB_BUTTON_PRESS, 1);
    fakeInput(XCB_BUTTON_RELEASE, 1);
    xcb_flush(x11());
    waitFor([&clicked] { return clicked; });
    QObject::disconnect(seen);
}

// The key code of a key symbol in the server's key map; 0 if none.
quint8 keycodeOf(xcb_keysym_t symbol)
{
    xcb_connection_t *c = x11();
    const xcb_setup_t *setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t *map =
        xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr);
    if (!map)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(map);
    quint8 code = 0;
    for (int k = 0; k < count && !code; ++k)
        for (int i = 0; i < map->keysyms_per_keycode; ++i)
            if (symbols[k * map->keysyms_per_keycode + i] == symbol)
                code = quint8(setup->min_keycode + k);
    std::free(map);
    return code;
}

// Return pressed and let go in the widget that has the focus, as far as
// `done` (the word in the list).
void xReturn(const std::function<bool()> &done)
{
    static const quint8 code = keycodeOf(0xff0d); // XK_Return
    fakeInput(XCB_KEY_PRESS, code);
    fakeInput(XCB_KEY_RELEASE, code);
    xcb_flush(x11());
    waitFor(done);
}

// The CPU a click costs, in milliseconds. Each has a name of its own, so
// that a profiler can be told to count inside one of them only.
[[gnu::noinline]] double timeLetter(QAbstractButton *letter)
{
    const double t0 = cpuMs();
    if (realInput())
        xClick(letter);
    else
        QTest::mouseClick(letter, Qt::LeftButton);
    settle();
    return cpuMs() - t0;
}

// Accessibility events: what a screen reader would be sent, counted where the
// program hands them to the accessibility layer. Qt raises them only while a
// screen reader is said to listen, which the counter says from the start.
namespace a11y {

int sent = 0;

void count(QAccessibleEvent *)
{
    ++sent;
}

void listen()
{
    QAccessible::installUpdateHandler(count);
    if (QPlatformAccessibility *p = QGuiApplicationPrivate::platformIntegration()->accessibility())
        p->setActive(true);
}

// The events one key sends, with what it sets going: the announcement that
// follows it is due within this time.
int keyEvents(QWidget *target, Qt::Key key)
{
    const int before = sent;
    QTest::keyClick(target, key);
    QTest::qWait(900);
    return sent - before;
}

} // namespace a11y

// What the player needs of a window: its letter buttons, a way to enter the
// word formed and the number of words in the list.
struct WordWindow
{
    QList<QAbstractButton *> letters;
    std::function<void()> enter;
    std::function<void()> realEnter; // the same by real input
    std::function<void()> beforeRealEnter; // what is set up first, outside the time
    std::function<int()> count;
};

[[gnu::noinline]] double timeEnter(const WordWindow &w)
{
    if (realInput() && w.beforeRealEnter) {
        w.beforeRealEnter();
        settle();
    }
    const double t0 = cpuMs();
    if (realInput())
        w.realEnter();
    else
        w.enter();
    settle();
    return cpuMs() - t0;
}

class Driver : public QObject
{
public:
    Driver()
    {
        const QStringList sizes =
            qEnvironmentVariable("SPELLART_BENCH_SIZES", QStringLiteral("10,100,1000")).split(QLatin1Char(','));
        for (const QString &size : sizes)
            m_sizes << size.toInt();
        m_samples = qEnvironmentVariableIntValue("SPELLART_BENCH_SAMPLES");
        if (m_samples <= 0)
            m_samples = 15;
        m_a11y = qEnvironmentVariableIsSet("SPELLART_BENCH_A11Y");
        if (m_a11y)
            a11y::listen();
        if (const int rounds = qEnvironmentVariableIntValue("SPELLART_BENCH_ROUNDS"); rounds > 0)
            scriptRounds(rounds);
        else
            then([] { return topLevel("Minimal") || topLevel("Spellart"); }, [this] {
                if (topLevel("Minimal"))
                    m_a11y ? countMinimal() : play(minimalWindow());
                else
                    scriptSpellart();
            });
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &Driver::poll);
        m_poll.start();
    }

private:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };

    void then(std::function<bool()> ready, std::function<void()> act) { m_steps.append({ready, act}); }

    void poll()
    {
        if (m_busy || m_next >= m_steps.size() || !m_steps[m_next].ready())
            return;
        // The action may open a modal dialog, whose loop runs this poll again.
        const std::function<void()> act = m_steps[m_next++].act;
        m_busy = true;
        QTimer::singleShot(0, this, [this, act] {
            m_busy = false;
            act();
        });
    }

    static QWidget *topLevel(const char *title)
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QLatin1String(title))
                return w;
        return nullptr;
    }
    template<typename T>
    static T *child(QWidget *parent, const char *name)
    {
        return parent ? parent->findChild<T *>(QLatin1String(name)) : nullptr;
    }
    static QWidget *modal(const char *title)
    {
        QWidget *w = QApplication::activeModalWidget();
        return w && w->isVisible() && w->windowTitle() == QLatin1String(title) ? w : nullptr;
    }

    // Out of the demo, then the options that allow any word, then the round.
    void scriptSpellart()
    {
        then([] { return true; }, [] { child<QAction>(topLevel("Spellart"), "mnu_StopRound")->trigger(); });
        then([] { return modal("Welcome!"); }, [] {
            auto *box = qobject_cast<QMessageBox *>(modal("Welcome!"));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        if (m_a11y) {
            // The round the welcome starts, with the options a player starts with.
            countSpellart();
            return;
        }
        then([] { return !QApplication::activeModalWidget(); },
             [] { child<QAction>(topLevel("Spellart"), "mnu_options")->trigger(); });
        then([] { return modal("Game Options"); }, [] {
            QWidget *options = modal("Game Options");
            for (const char *name : {"Opt_5Min", "Opt_FarLink", "Opt_MultiOn"})
                QTest::mouseClick(child<QRadioButton>(options, name), Qt::LeftButton);
            QTest::mouseClick(child<QPushButton>(options, "cmd_StartNewGame"), Qt::LeftButton);
        });
        then([] { return !QApplication::activeModalWidget(); }, [this] { play(spellartWindow()); });
    }

    // The accessibility events per typed letter and per Return, and in High
    // Scores per Down; one line each, "a11y WHAT MEDIAN MAX".
    void reportEvents(const char *what, QList<double> counts)
    {
        QFile report(qEnvironmentVariable("SPELLART_BENCH_REPORT"));
        if (!report.open(QIODevice::Append | QIODevice::Text))
            std::_Exit(2);
        const double most = counts.isEmpty() ? 0 : *std::max_element(counts.begin(), counts.end());
        report.write(QStringLiteral("a11y %1 %2 %3\n").arg(QLatin1String(what)).arg(median(counts)).arg(most).toUtf8());
    }

    // Words typed as a player does, with the keyboard: four letters along a
    // row of the board (five letters a row, in reading order), which the
    // link and letter rules a round starts with allow, each row both ways.
    void typeWords(QWidget *main, const std::function<QWidget *()> &target)
    {
        QList<double> letters, returns;
        const QList<QPushButton *> cells = main->findChildren<QPushButton *>();
        QStringList captions;
        for (QPushButton *cell : cells)
            if (cell->text().size() == 1)
                captions << cell->text();
        if (captions.size() < 20)
            std::_Exit(4);
        for (int s = 0; s < 8; ++s) {
            const int row = s / 2;
            for (int i = 0; i < 4; ++i) {
                const int column = s % 2 ? 4 - i : i;
                const QChar c = captions.at(row * 5 + column).at(0);
                letters << a11y::keyEvents(target(), Qt::Key(c.toUpper().unicode()));
            }
            returns << a11y::keyEvents(target(), Qt::Key_Return);
        }
        reportEvents("letter", letters);
        reportEvents("return", returns);
    }

    void countSpellart()
    {
        then([] { return !QApplication::activeModalWidget(); }, [this] {
            QTest::qWait(2000); // the new game is told first
            // Without a window manager no window may be active: the keys go
            // where the focus would be.
            QWidget *main = topLevel("Spellart");
            typeWords(main, [main] {
                QWidget *focus = QApplication::focusWidget();
                return focus ? focus : child<QWidget>(main, "cmd_enter");
            });
            QTimer::singleShot(0, [] { child<QAction>(topLevel("Spellart"), "mnu_HighScores")->trigger(); });
        });
        then([] { return modal("High Scores"); }, [this] {
            QWidget *scores = modal("High Scores");
            QTest::qWait(1500);
            QList<double> downs;
            for (int i = 0; i < 9; ++i)
                downs << a11y::keyEvents(child<QWidget>(scores, "lst_rank"), Qt::Key_Down);
            reportEvents("down", downs);
            std::_Exit(0);
        });
    }

    void countMinimal()
    {
        QWidget *main = topLevel("Minimal");
        auto *edit = main->findChild<QLineEdit *>();
        edit->setFocus();
        QTest::qWait(500);
        typeWords(main, [edit] { return edit; });
        std::_Exit(0);
    }

    static WordWindow spellartWindow()
    {
        QWidget *main = topLevel("Spellart");
        WordWindow w;
        for (int i = 0; i < 20; ++i)
            w.letters << child<QPushButton>(main, qPrintable(QStringLiteral("cmd_Letter(%1)").arg(i)));
        auto *enter = child<QPushButton>(main, "cmd_enter");
        w.enter = [enter] { QTest::mouseClick(enter, Qt::LeftButton); };
        w.realEnter = [enter] { xClick(enter); };
        auto *list = child<QListWidget>(main, "lst_words");
        w.count = [list] { return list->count(); };
        return w;
    }

    static WordWindow minimalWindow()
    {
        QWidget *main = topLevel("Minimal");
        WordWindow w;
        for (QPushButton *button : main->findChildren<QPushButton *>())
            if (button->text().size() == 1)
                w.letters << button;
        auto *edit = main->findChild<QLineEdit *>();
        w.enter = [edit] { QTest::keyClick(edit, Qt::Key_Return); };
        auto *list = main->findChild<QListWidget *>();
        // The key goes to the line edit, where the player types.
        w.beforeRealEnter = [edit] { edit->setFocus(); };
        w.realEnter = [list] {
            const int before = list->count();
            xReturn([list, before] { return list->count() > before; });
        };
        w.count = [list] { return list->count(); };
        return w;
    }

    // The next word of four letters not yet formed, as cell numbers; no cell
    // twice in a row, which the rules refuse.
    QList<int> nextWord(const WordWindow &w)
    {
        const int cells = int(w.letters.size());
        while (true) {
            QList<int> word;
            QString text;
            qint64 code = m_code++;
            for (int i = 0; i < 4; ++i) {
                word << int(code % cells);
                code /= cells;
                text += w.letters[word.last()]->text();
            }
            const bool repeats = word[0] == word[1] || word[1] == word[2] || word[2] == word[3];
            if (!repeats && !m_formed.contains(text)) {
                m_formed.insert(text);
                return word;
            }
        }
    }

    void play(const WordWindow &w)
    {
        QFile report(qEnvironmentVariable("SPELLART_BENCH_REPORT"));
        if (!report.open(QIODevice::Append | QIODevice::Text))
            std::_Exit(2);
        settle();
        for (int size : std::as_const(m_sizes)) {
            while (w.count() < size) {
                for (int cell : nextWord(w))
                    QTest::mouseClick(w.letters[cell], Qt::LeftButton);
                w.enter();
                settle();
            }
            QList<double> enters, letters;
            for (int s = 0; s < m_samples; ++s) {
                for (int cell : nextWord(w))
                    letters << timeLetter(w.letters[cell]);
                const int before = w.count();
                enters << timeEnter(w);
                if (w.count() != before + 1) {
                    report.write("a word was not entered\n");
                    std::_Exit(3);
                }
            }
            report.write(QStringLiteral("%1 %2 %3\n")
                             .arg(size)
                             .arg(median(enters), 0, 'f', 3)
                             .arg(median(letters), 0, 'f', 3)
                             .toUtf8());
            report.flush();
        }
        report.close();
        std::_Exit(0);
    }

    // --- Rounds: memory over an evening of play ----------------------------

    static void report(const QByteArray &line)
    {
        QFile file(qEnvironmentVariable("SPELLART_BENCH_REPORT"));
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write(line + '\n');
    }
    static qint64 residentKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }
    // Answers the name boxes and the record's messages as they come; true
    // once High Scores is open.
    static bool answerEndOfRound()
    {
        QWidget *open = QApplication::activeModalWidget();
        if (auto *name = qobject_cast<QInputDialog *>(open)) {
            auto *edit = name->findChild<QLineEdit *>();
            edit->setText(QStringLiteral("Eve"));
            QTest::keyClick(edit, Qt::Key_Return);
            return false;
        }
        if (auto *box = qobject_cast<QMessageBox *>(open)) {
            if (QAbstractButton *ok = box->button(QMessageBox::Ok))
                QTest::mouseClick(ok, Qt::LeftButton);
            return false;
        }
        return modal("High Scores");
    }
    // Spellart plays ROUNDS rounds of three words, each to its timed end
    // (run it under a sped-up clock), and reports after each one, once its
    // windows are gone, "rounds N HEAP-KiB RSS-KiB": the heap in use and the
    // resident set.
    void scriptRounds(int rounds)
    {
        then([] { return topLevel("Spellart"); },
             [] { child<QAction>(topLevel("Spellart"), "mnu_StopRound")->trigger(); });
        then([] { return modal("Welcome!"); }, [] {
            auto *box = qobject_cast<QMessageBox *>(modal("Welcome!"));
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        for (int round = 1; round <= rounds; ++round) {
            then([] { return !QApplication::activeModalWidget(); }, [] {
                QWidget *main = topLevel("Spellart");
                for (const QList<int> &word : {QList<int>{0, 1, 2}, QList<int>{5, 6, 7, 8}, QList<int>{15, 16, 17}}) {
                    for (int cell : word) {
                        QTest::mouseClick(child<QPushButton>(main, qPrintable(QStringLiteral("cmd_Letter(%1)").arg(cell))),
                                          Qt::LeftButton);
                        settle();
                    }
                    QTest::mouseClick(child<QPushButton>(main, "cmd_enter"), Qt::LeftButton);
                    settle();
                }
            });
            then([] { return answerEndOfRound(); }, [] { modal("High Scores")->close(); });
            then([] { return !QApplication::activeModalWidget(); }, [round, rounds] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                settle();
                const struct mallinfo2 heap = mallinfo2();
                report(QStringLiteral("rounds %1 %2 %3")
                           .arg(round)
                           .arg(qulonglong(heap.uordblks + heap.hblkhd) / 1024)
                           .arg(residentKiB())
                           .toUtf8());
                if (round == rounds)
                    std::_Exit(0);
                child<QAction>(topLevel("Spellart"), "mnu_NewGame")->trigger();
            });
        }
    }

    QList<int> m_sizes;
    int m_samples = 15;
    bool m_a11y = false;
    QList<Step> m_steps;
    qsizetype m_next = 0;
    bool m_busy = false;
    QTimer m_poll;
    qint64 m_code = 0;
    QSet<QString> m_formed;
};

} // namespace

const char DriverPlugin::Key[] = "benchdriver";

QObject *DriverPlugin::createDriver()
{
    return new Driver;
}
