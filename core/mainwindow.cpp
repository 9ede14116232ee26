// The main window's layout, menus and event forwarding.
#include "core/mainwindow.h"

#include "core/announcer.h"
#include "core/board.h"
#include "core/enterwordbutton.h"
#include "core/game.h"
#include "core/keyboardplayer.h"
#include "core/keyinterpreter.h"
#include "core/mainlayout.h"
#include "core/menufocushold.h"
#include "core/speaker.h"
#include "core/spokenlabel.h"
#include "platform/accessiblefactory.h"
#include "platform/background.h"
#include "platform/classicfonts.h"
#include "platform/commandbutton.h"
#include "resources/artwork/artwork.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

QColor rgb(quint32 value)
{
    return QColor::fromRgb(QRgb(0xFF000000u | value));
}

// A screen reader hears every change of a name or description, so only
// real changes are made.
void setName(QWidget *w, const QString &name)
{
    if (w->accessibleName() != name)
        w->setAccessibleName(name);
}

// The main window to a screen reader: its description is asked for when
// read, so that the key help can be left out of a return to it.
class MainWindowAccessible : public QAccessibleWidget
{
public:
    explicit MainWindowAccessible(MainWindow *window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const MainWindow *>(widget())->spokenDescription();
        return QAccessibleWidget::text(t);
    }

    // A window opening over this one takes the activation: Qt tells a screen
    // reader so while this window still holds it, and a screen reader that
    // reads the state then hears this window activated anew, and reads it
    // between the new window's title and its focus.
    //
    // A window opened from the menu leaves this one reported active but for
    // that moment. A screen reader may handle the key that chose the item
    // only once the window is up; finding the window it knew no longer
    // active, it announced the new one itself and took that window's focus
    // in unread, then read the item and the title again as the events of the
    // opening reached it. Still active, this window leaves it to those
    // events, which tell the title once and then the focus.
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        const QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == widget() || !modal->isVisible())
            return s;
        const auto *window = static_cast<const MainWindow *>(widget());
        // With no window of the program focused, the program is in the background.
        s.active = window->menuWindowUp() && !window->activationTold() && QGuiApplication::focusWindow();
        return s;
    }
};

