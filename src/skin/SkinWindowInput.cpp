/*
 * Routes the mouse and keyboard focus of a skinned window to its drawn controls, which are known
 * only by integer ids in the window's record, with 0 meaning the bare window surface. Mouse moves
 * hit-test the hot control, and mouseRoutine turns changes of it into leave and hover messages.
 * While a control holds capture (a positive capture id in the record), input goes to that control
 * alone. Button handlers first send the raw message to the control and then call any registered
 * event handler; a zero result from either makes the method return false, and handleMessage then
 * returns 0 without default processing. The pointer state is shared across calls: onLeftButtonDown
 * records the pressed control and the border zone, and the next mouse move reads them to start a
 * drag or resize.
 */
#include "skin/SkinWindow.h"

#include <windowsx.h>

#include <utility>

#include "element/ControlBase.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"
#include "element/WindowRouting.h"
#include "skin/WindowGeometry.h"

namespace {

// Window-level events use the window handle, cast to an integer, as their target in place of a
// control id.
std::intptr_t windowTarget(HWND window)
{
    return reinterpret_cast<std::intptr_t>(window);
}

}  // namespace

// Returns 0, the value callers treat as the bare surface, when the window has no record. The hit
// test also gets the layout size, frame width and resizable flag.
int SkinWindow::controlAt(int x, int y) const
{
    WindowRecord* entry = record();
    if (!entry)
        return 0;
    return ::controlAt(entry->controls, x, y, {m_size.layoutWidth, m_size.layoutHeight, m_frame.width, m_size.resizable});
}

// Yields null unless the control exists, is in use, has an object and has a non-empty handler for
// the event, so callers can test the pointer alone.
const EventHandler* SkinWindow::controlHandler(int controlId, ElementEvent event) const
{
    WindowRecord* entry = record();
    ControlRecord* control = entry ? entry->control(controlId) : nullptr;
    if (!control || !control->inUse() || !control->object)
        return nullptr;
    const EventHandler& handler = control->object->eventHandler(event);
    return handler ? &handler : nullptr;
}

// The handler must not be null. Its integer result is passed back unchanged, and callers treat 0
// as "the event is taken".
int SkinWindow::callHandler(const EventHandler* handler, std::intptr_t target, LPARAM lParam) const
{
    return (*handler)({target, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), currentModifierMask()});
}

// Hover tracking is re-armed only until WM_MOUSEHOVER reaches onMouseEnter, which sets the flag.
// While a control holds capture the hot control is frozen, so moves outside it still go to the
// capturing control. A press on the surface turns the next move into a drag or resize.
void SkinWindow::onMouseMove(LPARAM lParam)
{
    if (!m_pointer.hoverTracking) {
        // A hover time of 1 ms makes WM_MOUSEHOVER arrive almost as soon as the pointer enters,
        // and TME_LEAVE brings the matching WM_MOUSELEAVE.
        TRACKMOUSEEVENT track{sizeof(track), TME_HOVER | TME_LEAVE, m_hwnd, 1};
        TrackMouseEvent(&track);
    }
    WindowRecord* entry = record();
    const bool captured = entry && entry->capture > 0;
    const int x = GET_X_LPARAM(lParam);
    const int y = GET_Y_LPARAM(lParam);
    if (!captured) {
        m_pointer.hot = controlAt(x, y);
        updateCursor(x, y);
    }
    mouseRoutine(WM_MOUSEMOVE, lParam);
    if (!captured && m_pointer.surfacePressed)
        startDragOrResize(x, y);
}

// Under capture only moves reach the capturing control, and hover changes are held back because
// previousHot is left unchanged. Otherwise a change of hot control, say from 3 to 5, sends
// WM_MOUSELEAVE to 3 and WM_MOUSEHOVER to 5, and then stores 5 as previousHot.
void SkinWindow::mouseRoutine(UINT message, LPARAM lParam)
{
    WindowRecord* entry = record();
    if (!entry)
        return;
    if (entry->capture > 0) {
        if (message == WM_MOUSEMOVE)
            sendToControl(entry->capture, m_hwnd, WM_MOUSEMOVE, 0, lParam);
        return;
    }
    if (message == WM_MOUSEMOVE && m_pointer.hot > 0) {
        const ControlRecord* hot = entry->control(m_pointer.hot);
        if (hot && hot->visible)
            sendToControl(m_pointer.hot, m_hwnd, WM_MOUSEMOVE, 0, lParam);
    }
    if (m_pointer.hot == m_pointer.previousHot)
        return;
    if (m_pointer.previousHot > 0)
        sendToControl(m_pointer.previousHot, m_hwnd, WM_MOUSELEAVE, 0, lParam);
    if (m_pointer.hot > 0)
        sendToControl(m_pointer.hot, m_hwnd, WM_MOUSEHOVER, 0, lParam);
    m_pointer.previousHot = m_pointer.hot;
}

