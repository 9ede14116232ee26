// The main window's design, in twips.
#pragma once

#include "platform/twips.h"

namespace MainLayout {

using Twips::px;
using Twips::rect;

constexpr int ClientWidth = 7665, ClientHeight = 3840;
constexpr int WindowLeft = 1515, WindowTop = 2925;

// The pitch is 15 twips less than the cell size both ways, so neighbouring cells overlap by that
// much.
constexpr int CellLeft = 120, CellTop = 120, CellPitchX = 840, CellPitchY = 720;
constexpr int CellWidth = 855, CellHeight = 735;
constexpr QRect letterCell(int index)
{
    // Row by row, five to a row: index 7 is column 2, row 1, so left 1800, top 840.
    return rect(CellLeft + CellPitchX * (index % 5), CellTop + CellPitchY * (index / 5), CellWidth, CellHeight);
}

constexpr QRect txt_word = rect(120, 3240, 1815, 285);
constexpr QRect cmd_enter = rect(2160, 3240, 975, 375);
constexpr QRect cmd_clear = rect(3360, 3240, 975, 375);
constexpr QRect lst_words = rect(4560, 120, 2655, 3180);
constexpr QRect lbl_ScoreHeader = rect(4560, 3480, 855, 255);
constexpr QRect lbl_Score = rect(5640, 3480, 1455, 255);
constexpr int TimerLeft = 7320, TimerWidth = 255;
constexpr int TimerTop = 120, TimerHeight = 3255;
// Spans the bar's width and starts 15 twips above its full-height bottom, 120 + 3255 = 3375,
// covering whatever reaches below 3360.
constexpr QRect lbl_Hider = rect(7200, 3360, 495, 495);

} // namespace MainLayout
