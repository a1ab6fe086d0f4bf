/*
 * Pure layout arithmetic for the toggle, with no drawing. It chooses the check-box frames to show,
 * steps the check animation, and places the glyph, round indicator, switch and captions as
 * rectangles from the face and display scale. It also tints the indicator's tick pixel by pixel.
 */
#include "controls/ToggleGeometry.h"

namespace {

constexpr float kCheckingMarkScale = 0.6f;
constexpr float kUncheckingMarkScale = 0.5f;
constexpr int kIndicatorCell = 12;

float asFloat(int value)
{
    return static_cast<float>(value);
}

} // namespace

GlyphFrames glyphFrames(const GlyphState& state)
{
    if (state.animating) {
        // Only the small tick is shrunk while animating, to 0.6 when checking and 0.5 when
        // unchecking. Every other frame is drawn at full size.
        const float scale = state.frame != glyph::kSmallTick ? 1.0f
            : state.checked                                  ? kCheckingMarkScale
                                                             : kUncheckingMarkScale;
        return { glyph::kBox, state.frame, scale };
    }
    // Pressed looks like normal: only the mouse over it and the disabled state show.
    const int box = state.disabled ? glyph::kDisabledBox : state.hot ? glyph::kHotBox : glyph::kBox;
    return { box, state.checked ? glyph::kTick : glyph::kNone, 1.0f };
}

AnimationStep nextAnimationFrame(bool checking, int frame)
{
    // Starting from kCheckingFirstFrame (4), successive calls give 3, then 1, then 3 marked last.
    if (checking) {
        switch (frame) {
        case glyph::kSmallTick:
            return { glyph::kTick, false };
        case glyph::kTick:
            return { glyph::kBigTick, false };
        default:
            return { glyph::kTick, true };
        }
    }
    // Starting from kUncheckingFirstFrame (1), successive calls give 3, then 4, then 0 marked
    // last.
    switch (frame) {
    case glyph::kBigTick:
        return { glyph::kTick, false };
    case glyph::kTick:
        return { glyph::kSmallTick, false };
    default:
        return { glyph::kNone, true };
    }
}

RectF glyphRect(const RECT& face, int glyphWidth, int glyphHeight, float scale)
{
    const int height = face.bottom - face.top;
    const int column = face.left - 1;
    if (scale == 1.0f)
        return { asFloat(column), asFloat(face.top + (height - glyphHeight) / 2), asFloat(glyphWidth),
            asFloat(glyphHeight) };
    const float width = glyphWidth * scale;
    const float scaledHeight = glyphHeight * scale;
    // A scaled glyph is centred in its full-size cell in floating point. A 21-wide glyph at 0.5 is
    // 10.5 wide and starts 5.25 right of the column.
    return { column + (glyphWidth - width) / 2, face.top + (height - scaledHeight) / 2, width, scaledHeight };
}

RectF glyphCaptionRect(const RECT& face, bool glow, DisplayScale scale)
{
    // The caption starts 18 pixels (scaled) right of the face's left edge, inside the last pixels
    // of the 21-pixel glyph cell.
    const int left = face.left + scaled(kGlyphCellWidth - 3, scale);
    const int width = face.right - face.left;
    const int height = face.bottom - face.top;
    // The width is the whole face width, not reduced by the glyph cell.
    return { asFloat(left), asFloat(face.top + (glow ? 0 : scaled(2, scale))), asFloat(width),
        asFloat(height + scaled(1, scale)) };
}

RoundIndicator roundIndicator(const RECT& face, DisplayScale scale)
{
    const auto px = [scale](int pixels) { return scaled(pixels, scale); };
    const auto at = [](int pixels) { return asFloat(pixels); };
    const int x = face.left;
    const int height = face.bottom - face.top;
    // c is the top of the 12-pixel cell centred in the face. At scale 1 in a face 20 high starting
    // at 0, c is 4, and the 11-pixel gradient band starts at 4 as well.
    const int c = face.top + (height - px(kIndicatorCell)) / 2;
    const int gradientTop = face.top + (height - px(11)) / 2;
    RoundIndicator indicator;
    indicator.cellTop = c;
    indicator.fill = { at(x + px(3)), at(c + px(1)), at(px(11)), at(px(11)) };
    indicator.ring = { at(x + px(2)), at(c), at(px(12)), at(px(12)) };
    indicator.highlight = { at(x + px(4)), at(c + px(1)), at(px(9)), at(px(9)) };
    // The halo reaches one pixel left of the face and three above the cell, 18 pixels square.
    indicator.halo = { at(x - px(1)), at(c - px(3)), at(px(18)), at(px(18)) };
    // Scales the struct's default corner of 6 pixels.
    indicator.haloCorner = px(indicator.haloCorner);
    indicator.ringGradientStart = { at(x), at(gradientTop) };
    indicator.ringGradientEnd = { at(x + px(12)), at(gradientTop + px(12)) };
    indicator.tick = { x + px(2), c };
    return indicator;
}

