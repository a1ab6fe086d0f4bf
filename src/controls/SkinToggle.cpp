/*
 * Creates the toggle control in four forms (image button, icon button, check box and switch) and
 * handles its value, mouse input and check animation. Each creator builds common options with
 * toggleOptions, sets its mode fields, stores the starting value without side effects and paints
 * with Present. handleClassMessage tracks a press in m_pressed; the matching release flips the
 * value, then either runs afterValueChange (switch and glyph check box) or repaints hot. Glyph
 * check boxes animate on two timers that step m_frame through nextAnimationFrame until the last
 * frame. onDestroying stops the timers, destroys the tooltip and resets the toggle's fields.
 */
#include "controls/SkinToggle.h"

#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"

namespace {

// Every form is interactive and registered under the toggle kind.
template <typename Options>
ControlOptions toggleOptions(const Options& options)
{
    ControlOptions base = placedOptions(options);
    base.interactive = true;
    base.kind = skin::kKindToggle;
    return base;
}

// Empty pictures take the normal one.
TogglePictures withFallbacks(TogglePictures pictures)
{
    // Index 0 is the normal picture and is never replaced. For example, {normal, empty, pressed,
    // empty} becomes {normal, normal, pressed, normal}.
    for (std::size_t state = 1; state < pictures.size(); ++state)
        if (pictures[state].empty())
            pictures[state] = pictures[0];
    return pictures;
}

} // namespace

// The base destroys a control only after the class part is gone, which would leave the check
// timers running on a dead object, so the toggle destroys itself first.
SkinToggle::~SkinToggle()
{
    destroyIfCreated();
    stopCheckAnimation();
}

int SkinToggle::createImageToggle(HWND window, const ImageToggleOptions& options)
{
    // A second create returns the existing id and ignores the new options.
    if (id() > 0)
        return id();
    ControlOptions base = toggleOptions(options);
    base.text = options.caption;
    base.skin = options.skin;
    // 0 means no control was made.
    if (create(window, base) == 0)
        return 0;
    m_buttonMode = true;
    m_faceStyle = FaceStyle::Images;
    m_checkedLooksPressed = options.checkedLooksPressed;
    m_toolTipText = options.toolTipText;
    // With a skin, the pictures are ignored and the caption defaults to the image. Without a skin,
    // pictures are kept only when a normal picture is given.
    if (skinLoaded()) {
        m_captionOnImage = options.captionOnImage.value_or(true);
    } else if (!options.normalImage.empty()) {
        m_faceImages
            = withFallbacks({ options.normalImage, options.hotImage, options.pressedImage, options.disabledImage });
        m_captionOnImage = options.captionOnImage.value_or(false);
    }
    // storeValue sends no state event and starts no animation.
    storeValue(options.value);
    if (!m_toolTipText.empty() && m_toolTip.create(window)) {
        // A toggle created inside a hidden container must not show its tip.
        const RECT rect = visible() ? windowRect() : RECT {};
        // The tool is registered with an empty rectangle when hidden.
        m_toolTip.addTool(id(), m_toolTipText, &rect);
    }
    redraw(skin::RedrawReason::Present);
    return id();
}

int SkinToggle::createIconToggle(HWND window, const IconToggleOptions& options)
{
    if (id() > 0)
        return id();
    ControlOptions base = toggleOptions(options);
    base.text = options.caption;
    base.skin = options.skin;
    if (create(window, base) == 0)
        return 0;
    m_buttonMode = true;
    m_faceStyle = FaceStyle::Plain;
    m_icon = options.icon;
    m_colour = options.colour;
    m_iconAbove = options.iconAboveCaption;
    m_checkedLooksPressed = options.checkedLooksPressed;
    storeValue(options.value);
    redraw(skin::RedrawReason::Present);
    return id();
}

int SkinToggle::createCheckBox(HWND window, const CheckBoxOptions& options)
{
    // A second create returns the existing id and ignores the new options.
    if (id() > 0)
        return id();
    ControlOptions base = toggleOptions(options);
    base.text = options.caption;
    if (create(window, base) == 0)
        return 0;
    m_checkBoxStyle = options.style;
    m_showFocus = true;
    // The first look is drawn at rest: an animation here would flash a tick on a box that
    // starts unchecked.
    storeValue(options.value);
    redraw(skin::RedrawReason::Present);
    return id();
}

int SkinToggle::createSwitch(HWND window, const SwitchOptions& options)
{
    if (id() > 0)
        return id();
    if (create(window, toggleOptions(options)) == 0)
        return 0;
    // A switch draws white text and shows the hand cursor.
    FontChange white;
    white.colour = 0xFFFFFF;
    setFont(white);
    setCursor(CursorKind::Hand);
    m_switchStyle = true;
    m_switchLook = options;
    // A switch always starts off, so its layout is computed for the off position.
    storeValue(0);
    m_switch = switchLayout(width(), height(), false, displayScale());
    redraw(skin::RedrawReason::Present);
    return id();
}

void SkinToggle::setToggleImages(const TogglePictures& checked, const TogglePictures& unchecked, bool redrawNow)
{
    // The round style is forced because only the round indicator draws these pictures.
    m_checkBoxStyle = CheckBoxStyle::Round;
    m_imageMode = true;
    m_checkedImages = withFallbacks(checked);
    m_uncheckedImages = withFallbacks(unchecked);
    // Repaints only when record() holds.
    if (redrawNow && record())
        redraw(skin::RedrawReason::Present);
}

