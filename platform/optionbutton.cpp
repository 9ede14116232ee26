// An option button that takes a click anywhere on it, not only on its circle
// and caption, and whose circle stands out from the window on any palette.
#include "platform/optionbutton.h"

#include "platform/accessiblefactory.h"
#include "platform/contrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

// An option button to a screen reader or a magnifier: its place is the whole
// rectangle that takes its clicks, where Qt reports the circle and caption.
class OptionButtonAccessible : public QAccessibleWidget
{
public:
    explicit OptionButtonAccessible(OptionButton *button)
        : QAccessibleWidget(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return QString(button()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (button()->isEnabled())
            names << toggleAction();
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == toggleAction() || name == pressAction()) {
            if (button()->isEnabled())
                button()->animateClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    OptionButton *button() const { return static_cast<OptionButton *>(widget()); }
};

QAccessibleInterface *optionButtonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<OptionButton *>(object))
        return new OptionButtonAccessible(button);
    return nullptr;
}

} // namespace

OptionButton::OptionButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    installAccessibleFactoryOnce<optionButtonFactory>();
}

// The whole width the window gives the button is its own, as the designs
// have it; the style's default is the circle and the caption only.
bool OptionButton::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

// Styles draw the circle a little darker than the window, which on a light
// window is faint and on a dark one all but invisible. It is drawn again,
// from the window's colour towards its text only as far as a 3:1 contrast
// needs; the keyboard focus keeps the style's own highlighted circle.
void OptionButton::paintEvent(QPaintEvent *event)
{
    QRadioButton::paintEvent(event);
    QStyleOptionButton option;
    initStyleOption(&option);
    if ((option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange))
        return;
    const QPalette &p = palette();
    const QColor window = p.color(QPalette::Window);
    // Over 3:1, for the smoothing of a circle that crosses pixels.
    const QColor ring = Contrast::atLeast(window, p.color(QPalette::WindowText), window, 3.6);
    const QRectF circle = QRectF(style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this))
                              .adjusted(0.5, 0.5, -0.5, -0.5);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ring, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(circle);
}