RectF indicatorCaptionRect(const RECT& face, int indicatorWidth, bool glow, DisplayScale scale)
{
    const auto px = [scale](int pixels) { return scaled(pixels, scale); };
    const int width = face.right - face.left;
    const int height = face.bottom - face.top;
    // A glowing caption sits one pixel further right and one pixel higher, and is one pixel
    // taller.
    if (glow)
        return { asFloat(face.left + indicatorWidth + px(3)), asFloat(face.top - px(1)), asFloat(width),
            asFloat(height + px(1)) };
    return { asFloat(face.left + indicatorWidth + px(2)), asFloat(face.top + px(1)),
        asFloat(width - indicatorWidth + px(2)), asFloat(height) };
}

int centredTop(const RECT& face, int height)
{
    // Integer division rounds toward zero. A picture taller than the face gets a negative offset
    // and starts above face.top.
    return face.top + (face.bottom - face.top - height) / 2;
}

SwitchLayout switchLayout(int width, int height, bool on, DisplayScale scale)
{
    const int across = scaled(5, scale);
    const int down = scaled(4, scale);
    SwitchLayout layout;
    // The track is inset 5 pixels horizontally and 4 vertically (scaled). For a 100 × 30 control
    // at scale 1 it is 5, 4, 95, 26.
    layout.track = { across, down, width - across, height - down };
    // The knob is a square as high as the control. In the example it is 0 to 30 while on and 70 to
    // 100 while off.
    layout.knob = on ? RECT { 0, 0, height, height } : RECT { width - height, 0, width, height };
    return layout;
}

RectF switchCaptionRect(const SwitchLayout& layout, int width, bool on)
{
    const int knobWidth = layout.knob.right - layout.knob.left;
    const int trackWidth = layout.track.right - layout.track.left;
    const int trackHeight = layout.track.bottom - layout.track.top;
    const int top = layout.track.top + 1;
    // While on, the caption starts at the knob's right edge and is the track width less the knob
    // width: 30 and 60 in the example.
    if (on)
        return { asFloat(layout.knob.right), asFloat(top), asFloat(trackWidth - knobWidth), asFloat(trackHeight) };
    // While off, it starts at the track's left edge and is the control width less the knob width:
    // 5 and 70 in the example.
    return { asFloat(layout.track.left), asFloat(top), asFloat(width - knobWidth), asFloat(trackHeight) };
}

std::uint32_t tintTickPixel(std::uint32_t argb, COLORREF accent)
{
    // Pure white keeps its colour and its alpha unchanged.
    if ((argb & 0xFFFFFF) == 0xFFFFFF)
        return argb;
    const std::uint32_t alpha = argb >> 24;
    const std::uint32_t red = argb >> 16 & 0xFF;
    const std::uint32_t green = argb >> 8 & 0xFF;
    const std::uint32_t blue = argb & 0xFF;
    const std::uint32_t darkness = 255 - (red + green + blue) / 3;
    const std::uint32_t tintedRed = red * GetRValue(accent) / 255;
    const std::uint32_t tintedGreen = green * GetGValue(accent) / 255;
    const std::uint32_t tintedBlue = blue * GetBValue(accent) / 255;
    // Opaque grey 0xFF808080 with the accent 0xDDCA22 has darkness 127. Its channels become 128 ×
    // 34 / 255 = 17, 128 × 202 / 255 = 101 and 128 × 221 / 255 = 110, giving 0x7F11656E.
    return (darkness * alpha / 255) << 24 | tintedRed << 16 | tintedGreen << 8 | tintedBlue;
}
