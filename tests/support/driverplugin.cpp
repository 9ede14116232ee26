// The plugin class of a player, shared by the players' modules.
#include "driverplugin.h"

#include <QGenericPlugin>

namespace {

class Plugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "driver.json")

public:
    QObject *create(const QString &key, const QString &) override
    {
        if (key.compare(QLatin1String(DriverPlugin::Key), Qt::CaseInsensitive) != 0)
            return nullptr;
        return DriverPlugin::createDriver();
    }
};

} // namespace

#include "driverplugin.moc"