void SkinWindow::onMouseWheel(WPARAM wParam, LPARAM lParam)
{
    WindowRecord* entry = record();
    if (!entry)
        return;
    // The capturing control takes the wheel first, then the hot one. Over the bare surface the
    // wheel is dropped.
    const int target = entry->capture > 0 ? entry->capture : m_pointer.hot;
    if (target > 0)
        sendToControl(target, m_hwnd, WM_MOUSEWHEEL, wParam, lParam);
}

void SkinWindow::onMouseEnter()
{
    m_pointer.hoverTracking = true;
    // The cursor is a class setting, so putting back the window's own cursor affects every window
    // of that class.
    if (m_ownCursor && reinterpret_cast<HCURSOR>(GetClassLongPtrW(m_hwnd, GCLP_HCURSOR)) != m_ownCursor.get())
        SetClassLongPtrW(m_hwnd, GCLP_HCURSOR, reinterpret_cast<LONG_PTR>(m_ownCursor.get()));
    fireEvent(ElementEvent::MouseEnter, {windowTarget(m_hwnd)});
}

void SkinWindow::onMouseLeave()
{
    // Clearing both flags means the next move re-arms tracking, and a press that began before the
    // pointer left cannot start a drag after it returns.
    m_pointer.hoverTracking = false;
    m_pointer.surfacePressed = false;
    if (m_pointer.hot > 0)
        sendToControl(m_pointer.hot, m_hwnd, WM_MOUSELEAVE, 0, 0);
    fireEvent(ElementEvent::MouseLeave, {windowTarget(m_hwnd)});
    // The hot id is zeroed before mouseRoutine so that the routine sees a change and sets
    // previousHot back to 0.
    m_pointer.hot = 0;
    mouseRoutine(WM_MOUSELEAVE, 0);
}

std::optional<BorderZone> SkinWindow::sizingZoneAt(int x, int y) const
{
    RECT client{};
    GetClientRect(m_hwnd, &client);
    // The band width depends on whether the window is layered and skinned, on the frame width and
    // on the display scale. Outside that band the result is empty.
    const int band = borderBand(m_layered, m_skinLoaded, m_frame.width, displayScale());
    return ::borderZoneAt(x, y, client.right, client.bottom, band, displayScale());
}

BorderZoneCode SkinWindow::borderZoneAt(int x, int y) const
{
    // A control under the pointer takes priority over any sizing band it overlaps.
    if (m_pointer.hot > 0)
        return BorderZoneCode::OverControl;
    const std::optional<BorderZone> zone = sizingZoneAt(x, y);
    return zone ? zone->code : BorderZoneCode::None;
}

void SkinWindow::updateCursor(int x, int y) const
{
    // Outside the sizing bands, or in a fixed or maximised window, the cursor is left as it is.
    if (!m_size.resizable || m_size.maximised)
        return;
    const std::optional<BorderZone> zone = sizingZoneAt(x, y);
    if (zone)
        SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(zone->cursorId)));
}

