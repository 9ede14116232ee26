// The designs of the information windows, in twips (15 twips make a pixel at
// 96 dpi; Qt's high-dpi scaling takes care of larger screens). A window's rect
// is that of its client area on the screen; a control's is relative to its
// container.
#pragma once

#include "platform/twips.h"

namespace InfoLayout {

constexpr int TwipsPerPixel = Twips::PerPixel;
using Twips::px;
using Twips::rect;

// A picture box's sunken border, on each side, in pixels; its scale width and
// height count only what lies inside.
constexpr int PictureBorder = 2;

namespace HowTo {
constexpr QRect frm_HowTo = rect(2715, 2775, 4995, 4140);
constexpr QRect txt_HowTo = rect(120, 120, 4695, 3855);
} // namespace HowTo

namespace MoreInfo {
constexpr QRect frm_MoreInfo = rect(2430, 1320, 3885, 4110);
constexpr QRect txt_MoreInfo = rect(120, 120, 3615, 3855);
} // namespace MoreInfo

namespace About {
constexpr QRect frm_about_author = rect(1290, 2205, 3765, 3375);
constexpr QRect pic_background = rect(240, 120, 3255, 1575);
constexpr int CreditWidth = 3255;
constexpr int CreditHeight = 255;
constexpr int CreditPitch = 240; // credit i stands at Top 240 x i
constexpr QRect frame_sysinfo = rect(120, 1800, 3495, 975);
constexpr QRect lbl_physicalmem = rect(120, 240, 2055, 255);
constexpr QRect lbl_physmem = rect(2160, 240, 1215, 255);
constexpr QRect lbl_resourcesavailable = rect(120, 600, 1335, 255);
constexpr QRect lbl_systemfree = rect(2880, 600, 495, 255);
constexpr QRect cmd_MoreInfo = rect(240, 2880, 1455, 375);
constexpr QRect cmd_close = rect(2160, 2880, 1335, 375);
} // namespace About

namespace Splash {
constexpr QRect frm_EskProduction1 = rect(1965, 1815, 6390, 4245);
constexpr int PictureLeft = 120, PictureTop = 120, PictureWidth = 6135, PictureHeight = 3975;
constexpr QRect pic_display = rect(PictureLeft, PictureTop, PictureWidth, PictureHeight);
// Labels in pic_display, in twips: Left, Top, Width, Height.
constexpr int MoverA[4] = {-480, 240, 615, 495};
constexpr int MoverN[4] = {6000, 240, 495, 495};
constexpr int Bottom[4] = {3000, 3360, 135, 495};
} // namespace Splash

} // namespace InfoLayout
