// A command button that Return and the keypad's Enter press while it has the
// focus, as the space bar does, whether or not it is an auto-default button,
// and whose greyed caption stays readable. What it tells a screen reader
// beyond its caption may be worked out at the moment it is read, so that a
// change of it is never sent.
#pragma once

#include <QPalette>
#include <QPushButton>

#include <functional>
#include <optional>

class QStyleOptionButton;

class CommandButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommandButton(const QString &text, QWidget *parent = nullptr);

    // The accessible description, asked for each time it is read. Set it
    // before anything reads the button: it chooses the button's interface.
    void setDescriber(std::function<QString()> describer) { m_describer = std::move(describer); }
    bool hasDescriber() const { return bool(m_describer); }
    QString description() const { return m_describer ? m_describer() : QString(); }
    // The accessible help text, asked for each time it is read, as the
    // description is; only with a describer.
    void setHelper(std::function<QString()> helper) { m_helper = std::move(helper); }
    QString help() const { return m_helper ? m_helper() : QString(); }

    // Greyed and deaf to clicks and the Tab key, as a disabled button is, but
    // without a state change sent to a screen reader: the state is reported
    // when one asks. A word's Return frees each of its letter cells at once,
    // and a change sent for each would flood a screen reader. Reported by the
    // interface that a describer chooses.
    void setAvailable(bool available);
    bool isAvailable() const { return m_available && isEnabled(); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void paintButton(const QStyleOptionButton &option, const QRegion &region);

    // The palette with the greyed caption's colour, worked out at the first
    // greyed paint and kept until the palette, the style or the size changes
    // the face. Kept whole, not set afresh at every paint: a palette changed
    // is a new palette to the style, which caches what it draws by the
    // palette's key, so each paint would add a picture to the cache.
    std::optional<QPalette> m_greyedPalette;
    std::function<QString()> m_describer;
    std::function<QString()> m_helper;
    bool m_available = true;
    // The focus policy to go back to once available again.
    Qt::FocusPolicy m_availableFocusPolicy = Qt::StrongFocus;
};
