// Contrast between two colours as WCAG measures it, and the least change of
// a colour that makes it stand out from a background by a given ratio.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

namespace Contrast {

inline double luminance(const QColor &c)
{
    const auto channel = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `from` itself when it already stands out from `background` by `minimum`;
// otherwise the first colour on the way from `from` to `to` that does, or
// `to` when none does. The themes' own colours are kept wherever they serve.
inline QColor atLeast(const QColor &from, const QColor &to, const QColor &background, double minimum)
{
    constexpr int steps = 64;
    for (int i = 0; i < steps; ++i) {
        const double t = double(i) / steps;
        const QColor c = QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                                          float(from.greenF() + (to.greenF() - from.greenF()) * t),
                                          float(from.blueF() + (to.blueF() - from.blueF()) * t));
        if (ratio(c, background) >= minimum)
            return c;
    }
    return to;
}

} // namespace Contrast
