// The round clock on the virtual clock: the timetable, the end of the round,
// the bar's geometry, lost seconds and midnight.
#include "gamefixture.h"

#include "platform/palette.h"

#include <QTest>

// The cases drive Game through GameFixture's runtime, whose time moves only by advance, tick or
// setTime, so a whole round passes without waiting. Two ideas recur: Timer1 ticks every half
// second but a step is made only when the whole second has changed, and the round ends on step
// RoundSeconds + 1, not on RoundSeconds.
class TestRoundClock : public QObject
{
    Q_OBJECT

private slots:
    void roundLength_data();
    void roundLength();
    void colours_data();
    void colours();
    void endsOnTick_data();
    void endsOnTick();
    void twoTicksInOneSecondMakeOneStep();
    void lostSecondLengthensTheRound();
    void midnight();
    void barGeometryOverARound_data();
    void barGeometryOverARound();
    void stopRoundHidesBarWithoutRecords();
};

void TestRoundClock::roundLength_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<float>("seconds");
    QTest::newRow("5") << 5.0f << 300.0f;
    QTest::newRow("3") << 3.0f << 180.0f;
    // Only 5 gives the long round; a value that is neither 3 nor 5 falls back to 180 seconds,
    // whether too small or too large.
    QTest::newRow("0 from an empty file") << 0.0f << 180.0f;
    QTest::newRow("10 from a hand edit") << 10.0f << 180.0f;
}

void TestRoundClock::roundLength()
{
    QFETCH(float, minutes);
    GameFixture f;
    Game &game = f.startRound();
    // The length is worked out when a round starts, so the minutes are changed first and New Game
    // is called again to take them up.
    game.records.GameMinutes = minutes;
    game.mnu_NewGame_Click();
    QTEST(game.RoundSeconds, "seconds");
}

void TestRoundClock::colours_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<quint32>("colour");
    QTest::addColumn<bool>("running");
    const struct
    {
        float minutes;
        // Each number is the elapsed second at which that colour is checked. The changes come at
        // the same time left in both rounds: 120, 60 and 30 seconds before the full length, so
        // purple starts at 180 - 120 = 60 or at 300 - 120 = 180.
        int black, purple, olive, red, end;
    } rounds[] = {{3, 59, 60, 120, 150, 181}, {5, 179, 180, 240, 270, 301}};
    for (const auto &r : rounds) {
        // R is the round length in seconds. Second R still belongs to the round, and only R + 1
        // ends it.
        const int R = r.end - 1;
        QTest::addRow("%g min: E=1 black", r.minutes) << r.minutes << 1 << Palette::Black << true;
        QTest::addRow("%g min: E=%d black", r.minutes, r.black) << r.minutes << r.black << Palette::Black << true;
        QTest::addRow("%g min: E=%d purple", r.minutes, r.purple) << r.minutes << r.purple << Palette::Purple << true;
        QTest::addRow("%g min: E=%d purple", r.minutes, r.olive - 1) << r.minutes << r.olive - 1 << Palette::Purple << true;
        QTest::addRow("%g min: E=%d olive", r.minutes, r.olive) << r.minutes << r.olive << Palette::Olive << true;
        QTest::addRow("%g min: E=%d olive", r.minutes, r.red - 1) << r.minutes << r.red - 1 << Palette::Olive << true;
        QTest::addRow("%g min: E=%d dark red", r.minutes, r.red) << r.minutes << r.red << Palette::DarkRed << true;
        QTest::addRow("%g min: E=%d still running", r.minutes, R) << r.minutes << R << Palette::DarkRed << true;
        QTest::addRow("%g min: E=%d the end", r.minutes, r.end) << r.minutes << r.end << Palette::DarkRed << false;
    }
}

void TestRoundClock::colours()
{
    QFETCH(float, minutes);
    QFETCH(int, elapsed);
    GameFixture f;
    Game &game = f.game.operator*();
    game.Form_Initialize();
    game.records.GameMinutes = minutes;
    game.mnu_NewGame_Click();
    // Half-second advances match the timer interval, so no step is jumped over. The RoundActive
    // test stops the loop if the round ends early, and the comparison below then fails instead of
    // the loop hanging.
    while (game.ElapsedSeconds < elapsed && game.RoundActive)
        f.rt.advance(0.5);
    QCOMPARE(game.ElapsedSeconds, float(elapsed));
    QTEST(game.lbl_timer.BackColor, "colour");
    QTEST(game.RoundActive, "running");
    // The timer and the Stop menu item must follow RoundActive both during the round and on its
    // last step.
    QCOMPARE(game.Timer1->isEnabled(), game.RoundActive);
    QCOMPARE(game.mnu_StopRound.Enabled, game.RoundActive);
}

