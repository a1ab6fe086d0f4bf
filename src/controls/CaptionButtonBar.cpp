/*
 * A bar of buttons cut from one image strip: each item names strip frames for its normal, hot,
 * pressed and disabled looks, plus a caption, a tooltip text and an integer value. Items are
 * addressed by 1-based index. layout turns their sizes into m_hitRects through layoutCaptionCells,
 * and itemRect and itemAt read those rectangles back. renderItem paints one item into a Surface of
 * its own through paintButtonFace in the image style, and drawItem either copies that picture into
 * the control's surface or hands it to a fade transition. In check mode an item's pressed look
 * follows its checked flag, not the mouse.
 */
#include "controls/CaptionButtonBar.h"

#include "controls/ButtonFace.h"
#include "drawing/Graphics.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"

namespace {

// Caption colour of disabled items, given to every face renderItem builds.
constexpr COLORREF kDisabledTextColour = 0x808080;

} // namespace

CaptionButtonBar::~CaptionButtonBar()
{
    destroyIfCreated();
}

int CaptionButtonBar::create(HWND window, const ImageCodec& strip, const CaptionBarOptions& options)
{
    // Creating twice keeps the first control and returns its id.
    if (id() != 0)
        return id();
    // The host window must have a registry index above 0; otherwise nothing is created and 0 comes
    // back.
    if (registryIndexOf(window) <= 0)
        return 0;
    ControlOptions base;
    base.containerId = options.containerId;
    base.x = options.x;
    base.y = options.y;
    // Without an explicit size the bar takes the size of the whole strip.
    base.width = options.width.value_or(strip.GetStripWidth());
    base.height = options.height.value_or(strip.GetStripHeight());
    base.interactive = true;
    base.kind = skin::kKindCaptionButtons;
    // The strip and the bar's options are stored before the base control is created, and resetBar
    // clears them again if creation fails.
    m_strip = strip;
    m_spacing = options.spacing;
    m_checkMode = options.checkMode;
    m_vertical = options.vertical;
    const int newId = ControlBase::create(window, base);
    if (newId == 0) {
        resetBar();
        return 0;
    }
    // Every new bar starts with a fixed font face at size 12 and black text; the optional fields
    // stay unset.
    setFont(
        { std::wstring(L"宋体"), COLORREF(0), 12.0f, std::nullopt, std::nullopt, COLORREF(0xFFFFFF), std::nullopt });
    m_hoverSize = hostParentSize();
    return newId;
}

int CaptionButtonBar::addItem(const CaptionItemOptions& options)
{
    const int count = itemCount();
    // Positions are 1-based: -1 or any position past the end appends, so with 3 items both -1 and
    // 7 become 4; 0 and other values below 1 fail with 0.
    int position = options.position;
    if (position == -1 || position > count)
        position = count + 1;
    else if (position < 1)
        return 0;
    CaptionItem added;
    // The checked flag is dropped outside check mode.
    added.checked = m_checkMode && options.checked;
    // A missing size is taken from the normal frame's size in the strip.
    added.width = options.width.value_or(m_strip.GetFrameWidth(options.normalFrame));
    added.height = options.height.value_or(m_strip.GetFrameHeight(options.normalFrame));
    added.caption = options.caption;
    added.toolTipText = options.toolTipText;
    added.normalFrame = options.normalFrame;
    // Missing hot, pressed and disabled frames fall back to the normal frame.
    added.hotFrame = options.hotFrame.value_or(options.normalFrame);
    added.pressedFrame = options.pressedFrame.value_or(options.normalFrame);
    added.disabledFrame = options.disabledFrame.value_or(options.normalFrame);
    added.value = options.value;
    // Inserting at position - 1 gives the new item the returned index and shifts every later item
    // up by one.
    m_items.insert(m_items.begin() + (position - 1), std::move(added));
    layoutAndRedraw();
    return position;
}

bool CaptionButtonBar::setItemDisabled(int index, bool disabled)
{
    if (!validIndex(index))
        return false;
    // redraw lays the bar out again, so the disabled flag also reaches the layout cells.
    item(index).disabled = disabled;
    if (record())
        redraw(skin::RedrawReason::Present);
    return true;
}

