/*
 * Builds the window's picture in layers and puts it on screen. compose redraws the background
 * layer, which holds an optional copy of the parent's background, the skin, the fill colour, the
 * picture, overlays and border lines. buildComposedSurface then stacks a fade snapshot, that
 * background, the control surfaces, framework child windows and the caption into one composed
 * surface. presentComposed sends it to the screen through a layered update, or through a blit that
 * leaves child windows out. The device contexts of the layers are published as window properties,
 * and a layered parent rebuilds its own composed picture whenever a child changes.
 */
#include "skin/SkinWindow.h"

#include "drawing/Colour.h"
#include "drawing/GdiHandles.h"
#include "drawing/Graphics.h"
#include "drawing/GraphicsPath.h"
#include "drawing/Image.h"
#include "drawing/LayeredDrawing.h"
#include "drawing/Pen.h"
#include "drawing/SolidBrush.h"
#include "drawing/TextureBrush.h"
#include "element/ControlBase.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"
#include "element/WindowRouting.h"
#include "skin/WindowGeometry.h"

namespace {

// One ring `inset` lines in from the edge, a line wide; a line is a whole number of device
// pixels, so the ring covers whole pixels.
void outline(Graphics& graphics, int inset, int line, float width, float height, int radius, COLORREF colour,
    int alpha)
{
    const float at = static_cast<float>(inset * line) + (line - 1) / 2.0f;
    GraphicsPath path;
    path.Create();
    addRoundedRectangle(path, at, at, width - static_cast<float>(line) - 2 * at, height - static_cast<float>(line) - 2 * at,
        radius);
    Pen pen;
    pen.Create(toArgb(colour, alpha), static_cast<float>(line));
    graphics.DrawPath(pen, path);
}

// Leaves the client areas of visible child windows out of a device context's clip.
void excludeChildWindows(HWND window, HDC dc)
{
    // Each visible child's screen rectangle is mapped into this window's client coordinates and
    // cut from the clip. The clip of the device context stays changed after the call.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child))
            continue;
        RECT bounds{};
        GetWindowRect(child, &bounds);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&bounds), 2);
        ExcludeClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    }
}

}  // namespace

void SkinWindow::compose(bool present, bool redrawControls)
{
    if (!m_hwnd)
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // The layout size wins over the client size whenever it is positive.
    const int width = m_size.layoutWidth > 0 ? m_size.layoutWidth : client.right;
    const int height = m_size.layoutHeight > 0 ? m_size.layoutHeight : client.bottom;

    m_layers.background = Surface(width, height);
    HWND parent = m_attachment.embeddedChild ? GetParent(m_hwnd) : nullptr;
    // An embedded child of a framework window starts from the matching piece of its parent's
    // background, so partly transparent parts show the parent.
    if (parent && GetPropA(parent, skin::kPropFrameworkWindow)) {
        if (auto source = static_cast<HDC>(GetPropA(parent, skin::kPropParentBackground))) {
            POINT offset{0, 0};
            MapWindowPoints(m_hwnd, parent, &offset, 1);
            BitBlt(m_layers.background.dc(), 0, 0, width, height, source, offset.x, offset.y, SRCCOPY);
        }
    }
    skin::setProperty(m_hwnd, skin::kPropBackgroundLayer, reinterpret_cast<INT_PTR>(m_layers.background.dc()));
    if (m_layers.background) {
        Graphics graphics;
        if (graphics.CreateFromHDC(m_layers.background.dc())) {
            drawBackground(graphics);
            drawCaptionIcon(graphics);
        }
    }
    // The caption is drawn anew over what the next composed surface puts under it.
    m_layers.caption = Surface();

    WindowRecord* entry = record();
    // With redrawControls set, every in-use control re-renders its own surface before the stack is
    // built.
    if (redrawControls && entry)
        for (int id = 1; id <= entry->controlCount(); ++id) {
            ControlRecord* control = entry->control(id);
            if (control && control->inUse() && control->object)
                control->object->redraw(skin::RedrawReason::Render);
        }
    buildComposedSurface();
    if (present)
        presentComposed();
    // A layered parent that has already been shown rebuilds its own composed picture so that it
    // includes this child's new one.
    if (parent && GetPropA(parent, skin::kPropLayered) && GetPropA(parent, skin::kPropFirstShowDone))
        if (SkinWindow* parentWindow = fromHandle(parent))
            parentWindow->buildComposedSurface();
    m_fullRepaint = false;
}

