/*
 * Pins the message box's arithmetic. MessageBoxStyle::decode turns MB_ style bits, plus optional
 * custom captions, into buttons, their results, the escape result, icon, beep and default button.
 * MessageBoxLayout sizes the box from measured text widths, arranges its parts in a 96-DPI box,
 * scales that arrangement and positions it on screen. MessageBoxCountdown builds the caption and
 * reports when its ticks should close the box. The helpers flatten a style into captions and
 * results, and print rectangles so that a failed comparison shows all four edges.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "msgbox/MessageBoxCountdown.h"
#include "msgbox/MessageBoxLayout.h"
#include "msgbox/MessageBoxStyle.h"

namespace {
using Captions = std::vector<std::wstring>;

Captions captionsOf(const MessageBoxStyle& s)
{
    Captions c;
    for (const MessageBoxButton& b : s.buttons)
        c.push_back(b.caption);
    return c;
}

// Buttons are numbered from 1, as resultOf takes them.
std::vector<int> resultsOf(const MessageBoxStyle& s)
{
    std::vector<int> r;
    for (int i = 1; i <= static_cast<int>(s.buttons.size()); ++i)
        r.push_back(s.resultOf(i));
    return r;
}

// Rectangles are compared as text so a failure prints "(left,top,right,bottom)".
std::string text(const RECT& r)
{
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
        + std::to_string(r.bottom) + ")";
}
} // namespace

// The results are the framework's numbers, not the IDOK family: OK is 0, Cancel 1, Abort to Ignore
// 2 to 4, Yes and No 5 and 6. Yes/No/Cancel lists Cancel first. Styles 6 and 7 decode as 2 and 3.
TEST(MessageBoxStyleButtons, SetsCaptionsResultsAndEscapeForStylesZeroToSeven)
{
    // Stands for an absent escape result, since value_or needs a number that no result uses.
    constexpr int kNone = -100;
    struct Row {
        int style;
        Captions captions;
        std::vector<int> results;
        int escape;
    };
    const Row rows[] = {
        { MB_OK, { L"确定" }, { 0 }, 0 },
        { MB_OKCANCEL, { L"确定", L"取消" }, { 0, 1 }, 1 },
        { MB_ABORTRETRYIGNORE, { L"放弃", L"重试", L"忽略" }, { 2, 3, 4 }, kNone },
        { MB_YESNOCANCEL, { L"取消", L"是", L"否" }, { 1, 5, 6 }, 1 },
        { MB_YESNO, { L"是", L"否" }, { 5, 6 }, kNone },
        { MB_RETRYCANCEL, { L"重试", L"取消" }, { 3, 1 }, 1 },
        { 6, { L"放弃", L"重试", L"忽略" }, { 2, 3, 4 }, kNone },
        { 7, { L"取消", L"是", L"否" }, { 1, 5, 6 }, 1 },
        // Icon and default-button bits leave the set alone.
        { MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, { L"是", L"否" }, { 5, 6 }, kNone },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        const MessageBoxStyle s = MessageBoxStyle::decode(row.style);
        EXPECT_EQ(captionsOf(s), row.captions);
        EXPECT_EQ(resultsOf(s), row.results);
        EXPECT_EQ(s.escapeResult.value_or(kNone), row.escape);
        // Numbers outside 1..count, such as 0 or count + 1, answer kNoButton.
        EXPECT_EQ(s.resultOf(0), MessageBoxStyle::kNoButton);
        EXPECT_EQ(s.resultOf(static_cast<int>(row.results.size()) + 1), MessageBoxStyle::kNoButton);
    }
}

// Custom captions replace the defaults only when there is exactly one per button; any other count
// keeps every default caption.
TEST(MessageBoxStyleButtons, CustomCaptionsOnlyWhenTheirCountMatches)
{
    struct Row {
        int style;
        Captions custom;
        Captions expected;
    };
    const Row rows[] = {
        { MB_OK, { L"好" }, { L"好" } },
        { MB_OK, { L"好", L"不" }, { L"确定" } },
        { MB_YESNO, { L"要", L"不要" }, { L"要", L"不要" } },
        { MB_YESNO, { L"要" }, { L"是", L"否" } },
        { MB_YESNOCANCEL, { L"a", L"b", L"c" }, { L"a", L"b", L"c" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        const MessageBoxStyle s = MessageBoxStyle::decode(row.style, row.custom);
        EXPECT_EQ(captionsOf(s), row.expected);
        // Custom captions never change what a button returns.
        EXPECT_EQ(resultsOf(s), resultsOf(MessageBoxStyle::decode(row.style)));
    }
}

// The hand icon shows as Exclamation, and the question icon beeps as an exclamation. 0x50 and 0x70
// fall back to Information, and no icon bits still beep the asterisk.
TEST(MessageBoxStyleIcons, IconAndBeepByStyle)
{
    struct Row {
        int style;
        MessageBoxIcon icon;
        UINT beep;
    };
    const Row rows[] = {
        { 0, MessageBoxIcon::None, MB_ICONASTERISK },
        { MB_ICONHAND, MessageBoxIcon::Exclamation, MB_ICONEXCLAMATION },
        { MB_ICONQUESTION, MessageBoxIcon::Question, MB_ICONEXCLAMATION },
        { MB_ICONEXCLAMATION, MessageBoxIcon::Exclamation, MB_ICONEXCLAMATION },
        { MB_ICONINFORMATION, MessageBoxIcon::Information, MB_ICONASTERISK },
        { 0x50, MessageBoxIcon::Information, MB_ICONASTERISK },
        { 0x70, MessageBoxIcon::Information, MB_ICONASTERISK },
        { MB_ICONQUESTION | MB_YESNOCANCEL, MessageBoxIcon::Question, MB_ICONEXCLAMATION },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.style);
        const MessageBoxStyle s = MessageBoxStyle::decode(row.style);
        EXPECT_EQ(s.icon, row.icon);
        EXPECT_EQ(s.beep, row.beep);
    }
}

// MB_DEFBUTTONn picks button n only when the style has that many buttons; otherwise it picks
// button 1, as MB_DEFBUTTON4 does on three buttons.
TEST(MessageBoxStyleButtons, DefaultButtonNamedByStyleFallsBackToTheFirst)
{
    const std::pair<int, int> rows[] = {
        { MB_YESNOCANCEL, 1 },
        { MB_YESNOCANCEL | MB_DEFBUTTON2, 2 },
        { MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, 3 },
        { MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION, 2 },
        { MB_OK | MB_DEFBUTTON2, 1 },
        { MB_YESNO | MB_DEFBUTTON3, 1 },
        { MB_YESNOCANCEL | MB_DEFBUTTON4, 1 },
    };
    for (const auto& [style, expected] : rows)
        EXPECT_EQ(MessageBoxStyle::decode(style).defaultButton, expected) << style;
}

// The rows fit a width of the larger of the message plus 88 and the check box plus 300, kept
// between 321 and 600. For example, 234 + 88 = 322, and a 200 caption gives checkBoxWidth 220,
// then 520. Likewise wrapWidth(600) = 600 − 88 = 512, and the height is the text plus 90, at least
// 150: 400 gives 490.
TEST(MessageBoxLayoutSize, WidthFromMessageAndCheckBoxCappedAt600)
{
    struct Row {
        int messageWidth;
        int checkBoxCaptionWidth;
        int width;
    };
    // Widths as measureTextWidth gives them: an empty text measures 1.
    const Row rows[] = {
        { 1, 1, 321 }, { 234, 1, 322 }, { 512, 1, 600 }, { 513, 1, 600 }, { 2000, 1, 600 }, { 1, 200, 520 },
        { 1, 301, 600 }, // a 300-pixel caption: check box 321, 621 before the cap
    };
    for (const Row& row : rows)
        EXPECT_EQ(MessageBoxLayout::width(row.messageWidth, row.checkBoxCaptionWidth), row.width)
            << row.messageWidth << " " << row.checkBoxCaptionWidth;
    EXPECT_EQ(MessageBoxLayout::checkBoxWidth(301), 321);
    EXPECT_EQ(MessageBoxLayout::wrapWidth(600), 512);
    EXPECT_EQ(MessageBoxLayout::height(0), 150);
    EXPECT_EQ(MessageBoxLayout::height(60), 150);
    EXPECT_EQ(MessageBoxLayout::height(61), 151);
    EXPECT_EQ(MessageBoxLayout::height(400), 490);
}

TEST(MessageBoxLayoutParts, SuccessBox)
{
    // A 321 × 150 box with the question icon and one button. The body and the bottom bar share row
    // 110.
    const MessageBoxLayout l = MessageBoxLayout::arrange({ 321, 150 }, MessageBoxStyle::decode(MB_ICONQUESTION), {});
    EXPECT_EQ(text(l.body), text({ 1, 1, 320, 111 }));
    EXPECT_EQ(text(l.bottomBar), text({ 1, 110, 320, 149 }));
    ASSERT_TRUE(l.icon);
    EXPECT_EQ(text(*l.icon), text({ 17, 39, 65, 96 }));
    EXPECT_EQ(text(l.message), text({ 79, 28, 314, 110 }));
    ASSERT_EQ(l.buttons.size(), 1u);
    EXPECT_EQ(text(l.buttons[0]), text({ 229, 9, 309, 34 }));
    // inWindow adds the bar's origin: 229 + 1 = 230 and 9 + 110 = 119.
    EXPECT_EQ(text(l.inWindow(l.buttons[0])), text({ 230, 119, 310, 144 }));
    EXPECT_FALSE(l.checkBox);
}

TEST(MessageBoxLayoutParts, ThreeButtonsAndCheckBoxInAWideTallBox)
{
    const MessageBoxLayout l = MessageBoxLayout::arrange(
        { 600, 201 }, MessageBoxStyle::decode(MB_YESNOCANCEL), MessageBoxLayout::checkBoxWidth(301));
    // No icon bits, so no icon rectangle.
    EXPECT_FALSE(l.icon);
    EXPECT_EQ(text(l.bottomBar), text({ 1, 161, 599, 200 }));
    // The buttons keep the bar's right margin of a one-button box, stand 2 pixels apart left
    // to right, and the check box ends before the first.
    const int barWidth = l.bottomBar.right - l.bottomBar.left;
    ASSERT_EQ(l.buttons.size(), 3u);
    // 319 − 309 leaves the same 10-pixel right margin as the one-button box.
    EXPECT_EQ(barWidth - l.buttons.back().right, 319 - 309);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(text(l.buttons[i]), text({ l.buttons[i].left, 9, l.buttons[i].left + 80, 34 }));
        if (i > 0) {
            EXPECT_EQ(l.buttons[i].left - l.buttons[i - 1].right, 2);
        }
    }
    ASSERT_TRUE(l.checkBox);
    // 331 − 10 = 321, the check box width for a 301-pixel caption.
    EXPECT_EQ(text(*l.checkBox), text({ 10, 9, 331, 34 }));
    EXPECT_LT(l.checkBox->right, l.buttons.front().left);
    // (201 - 122) / 2 + 25 = 64.5, truncated.
    const MessageBoxLayout withIcon = MessageBoxLayout::arrange({ 600, 201 }, MessageBoxStyle::decode(MB_ICONHAND), {});
    EXPECT_EQ(withIcon.icon->top, 64);
    const MessageBoxLayout two = MessageBoxLayout::arrange({ 321, 150 }, MessageBoxStyle::decode(MB_OKCANCEL), {});
    // 229 − 147 = 82: an 80-pixel button plus the 2-pixel gap.
    EXPECT_EQ(two.buttons[0].left, 147);
    EXPECT_EQ(two.buttons[1].left, 229);
}

// At every scale the box is its 96-DPI size scaled and rounded once; every part keeps its
// size to within the one pixel that rounding its two edges apart can cost, and its order.
TEST(MessageBoxLayoutScale, ScalesTheBoxAndEveryPartInOrder)
{
    // The base layout has every optional part, so every kind of rectangle gets scaled.
    const MessageBoxLayout base = MessageBoxLayout::arrange(
        { 600, 201 }, MessageBoxStyle::decode(MB_YESNOCANCEL | MB_ICONHAND), MessageBoxLayout::checkBoxWidth(301));
    const MessageBoxLayout success
        = MessageBoxLayout::arrange({ 321, 150 }, MessageBoxStyle::decode(MB_ICONQUESTION), {});
    // Box sizes round halves up: 321 × 120 / 96 = 401.25 gives 401, 321 × 1.5 = 481.5 gives 482
    // and 150 × 1.25 = 187.5 gives 188.
    const int rows[][3] = { { 96, 321, 150 }, { 120, 401, 188 }, { 144, 482, 225 }, { 192, 642, 300 } };
    for (const auto& [dpi, width, height] : rows) {
        const DisplayScale scale(dpi);
        const SIZE box = success.scaledTo(scale).box;
        EXPECT_TRUE(box.cx == width && box.cy == height) << dpi;
        const MessageBoxLayout l = base.scaledTo(scale);
        ASSERT_EQ(l.buttons.size(), 3u);
        const std::pair<RECT, RECT> parts[] = { { l.body, base.body }, { l.bottomBar, base.bottomBar },
            { *l.icon, *base.icon }, { l.message, base.message }, { *l.checkBox, *base.checkBox },
            { l.buttons[0], base.buttons[0] }, { l.buttons[1], base.buttons[1] }, { l.buttons[2], base.buttons[2] } };
        for (const auto& [at, unscaled] : parts) {
            EXPECT_LE(std::abs(at.right - at.left - scaled(unscaled.right - unscaled.left, scale)), 1) << dpi;
            EXPECT_LE(std::abs(at.bottom - at.top - scaled(unscaled.bottom - unscaled.top, scale)), 1) << dpi;
        }
        // Each part must start after the one on its left, beginning with the check box before the
        // first button.
        for (size_t i = 0; i < 3; ++i)
            EXPECT_LT(i == 0 ? l.checkBox->right : l.buttons[i - 1].right, l.buttons[i].left) << dpi;
        EXPECT_LE(l.buttons.back().right, l.bottomBar.right - l.bottomBar.left) << dpi;
        EXPECT_LE(l.bottomBar.bottom, l.box.cy) << dpi;
        EXPECT_LT(l.icon->right, l.message.left) << dpi;
    }
}

TEST(MessageBoxLayoutPosition, CentredOnOwnerOrWorkAreaAndKeptOnScreen)
{
    struct Row {
        const char* name;
        std::optional<RECT> owner;
        RECT work;
        SIZE box;
        POINT expected;
    };
    const RECT screen { 0, 0, 1920, 1040 };
    // With an owner, the box is centred on it, 100 + (400 − 321) / 2 = 139.5 truncated to 139,
    // then clamped into the work area: 1739 becomes 1920 − 321 = 1599. With no owner the work
    // area's own left is added: 60 + (1020 − 321) / 2 gives 409. A box taller than the area keeps
    // its top at 0.
    const Row rows[] = {
        { "owner", RECT { 100, 100, 500, 400 }, screen, { 321, 150 }, { 139, 175 } },
        { "owner off the right and bottom", RECT { 1800, 980, 2000, 1100 }, screen, { 321, 150 }, { 1599, 890 } },
        { "owner off the left and top", RECT { -300, -200, 0, 0 }, screen, { 321, 150 }, { 0, 0 } },
        { "no owner", std::nullopt, RECT { 0, 0, 1024, 738 }, { 321, 150 }, { 351, 294 } },
        { "no owner, taskbar on the left", std::nullopt, RECT { 60, 0, 1080, 768 }, { 321, 150 }, { 409, 309 } },
        { "box taller than the area", std::nullopt, RECT { 0, 0, 1024, 738 }, { 600, 900 }, { 212, 0 } },
    };
    for (const Row& row : rows) {
        const POINT p = MessageBoxLayout::position(row.box, row.owner, row.work);
        EXPECT_EQ(p.x, row.expected.x) << row.name;
        EXPECT_EQ(p.y, row.expected.y) << row.name;
    }
}

TEST(MessageBoxLayoutPosition, OpacityClamped)
{
    // Opacity is clamped to 0..255.
    const std::pair<int, int> rows[]
        = { { -5, 0 }, { 0, 0 }, { 250, 250 }, { 255, 255 }, { 256, 255 }, { 100000, 255 } };
    for (const auto& [requested, expected] : rows)
        EXPECT_EQ(MessageBoxLayout::opacity(requested), expected) << requested;
}

// The caption appends the seconds left to the title. Each tick lowers the count, and returns true
// once it reaches 0 and on every tick after it, with the number staying at 0.
TEST(MessageBoxCountdown, CountsDownThenAsksToCloseOnEveryLaterTick)
{
    MessageBoxCountdown countdown(L"提示", 5);
    ASSERT_TRUE(countdown.active());
    EXPECT_EQ(countdown.caption(), L"提示【倒计时：5】");
    const struct {
        const wchar_t* number;
        bool close;
    } ticks[] = { { L"4", false }, { L"3", false }, { L"2", false }, { L"1", false }, { L"0", true }, { L"0", true },
        { L"0", true } };
    for (const auto& t : ticks) {
        EXPECT_EQ(countdown.tick(), t.close) << t.number;
        EXPECT_EQ(countdown.caption(), std::wstring(L"提示【倒计时：") + t.number + L"】");
    }
}

// A countdown of zero or fewer seconds is inactive, never asks to close and leaves the title
// unchanged.
TEST(MessageBoxCountdown, NoneForZeroOrNegativeSeconds)
{
    for (int seconds : { 0, -3 }) {
        MessageBoxCountdown countdown(L"提示", seconds);
        EXPECT_FALSE(countdown.active());
        EXPECT_FALSE(countdown.tick());
        EXPECT_EQ(countdown.caption(), L"提示");
    }
}
