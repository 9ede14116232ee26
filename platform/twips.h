// Window designs count in twips: 15 make a pixel at 96 dpi, and Qt's high-dpi
// scaling takes care of larger screens.
#pragma once

#include <QRect>

namespace Twips {

constexpr int PerPixel = 15;

constexpr int px(double twips)
{
    return int(twips / PerPixel + (twips >= 0 ? 0.5 : -0.5));
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

} // namespace Twips
