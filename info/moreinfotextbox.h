// The text box of the More Info window: read-only, and it hands its key
// presses, mouse moves and focus to the window's handlers.
#pragma once

#include <QPlainTextEdit>

#include <functional>

class MoreInfoTextBox : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit MoreInfoTextBox(QWidget *parent = nullptr);
    // Once read-only: the caret then moves by keys.
    void setReadOnlyByKeys();

    // Gets the character typed; setting it to 0 discards the key.
    std::function<void(int &KeyAscii)> KeyPress;
    // Runs after the box has dealt with the move itself.
    std::function<void()> MouseMove;
    std::function<void()> GotFocus;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
