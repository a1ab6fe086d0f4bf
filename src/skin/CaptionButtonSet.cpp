/*
 * Turns a caption-button mask and a picture style into the buttons' frames and texts, the strip's
 * width and the strip's place. One static table per style lists the buttons in display order, with
 * the bit that selects each. captionButtonsFor filters a table by the mask, and captionStripWidth
 * sums scaled widths for the same bits. Styles other than Standard and Alternative get no buttons,
 * no width and no swap frames.
 */
#include "skin/CaptionButtonSet.h"

#include "core/CoordinateLimits.h"
#include "skin/WindowOptions.h"

namespace {

struct StyleButton {
    int bit;
    CaptionButtonLook look;
};

// Display order, left to right.
const StyleButton kStandardButtons[] = {
    { kCaptionSkin, { kCaptionTextSkin, 6, 7, 8, 9 } },
    { kCaptionMenu, { kCaptionTextMenu, 11, 12, 13, 14 } },
    { kCaptionMinimise, { kCaptionTextMinimise, 15, 16, 17, 18 } },
    { kCaptionMaximise, { kCaptionTextMaximise, 19, 20, 21, 22 } },
    { kCaptionClose, { kCaptionTextClose, 27, 28, 29, 30 } },
};

const StyleButton kAlternativeButtons[] = {
    { kCaptionSkin, { kCaptionTextSkin, 16, 17, 18, std::nullopt } },
    { kCaptionMenu, { kCaptionTextMenu, 13, 14, 15, std::nullopt } },
    { kCaptionMinimise, { kCaptionTextMinimise, 10, 11, 12, std::nullopt } },
    { kCaptionMaximise, { kCaptionTextMaximise, 4, 5, 6, std::nullopt } },
    { kCaptionClose, { kCaptionTextClose, 1, 2, 3, std::nullopt } },
};

constexpr int kSmallButtonWidth = 28;

int closeButtonWidth(CaptionButtonStyle style)
{
    // Zero marks a style without buttons, which captionStripWidth then returns as an empty strip.
    return style == CaptionButtonStyle::Standard ? 42 : (style == CaptionButtonStyle::Alternative ? 39 : 0);
}

} // namespace

std::vector<CaptionButtonLook> captionButtonsFor(int mask, CaptionButtonStyle style)
{
    std::vector<CaptionButtonLook> buttons;
    if (style != CaptionButtonStyle::Standard && style != CaptionButtonStyle::Alternative)
        return buttons;
    // Close is forced into the mask, so a known style returns at least the close button, even for
    // mask 0.
    mask |= kCaptionClose;
    for (const StyleButton& button : style == CaptionButtonStyle::Standard ? kStandardButtons : kAlternativeButtons)
        if (mask & button.bit)
            buttons.push_back(button.look);
    return buttons;
}

int captionStripWidth(int mask, CaptionButtonStyle style, DisplayScale scale)
{
    const int close = closeButtonWidth(style);
    if (close == 0)
        return 0;
    // Each frame is scaled on its own in the larger strips.
    int width = scaled(close, scale);
    // Close is counted whatever the mask holds, so Standard with maximise and minimise set gives
    // 42 + 28 + 28 = 98 before scaling.
    for (int bit : { kCaptionMaximise, kCaptionMinimise, kCaptionMenu, kCaptionSkin })
        if (mask & bit)
            width += scaled(kSmallButtonWidth, scale);
    return width;
}

POINT captionStripOrigin(int clientWidth, int stripWidth, int borderWidth, CaptionButtonStyle style, DisplayScale scale)
{
    clientWidth = limitCoordinate(clientWidth);
    stripWidth = limitCoordinate(stripWidth);
    borderWidth = limitCoordinate(borderWidth);
    // The frames carry a little margin of their own; without a border the strip sits flush.
    const bool bordered = borderWidth >= 1;
    // With clientWidth 500, stripWidth 98, border 3 and a scale that leaves values unchanged, x is
    // 500 − 98 − 3 + 2 = 401. Standard's rise of 2 then puts y at 1.
    const int x = clientWidth - stripWidth - borderWidth + (bordered ? scaled(2, scale) : 0);
    const int rise = style == CaptionButtonStyle::Alternative ? (bordered ? 3 : 1) : (bordered ? 2 : 0);
    return { x, borderWidth - scaled(rise, scale) };
}

std::optional<CaptionSwapFrames> captionMaximiseFrames(CaptionButtonStyle style)
{
    // These are the same frames as the tables' maximise entries, so swapping back to them restores
    // the button's own look.
    if (style == CaptionButtonStyle::Standard)
        return CaptionSwapFrames { 19, 20 };
    if (style == CaptionButtonStyle::Alternative)
        return CaptionSwapFrames { 4, 5 };
    return std::nullopt;
}

std::optional<CaptionSwapFrames> captionRestoreFrames(CaptionButtonStyle style)
{
    if (style == CaptionButtonStyle::Standard)
        return CaptionSwapFrames { 23, 24 };
    if (style == CaptionButtonStyle::Alternative)
        return CaptionSwapFrames { 7, 8 };
    return std::nullopt;
}
