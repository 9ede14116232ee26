// The program's artwork, drawn in code: its icon (a pencil drawing a looped
// line) and the letter cursor (a white-gloved hand holding a yellow pen).
#pragma once

#include <QImage>

class Artwork
{
public:
    // The icon, size x size pixels.
    static QImage icon(int size);
    // The letter cursor, 32 x 32 at scale 1 (64 x 64 at scale 2, for screens
    // of twice the density), the pen's tip at (6, 30) times the scale.
    static QImage letterCursor(int scale);
    static constexpr int TipX = 6;
    static constexpr int TipY = 30;
};
