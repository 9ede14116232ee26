// The About box's sky picture: 640 x 480 pixels with a palette of 65 colours,
// a light blue sky with soft white clouds, drawn by our own code so that no
// image file need be shipped.
#pragma once

#include <QImage>

class SkyPicture
{
public:
    static constexpr int Width = 640;
    static constexpr int Height = 480;
    static constexpr int Colours = 65;

    // The same picture every time; made once, on first use.
    static const QImage &image();

private:
    static QImage draw();
};
