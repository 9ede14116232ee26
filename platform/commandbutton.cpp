// A command button that Return and the keypad's Enter press while it has the
// focus, as the space bar does, whether or not it is an auto-default button,
// whose greyed caption stays readable, and which can be greyed without a
// state change sent to a screen reader.
#include "platform/commandbutton.h"

#include "platform/accessiblefactory.h"
#include "platform/contrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

// A push button to a screen reader, with a description that is not stored
// but asked for, so that no change of it is ever sent.
class DescribedButtonAccessible : public QAccessibleWidget
{
public:
    explicit DescribedButtonAccessible(CommandButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const CommandButton *b = button();
        switch (t) {
        case QAccessible::Name:
            return b->accessibleName().isEmpty() ? QString(b->text()).remove(QLatin1Char('&')) : b->accessibleName();
        case QAccessible::Description:
            return b->description();
        case QAccessible::Help:
            return b->help();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!button()->isAvailable())
            s.disabled = true;
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (button()->isAvailable())
                button()->animateClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    CommandButton *button() const { return static_cast<CommandButton *>(widget()); }
};

QAccessibleInterface *describedButtonFactory(const QString &, QObject *object)
{
    auto *button = qobject_cast<CommandButton *>(object);
    if (button && button->hasDescriber())
        return new DescribedButtonAccessible(button);
    return nullptr;
}

} // namespace

CommandButton::CommandButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    installAccessibleFactoryOnce<describedButtonFactory>();
}

void CommandButton::setAvailable(bool available)
{
    if (available == m_available)
        return;
    m_available = available;
    if (available) {
        setFocusPolicy(m_availableFocusPolicy);
    } else {
        m_availableFocusPolicy = focusPolicy();
        setFocusPolicy(Qt::NoFocus);
        // As Qt does for a button disabled while it has the focus.
        if (window()->focusWidget() == this && !focusNextChild())
            clearFocus();
    }
    update();
}

// The input that Qt keeps from a disabled widget.
bool CommandButton::event(QEvent *event)
{
    if (!m_available) {
        switch (event->type()) {
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
            return false;
        default:
            break;
        }
    }
    return QPushButton::event(event);
}

// Qt lets Return press only an auto-default button, and auto-default makes the
// focused button the dialog's default, which styles draw differently.
void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const bool enterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter arrives with the keypad modifier; any other modifier
    // makes it a different key.
    if (enterKey && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        // Held down, the key presses the button once, as the space bar does.
        if (!event->isAutoRepeat())
            click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A disabled button, such as a letter cell the word has used, greys its
// caption, which themes make as faint as 1.7:1 against the button. It is
// darkened (or, on a dark button, lightened) towards the enabled caption only
// as far as 3:1, so it still reads as greyed. The face is the one the style
// draws, which may be lighter than the palette's button colour.
void CommandButton::paintEvent(QPaintEvent *event)
{
    if (isAvailable()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyleOptionButton option;
    initStyleOption(&option);
    // Drawn as Qt draws a disabled button, which takes no hover or press.
    option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_HasFocus);
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    if (!m_greyedPalette) {
        QImage bevel(size(), QImage::Format_RGB32);
        bevel.fill(option.palette.color(QPalette::Button));
        {
            QPainter painter(&bevel);
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
        }
        const QColor face = bevel.pixelColor(bevel.rect().center());
        // A little over 3:1, for the smoothing at the letters' edges.
        const QColor caption = Contrast::atLeast(option.palette.color(QPalette::Disabled, QPalette::ButtonText),
                                                 option.palette.color(QPalette::Active, QPalette::ButtonText), face,
                                                 3.3);
        m_greyedPalette = option.palette;
        m_greyedPalette->setColor(QPalette::Disabled, QPalette::ButtonText, caption);
    }
    option.palette = *m_greyedPalette;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

void CommandButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange
        || event->type() == QEvent::StyleChange)
        m_greyedPalette.reset();
    QPushButton::changeEvent(event);
}

void CommandButton::resizeEvent(QResizeEvent *event)
{
    m_greyedPalette.reset();
    QPushButton::resizeEvent(event);
}
