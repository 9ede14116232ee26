// The main window's layout, menus and event forwarding.
#include "core/mainwindow.h"

#include "core/game.h"
#include "core/mainlayout.h"
#include "platform/classicfonts.h"
#include "resources/artwork/artwork.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

QColor rgb(quint32 value)
{
    return QColor::fromRgb(QRgb(0xFF000000u | value));
}

void setBackground(QWidget *w, quint32 color)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, rgb(color));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Enter Word: a key on it belongs to the demo first; Enter presses it, as the
// space bar does, so a word can be entered without the mouse.
class EnterButton : public QPushButton
{
public:
    EnterButton(Game &game, const QString &text, QWidget *parent)
        : QPushButton(text, parent)
        , m_game(game)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!e->text().isEmpty() && m_game.DemoMode && !e->isAutoRepeat()) {
            // The key ends the demo and does nothing more.
            m_game.cmd_enter_KeyPress(e->text().at(0).unicode());
            e->accept();
            return;
        }
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }

private:
    Game &m_game;
};

} // namespace

MainWindow::MainWindow(Game &game, QWidget *parent)
    : QMainWindow(parent)
    , m_game(game)
    , m_letterCursor(letterCursor(devicePixelRatioF()))
{
    setObjectName(QStringLiteral("frm_main"));
    setWindowTitle(QStringLiteral("Spellart"));
    // The program's icon, set on the application, serves every window; a
    // second copy would draw every size again.
    if (QGuiApplication::windowIcon().isNull())
        setWindowIcon(programIcon());
    // A fixed dialog frame: a close box, no minimize or maximize box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    buildMenus();
    buildControls();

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
    // The keys that press a focused button enter the word, from the start on.
    m_enter->setFocus(Qt::OtherFocusReason);
    render();
}

MainWindow::~MainWindow() = default;

QIcon MainWindow::programIcon()
{
    // Drawn, not decoded from files: reading images costs more at start-up.
    // On X11 every size goes to the server with each window; title bars and
    // window lists stop at 64 pixels, and launchers take the installed icons.
    QIcon icon;
    for (int size : {16, 32, 48, 64})
        icon.addPixmap(QPixmap::fromImage(Artwork::icon(size)));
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

void MainWindow::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnu_file"));
    QAction *newGame = file->addAction(QStringLiteral("&New Game"));
    newGame->setObjectName(QStringLiteral("mnu_NewGame"));
    newGame->setShortcut(QKeySequence(Qt::Key_F2));
    newGame->setShortcutContext(Qt::WindowShortcut);
    connect(newGame, &QAction::triggered, this, [this] { m_game.mnu_NewGame_Click(); });
    QAction *highScores = file->addAction(QStringLiteral("&High Scores"));
    highScores->setObjectName(QStringLiteral("mnu_HighScores"));
    connect(highScores, &QAction::triggered, this, [this] { m_game.mnu_HighScores_Click(); });
    file->addSeparator()->setObjectName(QStringLiteral("tab"));
    QAction *exitItem = file->addAction(QStringLiteral("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnu_exit"));
    connect(exitItem, &QAction::triggered, this, [this] { m_game.mnu_exit_Click(); });

    QMenu *game = menuBar()->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("mnu_game"));
    m_stopRound = game->addAction(m_game.mnu_StopRound.Caption);
    m_stopRound->setObjectName(QStringLiteral("mnu_StopRound"));
    connect(m_stopRound, &QAction::triggered, this, [this] { m_game.mnu_StopRound_Click(); });
    QAction *options = game->addAction(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnu_options"));
    connect(options, &QAction::triggered, this, [this] { m_game.mnu_options_Click(); });

    QMenu *help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnu_help"));
    QAction *howTo = help->addAction(QStringLiteral("&How to Play"));
    howTo->setObjectName(QStringLiteral("mnu_HowTo"));
    connect(howTo, &QAction::triggered, this, [this] { m_game.mnu_HowTo_Click(); });
    QAction *about = help->addAction(QStringLiteral("&About Spellart..."));
    about->setObjectName(QStringLiteral("mnu_AboutAuthor"));
    connect(about, &QAction::triggered, this, [this] { m_game.mnu_AboutAuthor_Click(); });
}

