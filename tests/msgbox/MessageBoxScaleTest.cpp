#include <gtest/gtest.h>

#include "BoxDriver.h"
#include "element/SkinConstants.h"
#include "imaging/Pictures.h"
#include "skin/DisplaySettings.h"

// The box on displays of other scales. Wine's display stays at 96 DPI in-process, so these
// tests tell the framework the scale; the end-to-end cases set the prefix's DPI instead.
namespace {

BoxArgs successBox()
{
    BoxArgs args;
    args.style = MB_ICONQUESTION;
    args.message = L"KX启动修复成功";
    args.title = L"修复成功";
    return args;
}

// The success box at the scale: its size, its button where the scaled layout puts it, its
// close button from the scaled strip, and the border's and the button's outer lines each
// `line` whole device pixels wide, alike across and unlike what follows, where a box drawn
// at 96 DPI and stretched would fade across.
void expectBoxAt(const SkinMessageBox& b, DisplayScale scale, int line)
{
    RECT window {};
    GetWindowRect(b.openWindow(), &window);
    EXPECT_EQ(window.right - window.left, scaled(321, scale));
    EXPECT_EQ(window.bottom - window.top, scaled(150, scale));
    const RECT button = b.button(1).windowRect();
    const RECT planned = b.layout().inWindow(b.layout().buttons[0]);
    EXPECT_TRUE(button.left == planned.left && button.top == planned.top && button.right == planned.right
        && button.bottom == planned.bottom);
    const RECT close = controlRects(b, skin::kKindCaptionButtons).at(0);
    EXPECT_EQ(close.right - close.left, scaled(42, scale));
    const Surface& s = b.window().composedSurface();
    for (const POINT at : { POINT { 0, s.height() / 2 }, POINT { button.left, (button.top + button.bottom) / 2 } }) {
        for (int x = at.x + 1; x < at.x + line; ++x)
            EXPECT_EQ(s.pixel(x, at.y), s.pixel(at.x, at.y)) << "at x " << x;
        EXPECT_NE(s.pixel(at.x + line, at.y), s.pixel(at.x, at.y)) << "at x " << at.x + line;
    }
}

} // namespace

// At 200 % the success box is twice its size and drawn at that scale, and a click on the
// middle of "确定" still ends it.
TEST(MessageBoxScale, AtTwiceTheScaleTheBoxIsDrawnAtTheScaleAndAnswersClicks)
{
    overrideDisplayScale(DisplayScale(192));
    SkinMessageBox box;
    const BoxOutcome outcome = runBox(box, successBox(), [](SkinMessageBox& b) {
        expectBoxAt(b, DisplayScale(192), 2);
        EXPECT_EQ(b.button(1).width(), 160);
        saveArtifact(L"msgbox-scale-200.png", b.window().windowPicture(642, 300));
        clickAt(b.openWindow(), centreOf(b.button(1).windowRect()));
    });
    overrideDisplayScale(std::nullopt);
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_EQ(outcome.result, 0);
}

// Moved to a display at 150 % (WM_DPICHANGED), the box lays itself out at the new scale where
// Windows suggests, and keys still work.
TEST(MessageBoxScale, ADisplayOfAnotherScaleLaysTheBoxOutAgain)
{
    SkinMessageBox box;
    const BoxOutcome outcome = runBox(box, successBox(), [](SkinMessageBox& b) {
        RECT suggested { 100, 80, 100 + 482, 80 + 225 };
        SendMessageW(b.openWindow(), kDpiChangedMessage, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
        settle();
        RECT window {};
        GetWindowRect(b.openWindow(), &window);
        EXPECT_EQ(window.left, 100);
        EXPECT_EQ(window.top, 80);
        expectBoxAt(b, DisplayScale(144), 2);
        saveArtifact(L"msgbox-scale-moved-150.png", b.window().windowPicture(482, 225));
        pressKey(b.openWindow(), VK_RETURN);
    });
    EXPECT_EQ(outcome.result, 0);
}
