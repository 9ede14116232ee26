// The bell: libcanberra opened at the first beep, the toolkit's beep otherwise.
#include "platform/bell.h"

#include <QApplication>

#ifdef SPELLART_HAVE_CANBERRA
#include <QLibrary>

#include <canberra.h>
#endif

namespace {

#ifdef SPELLART_HAVE_CANBERRA
// libcanberra is opened at the first beep, not with the program: it and the
// sound libraries it pulls in would add a tenth to the start-up.
struct Canberra
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;

    static const Canberra &library()
    {
        static const Canberra loaded = [] {
            Canberra c;
            QLibrary library(QStringLiteral("canberra"), 0);
            if (library.load()) {
                c.create = reinterpret_cast<decltype(c.create)>(library.resolve("ca_context_create"));
                c.play = reinterpret_cast<decltype(c.play)>(library.resolve("ca_context_play"));
                c.destroy = reinterpret_cast<decltype(c.destroy)>(library.resolve("ca_context_destroy"));
            }
            if (!c.create || !c.play || !c.destroy)
                return Canberra();
            return c;
        }();
        return loaded;
    }
};
#endif

} // namespace

Bell::~Bell()
{
#ifdef SPELLART_HAVE_CANBERRA
    if (m_context)
        Canberra::library().destroy(static_cast<ca_context *>(m_context));
#endif
}

bool Bell::play()
{
#ifdef SPELLART_HAVE_CANBERRA
    if (!m_tried) {
        m_tried = true;
        // Nothing can be heard on the offscreen or minimal platforms.
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
            const Canberra &canberra = Canberra::library();
            ca_context *context = nullptr;
            if (canberra.create && canberra.create(&context) == CA_SUCCESS)
                m_context = context;
        }
    }
    if (!m_context)
        return false;
    return Canberra::library().play(static_cast<ca_context *>(m_context), 0, CA_PROP_EVENT_ID,
                                    "bell-window-system", CA_PROP_EVENT_DESCRIPTION, "Refused", nullptr)
        == CA_SUCCESS;
#else
    return false;
#endif
}

void Bell::beep()
{
    ++m_beeps;
    if (!play())
        QApplication::beep();
}
