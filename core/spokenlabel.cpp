// The spoken label and its accessible interface.
#include "core/spokenlabel.h"

#include "platform/accessiblefactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class SpokenLabelAccessible : public QAccessibleWidget
{
public:
    explicit SpokenLabelAccessible(SpokenLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const SpokenLabel *>(widget())->spokenName();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *spokenLabelFactory(const QString &, QObject *object)
{
    if (auto *label = qobject_cast<SpokenLabel *>(object))
        return new SpokenLabelAccessible(label);
    return nullptr;
}

} // namespace

SpokenLabel::SpokenLabel(QWidget *parent)
    : QLabel(parent)
{
    installAccessibleFactoryOnce<spokenLabelFactory>();
}

void SpokenLabel::setSpokenName(std::function<QString()> name)
{
    m_name = std::move(name);
    // QLabel sends a name change with each new text while it has no name
    // of its own; the one set here is never read, the interface answers.
    setAccessibleName(spokenName());
}
