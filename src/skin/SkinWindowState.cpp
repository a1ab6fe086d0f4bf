/*
 * Handles a skinned window's move, size, activation, system-command, restore and display-scale
 * messages, and takes the window back to a new object's state. Position changes come in two
 * passes. handlePositionChanging records the size the controls are laid out at and fires the
 * owner's sizing or moving callback. handlePositionChanged and handleSize then push the new
 * geometry, caption, region, companions and child windows. The maximised, minimised and
 * savedMaximised flags in m_size are kept in step by system commands and by WM_QUERYOPEN, and
 * fullCleanup must run its steps in the order shown.
 */
#include "skin/SkinWindow.h"

#include "element/FrameworkResources.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"
#include "element/WindowRouting.h"
#include "skin/DisplaySettings.h"
#include "skin/Framework.h"
#include "skin/WorkingSetTrim.h"

void SkinWindow::handlePositionChanging(WINDOWPOS* position)
{
    if (!position)
        return;
    bool sizeChanged = false;
    if (position->cx != 0 || position->cy != 0) {
        // A request for the size of the last layout is not a resize. Otherwise grew is judged
        // against the old layout size before it is replaced below. For example, a layout of
        // 400x300 and a request for 420x300 sets grew and counts as a size change.
        if (position->cx == m_size.layoutWidth && position->cy == m_size.layoutHeight) {
            m_size.grew = false;
        } else {
            m_size.grew = position->cx > m_size.layoutWidth || position->cy > m_size.layoutHeight;
            sizeChanged = true;
        }
        // A drag above the top edge must not squeeze the window.
        if (position->y < 0 && m_pointer.dragging) {
            RECT client{};
            GetClientRect(m_hwnd, &client);
            position->cy = client.bottom - client.top;
        }
        // With SWP_NOSIZE the system ignores cx and cy, so they neither replace the layout size
        // nor count as a resize.
        if (!(position->flags & SWP_NOSIZE)) {
            m_size.layoutWidth = position->cx;
            m_size.layoutHeight = position->cy;
        } else {
            sizeChanged = false;
        }
    }
    // The moving callback is only on the else branch, so a change that resizes a visible window
    // reports a size and no move. An embedded child is recomposed only when its parent carries the
    // framework-window property.
    if (sizeChanged && IsWindowVisible(m_hwnd)) {
        if (m_callbacks.sizing)
            m_callbacks.sizing(m_hwnd, position->cx, position->cy);
        HWND parent = m_attachment.embeddedChild ? GetParent(m_hwnd) : nullptr;
        if (!m_attachment.embeddedChild || GetPropA(parent, skin::kPropFrameworkWindow))
            compose(true);
    } else if (m_callbacks.moving && !(position->flags & SWP_NOMOVE)) {
        m_callbacks.moving(m_hwnd, position->x, position->y);
    }
}

void SkinWindow::handlePositionChanged(const WINDOWPOS* position)
{
    if (!position)
        return;
    // A companion stores its offset from the parent's window origin, and that offset is recomputed
    // on each of its own moves.
    if (m_attachment.parent && m_attachment.companionIndex > 0) {
        RECT parentRect{};
        GetWindowRect(m_attachment.parent, &parentRect);
        updateCompanionOffset(m_attachment.parent, m_hwnd, position->x - parentRect.left, position->y - parentRect.top);
    }
    // The skin is passed only once it has been loaded.
    setGeometry({position->x, position->y, position->x, position->y, position->cx, position->cy},
        skinLoaded() ? &m_skin : nullptr, visible(), disabled());
    m_fullRepaint = true;
    moveCompanions();
    shadowFollow();
}

void SkinWindow::handleMove()
{
    RECT bounds{};
    GetWindowRect(m_hwnd, &bounds);
    movingRoutine(bounds.left, bounds.top);
    // When an embedded child's parent is layered and visible, the child's move makes the parent
    // recompose and has a paint posted to it.
    HWND parent = m_attachment.embeddedChild ? GetParent(m_hwnd) : nullptr;
    if (parent && GetPropA(parent, skin::kPropLayered) && IsWindowVisible(parent)) {
        callWindowHandler(parent, skin::kMsgRecompose, 0, 0);
        PostMessageW(parent, WM_PAINT, 0, 0);
    }
    m_fullRepaint = true;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    refreshChildWindows();
}