void MainWindow::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("frm_main_client"));
    setBackground(m_client, 0x008080);

    const QFont cellFont = ClassicFonts::terminal(9);

    for (int i = 0; i < 20; ++i) {
        auto *cell = new QPushButton(m_client);
        cell->setObjectName(QStringLiteral("cmd_Letter(%1)").arg(i));
        cell->setGeometry(MainLayout::letterCell(i));
        cell->setFont(cellFont);
        // Tab reaches the cells for keyboard play; a click never takes the focus.
        cell->setFocusPolicy(Qt::TabFocus);
        cell->setAutoDefault(false);
        cell->installEventFilter(this);
        connect(cell, &QPushButton::clicked, this, [this, i] { m_game.cmd_Letter_Click(i); });
        m_cells[i] = cell;
    }

    m_word = new QLineEdit(m_client);
    m_word->setObjectName(QStringLiteral("txt_word"));
    m_word->setGeometry(MainLayout::txt_word);
    m_word->setReadOnly(true);
    QPalette wordPalette = m_word->palette();
    wordPalette.setColor(QPalette::Text, rgb(0x0000FF));
    m_word->setPalette(wordPalette);
    m_word->installEventFilter(this);
    m_word->setAccessibleName(QStringLiteral("Current word"));

    m_enter = new EnterButton(m_game, QStringLiteral("Enter Word"), m_client);
    m_enter->setObjectName(QStringLiteral("cmd_enter"));
    m_enter->setGeometry(MainLayout::cmd_enter);
    m_enter->setAutoDefault(false);
    connect(m_enter, &QPushButton::clicked, this, [this] { m_game.cmd_enter_Click(); });

    m_clear = new QPushButton(QStringLiteral("Clear"), m_client);
    m_clear->setObjectName(QStringLiteral("cmd_clear"));
    m_clear->setGeometry(MainLayout::cmd_clear);
    m_clear->setAutoDefault(false);
    connect(m_clear, &QPushButton::clicked, this, [this] { m_game.cmd_clear_Click(); });

    m_words = new QListWidget(m_client);
    m_words->setObjectName(QStringLiteral("lst_words"));
    m_words->setGeometry(MainLayout::lst_words);
    m_words->setSelectionMode(QAbstractItemView::SingleSelection);
    m_words->setSortingEnabled(false);
    m_words->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_words->viewport()->installEventFilter(this);
    m_words->setAccessibleName(QStringLiteral("Formed words"));
    m_words->setAccessibleDescription(QStringLiteral("Double-click a word to remove it"));
    connect(m_words, &QListWidget::currentRowChanged, this, [this](int row) {
        m_game.lst_words.ListIndex = row;
    });

    QFont bold = ClassicFonts::sansSerif(8.25);
    bold.setBold(true);
    m_scoreHeader = new QLabel(QStringLiteral("SCORE :"), m_client);
    m_scoreHeader->setObjectName(QStringLiteral("lbl_ScoreHeader"));
    m_scoreHeader->setGeometry(MainLayout::lbl_ScoreHeader);
    m_scoreHeader->setFont(bold);
    m_scoreHeader->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_score = new QLabel(QStringLiteral("0"), m_client);
    m_score->setObjectName(QStringLiteral("lbl_Score"));
    m_score->setGeometry(MainLayout::lbl_Score);
    m_score->setFont(bold);
    m_score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_score->setTextFormat(Qt::PlainText);

    m_timerBar = new QLabel(m_client);
    m_timerBar->setObjectName(QStringLiteral("lbl_timer"));

    // Only paint: a widget, so that screen readers pass it by.
    m_hider = new QWidget(m_client);
    m_hider->setObjectName(QStringLiteral("lbl_Hider"));
    m_hider->setGeometry(MainLayout::lbl_Hider);
    setBackground(m_hider, 0x008080);
    m_hider->raise(); // in front of the timer bar

    setTabOrder(m_enter, m_clear);
    setTabOrder(m_clear, m_words);
}

