/*
 * Creates and paints a skinned text label on the control's layered surface. create passes
 * placement, caption, background and skin to ControlBase, then keeps the alignment, multiline and
 * ellipsis settings; the alignment setters repaint with Present. redraw draws only for Render or
 * Present, and paintFace lays down the background, the skin state and the caption in that order.
 * When a skin is loaded, the fill and the text are clipped to the skin's inner rounded rectangle.
 * A single-line caption is shortened by measuring candidate strings before it is drawn.
 */
#include "controls/SkinLabel.h"

#include <algorithm>

#include "controls/LabelLayout.h"
#include "drawing/Colour.h"
#include "drawing/Font.h"
#include "drawing/GlowText.h"
#include "drawing/Graphics.h"
#include "drawing/GraphicsPath.h"
#include "drawing/LayeredDrawing.h"
#include "drawing/SolidBrush.h"
#include "drawing/StringFormat.h"
#include "element/SkinConstants.h"
#include "element/WindowRegistry.h"

namespace {


} // namespace

SkinLabel::~SkinLabel()
{
    // Destroys the control here, while the label part of the object still exists.
    destroyIfCreated();
}

int SkinLabel::create(HWND window, const LabelOptions& options)
{
    // A second create returns the existing id and ignores the new options.
    if (id() > 0)
        return id();
    ControlOptions base = placedOptions(options);
    base.text = options.caption;
    base.backColour = options.backColour;
    base.backAlpha = options.backAlpha;
    base.skin = options.skin;
    base.kind = skin::kKindLabel;
    const int created = ControlBase::create(window, base);
    // 0 means no control was made, and the label fields keep their earlier values.
    if (created == 0)
        return 0;
    // An invalid horizontal alignment falls back to 0. Vertical alignment always starts at 1.
    m_hAlign = isAlignment(options.hAlign) ? options.hAlign : 0;
    m_vAlign = 1;
    m_multiline = options.multiline;
    m_ellipsis = options.ellipsis;
    return created;
}

int SkinLabel::hAlign(std::optional<int> value)
{
    // A missing or invalid value only reads the current alignment and does not repaint.
    if (value && isAlignment(*value)) {
        m_hAlign = *value;
        redraw(skin::RedrawReason::Present);
    }
    return m_hAlign;
}

int SkinLabel::vAlign(std::optional<int> value)
{
    if (value && isAlignment(*value)) {
        m_vAlign = *value;
        redraw(skin::RedrawReason::Present);
    }
    return m_vAlign;
}

void SkinLabel::onDestroying()
{
    m_hAlign = 0;
    m_vAlign = 0;
    m_multiline = false;
    m_ellipsis = false;
}

void SkinLabel::redraw(skin::RedrawReason reason)
{
    // Other reasons, such as hover, leave the label as it is.
    if (reason != skin::RedrawReason::Render && reason != skin::RedrawReason::Present)
        return;
    Surface* surface = beginRendering();
    if (!surface)
        return;
    {
        // The Graphics is released at the end of this block, so its drawing is finished before the
        // surface is presented.
        Graphics graphics;
        if (graphics.CreateFromHDC(surface->dc()))
            paintFace(graphics);
    }
    // Render draws into the surface without showing it.
    if (reason == skin::RedrawReason::Present)
        present();
}

void SkinLabel::paintFace(Graphics& graphics)
{
    graphics.SetTextRenderingHint(flat::TextRenderingHintAntiAliasGridFit);
    if (skinLoaded())
        clipToSkin(graphics);
    // A negative colour or an alpha below 1 means no fill. Alpha is capped at 255.
    if (backColour() >= 0 && backAlpha() >= 1) {
        SolidBrush fill;
        if (fill.Create(toArgb(static_cast<std::uint32_t>(backColour()), std::min(backAlpha(), 255))))
            graphics.FillRectangleI(fill, 0, 0, width(), height());
    }
    // The clip is lifted so the skin can draw its shadow and corners, then it is set again for the
    // caption.
    if (skinLoaded()) {
        graphics.ResetClip();
        m_skin.SetBounds(0, 0, width(), height());
        // Disabled wins over hot.
        m_skin.DrawState(graphics, disabled() ? kSkinDisabled : isHot() ? kSkinHot : kSkinNormal);
        clipToSkin(graphics);
    }
    drawCaption(graphics);
}

// The skin's shadow band and rounded corners stay free of fill and text.
void SkinLabel::clipToSkin(Graphics& graphics) const
{
    // The rectangle is inset by the shadow width on each side. For example, a 100 × 30 label with
    // a 4 px shadow gives a rectangle at (4, 4) that is 92 × 22.
    const int inset = skin().GetShadowWidth();
    GraphicsPath path;
    if (!path.Create())
        return;
    addRoundedRectangle(path, static_cast<float>(inset), static_cast<float>(inset),
        static_cast<float>(width() - 2 * inset), static_cast<float>(height() - 2 * inset), skin().GetCornerRadius());
    graphics.SetClipPath(path);
}

void SkinLabel::drawCaption(Graphics& graphics) const
{
    std::wstring caption = labelCaption(text(), m_multiline);
    // An empty caption draws nothing, not even an empty glow.
    if (caption.empty())
        return;
    const LabelTextFormat layout = labelTextFormat(m_hAlign, m_vAlign, m_multiline, m_ellipsis);
    StringFormat format;
    if (!format.Create(layout.flags))
        return;
    if (layout.trimming)
        format.SetTrimming(*layout.trimming);
    format.SetAlignment(layout.alignment);
    format.SetLineAlignment(layout.lineAlignment);

    const FontSpec textStyle = drawingFont();
    Font textFont;
    if (!textFont.Create(textStyle.face, textStyle.size, textStyle.style))
        return;
    const RectF box { 0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height()) };
    // The single line is trimmed here rather than left to GDI+, whose ellipsis trimming
    // some implementations ignore.
    if (!m_multiline) {
        // The very wide box lets MeasureString return the caption's natural width, without
        // wrapping or trimming.
        const RectF unbounded { 0.0f, 0.0f, 1.0e5f, box.Height };
        caption = fitWithEllipsis(caption, box.Width, [&](const std::wstring& candidate) {
            return graphics.MeasureString(candidate, textFont, unbounded, format).Width;
        });
    }
    // The glow path draws with the same box and format but not with textFont.
    if (textStyle.glow) {
        drawGlowText(graphics, caption, box, textStyle.colour, textStyle.glowColour, glowTextStyle(textStyle, format));
        return;
    }
    SolidBrush brush;
    // Text is drawn at alpha 254, not fully opaque.
    if (brush.Create(toArgb(textStyle.colour, 254)))
        graphics.DrawString(caption, textFont, brush, box, format);
}
