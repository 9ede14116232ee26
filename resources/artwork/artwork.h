// The program's artwork, drawn in code: its icon (a pencil drawing a looped
// line) and the letter cursor (a white-gloved hand holding a yellow pen).
#pragma once

#include <QByteArray>
#include <QImage>

class Artwork
{
public:
    // The icon, size x size pixels; 16 pixels and less have a drawing of
    // their own, which reads at that size.
    static QImage icon(int size);
    // The same, drawn when the program was built, for the sizes every window
    // of the program carries; drawn now for any other size.
    static QImage bakedIcon(int size);
    static constexpr int BakedIconSizes[] = {16, 32, 48, 64};
    // The icon as scalable vector graphics: the drawing of the larger sizes.
    static QByteArray iconSvg();
    // The letter cursor, 32 x 32 at scale 1 (64 x 64 at scale 2, for screens
    // of twice the density), the pen's tip at (6, 30) times the scale.
    static QImage letterCursor(int scale);
    static constexpr int TipX = 6;
    static constexpr int TipY = 30;
};
