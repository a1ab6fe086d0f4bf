/*
 * Manages a windowless control's slot in its hosting window's control table. create looks up the
 * window's registry record, settles the container, geometry, text and colours, then claims a slot
 * through registerInWindow. Each setter first asks record(): while the control has no live slot it
 * only stores the value. Once it has one, the setter sends the matching message (WM_MOVE, WM_SIZE,
 * WM_SHOWWINDOW, WM_DESTROY) through sendToControl. The window record owns the slot, and the
 * control finds it again by its parent window and its id.
 */
#include "element/ControlBase.h"

#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"
#include "element/WindowRouting.h"

ControlBase::ControlBase() = default;

// Only ControlBase's own handling runs here: the class part is already gone, so a class
// with clean-up of its own destroys the control in its destructor.
ControlBase::~ControlBase()
{
    destroyIfCreated();
}

void ControlBase::destroyIfCreated()
{
    // Destroys only when the slot still points at this object, so a slot already freed or taken by
    // another control is left alone.
    const ControlRecord* own = record();
    if (own && own->object == this)
        destroy();
}

WindowRecord* ControlBase::windowRecord() const
{
    return WindowRegistry::instance().recordOf(parentWindow());
}

ControlRecord* ControlBase::record() const
{
    WindowRecord* window = windowRecord();
    ControlRecord* own = window ? window->control(id()) : nullptr;
    // A slot that exists but is not in use counts as none, so the setters fall back to storing
    // values only.
    return own && own->inUse() ? own : nullptr;
}

POINT ControlBase::containerOrigin() const
{
    WindowRecord* window = windowRecord();
    ControlRecord* container = window ? window->control(containerId()) : nullptr;
    if (!container || !container->inUse() || !container->object)
        return {0, 0};
    // The container reports its rectangle as a pointer carried in the message result; a null
    // answer gives (0, 0).
    const LRESULT answer = sendToControl(containerId(), parentWindow(), skin::kMsgGetWindowRect, 0, 0);
    auto rect = reinterpret_cast<const RECT*>(answer);
    return rect ? POINT{rect->left, rect->top} : POINT{0, 0};
}

int ControlBase::create(HWND window, const ControlOptions& options)
{
    // A second create returns the existing id without registering again.
    if (id() > 0)
        return id();
    WindowRecord* windowEntry = WindowRegistry::instance().record(registryIndexOf(window));
    if (!windowEntry)
        return 0;
    int container = options.containerId;
    ControlRecord* containerEntry = windowEntry->control(container);
    // A container that is not in the table, or no longer alive, places the control on the window.
    if (!containerEntry || !containerEntry->inUse() || !containerEntry->object)
        container = 0;

    setParentWindow(window);
    setContainerId(container);
    // A control draws at the scale of the window it lives in.
    if (windowEntry->object)
        setDisplayScale(windowEntry->object->displayScale());
    // This follows setContainerId so it uses the resolved container. A container at (40, 30) with
    // x 10, y 5 gives the window position (50, 35) and the relative position (10, 5).
    const POINT origin = containerOrigin();
    setGeometry({origin.x + options.x, origin.y + options.y, options.x, options.y, options.width, options.height},
        options.skin, options.visible, options.disabled);
    storeText(options.text);
    m_backColour = options.backColour;
    m_backAlpha = options.backAlpha;
    m_interactive = options.interactive;

    // registerInWindow finds the table through the parent window, so it must come after
    // setParentWindow.
    const int newId = registerInWindow(options);
    if (newId == 0) {
        // A failed registration clears both the control and the element state, leaving the object
        // as if new.
        resetControl();
        resetElement();
        return 0;
    }
    ControlRecord& own = *windowEntry->control(newId);
    // registerInWindow marks every new slot visible; these lines replace that with the requested
    // state.
    own.visible = visible();
    own.disabled = disabled();
    // An invisible control on the window itself stops here, with no container to notify and no
    // window-procedure property saved.
    if (!visible() && container == 0)
        return newId;
    ControlRecord* containerRecord = windowEntry->control(container);
    // A container that is hidden or not visible makes the new control start hidden, and its record
    // is marked hidden too.
    if (containerRecord && (containerRecord->hidden || !containerRecord->visible)) {
        own.hidden = true;
        own.visible = false;
        storeVisible(false);
    }
    if (container > 0)
        sendToControl(container, window, skin::kMsgAddChild, static_cast<WPARAM>(newId), 0);
    m_savedKeyTarget = reinterpret_cast<LONG_PTR>(GetPropA(window, skin::kPropWindowProc));
    return newId;
}

int ControlBase::registerInWindow(const ControlOptions& options)
{
    WindowRecord* window = windowRecord();
    if (!window)
        return 0;
    std::size_t index = 0;
    // Takes the first free slot, growing the table only when all are in use. The id is the slot
    // index plus 1, so 0 means no control: with slots 0 and 1 in use and slot 2 free, the id is 3.
    while (index < window->controls.size() && window->controls[index].inUse())
        ++index;
    if (index == window->controls.size())
        window->controls.emplace_back();
    ControlRecord& own = window->controls[index];
    // Wipes whatever the previous occupant left in a reused slot.
    own = ControlRecord {};
    own.kind = options.kind;
    own.interactive = options.interactive;
    own.containerId = containerId();
    own.id = static_cast<int>(index + 1);
    own.visible = true;
    // The slot's rect is in window coordinates, taken from the absolute position that create set
    // before.
    own.rect = windowRect();
    own.passThrough[0] = options.passThrough1;
    own.passThrough[1] = options.passThrough2;
    own.object = this;
    own.free = false;
    setId(own.id);
    return own.id;
}

