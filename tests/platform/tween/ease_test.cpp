/*
 * Checks the easing functions and the keyed curves against known values and general properties.
 * The eases are pure functions of progress and options, so they are probed directly with no engine
 * or frames running. Fixed values pin the individual formulas, while loops over the enum check the
 * ends, the continuity near them and the symmetry of in-out eases.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include "platform/tween/ease_curve.h"

namespace engine {
namespace {

TEST(Ease, ReferenceValues) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // Many rows can be checked against one another. An Out ease is the In ease turned round:
    // OutBack at 0.5 is 1 - (-0.0876975) = 1.0876975. An InOut ease at 0.25 is half its In ease at
    // 0.5, as with InOutQuad, 0.25 / 2 = 0.125; the back and elastic rows do not follow this
    // second rule.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.1339746f},
        {Ease::OutCirc, 0.5f, 0.8660254f},
        {Ease::InOutCirc, 0.25f, 0.0669873f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f},
        {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Eases::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
    // The loop runs from value 0 to InOutBounce, so an ease declared after that one would go
    // untested.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        // The ends are compared exactly, because a finished tween must land on its target without
        // a rounding error.
        EXPECT_EQ(Eases::Evaluate(e, 0.0f), 0.0f) << static_cast<int>(e);
        EXPECT_EQ(Eases::Evaluate(e, 1.0f), 1.0f) << static_cast<int>(e);
        // Just inside the ends the value is already close to them (no jump at the boundary).
        EXPECT_NEAR(Eases::Evaluate(e, 1e-6f), 0.0f, 0.01f) << static_cast<int>(e);
        EXPECT_NEAR(Eases::Evaluate(e, 1.0f - 1e-6f), 1.0f, 0.01f) << static_cast<int>(e);
    }
}

TEST(Ease, InOutEasesAreSymmetricAboutTheMiddle) {
    const Ease inOut[] = {Ease::InOutSine,  Ease::InOutQuad,  Ease::InOutCubic,
                          Ease::InOutQuart, Ease::InOutQuint, Ease::InOutExpo,
                          Ease::InOutCirc,  Ease::InOutBack,  Ease::InOutBounce};
    for (Ease e : inOut) {
        EXPECT_NEAR(Eases::Evaluate(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
        // Symmetry means that mirrored times add up to 1: InOutQuad gives 0.18 at 0.3 and 0.82 at
        // 0.7.
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(Eases::Evaluate(e, t) + Eases::Evaluate(e, 1.0f - t), 1.0f, 1e-4f)
                << static_cast<int>(e);
    }
}

TEST(Ease, OvershootTunesTheBackEases) {
    EaseOptions none;
    none.overshoot = 0.0f;
    EXPECT_NEAR(Eases::Evaluate(Ease::InBack, 0.5f, none), 0.125f, 1e-6f);  // plain cubic without the pull
    EaseOptions strong;
    strong.overshoot = 3.0f;
    // More overshoot pulls further below zero before the ease sets off, hence the smaller value.
    EXPECT_LT(Eases::Evaluate(Ease::InBack, 0.5f, strong), Eases::Evaluate(Ease::InBack, 0.5f));
}

TEST(EaseCurve, LinearAndFlatTangentCurves) {
    // The arguments are two points, (0, 0) and (2, 4). The slope is 2, so time 0.5 gives 1 and 1.5
    // gives 3.
    EaseCurve line = EaseCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(line.Evaluate(1.5f), 3.0f, 1e-6f);
    EaseCurve smooth = EaseCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6f);  // the smooth step 3t² − 2t³
    // Outside its keys a curve holds its end values.
    EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(line.Evaluate(5.0f), 4.0f);
    // A curve without keys has no end value to hold and gives 0.
    EXPECT_EQ(EaseCurve().Evaluate(0.5f), 0.0f);
}

TEST(EaseCurve, SeveralKeysPassThroughEveryKey) {
    EaseCurve c({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.25f, 0, 0}});
    EXPECT_EQ(c.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(c.Evaluate(1.0f), 0.25f);
    EXPECT_NEAR(c.Evaluate(0.75f), 0.625f, 1e-6f);  // flat tangents: halfway between the neighbours
    // The first segment climbs from 0 to 1, so a later time inside it must give a larger value.
    EXPECT_GT(c.Evaluate(0.4f), c.Evaluate(0.1f));
}

}  // namespace
}  // namespace engine
