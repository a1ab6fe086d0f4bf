/*
 * Paints every toggle form. redraw renders with no animation frame. render picks the switch
 * painter, or else a target surface: a fresh one for a hover or leave cross-fade, otherwise the
 * layered surface. It then calls one of four painters: button face, system-coloured check box,
 * round indicator (pictures or painted) or glyph-strip check box. The check box painters draw
 * their indicator first and then the caption, with an optional glow and focus ring. Render draws
 * without showing; other reasons either start a transition from the new picture or present it.
 */
#include "controls/SkinToggle.h"

#include <array>
#include <optional>
#include <utility>

#include "controls/FocusRing.h"
#include "controls/SystemFace.h"
#include "drawing/Bitmap.h"
#include "drawing/Colour.h"
#include "drawing/Font.h"
#include "drawing/GlowText.h"
#include "drawing/Graphics.h"
#include "drawing/GraphicsPath.h"
#include "drawing/LayeredDrawing.h"
#include "drawing/LinearGradientBrush.h"
#include "drawing/PathGradientBrush.h"
#include "drawing/Pen.h"
#include "drawing/SolidBrush.h"
#include "drawing/StringFormat.h"
#include "element/WindowRegistry.h"
#include "imaging/ScaledStrip.h"
#include "imaging/SkinPictures.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kDisabledText = 0x808080;
// Used for text and white fills, one step below fully opaque.
constexpr int kTextAlpha = 254;
// The box of the glyph strip: 13 pixels square, one in and two down in its 21 × 16 cell.
constexpr int kGlyphCellHeight = 16;
constexpr int kSystemBoxSide = 13;
constexpr int kSystemMarkInset = 3;

// The tick picture, 13 × 12 at 96 DPI.
constexpr int kTickWidth = 13;
constexpr int kTickHeight = 12;

// The tick of the skin set for the scale, tinted once: the pictures and the accent never
// change.
const ByteArray& tintedTick(DisplayScale scale)
{
    // One cached tinted tick per skin set, built on first use.
    static std::array<std::optional<ByteArray>, kSkinSetCount> tinted;
    const int set = chooseSkinSet(scale).set;
    std::optional<ByteArray>& picture = tinted[static_cast<std::size_t>(set)];
    if (!picture) {
        Bitmap tick;
        // Emplacing before loading means a failed load caches empty bytes and is never retried.
        picture.emplace();
        if (tick.LoadFromBytes(kTickPictureSets[static_cast<std::size_t>(set)].file->bytes())) {
            for (int y = 0; y < tick.GetHeight(); ++y)
                for (int x = 0; x < tick.GetWidth(); ++x)
                    tick.SetPixel(x, y, tintTickPixel(tick.GetPixel(x, y), kIndicatorAccent));
            *picture = tick.SaveToBytes(kPngFormat);
        }
    }
    return *picture;
}

void drawPicture(Graphics& graphics, const Image& picture, const RectF& where)
{
    graphics.DrawImage(picture, where.X, where.Y, where.Width, where.Height);
}

void fillEllipse(Graphics& graphics, const Brush& brush, const RectF& area)
{
    graphics.FillEllipse(brush, area.X, area.Y, area.Width, area.Height);
}

void outlineEllipse(Graphics& graphics, std::uint32_t argb, const RectF& area, int line)
{
    Pen pen;
    if (pen.Create(argb, static_cast<float>(line)))
        graphics.DrawEllipse(pen, area.X, area.Y, area.Width, area.Height);
}

StringFormat nearCaptionFormat()
{
    // The format is returned even when Create fails.
    StringFormat format;
    if (format.Create(flat::StringFormatFlagsNoWrap)) {
        format.SetAlignment(flat::StringAlignmentNear);
        format.SetLineAlignment(flat::StringAlignmentCenter);
    }
    return format;
}

void clipToFace(Graphics& graphics, const RECT& face)
{
    // The right and bottom edges are counted inclusively. For example, a face 100 wide gives a
    // clip 101 wide.
    graphics.SetClipRectI(face.left, face.top, face.right - face.left + 1, face.bottom - face.top + 1);
}

} // namespace

void SkinToggle::redraw(skin::RedrawReason reason)
{
    // Outside an animation, no glyph frame is forced.
    render(reason, false, glyph::kNone);
}