QAccessibleInterface *mainWindowFactory(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new MainWindowAccessible(window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(Game &game, KeyboardPlayer &player, Speaker &speaker, QWidget *parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_player(&player)
    , m_speaker(&speaker)
{
    installAccessibleFactoryOnce<mainWindowFactory>();
    m_menuFocus = new MenuFocusHold(this);
    setObjectName(QStringLiteral("frm_main"));
    setWindowTitle(QStringLiteral("Spellart"));
    // The program's icon, set on the application, serves every window; a
    // second copy would draw every size again.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(programIcon());
    // A fixed dialog frame: a close box, no minimize or maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // Set here, not only for the application: a platform theme may replace
    // the application's font after start-up.
    setFont(ClassicFonts::sansSerif(8.25));
    buildMenus();
    buildControls();
    ClassicFonts::fitCaptions(this);
    // Menus are windows of their own, which take the desktop's font unless
    // told otherwise; they are written as the menu bar is.
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->setFont(menuBar()->font());

    const QSize client(MainLayout::px(MainLayout::ClientWidth), MainLayout::px(MainLayout::ClientHeight));
    m_client->setFixedSize(client);
    setCentralWidget(m_client);
    const QSize size(client.width(), client.height() + menuBar()->sizeHint().height());
    setFixedSize(size);
    // As for every window of the program, the position places the inside of
    // the window, not its frame.
    setGeometry(QRect(QPoint(MainLayout::px(MainLayout::WindowLeft), MainLayout::px(MainLayout::WindowTop)), size));

    connect(&m_game, &Game::changed, this, &MainWindow::render);
    connect(&m_game, &Game::focusEnterRequested, this, [this] { m_enter->setFocus(Qt::OtherFocusReason); });
    // A new round starts on Enter Word, also when a closing dialog or the
    // menu bar would take the focus back after it.
    connect(&m_game, &Game::roundStarted, this, [this] {
        m_enter->setFocus(Qt::OtherFocusReason);
        QTimer::singleShot(0, this, [this] {
            if (m_game.RoundActive && isActiveWindow() && QApplication::focusWidget() != m_enter)
                m_enter->setFocus(Qt::OtherFocusReason);
        });
    });
    connectAnnouncements();
    // The keys that press a focused button enter the word, from the start on.
    m_enter->setFocus(Qt::OtherFocusReason);
    render();
}

MainWindow::~MainWindow() = default;

QIcon MainWindow::programIcon()
{
    // Drawn when the program was built: decoding files or drawing the shapes
    // at start-up cost more. On X11 every size goes to the server with each
    // window; title bars and window lists stop at 64 pixels, and launchers
    // take the installed icons.
    QIcon icon;
    for (int size : Artwork::BakedIconSizes)
        icon.addPixmap(QPixmap::fromImage(Artwork::bakedIcon(size)));
    return icon;
}

QCursor MainWindow::letterCursor(qreal devicePixelRatio)
{
    // The 2x drawing from 1.5x up: sharp, and as large as the rest of the window.
    const int scale = devicePixelRatio >= 1.5 ? 2 : 1;
    QPixmap pixmap = QPixmap::fromImage(Artwork::letterCursor(scale));
    pixmap.setDevicePixelRatio(scale);
    // The pen's tip. Qt takes a hot spot in device-independent pixels, but its
    // X11 platform hands it to the server as pixels of the image.
    const int hotSpotScale = QGuiApplication::platformName() == QLatin1String("xcb") ? scale : 1;
    return QCursor(pixmap, Artwork::TipX * hotSpotScale, Artwork::TipY * hotSpotScale);
}

// A window opened from a menu opens once the menu has closed and the focus
// is back in this window: opened at once, the focus coming back after it made
// a screen reader read this window between the new one's title and its focus.
// That focus is not told at all: the window takes it on.
void MainWindow::afterMenu(std::function<void()> open)
{
    m_menuFocus->windowComing();
    QTimer::singleShot(0, this, [this, open = std::move(open)] {
        // The window runs its own loop: it is up until open() returns.
        const QScopedValueRollback<bool> up(m_menuWindowUp, true);
        open();
    });
}

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnu_file"));
    QAction *newGame = file->addAction(tr("&New Game"));
    newGame->setObjectName(QStringLiteral("mnu_NewGame"));
    newGame->setShortcut(QKeySequence(Qt::Key_F2));
    newGame->setShortcutContext(Qt::WindowShortcut);
    connect(newGame, &QAction::triggered, this, [this] { m_game.mnu_NewGame_Click(); });
    QAction *highScores = file->addAction(tr("&High Scores"));
    highScores->setObjectName(QStringLiteral("mnu_HighScores"));
    connect(highScores, &QAction::triggered, this, [this] { afterMenu([this] { m_game.mnu_HighScores_Click(); }); });
    file->addSeparator()->setObjectName(QStringLiteral("tab"));
    QAction *exitItem = file->addAction(tr("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnu_exit"));
    connect(exitItem, &QAction::triggered, this, [this] { m_game.mnu_exit_Click(); });

    QMenu *game = menuBar()->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("mnu_game"));
    m_stopRound = game->addAction(m_game.mnu_StopRound.Caption);
    m_stopRound->setObjectName(QStringLiteral("mnu_StopRound"));
    connect(m_stopRound, &QAction::triggered, this, [this] { m_game.mnu_StopRound_Click(); });
    QAction *options = game->addAction(tr("&Options"));
    options->setObjectName(QStringLiteral("mnu_options"));
    connect(options, &QAction::triggered, this, [this] { afterMenu([this] { m_game.mnu_options_Click(); }); });

    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnu_help"));
    QAction *howTo = help->addAction(tr("&How to Play"));
    howTo->setObjectName(QStringLiteral("mnu_HowTo"));
    connect(howTo, &QAction::triggered, this, [this] { afterMenu([this] { m_game.mnu_HowTo_Click(); }); });
    QAction *about = help->addAction(tr("&About Spellart..."));
    about->setObjectName(QStringLiteral("mnu_AboutAuthor"));
    connect(about, &QAction::triggered, this, [this] { afterMenu([this] { m_game.mnu_AboutAuthor_Click(); }); });
}

void MainWindow::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frm_main_client"));

    const QFont cellFont = ClassicFonts::terminal(9);

    for (int i = 0; i < Board::Cells; ++i) {
        auto *cell = new CommandButton(QString(), m_client);
        cell->setObjectName(QStringLiteral("cmd_Letter(%1)").arg(i));
        cell->setGeometry(MainLayout::letterCell(i));
        cell->setFont(cellFont);
        // Tab reaches the cells for keyboard play; a click never takes the focus.
        cell->setFocusPolicy(Qt::TabFocus);
        cell->setAutoDefault(false);
        cell->installEventFilter(this);
        // What the cell may take next changes with every letter: worked out
        // when a screen reader reads it, not sent to twenty cells on each key.
        cell->setDescriber([this, i] {
            m_announcer->focusRead();
            return m_speaker->cellDescription(i);
        });
        connect(cell, &QPushButton::clicked, this, [this, i] { m_game.cmd_Letter_Click(i); });
        m_cells[i] = cell;
    }

    m_word = new QLineEdit(m_client);
    m_word->setObjectName(QStringLiteral("txt_word"));
    m_word->setGeometry(MainLayout::txt_word);
    m_word->setReadOnly(true);
    // The blue text stands on the white it was chosen for, whatever the
    // desktop's theme gives a text box.
    QPalette wordPalette = m_word->palette();
    wordPalette.setColor(QPalette::Text, rgb(0x0000FF));
    wordPalette.setColor(QPalette::Base, rgb(0xFFFFFF));
    m_word->setPalette(wordPalette);
    m_word->installEventFilter(this);
    m_word->setAccessibleName(Speaker::wordBoxName());
    // It never keeps the focus, so Tab passes it by; a click still hands
    // the focus on to Enter Word.
    m_word->setFocusPolicy(Qt::ClickFocus);

    m_enter = new EnterWordButton(m_game, tr("Enter Word"), m_client);
    // Read with the focus, so also the sign that a screen reader has read the
    // window on its return.
    m_enter->setStatus([this] {
        m_announcer->focusRead();
        return enterWordDescription();
    });
    m_enter->setHelp([this] { return enterWordHelp(); });
    m_enter->setObjectName(QStringLiteral("cmd_enter"));
    m_enter->setGeometry(MainLayout::cmd_enter);
    m_enter->setAutoDefault(false);
    m_enter->installEventFilter(this);
    connect(m_enter, &QPushButton::clicked, this, [this] { m_game.cmd_enter_Click(); });

    m_clear = new CommandButton(tr("Clear"), m_client);
    m_clear->setObjectName(QStringLiteral("cmd_clear"));
    m_clear->setGeometry(MainLayout::cmd_clear);
    m_clear->setAutoDefault(false);
    m_clear->installEventFilter(this);
    connect(m_clear, &QPushButton::clicked, this, [this] { m_game.cmd_clear_Click(); });

    m_words = new QListWidget(m_client);
    m_words->setObjectName(QStringLiteral("lst_words"));
    m_words->setGeometry(MainLayout::lst_words);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setSortingEnabled(false);
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every row is one line of the same font: measured once, not each row
    // again whenever a word is added, which made entry cost grow with the list.
    m_words->setUniformItemSizes(true);
    m_words->viewport()->installEventFilter(this);
    // The client's colour is painted, not set in its palette: a palette of
    // its own would pass a palette of their own to the controls on it, and
    // the style, which keeps what it draws by palette, would then draw each
    // button's face afresh.
    m_client->installEventFilter(this);
    m_words->installEventFilter(this);
    m_words->setAccessibleName(Speaker::wordListName());
    m_words->setAccessibleDescription(Speaker::wordListDescription());
    // The selected row, not the current one: Qt makes a row current without
    // selecting it (on focus, after a removal), and the player chose nothing.
    connect(m_words, &QListWidget::itemSelectionChanged, this,
            [this] { m_game.selectWordRow(selectedWordRow()); });

    QFont bold = ClassicFonts::sansSerif(8.25);
    bold.setBold(true);
    m_scoreHeader = new QLabel(tr("SCORE :"), m_client);
    m_scoreHeader->setObjectName(QStringLiteral("lbl_ScoreHeader"));
    m_scoreHeader->setGeometry(MainLayout::lbl_ScoreHeader);
    m_scoreHeader->setFont(bold);
    m_scoreHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_score = new SpokenLabel(m_client);
    m_score->setText(QStringLiteral("0"));
    m_score->setObjectName(QStringLiteral("lbl_Score"));
    m_score->setSpokenName([this] { return m_speaker->scoreName(); });
    m_score->setGeometry(MainLayout::lbl_Score);
    m_score->setFont(bold);
    m_score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_score->setTextFormat(Qt::PlainText);
    // On the teal a theme's text colour may be too dark or too dim; white
    // reads best there (black would give 4.4:1 only).
    for (QLabel *label : {m_scoreHeader, static_cast<QLabel *>(m_score)}) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, rgb(0xFFFFFF));
        label->setPalette(p);
    }

    m_timerBar = new SpokenLabel(m_client);
    m_timerBar->setObjectName(QStringLiteral("lbl_timer"));
    m_timerBar->setSpokenName([this] { return m_speaker->timeLeftText(); });

    // Only paint: a widget, so that screen readers pass it by.
    m_hider = new QWidget(m_client);
    m_hider->setObjectName(QStringLiteral("lbl_Hider"));
    m_hider->setGeometry(MainLayout::lbl_Hider);
    setBackground(m_hider, 0x008080);
    m_hider->raise(); // in front of the timer bar

    m_announcer = new Announcer(m_client);

    setTabOrder(m_enter, m_clear);
    setTabOrder(m_clear, m_words);
}

