// The studio splash's ticks and the geometry of the "ESK" mark.
//
// The mark, relative to its origin (the centre of pic_display), y downward:
// three letters 144 pixels high, from 70 above the origin to 74 below it, 72
// wide and 30 apart. "E" stands from x -138 to -66, "S" from -36 to 36 and "K"
// from 66 to 138. The "S" is angular: a top bar, a short stem on the left, a
// diagonal through the origin, a short stem on the right and a bottom bar.
//
//   stage 1  Pen1 and Pen2 draw the diagonal of the "S" outward from the
//            origin and bend into its stems.
//   stage 2  Pen5 the top bar of the "S", Pen6 the rest of its right stem and
//            its bottom bar; Pen3 the top arm of the "E", Pen4 the upper half of
//            its spine; Pen7 the arm of the "K" down to the spine, Pen8 the
//            upper half of the "K"'s spine.
//   stage 3  Pen6 the last step of the bottom bar; Pen4 and Pen8 the lower
//            halves of both spines; Pen7 the leg of the "K"; Pen9 the middle
//            arm of the "E".
//   stage 4  Pen3 the bottom arm of the "E".
//
// Shadows fall to the right and downward; every stroke and its shadow stay
// within 146 pixels either side of the origin, 70 above and 78 below.
#include "info/splashanimation.h"

#include "info/infolayout.h"
#include "platform/palette.h"

namespace {

// A stage ends on this tick of it: 36 pen steps of 2 pixels draw a stroke 72
// pixels long on its axis.
constexpr int StrokeTicks = 36;

} // namespace

SplashAnimation::SplashAnimation(float twipsPerPixel)
{
    using namespace InfoLayout::Splash;
    const auto pixels = [twipsPerPixel](const int (&twips)[4], bool visible) {
        return Label{twips[0] / twipsPerPixel, twips[1] / twipsPerPixel, twips[2] / twipsPerPixel,
                     twips[3] / twipsPerPixel, visible};
    };
    m_scaleWidth = PictureWidth / twipsPerPixel - 2 * InfoLayout::PictureBorder;
    m_scaleHeight = PictureHeight / twipsPerPixel - 2 * InfoLayout::PictureBorder;
    // The window measures pic_display's Left in its own unit, twips.
    m_pictureLeft = PictureLeft;
    lbl_mover[0] = pixels(MoverA, true);
    lbl_mover[1] = pixels(MoverN, true);
    lbl_Bottom = pixels(Bottom, false);
}

void SplashAnimation::Form_Activate()
{
    SplashStage = 0;
    SplashTick = 0;
    SlideSpeed = 0;
}

SplashAnimation::Tick SplashAnimation::Timer1_Timer()
{
    Tick tick;
    SplashTick += 1;
    slide();
    switch (int(SplashStage)) {
    case 0:
        stage0();
        break;
    case 1:
        stage1(tick.lines);
        break;
    case 2:
        stage2(tick.lines);
        break;
    case 3:
        stage3(tick.lines);
        break;
    case 4:
        stage4(tick.lines);
        break;
    case 5:
        stage5();
        break;
    case 6:
        // The pause; SplashTick is not reset, stage 7 follows on the next tick.
        if (SplashTick > 50)
            SplashStage += 1;
        break;
    default:
        timerEnabled = false;
        tick.stopTimer = true;
        tick.showAboutBox = true;
        break;
    }
    return tick;
}

void SplashAnimation::slide()
{
    // Each Left is read back from its label, so the letters move on from
    // wherever the last tick left them.
    if (lbl_mover[1].Left > m_scaleWidth / 2 + 1) {
        SlideSpeed += 0.019f;
        lbl_mover[1].Left = lbl_mover[1].Left - SlideSpeed;
        lbl_mover[0].Left = lbl_mover[0].Left + SlideSpeed;
    }
}

void SplashAnimation::endStage()
{
    SplashTick = 0;
    SplashStage += 1;
}

void SplashAnimation::yellow(QList<Line> &lines, QPointF from, QPointF to)
{
    lines.append({from, to, Palette::Yellow});
}

void SplashAnimation::penStep(QList<Line> &lines, QPointF &pen, int dx, int dy, Shadow shadow)
{
    const QPointF to = pen + QPointF(2 * dx, 2 * dy);
    yellow(lines, pen, to);
    const auto copy = [&](qreal x, qreal y) {
        lines.append({pen + QPointF(x, y), to + QPointF(x, y), Palette::Grey});
    };
    switch (shadow) {
    case Shadow::Axis:
        copy(1.5, 1.5);
        copy(2.5, 2.5);
        copy(3.5, 3.5);
        break;
    case Shadow::Slanted:
        copy(1, 1.5);
        copy(2, 2.5);
        copy(3, 3.5);
        break;
    case Shadow::RightTwoToFour:
        copy(2, 0);
        copy(3, 0);
        copy(4, 0);
        break;
    case Shadow::RightTwoToFive:
        copy(2, 0);
        copy(3, 0);
        copy(4, 0);
        copy(5, 0);
        break;
    }
    pen = to;
}

