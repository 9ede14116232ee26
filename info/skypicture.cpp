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
constexpr std::array<Puff, 20> Puffs = {{
    {196, 88, 44, 22},  {238, 70, 58, 34},  {296, 58, 62, 36},  {352, 80, 70, 32},  {410, 96, 48, 22},
    {282, 104, 96, 22}, {96, 262, 64, 24},  {146, 240, 54, 32}, {204, 262, 60, 24}, {150, 280, 80, 16},
    {470, 318, 74, 26}, {528, 296, 56, 32}, {584, 322, 46, 22}, {250, 410, 84, 26}, {318, 392, 58, 30},
    {378, 414, 66, 22}, {582, 168, 42, 18}, {624, 156, 46, 24}, {36, 430, 56, 20},  {560, 40, 30, 12},
}};

double cloudDensity(int x, int y)
{
    double field = 0;
    for (const Puff &puff : Puffs) {
        const double dx = (x - puff.x) / puff.rx;
        const double dy = (y - puff.y) / puff.ry;
        field = std::max(field, 1 - (dx * dx + dy * dy));
    }
    const double roughened = field + 0.7 * (fractalNoise(x, y) - 0.5);
    return smoothstep(-0.05, 0.75, roughened);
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
