// The studio splash window.
#include "info/splashwindow.h"

#include "info/aboutbox.h"
#include "platform/background.h"
#include "platform/classicfonts.h"
#include "info/infolayout.h"
#include "info/picturebox.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>

// Plays the splash by passing each timer event to m_animation, which holds all the state, and
// copying the result to the screen. The constructor builds the picture box and three labels,
// places them from the animation's starting state and starts the timer. From then on Timer1_Timer
// paints the tick's lines, moves the labels and, when told to, runs the About box and closes the
// dialog.
SplashWindow::SplashWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    using namespace InfoLayout::Splash;
    setObjectName(QStringLiteral("frm_EskProduction1"));
    setWindowTitle(tr("An ESK Production"));
    setGeometry(frm_EskProduction1);
    setFixedSize(frm_EskProduction1.size());
    setBackground(this, 0x808080);

    pic_display = new PictureBox(InfoLayout::Splash::pic_display, Qt::black, this);
    pic_display->setObjectName(QStringLiteral("pic_display"));

    const QFont font = ClassicFonts::sansSerif(18);
    const auto label = [&](const QString &caption, const char *name) {
        auto *l = new QLabel(caption, pic_display->area());
        l->setObjectName(QLatin1String(name));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setFont(font);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0x800080));
        l->setPalette(p);
        return l;
    };
    lbl_mover[0] = label(QStringLiteral("A"), "lbl_mover_0");
    lbl_mover[1] = label(QStringLiteral("N"), "lbl_mover_1");
    lbl_Bottom = label(QStringLiteral("PRODUCTION"), "lbl_Bottom");
    showLabels();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // A coarse timer spins in Qt unless it is precise.
    Timer1->setTimerType(Qt::PreciseTimer);
    // The larger value wins: max(1, 16) gives 16 ms, about 62 ticks a second.
    Timer1->setInterval(std::max(RequestedInterval, DesktopTimerResolution));
    connect(Timer1, &QTimer::timeout, this, &SplashWindow::Timer1_Timer);
    Timer1->start();
}

// Left empty because QDialog sends both Escape and a close event here. done() does not pass
// through it, so Timer1_Timer can still end the dialog.
void SplashWindow::reject()
{
}

bool SplashWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        m_animation.Form_Activate();
    return QDialog::event(event);
}

void SplashWindow::drawLines(QPainter &painter, const QList<SplashAnimation::Line> &lines)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const SplashAnimation::Line &line : lines) {
        // QColor built from a QRgb ignores the alpha byte, so a plain RRGGBB value draws opaque.
        painter.setPen(QPen(QColor(QRgb(line.colour)), 1));
        painter.drawLine(line.from, line.to);
    }
}

void SplashWindow::showLabels()
{
    // Rounds to the nearest pixel: a Left of 10.4 shows at 10, 10.6 at 11. The fraction stays in
    // m_animation, so small steps still add up over several ticks.
    const auto place = [](QLabel *label, const SplashAnimation::Label &state) {
        // The labels keep fractions of a pixel; the screen shows whole ones.
        label->setGeometry(int(std::lround(state.Left)), int(std::lround(state.Top)), int(std::lround(state.Width)),
                           int(std::lround(state.Height)));
        label->setVisible(state.Visible);
    };
    place(lbl_mover[0], m_animation.lbl_mover[0]);
    place(lbl_mover[1], m_animation.lbl_mover[1]);
    place(lbl_Bottom, m_animation.lbl_Bottom);
}

void SplashWindow::Timer1_Timer()
{
    const SplashAnimation::Tick tick = m_animation.Timer1_Timer();
    // A tick without lines leaves the canvas alone and asks for no repaint.
    if (!tick.lines.isEmpty()) {
        QPainter painter(&pic_display->canvas());
        drawLines(painter, tick.lines);
        painter.end();
        pic_display->area()->update();
    }
    showLabels();
    // Must come before exec() below, whose nested event loop would otherwise go on delivering
    // ticks to this function.
    if (tick.stopTimer)
        Timer1->stop();
    if (tick.showAboutBox) {
        // Either window may be deleted with its owner while the About box is
        // open; the guards notice.
        QPointer<SplashWindow> self(this);
        QPointer<AboutBox> about = new AboutBox(this);
        about->exec();
        delete about;
        // Unloads the splash; its exec() in the main window then returns.
        if (self)
            done(QDialog::Accepted);
    }
}
