// The nearest equivalents on this desktop of the fonts the windows were
// designed with: "MS Sans Serif" (Arial's metrics, so Liberation Sans) and the
// "Terminal" bitmap font (a bold monospace); and the fitting that keeps every
// caption whole when only wider fonts are installed.
#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

class QWidget;

namespace ClassicFonts {

// Fonts are set on the windows and their controls, never left to the
// application font, which a platform theme may replace at any time. Every
// attribute is pinned, so none of the theme's font comes through.
inline void pin(QFont &f)
{
    f.setStretch(QFont::Unstretched);
    f.setLetterSpacing(QFont::PercentageSpacing, 100);
    f.setWordSpacing(0);
    f.setCapitalization(QFont::MixedCase);
    f.setUnderline(false);
    f.setOverline(false);
    f.setStrikeOut(false);
    f.setKerning(true);
}

// Of the families, in order of preference, the first one installed alone;
// all of them when none is (or before the application exists), for the font
// matching to choose from. A font that names an installed family first costs
// no search through every font on the system when it is loaded.
QStringList installedFirst(const QStringList &families);

// Families with the narrow metrics the designs were made for come first, so
// that captions and help lines fit their boxes; any sans-serif serves when
// none is installed.
inline QFont sansSerif(double points = 8.25, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setFamilies(installedFirst({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Arial"), QStringLiteral("Nimbus Sans"),
                                  QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"),
                                  QStringLiteral("Sans Serif")}));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    pin(f);
    return f;
}

inline QFont terminal(double points = 9)
{
    QFont f(QStringLiteral("Terminal"));
    f.setFamilies(installedFirst(
        {QStringLiteral("Terminal"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}));
    f.setStyleHint(QFont::TypeWriter);
    // A cell shows one letter, which looks the same shaped or not: drawn
    // straight from the character map, the shaper's tables for this face are
    // never loaded. Scripts that need shaping are still shaped.
    f.setStyleStrategy(QFont::PreferNoShaping);
    f.setPointSizeF(points);
    f.setBold(true);
    pin(f);
    return f;
}

// The font at the largest size, from its own size down by quarter points, at
// which fits() holds; the smallest size tried when it never does.
QFont largestFitting(const QFont &font, const std::function<bool(const QFont &)> &fits);

// Whether a label, button or frame shows its caption whole in this font.
bool captionFits(const QWidget *control, const QFont &font);

// Sets the window's font, and that of each label, button and frame in it,
// from what each has now, all made smaller by one factor only as far as
// every caption then shows whole (not at all with the fonts the designs were
// made for). Fixed-pitch text, the letter cells, is left as it is.
void fitCaptions(QWidget *window);

} // namespace ClassicFonts
