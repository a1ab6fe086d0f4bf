/*
 * Paints the toggle in its switch form. paintSwitch first stores the track and knob layout in
 * m_switch, computed from the control's size, its on state and the display scale. It then opens a
 * Graphics on the rendering surface and either draws the stored on or off picture or paints the
 * track, knob and caption in that order, each layer over the one before. The three painters read
 * m_switch, so they rely on paintSwitch having refreshed it first. The state counts as on only
 * when value() is 1; every other value paints as off.
 */
#include "controls/SkinToggle.h"

#include "drawing/Colour.h"
#include "drawing/Font.h"
#include "drawing/GlowText.h"
#include "drawing/Graphics.h"
#include "drawing/GraphicsPath.h"
#include "drawing/Image.h"
#include "drawing/LinearGradientBrush.h"
#include "drawing/PathGradientBrush.h"
#include "drawing/Pen.h"
#include "drawing/SolidBrush.h"
#include "drawing/StringFormat.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
constexpr COLORREF kDisabledTrack = 0x808080;
// RGB(0, 136, 255): the blue rings around the knob.
constexpr COLORREF kKnobRing = 0xFF8800;

// Two half circles as high as the rectangle joined by straight runs.
bool addCapsule(GraphicsPath& path, float left, float top, float right, float bottom)
{
    // The caps' diameter is the rectangle's height. For a track from (5, 4) to (95, 26) it is 22,
    // so the right arc's square starts at x = 73.
    const float diameter = bottom - top;
    // The right arc sweeps from the top (270°) down the right side, and the left arc sweeps up the
    // left side. Each added arc is joined to the previous point by a straight segment, which forms
    // the top and bottom runs. If any step fails, the chain stops and the caller gets false.
    return path.Create() && path.AddArc(right - diameter, top, diameter, diameter, 270, 180)
        && path.AddArc(left, top, diameter, diameter, 90, 180) && path.CloseFigure();
}

// Fills nothing when the brush cannot be created, so a failed layer is simply missing.
void fillPath(Graphics& graphics, const GraphicsPath& path, std::uint32_t argb)
{
    SolidBrush brush;
    if (brush.Create(argb))
        graphics.FillPath(brush, path);
}

void outlinePath(Graphics& graphics, const GraphicsPath& path, std::uint32_t argb, int line)
{
    Pen pen;
    if (pen.Create(argb, static_cast<float>(line)))
        graphics.DrawPath(pen, path);
}

// The ellipse `inset` pixels inside the knob's rectangle.
RectF knobEllipse(const RECT& knob, int inset)
{
    // Shrinks the rectangle by `inset` on every side. A knob of (0, 0, 30, 30) with inset 3 gives
    // the ellipse 3, 3, 24 × 24.
    return { static_cast<float>(knob.left + inset), static_cast<float>(knob.top + inset),
        static_cast<float>(knob.right - knob.left - 2 * inset),
        static_cast<float>(knob.bottom - knob.top - 2 * inset) };
}

void outlineEllipse(Graphics& graphics, std::uint32_t argb, const RectF& area, int line)
{
    Pen pen;
    if (pen.Create(argb, static_cast<float>(line)))
        graphics.DrawEllipse(pen, area.X, area.Y, area.Width, area.Height);
}

} // namespace

void SkinToggle::paintSwitch(skin::RedrawReason reason)
{
    // Recomputed on every paint, so a resize or a state change is picked up before the painters
    // read m_switch.
    m_switch = switchLayout(width(), height(), value() == 1, displayScale());
    Surface* target = beginRendering();
    // No surface, or an empty one, ends the paint without presenting anything.
    if (!target || !*target)
        return;
    {
        // The enclosing block ends the Graphics object's life before present() runs.
        Graphics graphics;
        if (!graphics.CreateFromHDC(target->dc()))
            return;
        graphics.SetTextRenderingHint(flat::TextRenderingHintSingleBitPerPixelGridFit);
        graphics.SetInterpolationMode(flat::InterpolationModeHighQuality);
        graphics.SetSmoothingMode(flat::SmoothingModeAntiAlias);
        Image picture;
        // Only both pictures together replace the painted switch.
        if (!m_switchLook.onImage.empty() && !m_switchLook.offImage.empty()) {
            // The picture is drawn at its own pixel size from the control's top left corner, not
            // stretched to the control. A picture that fails to load leaves the surface unpainted.
            if (picture.LoadFromBytes(value() == 1 ? m_switchLook.onImage : m_switchLook.offImage))
                graphics.DrawImage(picture, 0.0f, 0.0f, static_cast<float>(picture.GetWidth()),
                    static_cast<float>(picture.GetHeight()));
        } else {
            // The order matters: the knob covers part of the track, and the caption goes on top of
            // both.
            paintSwitchTrack(graphics);
            paintSwitchKnob(graphics);
            paintSwitchCaption(graphics);
        }
    }
    // Other redraw reasons only render into the surface and leave presenting to the caller.
    if (reason == skin::RedrawReason::Present)
        present();
}