void SkinWindow::drawBackground(Graphics& graphics)
{
    graphics.ResetClip();
    const int width = m_layers.background.width();
    const int height = m_layers.background.height();
    // The skin image is drawn only for layered windows. Non-layered skinned windows take their
    // shape from applyWindowRegion.
    if (m_skinLoaded && m_layered) {
        m_skin.SetBounds(0, 0, width, height);
        m_skin.DrawState(graphics, 1);
    }

    // With a skin loaded the interior is inset by the frame width. The fill, picture and overlays
    // are clipped to it, with 8-pixel rounded corners when a rounded frame is drawn.
    const int inset = m_skinLoaded ? m_frame.width : 0;
    GraphicsPath interior;
    interior.Create();
    addRoundedRectangle(interior, static_cast<float>(inset), static_cast<float>(inset),
        static_cast<float>(width - 2 * inset), static_cast<float>(height - 2 * inset),
        m_frame.drawn && m_frame.rounded ? px(8) : 0);
    graphics.SetClipPath(interior);
    // A colour of -1 means no fill, which leaves the layer transparent under the picture.
    if (m_background.colour != -1) {
        SolidBrush fill;
        fill.Create(toArgb(static_cast<COLORREF>(m_background.colour), 255));
        graphics.FillRectangle(fill, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    }
    RECT interiorRect{inset, inset, width - inset, height - inset};
    drawBackgroundPicture(graphics, interiorRect);
    for (OverlayRecord& overlay : m_overlays) {
        if (!overlay.visible)
            continue;
        overlay.image.SetBounds(overlay.x, overlay.y, overlay.width, overlay.height);
        overlay.image.DrawState(graphics, overlay.state);
    }
    graphics.ResetClip();
    // Border lines are drawn after the clip is reset so that they can reach the outer edge.
    if (m_frame.drawn)
        drawBorderLines(graphics);
}

void SkinWindow::drawBackgroundPicture(Graphics& graphics, const RECT& interior)
{
    // A nine-grid picture is stretched over the interior and ignores the layout.
    if (m_background.isNineGrid) {
        m_background.nineGrid.SetBounds(
            interior.left, interior.top, interior.right - interior.left, interior.bottom - interior.top);
        m_background.nineGrid.DrawState(graphics, 1);
        return;
    }
    if (!m_layers.backgroundImage)
        return;
    const int width = m_layers.background.width();
    const int height = m_layers.background.height();
    const Placement place = backgroundPlacement(m_background.layout, width, height, m_layers.backgroundImage.width(),
        m_layers.backgroundImage.height(), m_frame.width);
    if (m_background.layout == BackgroundLayout::Tiled) {
        Image image;
        TextureBrush texture;
        // Tiling decodes the image bytes again on every compose and shifts the texture so that the
        // tiles start at the placement origin.
        if (image.LoadFromBytes(m_background.bytes) && texture.Create(image)) {
            texture.TranslateTransform(static_cast<float>(place.x), static_cast<float>(place.y));
            graphics.FillRectangle(texture, 0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
        }
        return;
    }
    // Pending Graphics drawing is flushed so that the GDI blend lands on top of it and not
    // underneath.
    graphics.Flush(flat::FlushIntentionSync);
    alphaBlend(m_layers.background.dc(), place.x, place.y, place.width, place.height, m_layers.backgroundImage.dc(), 0, 0,
        m_layers.backgroundImage.width(), m_layers.backgroundImage.height(), m_background.opacity);
}

void SkinWindow::drawBorderLines(Graphics& graphics)
{
    const auto width = static_cast<float>(m_layers.background.width());
    const auto height = static_cast<float>(m_layers.background.height());
    const int line = linePx(1);
    // Layered windows get four anti-aliased rings: a faint ring in the frame colour outermost,
    // black and the frame colour on the second ring, and white on the third.
    if (m_layered) {
        const int radius = m_frame.rounded ? px(8) : 0;
        graphics.SetSmoothingMode(flat::SmoothingModeAntiAlias);
        outline(graphics, 0, line, width, height, radius, m_frame.colour, 50);
        outline(graphics, 1, line, width, height, radius, 0, 100);
        outline(graphics, 1, line, width, height, radius, m_frame.colour, 150);
        outline(graphics, 2, line, width, height, radius, 0xFFFFFF, 100);
        return;
    }
    // Non-layered windows get black and the frame colour on the outer ring and white on the
    // second, with a radius of 7 pixels.
    const int radius = m_frame.rounded ? px(7) : 0;
    outline(graphics, 0, line, width, height, radius, 0, 80);
    outline(graphics, 0, line, width, height, radius, m_frame.colour, 220);
    outline(graphics, 1, line, width, height, radius, 0xFFFFFF, 100);
}

void SkinWindow::buildComposedSurface()
{
    if (!m_hwnd)
        return;
    // Without a background layer the size falls back to the layout size.
    const int width = m_layers.background ? m_layers.background.width() : m_size.layoutWidth;
    const int height = m_layers.background ? m_layers.background.height() : m_size.layoutHeight;
    Surface composed(width, height);
    if (composed) {
        HDC dc = composed.dc();
        // During a fade the snapshot is laid down at full strength and the new background is
        // blended over it at the fade alpha, which gives a cross-fade.
        if (m_fade.running && m_fade.snapshot)
            alphaBlend(dc, 0, 0, width, height, m_fade.snapshot.dc(), 0, 0, m_fade.snapshot.width(),
                m_fade.snapshot.height(), 255);
        if (m_layers.background)
            alphaBlend(dc, 0, 0, width, height, m_layers.background.dc(), 0, 0, width, height,
                m_fade.running ? m_fade.alpha : 255);
        composeControls(composed);
        // The caption layer is refreshed against the surface built so far and then goes on top.
        refreshCaptionLayer(composed);
        if (m_layers.caption)
            alphaBlend(dc, 0, 0, width, height, m_layers.caption.dc(), 0, 0, width, height, 255);
    }
    m_layers.composed = std::move(composed);
    // The property is updated after each rebuild so that it points at the current surface.
    skin::setProperty(m_hwnd, skin::kPropComposedSurface, reinterpret_cast<INT_PTR>(m_layers.composed.dc()));
}

void SkinWindow::composeControls(Surface& composed)
{
    WindowRecord* entry = record();
    if (!entry)
        return;
    // The border and radius come from window properties. The +1 offsets the right and bottom edges
    // that a round-rectangle region leaves out.
    const auto border = static_cast<int>(skin::property(m_hwnd, skin::kPropClipBorder));
    const auto radius = static_cast<int>(skin::property(m_hwnd, skin::kPropClipRadius));
    HDC dc = composed.dc();
    const ClipGuard clip = clipTo(dc,
        UniqueRegion(CreateRoundRectRgn(
            border, border, composed.width() - border + 1, composed.height() - border + 1, radius, radius))
            .get());
    // Each visible control is blended at its rectangle's top-left corner, at the size of its own
    // surface.
    for (const ControlRecord& control : entry->controls) {
        if (!control.inUse() || !control.visible || !control.surface)
            continue;
        alphaBlend(dc, control.rect.left, control.rect.top, control.surface.width(), control.surface.height(),
            control.surface.dc(), 0, 0, control.surface.width(), control.surface.height(), 255);
    }
    for (HWND child : entry->childWindows) {
        if (!IsWindow(child) || !IsWindowVisible(child) || !GetPropA(child, skin::kPropFrameworkChild))
            continue;
        SkinWindow* childWindow = fromHandle(child);
        if (!childWindow)
            continue;
        // Each child rebuilds its own picture first, which recurses through nested framework
        // children, and is then blended at its position in this window's coordinates.
        childWindow->buildComposedSurface();
        const Surface& picture = childWindow->composedSurface();
        RECT bounds{};
        GetWindowRect(child, &bounds);
        MapWindowPoints(nullptr, m_hwnd, reinterpret_cast<POINT*>(&bounds), 2);
        alphaBlend(dc, bounds.left, bounds.top, picture.width(), picture.height(), picture.dc(), 0, 0,
            picture.width(), picture.height(), 255);
    }
}

void SkinWindow::presentComposed()
{
    if (!m_hwnd || !m_layers.composed)
        return;
    // A layered window is always updated whole. A non-layered one is painted through its window
    // device context, with child windows left out.
    if (m_layered) {
        updateLayered(m_hwnd, m_layers.composed.dc());
        return;
    }
    copySurfaceExcludingChildren(windowDc(m_hwnd).get());
}

void SkinWindow::copySurfaceExcludingChildren(HDC dc)
{
    if (!m_layers.composed)
        return;
    excludeChildWindows(m_hwnd, dc);
    BitBlt(dc, 0, 0, m_layers.composed.width(), m_layers.composed.height(), m_layers.composed.dc(), 0, 0, SRCCOPY);
}

void SkinWindow::presentArea(const RECT& area)
{
    if (!m_hwnd)
        return;
    // The whole picture is rebuilt every time. Only a non-layered window can limit the copy to the
    // area, using its clip.
    buildComposedSurface();
    if (m_layered || !m_layers.composed) {
        presentComposed();
        return;
    }
    const WindowDc dc = windowDc(m_hwnd);
    IntersectClipRect(dc.get(), area.left, area.top, area.right, area.bottom);
    BitBlt(dc.get(), 0, 0, m_layers.composed.width(), m_layers.composed.height(), m_layers.composed.dc(), 0, 0,
        SRCCOPY);
}

void SkinWindow::surfacePaint(HDC paintDc)
{
    // The first paint composes, plays the show effect once per window as recorded by the property,
    // presents, shows the shadow and only then marks the first show as done.
    if (m_firstShowPending) {
        // The effect plays the window's picture, so it needs one composed before it.
        if (m_effects.show != ShowEffect::None && !GetPropA(m_hwnd, skin::kPropShowEffectPlayed)) {
            compose();
            skin::setProperty(m_hwnd, skin::kPropShowEffectPlayed, 1);
            playShowEffect();
        }
        compose(true);
        showShadow(true);
        m_firstShowPending = false;
        skin::setProperty(m_hwnd, skin::kPropFirstShowDone, 1);
        return;
    }
    // Later paints rebuild the stack from the existing layers, but do not redraw the background.
    buildComposedSurface();
    if (m_layered)
        presentComposed();
    else
        copySurfaceExcludingChildren(paintDc);
}

void SkinWindow::showPaint()
{
    HWND parent = m_attachment.embeddedChild ? GetParent(m_hwnd) : nullptr;
    // An embedded child presents through its framework parent, whose composed picture already
    // contains the child.
    if (parent) {
        if (SkinWindow* parentWindow = fromHandle(parent)) {
            parentWindow->buildComposedSurface();
            parentWindow->presentComposed();
            return;
        }
    }
    buildComposedSurface();
    presentComposed();
}

void SkinWindow::applyWindowRegion()
{
    // Only non-layered windows get a region. A skin's corner radius minus 1, or 5 pixels for a
    // drawn rounded frame, sets the corners, and any other window keeps its current region.
    if (!m_hwnd || m_layered)
        return;
    RECT client{};
    GetClientRect(m_hwnd, &client);
    int ellipse = 0;
    if (m_skinLoaded)
        ellipse = m_skin.GetCornerRadius() - 1;
    else if (m_frame.drawn && m_frame.rounded)
        ellipse = px(5);
    else
        return;
    // The +1 covers the right and bottom edges that the region leaves out.
    UniqueRegion region(CreateRoundRectRgn(0, 0, client.right + 1, client.bottom + 1, ellipse, ellipse));
    // The system owns the region once it has taken it.
    if (region && SetWindowRgn(m_hwnd, region.get(), TRUE))
        region.release();
}

void SkinWindow::prepareBackground()
{
    // Empty bytes leave the background image empty, and drawBackgroundPicture then skips the
    // picture.
    m_layers.backgroundImage = m_background.bytes.empty() ? Surface() : Surface::fromImage(m_background.bytes);
}

bool SkinWindow::isOpaqueAt(int x, int y) const
{
    // The top byte of a composed pixel is taken as alpha, and any non-zero alpha counts as opaque.
    return (m_layers.composed.pixel(x, y) >> 24) != 0;
}
