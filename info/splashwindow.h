// The studio splash, frm_EskProduction1: draws what SplashAnimation says on
// each tick, then shows the About box and closes itself once that is closed.
#pragma once

#include "info/splashanimation.h"

#include <QDialog>

#include <array>

class PictureBox;
class QLabel;
class QPainter;
class QTimer;

class SplashWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SplashWindow(QWidget *parent = nullptr);

    const SplashAnimation &animation() const { return m_animation; }
    const PictureBox *pictureBox() const { return pic_display; }

    // Draws one tick's lines as the window does, aliased like the desktop's
    // own line drawing.
    static void drawLines(QPainter &painter, const QList<SplashAnimation::Line> &lines);

    // The timer asks for an event every millisecond; desktop timers of the
    // kind the animation was made for deliver at most 64 a second, and that
    // pace is what makes the mark be seen being drawn.
    static constexpr int RequestedInterval = 1;
    static constexpr int DesktopTimerResolution = 16;

public slots:
    // The splash ends only through the About box: Escape and a close request
    // from the window manager do nothing.
    void reject() override;

protected:
    bool event(QEvent *event) override;

private slots:
    void Timer1_Timer();

private:
    void showLabels();

    SplashAnimation m_animation;
    QTimer *Timer1;
    PictureBox *pic_display;
    std::array<QLabel *, 2> lbl_mover;
    QLabel *lbl_Bottom;
};
