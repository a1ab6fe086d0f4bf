/*
 * Builds and rebuilds the open box's controls from m_layout. The panels come first, since the
 * buttons and the check box live in the bottom bar; then come the icon, label, buttons and check
 * box, then the look, the countdown and the window's event handlers. The icon and button pictures
 * come from strips chosen for the window's display scale. When that scale changes, placeContents
 * scales the 96 DPI layout again and moves, resizes and reskins each control in place.
 * prepareStrips fills the strip cache at the system scale before any box is built.
 */
#include "msgbox/SkinMessageBox.h"

#include "controls/PictureLayout.h"
#include "imaging/NineGridImage.h"
#include "imaging/ScaledStrip.h"
#include "imaging/SkinPictures.h"
#include "skin/DisplaySettings.h"

namespace {

constexpr COLORREF kButtonColour = 0xDDCA22;
constexpr std::uint32_t kButtonSkinSeparator = 0x7F007F;

// The strips are cut once per program and skin set and keep only bytes, no GDI+ objects;
// each box decodes just the frames it shows.
ScaledStrip buttonStrip(DisplayScale scale)
{
    return ScaledStrip(kButtonSkinSets, scale, kButtonSkinSeparator);
}

ScaledStrip iconStrip(DisplayScale scale)
{
    return ScaledStrip(kMessageBoxIconsSets, scale);
}

NineGridImage buttonSkin(DisplayScale scale)
{
    const ScaledStrip strip = buttonStrip(scale);
    NineGridImage skin;
    // Frames 1 to 3 become normal, hot and pressed; the disabled state copies normal. Each frame's
    // bytes are copied into the skin before the temporary arrays go.
    skin.LoadStates(strip.frame(1), ByteView(strip.frame(2)), ByteView(strip.frame(3)));
    // Set after LoadStates, which resets the draw scale to 1.
    skin.SetDrawScale(strip.drawScale());
    return skin;
}

// A skin set drawn at its own scale shows the frame as it is; between sets it is drawn down
// to the frame's size at the scale.
PictureOptions iconPicture(const RECT& place, DisplayScale scale, int frame)
{
    const ScaledStrip strip = iconStrip(scale);
    // Exact: the frame fills the scaled icon place unchanged. Otherwise the picture takes the
    // frame's 1x size at this scale, and the frame is stretched into it.
    const bool exact = chooseSkinSet(scale).resize == SkinResize::None;
    const SIZE size = strip.frameSize(frame);
    PictureOptions picture;
    picture.x = place.left;
    picture.y = place.top;
    picture.width = exact ? place.right - place.left : size.cx;
    picture.height = exact ? place.bottom - place.top : size.cy;
    picture.image = strip.frame(frame);
    picture.mode = static_cast<int>(exact ? PictureMode::TopLeft : PictureMode::Stretched);
    return picture;
}

void moveTo(ControlBase& control, const RECT& place)
{
    control.move(place.left, place.top, place.right - place.left, place.bottom - place.top, false);
}

} // namespace

void SkinMessageBox::prepareStrips()
{
    // The button frames are in every box; each icon frame is cut when a box first shows it.
    const DisplayScale scale = systemDisplayScale();
    // Constructing each strip is what cuts and caches it; the frames read here are thrown away. A
    // box on a display at another scale may pick another set and cut it when built.
    for (int state = 1; state <= 3; ++state)
        buttonStrip(scale).frame(state);
    iconStrip(scale);
    SkinWindow::prepareCaptionButtons(kCaptionClose, kCaptionButtonStyle, scale);
}

void SkinMessageBox::buildContents(HWND window)
{
    // Set before the build steps, which all create their controls in m_openWindow.
    m_openWindow = window;
    CaptionFontChange caption;
    caption.size = 13;
    caption.glowColour = 0xFFFFFF;
    m_window.setCaptionFont(caption);

    buildPanels();
    buildIcon();
    buildLabel();
    buildButtons();
    buildCheckBox();
    // applyLook comes after every control exists, since it gives each one its colours.
    applyLook();
    startCountdown();

    m_window.setEventHandler(ElementEvent::Destroyed, [this](const EventArgs&) {
        onClosed();
        return 0;
    });
    m_window.setEventHandler(ElementEvent::KeyDown, [this](const EventArgs& args) { return onKeyDown(args); });
    m_window.setEventHandler(ElementEvent::KeyUp, [this](const EventArgs& args) { return onKeyUp(args); });
    m_window.setEventHandler(ElementEvent::DisplayChanged, [this](const EventArgs& args) {
        if (args.value1 == static_cast<int>(kDpiChangedMessage))
            placeContents();
        else
            onDisplayChanged();
        return 0;
    });
    // As on the platform's box, the default button has the focus from the start.
    m_window.giveFocus(m_buttons[m_style.defaultButton].id());
    announceOpened();
}