// Hover and leave cross-fade to the new look, except on the glyph check box, whose boxes
// change at once.
void SkinToggle::render(skin::RedrawReason reason, bool animating, int frame)
{
    if (m_switchStyle) {
        paintSwitch(reason);
        return;
    }
    const bool crossFade
        = (reason == skin::RedrawReason::Hot || reason == skin::RedrawReason::Leave) && !isGlyphCheckBox();
    Surface picture;
    Surface* target = nullptr;
    if (crossFade) {
        // Without record() the surface stays empty, and the check below returns.
        if (record())
            picture = createSurface();
        target = &picture;
    } else {
        target = beginRendering();
    }
    if (!target || !*target)
        return;
    const RECT face { 0, 0, width(), height() };
    {
        Graphics graphics;
        // If the Graphics fails, nothing is drawn or presented.
        if (!graphics.CreateFromHDC(target->dc()))
            return;
        graphics.SetTextRenderingHint(flat::TextRenderingHintAntiAliasGridFit);
        const bool hot = reason == skin::RedrawReason::Hot;
        const bool pressed = reason == skin::RedrawReason::Pressed;
        // Button mode wins. System colours apply only to the glyph check box. The round style
        // comes before the glyph strip.
        if (m_buttonMode)
            paintFace(graphics, face, hot, pressed);
        else if (m_system && isGlyphCheckBox())
            paintSystemCheckBox(graphics, face, hot);
        else if (m_checkBoxStyle == CheckBoxStyle::Round)
            paintRoundIndicator(graphics, face, hot, pressed);
        else
            paintGlyphCheckBox(graphics, face, hot, animating, frame);
    }
    // Render leaves the picture drawn but not shown.
    if (reason == skin::RedrawReason::Render)
        return;
    if (crossFade) {
        TransitionOptions fade;
        fade.kind = id();
        startTransition(std::move(picture), fade);
    } else {
        present();
    }
}

void SkinToggle::paintFace(Graphics& graphics, const RECT& face, bool hot, bool pressed) const
{
    ButtonFace look;
    look.rect = face;
    look.caption = text();
    look.icon = m_icon;
    // The disabled icon and second colour repeat the normal ones.
    look.disabledIcon = m_icon;
    look.colour = m_colour;
    look.secondColour = m_colour;
    look.disabledTextColour = kDisabledText;
    look.plainAlignment = 0;
    look.underlineOnHot = true;
    look.style = m_faceStyle;
    // Picture slots are 0 normal, 1 hot, 2 pressed and 3 disabled, as filled by withFallbacks.
    look.normalImage = m_faceImages[0];
    look.hotImage = m_faceImages[1];
    look.pressedImage = m_faceImages[2];
    look.disabledImage = m_faceImages[3];
    look.hot = hot;
    look.pressed = pressed;
    look.disabled = disabled();
    look.iconAboveCaption = m_iconAbove;
    look.skin = skinLoaded() ? &skin() : nullptr;
    takeTextAndScale(look, *this);
    look.captionOnImage = m_captionOnImage;
    look.checked = value() == 1;
    look.checkedPressed = m_checkedLooksPressed;
    look.system = m_system ? &*m_system : nullptr;
    paintButtonFace(graphics, look);
}

void SkinToggle::setSystemColours(const std::optional<SystemColours>& colours, bool present)
{
    // An empty optional returns to skin painting. present false renders without showing.
    m_system = colours;
    if (record())
        redraw(present ? skin::RedrawReason::Present : skin::RedrawReason::Render);
}

// The system's own check box: a window-coloured box in a one-pixel outline, the mark in the
// window's text colour; it does not animate.
void SkinToggle::paintSystemCheckBox(Graphics& graphics, const RECT& face, bool hot) const
{
    clipToFace(graphics, face);
    const SystemColours& colours = *m_system;
    const RectF cell = glyphRect(face, px(kGlyphCellWidth), px(kGlyphCellHeight));
    const int side = px(kSystemBoxSide);
    const FaceBox box { static_cast<int>(cell.X) + px(1), static_cast<int>(cell.Y) + px(2), side, side };
    // Window fill, with the outline in the highlight colour when hot and otherwise in the text
    // colour. The mark uses the text colour.
    SystemFaceLook look { colours.window, hot ? colours.highlight : colours.windowText, colours.windowText };
    // Disabled replaces the hot look with button-face and grey colours.
    if (disabled())
        look = { colours.buttonFace, colours.grayText, colours.grayText };
    paintSystemFace(graphics, box, look, linePx(1));
    // The mark sits 3 px (scaled) inside the 13 px box, only when checked.
    if (value() == 1)
        drawCheckMark(graphics, box.x + px(kSystemMarkInset), box.y + px(kSystemMarkInset), look.ink, linePx(1));
    paintGlyphCaption(graphics, face);
}

