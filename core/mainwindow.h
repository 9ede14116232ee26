// The main window: lays out the controls, forwards each event to the game's
// handler of the same name and renders what the game holds.
#pragma once

#include "core/board.h"

#include <QCursor>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

class Announcer;
class CommandButton;
class EnterWordButton;
class Game;
class KeyboardPlayer;
class MenuFocusHold;
class Speaker;
class SpokenLabel;
class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // Typed keys go to `player`; `speaker` gives the controls their spoken
    // texts and says the game's events.
    MainWindow(Game &game, KeyboardPlayer &player, Speaker &speaker, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the game's state; also runs by itself after every change.
    void render();

    // The window's own description, read by a screen reader with the window:
    // the keys, the first time the window is read and on a where-am-I, not
    // on every return from a dialog.
    QString spokenDescription() const;
    // Enter Word's description: its status, and with a Qt that has no help
    // text for a screen reader, the keys when asked again.
    QString enterWordDescription();
    // Enter Word's help text: the keys when asked again.
    QString enterWordHelp();

    static QIcon programIcon();
    // The letter cursor drawn for a screen of this device pixel ratio.
    static QCursor letterCursor(qreal devicePixelRatio);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;

private:
    void afterMenu(std::function<void()> open);
    void buildMenus();
    void buildControls();
    void connectAnnouncements();
    void renderWords();
    void renderCursors();
    int selectedWordRow() const;
    bool boardKey(QKeyEvent *event, QObject *watched);

    Game &m_game;
    QWidget *m_client = nullptr;
    std::array<CommandButton *, Board::Cells> m_cells{};
    QLineEdit *m_word = nullptr;
    EnterWordButton *m_enter = nullptr;
    QPushButton *m_clear = nullptr;
    QListWidget *m_words = nullptr;
    QStringList m_shownWords; // the rows of m_words
    QLabel *m_scoreHeader = nullptr;
    SpokenLabel *m_score = nullptr;
    SpokenLabel *m_timerBar = nullptr;
    QWidget *m_hider = nullptr;
    QAction *m_stopRound = nullptr;
    Announcer *m_announcer = nullptr;
    MenuFocusHold *m_menuFocus = nullptr;
    KeyboardPlayer *m_player;
    Speaker *m_speaker;
    // Drawn once the first frame is on the screen: drawing it first kept the
    // window off the screen longer. Until then a cell shows the arrow.
    std::optional<QCursor> m_letterCursor;
    bool m_letterCursorPending = false;
    bool m_beenActive = false;
    bool m_keysQuiet = false; // back from a dialog, until the next key
    // When Enter Word's description was first read since it got the focus; -1 until then.
    qint64 m_enterReadAt = -1;
    // Until Enter Word gets the focus again after its first reading: the
    // window's first focus, which tells the keys.
    bool m_enterFirstFocus = true;
    // Whether Enter Word is read again after the reading its focus brought.
    bool enterAskedAgain();
};
