/*
 * Drives an animation queue tick by tick against a hand-moved clock and checks which events it
 * reports, in what order and with which values. Each test builds a queue, calls the tick function
 * directly and advances the clock between calls, so results don't depend on real time. The shared
 * clock and event log are reset before every test, and the log is emptied whenever it is read, so
 * a comparison covers what happened since the last read. The last group runs the same ticks
 * through a controller that applies the values to a real widget's position and size.
 */
#include <QTest>
#include <QWidget>

#include <cmath>
#include <stdexcept>

#include "platform/Platform.h"
#include "support/TestMain.h"
#include "support/WidgetTestKit.h"
#include "widgets/RaziduzoAnimator.h"
#include "widgets/RaziduzoAnimatorControl.h"

namespace {
// The clock the animations read; tests move it by hand.

struct EasingRow
{
    // Goes into the row title together with t, for example "QuadIn 0.3", so a failing curve can be
    // found from the test output.
    const char* name;
    RaziduzoAnimator::Easings easing;
    // Fraction of the run that has passed. The table samples 0.3 and 0.8, one on each side of the
    // middle, so both halves of the in-out curves are covered.
    double t;
    double expected; // from 10 to 110
};

// Values worked out from the curves' formulas, independently of the program.
const EasingRow easingRows[] = {
    {"Linear", RaziduzoAnimator::Linear, 0.3, 40.000000000000},
    {"Linear", RaziduzoAnimator::Linear, 0.8, 90.000000000000},
    {"QuadIn", RaziduzoAnimator::QuadIn, 0.3, 19.000000000000},
    {"QuadIn", RaziduzoAnimator::QuadIn, 0.8, 74.000000000000},
    {"QuadOut", RaziduzoAnimator::QuadOut, 0.3, 61.000000000000},
    {"QuadOut", RaziduzoAnimator::QuadOut, 0.8, 106.000000000000},
    {"QuadInOut", RaziduzoAnimator::QuadInOut, 0.3, 28.000000000000},
    {"QuadInOut", RaziduzoAnimator::QuadInOut, 0.8, 102.000000000000},
    {"CubicIn", RaziduzoAnimator::CubicIn, 0.3, 12.700000000000},
    {"CubicIn", RaziduzoAnimator::CubicIn, 0.8, 61.200000000000},
    {"CubicOut", RaziduzoAnimator::CubicOut, 0.3, 75.700000000000},
    {"CubicOut", RaziduzoAnimator::CubicOut, 0.8, 109.200000000000},
    {"CubicInOut", RaziduzoAnimator::CubicInOut, 0.3, 20.800000000000},
    {"CubicInOut", RaziduzoAnimator::CubicInOut, 0.8, 106.800000000000},
    {"QuartIn", RaziduzoAnimator::QuartIn, 0.3, 10.810000000000},
    {"QuartIn", RaziduzoAnimator::QuartIn, 0.8, 50.960000000000},
    {"QuartOut", RaziduzoAnimator::QuartOut, 0.3, 85.990000000000},
    {"QuartOut", RaziduzoAnimator::QuartOut, 0.8, 109.840000000000},
    {"QuartInOut", RaziduzoAnimator::QuartInOut, 0.3, 16.480000000000},
    {"QuartInOut", RaziduzoAnimator::QuartInOut, 0.8, 108.720000000000},
    {"QuintIn", RaziduzoAnimator::QuintIn, 0.3, 10.243000000000},
    {"QuintIn", RaziduzoAnimator::QuintIn, 0.8, 42.768000000000},
    {"QuintOut", RaziduzoAnimator::QuintOut, 0.3, 93.193000000000},
    {"QuintOut", RaziduzoAnimator::QuintOut, 0.8, 109.968000000000},
    {"QuintInOut", RaziduzoAnimator::QuintInOut, 0.3, 13.888000000000},
    {"QuintInOut", RaziduzoAnimator::QuintInOut, 0.8, 109.488000000000},
    {"SineIn", RaziduzoAnimator::SineIn, 0.3, 20.899347581163},
    {"SineIn", RaziduzoAnimator::SineIn, 0.8, 79.098300562505},
    {"SineOut", RaziduzoAnimator::SineOut, 0.3, 55.399049973955},
    {"SineOut", RaziduzoAnimator::SineOut, 0.8, 105.105651629515},
    {"SineInOut", RaziduzoAnimator::SineInOut, 0.3, 30.610737385376},
    {"SineInOut", RaziduzoAnimator::SineInOut, 0.8, 100.450849718747},
    {"ExpoIn", RaziduzoAnimator::ExpoIn, 0.3, 10.781250000000},
    {"ExpoIn", RaziduzoAnimator::ExpoIn, 0.8, 35.000000000000},
    {"ExpoOut", RaziduzoAnimator::ExpoOut, 0.3, 97.500000000000},
    {"ExpoOut", RaziduzoAnimator::ExpoOut, 0.8, 109.609375000000},
    {"ExpoInOut", RaziduzoAnimator::ExpoInOut, 0.3, 13.125000000000},
    {"ExpoInOut", RaziduzoAnimator::ExpoInOut, 0.8, 109.218750000000},
    {"CircIn", RaziduzoAnimator::CircIn, 0.3, 14.606079858305},
    {"CircIn", RaziduzoAnimator::CircIn, 0.8, 50.000000000000},
    {"CircOut", RaziduzoAnimator::CircOut, 0.3, 81.414284285428},
    {"CircOut", RaziduzoAnimator::CircOut, 0.8, 107.979589711327},
    {"CircInOut", RaziduzoAnimator::CircInOut, 0.3, 20.000000000000},
    {"CircInOut", RaziduzoAnimator::CircInOut, 0.8, 105.825756949558},
    {"ElasticIn", RaziduzoAnimator::ElasticIn, 0.3, 8.327498276340},
    {"ElasticIn", RaziduzoAnimator::ElasticIn, 0.8, -5.342788394610},
    {"ElasticOut", RaziduzoAnimator::ElasticOut, 0.3, 101.245333550102},
    {"ElasticOut", RaziduzoAnimator::ElasticOut, 0.8, 109.087054749272},
    {"ElasticInOut", RaziduzoAnimator::ElasticInOut, 0.3, 8.367936667332},
    {"ElasticInOut", RaziduzoAnimator::ElasticInOut, 0.8, 109.132949546457},
    {"BackIn", RaziduzoAnimator::BackIn, 0.3, 1.980046000000},
    {"BackIn", RaziduzoAnimator::BackIn, 0.8, 39.419776000000},
    {"BackOut", RaziduzoAnimator::BackOut, 0.3, 100.713226000000},
    {"BackOut", RaziduzoAnimator::BackOut, 0.8, 114.645056000000},
    {"BackInOut", RaziduzoAnimator::BackInOut, 0.3, 8.548624000000},
    {"BackInOut", RaziduzoAnimator::BackInOut, 0.8, 114.967584000000},
    {"BounceIn", RaziduzoAnimator::BounceIn, 0.3, 16.924747750000},
    {"BounceIn", RaziduzoAnimator::BounceIn, 0.8, 79.750000000000},
    {"BounceOut", RaziduzoAnimator::BounceOut, 0.3, 78.062500000000},
    {"BounceOut", RaziduzoAnimator::BounceOut, 0.8, 103.997755062500},
    {"BounceInOut", RaziduzoAnimator::BounceInOut, 0.3, 14.505998875000},
    {"BounceInOut", RaziduzoAnimator::BounceInOut, 0.8, 98.627251125000},
};

// The length stays a double here so that truncation is left to the operation itself. The linear
// default makes expected values easy to read: from 0 to 100, the value equals the percentage.
RaziduzoAnimatorOperationPtr Op(const QString& name, double from, double to, double length,
                                int easing = RaziduzoAnimator::Linear)
{
    return std::make_shared<RaziduzoAnimatorOperation>(name, from, to, length, easing);
}
} // namespace

