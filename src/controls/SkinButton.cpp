/*
 * A push button painted in one of three face styles: a colour face, a plain face with an optional
 * icon, or four state pictures. Each create function stores its style's fields and then calls
 * finishCreate, which creates the base control and, when there is text, a tooltip; a failed create
 * resets every field. paint builds a ButtonFace from the stored fields and the hot and pressed
 * state, paints it and adds a focus ring. redraw paints into the control's surface, while fadeTo
 * renders a state into a new surface and starts a transition. handleClassMessage turns mouse,
 * focus and key messages into these calls and keeps m_hot, so that focus changes repaint with the
 * right look.
 */
#include "controls/SkinButton.h"

#include "controls/FocusRing.h"
#include "controls/SystemFace.h"
#include "drawing/Colour.h"
#include "drawing/Graphics.h"
#include "drawing/Image.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"

namespace {

constexpr COLORREF kDisabledTextColour = 0x808080;
// Corner radius of fades for the colour style; other styles fade with square corners.
constexpr int kColourFadeCorner = 5;
// Gap between the focus ring and each edge before scaling through px.
constexpr int kFocusInset = 3;

} // namespace

SkinButton::~SkinButton()
{
    destroyIfCreated();
}

bool SkinButton::mayCreate(HWND window) const
{
    // Each object creates at most one control, and only on a registered host window.
    return id() == 0 && registryIndexOf(window) > 0;
}

int SkinButton::createColour(HWND window, const ColourButtonOptions& options)
{
    if (!mayCreate(window))
        return id() > 0 ? id() : 0;
    m_style = FaceStyle::Colour;
    m_colour = options.colour;
    // Without a second colour the accent equals the main colour.
    m_secondColour = options.secondColour.value_or(options.colour);
    ControlOptions base = placedOptions(options);
    base.text = options.caption;
    base.skin = options.skin;
    return finishCreate(window, base, skin::kKindColourButton, options.toolTipText);
}

int SkinButton::createPlain(HWND window, const PlainButtonOptions& options)
{
    if (!mayCreate(window))
        return id() > 0 ? id() : 0;
    m_style = FaceStyle::Plain;
    m_icon = options.icon;
    m_colour = options.colour;
    m_secondColour = options.colour;
    m_iconAbove = options.iconAbove;
    m_plainFace = options.plainFace;
    // A plain face always underlines its hot caption.
    m_underlineOnHot = options.underlineOnHot || options.plainFace;
    ControlOptions base = placedOptions(options);
    base.text = options.caption;
    base.skin = options.skin;
    return finishCreate(window, base, skin::kKindSkinButton, options.toolTipText);
}

int SkinButton::createImages(HWND window, const ImageButtonOptions& options)
{
    if (!mayCreate(window))
        return id() > 0 ? id() : 0;
    m_style = FaceStyle::Images;
    m_normalImage = options.normalImage;
    m_hotImage = options.hotImage.value_or(options.normalImage);
    m_pressedImage = options.pressedImage.value_or(options.normalImage);
    m_disabledImage = options.disabledImage.value_or(options.normalImage);
    ControlOptions base;
    base.containerId = options.containerId;
    base.x = options.x;
    base.y = options.y;
    // A missing dimension is read from the decoded normal picture, while a given one is kept.
    if (!options.width || !options.height) {
        Image normal;
        normal.LoadFromBytes(m_normalImage);
        base.width = options.width.value_or(normal.GetWidth());
        base.height = options.height.value_or(normal.GetHeight());
    } else {
        base.width = *options.width;
        base.height = *options.height;
    }
    return finishCreate(window, base, skin::kKindImageButton, options.toolTipText);
}

int SkinButton::finishCreate(HWND window, ControlOptions options, int kind, const std::wstring& toolTipText)
{
    // Every style becomes an interactive control of its own kind here.
    options.kind = kind;
    options.interactive = true;
    const int newId = ControlBase::create(window, options);
    if (newId == 0) {
        // The fields are cleared so a later create starts fresh.
        resetButton();
        return 0;
    }
    m_toolTipText = toolTipText;
    // The tip shows nowhere until the button is shown, moved or hovered.
    const RECT nowhere {};
    // A tooltip is made only when there is text and its window can be created; if that fails, the
    // button still exists.
    if (!m_toolTipText.empty() && m_toolTip.create(window))
        m_toolTip.addTool(newId, m_toolTipText, &nowhere);
    return newId;
}

ButtonFace SkinButton::face(bool hot, bool pressed) const
{
    ButtonFace f;
    f.rect = { 0, 0, width(), height() };
    f.caption = text();
    f.icon = m_icon;
    // The same icon serves the disabled face.
    f.disabledIcon = m_icon;
    f.colour = m_colour;
    f.disabledTextColour = kDisabledTextColour;
    f.plainAlignment = 0;
    f.underlineOnHot = m_underlineOnHot;
    f.style = m_style;
    f.normalImage = m_normalImage;
    f.hotImage = m_hotImage;
    f.pressedImage = m_pressedImage;
    f.disabledImage = m_disabledImage;
    f.hot = hot;
    f.pressed = pressed;
    f.disabled = disabled();
    f.iconAboveCaption = m_iconAbove;
    f.skin = skinLoaded() ? &skin() : nullptr;
    takeTextAndScale(f, *this);
    // The flat plain face is kept only in the normal state, so a hot or pressed plain button
    // paints its full face.
    f.plainFace = m_plainFace && !hot && !pressed;
    f.secondColour = m_secondColour;
    f.system = m_system ? &*m_system : nullptr;
    return f;
}

