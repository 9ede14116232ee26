// The studio splash as logic: its stages, the sliding letters, the pens that
// draw the mark and the widening "PRODUCTION".
#include "info/splashanimation.h"
#include "platform/palette.h"

#include <QtTest>

#include <cmath>

namespace {

// Record of one run of the animation, kept so that tests can look at stage lengths and drawn lines
// after the run is over. Entry 0 of lines belongs to tick 1.
struct Run
{
    QList<int> stageLengths;                    // ticks spent in each stage, 0 to 7
    QList<QList<SplashAnimation::Line>> lines;  // per tick
    int total = 0;
};

// Ticks until the animation asks for the About box, as the timer would.
Run runToEnd(SplashAnimation &splash)
{
    Run run;
    run.stageLengths.fill(0, 8);
    // The limit of 1000 keeps a splash that never asks for the About box from hanging the test;
    // the total would then be 1000 and fail the comparisons.
    for (int tick = 1; tick <= 1000; ++tick) {
        // The stage is read before the tick runs, so a tick that moves on to the next stage is
        // counted for the one it began in.
        const int stage = int(splash.SplashStage);
        const SplashAnimation::Tick result = splash.Timer1_Timer();
        ++run.stageLengths[stage];
        run.lines.append(result.lines);
        run.total = tick;
        if (result.showAboutBox)
            break;
    }
    return run;
}

} // namespace

// Drives SplashAnimation by calling Timer1_Timer() directly, one call per tick, and checks its
// public state and the lines each tick returns. No timer or window takes part, so every run gives
// the same counts. Each test makes its own splash, since stages, letters and the "PRODUCTION"
// label carry their state from tick to tick.
class TestSplashAnimation : public QObject
{
    Q_OBJECT

private slots:
    void stagesRunTheirLengths_data();
    void stagesRunTheirLengths();
    void markStaysWithinItsBounds();
    void lettersMeetAboveTheCentre();
    void productionIsRevealedFromItsMiddle();
    void activateRestartsTheStages();
    void activateAfterTheRevealSkipsStageFive();
};

void TestSplashAnimation::stagesRunTheirLengths_data()
{
    QTest::addColumn<float>("twipsPerPixel");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<int>("total");
    // The lengths add up to the total: 1 + 4 x 36 + 41 + 51 + 1 = 238. Stage 5 goes from 200 down
    // to 120 in steps of 2, which is 40 ticks, plus one that ends it.
    QTest::newRow("15 twips per pixel") << 15.0f << QList<int>{1, 36, 36, 36, 36, 41, 51, 1} << 238;
    // Stage 5 compares pixels with the 120 twips of pic_display's Left: at 12
    // twips per pixel "PRODUCTION" starts at 250 pixels and takes 65 steps.
    QTest::newRow("12 twips per pixel") << 12.0f << QList<int>{1, 36, 36, 36, 36, 66, 51, 1} << 263;
}

void TestSplashAnimation::stagesRunTheirLengths()
{
    QFETCH(float, twipsPerPixel);
    QFETCH(QList<int>, lengths);
    QFETCH(int, total);

    SplashAnimation splash(twipsPerPixel);
    // The timer is on from construction, and must be off once the About box has been asked for.
    QVERIFY(splash.timerEnabled);
    const Run run = runToEnd(splash);
    QCOMPARE(run.stageLengths, lengths);
    QCOMPARE(run.total, total);
    QVERIFY(!splash.timerEnabled);
    // The pause draws nothing; neither does the tick that ends it.
    for (int tick = total - 52; tick < total; ++tick)
        QVERIFY2(run.lines.at(tick).isEmpty(), qPrintable(QString::number(tick + 1)));
}