void MainWindow::connectAnnouncements()
{
    connect(m_speaker, &Speaker::say, m_announcer, &Announcer::announce);
}

void MainWindow::render()
{
    for (int i = 0; i < Board::Cells; ++i) {
        const Game::LetterCell &cell = m_game.cmd_Letter[i];
        CommandButton *button = m_cells[i];
        // The name follows the caption alone: written out again only when
        // the letters are mixed, not on every click.
        if (button->text() != cell.Caption || button->accessibleName().isEmpty()) {
            button->setText(cell.Caption);
            setName(button, m_speaker->cellName(i));
        }
        // Not setEnabled(): a Return frees every cell of the word, and a
        // state change sent for each would flood a screen reader.
        button->setAvailable(cell.Enabled);
    }
    renderCursors();
    if (m_word->text() != m_game.txt_word)
        m_word->setText(m_game.txt_word);
    renderWords();

    if (m_score->text() != m_game.lbl_Score)
        m_score->setText(m_game.lbl_Score);

    const Game::TimerBar &bar = m_game.lbl_timer;
    const int top = MainLayout::px(bar.Top);
    const int bottom = MainLayout::px(bar.Top + bar.Height);
    const QRect barGeometry(MainLayout::px(MainLayout::TimerLeft), top, MainLayout::px(MainLayout::TimerWidth),
                            std::max(0, bottom - top));
    if (m_timerBar->geometry() != barGeometry)
        m_timerBar->setGeometry(barGeometry);
    setBackground(m_timerBar, bar.BackColor);
    m_timerBar->setVisible(bar.Visible);

    m_stopRound->setText(m_game.mnu_StopRound.Caption);
    m_stopRound->setEnabled(m_game.mnu_StopRound.Enabled);
}

