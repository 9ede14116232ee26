// A command button that Return and the keypad's Enter press while it has the
// focus, as the space bar does, whether or not it is an auto-default button,
// whose greyed caption stays readable, and which can be greyed without a
// state change sent to a screen reader.
#include "platform/commandbutton.h"

#include "platform/accessiblefactory.h"
#include "platform/contrast.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QAccessibleWidget>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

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
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isAvailable()) {
        paintButton(option, event->region());
        return;
    }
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
    paintButton(option, event->region());
}

// Buttons laid edge to edge may overlap by a pixel, and a button repainted
// (as a press or the pointer's hover does at once) then repaints the strip it
// shares with each neighbour: the neighbour's caption lies nowhere in such a
// strip, so only its face is drawn there, which is all the strip shows.
void CommandButton::paintButton(const QStyleOptionButton &option, const QRegion &region)
{
    QStylePainter painter(this);
    const bool captionOutside = !(option.state & QStyle::State_HasFocus)
        && !region.intersects(style()->subElementRect(QStyle::SE_PushButtonContents, &option, this));
    if (!captionOutside) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    // The style works out the face's colours each time before it finds the
    // face it drew before; a strip is repainted for every neighbour of every
    // press, so the face is kept here, as the style drew it, once for all the
    // buttons that share its look. Copied onto a clear picture, the style's
    // drawing is the same pixels, and so is drawing that picture.
    struct Face
    {
        const QStyle *style;
        QStyle::State state;
        QStyleOptionButton::ButtonFeatures features;
        qint64 palette;
        QPalette::ColorGroup group;
        Qt::LayoutDirection direction;
        QSize size;
        qreal ratio;
        QPixmap pixmap;
    };
    static QList<Face> faces; // the latest first
    // Let go with the application, before the pictures' platform is.
    static const bool cleared = [] {
        qAddPostRoutine([] { faces.clear(); });
        return true;
    }();
    Q_UNUSED(cleared);
    const qreal ratio = devicePixelRatioF();
    const auto same = [&](const Face &f) {
        return f.style == style() && f.state == option.state && f.features == option.features
            && f.palette == option.palette.cacheKey() && f.group == option.palette.currentColorGroup()
            && f.direction == option.direction && f.size == option.rect.size() && f.ratio == ratio;
    };
    const auto found = std::find_if(faces.begin(), faces.end(), same);
    if (found == faces.end()) {
        QPixmap pixmap((QSizeF(option.rect.size()) * ratio).toSize());
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        {
            QPainter onPixmap(&pixmap);
            style()->drawControl(QStyle::CE_PushButtonBevel, &option, &onPixmap, this);
        }
        // A few looks at a time: enabled, hovered, pressed.
        constexpr qsizetype MostFaces = 6;
        if (faces.size() >= MostFaces)
            faces.removeLast();
        faces.prepend({style(), option.state, option.features, option.palette.cacheKey(),
                       option.palette.currentColorGroup(), option.direction, option.rect.size(), ratio, pixmap});
    } else if (found != faces.begin()) {
        std::rotate(faces.begin(), found, found + 1);
    }
    painter.drawPixmap(option.rect.topLeft(), faces.first().pixmap);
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
