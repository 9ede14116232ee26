// The studio splash as a tick-by-tick state machine, apart from any widget:
// the stages, the sliding "A" and "N", the pens that draw the "ESK" mark and
// the widening "PRODUCTION" label. Each tick returns the lines to draw; the
// window only draws them and moves its labels to match.
#pragma once

#include <QList>
#include <QPointF>
#include <QtGlobal>

#include <array>

class SplashAnimation
{
public:
    // A label of pic_display, in its pixels. Left and Width are kept as
    // floats, as the window's design units are finer than a pixel: the
    // sliding letters move by fractions of a pixel on their early ticks.
    struct Label
    {
        float Left = 0;
        float Top = 0;
        float Width = 0;
        float Height = 0;
        bool Visible = true;
    };

    // One straight line on pic_display, end points in its pixels; the colour
    // is RRGGBB.
    struct Line
    {
        QPointF from;
        QPointF to;
        quint32 colour = 0;
    };

    struct Tick
    {
        QList<Line> lines;
        bool stopTimer = false;    // Timer1 must be disabled
        bool showAboutBox = false; // show the About box modally, then unload
    };

    // The window's design at the given twips per pixel: pic_display's inner
    // area is its size less a 2-pixel border on each side (405 x 261 at 15),
    // and the labels start at their design places with "PRODUCTION" hidden.
    explicit SplashAnimation(float twipsPerPixel = 15);

    // Runs each time the window becomes the active window.
    void Form_Activate();
    // One event of Timer1.
    Tick Timer1_Timer();

    float SplashStage = 0;
    float SplashTick = 0;
    float SlideSpeed = 0;
    float MarkOriginX = 0;
    float MarkOriginY = 0;
    QPointF Pen1, Pen2, Pen3, Pen4, Pen5, Pen6, Pen7, Pen8, Pen9;

    std::array<Label, 2> lbl_mover; // (0) "A", (1) "N"
    Label lbl_Bottom;               // "PRODUCTION"
    bool timerEnabled = true;       // Timer1.Enabled

    float scaleWidth() const { return m_scaleWidth; }
    float scaleHeight() const { return m_scaleHeight; }

private:
    enum class Shadow {
        Axis,           // (1.5, 1.5), (2.5, 2.5), (3.5, 3.5)
        Slanted,        // (1, 1.5), (2, 2.5), (3, 3.5)
        RightTwoToFour, // (2, 0), (3, 0), (4, 0)
        RightTwoToFive, // (2, 0) to (5, 0)
    };

    // One pen step: the yellow segment, its grey shadow copies, then the pen
    // moves 2 pixels along each axis on which the stroke runs.
    static void penStep(QList<Line> &lines, QPointF &pen, int dx, int dy, Shadow shadow);
    static void yellow(QList<Line> &lines, QPointF from, QPointF to);
    QPointF mark(float x, float y) const { return {MarkOriginX + x, MarkOriginY + y}; }

    void slide();
    void stage0();
    void stage1(QList<Line> &lines);
    void stage2(QList<Line> &lines);
    void stage3(QList<Line> &lines);
    void stage4(QList<Line> &lines);
    void stage5();
    void endStage();

    float m_scaleWidth;
    float m_scaleHeight;
    float m_pictureLeft;
};
