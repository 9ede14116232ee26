// The nearest equivalents on this desktop of the fonts the windows were
// designed with: "MS Sans Serif" (Arial's metrics, so Liberation Sans) and the
// "Terminal" bitmap font (a bold monospace).
#pragma once

#include <QFont>

namespace ClassicFonts {

inline QFont sansSerif(double points = 8.25)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                   QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    return f;
}

inline QFont terminal(double points = 9)
{
    QFont f(QStringLiteral("Terminal"));
    f.setFamilies({QStringLiteral("Terminal"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    f.setStyleHint(QFont::TypeWriter);
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace ClassicFonts