// Works as both test class and signal receiver. The clock is a member, so it outlives every single
// test, and handlers can log through this object.
class TestWidgetsAnimation : public QObject
{
    Q_OBJECT

    TestPlatform clock = TestPlatform::withStillClock();
    // Filled by record and emptied by takeLog. Tests compare it as a whole list, so an extra,
    // absent or reordered event fails.
    QStringList log;

    // Records every event of a timeline as a short text.
    void record(RaziduzoAnimator& animator)
    {
        // Must be called before the first tick, as events that fired earlier are not logged.
        connect(&animator, &RaziduzoAnimator::AnimationStart, this,
                [this](const RaziduzoAnimatorOperationPtr& op) { log << "start " + op->Name; });
        connect(&animator, &RaziduzoAnimator::AnimationProgress, this,
                [this](const RaziduzoAnimatorOperationPtr& op, double pct, double value) {
                    // The default number format drops trailing zeros, so 25.0 becomes "25" and the
                    // expected texts stay short. The chained arg calls substitute into the text
                    // built so far, so operation names must not contain markers such as %2.
                    log << QStringLiteral("progress %1 %2 %3").arg(op->Name).arg(pct).arg(value);
                });
        connect(&animator, &RaziduzoAnimator::AnimationComplete, this,
                [this](const RaziduzoAnimatorOperationPtr& op) { log << "complete " + op->Name; });
        connect(&animator, &RaziduzoAnimator::AtKeyframe, this,
                [this](const RaziduzoAnimatorKeyframePtr& k) { log << "keyframe " + k->Name; });
    }

    // Reads and clears in one step. Tests also call it without using the result, to throw away
    // events from their setup.
    QStringList takeLog()
    {
        QStringList l = log;
        log.clear();
        return l;
    }

private slots:
    // Qt Test runs this before every test function and again before every data row, so no row
    // inherits time or events from the one before.
    void init()
    {
        Platform::setInstance(&clock);
        // micro counts microseconds while advance takes milliseconds: ten milliseconds of advance
        // add 10'000 here. Starting at one second keeps the current time apart from the 0 that
        // StartTime has before an operation starts.
        clock.micro = 1'000'000;
        log.clear();
    }
    // Detaches the clock after each test, so the platform pointer does not outlast the test object
    // that owns the clock.
    void cleanup() { Platform::setInstance(nullptr); }

    // --- curves -----------------------------------------------------------------------