void SkinWindow::handleSize(LPARAM lParam)
{
    layoutCaption();
    applyWindowRegion();
    placeCaptionButtons(LOWORD(lParam));
    sizingRoutine(LOWORD(lParam), HIWORD(lParam));
    // A visible layered window repaints everything through one posted WM_PAINT and returns here,
    // so companions, child windows and underChildren are left as they are on this path.
    if (m_layered && IsWindowVisible(m_hwnd)) {
        m_fullRepaint = true;
        PostMessageW(m_hwnd, WM_PAINT, 0, 0);
        return;
    }
    moveCompanions();
    refreshChildWindows();
    m_background.underChildren = false;
    // When m_nonLayeredPainting is set, it is cleared and one full repaint is posted, so later
    // sizes skip this until the flag is set again.
    if (m_nonLayeredPainting) {
        m_nonLayeredPainting = false;
        m_fullRepaint = true;
        PostMessageW(m_hwnd, WM_PAINT, 0, 0);
    }
}

void SkinWindow::sizingRoutine(int width, int height)
{
    fireEvent(ElementEvent::Sized, {reinterpret_cast<std::intptr_t>(m_hwnd), width, height});
}

void SkinWindow::movingRoutine(int x, int y)
{
    fireEvent(ElementEvent::Moved, {reinterpret_cast<std::intptr_t>(m_hwnd), x, y});
}

void SkinWindow::refreshChildWindows()
{
    WindowRecord* entry = record();
    if (!entry)
        return;
    // Only windows that still exist, are visible and are marked as framework children are
    // recomposed; others in the list are passed over, not removed.
    for (HWND child : entry->childWindows) {
        if (!IsWindow(child) || !IsWindowVisible(child) || !GetPropA(child, skin::kPropFrameworkChild))
            continue;
        callWindowHandler(child, skin::kMsgRecompose, 0, 0);
        InvalidateRect(child, nullptr, FALSE);
    }
}

void SkinWindow::handleActivate(WPARAM wParam)
{
    // Losing activation passes WM_KILLFOCUS to the focused control before the Deactivated event
    // fires, and the working set is trimmed unless the framework has trimming turned off.
    if (LOWORD(wParam) == WA_INACTIVE) {
        forwardToFocused(WM_KILLFOCUS, 0, 0);
        fireEvent(ElementEvent::Deactivated, {reinterpret_cast<std::intptr_t>(m_hwnd)});
        if (!framework().trimDisabled)
            trimWorkingSet();
        return;
    }
    // On activation, when a control had focus, the window takes keyboard focus itself and passes
    // WM_SETFOCUS on to that control.
    if (m_focus.control > 0) {
        SetFocus(m_hwnd);
        forwardToFocused(WM_SETFOCUS, 0, 0);
    }
    fireEvent(ElementEvent::Activated, {reinterpret_cast<std::intptr_t>(m_hwnd)});
}

void SkinWindow::handleSystemCommand(WPARAM wParam)
{
    // The system keeps the low four bits of the command for itself.
    switch (wParam & 0xFFF0) {
    case SC_MAXIMIZE:
        m_size.minimised = false;
        m_size.maximised = true;
        showMaximiseButtonAs(true);
        showShadow(false);
        break;
    case SC_RESTORE:
        m_size.minimised = false;
        m_size.maximised = m_size.savedMaximised;
        // Restoring a minimised window that was maximised brings it back maximised, and the
        // button must go on offering restore.
        showMaximiseButtonAs(m_size.maximised);
        showShadow(true);
        break;
    // Minimising saves whether the window was maximised. For example, a maximised window that is
    // minimised stores true, so SC_RESTORE or WM_QUERYOPEN bring it back maximised.
    case SC_MINIMIZE:
        m_size.savedMaximised = m_size.maximised;
        m_size.minimised = true;
        m_size.maximised = false;
        showShadow(false);
        break;
    default:
        break;
    }
}

void SkinWindow::handleQueryOpen()
{
    // This restores the saved maximised state the same way SC_RESTORE does, and visible companions
    // that are not free get a paint posted to them.
    m_size.minimised = false;
    m_size.maximised = m_size.savedMaximised;
    m_background.underChildren = true;
    if (WindowRecord* entry = record())
        for (const CompanionRecord& item : entry->companions)
            if (!item.free && IsWindowVisible(item.hwnd))
                PostMessageW(item.hwnd, WM_PAINT, 0, 0);
    showShadow(true);
}

