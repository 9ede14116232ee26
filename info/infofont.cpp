// The fonts of the information windows.
#include "info/infofont.h"

#include <QStringList>

// Builds a font from a list of families tried in order, so the first one installed wins; the style
// hint steers the choice when none is.
QFont InfoFont::sansSerif(qreal pointSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Sans Serif"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