void SkinWindow::startDragOrResize(int x, int y)
{
    m_pointer.dragging = false;
    // WM_NCLBUTTONDOWN with HTCAPTION hands the move to the system loop, and SendMessageW does not
    // return until that loop ends. WM_EXITSIZEMOVE then clears the drag flags.
    const auto drag = [this] {
        m_pointer.dragging = true;
        SendMessageW(m_hwnd, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    };
    WindowRecord* entry = record();
    const ControlRecord* hot = entry ? entry->control(m_pointer.hot) : nullptr;
    // A surface press in a movable window that cannot be resized always drags. A non-interactive
    // control, such as a picture, drags the window like the surface does.
    if (m_pointer.hot == 0 && m_size.movable && !m_size.resizable && !m_size.maximised)
        return drag();
    if (hot && !hot->interactive && m_size.movable && !m_size.maximised)
        return drag();
    if (!m_size.resizable || m_size.maximised)
        return;
    // The zone was recorded at button-down, but the size command is chosen from the zone under the
    // current point. A press that started over a control never resizes.
    if (m_pointer.borderZone != BorderZoneCode::None && m_pointer.borderZone != BorderZoneCode::OverControl) {
        const std::optional<BorderZone> zone = sizingZoneAt(x, y);
        if (zone) {
            SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(zone->cursorId)));
            SendMessageW(m_hwnd, WM_SYSCOMMAND, static_cast<WPARAM>(zone->sizeCommand), 0);
            return;
        }
    }
    // Surface or non-interactive presses outside any sizing zone still move a movable window.
    if ((m_pointer.hot == 0 || (hot && !hot->interactive)) && m_size.movable)
        drag();
}

bool SkinWindow::onLeftButtonDown(WPARAM wParam, LPARAM lParam)
{
    WindowRecord* entry = record();
    // Under capture, the capturing control's LeftDown handler runs before the raw message reaches
    // it, and a 0 from the handler stops the press.
    if (entry && entry->capture > 0) {
        const int capture = entry->capture;
        if (const EventHandler* handler = controlHandler(capture, ElementEvent::LeftDown))
            if (callHandler(handler, capture, lParam) == 0)
                return false;
        return sendToControl(capture, m_hwnd, WM_LBUTTONDOWN, wParam, lParam) != 0;
    }
    // Recorded here for startDragOrResize, which runs on the next mouse move.
    m_pointer.borderZone = borderZoneAt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));

    const EventHandler* handler = nullptr;
    std::intptr_t target = windowTarget(m_hwnd);
    const ControlRecord* hot = entry ? entry->control(m_pointer.hot) : nullptr;
    // Remembered so that onLeftButtonUp clicks only a control that was both pressed and released
    // under the pointer.
    m_pointer.pressed = hot ? m_pointer.hot : 0;
    if (m_pointer.hot == 0 || !hot) {
        handler = hasEventHandler(ElementEvent::LeftDown) ? &eventHandler(ElementEvent::LeftDown) : nullptr;
        // A press on the bare surface lets the next move drag or resize the window.
        m_pointer.surfacePressed = true;
    } else {
        target = m_pointer.hot;
        // When the window does not hold keyboard focus the stored focus id is stale. Clearing it
        // makes this press send WM_SETFOCUS again.
        if (GetFocus() != m_hwnd)
            m_focus.control = 0;
        handler = controlHandler(m_pointer.hot, ElementEvent::LeftDown);
        if (hot->interactive) {
            SetFocus(m_hwnd);
            // The old control gets WM_KILLFOCUS only when it was interactive. The new one gets
            // WM_SETFOCUS with wParam 1, and the focus event fires once per change.
            if (m_focus.control != m_pointer.hot) {
                const ControlRecord* previous = entry->control(m_focus.control);
                if (m_focus.control > 0 && previous && previous->interactive)
                    sendToControl(m_focus.control, m_hwnd, WM_KILLFOCUS, wParam, lParam);
                m_focus.control = m_pointer.hot;
                sendToControl(m_pointer.hot, m_hwnd, WM_SETFOCUS, 1, lParam);
                notifyFocusEvent(m_pointer.hot);
            }
        }
        // A non-interactive control behaves like the surface, so a later move drags the window.
        m_pointer.surfacePressed = !hot->interactive;
        // A control that answers 0 to the raw press stops the registered handler from running.
        if (sendToControl(m_pointer.hot, m_hwnd, WM_LBUTTONDOWN, wParam, lParam) == 0)
            return false;
    }
    if (!handler)
        return true;
    return callHandler(handler, target, lParam) != 0;
}