void SplashAnimation::stage0()
{
    MarkOriginX = m_scaleWidth / 2;
    MarkOriginY = m_scaleHeight / 2;
    Pen1 = mark(0, 0);
    Pen2 = mark(0, 0);
    SplashTick = 0;
    SplashStage = 1;
}

void SplashAnimation::stage1(QList<Line> &lines)
{
    const int tick = int(SplashTick);
    // Pen2: down the diagonal of the "S" for 18 steps, then down its right stem.
    if (tick <= 18)
        penStep(lines, Pen2, 1, 1, Shadow::RightTwoToFour);
    else
        penStep(lines, Pen2, 0, 1, Shadow::Axis);
    if (tick == 19) {
        // The stem's shadow starts lower than the diagonal's ends, leaving a
        // small triangle of black at the bend; three short grey segments fill it.
        const QPointF bend = Pen2 - QPointF(0, 2);
        lines.append({bend + QPointF(2, 1), bend + QPointF(4, 1), Palette::Grey});
        lines.append({bend + QPointF(3, 2), bend + QPointF(4, 2), Palette::Grey});
        lines.append({bend + QPointF(4, 2), bend + QPointF(4, 3), Palette::Grey});
    }
    // Both pens leave the origin on tick 1, each shadow falling beside the
    // other's first step; Pen2's first step is drawn once more so that the
    // centre of the "S" is yellow whichever pixels a scaled display gives them.
    if (tick == 2)
        yellow(lines, mark(0, 0), mark(2, 2));
    // Pen1: up the diagonal, up the left stem to the top, one step into the bar.
    if (tick <= 18)
        penStep(lines, Pen1, -1, -1, Shadow::RightTwoToFour);
    else if (tick < StrokeTicks)
        penStep(lines, Pen1, 0, -1, Shadow::Axis);
    else
        penStep(lines, Pen1, 1, 0, Shadow::Axis);

    if (tick == StrokeTicks) {
        // Pen1 stopped at (-34, -70), Pen2 at (36, 72).
        Pen3 = Pen1 + QPointF(-104, 0); // top left of the "E"
        Pen4 = Pen3;
        Pen5 = Pen1 + QPointF(-2, 0); // top left of the "S"
        Pen6 = Pen2;
        Pen7 = Pen1 + QPointF(172, 0); // top right of the "K"
        Pen8 = Pen1 + QPointF(100, 0); // top of the "K"'s spine
        // Back to the bends of the "S", where the joints are closed in stage 2.
        Pen1 += QPointF(-2, 34);
        Pen2 += QPointF(0, -36);
        endStage();
    }
}

void SplashAnimation::stage2(QList<Line> &lines)
{
    const int tick = int(SplashTick);
    if (tick <= 5) {
        // At the upper bend the shadow of the left stem falls on the last
        // two steps of the diagonal; these repaint both bends of the "S".
        yellow(lines, Pen1 + QPointF(4, 4), Pen1);
        yellow(lines, Pen1, Pen1 + QPointF(0, -2));
        yellow(lines, Pen2 - QPointF(4, 4), Pen2);
        yellow(lines, Pen2, Pen2 + QPointF(0, 2));
    }
    penStep(lines, Pen3, 1, 0, Shadow::Axis);
    penStep(lines, Pen4, 0, 1, Shadow::Axis);
    penStep(lines, Pen5, 1, 0, Shadow::Axis);
    if (tick == 1)
        penStep(lines, Pen6, 0, 1, Shadow::Axis); // the stem's last step
    else
        penStep(lines, Pen6, -1, 0, Shadow::Axis);
    penStep(lines, Pen7, -1, 1, Shadow::RightTwoToFour);
    penStep(lines, Pen8, 0, 1, Shadow::Axis);

    if (tick == StrokeTicks) {
        Pen9 = Pen4; // the middle of the "E"'s spine
        endStage();
    }
}

void SplashAnimation::stage3(QList<Line> &lines)
{
    const int tick = int(SplashTick);
    if (tick == 1)
        penStep(lines, Pen6, -1, 0, Shadow::Axis);
    penStep(lines, Pen4, 0, 1, Shadow::Axis);
    penStep(lines, Pen7, 1, 1, Shadow::RightTwoToFive);
    if (tick <= 26)
        penStep(lines, Pen9, 1, 0, Shadow::Slanted);
    penStep(lines, Pen8, 0, 1, Shadow::Axis);

    if (tick == StrokeTicks) {
        Pen3 = Pen4; // the foot of the "E"'s spine
        endStage();
    }
}

void SplashAnimation::stage4(QList<Line> &lines)
{
    penStep(lines, Pen3, 1, 0, Shadow::Axis);
    if (int(SplashTick) == StrokeTicks) {
        lbl_Bottom.Visible = true;
        endStage();
    }
}

void SplashAnimation::stage5()
{
    // Pixels of pic_display against twips of the window: 120 is where
    // pic_display stands in twips, and the design relies on that number.
    if (lbl_Bottom.Left > m_pictureLeft) {
        lbl_Bottom.Left -= 2;
        lbl_Bottom.Width += 4;
        return;
    }
    endStage();
}