void SkinWindow::fullCleanup()
{
    // The fade timer is killed while m_hwnd still names the window.
    if (m_fade.timer)
        KillTimer(m_hwnd, m_fade.timer);
    HWND window = m_hwnd;
    detachFromParent();
    // A subclassed window gets its earlier procedure back; a window created here has none to
    // restore.
    if (m_attachment.chainedProc)
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_attachment.chainedProc));
    // Normally gone with the other controls at WM_DESTROY; this catches a window whose
    // controls were never told. It needs the window's properties to find its record.
    m_captionButtons.destroy();
    removeProperties();
    WindowRegistry::instance().release(registryIndex());

    // Every value goes back to that of a new object; the class name stays, so the next
    // window of this object unregisters the class first.
    std::wstring className = std::move(m_className);
    resetWindowFields();
    m_className = std::move(className);
    resetElement();
}

void SkinWindow::removeProperties()
{
    static const char* const kNames[] = {skin::kPropWindowProc, skin::kPropRegistryIndex,
        skin::kPropFrameworkWindow, skin::kPropClassCursor, skin::kPropLayered, skin::kPropClipBorder,
        skin::kPropClipRadius, skin::kPropFirstShowDone, skin::kPropShowEffectPlayed,
        skin::kPropBackgroundLayer, skin::kPropComposedSurface, skin::kPropFading, skin::kPropFadeSnapshot,
        skin::kPropFadeAlpha, skin::kPropPresenting, skin::kPropHiddenByProgram, skin::kPropFrameworkChild,
        skin::kPropFrameworkParent};
    // A window must leave no property behind when it is destroyed.
    for (const char* name : kNames)
        RemovePropA(m_hwnd, name);
}

// Each part is reset to its declared defaults by assignment from {}. Among the bare flags,
// m_layered is the one that goes back to true.
void SkinWindow::resetWindowFields()
{
    m_hwnd = nullptr;
    m_className.clear();
    m_attachment = {};
    m_caption = {};
    m_background = {};
    m_frame = {};
    m_sizeLimits = {};
    m_size = {};
    m_modalRun = {};
    m_pointer = {};
    m_focus = {};
    m_layers = {};
    m_fade = {};
    m_callbacks = {};
    m_effects = {};
    m_accessible = {};
    m_fullRepaint = false;
    m_firstShowPending = false;
    m_nonLayeredPainting = false;
    m_layered = true;
    m_ownCursor.reset();
    m_overlays.clear();
}

void SkinWindow::setDisplayScale(DisplayScale scale)
{
    // An unchanged scale does nothing, and without a window only the element's scale is stored.
    if (scale == displayScale())
        return;
    SkinElement::setDisplayScale(scale);
    if (!m_hwnd)
        return;
    // A drawn border takes its width for the new scale only when no skin has been loaded.
    if (m_frame.drawn && !m_skinLoaded)
        m_frame.width = drawnBorderWidth();
    storeControlClip();
    applyWindowRegion();
    // The caption strip is cut anew from the skin set for the scale.
    if (m_captionButtons.record()) {
        m_captionButtons.destroy();
        m_caption.stripWidth = 0;
        m_caption.maximiseItem = 0;
        buildCaptionButtons(m_caption.buttonMask);
    }
    // Control ids run from 1, and slots that are not in use or have no object are skipped.
    if (WindowRecord* entry = record())
        for (int id = 1; id <= entry->controlCount(); ++id) {
            ControlRecord* control = entry->control(id);
            if (control && control->inUse() && control->object)
                control->object->setDisplayScale(scale);
        }
    layoutCaption();
    // Emptying the caption layer makes the next composition draw it again.
    m_layers.caption = Surface();
}

void SkinWindow::handleDpiChanged(int dpi, const RECT* suggested)
{
    // The scale is set before the suggested rectangle is applied, and composition runs last, after
    // the DisplayChanged event has been fired.
    setDisplayScale(DisplayScale(dpi));
    if (suggested)
        SetWindowPos(m_hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
            suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The owner places its controls for the new scale, and may size the window to fit them.
    fireEvent(ElementEvent::DisplayChanged,
        {reinterpret_cast<std::intptr_t>(m_hwnd), static_cast<int>(kDpiChangedMessage), dpi});
    compose(true, true);
}