void MainWindow::render()
{
    for (int i = 0; i < 20; ++i) {
        const Game::LetterCell &cell = m_game.cmd_Letter[i];
        QPushButton *button = m_cells[i];
        button->setText(cell.Caption);
        button->setAccessibleName(
            QStringLiteral("%1, row %2, column %3").arg(cell.Caption).arg(i / 5 + 1).arg(i % 5 + 1));
        button->setEnabled(cell.Enabled);
        if (cell.letterCursor)
            button->setCursor(m_letterCursor);
        else
            button->setCursor(Qt::ArrowCursor);
    }
    m_word->setText(m_game.txt_word);

    QStringList shown;
    shown.reserve(m_words->count());
    for (int r = 0; r < m_words->count(); ++r)
        shown << m_words->item(r)->text();
    {
        const QSignalBlocker block(m_words);
        if (shown != m_game.lst_words.items) {
            m_words->clear();
            m_words->addItems(m_game.lst_words.items);
        }
        if (m_words->currentRow() != m_game.lst_words.ListIndex) {
            if (m_game.lst_words.ListIndex < 0) {
                m_words->setCurrentRow(-1);
                m_words->clearSelection();
            } else {
                m_words->setCurrentRow(m_game.lst_words.ListIndex);
            }
        }
    }

    m_score->setText(m_game.lbl_Score);
    m_score->setAccessibleName(QStringLiteral("Score ") + m_game.lbl_Score);

    const Game::TimerBar &bar = m_game.lbl_timer;
    const int top = MainLayout::px(bar.Top);
    const int bottom = MainLayout::px(bar.Top + bar.Height);
    m_timerBar->setGeometry(MainLayout::px(MainLayout::TimerLeft), top, MainLayout::px(MainLayout::TimerWidth),
                            std::max(0, bottom - top));
    setBackground(m_timerBar, bar.BackColor);
    m_timerBar->setVisible(bar.Visible);
    m_timerBar->setAccessibleName(timeLeftText());
    m_hider->raise();

    m_stopRound->setText(m_game.mnu_StopRound.Caption);
    m_stopRound->setEnabled(m_game.mnu_StopRound.Enabled);
}

QString MainWindow::timeLeftText() const
{
    if (!m_game.lbl_timer.Visible)
        return QStringLiteral("Round stopped");
    if (m_game.ElapsedSeconds > m_game.RoundSeconds)
        return QStringLiteral("Time is up");
    return timeLeftText(int(m_game.RoundSeconds - m_game.ElapsedSeconds));
}

QString MainWindow::timeLeftText(int seconds)
{
    const int minutes = seconds / 60;
    seconds %= 60;
    QStringList parts;
    if (minutes > 0)
        parts << QStringLiteral("%1 minute%2").arg(minutes).arg(minutes == 1 ? "" : "s");
    if (seconds > 0 || minutes == 0)
        parts << QStringLiteral("%1 second%2").arg(seconds).arg(seconds == 1 ? "" : "s");
    return parts.join(QLatin1Char(' ')) + QStringLiteral(" left");
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Every way out saves first; the game then ends the program.
    event->ignore();
    m_game.Form_QueryUnload();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_word && event->type() == QEvent::FocusIn) {
        // Deferred: focus must not move while Qt is still handing it over.
        QTimer::singleShot(0, this, [this] { m_game.txt_word_GotFocus(); });
        return false;
    }
    if (watched == m_words->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is selected by the press that came first.
        m_game.lst_words.ListIndex = m_words->currentRow();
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
