/*
 * Computes geometry for skinned windows from plain values: where a new window is centred, where
 * the caption text sits, which border zone or control lies under a point, which control Tab moves
 * to, where the background picture goes and what a cross-fade step shows. Control lookups take the
 * records as a deque indexed by 1-based id. Each record's containerId links it to the record that
 * holds it. Nothing here touches a window or keeps state between calls.
 */
#include "skin/WindowGeometry.h"

#include "skin/WindowOptions.h"

namespace {

// The half is added to the origin before truncating toward zero: a window 3 pixels wider
// than a parent at 10 lands at 8 (from 8.5), where halving in integers would give 9.
int centredOn(int origin, int extent, int size)
{
    return static_cast<int>(origin + (extent - size) / 2.0);
}

const ControlRecord* recordAt(const std::deque<ControlRecord>& controls, int id)
{
    // Ids are 1-based, so 0 and ids past the end give null; this is what ends a container chain.
    if (id < 1 || id > static_cast<int>(controls.size()))
        return nullptr;
    return &controls[id - 1];
}

// Whether `accept` holds for every container up the chain of `record`. A chain that loops
// back on itself ends after as many steps as there are records.
template <typename Predicate>
bool everyContainer(const std::deque<ControlRecord>& controls, const ControlRecord& record,
    Predicate accept)
{
    const ControlRecord* container = recordAt(controls, record.containerId);
    for (size_t steps = 0; container && steps < controls.size(); ++steps) {
        if (!accept(*container))
            return false;
        container = recordAt(controls, container->containerId);
    }
    return true;
}

bool containsInclusive(const RECT& rect, int x, int y)
{
    // Right and bottom edges count as inside, unlike the Win32 PtInRect test.
    return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

bool inBottomSizingCorner(int x, int y, const HitTestFrame& frame)
{
    if (!frame.resizable || frame.borderWidth <= 0)
        return false;
    // A 6-pixel band at the bottom, within 6 pixels of either side, is left to sizing and is not
    // scaled. For example, with layoutHeight 300 this covers y from 294 on.
    const bool bottom = y >= frame.layoutHeight - 6;
    return bottom && (x >= frame.layoutWidth - 6 || x <= 6);
}

bool insideBorder(int x, int y, const HitTestFrame& frame)
{
    // Points must lie strictly more than one pixel inside the border. For example, a border of 2
    // gives inner 3, so x runs from 4 to layoutWidth - 4.
    const int inner = frame.borderWidth + 1;
    return inner < x && x < frame.layoutWidth - inner && inner < y && y < frame.layoutHeight - inner;
}

bool focusable(const ControlRecord& record)
{
    return record.inUse() && record.interactive && !record.disabled && record.visible;
}

}  // namespace

POINT centredPosition(std::optional<int> x, std::optional<int> y, int width, int height,
    const RECT* parentRect, const RECT& workArea)
{
    POINT at {};
    if (parentRect) {
        const RECT& p = *parentRect;
        // An explicit x or y overrides only its own axis. With a parent, the window centres on the
        // parent rectangle; without one, it centres on the work area's size measured from 0.
        at.x = x ? *x : centredOn(p.left, p.right - p.left, width);
        at.y = y ? *y : centredOn(p.top, p.bottom - p.top, height);
    } else {
        at.x = x ? *x : centredOn(0, workArea.right - workArea.left, width);
        at.y = y ? *y : centredOn(0, workArea.bottom - workArea.top, height);
    }
    return at;
}

RECT captionRect(int borderWidth, bool hasIcon, int textWidth, int windowWidth, int captionSize, DisplayScale scale)
{
    const auto px = [scale](int pixels) { return scaled(pixels, scale); };
    // At a scale where scaled returns its input: border 1, an icon, and text 200 wide in a window
    // 250 wide give margin 3, left 26, top 6, and a right edge of 226 clipped to 150, so 100
    // pixels stay free on the right.
    const int margin = borderWidth > px(2) ? borderWidth : px(3);
    const int buttonRoom = px(100);
    RECT r {};
    r.left = margin + (hasIcon ? px(23) : px(3));
    r.top = margin + px(3);
    r.right = r.left + textWidth;
    // The clip applies only when the window is wider than the room kept for the buttons.
    if (textWidth > windowWidth - buttonRoom && windowWidth > buttonRoom)
        r.right = windowWidth - buttonRoom;
    r.bottom = r.top + captionSize + px(3);
    return r;
}

std::optional<BorderZone> borderZoneAt(int x, int y, int right, int bottom, int band, DisplayScale scale)
{
    const int kCorner = scaled(10, scale);
    // Edge zones apply only away from the kCorner squares at each end, and edges are tested before
    // corners.
    const bool besideCorners = kCorner < y && y < bottom - kCorner;
    const bool betweenCorners = kCorner < x && x < right - kCorner;
    const bool left = x <= kCorner;
    const bool rightSide = x >= right - kCorner;
    const bool top = y <= kCorner;
    const bool bottomSide = y >= bottom - kCorner;

    // Example at a scale where scaled returns its input, with right 400, bottom 300 and band 4:
    // (2,150) is Left, (2,5) falls through to TopLeft, (200,295) is Bottom since the bottom test
    // starts at 294, and (200,50) is in no zone.
    if (x <= band && besideCorners)
        return BorderZone { BorderZoneCode::Left, SC_SIZE + WMSZ_LEFT, kCursorSizeWe };
    if (x >= right - band && besideCorners)
        return BorderZone { BorderZoneCode::Right, SC_SIZE + WMSZ_RIGHT, kCursorSizeWe };
    if (betweenCorners && y <= band)
        return BorderZone { BorderZoneCode::Top, SC_SIZE + WMSZ_TOP, kCursorSizeNs };
    // The bottom edge reaches two pixels further in than the others.
    if (betweenCorners && y >= bottom - band - 2)
        return BorderZone { BorderZoneCode::Bottom, SC_SIZE + WMSZ_BOTTOM, kCursorSizeNs };
    // Corners cover the whole kCorner square, even where it is wider than the band, so (8,8) is
    // TopLeft even with a band of 4.
    if (left && top)
        return BorderZone { BorderZoneCode::TopLeft, SC_SIZE + WMSZ_TOPLEFT, kCursorSizeNwse };
    if (rightSide && top)
        return BorderZone { BorderZoneCode::TopRight, SC_SIZE + WMSZ_TOPRIGHT, kCursorSizeNesw };
    if (left && bottomSide)
        return BorderZone { BorderZoneCode::BottomLeft, SC_SIZE + WMSZ_BOTTOMLEFT, kCursorSizeNesw };
    if (rightSide && bottomSide)
        return BorderZone { BorderZoneCode::BottomRight, SC_SIZE + WMSZ_BOTTOMRIGHT, kCursorSizeNwse };
    return std::nullopt;
}

int borderBand(bool layered, bool frameImageLoaded, int borderWidth, DisplayScale scale)
{
    // A non-layered window with a frame image gets a fixed band of 5 scaled pixels; otherwise the
    // band is the border width.
    return !layered && frameImageLoaded ? scaled(5, scale) : borderWidth;
}

int controlAt(const std::deque<ControlRecord>& controls, int x, int y, const HitTestFrame& frame)
{
    if (inBottomSizingCorner(x, y, frame) || !insideBorder(x, y, frame))
        return 0;
    auto containerPasses = [x, y](const ControlRecord& container) {
        return containsInclusive(container.rect, x, y) && !container.disabled;
    };
    // The scan runs from the highest id down, so the last-added control wins where controls
    // overlap. A control counts only if every container up its chain holds the point and is
    // enabled.
    for (int id = static_cast<int>(controls.size()); id >= 1; --id) {
        const ControlRecord& r = controls[id - 1];
        if (!r.inUse() || !r.visible || r.disabled || !containsInclusive(r.rect, x, y))
            continue;
        if (everyContainer(controls, r, containerPasses))
            return id;
    }
    return 0;
}

bool inDisabledContainer(const std::deque<ControlRecord>& controls, int id)
{
    const ControlRecord* record = recordAt(controls, id);
    if (!record)
        return false;
    return !everyContainer(controls, *record, [](const ControlRecord& c) { return !c.disabled; });
}

int nextFocusTarget(const std::deque<ControlRecord>& controls, int focused)
{
    int first = 0;
    for (int id = 1; id <= static_cast<int>(controls.size()); ++id) {
        if (!focusable(controls[id - 1]) || inDisabledContainer(controls, id))
            continue;
        // The first focusable id after focused is returned; if there is none, the search wraps to
        // the lowest one. For example, with focusable ids 2 and 5 and 5 focused, the result is 2;
        // with no focusable control it is 0.
        if (id > focused)
            return id;
        if (first == 0)
            first = id;
    }
    return first;
}

Placement backgroundPlacement(BackgroundLayout layout, int clientWidth, int clientHeight, int imageWidth,
    int imageHeight, int borderWidth)
{
    const int b = borderWidth;
    // Centred ignores the border, Stretched fills the client inside the border, and Tiled starts
    // at the border but spans the whole client size. Anything else, TopLeft included, sits at the
    // border. For example, Centred with a 400x300 client and a 100x50 image gives (150,125).
    switch (layout) {
    case BackgroundLayout::TopRight:
        return { clientWidth - imageWidth - b, b, imageWidth, imageHeight };
    case BackgroundLayout::Centred:
        return { (clientWidth - imageWidth) / 2, (clientHeight - imageHeight) / 2, imageWidth,
            imageHeight };
    case BackgroundLayout::Stretched:
        return { b, b, clientWidth - 2 * b, clientHeight - 2 * b };
    case BackgroundLayout::Tiled:
        return { b, b, clientWidth, clientHeight };
    default:
        return { b, b, imageWidth, imageHeight };
    }
}

FadeFrame fadeFrameForStep(int step)
{
    // Steps below 250 give true with the step itself as the second value. From 250 on, the frame
    // is false with 255.
    if (step < 250)
        return { true, step };
    return { false, 255 };
}
