/*
 * Checks that the toggle, caption, strip, border and sizing-zone layouts, called with a scale of
 * 192 on doubled inputs, give exactly twice what they give with no scale. The helpers double a
 * RECT and compare rectangles as origin and size, so each test computes one layout twice and
 * checks every value against two times the unscaled one.
 */
#include <gtest/gtest.h>

#include "controls/ToggleGeometry.h"
#include "skin/CaptionButtonSet.h"
#include "skin/EffectFrames.h"
#include "skin/WindowGeometry.h"
#include "skin/WindowOptions.h"

// At 200 % every layout of the framework's own figures is its 96-DPI layout doubled: a
// figure left out of the scaling would break the doubling. Inputs are even where a layout
// halves them, so the truncation of the halves doubles too.
namespace {

// 192 is twice the 96 of the unscaled calls, so each expected value is the unscaled one times two.
const DisplayScale kTwice(192);

RECT doubled(const RECT& r)
{
    return { 2 * r.left, 2 * r.top, 2 * r.right, 2 * r.bottom };
}

void expectDoubled(const RectF& one, const RectF& two, const char* what)
{
    EXPECT_FLOAT_EQ(two.X, 2 * one.X) << what;
    EXPECT_FLOAT_EQ(two.Y, 2 * one.Y) << what;
    EXPECT_FLOAT_EQ(two.Width, 2 * one.Width) << what;
    EXPECT_FLOAT_EQ(two.Height, 2 * one.Height) << what;
}

// Compares origin and size rather than edges: {10, 4, 90, 28} becomes (10, 4, 80, 24), so a
// doubled width is checked as well as doubled edges.
void expectDoubled(const RECT& one, const RECT& two, const char* what)
{
    const auto f = [](const RECT& r) { return RectF(r.left, r.top, r.right - r.left, r.bottom - r.top); };
    expectDoubled(f(one), f(two), what);
}

} // namespace

TEST(DisplayScaleLayout, ToggleLayoutsDoubleAtTwiceTheScale)
{
    const RECT face { 10, 4, 90, 28 };
    const RoundIndicator one = roundIndicator(face);
    const RoundIndicator two = roundIndicator(doubled(face), kTwice);
    EXPECT_EQ(two.cellTop, 2 * one.cellTop);
    EXPECT_EQ(two.haloCorner, 2 * one.haloCorner);
    EXPECT_EQ(two.tick.x, 2 * one.tick.x);
    EXPECT_EQ(two.tick.y, 2 * one.tick.y);
    for (const auto& [a, b, what] : { std::tuple { one.fill, two.fill, "fill" }, { one.ring, two.ring, "ring" },
             { one.highlight, two.highlight, "highlight" }, { one.halo, two.halo, "halo" } })
        expectDoubled(a, b, what);
    for (bool glow : { false, true }) {
        // The caption size passed in doubles too, 13 to 26, along with the face, since only the
        // scale argument differs from the unscaled call.
        expectDoubled(indicatorCaptionRect(face, 13, glow), indicatorCaptionRect(doubled(face), 26, glow, kTwice),
            "indicator caption");
        expectDoubled(glyphCaptionRect(face, glow), glyphCaptionRect(doubled(face), glow, kTwice), "glyph caption");
    }
    for (bool on : { false, true }) {
        const SwitchLayout a = switchLayout(66, 26, on);
        const SwitchLayout b = switchLayout(132, 52, on, kTwice);
        expectDoubled(a.track, b.track, "track");
        expectDoubled(a.knob, b.knob, "knob");
    }
}

TEST(DisplayScaleLayout, WindowLayoutsDoubleAtTwiceTheScale)
{
    for (bool icon : { false, true })
        expectDoubled(captionRect(2, icon, 60, 320, 13), captionRect(4, icon, 120, 640, 26, kTwice), "caption");
    for (const CaptionButtonStyle style : { CaptionButtonStyle::Standard, CaptionButtonStyle::Alternative }) {
        const int mask = kCaptionClose | kCaptionMinimise | kCaptionMaximise;
        // The strip width comes from the unscaled call; its double is what the scaled origin is
        // given, matching the scaled width checked just above.
        const int width = captionStripWidth(mask, style);
        EXPECT_EQ(captionStripWidth(mask, style, kTwice), 2 * width);
        for (int border : { 0, 2, 3 }) {
            const POINT a = captionStripOrigin(320, width, border, style);
            const POINT b = captionStripOrigin(640, 2 * width, 2 * border, style, kTwice);
            EXPECT_EQ(b.x, 2 * a.x) << border;
            EXPECT_EQ(b.y, 2 * a.y) << border;
        }
    }
    EXPECT_EQ(borderBand(false, true, 3, kTwice), 2 * borderBand(false, true, 3));
    EXPECT_EQ(showEffectMargin(ShowEffect::GrowAndSettle, kTwice), 2 * showEffectMargin(ShowEffect::GrowAndSettle));
    // The sizing zones: the same zone under every point, corners and edges twice as deep.
    for (int x = -2; x <= 102; x += 1)
        for (int y = -2; y <= 62; y += 3) {
            const std::optional<BorderZone> a = borderZoneAt(x, y, 100, 60, 4);
            const std::optional<BorderZone> b = borderZoneAt(2 * x, 2 * y, 200, 120, 8, kTwice);
            EXPECT_TRUE(a == b) << x << "," << y;
        }
}
