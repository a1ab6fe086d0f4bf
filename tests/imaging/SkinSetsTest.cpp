/*
 * Checks that the picture sets drawn at higher display scales agree with the 1x set. chooseSkinSet
 * picks the set a DPI uses and whether it must be resized. Every set's strip must cut into as many
 * frames as the 1x strip, each the 1x frame's size scaled. A ScaledStrip reports 1x sizes scaled,
 * with a draw scale that brings its decoded frame to them. The button frames must slice as
 * nine-grids whose caps are the 1x caps scaled, and must stretch without leaving a marker pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "drawing/Bitmap.h"
#include "drawing/Graphics.h"
#include "imaging/ImageCodec.h"
#include "imaging/NineGridImage.h"
#include "imaging/ScaledStrip.h"
#include "imaging/Pictures.h"
#include "imaging/SkinPictures.h"

namespace {
// A picture's name for failure messages, its array of sets (index 0 is the 1x set) and the
// separator value cutStrip splits that picture's strips at.
struct Picture {
    const char* name;
    const PictureSets* sets;
    std::uint32_t separator;
};

// Pictures without separators cut into one frame, which is all of them.
const Picture kPictures[] = {
    { "checkbox", &kCheckBoxStripSets, 0xFF00FF },
    { "radio", &kRadioStripSets, 0x7F007F },
    { "button", &kButtonSkinSets, 0x7F007F },
    { "msgbox_icons", &kMessageBoxIconsSets, 0xFF00FF },
    { "caption_buttons", &kCaptionButtonsSets, 0x7F007F },
    { "caption_buttons_alt", &kCaptionButtonsAltSets, 0xFF00FF },
    { "light_streak", &kLightStreakSets, 0xFF00FF },
    { "tick", &kTickPictureSets, 0xFF00FF },
};
} // namespace

// From the table, sets 0, 1 and 2 serve 96, 144 and 192 DPI. A DPI between two sets takes the set
// above and is scaled Down: 120 gives set 1, Down. A set's own DPI needs no resize, and 0 DPI acts
// as 96. Above 192 the last set is scaled Up.
TEST(SkinSetChoice, TheNearestSetAtOrAboveTheScale)
{
    struct Case {
        int dpi;
        int set;
        SkinResize resize;
    };
    const Case cases[] = {
        { 96, 0, SkinResize::None }, { 0, 0, SkinResize::None }, { 72, 0, SkinResize::Down },
        { 97, 1, SkinResize::Down }, { 120, 1, SkinResize::Down }, { 144, 1, SkinResize::None },
        { 145, 2, SkinResize::Down }, { 168, 2, SkinResize::Down }, { 192, 2, SkinResize::None },
        { 193, 2, SkinResize::Up }, { 288, 2, SkinResize::Up },
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseSkinSet(DisplayScale(c.dpi)), (SkinSetChoice { c.set, c.resize })) << c.dpi << " DPI";
}

TEST(SkinSets, EverySetCutsIntoThe1xFramesScaled)
{
    for (const Picture& picture : kPictures) {
        // Set 0's frames are the base every other set is measured against; a picture whose 1x
        // strip yields no frames stops the test.
        const ImageCodec base = cutStrip((*picture.sets)[0].file->bytes(), picture.separator);
        ASSERT_GT(base.GetFrameCount(), 0) << picture.name;
        for (int set = 1; set < kSkinSetCount; ++set) {
            const ScaledPicture& at = (*picture.sets)[set];
            const ImageCodec strip = cutStrip(at.file->bytes(), picture.separator);
            const std::string where = std::string(picture.name) + " at " + std::to_string(at.scale.dpi()) + " DPI";
            ASSERT_EQ(strip.GetFrameCount(), base.GetFrameCount()) << where;
            for (int n = 1; n <= strip.GetFrameCount(); ++n) {
                const int width = scaled(base.GetFrameWidth(n), at.scale);
                EXPECT_EQ(strip.GetFrameWidth(n), width) << where << ", frame " << n;
                EXPECT_EQ(strip.GetFrameHeight(n), scaled(base.GetFrameHeight(n), at.scale)) << where << ", " << n;
                // Decoding the frame checks that the pixels really have the width the cut reports,
                // not only the codec's figure.
                EXPECT_EQ(decode(strip.GetFrame(n)).GetWidth(), width) << where << ", frame " << n;
            }
        }
    }
}

// A strip at any scale: frames of the chosen set, each meant to be drawn at its 1x size
// scaled, which the set's frame reaches, within the pixel that rounding both sizes costs,
// when drawn at drawScale().
TEST(SkinSets, AScaledStripDrawsTheChosenSetAtThe1xSizeScaled)
{
    // 96, 144 and 192 hit a set exactly; 120, 168 and 288 need a set resized down or up.
    for (const int dpi : { 96, 120, 144, 168, 192, 288 }) {
        const DisplayScale scale(dpi);
        const ScaledStrip strip(kButtonSkinSets, scale, 0x7F007F);
        const SIZE size = strip.frameSize(1);
        EXPECT_EQ(size.cx, scaled(13, scale)) << dpi;
        EXPECT_EQ(size.cy, scaled(24, scale)) << dpi;
        const Bitmap frame = decode(strip.frame(1));
        // Both the set's frame and the target size are rounded to whole pixels, so their ratio
        // only reaches the target to within one pixel.
        EXPECT_LE(std::abs(frame.GetWidth() * strip.drawScale() - size.cx), 1.0f) << dpi;
        EXPECT_LE(std::abs(frame.GetHeight() * strip.drawScale() - size.cy), 1.0f) << dpi;
        // The draw scale is exactly 1 when, and only when, the chosen set needs no resize.
        EXPECT_EQ(strip.drawScale() == 1.0f, chooseSkinSet(scale).resize == SkinResize::None) << dpi;
    }
}

TEST(SkinSets, ButtonFramesAreNineGridsWithThe1xCapsScaled)
{
    StateRecord base;
    // The 1x button's first frame gives the reference cap widths.
    NineGridImage::SliceImage(cutStrip(kButtonSkin.bytes(), 0x7F007F).GetFrame(1), base);
    for (int set = 1; set < kSkinSetCount; ++set) {
        const ScaledPicture& at = kButtonSkinSets[set];
        const ImageCodec strip = cutStrip(at.file->bytes(), 0x7F007F);
        NineGridImage skin;
        ASSERT_TRUE(skin.LoadStates(strip.GetFrame(1), strip.GetFrame(2), strip.GetFrame(3)));
        const int height = scaled(24, at.scale);
        // Three 150-pixel columns, one per state, with 5 pixels spare above and below a button of
        // the set's height.
        Bitmap surface = blankSurface(3 * 150, height + 10);
        Graphics graphics;
        graphics.GetImageGraphicsContext(surface);
        for (int state = 1; state <= 3; ++state) {
            const StateRecord& record = skin.GetStateRecord(state);
            ASSERT_FALSE(record.isPlain) << at.scale.dpi() << " DPI, state " << state;
            for (int slice : { 0, 2 })  // the left and right caps
                EXPECT_EQ(record.slices[slice].width, scaled(int(base.slices[slice].width), at.scale)) << state;
            EXPECT_GE(record.slices[5].width, 1) << state;  // the tiled middle
            // Each state is stretched to 140 wide, far beyond its frame, starting 5 pixels into
            // its column.
            skin.SetBounds(5 + (state - 1) * 150, 5, 140, height);
            skin.DrawState(graphics, state);
        }
        graphics.Delete();
        // Stretched far beyond the frame, no marker pixel reaches the surface and every
        // button is painted through its middle.
        for (int x = 0; x < surface.GetWidth(); ++x)
            EXPECT_NE(surface.GetPixel(x, 5 + height / 2), kMagenta) << at.scale.dpi() << " DPI, x " << x;
        // The column centres 75, 225 and 375 must have the pixel's top byte at 0xFF, so the middle
        // slice reached them.
        for (int state = 1; state <= 3; ++state)
            EXPECT_EQ(surface.GetPixel(75 + (state - 1) * 150, 5 + height / 2) >> 24, 0xFFu) << state;
        // One PNG per set's DPI.
        saveArtifact(L"skin-button-stretched-" + std::to_wstring(at.scale.dpi()) + L"dpi.png",
            surface.SaveToBytes(kPngFormat));
    }
}
