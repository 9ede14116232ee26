// The sky picture: a gradient from light blue at the top to paler blue below,
// with clouds made of soft overlapping ellipses whose edges are roughened by
// value noise, mapped onto a palette that runs from the sky's blue to white.
#include "info/skypicture.h"

#include <QList>
#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// 0 is the deepest blue of the sky, 1 pure white.
QRgb paletteColour(double t)
{
    const auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
    return qRgb(mix(118, 255), mix(174, 255), mix(229, 255));
}

double hashToUnit(int x, int y, int seed)
{
    std::uint32_t h = std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + std::uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

double smooth(double t)
{
    return t * t * (3 - 2 * t);
}

double valueNoise(double x, double y, int seed)
{
    const int x0 = int(std::floor(x));
    const int y0 = int(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const double a = hashToUnit(x0, y0, seed);
    const double b = hashToUnit(x0 + 1, y0, seed);
    const double c = hashToUnit(x0, y0 + 1, seed);
    const double d = hashToUnit(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) + ((c + (d - c) * fx) - (a + (b - a) * fx)) * fy;
}

// Four octaves, in [0, 1].
double fractalNoise(double x, double y)
{
    double sum = 0;
    double amplitude = 0.5;
    double period = 48;
    double total = 0;
    for (int octave = 0; octave < 4; ++octave) {
        sum += amplitude * valueNoise(x / period, y / period, octave + 7);
        total += amplitude;
        amplitude /= 2;
        period /= 2;
    }
    return sum / total;
}

double smoothstep(double edge0, double edge1, double x)
{
    return smooth(std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0));
}

struct Puff
{
    double x, y, rx, ry;
};

// The first cloud's left edge reaches into the top-left corner, the part the
// About box shows.
constexpr std::array<Puff, 17> Puffs = {{
    {262, 92, 62, 30},  {312, 70, 66, 38},  {372, 84, 72, 36},  {432, 100, 56, 26}, {330, 112, 90, 24},
    {96, 262, 70, 28},  {150, 244, 60, 34}, {206, 266, 64, 26},
    {470, 318, 80, 30}, {530, 300, 60, 34}, {586, 326, 50, 24},
    {250, 410, 90, 30}, {320, 394, 60, 32}, {380, 418, 70, 24},
    {580, 170, 46, 20}, {620, 160, 50, 24}, {40, 430, 60, 22},
}};

double cloudDensity(int x, int y)
{
    double field = 0;
    for (const Puff &puff : Puffs) {
        const double dx = (x - puff.x) / puff.rx;
        const double dy = (y - puff.y) / puff.ry;
        field = std::max(field, 1 - (dx * dx + dy * dy));
    }
    const double roughened = field + 0.45 * (fractalNoise(x, y) - 0.5);
    return smoothstep(0.0, 0.55, roughened);
}

} // namespace

const QImage &SkyPicture::image()
{
    static const QImage picture = draw();
    return picture;
}

QImage SkyPicture::draw()
{
    QImage picture(Width, Height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < Colours; ++i)
        table.append(paletteColour(double(i) / (Colours - 1)));
    picture.setColorTable(table);

    // Ordered dithering spreads the gradient over the 65 steps without bands.
    constexpr int Bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < Height; ++y) {
        uchar *row = picture.scanLine(y);
        const double sky = 0.30 + 0.30 * y / (Height - 1);
        for (int x = 0; x < Width; ++x) {
            const double density = cloudDensity(x, y);
            // Clouds are white on top and a touch greyer underneath.
            const double cloud = 1.0 - 0.12 * smoothstep(0.6, 1.0, density) * fractalNoise(x + 300, y);
            const double t = sky + (cloud - sky) * density;
            const double level = t * (Colours - 1) + (Bayer[y % 4][x % 4] + 0.5) / 16 - 0.5;
            row[x] = uchar(std::clamp(int(std::lround(level)), 0, Colours - 1));
        }
    }
    return picture;
}