void TestRoundClock::endsOnTick_data()
{
    QTest::addColumn<float>("minutes");
    QTest::addColumn<double>("start");
    QTest::addColumn<bool>("stepJustMade");
    QTest::addColumn<int>("ticks");
    // Ticks needed to reach step 181 of a 3-minute round. From 1000.2 the first tick, at 1000.7,
    // already steps, and tick 360 makes step 181. From 1000.7 the first step is at 1001.2, then
    // one on each odd tick, giving 361. If second 1000 is already used, the tick at 1000.7 is idle
    // and steps fall on even ticks, giving 362.
    for (float minutes : {3.0f, 5.0f}) {
        const int base = minutes == 5 ? 600 : 360;
        QTest::addRow("%g min, first half", minutes) << minutes << 1000.2 << false << base;
        QTest::addRow("%g min, second half", minutes) << minutes << 1000.7 << false << base + 1;
        QTest::addRow("%g min, first half of the last step's second", minutes) << minutes << 1000.2 << true << base + 2;
        QTest::addRow("%g min, on the whole second", minutes) << minutes << 1000.0 << false << base;
    }
}

void TestRoundClock::endsOnTick()
{
    QFETCH(float, minutes);
    QFETCH(double, start);
    QFETCH(bool, stepJustMade);
    // Starting half a second early lets the demo's own tick land exactly on the wanted start time.
    // New Game must leave LastSecond alone, or the extra idle tick would vanish from the count.
    GameFixture f(stepJustMade ? start - 0.5 : start);
    Game &game = *f.game;
    game.Form_Initialize();
    game.records.GameMinutes = minutes;
    if (stepJustMade) {
        f.rt.advance(0.5); // a step in this very second
        QCOMPARE(game.LastSecond, float(std::floor(start)));
    }
    game.mnu_NewGame_Click();
    int ticks = 0;
    while (game.RoundActive) {
        QVERIFY(f.rt.tick());
        ++ticks;
        // The longest expected count is 602, so this limit only turns an endless round into a
        // failure.
        QVERIFY(ticks < 1000);
    }
    QTEST(ticks, "ticks");
    QCOMPARE(game.ElapsedSeconds, game.RoundSeconds + 1);
    QVERIFY(!f.rt.tick()); // the timer stays off
}

void TestRoundClock::twoTicksInOneSecondMakeOneStep()
{
    GameFixture f(2000.1);
    Game &game = f.startRound();
    f.rt.advance(0.5); // 2000.6: a new second
    QCOMPARE(game.ElapsedSeconds, 1.0f);
    const float top = game.lbl_timer.Top;
    f.rt.advance(0.3); // 2000.9: no tick yet
    QCOMPARE(game.ElapsedSeconds, 1.0f);
    f.rt.advance(0.2); // 2001.1: the second tick, a new second
    QCOMPARE(game.ElapsedSeconds, 2.0f);
    // The first step leaves the top at 120, so the second is the earliest that can show movement.
    QVERIFY(game.lbl_timer.Top > top);
    f.rt.advance(0.5); // 2001.6: the same second
    QCOMPARE(game.ElapsedSeconds, 2.0f);
}

void TestRoundClock::lostSecondLengthensTheRound()
{
    GameFixture f(3000.2);
    Game &game = f.startRound();
    f.rt.advance(10);
    // Twenty ticks from 3000.2 reach 3010.2, and the steps for seconds 3000 to 3010 make this 11.
    const float before = game.ElapsedSeconds;
    // The system is busy for three seconds: no tick gets through.
    f.rt.setTime(f.rt.secondsSinceMidnight() + 3);
    f.rt.advance(0.5);
    // The next tick comes at 3013.7. Seconds 3011 and 3012 had no tick and are not made up: one
    // tick adds one step, however far the clock has jumped.
    QCOMPARE(game.ElapsedSeconds, before + 1);
    const double started = 3000.2;
    while (game.RoundActive)
        QVERIFY(f.rt.tick());
    // Two seconds were lost, so the round took 182 seconds in place of 180.
    QCOMPARE(qRound((f.rt.secondsSinceMidnight() - started) * 10), 1820);
}

