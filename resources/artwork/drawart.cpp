// Saves the program's icon in every size as the PNG files that are installed
// with it, and as the scalable SVG. Run it after a change of design: drawart <resources folder>.
#include "resources/artwork/artwork.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawart <resources folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = Artwork::icon(size).save(dir + QStringLiteral("/icons/spellart-%1.png").arg(size)) && ok;
    QFile svg(dir + QStringLiteral("/icons/spellart.svg"));
    ok = svg.open(QIODevice::WriteOnly) && svg.write(Artwork::iconSvg()) == Artwork::iconSvg().size() && ok;
    return ok ? 0 : 1;
}
