// The Enter Word button and its accessible interface.
#include "core/enterwordbutton.h"

#include "core/game.h"
#include "platform/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>

namespace {

// A push button to a screen reader, with a description that is not stored
// but asked for, so that no change of it is ever sent.
class EnterWordAccessible : public QAccessibleWidget
{
public:
    explicit EnterWordAccessible(EnterWordButton *button)
        : QAccessibleWidget(button, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const EnterWordButton *b = button();
        switch (t) {
        case QAccessible::Name:
            return b->accessibleName().isEmpty() ? QString(b->text()).remove(QLatin1Char('&')) : b->accessibleName();
        case QAccessible::Description:
            return b->status();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        s.defaultButton = button()->isDefault();
        return s;
    }

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction()) {
            if (button()->isEnabled())
                button()->animateClick();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    EnterWordButton *button() const { return static_cast<EnterWordButton *>(widget()); }
};

QAccessibleInterface *enterWordFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<EnterWordButton *>(object))
        return new EnterWordAccessible(button);
    return nullptr;
}

} // namespace

EnterWordButton::EnterWordButton(Game &game, const QString &text, QWidget *parent)
    : CommandButton(text, parent)
    , m_game(game)
{
    installAccessibleFactoryOnce<enterWordFactory>();
}

void EnterWordButton::keyPressEvent(QKeyEvent *e)
{
    if (!e->text().isEmpty() && m_game.DemoMode && !e->isAutoRepeat()) {
        // The key ends the demo and does nothing more.
        m_game.cmd_enter_KeyPress(e->text().at(0).unicode());
        e->accept();
        return;
    }
    CommandButton::keyPressEvent(e);
}