    void easingCurves_data()
    {
        // The order of these columns must match the order in which the rows below stream their
        // values. The easing travels as an int because that is what Easing is called with.
        QTest::addColumn<int>("easing");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("end");
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("expected");
        // All table rows share the range 10 to 110. A start other than zero exposes a curve that
        // forgets to add the start value, and the span of 100 makes the fraction easy to read: 19
        // means 0.09 of the way.
        for (const EasingRow& row : easingRows)
            QTest::addRow("%s %.1f", row.name, row.t) << int(row.easing) << 10.0 << 110.0 << row.t << row.expected;
        // Anchors of the curves: exact ends, overshoot, no clamping, both directions.
        QTest::newRow("linear at 0") << int(RaziduzoAnimator::Linear) << 3.3 << 7.7 << 0.0 << 3.3;
        QTest::newRow("linear at 1") << int(RaziduzoAnimator::Linear) << 3.3 << 7.7 << 1.0 << 7.7;
        // The exponential curve does not begin exactly at the start value: 100 times 2 to the
        // power of -10 is 0.09765625. The ease-out row below misses its end by the same amount.
        QTest::newRow("expo in at 0") << int(RaziduzoAnimator::ExpoIn) << 0.0 << 100.0 << 0.0 << 0.09765625;
        QTest::newRow("expo out at 1") << int(RaziduzoAnimator::ExpoOut) << 0.0 << 100.0 << 1.0 << 99.90234375;
        // The curve dips below its start before it rises: 0.25 * (2.70158 * 0.5 - 1.70158) is
        // -0.0876975, times 100. Clamping values to the range would break this row and its mirror
        // below.
        QTest::newRow("back in half") << int(RaziduzoAnimator::BackIn) << 0.0 << 100.0 << 0.5 << -8.76975;
        QTest::newRow("back out half") << int(RaziduzoAnimator::BackOut) << 0.0 << 100.0 << 0.5 << 108.76975;
        // In the first half the fraction is 2 * t * t, so 0.25 gives 0.125 and 112.5. The third
        // row of this group runs downwards and takes the same 12.5 off 200.
        QTest::newRow("quad in-out 0.25") << int(RaziduzoAnimator::QuadInOut) << 100.0 << 200.0 << 0.25 << 112.5;
        QTest::newRow("quad in-out 0.75") << int(RaziduzoAnimator::QuadInOut) << 100.0 << 200.0 << 0.75 << 187.5;
        QTest::newRow("quad in-out down") << int(RaziduzoAnimator::QuadInOut) << 200.0 << 100.0 << 0.25 << 187.5;
        // The expected number rests on a shift rounded to 0.5454: 7.5625 * 0.0454 * 0.0454 + 0.75
        // is 0.7655875225. The exact fraction 1.5 / 2.75 would give 0.765625 and fail the
        // tolerance. The bounce-in row is 1 minus this value.
        QTest::newRow("bounce out half") << int(RaziduzoAnimator::BounceOut) << 0.0 << 1.0 << 0.5 << 0.7655875225;
        QTest::newRow("bounce in half") << int(RaziduzoAnimator::BounceIn) << 0.0 << 1.0 << 0.5 << 0.2344124775;
        // Time beyond the end is not cut off by the curve: 2 squared is 4, so the value is 400.
        // Holding the end value is the timeline's job, as operationRunsFromStartToEnd shows.
        QTest::newRow("quad in past the end") << int(RaziduzoAnimator::QuadIn) << 0.0 << 100.0 << 2.0 << 400.0;
        // The elastic rows pin the points where the curve must give exactly the end, the start or
        // the middle of the range.
        QTest::newRow("elastic in limit at 1") << int(RaziduzoAnimator::ElasticIn) << 5.0 << 9.0 << 1.0 << 9.0;
        QTest::newRow("elastic out limit at 0") << int(RaziduzoAnimator::ElasticOut) << 5.0 << 9.0 << 0.0 << 5.0;
        QTest::newRow("elastic in-out limit at half")
            << int(RaziduzoAnimator::ElasticInOut) << 5.0 << 9.0 << 0.5 << 7.0;
    }
    void easingCurves()
    {
        QFETCH(int, easing);
        QFETCH(double, start);
        QFETCH(double, end);
        QFETCH(double, t);
        QFETCH(double, expected);
        // The result is a callable that can be empty, so it is checked before use; calling an
        // empty one would end the test with an exception or crash rather than a clear failure.
        const auto curve = RaziduzoAnimator::Easing(easing);
        QVERIFY(curve);
        const double value = curve(start, end, t);
        // The tolerance is absolute because the table is rounded to twelve decimals and its values
        // range from about -5 to 115. The message prints 15 digits so that small deviations remain
        // visible.
        QVERIFY2(std::abs(value - expected) < 1e-9,
                 qPrintable(QStringLiteral("%1 instead of %2").arg(value, 0, 'g', 15).arg(expected, 0, 'g', 15)));
    }

    void inOutCurvesPassTheMidpoint()
    {
        // Relies on the enum order: each family is in, out, in-out, so steps of three go from one
        // in-out curve to the next. Inserting an enum value between them would make this loop test
        // the wrong curves.
        for (int easing = RaziduzoAnimator::QuadInOut; easing <= RaziduzoAnimator::BounceInOut; easing += 3) {
            // The elastic curve's middle has its own row in easingCurves_data.
            if (easing == RaziduzoAnimator::ElasticInOut)
                continue;
            // The middle of -40 and 60 is 10. A range that crosses zero catches mistakes in sign
            // or offset that a range starting at 0 would hide.
            QCOMPARE(RaziduzoAnimator::Easing(easing)(-40, 60, 0.5), 10.0);
        }
        // Numbers outside the enum, on either side, give an empty callable instead of a fallback
        // curve.
        QVERIFY(!RaziduzoAnimator::Easing(31));
        QVERIFY(!RaziduzoAnimator::Easing(-1));
    }