void SkinToggle::paintSwitchTrack(Graphics& graphics) const
{
    const RECT& track = m_switch.track;
    const auto left = static_cast<float>(track.left);
    const auto top = static_cast<float>(track.top);
    const auto right = static_cast<float>(track.right);
    const auto bottom = static_cast<float>(track.bottom);
    GraphicsPath capsule;
    if (!addCapsule(capsule, left, top, right, bottom))
        return;
    // Disabled takes precedence over the on and off colours.
    const COLORREF state = disabled() ? kDisabledTrack : value() == 1 ? m_switchLook.onColour : m_switchLook.offColour;
    // Two fills at alpha 200 layered over each other. Whatever lies beneath shows through only
    // about 55/255 × 55/255, roughly 5%, so the state colour looks nearly opaque whatever the
    // backdrop.
    fillPath(graphics, capsule, toArgb(kWhite, 200));
    fillPath(graphics, capsule, toArgb(state, 200));
    LinearGradientBrush shade;
    // A vertical gradient at alpha 50 darkens the top and lightens the bottom for a rounded look.
    if (shade.Create({ left, top }, { left, bottom }, toArgb(kBlack, 50), toArgb(kWhite, 50)))
        graphics.FillPath(shade, capsule);
    const int line = linePx(1);
    // The dark outline is drawn first. The inner capsule, one line width smaller on every side,
    // then gets a faint white outline just inside it as a highlight.
    outlinePath(graphics, capsule, toArgb(kBlack, 130), line);
    GraphicsPath inner;
    const auto in = static_cast<float>(line);
    if (addCapsule(inner, left + in, top + in, right - in, bottom - in))
        outlinePath(graphics, inner, toArgb(kWhite, 80), line);
}

void SkinToggle::paintSwitchKnob(Graphics& graphics) const
{
    const RECT& knob = m_switch.knob;
    const bool on = value() == 1;
    // Its rings lie a line apart.
    const int line = linePx(1);
    // ring(n) is the ellipse n line widths inside the knob. With a line of 1 and a 30-pixel knob,
    // ring(1) is 1, 1, 28 × 28 and ring(4) is 4, 4, 22 × 22.
    const auto ring = [&](int inset) { return knobEllipse(knob, inset * line); };
    const RectF body = ring(3);
    // Same layering as the track: a nearly opaque white base, then the knob colour at alpha 200.
    for (const std::uint32_t argb : { toArgb(kWhite, 254), toArgb(m_switchLook.knobColour, 200) }) {
        SolidBrush brush;
        if (brush.Create(argb))
            graphics.FillEllipse(brush, body.X, body.Y, body.Width, body.Height);
    }
    GraphicsPath ellipse;
    PathGradientBrush shine;
    // Each step must succeed or the shine is skipped. The radial shine is bright in the centre and
    // dark at the rim while on, and inverted while off. Focus scales of 0.6 keep the centre colour
    // over the inner 60% of the ellipse.
    if (ellipse.Create() && ellipse.AddEllipse(body.X, body.Y, body.Width, body.Height) && shine.CreateFromPath(ellipse)
        && shine.SetCenterColor(on ? toArgb(kWhite, 220) : toArgb(kBlack, 20))
        && shine.SetSurroundColors({ on ? toArgb(kBlack, 80) : toArgb(kWhite, 220) })
        && shine.SetLinearBlend(1.0f, 1.0f) && shine.SetFocusScales(0.6f, 0.6f))
        graphics.FillEllipse(shine, body.X, body.Y, body.Width, body.Height);

    // Only the on state gets the extra white edge on the body and the outermost blue ring.
    if (on) {
        outlineEllipse(graphics, toArgb(kWhite, 50), body, line);
        outlineEllipse(graphics, toArgb(kKnobRing, 80), ring(1), line);
    }
    // The black outline at ring(3) lies on the body's own edge, between a blue ring just outside
    // it and one just inside.
    outlineEllipse(graphics, toArgb(kKnobRing, 80), ring(2), line);
    outlineEllipse(graphics, toArgb(kBlack, 180), ring(3), line);
    outlineEllipse(graphics, toArgb(kKnobRing, 80), ring(4), line);
}

void SkinToggle::paintSwitchCaption(Graphics& graphics) const
{
    const bool on = value() == 1;
    const std::wstring& caption = on ? m_switchLook.onText : m_switchLook.offText;
    // The caption sits in the part of the track the knob does not cover, which switches sides with
    // the state.
    const RectF layout = switchCaptionRect(m_switch, width(), on);
    const FontSpec textFont = drawingFont();
    StringFormat format;
    // If the centred format cannot be set up, no caption is drawn at all.
    if (!format.GenericTypographic() || !format.SetAlignment(flat::StringAlignmentCenter)
        || !format.SetLineAlignment(flat::StringAlignmentCenter))
        return;
    // A glowing font is drawn entirely by drawGlowText with the same format, so the plain
    // DrawString path below is not used for it.
    if (textFont.glow) {
        drawGlowText(graphics, caption, layout, textFont.colour, textFont.glowColour, glowTextStyle(textFont, format));
        return;
    }
    Font captionFont;
    SolidBrush ink;
    // The text is drawn at alpha 254 rather than fully opaque.
    if (captionFont.Create(textFont.face, textFont.size, textFont.style) && ink.Create(toArgb(textFont.colour, 254)))
        graphics.DrawString(caption, captionFont, ink, layout, format);
}
