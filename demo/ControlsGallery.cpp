/*
 * Builds a gallery window that shows each kind of skinned control in several looks and states, in
 * rows under headings, with every position and size given at 96 DPI and passed through at().
 * create() loads the three-state button skin and makes the window, and the window's created
 * callback runs fill(), which adds the rows top to bottom. While the rows are added, the ids of
 * buttons meant to look hot, pressed or focused are recorded. showStates() later drives those ids
 * with mouse messages and focus, then pumps messages until the fades end, so it must follow
 * create().
 */
#include "demo/ControlsGallery.h"

#include "element/WindowRouting.h"
#include "imaging/ScaledStrip.h"
#include "imaging/SkinPictures.h"

namespace {

constexpr COLORREF kDialogFace = RGB(240, 240, 240);
constexpr COLORREF kBoxButtonColour = 0xDDCA22;
constexpr COLORREF kPaintedColour = RGB(60, 140, 230);
constexpr COLORREF kHeadingColour = RGB(30, 60, 110);
constexpr int kMagenta = 0xFF00FF;
constexpr int kButtonSkinSeparator = 0x7F007F;

// Copies the viewed range, data up to data plus size, into an array the caller owns.
ByteArray copyOf(ByteView bytes)
{
    return ByteArray(bytes.data, bytes.data + bytes.size);
}

// Packs the control's centre into a mouse-message LPARAM, halving with integer division: absolute
// x 16 and width 80 give 56, absolute y 62 and height 25 give 74.
LPARAM centreOf(const ControlBase& control)
{
    return MAKELPARAM(control.absoluteX() + control.width() / 2, control.absoluteY() + control.height() / 2);
}

// Returns true at the first control that reports a running transition; an empty container gives
// false.
template <typename Controls>
bool anyFading(const Controls& controls)
{
    for (const auto& control : controls)
        if (control.runningTransitions() > 0)
            return true;
    return false;
}

}  // namespace

// The four badges of the message box strip, as pictures of their own.
ByteArray ControlsGallery::badge(int frame) const
{
    // Frames are numbered from 1, as the callers pass 1 to 4; kMagenta is passed where the button
    // strip passes kButtonSkinSeparator.
    return ScaledStrip(kMessageBoxIconsSets, m_scale, kMagenta).frame(frame);
}

ByteArray ControlsGallery::tick() const
{
    // Picks the tick picture of the skin set chosen for m_scale and copies its bytes, so each call
    // returns a fresh array.
    return copyOf(kTickPictureSets[static_cast<std::size_t>(chooseSkinSet(m_scale).set)].file->bytes());
}

// The skin is loaded before the window exists because the created callback adds buttons that hold
// a pointer to m_buttonSkin.
HWND ControlsGallery::create(bool visible)
{
    // The button skin is a strip of three nine-grid frames: normal, hot and pressed.
    const ScaledStrip strip(kButtonSkinSets, m_scale, kButtonSkinSeparator);
    m_buttonSkin.LoadStates(strip.frame(1), ByteView(strip.frame(2)), ByteView(strip.frame(3)));
    m_buttonSkin.SetDrawScale(strip.drawScale());
    WindowOptions options;
    options.width = at(kWidth);
    options.height = at(kHeight);
    options.scale = m_scale;
    options.title = L"控件一览";
    options.iconImage = tick();
    options.backgroundColour = kDialogFace;
    options.border = true;
    options.borderColour = RGB(60, 120, 200);
    options.visible = visible;
    // Captures this, so fill() runs on this gallery with the new window's handle while
    // createWindow is still running.
    options.createdCallback = [this](HWND window) { fill(window); };
    return m_window.createWindow(options);
}

// The caption font is set before any control is added. addButtons runs first, so the first colour
// button, in its normal state, becomes m_buttons.front(), which hoverButton() returns.
void ControlsGallery::fill(HWND window)
{
    // A dark caption: the framework's white one is made for dark backgrounds.
    CaptionFontChange caption;
    caption.colour = kHeadingColour;
    caption.glowColour = RGB(255, 255, 255);
    m_window.setCaptionFont(caption);
    addButtons(window);
    addToggles(window);
    addLabels(window);
    addPictures(window);
    addPanels(window);
}

void ControlsGallery::addHeading(HWND window, int y, const wchar_t* text)
{
    LabelOptions options;
    options.x = at(16);
    options.y = at(y);
    options.width = at(400);
    options.height = at(20);
    options.caption = text;
    // Labels live in a deque, so this reference stays valid while later labels are added.
    SkinLabel& label = m_labels.emplace_back();
    label.create(window, options);
    FontChange font;
    font.face = L"微软雅黑";
    font.size = 14.0f;
    font.style = 1;
    font.colour = kHeadingColour;
    label.setFont(font);
}

