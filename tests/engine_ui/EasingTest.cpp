/*
 * Checks easing curves at their ends, at worked points between and beyond the range, and looks
 * them up by name.
 */
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

namespace {

TEST(Easing, OutBackStartsEndsAndOvershoots) {
    using engine::Ease;
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutBack, 0), 0);
    // (−0.5)² × (2.70158 × −0.5 + 1.70158) + 1
    EXPECT_NEAR(engine::Evaluate(Ease::OutBack, 0.5f), 1.0876975f, 1e-5);
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutBack, 1), 1);
    // (−0.3)² × (2.70158 × −0.3 + 1.70158) + 1 = 0.09 × 0.891106 + 1, the overshoot before
    // settling at 1.
    EXPECT_NEAR(engine::Evaluate(Ease::OutBack, 0.7f), 1.0801995f, 1e-5);  // above 1
    EXPECT_FLOAT_EQ(engine::Evaluate(Ease::OutBack, 2), 1);                // clamped
}

TEST(Easing, EveryCurveByNameRunsFromZeroToOne) {
    for (const char* name :
         {"linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic",
          "easeInOutCubic", "easeInSine", "easeOutSine", "easeInOutSine", "easeInBack",
          "easeOutBack", "easeInOutBack", "easeOutElastic", "easeOutBounce", "spring"}) {
        auto ease = engine::EaseByName(name);
        // An unknown name gives an empty result, so this has to hold before the dereferences
        // below.
        ASSERT_TRUE(ease) << name;
        EXPECT_EQ(engine::EaseName(*ease), name);
        EXPECT_NEAR(engine::Evaluate(*ease, 0), 0, 1e-5) << name;
        EXPECT_NEAR(engine::Evaluate(*ease, 1), 1, 1e-5) << name;
    }
    // Lookup ignores letter case.
    EXPECT_EQ(engine::EaseByName("EASEOUTBACK"), engine::Ease::OutBack);
    EXPECT_FALSE(engine::EaseByName("wobble"));
}

}  // namespace
