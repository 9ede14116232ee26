// A command button that Return and the keypad's Enter press while it has the
// focus, as the space bar does, whether or not it is an auto-default button,
// and whose greyed caption stays readable.
#pragma once

#include <QPushButton>

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
