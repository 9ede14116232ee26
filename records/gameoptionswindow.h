// The Game Options window: three pairs of option buttons and "Start New Game",
// drawn from a GameOptionsForm, which stores each choice at once.
#pragma once

#include "records/gameoptionsform.h"

#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

class GameOptionsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GameOptionsWindow(GameOptionsForm &form, QWidget *parent = nullptr);

    GameOptionsForm &form() { return m_form; }

    // There is no Cancel: Escape and the window manager's close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void render();
    void startNewGame();

    GameOptionsForm &m_form;
    std::array<QRadioButton *, GameOptionsForm::ButtonCount> m_buttons {};
    QPushButton *m_startNewGame = nullptr;
    bool m_rendering = false;
    int m_turnedOn = -1; // the button a click under way has just turned on
};