void MainWindow::renderCursors()
{
    if (!m_letterCursor)
        return;
    for (int i = 0; i < Board::Cells; ++i) {
        const bool letter = m_game.cmd_Letter[i].letterCursor;
        QPushButton *button = m_cells[i];
        const Qt::CursorShape shape = letter ? m_letterCursor->shape() : Qt::ArrowCursor;
        if (!button->testAttribute(Qt::WA_SetCursor) || button->cursor().shape() != shape) {
            if (letter)
                button->setCursor(*m_letterCursor);
            else
                button->setCursor(Qt::ArrowCursor);
        }
    }
}

// Row by row: a rebuilt list would make a row current again, which Qt reports
// as a focus change, and a screen reader would read a word nobody chose. The
// rows are compared with the words last shown, not read back from the items,
// which costs far more for each row of a long list.
void MainWindow::renderWords()
{
    const QStringList &items = m_game.lst_words.items;
    const QSignalBlocker block(m_words);
    if (items.isEmpty()) {
        if (m_words->count() > 0)
            m_words->clear();
    } else if (items != m_shownWords) { // at once when they share their data
        const qsizetype shown = m_shownWords.size();
        qsizetype head = 0;
        while (head < shown && head < items.size() && m_shownWords.at(head) == items.at(head))
            ++head;
        qsizetype tail = 0;
        while (tail < shown - head && tail < items.size() - head
               && m_shownWords.at(shown - 1 - tail) == items.at(items.size() - 1 - tail))
            ++tail;
        for (qsizetype r = shown - tail - 1; r >= head; --r)
            delete m_words->takeItem(int(r));
        for (qsizetype r = head; r < items.size() - tail; ++r)
            m_words->insertItem(int(r), items.at(r));
    }
    m_shownWords = items;
    const int selected = m_game.lst_words.ListIndex;
    if (selectedWordRow() != selected) {
        if (selected < 0 || selected >= m_words->count())
            m_words->clearSelection();
        else
            m_words->setCurrentRow(selected, QItemSelectionModel::ClearAndSelect);
    }
}