void ControlsGallery::addButtons(HWND window)
{
    addHeading(window, 36, L"按钮：常规、悬停、按下、禁用、焦点");
    // The message box's own buttons, then the painted colour face.
    for (int look = 0; look < 9; ++look) {
        ColourButtonOptions options;
        options.x = at(16 + look * 96);
        options.y = at(62);
        options.width = at(80);
        options.height = at(25);
        options.caption = look < 5 ? L"确定" : L"取消";
        options.colour = look < 5 ? kBoxButtonColour : kPaintedColour;
        options.skin = look < 5 ? &m_buttonSkin : nullptr;
        options.toolTipText = L"提示文字";
        SkinButton& button = m_buttons.emplace_back();
        const int id = button.createColour(window, options);
        // For skinned looks the state is the look. For painted looks it is look minus 5, so look 7
        // is pressed and look 8 is disabled, and no painted button reaches state 4, the focused
        // one.
        const int state = look < 5 ? look : look - 5;
        if (state == 1)
            m_hot.push_back(id);
        if (state == 2)
            m_pressed.push_back(id);
        if (state == 3)
            button.setDisabled(true);
        // Only one id is kept, so only look 4 is focused.
        if (state == 4)
            m_focused = id;
    }
    const ByteArray icon = tick();
    // Five plain buttons with the tick icon. Look 1 is hot, look 2 is pressed, look 3 has the
    // plain face, and look 4 puts the icon above the caption and is 44 tall instead of 25.
    for (int look = 0; look < 5; ++look) {
        PlainButtonOptions options;
        options.x = at(16 + look * 96);
        options.y = at(100);
        options.width = at(80);
        options.height = at(look == 4 ? 44 : 25);
        options.caption = L"应用";
        options.icon = icon;
        options.plainFace = look == 3;
        options.iconAbove = look == 4;
        SkinButton& button = m_buttons.emplace_back();
        const int id = button.createPlain(window, options);
        if (look == 1)
            m_hot.push_back(id);
        if (look == 2)
            m_pressed.push_back(id);
    }
    // One options object serves all four image buttons, with only x changed per button. Badge
    // frames 2, 1, 3 and 4 become the normal, hot, pressed and disabled pictures.
    ImageButtonOptions images;
    images.y = at(96);
    images.normalImage = badge(2);
    images.hotImage = badge(1);
    images.pressedImage = badge(3);
    images.disabledImage = badge(4);
    for (int state = 0; state < 4; ++state) {
        images.x = at(496 + state * 56);
        SkinButton& button = m_buttons.emplace_back();
        const int id = button.createImages(window, images);
        if (state == 1)
            m_hot.push_back(id);
        if (state == 2)
            m_pressed.push_back(id);
        if (state == 3)
            button.setDisabled(true);
    }
}

void ControlsGallery::addToggles(HWND window)
{
    addHeading(window, 160, L"复选框、开关与切换按钮");
    // Six check boxes, by look modulo 3: 0 is unchecked, 1 is checked, 2 is disabled with its own
    // caption. The first three use Glyph and the rest Round, so look 4 is a checked Round box.
    for (int look = 0; look < 6; ++look) {
        CheckBoxOptions options;
        options.x = at(16 + look * 96);
        options.y = at(186);
        options.width = at(80);
        options.height = at(25);
        options.caption = look % 3 == 2 ? L"不可用" : L"记住我";
        options.value = look % 3 == 1 ? 1 : 0;
        options.style = look < 3 ? CheckBoxStyle::Glyph : CheckBoxStyle::Round;
        SkinToggle& toggle = m_toggles.emplace_back();
        toggle.createCheckBox(window, options);
        if (look % 3 == 2)
            toggle.setDisabled(true);
    }
    // The value is set after the switch is created. Look 1 is on, and look 2 is off and disabled.
    for (int look = 0; look < 3; ++look) {
        SwitchOptions options;
        options.x = at(600 + look * 80);
        options.y = at(186);
        options.width = at(65);
        options.height = at(26);
        SkinToggle& toggle = m_toggles.emplace_back();
        toggle.createSwitch(window, options);
        toggle.setValue(look == 1 ? 1 : 0);
        if (look == 2)
            toggle.setDisabled(true);
    }
    for (int look = 0; look < 4; ++look) {
        // The toggle is added before the branch, so both kinds share one slot per look.
        SkinToggle& toggle = m_toggles.emplace_back();
        // Looks 0 and 1 are icon toggles with values 0 and 1. Looks 2 and 3 are image toggles on
        // the button skin with values 0 and 1.
        if (look < 2) {
            IconToggleOptions options;
            options.x = at(16 + look * 96);
            options.y = at(222);
            options.width = at(80);
            options.height = at(25);
            options.caption = L"粗体";
            options.icon = tick();
            options.colour = kPaintedColour;
            options.value = look;
            toggle.createIconToggle(window, options);
        } else {
            ImageToggleOptions options;
            options.x = at(16 + look * 96);
            options.y = at(222);
            options.width = at(80);
            options.height = at(25);
            options.caption = L"切换";
            options.skin = &m_buttonSkin;
            options.value = look - 2;
            toggle.createImageToggle(window, options);
        }
    }
}

