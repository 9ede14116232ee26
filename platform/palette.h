// The few palette colours the program names by number, as 24-bit RGB.
#pragma once

#include <QtGlobal>

namespace Palette {
constexpr quint32 Black = 0x000000;   // 0
constexpr quint32 DarkRed = 0x800000; // 4
constexpr quint32 Purple = 0x800080;  // 5
constexpr quint32 Olive = 0x808000;   // 6
constexpr quint32 Grey = 0x808080;    // 8
constexpr quint32 Yellow = 0xFFFF00;  // 14
} // namespace Palette