bool CaptionButtonBar::setItemLook(int index, const CaptionItemLook& look)
{
    if (!validIndex(index))
        return false;
    CaptionItem& changed = item(index);
    // Each field the look leaves empty keeps the item's current frame; the item's size is not
    // recomputed from new frames.
    changed.normalFrame = look.normalFrame.value_or(changed.normalFrame);
    changed.hotFrame = look.hotFrame.value_or(changed.hotFrame);
    changed.pressedFrame = look.pressedFrame.value_or(changed.pressedFrame);
    changed.disabledFrame = look.disabledFrame.value_or(changed.disabledFrame);
    if (look.caption)
        changed.caption = *look.caption;
    if (look.toolTipText)
        changed.toolTipText = *look.toolTipText;
    layoutAndRedraw();
    return true;
}

bool CaptionButtonBar::removeItem(int index)
{
    if (!validIndex(index))
        return false;
    m_items.erase(m_items.begin() + (index - 1));
    // Indexes after the removed one shift; a remembered one could name the wrong item.
    m_hotItem = m_shownHotItem = m_pressedItem = 0;
    layoutAndRedraw();
    return true;
}

bool CaptionButtonBar::setItemValue(int index, int value)
{
    if (!validIndex(index))
        return false;
    // The value is not drawn, so nothing is repainted.
    item(index).value = value;
    return true;
}

int CaptionButtonBar::itemValue(int index) const
{
    // An invalid index reads as 0, the same as a stored 0.
    return validIndex(index) ? item(index).value : 0;
}

CaptionItem CaptionButtonBar::itemInfo(int index) const
{
    return validIndex(index) ? item(index) : CaptionItem {};
}

std::wstring CaptionButtonBar::itemToolTipText(int index) const
{
    return validIndex(index) ? item(index).toolTipText : std::wstring();
}

bool CaptionButtonBar::setItemChecked(int index, bool checked)
{
    // Outside check mode no item can be checked and false is returned.
    if (!m_checkMode || !validIndex(index))
        return false;
    // Only a real change repaints: the item is drawn with pressed equal to checked and presented
    // at once, without a fade.
    if (item(index).checked != checked) {
        item(index).checked = checked;
        drawItem(index, true, false, false, checked);
    }
    return true;
}

bool CaptionButtonBar::itemChecked(int index) const
{
    return m_checkMode && validIndex(index) && item(index).checked;
}

// With no index every checked item is cleared; with an index only that one. In check mode the
// result is true even when nothing was checked or the index is out of range.
bool CaptionButtonBar::uncheckItems(std::optional<int> index)
{
    if (!m_checkMode)
        return false;
    for (int i = 1; i <= itemCount(); ++i) {
        if ((index && *index != i) || !item(i).checked)
            continue;
        item(i).checked = false;
        // Each cleared item is repainted and presented on its own.
        drawItem(i, true);
    }
    return true;
}

void CaptionButtonBar::layout()
{
    // The cells keep item order, so the rectangles in m_hitRects line up with the items' 1-based
    // indexes.
    std::vector<CaptionCell> cells;
    cells.reserve(m_items.size());
    for (const CaptionItem& each : m_items)
        cells.push_back({ each.width, each.height, each.disabled });
    m_hitRects = layoutCaptionCells(cells, width(), height(), m_spacing, m_vertical);
}

void CaptionButtonBar::layoutAndRedraw()
{
    layout();
    // Layout runs even before the control exists; drawing waits for its record.
    if (record())
        redraw(skin::RedrawReason::Present);
}

RECT CaptionButtonBar::itemRect(int index) const
{
    // Also guards against m_hitRects holding fewer rectangles than there are items.
    if (!validIndex(index) || static_cast<size_t>(index) > m_hitRects.size())
        return {};
    return m_hitRects[static_cast<size_t>(index - 1)];
}

int CaptionButtonBar::itemAt(int x, int y) const
{
    // The same cells as layout are rebuilt, and the point is turned into control coordinates
    // before captionCellAt searches m_hitRects.
    std::vector<CaptionCell> cells;
    cells.reserve(m_items.size());
    for (const CaptionItem& each : m_items)
        cells.push_back({ each.width, each.height, each.disabled });
    return captionCellAt(cells, m_hitRects, toControlX(x), toControlY(y));
}

