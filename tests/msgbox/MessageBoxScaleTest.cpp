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

SIZE sizeOf(const RECT& r)
{
    return { r.right - r.left, r.bottom - r.top };
}

// A line drawn at the scale covers `line` whole device pixels from x: alike across, and
// unlike what follows. Drawn at 96 DPI and stretched, it would fade across instead.
void expectWholePixelLine(const Surface& s, int x, int y, int line)
{
    for (int i = 1; i < line; ++i)
        EXPECT_EQ(s.pixel(x + i, y), s.pixel(x, y)) << "at x " << x + i << ", y " << y;
    EXPECT_NE(s.pixel(x + line, y), s.pixel(x, y)) << "at x " << x + line << ", y " << y;
}

} // namespace

// At 200 % the success box is twice its size, with its parts, its caption button and its
// border drawn at that scale, and a click on the middle of "确定" still ends it.
TEST(MessageBoxScale, AtTwiceTheScaleTheBoxIsDrawnAtTheScaleAndAnswersClicks)
{
    overrideDisplayScale(DisplayScale(192));
    SkinMessageBox box;
    const BoxOutcome outcome = runBox(box, successBox(), [](SkinMessageBox& b) {
        RECT window {};
        GetWindowRect(b.openWindow(), &window);
        EXPECT_EQ(sizeOf(window).cx, 642);
        EXPECT_EQ(sizeOf(window).cy, 300);
        EXPECT_EQ(sizeOf(b.button(1).windowRect()).cx, 160);
        EXPECT_EQ(sizeOf(b.button(1).windowRect()).cy, 50);
        EXPECT_EQ(sizeOf(controlRects(b, skin::kKindCaptionButtons).at(0)).cx, 84);
        const RECT button = b.button(1).windowRect();
        expectWholePixelLine(b.window().composedSurface(), 0, 150, 2);
        expectWholePixelLine(b.window().composedSurface(), button.left, (button.top + button.bottom) / 2, 2);
        saveArtifact(L"msgbox-scale-200.png", b.window().windowPicture(642, 300));
        clickAt(b.openWindow(), centreOf(b.button(1).windowRect()));
    });
    overrideDisplayScale(std::nullopt);
    EXPECT_TRUE(outcome.driven);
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
        EXPECT_EQ(sizeOf(window).cx, 482);
        EXPECT_EQ(sizeOf(window).cy, 225);
        EXPECT_EQ(b.window().composedSurface().width(), 482);
        EXPECT_EQ(sizeOf(b.button(1).windowRect()).cx, 120);
        // Its edges are rounded, 13.5 up and 51 down.
        EXPECT_EQ(sizeOf(b.button(1).windowRect()).cy, 37);
        EXPECT_EQ(b.button(1).windowRect().left, b.layout().inWindow(b.layout().buttons[0]).left);
        EXPECT_EQ(b.button(1).windowRect().top, b.layout().inWindow(b.layout().buttons[0]).top);
        EXPECT_EQ(sizeOf(controlRects(b, skin::kKindCaptionButtons).at(0)).cx, 63);
        expectWholePixelLine(b.window().composedSurface(), 0, 100, 2);
        saveArtifact(L"msgbox-scale-moved-150.png", b.window().windowPicture(482, 225));
        pressKey(b.openWindow(), VK_RETURN);
    });
    EXPECT_EQ(outcome.result, 0);
}