void SkinButton::paint(Surface& surface, bool hot, bool pressed) const
{
    Graphics graphics;
    if (!surface || !graphics.CreateFromHDC(surface.dc()))
        return;
    graphics.SetTextRenderingHint(flat::TextRenderingHintAntiAliasGridFit);
    paintButtonFace(graphics, face(hot, pressed));
    // Keyboard users must see which button Space presses, also on a system face of any colour.
    if (!showsFocusMark() || disabled())
        return;
    // With system colours the ring takes the ink of the system look for this state, so it
    // contrasts with the face; otherwise it is the fixed translucent black.
    const std::uint32_t ring = m_system
        ? toArgb(systemFaceLook(*m_system, faceLook(hot, pressed, false, false, false), false).ink)
        : kFocusRingArgb;
    // Drawn on whole device pixels: a line's middle lies half a line inside its first pixel.
    const int line = linePx(1);
    const int inset = px(kFocusInset);
    const float middle = (line - 1) / 2.0f;
    drawFocusRing(graphics,
        RectF(inset + middle, inset + middle, static_cast<float>(width() - 2 * inset - line),
            static_cast<float>(height() - 2 * inset - line)),
        ring, static_cast<float>(line));
}

void SkinButton::redraw(skin::RedrawReason reason)
{
    Surface* surface = beginRendering();
    if (!surface)
        return;
    // Hot and Pressed select those looks and every other reason the normal one; Render paints
    // without presenting.
    paint(*surface, reason == skin::RedrawReason::Hot, reason == skin::RedrawReason::Pressed);
    if (reason != skin::RedrawReason::Render)
        present();
}

Surface SkinButton::renderState(bool hot) const
{
    // A new surface, not the control's, so the fade has both the old and the new picture.
    Surface surface = createSurface();
    paint(surface, hot, false);
    return surface;
}

void SkinButton::fadeTo(bool hot)
{
    TransitionOptions options;
    options.radius = m_style == FaceStyle::Colour ? kColourFadeCorner : 0;
    startTransition(renderState(hot), options);
}

bool SkinButton::setImages(std::optional<ByteArray> normal, std::optional<ByteArray> hot,
    std::optional<ByteArray> pressed, std::optional<ByteArray> disabled)
{
    // Only image buttons take pictures; each picture given replaces its state's picture, and the
    // others are kept.
    if (m_style != FaceStyle::Images)
        return false;
    if (normal)
        m_normalImage = std::move(*normal);
    if (hot)
        m_hotImage = std::move(*hot);
    if (pressed)
        m_pressedImage = std::move(*pressed);
    if (disabled)
        m_disabledImage = std::move(*disabled);
    if (record())
        redraw(skin::RedrawReason::Present);
    return true;
}

void SkinButton::setColours(COLORREF colour, std::optional<COLORREF> secondColour)
{
    m_colour = colour;
    m_secondColour = secondColour.value_or(colour);
    if (record())
        redraw(skin::RedrawReason::Present);
}

void SkinButton::setSystemColours(const std::optional<SystemColours>& colours, bool present)
{
    m_system = colours;
    if (record())
        redraw(present ? skin::RedrawReason::Present : skin::RedrawReason::Render);
}

void SkinButton::placeToolTip(const RECT& rect)
{
    // Without text there is no tooltip to place.
    if (!m_toolTipText.empty())
        m_toolTip.setToolRect(id(), rect);
}

std::optional<LRESULT> SkinButton::handleClassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEHOVER:
    case skin::kMsgClicked:
        // After a click the button fades back to its hot look as on hover, and the tip moves to
        // the button's window rectangle.
        m_hot = true;
        placeToolTip(windowRect());
        fadeTo(true);
        break;
    case WM_MOUSELEAVE:
        m_hot = false;
        fadeTo(false);
        break;
    case WM_LBUTTONDOWN:
        // Running transitions are completed first, so the pressed face is drawn over their
        // finished state.
        completeTransitions();
        redraw(skin::RedrawReason::Pressed);
        break;
    case WM_SHOWWINDOW:
        // A hidden button gets an empty tool rectangle, so its tip shows nowhere.
        placeToolTip(wParam != 0 ? windowRect() : RECT {});
        break;
    case WM_MOVE:
        if (!m_toolTipText.empty()) {
            // The common handling runs first and its result is returned; the tip then follows the
            // window rectangle.
            const LRESULT result = handleCommonMessage(window, message, wParam, lParam);
            placeToolTip(windowRect());
            return result;
        }
        break;
    case WM_UPDATEUISTATE:
        // UI state changes repaint only a focused button, since only it shows the focus mark.
        if (!isFocused())
            break;
        [[fallthrough]];
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        completeTransitions();
        // A mouse still over the button keeps the hot look while the focus changes.
        redraw(m_hot ? skin::RedrawReason::Hot : skin::RedrawReason::Present);
        break;
    case WM_KEYUP:
        // A disabled button may still hold the focus; it raises no click.
        if (wParam == VK_SPACE && !disabled())
            fireEvent(ElementEvent::Click, { id() });
        break;
    default:
        break;
    }
    return std::nullopt;
}

void SkinButton::onDestroying()
{
    // Destroying the control clears the button's fields, so the object can be created again.
    resetButton();
}

void SkinButton::resetButton()
{
    m_toolTip.destroy();
    m_toolTipText.clear();
    m_style = FaceStyle::Plain;
    m_plainFace = false;
    m_colour = 0xFFFFFF;
    m_secondColour = 0xFFFFFF;
    m_icon.clear();
    m_iconAbove = false;
    m_underlineOnHot = true;
    m_normalImage.clear();
    m_hotImage.clear();
    m_pressedImage.clear();
    m_disabledImage.clear();
    m_hot = false;
    m_system.reset();
}