void SkinToggle::setValue(int value)
{
    // The value is stored even when record() fails, but then nothing is redrawn or announced.
    storeValue(value);
    if (!record())
        return;
    // Ends any running cross-fade before the new look is drawn.
    completeTransitions();
    afterValueChange();
}

void SkinToggle::afterValueChange()
{
    // Reports the state change to accessibility clients.
    NotifyWinEvent(EVENT_OBJECT_STATECHANGE, parentWindow(), OBJID_CLIENT, id());
    if (m_switchStyle) {
        m_switch = switchLayout(width(), height(), this->value() == 1, displayScale());
        redraw(skin::RedrawReason::Present);
    } else if (isGlyphCheckBox()) {
        // The glyph check box animates to its new state instead of repainting at once.
        startCheckAnimation(value() == 1);
    } else {
        redraw(skin::RedrawReason::Present);
    }
}

// A new toggle during an animation stops it and plays its own sequence from the start.
void SkinToggle::startCheckAnimation(bool checking)
{
    stopCheckAnimation();
    m_frame = checking ? kCheckingFirstFrame : kUncheckingFirstFrame;
    // The first frame is drawn now; the timer drives the rest.
    render(skin::RedrawReason::Hot, true, m_frame);
    (checking ? m_checkTimer : m_uncheckTimer) = startTimer(kCheckAnimationIntervalMs);
}

void SkinToggle::stopCheckAnimation()
{
    stopTimer(m_checkTimer);
    stopTimer(m_uncheckTimer);
    m_checkTimer = 0;
    m_uncheckTimer = 0;
}

void SkinToggle::onTimer(UINT_PTR timer)
{
    // Stopped timers are stored as 0, so a 0 id never matches.
    if (timer == 0 || (timer != m_checkTimer && timer != m_uncheckTimer))
        return;
    // Which timer fired tells the direction.
    const bool checking = timer == m_checkTimer;
    const AnimationStep step = nextAnimationFrame(checking, m_frame);
    m_frame = step.frame;
    // The timers stop before the last frame is rendered, so that frame is drawn only once.
    if (step.last)
        stopCheckAnimation();
    render(skin::RedrawReason::Hot, true, m_frame);
}

void SkinToggle::updateToolRect(bool shown)
{
    // Does nothing when no tooltip was created.
    if (m_toolTip)
        m_toolTip.setToolRect(id(), shown ? windowRect() : RECT {});
}

std::optional<LRESULT> SkinToggle::handleClassMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_MOUSEHOVER:
        updateToolRect(true);
        redraw(skin::RedrawReason::Hot);
        break;
    case WM_MOUSELEAVE:
        // Clearing the press means a release outside the control does not toggle it.
        m_pressed = false;
        redraw(skin::RedrawReason::Leave);
        break;
    case WM_LBUTTONDOWN:
        m_pressed = true;
        if (m_buttonMode)
            completeTransitions();
        redraw(skin::RedrawReason::Pressed);
        break;
    case WM_LBUTTONUP:
        // Only a press that began on the control toggles it, and never once it is disabled:
        // the program may disable it while the button is held.
        if (m_pressed && !disabled()) {
            m_pressed = false;
            // 1 - value swaps 0 and 1: for example, 1 becomes 0.
            storeValue(1 - value());
            // Image and icon buttons only repaint hot; they send no state event.
            if (m_switchStyle || isGlyphCheckBox())
                afterValueChange();
            else
                redraw(skin::RedrawReason::Hot);
        }
        // Cleared on every release, including disabled or stray ones.
        m_pressed = false;
        break;
    case WM_MOVE:
        if (m_toolTip) {
            // The common handling runs first, so windowRect gives the new position when the tip
            // rectangle is updated.
            const LRESULT result = handleCommonMessage(window, message, wParam, lParam);
            updateToolRect(visible());
            return result;
        }
        break;
    case WM_KILLFOCUS:
        // The common handling redraws a toggle that loses the focus.
        m_pressed = false;
        break;
    case WM_UPDATEUISTATE:
        // Only focus-showing check boxes with the focus repaint when keyboard cues change.
        if (m_showFocus && isFocused())
            redraw(skin::RedrawReason::Present);
        break;
    case WM_SETFOCUS:
        redraw(skin::RedrawReason::Present);
        break;
    case WM_SHOWWINDOW:
        // A hidden control's tool gets an empty rectangle, so its tip never shows.
        updateToolRect(wParam == 1);
        break;
    default:
        break;
    }
    return std::nullopt;
}

void SkinToggle::onDestroying()
{
    // The timers stop before the tooltip and fields are torn down.
    stopCheckAnimation();
    m_toolTip.destroy();
    resetToggle();
}

void SkinToggle::resetToggle()
{
    m_imageMode = false;
    m_checkedImages = {};
    m_uncheckedImages = {};
    m_checkBoxStyle = CheckBoxStyle::Round;
    m_frame = glyph::kNone;
    m_showFocus = false;
    m_buttonMode = false;
    m_faceStyle = FaceStyle::Plain;
    m_icon.clear();
    m_colour = 0xFFFFFF;
    m_iconAbove = false;
    m_checkedLooksPressed = false;
    m_faceImages = {};
    m_captionOnImage = false;
    m_toolTipText.clear();
    m_switchStyle = false;
    m_switchLook = {};
    m_switch = {};
    m_pressed = false;
    m_system.reset();
}
