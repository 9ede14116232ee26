// A main window with the same kinds of controls as the game's: a menu bar,
// twenty buttons, a list, a line edit, two labels and a 500 ms timer. The
// buttons add their letter to the line edit, and Return in it moves the word
// to the list, for the benchmark of word entry.
#pragma once

#include <QMainWindow>
#include <QTimer>

class QLabel;

class MinimalWindow : public QMainWindow
{
    Q_OBJECT

public:
    MinimalWindow();

private:
    void tick();

    QTimer m_timer;
    QLabel *m_clock = nullptr;
};