int MainWindow::selectedWordRow() const
{
    const QList<QListWidgetItem *> selected = m_words->selectedItems();
    return selected.isEmpty() ? -1 : m_words->row(selected.first());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every way out saves first; the game then ends the program.
    event->ignore();
    m_game.Form_QueryUnload();
}

// Maps a key on the board, Enter Word or Clear to what the keyboard rules
// make of it, and carries the move out.
bool MainWindow::boardKey(QKeyEvent *event, QObject *watched)
{
    using Key = KeyInterpreter::Key;
    using Place = KeyInterpreter::Place;
    const int cell = int(std::find(m_cells.begin(), m_cells.end(), watched) - m_cells.begin());
    const Place place = watched == m_enter ? Place::EnterWord
        : watched == m_clear               ? Place::Clear
        : cell < Board::Cells              ? Place::Cell
                                           : Place::Elsewhere;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    Key key = Key::Other;
    QChar letter;
    if ((mods & ~Qt::ShiftModifier) == Qt::NoModifier) {
        const int k = event->key();
        if (k >= Qt::Key_A && k <= Qt::Key_Z) {
            key = Key::Letter;
            letter = QChar(char16_t(k));
        } else if (k == Qt::Key_Backspace && mods == Qt::NoModifier) {
            key = Key::Backspace;
        } else if (mods == Qt::NoModifier) {
            key = k == Qt::Key_Left ? Key::Left
                : k == Qt::Key_Right ? Key::Right
                : k == Qt::Key_Up    ? Key::Up
                : k == Qt::Key_Down  ? Key::Down
                                     : Key::Other;
        }
    }
    const KeyInterpreter::Move move
        = KeyInterpreter::interpret(key, letter, place, cell, KeyInterpreter::State::of(m_game));
    using Kind = KeyInterpreter::Move::Kind;
    switch (move.kind) {
    case Kind::PassOn:
        return false;
    case Kind::Stay:
        break;
    case Kind::FocusCell:
        m_cells[move.cell]->setFocus(Qt::TabFocusReason);
        break;
    case Kind::TypeLetter:
        m_player->typeLetter(move.letter);
        break;
    case Kind::Backspace:
        m_player->backspace();
        break;
    case Kind::NoRound:
        m_player->refuseOutsideRound();
        break;
    }
    return true;
}