void SkinToggle::paintGlyphCheckBox(Graphics& graphics, const RECT& face, bool hot, bool animating, int frame) const
{
    clipToFace(graphics, face);
    // The box and mark frames follow disabled, hot, checked and the animation frame.
    const GlyphFrames frames = glyphFrames({ disabled(), hot, value() == 1, animating, frame });
    const ScaledStrip strip(kCheckBoxStripSets, displayScale());
    // The box is drawn at full size and the mark at frames.markScale. A kNone frame or a failed
    // load skips that layer.
    for (const auto& [number, scale] :
        { std::pair { frames.box, 1.0f }, std::pair { frames.mark, frames.markScale } }) {
        Image glyphPicture;
        if (number == glyph::kNone || !glyphPicture.LoadFromBytes(strip.frame(number)))
            continue;
        const SIZE size = strip.frameSize(number);
        drawPicture(graphics, glyphPicture, glyphRect(face, size.cx, size.cy, scale));
    }
    paintGlyphCaption(graphics, face);
}

void SkinToggle::paintGlyphCaption(Graphics& graphics, const RECT& face) const
{
    const FontSpec textFont = drawingFont();
    // Glow is dropped under system colours. There the text takes the grey or button-text colour.
    const bool glow = textFont.glow && !m_system;
    const COLORREF colour = !m_system ? textFont.colour : disabled() ? m_system->grayText : m_system->buttonText;
    const StringFormat format = nearCaptionFormat();
    const RectF layout = glyphCaptionRect(face, glow, displayScale());
    Font captionFont;
    // Creation is not checked here; the captionFont tests below skip text and ring if it failed.
    captionFont.Create(textFont.face, textFont.size, textFont.style, flat::UnitPixel);
    if (glow) {
        drawGlowText(graphics, text(), layout, colour, textFont.glowColour, glowTextStyle(textFont, format));
    } else {
        SolidBrush ink;
        if (captionFont && ink.Create(toArgb(colour, m_system ? 255 : kTextAlpha)))
            graphics.DrawString(text(), captionFont, ink, layout, format);
    }
    // The ring is drawn only for focus-showing check boxes with a caption and a font, when
    // showsFocusMark holds.
    if (!m_showFocus || text().empty() || !captionFont || !showsFocusMark())
        return;
    // Measured where the caption is drawn, then raised by a pixel so the dots enclose it.
    // Windows centres the measured box as the caption is centred, Wine leaves it at the
    // top: centring it here gives the same box on both.
    RectF measured = graphics.MeasureString(text(), captionFont, layout, format);
    measured.Y = layout.Y + (layout.Height - measured.Height) / 2;
    if (glow)
        measured.Width += 2;
    // For example, a measured top of 10 and height 14 with a 1 px line gives a ring from 9, 15
    // high.
    const auto line = static_cast<float>(linePx(1));
    drawFocusRing(graphics, RectF(measured.X, measured.Y - line, measured.Width, measured.Height + line),
        m_system ? toArgb(colour) : kFocusRingArgb, line);
}

void SkinToggle::paintRoundIndicator(Graphics& graphics, const RECT& face, bool hot, bool pressed) const
{
    clipToFace(graphics, face);
    // A disabled indicator never shows the hot look.
    const bool hotLook = hot && !disabled();
    // The painted indicator uses the fixed width. Picture mode uses the drawn picture's width, or
    // 0 if it fails to load.
    int indicatorWidth = px(kRoundIndicatorWidth);
    if (m_imageMode) {
        indicatorWidth = paintIndicatorPicture(graphics, face, hotLook, pressed);
    } else {
        // Twelve-pixel circles are jagged without anti-aliasing.
        graphics.SetSmoothingMode(flat::SmoothingModeAntiAlias);
        paintPaintedIndicator(graphics, face, hotLook);
    }
    // The halo pass resets the clip, so the face clip is set again before the caption.
    clipToFace(graphics, face);
    paintIndicatorCaption(graphics, face, indicatorWidth);
}

