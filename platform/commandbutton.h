// A command button that Return and the keypad's Enter press while it has the
// focus, as the space bar does, whether or not it is an auto-default button,
// and whose greyed caption stays readable.
#pragma once

#include <QPalette>
#include <QPushButton>

#include <optional>

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The palette with the greyed caption's colour, worked out at the first
    // greyed paint and kept until the palette, the style or the size changes
    // the face. Kept whole, not set afresh at every paint: a palette changed
    // is a new palette to the style, which caches what it draws by the
    // palette's key, so each paint would add a picture to the cache.
    std::optional<QPalette> m_greyedPalette;
};