    // --- entries ----------------------------------------------------------------------

    void operationTruncatesLength_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<int>("length");
        // Lengths are cut toward zero, neither rounded nor floored: 249.9 becomes 249, and -0.5
        // becomes 0 where flooring would give -1. Negative lengths are kept, not raised to zero.
        QTest::newRow("fraction") << 1000.9 << 1000;
        QTest::newRow("just below") << 249.9 << 249;
        QTest::newRow("negative") << -3.7 << -3;
        QTest::newRow("small negative") << -0.5 << 0;
    }
    void operationTruncatesLength()
    {
        QFETCH(double, given);
        QFETCH(int, length);
        const auto op = Op("a", 1, 2, given, RaziduzoAnimator::BackIn);
        QCOMPARE(op->Length(), length);
        QCOMPARE(op->Easing(), int(RaziduzoAnimator::BackIn));
        // A new operation has no start time yet; the timeline tests show that its run is measured
        // from its first tick, not from when it was queued.
        QCOMPARE(op->StartTime(), 0.0);
        QVERIFY(!op->hasStarted);
        QVERIFY(!op->Cancel);
        // The start value stays changeable after construction, which matters for queued moves
        // whose starting point is not known until they begin.
        op->setValueStart(5);
        QCOMPARE(op->ValueStart(), 5.0);
    }

    void keyframeConstructors()
    {
        // The default keyframe has an empty name and no wait, so it separates two groups without a
        // pause.
        const RaziduzoAnimatorKeyframe empty;
        QCOMPARE(empty.Name, QString());
        QCOMPARE(empty.WaitTime, 0);
        const RaziduzoAnimatorKeyframe named("pause", 300);
        QCOMPARE(named.Name, QStringLiteral("pause"));
        QCOMPARE(named.WaitTime, 300);
    }

    // --- timeline ---------------------------------------------------------------------

    void operationRunsFromStartToEnd()
    {
        // The basic life cycle: the first tick starts the operation and reports 0, later ticks
        // report progress, and the tick that finds it finished reports completion and removes it.
        RaziduzoAnimator anim;
        record(anim);
        anim.AddAnimation(Op("a", 0, 100, 1000));
        anim.Play();
        QCOMPARE(anim.State(), RaziduzoAnimator::Running);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start a", "progress a 0 0"}));
        clock.advance(250);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress a 25 25"}));
        // 250 + 760 is 1010 ms of a 1000 ms run, so the percentage is reported as 101 while the
        // value is held at the end value of 100. Handlers must expect percentages above 100.
        clock.advance(760);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress a 101 100", "complete a"}));
        // Removing the last entry also stops the timeline, within the same tick.
        QCOMPARE(anim.OperationCount(false), 0);
        QCOMPARE(anim.State(), RaziduzoAnimator::Stopped);
    }

    void laterOperationsReportFirst()
    {
        // The events show a tick going through the queue from back to front, with each operation's
        // events kept together. Code that depends on handler order would notice a change here.
        RaziduzoAnimator anim;
        record(anim);
        anim.AddAnimation(Op("a", 0, 10, 100));
        anim.AddAnimation(Op("b", 0, 10, 100));
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start b", "progress b 0 0", "start a", "progress a 0 0"}));
        clock.advance(100);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress b 100 10", "complete b", "progress a 100 10", "complete a"}));
    }

    void keyframeWaitHoldsTheQueue()
    {
        // Traces a wait of 200 ms. The operation ends at 100, and the keyframe is reported on the
        // next tick, at 110. The wait counts from that tick, so 309 is still silent and at 310 the
        // next operation starts at once.
        RaziduzoAnimator anim;
        record(anim);
        anim.AddAnimation(Op("a", 0, 1, 100));
        anim.AddKeyframe(std::make_shared<RaziduzoAnimatorKeyframe>("k", 200));
        anim.AddAnimation(Op("b", 0, 1, 100));
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start a", "progress a 0 0"}));
        clock.advance(100);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress a 100 1", "complete a"}));
        clock.advance(10);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"keyframe k"}));
        clock.advance(199);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList());
        clock.advance(1);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start b", "progress b 0 0"}));
    }

    void keyframeWithoutWaitPassesInOneTick()
    {
        // The tick that ends the first operation does not look at the keyframe; the following one
        // passes it and starts the next operation together, even with the clock standing still.
        // The unnamed keyframe leaves a trailing space in the log.
        RaziduzoAnimator anim;
        record(anim);
        anim.AddAnimation(Op("a", 0, 1, 100));
        anim.AddKeyframe();
        anim.AddAnimation(Op("b", 0, 1, 100));
        anim.animTimer_Action();
        clock.advance(100);
        anim.animTimer_Action();
        takeLog();
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"keyframe ", "start b", "progress b 0 0"}));
    }

    void keyframesInARowTakeOneTickEach()
    {
        // Without a wait, a tick still consumes just one keyframe. After the last one, the
        // operations behind it start in the same tick.
        RaziduzoAnimator anim;
        record(anim);
        anim.AddKeyframe(std::make_shared<RaziduzoAnimatorKeyframe>("one", 0));
        anim.AddKeyframe(std::make_shared<RaziduzoAnimatorKeyframe>("two", 0));
        anim.AddAnimation(Op("b", 0, 1, 100));
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"keyframe one"}));
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"keyframe two", "start b", "progress b 0 0"}));
    }

    void replacementKeepsPlace_data()
    {
        QTest::addColumn<bool>("preserve");
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("length");
        // With preserved times the replacement gets what is left of the run: 1000 - 300 is 700.
        // The other rows keep the full 1000, because preserving is off or because the old
        // operation had not started and so has no elapsed time to subtract.
        QTest::newRow("preserving, 300 ms run") << true << true << 700;
        QTest::newRow("not preserving") << false << true << 1000;
        QTest::newRow("replaced one not started") << true << false << 1000;
    }
    void replacementKeepsPlace()
    {
        QFETCH(bool, preserve);
        QFETCH(bool, started);
        QFETCH(int, length);
        RaziduzoAnimator anim;
        record(anim);
        anim.PreserveTimes = preserve;
        anim.AddAnimation(Op("move", 0, 1, 1000));
        anim.AddAnimation(Op("other", 0, 1, 1000));
        if (started)
            anim.animTimer_Action();
        clock.advance(300);
        takeLog();
        // Names match without regard to case, so this takes the place of "move" at index 0 instead
        // of joining the end. The swap itself reports no event, not even a completion of the
        // replaced operation.
        const auto replacement = Op("MOVE", 5, 6, 1000);
        anim.AddAnimation(replacement);
        QCOMPARE(takeLog(), QStringList());
        QCOMPARE(anim.OperationCount(false), 2);
        QCOMPARE(anim.Operation(0), RaziduzoAnimatorObjectPtr(replacement));
        QCOMPARE(replacement->Length(), length);
    }

    void sameNameInFrontOfKeyframeIsNotReplaced()
    {
        // The search for an operation to replace does not cross a keyframe. This lets the same
        // property be animated again in a later group, as keyframeChainsTwoMoves does.
        RaziduzoAnimator anim;
        anim.AddAnimation(Op("move", 0, 1, 1000));
        anim.AddKeyframe();
        anim.AddAnimation(Op("move", 0, 1, 1000));
        QCOMPARE(anim.OperationCount(false), 3);
    }

    void stopEndsRunningOperations()
    {
        RaziduzoAnimator anim;
        record(anim);
        anim.AddAnimation(Op("a", 0, 10, 1000));
        anim.AddAnimation(Op("b", 0, 20, 1000));
        anim.Play();
        anim.animTimer_Action();
        clock.advance(500);
        takeLog();
        // Stop is a request that the next tick carries out: running operations jump to their end
        // value and complete. The percentage stays the true one, so 50 is reported along with the
        // values 20 and 10.
        anim.Stop();
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress b 50 20", "complete b", "progress a 50 10", "complete a"}));
        QCOMPARE(anim.State(), RaziduzoAnimator::Stopped);

        // The request was cleared by the tick that emptied the queue.
        anim.AddAnimation(Op("c", 0, 1, 1000));
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start c", "progress c 0 0"}));
    }

    void stopOnIdleTimelineEndsTheNextOperationAtOnce()
    {
        // A stop request made while nothing is queued stays pending, and neither adding an
        // operation nor Play clears it. The next operation therefore starts and ends in one tick,
        // at 0 percent but with its end value.
        RaziduzoAnimator anim;
        record(anim);
        anim.Stop();
        anim.AddAnimation(Op("a", 0, 10, 1000));
        anim.Play();
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start a", "progress a 0 10", "complete a"}));
    }

    void cancelByName()
    {
        RaziduzoAnimator anim;
        record(anim);
        const auto front = Op("x", 0, 1, 100);
        const auto other = Op("y", 0, 1, 100);
        const auto back = Op("X", 0, 1, 100);
        anim.AddAnimation(front);
        anim.AddAnimation(other);
        anim.AddKeyframe();
        anim.AddAnimation(back);

        // With true, cancelling reaches only up to the first keyframe, so the operation behind it
        // is left alone; with false it covers the whole queue. "x" also matches "X".
        anim.Cancel("x", true);
        QVERIFY(front->Cancel);
        QVERIFY(!back->Cancel);
        anim.Cancel("x", false);
        QVERIFY(back->Cancel);
        QVERIFY(!other->Cancel);
        // An empty name cancels nothing; it is not a wildcard.
        anim.Cancel("", false);
        QVERIFY(!other->Cancel);
        QCOMPARE(takeLog(), QStringList());

        // Cancelling only marks an operation, and the tick does the rest. The marked one still
        // reports its start, then jumps to its end value 1 and completes, so listeners see a full
        // cycle.
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start y", "progress y 0 0", "start x", "progress x 0 1", "complete x"}));
    }

    void nextKeyframe()
    {
        RaziduzoAnimator anim;
        const auto a = Op("a", 0, 1, 100);
        const auto b = Op("b", 0, 1, 100);
        anim.AddAnimation(a);
        anim.AddKeyframe(std::make_shared<RaziduzoAnimatorKeyframe>("k", 100));
        anim.AddAnimation(b);
        // Marks the operations in front of the keyframe as cancelled, so they end on the next
        // tick, and leaves those behind it untouched.
        anim.NextKeyframe();
        QVERIFY(a->Cancel);
        QVERIFY(!b->Cancel);
        anim.animTimer_Action(); // a ends
        anim.animTimer_Action(); // the keyframe's wait begins
        // While the keyframe at the head is waiting, the call must not cancel the operations
        // behind it.
        anim.NextKeyframe();
        QVERIFY(!b->Cancel);
    }

    void operationCount_data()
    {
        QTest::addColumn<QString>("queue"); // o = operation, k = keyframe
        QTest::addColumn<bool>("currentSegment");
        QTest::addColumn<int>("count");
        // The current segment ends before the first keyframe that follows an operation. A keyframe
        // at the head does not end it and is counted itself, so "ko" gives 2.
        QTest::newRow("segment before keyframe") << "ooko" << true << 2;
        QTest::newRow("whole queue") << "ooko" << false << 4;
        QTest::newRow("keyframe at head") << "ko" << true << 2;
        QTest::newRow("no keyframe") << "ooo" << true << 3;
        QTest::newRow("empty") << "" << true << 0;
    }
    void operationCount()
    {
        QFETCH(QString, queue);
        QFETCH(bool, currentSegment);
        QFETCH(int, count);
        RaziduzoAnimator anim;
        int i = 0;
        // Every operation gets its own number as a name; with equal names the later ones would
        // replace the earlier ones and the counts would be too low.
        for (const QChar c : queue) {
            if (c == 'k')
                anim.AddKeyframe();
            else
                anim.AddAnimation(Op(QString::number(i++), 0, 1, 1));
        }
        QCOMPARE(anim.OperationCount(currentSegment), count);
        // An index on either side of the queue gives a null pointer rather than an error.
        QVERIFY(!anim.Operation(-1));
        QVERIFY(!anim.Operation(int(queue.size())));
    }

    void playOnEmptyQueue()
    {
        // Play does not check the queue. The timeline counts as running until the first tick finds
        // nothing to do.
        RaziduzoAnimator anim;
        record(anim);
        anim.Play();
        QCOMPARE(anim.State(), RaziduzoAnimator::Running);
        anim.animTimer_Action();
        QCOMPARE(anim.State(), RaziduzoAnimator::Stopped);
        QCOMPARE(takeLog(), QStringList());
    }

    void zeroLengthEndsOnceTheClockMoved()
    {
        RaziduzoAnimator anim;
        QList<double> percentages;
        QList<double> values;
        connect(&anim, &RaziduzoAnimator::AnimationProgress, this,
                [&](const RaziduzoAnimatorOperationPtr&, double pct, double value) {
                    percentages << pct;
                    values << value;
                });
        // A length of zero does not finish on the first tick, as no time has passed yet. One
        // millisecond later the percentage is infinite, and the value is still held at the end
        // value 8. Handlers that calculate with the percentage have to cope with that.
        anim.AddAnimation(Op("z", 3, 8, 0));
        anim.animTimer_Action();
        QCOMPARE(anim.OperationCount(false), 1); // no time has passed yet
        clock.advance(1);
        anim.animTimer_Action();
        QCOMPARE(anim.OperationCount(false), 0);
        QVERIFY(std::isinf(percentages.last()));
        QCOMPARE(values.last(), 8.0);
    }

    void completionHandlerQueuesMore()
    {
        RaziduzoAnimator anim;
        record(anim);
        // Adds to the queue in the middle of a tick. The new operation waits for the next tick,
        // and the timeline must keep running although the queue would otherwise have become empty.
        connect(&anim, &RaziduzoAnimator::AnimationComplete, this, [&](const RaziduzoAnimatorOperationPtr& op) {
            if (op->Name == "a")
                anim.AddAnimation(Op("b", 0, 1, 100));
        });
        anim.AddAnimation(Op("a", 0, 1, 100));
        anim.Play();
        anim.animTimer_Action();
        clock.advance(100);
        takeLog();
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"progress a 100 1", "complete a"}));
        QCOMPARE(anim.State(), RaziduzoAnimator::Running);
        anim.animTimer_Action();
        QCOMPARE(takeLog(), QStringList({"start b", "progress b 0 0"}));
    }

    void failingHandlerEndsOnlyTheTick()
    {
        RaziduzoAnimator anim;
        bool fail = true;
        // The exception must not leave the tick, or it would end the test here. The operation
        // stays queued and the timeline keeps running.
        connect(&anim, &RaziduzoAnimator::AnimationProgress, this,
                [&](const RaziduzoAnimatorOperationPtr&, double, double) {
                    if (fail)
                        throw std::runtime_error("handler failed");
                });
        anim.AddAnimation(Op("a", 0, 1, 100));
        anim.Play();
        clock.advance(1);
        anim.animTimer_Action();
        QCOMPARE(anim.OperationCount(false), 1);
        QCOMPARE(anim.State(), RaziduzoAnimator::Running);
        fail = false;
        // The start time survives the failed tick. Otherwise this tick would count as 0 percent
        // and the operation would still be queued afterwards.
        clock.advance(100);
        anim.animTimer_Action();
        QCOMPARE(anim.OperationCount(false), 0);
    }

    void handlerMayDestroyTheTimeline()
    {
        auto* anim = new RaziduzoAnimator;
        QPointer<RaziduzoAnimator> watch(anim);
        // Deletes the timeline from inside its own tick. With two operations queued, the tick must
        // notice this and leave the second alone; going on would touch freed memory and delete it
        // twice.
        connect(anim, &RaziduzoAnimator::AnimationComplete, this,
                [&anim](const RaziduzoAnimatorOperationPtr&) { delete anim; });
        anim->AddAnimation(Op("a", 0, 1, 0));
        anim->AddAnimation(Op("b", 0, 1, 0));
        // Lets the operations complete on the first tick. With the clock standing still, a zero
        // length alone would not end them.
        anim->Stop();
        anim->animTimer_Action();
        QVERIFY(watch.isNull());
    }

    // --- control animator -------------------------------------------------------------

    void controlMovesToItsTarget()
    {
        // The host owns the card and is declared first, so it is destroyed after the controller.
        QWidget host;
        auto* card = new QWidget(&host);
        card->setObjectName("note1");
        card->setGeometry(100, 50, 40, 20);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        QList<double> lefts;
        int completions = 0;
        // The controller names its operations after the property and the widget's object name,
        // here "left_note1". The filter keeps other properties' values out of the list.
        a->OnProgress([&](RaziduzoAnimatorControl&, const RaziduzoAnimatorOperationPtr& op, double v) {
             if (op->Name == "left_note1")
                 lefts << v;
         })
            .OnComplete([&](RaziduzoAnimatorControl&) { ++completions; })
            .Move(300, 50, 500, RaziduzoAnimator::Linear)
            .Play(true);
        // Six ticks at 0, 100 and so on up to 500 ms cover the run including both ends. Going from
        // 100 to 300 in 500 ms adds 40 per tick.
        for (int i = 0; i < 6; ++i) {
            a->Timeline()->animTimer_Action();
            clock.advance(100);
        }
        QCOMPARE(lefts, QList<double>({100, 140, 180, 220, 260, 300}));
        QCOMPARE(card->x(), 300);
        QCOMPARE(card->y(), 50);
        QCOMPARE(completions, 1);
        QCOMPARE(a->State(), RaziduzoAnimator::Stopped);
    }

    void controlTruncatesTowardZero()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        // Widget coordinates are whole numbers, and the fractions are cut, not rounded: 120.9 ends
        // at 120 and 55.9 at 55. Moving and resizing run side by side, as they use different
        // names.
        a->Move(120.9, 10.2, 100, RaziduzoAnimator::QuadIn).Resize(55.9, 33.3, 100, RaziduzoAnimator::Linear);
        a->Timeline()->animTimer_Action();
        clock.advance(100);
        a->Timeline()->animTimer_Action();
        QCOMPARE(card->geometry(), QRect(120, 10, 55, 33));
    }

    void secondMoveReplacesTheFirst()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        card->move(0, 0);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        int maxLeft = 0;
        a->OnProgress([&](RaziduzoAnimatorControl&, const RaziduzoAnimatorOperationPtr&, double) {
            maxLeft = std::max(maxLeft, card->x());
        });
        // Both moves use the same operation names with no keyframe between them, so the second
        // replaces the first. The largest position seen proves that the card never heads for 300.
        a->Move(300, 0, 200, RaziduzoAnimator::Linear).Move(100, 0, 200, RaziduzoAnimator::Linear);
        for (int i = 0; i < 5; ++i) {
            a->Timeline()->animTimer_Action();
            clock.advance(50);
        }
        QCOMPARE(card->x(), 100);
        QCOMPARE(maxLeft, 100);
    }

    void keyframeChainsTwoMoves()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        card->setObjectName("c");
        card->move(0, 0);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        QList<double> starts;
        // Both moves are queued while the card stands at 0, yet the second one starts from 300.
        // The start value is therefore read when an operation begins, not when it is queued.
        connect(a->Timeline(), &RaziduzoAnimator::AnimationStart, this, [&](const RaziduzoAnimatorOperationPtr& op) {
            if (op->Name == "left_c")
                starts << op->ValueStart();
        });
        a->Move(300, 0, 100, RaziduzoAnimator::Linear).AddKeyframe(0).Move(0, 0, 100, RaziduzoAnimator::Linear);
        a->Timeline()->animTimer_Action();
        clock.advance(100);
        a->Timeline()->animTimer_Action();
        QCOMPARE(card->x(), 300);
        a->Timeline()->animTimer_Action(); // the keyframe passes, the second move starts
        // Half of the second move's 100 ms: from 300 back to 0 gives 150.
        clock.advance(50);
        a->Timeline()->animTimer_Action();
        QCOMPARE(card->x(), 150);
        QCOMPARE(starts, QList<double>({0, 300}));
    }

    void shakeSwingsAndReturns()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        card->setObjectName("s");
        card->move(50, 20);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        QList<int> stops;
        QList<double> stepStarts;
        connect(a->Timeline(), &RaziduzoAnimator::AnimationStart, this, [&](const RaziduzoAnimatorOperationPtr& op) {
            if (op->Name == "left_s")
                stepStarts << clock.micro;
        });
        connect(a->Timeline(), &RaziduzoAnimator::AnimationComplete, this, [&](const RaziduzoAnimatorOperationPtr& op) {
            if (op->Name == "left_s")
                stops << card->x();
        });
        // The card swings 10 to either side of its position at 50 and finally returns there, five
        // steps in all, with keyframes in between so that they run one after another.
        a->Shake(3, 10, 0, 400).Play(true);
        // The limit of 200 ticks keeps a shake that never ends from hanging the test.
        for (int i = 0; i < 200 && a->Timeline()->OperationCount(false) > 0; ++i) {
            a->Timeline()->animTimer_Action();
            clock.advance(10);
        }
        QCOMPARE(stops, QList<int>({60, 40, 60, 40, 50}));
        QCOMPARE(card->pos(), QPoint(50, 20));
        QCOMPARE(stepStarts.size(), 5);
        for (int i = 1; i < stepStarts.size(); ++i)
            QCOMPARE(stepStarts[i] - stepStarts[i - 1], 110'000.0); // the step, then one tick for the keyframe
    }

    void operationWordsDriveProperties_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        // The part of the name before the underscore selects the property, without regard to case
        // and as a whole word: "widths" does not count as "width". The card keeps its 40 by 20
        // size when no word matches.
        QTest::newRow("width with suffix") << "Width_card" << QSize(90, 20);
        QTest::newRow("width alone") << "width" << QSize(90, 20);
        QTest::newRow("upper case") << "HEIGHT_x" << QSize(40, 90);
        QTest::newRow("other word") << "glow_card" << QSize(40, 20);
        QTest::newRow("longer word") << "widths_card" << QSize(40, 20);
    }
    void operationWordsDriveProperties()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QWidget host;
        auto* card = new QWidget(&host);
        card->resize(40, 20);
        auto a = std::make_shared<RaziduzoAnimatorControl>(card);
        QList<double> seen;
        // Progress reaches the handler even for words that drive no property, so callers can
        // animate values of their own.
        a->OnProgress([&](RaziduzoAnimatorControl&, const RaziduzoAnimatorOperationPtr&, double v) { seen << v; });
        a->AddOperation(Op(name, 0, 90, 100));
        a->Timeline()->animTimer_Action();
        clock.advance(100);
        a->Timeline()->animTimer_Action();
        QCOMPARE(card->size(), size);
        QCOMPARE(seen.last(), 90.0);
    }

    void playTrueKeepsItselfAliveUntilDone()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        std::weak_ptr<RaziduzoAnimatorControl> watch;
        RaziduzoAnimator* timeline = nullptr;
        bool finished = false;
        {
            auto a = std::make_shared<RaziduzoAnimatorControl>(card);
            watch = a;
            timeline = a->Timeline();
            a->Move(10, 10, 100, RaziduzoAnimator::Linear).OnComplete([&](RaziduzoAnimatorControl&) {
                finished = true;
            });
            // Leaves the block without any outside owner. The controller has to hold itself until
            // the queue is done, and the plain timeline pointer is valid only because of that.
            a->Play(true);
        }
        QVERIFY(!watch.expired());
        timeline->animTimer_Action();
        clock.advance(100);
        timeline->animTimer_Action();
        QVERIFY(finished);
        // No event loop runs here, so posted events are delivered by hand before checking that the
        // controller has let go of itself.
        QCoreApplication::sendPostedEvents();
        QVERIFY(watch.expired());
        QCOMPARE(card->pos(), QPoint(10, 10));
    }

    void playFalseStaysForAnotherRound()
    {
        QWidget host;
        auto* card = new QWidget(&host);
        std::weak_ptr<RaziduzoAnimatorControl> watch;
        {
            auto a = std::make_shared<RaziduzoAnimatorControl>(card);
            watch = a;
            // With false the controller outlives the end of its queue, so a further round can be
            // added later. Nothing but its own hold keeps it alive after this block.
            a->Move(10, 10, 100, RaziduzoAnimator::Linear).Play(false);
        }
        // Locks the weak pointer anew for each call and keeps no owner in between, so the later
        // checks reflect the controller's own hold alone.
        auto step = [&] {
            watch.lock()->Timeline()->animTimer_Action();
            clock.advance(100);
            watch.lock()->Timeline()->animTimer_Action();
            QCoreApplication::sendPostedEvents();
        };
        step();
        QVERIFY(!watch.expired());
        watch.lock()->Move(70, 10, 100, RaziduzoAnimator::Linear).Play(false);
        step();
        QCOMPARE(card->x(), 70);
        // Ends the controller's hold on itself; without this call the controller would stay alive
        // after its last round.
        watch.lock()->Destructor();
        QCoreApplication::sendPostedEvents();
        QVERIFY(watch.expired());
    }

    void moveWithoutTargetAddsNothing()
    {
        // Without a target there is no position or size to start from, so these calls add nothing
        // but can still be chained.
        auto a = std::make_shared<RaziduzoAnimatorControl>(nullptr);
        a->Move(1, 2, 100, RaziduzoAnimator::Linear).Resize(1, 2, 100, RaziduzoAnimator::Linear).Shake(2, 1, 1, 100);
        QCOMPARE(a->Timeline()->OperationCount(false), 0);
        // Afterwards the timeline is gone and Timeline returns null, while a further Move must
        // still be harmless.
        a->Destructor();
        a->Move(1, 2, 100, RaziduzoAnimator::Linear);
        QVERIFY(!a->Timeline());
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code is included below, after
// the full class definition.
VELTRANO_TEST_MAIN(TestWidgetsAnimation)
#include "tst_widgets_animation.moc"