void SkinMessageBox::buildPanels()
{
    PanelOptions body;
    body.x = m_layout.body.left;
    body.y = m_layout.body.top;
    body.width = m_layout.body.right - m_layout.body.left;
    body.height = m_layout.body.bottom - m_layout.body.top;
    body.shape = 0;
    body.borderStyle = 0;
    m_body.create(m_openWindow, body);

    // Starts from the body's options, so shape and border style carry over; only place, size and
    // fill differ.
    PanelOptions bar = body;
    bar.x = m_layout.bottomBar.left;
    bar.y = m_layout.bottomBar.top;
    bar.width = m_layout.bottomBar.right - m_layout.bottomBar.left;
    bar.height = m_layout.bottomBar.bottom - m_layout.bottomBar.top;
    bar.fillColour = 0xFFFFFF;
    bar.fillAlpha = 200;
    m_bottomBar.create(m_openWindow, bar);
}

void SkinMessageBox::buildIcon()
{
    // The beep sounds even for a box without an icon.
    MessageBeep(m_style.beep);
    if (!m_layout.icon)
        return;
    m_iconPicture.create(
        m_openWindow, iconPicture(*m_layout.icon, m_window.displayScale(), static_cast<int>(m_style.icon)));
}

void SkinMessageBox::buildLabel()
{
    FontChange font;
    font.size = 14.0f;
    font.style = 0;
    font.glowColour = 0xC0C0C0;
    m_messageLabel.setFont(font);
    LabelOptions label;
    label.x = m_layout.message.left;
    label.y = m_layout.message.top;
    label.width = m_layout.message.right - m_layout.message.left;
    label.height = m_layout.message.bottom - m_layout.message.top;
    label.caption = m_request.message;
    label.multiline = true;
    m_messageLabel.create(m_openWindow, label);
}

void SkinMessageBox::buildButtons()
{
    const NineGridImage skin = buttonSkin(m_window.displayScale());
    // Places are indexed from 0, while m_buttons is 1-based.
    for (int index = 1; index <= buttonCount(); ++index) {
        const RECT& place = m_layout.buttons[static_cast<size_t>(index - 1)];
        ColourButtonOptions button;
        button.containerId = m_bottomBar.id();
        button.x = place.left;
        button.y = place.top;
        button.width = place.right - place.left;
        button.height = place.bottom - place.top;
        button.caption = m_style.buttons[static_cast<size_t>(index - 1)].caption;
        button.colour = kButtonColour;
        button.skin = &skin;
        m_buttons[index].createColour(m_openWindow, button);
    }
    for (int index = 1; index <= static_cast<int>(m_buttons.size()); ++index) {
        m_buttons[index].setEventHandler(ElementEvent::Click, [this, index](const EventArgs&) {
            onButton(index);
            return 0;
        });
    }
}

void SkinMessageBox::buildCheckBox()
{
    if (!m_layout.checkBox)
        return;
    CheckBoxOptions check;
    check.containerId = m_bottomBar.id();
    check.x = m_layout.checkBox->left;
    check.y = m_layout.checkBox->top;
    check.width = m_layout.checkBox->right - m_layout.checkBox->left;
    check.height = m_layout.checkBox->bottom - m_layout.checkBox->top;
    check.caption = m_request.checkBoxText;
    check.value = m_request.checkBoxInitial;
    m_checkBox.createCheckBox(m_openWindow, check);
}

void SkinMessageBox::placeContents()
{
    const DisplayScale scale = m_window.displayScale();
    // Scaled from the 96 DPI layout, not from the current one, so repeated changes don't pile up
    // rounding.
    m_layout = m_unscaledLayout.scaledTo(scale);
    RECT now {};
    GetWindowRect(m_openWindow, &now);
    // The top-left stays where it is; only the size follows the new scale.
    SetWindowPos(m_openWindow, nullptr, now.left, now.top, m_layout.box.cx, m_layout.box.cy,
        SWP_NOZORDER | SWP_NOACTIVATE);
    moveTo(m_body, m_layout.body);
    moveTo(m_bottomBar, m_layout.bottomBar);
    moveTo(m_messageLabel, m_layout.message);
    if (m_layout.icon) {
        // The icon and button pictures are fetched again, because the new scale may choose another
        // skin set.
        const PictureOptions icon = iconPicture(*m_layout.icon, scale, static_cast<int>(m_style.icon));
        m_iconPicture.move(icon.x, icon.y, icon.width, icon.height, false);
        m_iconPicture.setImage(icon.image, icon.mode);
    }
    const NineGridImage skin = buttonSkin(scale);
    for (int index = 1; index <= buttonCount(); ++index) {
        moveTo(m_buttons[index], m_layout.buttons[static_cast<size_t>(index - 1)]);
        m_buttons[index].setSkin(skin, false);
    }
    if (m_layout.checkBox)
        moveTo(m_checkBox, *m_layout.checkBox);
}