Surface CaptionButtonBar::renderItem(int index, bool hot, bool pressed) const
{
    if (!validIndex(index))
        return {};
    const CaptionItem& shown = item(index);
    // The item is rendered at its own size with its origin at 0,0; if the surface or the graphics
    // cannot be made, the picture comes back unpainted.
    Surface picture(shown.width, shown.height);
    Graphics graphics;
    if (!picture || !graphics.CreateFromHDC(picture.dc()))
        return picture;
    graphics.SetTextRenderingHint(flat::TextRenderingHintAntiAliasGridFit);
    ButtonFace face;
    face.rect = { 0, 0, shown.width, shown.height };
    face.caption = shown.caption;
    face.style = FaceStyle::Images;
    face.normalImage = m_strip.GetFrame(shown.normalFrame);
    face.hotImage = m_strip.GetFrame(shown.hotFrame);
    face.pressedImage = m_strip.GetFrame(shown.pressedFrame);
    face.disabledImage = m_strip.GetFrame(shown.disabledFrame);
    face.hot = hot;
    // In check mode the pressed look shows the checked flag and the pressed argument is ignored.
    face.pressed = m_checkMode ? shown.checked : pressed;
    face.disabled = shown.disabled;
    face.disabledTextColour = kDisabledTextColour;
    takeTextAndScale(face, *this);
    face.captionOnImage = true;
    // Points into m_system, which stays unchanged for the length of this call.
    face.system = m_system ? &*m_system : nullptr;
    paintButtonFace(graphics, face);
    // The graphics are released and pending GDI work flushed before the picture is returned, so
    // its pixels are complete when BitBlt reads them.
    graphics.Delete();
    GdiFlush();
    return picture;
}

void CaptionButtonBar::copyIntoSurface(const Surface& picture, const RECT& rect)
{
    ControlRecord* own = record();
    if (!own || !picture)
        return;
    // The control's surface is created on the first copy that needs it.
    if (!own->surface)
        own->surface = createSurface();
    BitBlt(own->surface.dc(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, picture.dc(), 0, 0,
        SRCCOPY);
}

void CaptionButtonBar::drawItem(int index, bool present, bool fade, bool hot, bool pressed)
{
    if (!validIndex(index) || !record())
        return;
    // When items and rectangles differ in count, the bar is laid out again so itemRect finds this
    // item.
    if (m_hitRects.size() != m_items.size())
        layout();
    Surface picture = renderItem(index, hot, pressed);
    const RECT rect = itemRect(index);
    // While the window waits to be painted anyway, a fade would only show stale pixels.
    if (fade && hasEmptyUpdateRegion()) {
        TransitionOptions options;
        options.kind = index;
        options.x = rect.left;
        options.y = rect.top;
        options.width = rect.right - rect.left;
        options.height = rect.bottom - rect.top;
        // A fade reads its picture at the same place it writes, so the item sits at its spot.
        Surface whole = createSurface();
        // If the whole-size surface cannot be made, the transition still starts with it.
        if (whole)
            BitBlt(whole.dc(), rect.left, rect.top, options.width, options.height, picture.dc(), 0, 0, SRCCOPY);
        startTransition(std::move(whole), options);
        return;
    }
    copyIntoSurface(picture, rect);
    // Without present or fade the pixels wait in the surface for a later present; a fade refused
    // for a pending paint presents at once instead.
    if (present || fade)
        this->present();
}

void CaptionButtonBar::setSystemColours(const std::optional<SystemColours>& colours, bool present)
{
    // Empty colours bring back the normal looks.
    m_system = colours;
    if (record())
        redraw(present ? skin::RedrawReason::Present : skin::RedrawReason::Render);
}

void CaptionButtonBar::redraw(skin::RedrawReason reason)
{
    // Nothing is drawn when beginRendering yields nothing.
    if (!beginRendering())
        return;
    // The control may have been resized since the items were laid out.
    layout();
    // All items are drawn into the surface first; the bar is presented once at the end unless the
    // reason is Render.
    for (int i = 1; i <= itemCount(); ++i)
        drawItem(i);
    if (reason != skin::RedrawReason::Render)
        present();
}