void TestSplashAnimation::markStaysWithinItsBounds()
{
    SplashAnimation splash;
    const Run run = runToEnd(splash);
    QCOMPARE(splash.MarkOriginX, 202.5f);
    QCOMPARE(splash.MarkOriginY, 130.5f);

    int busiest = 0;
    int yellow = 0;
    for (const QList<SplashAnimation::Line> &tick : run.lines) {
        busiest = std::max(busiest, int(tick.size()));
        for (const SplashAnimation::Line &line : tick) {
            QVERIFY(line.colour == Palette::Yellow || line.colour == Palette::Grey);
            yellow += line.colour == Palette::Yellow;
            for (const QPointF &p : {line.from, line.to}) {
                // Bounds are measured from the mark's origin, and both ends of each line must lie
                // inside. The range reaches further down (78) than up (70).
                const double x = p.x() - splash.MarkOriginX;
                const double y = p.y() - splash.MarkOriginY;
                QVERIFY2(x >= -146 && x <= 146 && y >= -70 && y <= 78,
                         qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
            }
        }
    }
    // The busiest tick draws exactly 28 lines, so a pen that is lost or doubled at that point
    // shows up here.
    QCOMPARE(busiest, 28);
    QVERIFY(yellow > 400);
}

void TestSplashAnimation::lettersMeetAboveTheCentre()
{
    SplashAnimation splash;
    QCOMPARE(splash.lbl_mover[0].Left, -32.0f);
    QCOMPARE(splash.lbl_mover[1].Left, 400.0f);

    // Finds the last tick on which the right letter changed place, which is also the number of
    // moving ticks because movement starts with tick 1.
    int lastMove = 0;
    for (int tick = 1; tick <= 238; ++tick) {
        const float before = splash.lbl_mover[1].Left;
        splash.Timer1_Timer();
        if (splash.lbl_mover[1].Left != before)
            lastMove = tick;
    }
    QVERIFY2(std::abs(lastMove - 144) <= 1, qPrintable(QString::number(lastMove)));
    // 0.019 x n(n+1)/2 pixels after n moving ticks, each way.
    const float moved = 0.019f * lastMove * (lastMove + 1) / 2;
    // At 144 ticks each letter has moved 0.019 x 144 x 145 / 2 = 198.36 pixels. The last step
    // alone is about 2.7, so a tolerance of 0.05 notices a single tick too many or too few.
    QVERIFY(std::abs(400 - splash.lbl_mover[1].Left - moved) < 0.05f);
    QVERIFY(std::abs(splash.lbl_mover[0].Left + 32 - moved) < 0.05f);

    // "A" just left of "N", the pair centred over the panel.
    const float a = splash.lbl_mover[0].Left + splash.lbl_mover[0].Width / 2;
    const float n = splash.lbl_mover[1].Left + splash.lbl_mover[1].Width / 2;
    const float centre = splash.scaleWidth() / 2;
    QVERIFY(a < centre && centre < n);
    QVERIFY2(n - a > 20 && n - a < 40, qPrintable(QString::number(n - a)));
    QVERIFY(std::abs((a + n) / 2 - centre) < 2);
}

void TestSplashAnimation::productionIsRevealedFromItsMiddle()
{
    SplashAnimation splash;
    QCOMPARE(splash.lbl_Bottom.Left, 200.0f);
    QCOMPARE(splash.lbl_Bottom.Width, 9.0f);
    // The label has to stay hidden through stages 0 to 4 and be visible as soon as stage 5 is
    // reached, before that stage's first tick.
    while (splash.SplashStage < 5) {
        QVERIFY(!splash.lbl_Bottom.Visible);
        splash.Timer1_Timer();
    }
    QVERIFY(splash.lbl_Bottom.Visible);

    int widenings = 0;
    while (splash.SplashStage == 5) {
        const SplashAnimation::Label before = splash.lbl_Bottom;
        splash.Timer1_Timer();
        if (splash.lbl_Bottom.Width != before.Width) {
            ++widenings;
            // Moving left by 2 while growing by 4 keeps the middle in place: 200 + 9 / 2 and 120 +
            // 169 / 2 are both 204.5.
            QCOMPARE(splash.lbl_Bottom.Left, before.Left - 2);
            QCOMPARE(splash.lbl_Bottom.Width, before.Width + 4);
        }
    }
    // Stage 5 lasts 41 ticks but widens only 40 times; the last one finds the label at 120, ends
    // the stage and leaves SplashTick at 0.
    QCOMPARE(widenings, 40);
    QCOMPARE(splash.lbl_Bottom.Left, 120.0f);
    QCOMPARE(splash.lbl_Bottom.Width, 169.0f);
    QCOMPARE(splash.SplashTick, 0.0f);
}

void TestSplashAnimation::activateRestartsTheStages()
{
    SplashAnimation reference;
    const Run full = runToEnd(reference);

    SplashAnimation splash;
    splash.Form_Activate(); // the window's first activation changes nothing
    for (int tick = 0; tick < 100; ++tick)
        splash.Timer1_Timer();
    // Stages 0 to 2 take 73 ticks, so tick 100 falls inside stage 3, with the mark half drawn and
    // the letters under way.
    QCOMPARE(splash.SplashStage, 3.0f);
    const float a = splash.lbl_mover[0].Left;

    splash.Form_Activate();
    QCOMPARE(splash.SplashStage, 0.0f);
    QCOMPARE(splash.SplashTick, 0.0f);
    QCOMPARE(splash.SlideSpeed, 0.0f);

    // The mark is drawn again from its first stroke, in the same places.
    const Run again = runToEnd(splash);
    // The count begins at the restart and leaves out the 100 ticks before it. Stage 5 keeps its
    // full length because the label had not yet started to widen.
    QCOMPARE(again.total, 238);
    QCOMPARE(again.stageLengths, full.stageLengths);
    // The first 145 ticks are stages 0 to 4. Sizes are compared first so that the index below
    // stays within both lists.
    for (int tick = 0; tick < 145; ++tick) {
        QCOMPARE(again.lines.at(tick).size(), full.lines.at(tick).size());
        for (int i = 0; i < again.lines.at(tick).size(); ++i) {
            QCOMPARE(again.lines.at(tick).at(i).from, full.lines.at(tick).at(i).from);
            QCOMPARE(again.lines.at(tick).at(i).to, full.lines.at(tick).at(i).to);
        }
    }
    // The letters started again from rest, from where they were.
    QVERIFY(splash.lbl_mover[0].Left > a);
    QVERIFY(splash.lbl_mover[1].Left <= splash.scaleWidth() / 2 + 1);
}

void TestSplashAnimation::activateAfterTheRevealSkipsStageFive()
{
    SplashAnimation splash;
    while (splash.SplashStage < 6)
        splash.Timer1_Timer();
    splash.Form_Activate();
    const Run again = runToEnd(splash);
    // Restarting does not narrow the label again. It is already at 120 when stage 5 comes round,
    // so that stage ends after one tick and the width stays 169.
    QCOMPARE(again.stageLengths, (QList<int>{1, 36, 36, 36, 36, 1, 51, 1}));
    QCOMPARE(splash.lbl_Bottom.Width, 169.0f);
}

// No application object is created, as the animation is tested as plain logic without an event
// loop.
QTEST_APPLESS_MAIN(TestSplashAnimation)
#include "tst_splashanimation.moc"