bool SkinWindow::onLeftButtonUp(WPARAM wParam, LPARAM lParam)
{
    WindowRecord* entry = record();
    // Under capture every release counts as a click on the capturing control, whatever lies under
    // the pointer, and the result is always true.
    if (entry && entry->capture > 0) {
        const int capture = entry->capture;
        sendToControl(capture, m_hwnd, WM_LBUTTONUP, wParam, lParam);
        if (const EventHandler* click = controlHandler(capture, ElementEvent::Click))
            (*click)({capture});
        return true;
    }
    const ControlRecord* hot = entry ? entry->control(m_pointer.hot) : nullptr;
    if (m_pointer.hot == 0 || !hot) {
        if (hasEventHandler(ElementEvent::LeftUp))
            return callHandler(&eventHandler(ElementEvent::LeftUp), windowTarget(m_hwnd), lParam) != 0;
        // A release on the surface fires Click only when no control has focus, and only when no
        // LeftUp handler took the release.
        if (m_focus.control == 0)
            fireEvent(ElementEvent::Click, {windowTarget(m_hwnd)});
        return true;
    }
    const int control = m_pointer.hot;
    // The pressed id is reset on every release over a control. A press on 4 dragged to 6 and
    // released leaves pressedHere false, so 6 is not clicked.
    const bool pressedHere = control == std::exchange(m_pointer.pressed, 0);
    if (sendToControl(control, m_hwnd, WM_LBUTTONUP, wParam, lParam) == 0)
        return false;
    // A control LeftUp handler replaces the click path altogether.
    if (const EventHandler* handler = controlHandler(control, ElementEvent::LeftUp))
        return callHandler(handler, control, lParam) != 0;
    // A control disabled while the button was down is not clicked either.
    const ControlRecord* released = entry->control(control);
    if (control == m_focus.control && pressedHere && released && !released->disabled) {
        sendToControl(control, m_hwnd, skin::kMsgClicked, wParam, lParam);
        if (const EventHandler* click = controlHandler(control, ElementEvent::Click))
            (*click)({control});
        // Clearing focus after the click makes the next press on the same control send WM_SETFOCUS
        // again.
        m_focus.control = 0;
    }
    return true;
}

bool SkinWindow::onOtherButton(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The default covers WM_LBUTTONDBLCLK, the only other message that reaches this method.
    ElementEvent event = ElementEvent::LeftDoubleClick;
    if (message == WM_RBUTTONDOWN)
        event = ElementEvent::RightDown;
    else if (message == WM_RBUTTONUP)
        event = ElementEvent::RightUp;
    else if (message == WM_RBUTTONDBLCLK)
        event = ElementEvent::RightDoubleClick;

    if (m_pointer.hot > 0 && record() && record()->control(m_pointer.hot)) {
        if (sendToControl(m_pointer.hot, m_hwnd, message, wParam, lParam) == 0)
            return false;
        // The handler's result is ignored here. Only the control's answer to the raw message can
        // stop default processing.
        if (const EventHandler* handler = controlHandler(m_pointer.hot, event))
            callHandler(handler, m_pointer.hot, lParam);
        return true;
    }
    if (hasEventHandler(event))
        callHandler(&eventHandler(event), windowTarget(m_hwnd), lParam);
    return true;
}

bool SkinWindow::giveFocus(int controlId)
{
    WindowRecord* entry = record();
    const ControlRecord* control = entry ? entry->control(controlId) : nullptr;
    // Controls that are not interactive, or that sit in a disabled container, are refused and the
    // method returns false.
    if (!control || !control->interactive || inDisabledContainer(entry->controls, controlId))
        return false;
    HWND focus = GetFocus();
    // Keyboard focus stays where it is when it is on the window or on one of the window's direct
    // child windows.
    if (focus != m_hwnd && (!focus || GetParent(focus) != m_hwnd))
        SetFocus(m_hwnd);
    const int previous = m_focus.control;
    m_focus.control = controlId;
    if (previous > 0 && previous != controlId)
        sendToControl(previous, m_hwnd, WM_KILLFOCUS, 0, 0);
    // WM_SETFOCUS is re-sent even when the control already had focus. The focus event fires only
    // on a real change.
    sendToControl(controlId, m_hwnd, WM_SETFOCUS, 0, 0);
    if (previous != controlId)
        notifyFocusEvent(controlId);
    return true;
}

void SkinWindow::focusNextControl()
{
    WindowRecord* entry = record();
    if (!entry)
        return;
    // A focused control of kind kKindKeepsTab keeps Tab for itself, so focus does not move.
    if (const ControlRecord* focused = entry->control(m_focus.control))
        if (focused->kind == skin::kKindKeepsTab)
            return;
    const int next = nextFocusTarget(entry->controls, m_focus.control);
    // A result of 0 or less means no control can take focus, and focus is left as it is.
    if (next > 0)
        giveFocus(next);
}