void SkinToggle::paintPaintedIndicator(Graphics& graphics, const RECT& face, bool hot) const
{
    const RoundIndicator indicator = roundIndicator(face, displayScale());
    SolidBrush white;
    if (white.Create(toArgb(kWhite, kTextAlpha)))
        fillEllipse(graphics, white, indicator.fill);
    LinearGradientBrush shade;
    const auto left = static_cast<float>(face.left);
    const auto top = static_cast<float>(indicator.cellTop);
    // A vertical shade over 12 scaled pixels, from faint black at the top to white.
    if (shade.Create({ left, top }, { left, top + px(12.0f) }, toArgb(kBlack, 40), toArgb(kWhite, kTextAlpha)))
        fillEllipse(graphics, shade, indicator.fill);

    if (hot) {
        // The halo shows only outside the ring: the clip is the halo less the ring.
        GraphicsPath ring;
        GraphicsPath halo;
        if (ring.Create() && halo.Create()) {
            ring.AddEllipse(indicator.ring.X, indicator.ring.Y, indicator.ring.Width, indicator.ring.Height);
            addRoundedRectangle(halo, indicator.halo.X, indicator.halo.Y, indicator.halo.Width, indicator.halo.Height,
                indicator.haloCorner);
            graphics.SetClipPath(ring, flat::CombineModeIntersect);
            graphics.SetClipPath(halo, flat::CombineModeXor);
            // Two passes: a white centre with focus 0.4, then an accent centre with focus 0.3,
            // both fading to transparent white at the halo's edge.
            for (const auto& [centre, focus] :
                { std::pair { toArgb(kWhite, kTextAlpha), 0.4f }, std::pair { toArgb(kIndicatorAccent, 255), 0.3f } }) {
                PathGradientBrush glow;
                if (glow.CreateFromPath(halo) && glow.SetCenterColor(centre)
                    && glow.SetSurroundColors({ toArgb(kWhite, 0) }) && glow.SetFocusScales(focus, focus))
                    graphics.FillPath(glow, halo);
            }
            graphics.ResetClip();
        }
        // Hot also tints the ring with an accent-to-white gradient.
        LinearGradientBrush tint;
        if (tint.Create(indicator.ringGradientStart, indicator.ringGradientEnd, toArgb(kIndicatorAccent, 90),
                toArgb(kWhite, 30)))
            fillEllipse(graphics, tint, indicator.ring);
    }
    // A dark outer ring, then a white highlight ring inside it.
    outlineEllipse(graphics, toArgb(kBlack, 100), indicator.ring, linePx(1));
    outlineEllipse(graphics, toArgb(kWhite, kTextAlpha), indicator.highlight, linePx(1));

    Image tick;
    // The tick is drawn only when checked, from the cached tinted bytes.
    if (value() == 1 && tick.LoadFromBytes(tintedTick(displayScale())))
        graphics.DrawImage(tick, static_cast<float>(indicator.tick.x), static_cast<float>(indicator.tick.y),
            static_cast<float>(px(kTickWidth)), static_cast<float>(px(kTickHeight)));
}

// The pictures follow the value: the hot one, else the normal or disabled one, with the
// pressed one over it. Returns the width of the picture under the pressed one.
int SkinToggle::paintIndicatorPicture(Graphics& graphics, const RECT& face, bool hot, bool pressed) const
{
    // The picture set follows the value; the slots are 0 normal, 1 hot, 2 pressed and 3 disabled.
    const TogglePictures& pictures = value() == 1 ? m_checkedImages : m_uncheckedImages;
    const auto draw = [&](const ByteArray& bytes) {
        Image picture;
        if (!picture.LoadFromBytes(bytes))
            return 0;
        const int pictureWidth = picture.GetWidth();
        const int pictureHeight = picture.GetHeight();
        graphics.DrawImage(picture, static_cast<float>(face.left),
            static_cast<float>(centredTop(face, pictureHeight)), static_cast<float>(pictureWidth),
            static_cast<float>(pictureHeight));
        return pictureWidth;
    };
    // Hot wins over disabled here, but the caller passes hot as false when disabled. A picture
    // that fails to load yields width 0.
    const int width = draw(hot ? pictures[1] : disabled() ? pictures[3] : pictures[0]);
    if (pressed)
        draw(pictures[2]);
    return width;
}

void SkinToggle::paintIndicatorCaption(Graphics& graphics, const RECT& face, int indicatorWidth) const
{
    const FontSpec textFont = drawingFont();
    const StringFormat format = nearCaptionFormat();
    const RectF layout = indicatorCaptionRect(face, indicatorWidth, textFont.glow, displayScale());
    if (textFont.glow) {
        GlowTextStyle style = glowTextStyle(textFont, format);
        // The glow size is fixed at 4 scaled pixels here, overriding the style's size.
        style.glowSize = px(4);
        drawGlowText(graphics, text(), layout, textFont.colour, textFont.glowColour, style);
        return;
    }
    Font captionFont;
    SolidBrush ink;
    // This caption gets no focus ring, unlike the glyph check box.
    if (captionFont.Create(textFont.face, textFont.size, textFont.style, flat::UnitPixel)
        && ink.Create(toArgb(textFont.colour, kTextAlpha)))
        graphics.DrawString(text(), captionFont, ink, layout, format);
}