void ControlBase::destroy()
{
    // Destruction runs through the control's WM_DESTROY handling; with id 0 nothing is sent.
    if (id() > 0)
        sendToControl(id(), parentWindow(), WM_DESTROY, 0, 0);
}

void ControlBase::redrawIfCreated(skin::RedrawReason reason)
{
    if (record())
        redraw(reason);
}

void ControlBase::setDisplayScale(DisplayScale scale)
{
    SkinElement::setDisplayScale(scale);
    redrawIfCreated(skin::RedrawReason::Render);
}

void ControlBase::setLeft(int left)
{
    if (!record()) {
        SkinElement::setLeft(left);
        return;
    }
    // With left 20, top 10 and a 100 by 60 size, the rect is {20, 10, 120, 70}; the WM_MOVE
    // handling stores the new place.
    RECT rect{left, top(), left + width(), top() + height()};
    sendToControl(id(), parentWindow(), WM_MOVE, skin::kMoveRepaint, reinterpret_cast<LPARAM>(&rect));
}

void ControlBase::setTop(int top)
{
    if (!record()) {
        SkinElement::setTop(top);
        return;
    }
    RECT rect{left(), top, left() + width(), top + height()};
    sendToControl(id(), parentWindow(), WM_MOVE, skin::kMoveRepaint, reinterpret_cast<LPARAM>(&rect));
}

void ControlBase::setWidth(int width)
{
    // Unlike setLeft, the size is stored before any message, and applySize then updates the slot.
    SkinElement::setWidth(width);
    applySize();
}

void ControlBase::setHeight(int height)
{
    SkinElement::setHeight(height);
    applySize();
}

void ControlBase::applySize()
{
    ControlRecord* own = record();
    if (!own)
        return;
    // The slot's rect keeps its left and top and takes the new size.
    own->rect.right = own->rect.left + width();
    own->rect.bottom = own->rect.top + height();
    HWND window = parentWindow();
    sendToControl(id(), window, WM_SIZE, 1, MAKELPARAM(width(), height()));
    // A control on the window itself has the window recompose and repaint; one inside a container
    // has the container present it.
    if (containerId() == 0) {
        callWindowHandler(window, skin::kMsgRecompose, 0, 0);
        SendMessageW(window, WM_PAINT, 0, skin::kFrameworkPaint);
    } else {
        sendToControl(containerId(), window, skin::kMsgPresent, 0, 0);
    }
}

void ControlBase::move(
    std::optional<int> x, std::optional<int> y, std::optional<int> width, std::optional<int> height, bool repaint)
{
    const int newLeft = x.value_or(left());
    const int newTop = y.value_or(top());
    // Example: with left 10, top 20 and a 100 by 60 size, move(nullopt, 50, 200, nullopt) gives
    // {10, 50, 210, 110}.
    RECT rect{newLeft, newTop, newLeft + width.value_or(this->width()), newTop + height.value_or(this->height())};
    if (!record()) {
        SkinElement::setLeft(rect.left);
        SkinElement::setTop(rect.top);
        SkinElement::setWidth(rect.right - rect.left);
        SkinElement::setHeight(rect.bottom - rect.top);
        return;
    }
    // repaint chooses between kMoveReported and kMoveNoRepaint, while setLeft and setTop always
    // use kMoveRepaint.
    sendToControl(id(), parentWindow(), WM_MOVE, repaint ? skin::kMoveReported : skin::kMoveNoRepaint,
        reinterpret_cast<LPARAM>(&rect));
}

void ControlBase::setDisabled(bool disabled)
{
    // The flag is stored even when the control has no slot, so create picks it up later.
    storeDisabled(disabled);
    if (ControlRecord* own = record()) {
        own->disabled = disabled;
        redraw(skin::RedrawReason::Present);
    }
}

void ControlBase::setVisible(bool visible)
{
    WindowRecord* window = windowRecord();
    ControlRecord* own = record();
    if (!own) {
        storeVisible(visible);
        return;
    }
    // A control inside a hidden container cannot show; the program's request hides it for good.
    int container = containerId();
    // Walks up the container chain, at most as many steps as the table has controls, so the walk
    // ends even if containers refer to each other in a cycle.
    for (int depth = 0; container > 0 && depth < window->controlCount(); ++depth) {
        ControlRecord* entry = window->control(container);
        if (!entry)
            break;
        if (!entry->visible) {
            own->hidden = true;
            visible = false;
            break;
        }
        container = entry->containerId;
    }
    // wParam 1 shows and 0 hides; the flags mark the change as the program's request and ask for a
    // repaint.
    sendToControl(id(), parentWindow(), WM_SHOWWINDOW, visible ? 1 : 0, skin::kShowRequested | skin::kShowRepaint);
}

void ControlBase::setText(const std::wstring& text)
{
    storeText(text);
    // The control redraws only when it has a live slot, but the name-change event goes out
    // whenever it has a parent window.
    redrawIfCreated(skin::RedrawReason::Present);
    // The control's child id in its window's accessible object is its id.
    if (isCreated())
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, parentWindow(), OBJID_CLIENT, id());
}

FontSpec ControlBase::drawingFont() const
{
    FontSpec font = m_font;
    // The stored sizes are 96-DPI pixels; at 144 DPI a size of 12 becomes 18.
    font.size = px(font.size);
    font.glowSize = px(font.glowSize);
    return font;
}

GlowTextStyle glowTextStyle(const FontSpec& font, const StringFormat& format)
{
    GlowTextStyle style;
    style.glowSize = font.glowSize;
    style.face = font.face;
    style.fontStyle = font.style;
    style.size = font.size;
    // The style keeps a pointer to format, so format must outlive the returned style.
    style.format = &format;
    return style;
}