QString MainWindow::spokenDescription() const
{
    return m_keysQuiet ? QString() : Speaker::keysText();
}

bool MainWindow::enterAskedAgain()
{
    // A screen reader reads the focused control as the focus arrives, for
    // speech and braille alike, within moments; a reading after that is the
    // player asking where they are, and that is where the keys are useful.
    // On the focus itself they would be heard on every Tab and every return.
    constexpr qint64 FocusReading = 1000;
    const qint64 now = m_announcer->now();
    if (m_enterReadAt < 0)
        m_enterReadAt = now;
    return now - m_enterReadAt >= FocusReading;
}

// From Qt 6.8 on a control's help text reaches a screen reader, which reads
// it afresh on a where-am-I, where it may keep the description it read with
// the focus; before, the description is all there is.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool KeysInHelp = true;
#else
constexpr bool KeysInHelp = false;
#endif

QString MainWindow::enterWordDescription()
{
    const QString status = m_speaker->statusText();
    if (KeysInHelp || !enterAskedAgain())
        return status;
    return status + QLatin1Char(' ') + Speaker::keysText();
}

QString MainWindow::enterWordHelp()
{
    // A screen reader that reads the help text with the focus, but not the
    // window's description, hears the keys with the window's first focus.
    const bool again = enterAskedAgain();
    return KeysInHelp && (again || m_enterFirstFocus) ? Speaker::keysText() : QString();
}

bool MainWindow::event(QEvent *event)
{
    if (event->type() == QEvent::Show && windowHandle() && !m_handleWatched) {
        windowHandle()->installEventFilter(this);
        m_handleWatched = true;
    }
    if (event->type() == QEvent::WindowActivate) {
        // A return is read as the focus and the word's status; the keys
        // were heard the first time.
        m_keysQuiet = m_beenActive;
        m_beenActive = true;
    }
    return QMainWindow::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window system's focus coming or going is what Qt tells a screen
    // reader as this window's activation, while it handles it: handled here,
    // so that the telling is known.
    if (watched == windowHandle() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        && !m_activationTold) {
        const QScopedValueRollback<bool> telling(m_activationTold, true);
        static_cast<QObject *>(watched)->event(event);
        return true;
    }
    if (watched == m_enter && event->type() == QEvent::FocusIn) {
        if (m_enterReadAt >= 0)
            m_enterFirstFocus = false;
        m_enterReadAt = -1; // the next reading is the focus's own
    }
    if (watched == m_client && event->type() == QEvent::Paint) {
        QPainter(m_client).fillRect(static_cast<QPaintEvent *>(event)->rect(), rgb(0x008080));
        // Posted from the first paint, so it runs once that frame has gone out.
        if (!m_letterCursor && !m_letterCursorPending) {
            m_letterCursorPending = true;
            QTimer::singleShot(0, this, [this] {
                m_letterCursor = letterCursor(devicePixelRatioF());
                renderCursors();
            });
        }
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // A where-am-I from here on tells the keys again.
        m_keysQuiet = false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == m_words) {
            // The row with the focus frame, selected or not, as a double-click would.
            if (key->key() == Qt::Key_Delete && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
                const int row = m_words->currentRow();
                if (row >= 0) {
                    m_game.selectWordRow(row);
                    QTimer::singleShot(0, this, [this] { m_game.lst_words_DblClick(); });
                }
                return true;
            }
        } else if (boardKey(key, watched)) {
            return true;
        }
    }
    if (watched == m_word && event->type() == QEvent::FocusIn) {
        // Deferred: focus must not move while Qt is still handing it over.
        QTimer::singleShot(0, this, [this] { m_game.txt_word_GotFocus(); });
        return false;
    }
    if (watched == m_words->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is selected by the press that came first;
        // a press below the rows selects nothing.
        m_game.selectWordRow(selectedWordRow());
        QTimer::singleShot(0, this, [this] { m_game.lst_words_DblClick(); });
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        for (QPushButton *cell : m_cells)
            if (watched == cell) {
                m_game.cmd_Letter_MouseDown();
                break;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}
