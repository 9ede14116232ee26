// The main window: lays out the controls, forwards each event to the game's
// handler of the same name and renders what the game holds.
#pragma once

#include <QCursor>
#include <QMainWindow>
#include <QStringList>

#include <array>

class Announcer;
class Game;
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
    explicit MainWindow(Game &game, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Shows the game's state; also runs by itself after every change.
    void render();

    static QIcon programIcon();
    // The time left in words, as a screen reader says it: "2 minutes 35 seconds left".
    static QString timeLeftText(int seconds);
    // The letter cursor drawn for a screen of this device pixel ratio.
    static QCursor letterCursor(qreal devicePixelRatio);
    // A word letter by letter, so that a screen reader spells it: "H P A".
    static QString spelled(const QString &word);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenus();
    void buildControls();
    void connectAnnouncements();
    void renderWords();
    QString timeLeftText() const;
    QString statusText() const;
    QString cellDescription(int index) const;
    int selectedWordRow() const;
    bool boardKey(QKeyEvent *event, int fromCell);
    int stepInGrid(int from, int key) const;

    Game &m_game;
    QWidget *m_client = nullptr;
    std::array<QPushButton *, 20> m_cells{};
    QLineEdit *m_word = nullptr;
    QPushButton *m_enter = nullptr;
    QPushButton *m_clear = nullptr;
    QListWidget *m_words = nullptr;
    QStringList m_shownWords; // the rows of m_words
    QLabel *m_scoreHeader = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_timerBar = nullptr;
    QWidget *m_hider = nullptr;
    QAction *m_stopRound = nullptr;
    Announcer *m_announcer = nullptr;
    QCursor m_letterCursor;
};