void TestRoundClock::midnight()
{
    GameFixture f(86399.2);
    Game &game = f.startRound();
    f.rt.advance(0.5); // 86399.7
    QCOMPARE(game.ElapsedSeconds, 1.0f);
    QCOMPARE(game.LastSecond, 86399.0f);
    f.rt.advance(0.5); // 0.2 of the next day
    QCOMPARE(game.ElapsedSeconds, 2.0f);
    // The second went from 86399 down to 0 and still counted as a step, so the clock must test for
    // a different second, not a greater one.
    QCOMPARE(game.LastSecond, 0.0f);
    int ticks = 2;
    while (game.RoundActive) {
        QVERIFY(f.rt.tick());
        ++ticks;
    }
    // The same count as an ordinary start in the first half of a second: midnight neither adds nor
    // drops a step.
    QCOMPARE(ticks, 360);
}

void TestRoundClock::barGeometryOverARound_data()
{
    QTest::addColumn<float>("minutes");
    QTest::newRow("3 minutes") << 3.0f;
    QTest::newRow("5 minutes") << 5.0f;
}

void TestRoundClock::barGeometryOverARound()
{
    QFETCH(float, minutes);
    GameFixture f(500.25);
    Game &game = *f.game;
    game.Form_Initialize();
    game.records.GameMinutes = minutes;
    game.mnu_NewGame_Click();
    const double R = game.RoundSeconds;
    // The full height divided by the round's seconds: about 18.08 twips for 3 minutes and 10.85
    // for 5.
    const double step = 3255.0 / R;
    float lastTop = game.lbl_timer.Top, lastHeight = game.lbl_timer.Height;
    QCOMPARE(lastTop, 120.0f);
    QCOMPARE(lastHeight, 3255.0f);
    while (game.RoundActive) {
        f.rt.advance(0.5);
        const Game::TimerBar &bar = game.lbl_timer;
        // Step 1 moves only the height, so both values must be unchanged before a tick counts as
        // idle.
        if (bar.Top == lastTop && bar.Height == lastHeight)
            continue; // the tick made no step
        const double k = game.ElapsedSeconds;
        // The top moves down one step a second from the design top.
        QVERIFY2(std::abs(bar.Top - (120 + step * (k - 1))) <= 0.501, qPrintable(QString::number(k)));
        QVERIFY(bar.Top >= lastTop);
        QVERIFY(bar.Height <= lastHeight);
        QVERIFY(bar.Height > 0);
        // Each step takes a step of height, to the whole twip, while there is
        // more than a step left.
        if (lastHeight > step)
            QCOMPARE(bar.Height, std::round(lastHeight - float(step)));
        else
            QCOMPARE(bar.Height, lastHeight);
        if (k <= R) {
            // The bottom stays about one step above the design bottom: the
            // whole twips move it by at most three pixels over a round.
            const double bottom = bar.Top + bar.Height;
            // The height loses whole twips: 18 instead of 18.08, or 11 instead of 10.85. Over 180
            // steps the bottom drifts down by 15, and over 295 steps up by about 44, which sets
            // the margins of 16 and 46.
            QVERIFY2(bottom <= 3375 + 16 && bottom >= 3375 - step - 46, qPrintable(QString::number(bottom)));
        }
        lastTop = bar.Top;
        lastHeight = bar.Height;
    }
    // Its last place lies under lbl_Hider (top 3360), out of sight.
    QCOMPARE(game.lbl_timer.Top, 3375.0f);
    // 180 cuts of 18 leave 15 twips, and 295 cuts of 11 leave 10; both are under one step, so the
    // height then stays as it is.
    QVERIFY(game.lbl_timer.Height <= step);
    QVERIFY(game.lbl_timer.Visible);
    QCOMPARE(game.lbl_timer.BackColor, Palette::DarkRed);
}

void TestRoundClock::stopRoundHidesBarWithoutRecords()
{
    GameFixture f;
    Game &game = f.startRound();
    f.rt.advance(30);
    game.mnu_StopRound_Click();
    const float elapsed = game.ElapsedSeconds;
    // Longer than the rest of a 3-minute round, so a timer left on would have reached the end and
    // changed the elapsed time.
    f.rt.advance(300);
    QCOMPARE(game.ElapsedSeconds, elapsed);
    QVERIFY(!game.lbl_timer.Visible);
    QVERIFY(f.rt.shown.isEmpty());
}

QTEST_GUILESS_MAIN(TestRoundClock)
#include "tst_roundclock.moc"