void ControlsGallery::addLabels(HWND window)
{
    addHeading(window, 262, L"标签：单行、省略号、换行、对齐");
    struct Look {
        int x, width, height, hAlign;
        bool multiline, ellipsis;
        std::int32_t back;
        const wchar_t* text;
    };
    // A back value of -1 means no background.
    const Look looks[] = {
        {16, 170, 24, 0, false, false, -1, L"单行文字\r\n合并为一行"},
        {196, 170, 24, 0, false, true, -1, L"这一行文字太长，放不下时以省略号结尾"},
        {376, 200, 60, 0, true, false, RGB(255, 255, 255), L"多行模式下，文字在边界处自动换行，段落之间保留换行。"},
        {586, 90, 24, 0, false, false, RGB(220, 232, 248), L"靠左"},
        {686, 90, 24, 1, false, false, RGB(220, 232, 248), L"居中"},
        {786, 90, 24, 2, false, false, RGB(220, 232, 248), L"靠右"},
    };
    for (const Look& look : looks) {
        LabelOptions options;
        options.x = at(look.x);
        options.y = at(288);
        options.width = at(look.width);
        options.height = at(look.height);
        options.caption = look.text;
        options.hAlign = look.hAlign;
        options.multiline = look.multiline;
        options.ellipsis = look.ellipsis;
        options.backColour = look.back;
        // RGB values are never negative, so only the -1 entries get alpha 0 and the rest are
        // opaque.
        options.backAlpha = look.back < 0 ? 0 : 255;
        m_labels.emplace_back().create(window, options);
    }
}

void ControlsGallery::addPictures(HWND window)
{
    addHeading(window, 360, L"图片：左上、右上、居中、拉伸、平铺");
    // Five pictures, 130 apart, one for each mode 0 to 4. The badge frame is mode modulo 4 plus 1,
    // so mode 4 shows frame 1 again.
    for (int mode = 0; mode < 5; ++mode) {
        PictureOptions options;
        options.x = at(16 + mode * 130);
        options.y = at(386);
        options.width = at(120);
        options.height = at(80);
        options.image = badge(mode % 4 + 1);
        options.mode = mode;
        // The last one wears a light tint over its pictures.
        options.backColour = mode == 4 ? RGB(255, 255, 255) : -1;
        options.backAlpha = mode == 4 ? 120 : 0;
        m_pictures.emplace_back().create(window, options);
    }
}

void ControlsGallery::addPanels(HWND window)
{
    addHeading(window, 480, L"面板：形状与渐变方向");
    // Look 3 is 8 wide and look 2 is 8 high. Looks 0 to 4 use their own index as the shape, and
    // looks 5 and 6 use shape 1.
    for (int look = 0; look < 7; ++look) {
        PanelOptions options;
        options.x = at(16 + look * 124);
        options.y = at(506);
        options.width = at(look == 3 ? 8 : 110);
        options.height = at(look == 2 ? 8 : 100);
        options.shape = look < 5 ? look : 1;
        options.borderColour = RGB(60, 120, 200);
        options.borderWidth = at(1);
        SkinPanel& panel = m_panels.emplace_back();
        panel.create(window, options);
        // The last one is the message box's body.
        if (look == 6)
            panel.setGradient(1, RGB(0, 102, 178), 60, RGB(255, 255, 255), 240);
        else
            panel.setGradient(look % 6 + 1, kPaintedColour, 255, RGB(255, 255, 255), 255);
    }
}

// Hot buttons get a hover message with zero coordinates. Pressed ones need their button, found by
// id with a linear search, because the button-down message carries the button's centre.
void ControlsGallery::showStates()
{
    const HWND window = m_window.handle();
    for (int id : m_hot)
        sendToControl(id, window, WM_MOUSEHOVER, 0, 0);
    for (int id : m_pressed)
        for (const SkinButton& button : m_buttons)
            if (button.id() == id)
                sendToControl(id, window, WM_LBUTTONDOWN, MK_LBUTTON, centreOf(button));
    // The focus look as a keyboard user sees it.
    SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    for (SkinButton& button : m_buttons)
        if (button.id() == m_focused)
            button.takeFocus();
    // Until every cross-fade has reached its end, within a bound.
    const DWORD end = GetTickCount() + 5000;
    MSG message;
    // The signed difference survives a GetTickCount wrap: with end at 0x00000F00 and the count at
    // 0xFFFFFF00, end minus now is 0x1000, which is still positive.
    while ((anyFading(m_buttons) || anyFading(m_toggles)) && static_cast<int>(end - GetTickCount()) > 0) {
        // Dispatches every queued message between checks, so the window keeps handling messages
        // while showStates waits.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        // With no handles this waits up to 20 ms, or less if input arrives, so the loop neither
        // spins nor overruns the five-second bound by much.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}
