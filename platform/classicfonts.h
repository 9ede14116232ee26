// The nearest equivalents on this desktop of the fonts the windows were
// designed with: "MS Sans Serif" (Arial's metrics, so Liberation Sans) and the
// "Terminal" bitmap font (a bold monospace).
#pragma once

#include <QFont>

namespace ClassicFonts {

// Families with the narrow metrics the designs were made for come first, so
// that captions and help lines fit their boxes; any sans-serif serves when
// none is installed.
inline QFont sansSerif(double points = 8.25, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                   QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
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
