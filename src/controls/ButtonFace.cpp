/*
 * Paints one button face onto a Graphics object from a ButtonFace description. paintButtonFace
 * clips to faceClip of the face rectangle unless keepClip is set, then builds a FacePainter. It
 * then paints either the image style, or the background followed by the caption, and finally sets
 * antialiasing, the default pixel offset mode and, when it clipped, an empty clip. FacePainter
 * works out the face's look once, in its constructor, and system faces also get a systemFaceLook.
 * Painted looks stack rounded-rectangle fills and outlines whose insets are whole lines, and a
 * loaded nine-grid skin replaces them with its states 1 to 4. takeTextAndScale copies a control's
 * font and display scale into a face before it is painted.
 */
#include "controls/ButtonFace.h"

#include "controls/ButtonFaceLayout.h"
#include "controls/SystemFace.h"
#include "drawing/Bitmap.h"
#include "drawing/Colour.h"
#include "drawing/Font.h"
#include "drawing/GlowText.h"
#include "drawing/Graphics.h"
#include "drawing/GraphicsPath.h"
#include "drawing/LayeredDrawing.h"
#include "drawing/LinearGradientBrush.h"
#include "drawing/Pen.h"
#include "drawing/SolidBrush.h"
#include "drawing/StringFormat.h"
#include "drawing/TextMeasure.h"
#include "element/ControlBase.h"
#include "imaging/NineGridImage.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kBlack = 0;
// Equal to kWhite, so hasAccent() treats a white second colour as no accent.
constexpr COLORREF kNoAccent = 0xFFFFFF;
constexpr COLORREF kHotCaptionColour = 0xFF0000;
// Used for non-system caption text only; system faces draw their text at 255.
constexpr std::uint32_t kTextAlpha = 254;

struct TextLook {
    COLORREF colour = 0;
    int fontStyle = 0;
    int alignment = flat::StringAlignmentCenter;
    int lineAlignment = flat::StringAlignmentCenter;
    int flags = 0;
    // A negative value leaves the format's own trimming, because drawText sets trimming only when
    // this is 0 or more.
    int trimming = -1;
};

// Paints one face: the rounded rectangles of the painted looks, a skin state instead of
// them, the pictures of the image style, the icon and the caption.
class FacePainter {
public:
    // The box is the face rectangle turned into a position and a size. m_system is filled only for
    // system faces and otherwise keeps its default.
    FacePainter(Graphics& graphics, const ButtonFace& face)
        : m_graphics(graphics)
        , m_face(face)
        , m_box { face.rect.left, face.rect.top, face.rect.right - face.rect.left, face.rect.bottom - face.rect.top }
        , m_look(faceLook(face.hot, face.pressed, face.disabled, face.checked, face.checkedPressed))
    {
        if (face.system)
            m_system = systemFaceLook(*face.system, m_look, face.disabled);
    }

    void paintImageStyle();
    void paintBackground();
    void paintCaption();

private:
    bool drawSkin(int state);
    void paintSystemImage();
    void paintNormal(void (FacePainter::*paint)(), bool hotOver);
    void paintNormalColour();
    void paintPlainFlat();
    void paintPressed();
    void paintHot();
    void fill(int dx, int dy, int dw, int dh, int corner, COLORREF colour, int alpha);
    void fillGradient(
        int dx, int dy, int dw, int dh, int corner, float fromY, float toY, std::uint32_t from, std::uint32_t to);
    void outline(int dx, int dy, int dw, int dh, int corner, COLORREF colour, int alpha);
    void path(GraphicsPath& shape, int dx, int dy, int dw, int dh, int corner) const;
    void drawText(const std::wstring& text, const FaceBox& box, const TextLook& look);
    bool hasAccent() const { return m_face.secondColour != kNoAccent; }
    bool hasIcon() const { return !m_face.icon.empty(); }

    Graphics& m_graphics;
    const ButtonFace& m_face;
    FaceBox m_box;
    FaceLook m_look;
    SystemFaceLook m_system;
};

// Insets and corners are 96-DPI pixels. An inset is a whole number of lines, so the painted
// rings stay a line apart at every scale.
void FacePainter::path(GraphicsPath& shape, int dx, int dy, int dw, int dh, int corner) const
{
    const int line = scaledLineWidth(1, m_face.scale);
    const float middle = (line - 1) / 2.0f;
    shape.Create();
    addRoundedRectangle(shape, static_cast<float>(m_box.x + dx * line) + middle,
        static_cast<float>(m_box.y + dy * line) + middle, static_cast<float>(m_box.width + dw * line),
        static_cast<float>(m_box.height + dh * line), scaled(corner, m_face.scale));
}

void FacePainter::fill(int dx, int dy, int dw, int dh, int corner, COLORREF colour, int alpha)
{
    GraphicsPath shape;
    SolidBrush brush;
    path(shape, dx, dy, dw, dh, corner);
    // If the brush cannot be created, nothing is filled.
    if (brush.Create(toArgb(colour, static_cast<std::uint32_t>(alpha))))
        m_graphics.FillPath(brush, shape);
}

void FacePainter::fillGradient(
    int dx, int dy, int dw, int dh, int corner, float fromY, float toY, std::uint32_t from, std::uint32_t to)
{
    GraphicsPath shape;
    LinearGradientBrush brush;
    path(shape, dx, dy, dw, dh, corner);
    const auto x = static_cast<float>(m_box.x);
    // Both points share x, so the gradient runs only vertically, from fromY to toY.
    if (brush.Create(PointF(x, fromY), PointF(x, toY), from, to))
        m_graphics.FillPath(brush, shape);
}

void FacePainter::outline(int dx, int dy, int dw, int dh, int corner, COLORREF colour, int alpha)
{
    GraphicsPath shape;
    Pen pen;
    path(shape, dx, dy, dw, dh, corner);
    // The pen is one scaled line wide, matching the inset step in path().
    const auto width = static_cast<float>(scaledLineWidth(1, m_face.scale));
    if (pen.Create(toArgb(colour, static_cast<std::uint32_t>(alpha)), width))
        m_graphics.DrawPath(pen, shape);
}

// Returns false when there is no loaded skin, so callers fall back to painting. States 1 to 4 are
// normal, hot, pressed and disabled, the same order as the images array in paintImageStyle.
bool FacePainter::drawSkin(int state)
{
    if (!m_face.skin || !m_face.skin->IsLoaded())
        return false;
    // The skin is the caller's; its bounds are set on a copy.
    NineGridImage sized = *m_face.skin;
    sized.SetBounds(m_box.x, m_box.y, m_box.width, m_box.height);
    sized.DrawState(m_graphics, state);
    return true;
}

void FacePainter::paintImageStyle()
{
    if (m_face.system) {
        paintSystemImage();
        return;
    }
    // images is indexed with state minus 1, so the state must be 1 to 4. A missing or unloadable
    // picture leaves the area unpainted, and the fitted picture is drawn from the box's top-left
    // corner.
    const int state = imageStateFor(m_face.hot, m_face.pressed, m_face.disabled, m_face.checked, m_face.checkedPressed);
    if (!drawSkin(state)) {
        const ByteArray* images[]
            = { &m_face.normalImage, &m_face.hotImage, &m_face.pressedImage, &m_face.disabledImage };
        Bitmap image;
        if (!images[state - 1]->empty() && image.LoadFromBytes(*images[state - 1])) {
            const FaceSize size = fitInto({ image.GetWidth(), image.GetHeight() }, { m_box.width, m_box.height });
            m_graphics.DrawImageI(image, m_box.x, m_box.y, size.width, size.height);
        }
    }
    if (!m_face.captionOnImage)
        return;
    TextLook look;
    look.colour = m_face.textColour;
    look.fontStyle = m_face.fontStyle;
    look.alignment = styledAlignment(m_face.alignment);
    look.trimming = flat::StringTrimmingEllipsisCharacter;
    drawText(m_face.caption, captionOnImageBox(m_box), look);
}

// The normal picture's shape, as the hot and pressed pictures may carry a plate of their own.
void FacePainter::paintSystemImage()
{
    // Every state draws the normal picture as a silhouette in the system ink.
    paintSystemFace(m_graphics, m_box, m_system, scaledLineWidth(1, m_face.scale));
    Bitmap image;
    if (!m_face.normalImage.empty() && image.LoadFromBytes(m_face.normalImage)) {
        const FaceSize size = fitInto({ image.GetWidth(), image.GetHeight() }, { m_box.width, m_box.height });
        drawSilhouette(m_graphics, image, { m_box.x, m_box.y, size.width, size.height }, m_system.ink);
    }
    if (!m_face.captionOnImage)
        return;
    TextLook look;
    look.colour = m_system.ink;
    look.fontStyle = m_face.fontStyle;
    look.alignment = styledAlignment(m_face.alignment);
    look.trimming = flat::StringTrimmingEllipsisCharacter;
    drawText(m_face.caption, captionOnImageBox(m_box), look);
}

// Without a skin the given painter runs. With a skin, a disabled face draws state 4, and state 1
// is drawn only when the face is neither hot nor pressed, because paintHot and paintPressed draw
// states 2 and 3 in its place.
void FacePainter::paintNormal(void (FacePainter::*paint)(), bool hotOver)
{
    if (!m_face.skin || !m_face.skin->IsLoaded()) {
        (this->*paint)();
        return;
    }
    // The hot and pressed skin states replace the normal one rather than lie over it.
    if (m_face.disabled)
        drawSkin(4);
    else if (!hotOver && !m_look.pressed)
        drawSkin(1);
}

void FacePainter::paintBackground()
{
    if (m_face.system) {
        paintSystemFace(m_graphics, m_box, m_system, scaledLineWidth(1, m_face.scale));
        return;
    }
    if (m_face.skin && m_face.skin->IsLoaded()) {
        // These settings are not undone here; paintButtonFace sets its own settings at the end.
        m_graphics.SetSmoothingMode(flat::SmoothingModeAntiAlias);
        m_graphics.SetPixelOffsetMode(flat::PixelOffsetModeHighQuality);
    }
    // The normal look lies under the pressed one; "hot" here is the mouse over an enabled face.
    const bool hotOver = m_face.hot && !m_face.disabled;
    // The colour style's normal layer is left out while the mouse is over an enabled face. The
    // plain flat layer is painted only when the face has both plainFace and an icon.
    if (m_face.style == FaceStyle::Colour && !hotOver)
        paintNormal(&FacePainter::paintNormalColour, hotOver);
    if (m_face.style == FaceStyle::Plain && m_face.plainFace && hasIcon())
        paintNormal(&FacePainter::paintPlainFlat, hotOver);
    // The overlay follows m_look, which faceLook derives and which need not match face.hot.
    if (m_look.pressed)
        paintPressed();
    else if (m_look.hot)
        paintHot();
}

void FacePainter::paintNormalColour()
{
    // A white base is tinted 50 with the face colour, then shaded by a gradient that starts one
    // pixel above the box. The gradient ends near black, or grey when disabled.
    fill(1, 1, -2, -2, 3, kWhite, 200);
    fill(1, 1, -2, -2, 3, m_face.colour, 50);
    const std::uint32_t to = m_face.disabled ? toArgb(0x606060, 60) : toArgb(kBlack, 20);
    fillGradient(1, 1, -2, -2, 3, static_cast<float>(m_box.y - 1), static_cast<float>(m_box.y + m_box.height),
        toArgb(kWhite, 80), to);
    outline(0, 0, -1, -1, 5, kBlack, 100);
    // A checked face adds a colour ring over the black outline, then a white ring one line inside.
    if (m_face.checked)
        outline(0, 0, -1, -1, 5, m_face.colour, 100);
    outline(1, 1, -3, -3, 3, kWhite, 120);
}

void FacePainter::paintPlainFlat()
{
    outline(0, 0, -1, -1, 5, kBlack, 80);
    // The colour ring shows while an enabled face is hovered or while the face is checked.
    if ((m_face.hot && !m_face.disabled) || m_face.checked)
        outline(0, 0, -1, -1, 5, m_face.colour, 100);
    fill(1, 1, -3, -3, 3, kWhite, 100);
    const std::uint32_t from = m_face.disabled ? toArgb(0x808080, 80) : toArgb(m_face.colour, 60);
    const std::uint32_t to = m_face.disabled ? toArgb(0x606060, 60) : toArgb(m_face.colour, 60);
    fillGradient(
        1, 1, -3, -3, 3, static_cast<float>(m_box.y - 1), static_cast<float>(m_box.y + m_box.height), from, to);
    outline(1, 1, -3, -3, 3, kWhite, 100);
}

void FacePainter::paintPressed()
{
    const auto top = static_cast<float>(m_box.y);
    const auto bottom = static_cast<float>(m_box.y + m_box.height);
    // Only the colour style and plain faces with underlineOnHot and an icon get a pressed look;
    // other faces paint nothing here. Skin state 3 replaces the painted layers.
    if (m_face.style == FaceStyle::Colour) {
        if (drawSkin(3))
            return;
        fill(0, 0, -1, -1, 5, kWhite, 100);
        fill(0, 0, -1, -1, 5, m_face.colour, 60);
        // This gradient runs from dark at the top to white at the bottom, the reverse of the
        // normal face, so the face looks pushed in.
        fillGradient(0, 0, -1, -1, 5, top, bottom, toArgb(kBlack, 30), toArgb(kWhite, 100));
        outline(0, 0, -1, -1, 5, kBlack, 100);
        outline(1, 1, -3, -3, 4, kBlack, 30);
        if (hasAccent())
            outline(1, 1, -3, -3, 4, m_face.secondColour, 30);
    } else if (m_face.style == FaceStyle::Plain && m_face.underlineOnHot && hasIcon()) {
        if (drawSkin(3))
            return;
        fill(0, 0, -1, -1, 5, kWhite, 100);
        fillGradient(0, 0, -1, -1, 5, top, bottom, toArgb(kBlack, 50), toArgb(kWhite, 0));
        outline(0, 0, -1, -1, 5, kBlack, 60);
        outline(1, 1, -3, -3, 3, kWhite, 100);
    }
}

void FacePainter::paintHot()
{
    const auto top = static_cast<float>(m_box.y);
    if (m_face.style == FaceStyle::Colour) {
        if (drawSkin(2))
            return;
        // The hot fill sits two lines inside the edge, under a faint outer outline. A second outer
        // ring is added only when there is an accent colour.
        fill(2, 2, -4, -4, 2, kWhite, 200);
        fill(2, 2, -4, -4, 2, m_face.secondColour, 60);
        fillGradient(2, 2, -4, -4, 2, top, static_cast<float>(m_box.y + m_box.height - 1), toArgb(kWhite, 100),
            toArgb(kBlack, 40));
        outline(0, 0, -1, -1, 8, kBlack, 20);
        if (hasAccent())
            outline(0, 0, -1, -1, 8, m_face.secondColour, 20);
        outline(1, 1, -3, -3, 5, kBlack, 120);
        outline(2, 2, -5, -5, 6, kWhite, 100);
    } else if (m_face.style == FaceStyle::Plain && m_face.underlineOnHot && hasIcon()) {
        if (drawSkin(2))
            return;
        fill(1, 1, -2, -2, 3, kWhite, 100);
        fillGradient(1, 1, -2, -2, 3, top, static_cast<float>(m_box.y + m_box.height), toArgb(m_face.colour, 30),
            toArgb(m_face.colour, 60));
        outline(0, 0, -1, -1, 5, kBlack, 80);
        outline(1, 1, -3, -3, 3, kWhite, 120);
    }
}

// Nothing is drawn for empty text, a box without area, or a format that cannot be created.
void FacePainter::drawText(const std::wstring& text, const FaceBox& box, const TextLook& look)
{
    if (text.empty() || box.width <= 0 || box.height <= 0)
        return;
    StringFormat format;
    if (!format.Create(look.flags))
        return;
    format.SetAlignment(look.alignment);
    format.SetLineAlignment(look.lineAlignment);
    if (look.trimming >= 0)
        format.SetTrimming(look.trimming);
    // Shows hotkey prefixes, so an ampersand in the caption underlines the next character instead
    // of being drawn.
    format.SetHotkeyPrefix(flat::HotkeyPrefixShow);
    const RectF layout(static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
        static_cast<float>(box.height));
    // System faces never glow. Glowing text ends here, and the plain path is skipped.
    if (m_face.glow && !m_face.system) {
        GlowTextStyle style;
        style.glowSize = m_face.glowSize;
        style.face = m_face.face;
        style.fontStyle = look.fontStyle;
        style.size = m_face.size;
        style.format = &format;
        drawGlowText(m_graphics, text, layout, look.colour, m_face.glowColour, style);
        return;
    }
    Font font;
    SolidBrush brush;
    const std::uint32_t alpha = m_face.system ? 255 : kTextAlpha;
    if (font.Create(m_face.face, m_face.size, look.fontStyle) && brush.Create(toArgb(look.colour, alpha)))
        m_graphics.DrawString(text, font, brush, layout, format);
}

void FacePainter::paintCaption()
{
    // The disabled icon is used only when the face is disabled and one is supplied. With no icon,
    // or one that fails to load, the caption is drawn alone on one line with an ellipsis.
    const ByteArray& iconBytes = m_face.disabled && !m_face.disabledIcon.empty() ? m_face.disabledIcon : m_face.icon;
    Bitmap icon;
    if (iconBytes.empty() || !icon.LoadFromBytes(iconBytes)) {
        TextLook look;
        look.flags = flat::StringFormatFlagsNoWrap;
        look.trimming = flat::StringTrimmingEllipsisCharacter;
        look.alignment = styledAlignment(m_face.alignment);
        look.colour = m_face.textColour;
        look.fontStyle = m_face.fontStyle;
        // System ink comes first, then the disabled colour. A hot or checked plain face is drawn
        // in kHotCaptionColour, underlined only when underlineOnHot is set.
        if (m_face.system) {
            look.colour = m_system.ink;
        } else if (m_face.disabled) {
            look.colour = m_face.disabledTextColour;
        } else if (m_face.style == FaceStyle::Plain) {
            look.alignment = plainAlignment(m_face.plainAlignment);
            if (m_face.hot || m_face.checked) {
                look.fontStyle = m_face.underlineOnHot ? flat::FontStyleUnderline : 0;
                look.colour = kHotCaptionColour;
            }
        }
        drawText(m_face.caption, captionBox(m_box), look);
        return;
    }
    const FaceSize own { icon.GetWidth(), icon.GetHeight() };
    IconPlacement placement;
    TextLook look;
    // Beside an icon the caption keeps its colour; the disabled icon shows the state.
    look.colour = m_face.system ? m_system.ink : m_face.textColour;
    look.fontStyle = m_face.fontStyle;
    // Icon above: the caption's height is measured with the box width as its wrap width, and the
    // text sits at the top of its box. Icon left: the caption's width is measured, and the text
    // stays on one line aligned to the near edge.
    if (m_face.caption.empty()) {
        placement = placeIconOnly(m_box, own);
    } else if (m_face.iconAboveCaption) {
        const TextSize caption
            = measureTextSize(m_face.caption, m_face.face, m_face.size, m_face.fontStyle, m_box.width);
        placement = placeIconAbove(m_box, own, caption.height);
        look.lineAlignment = flat::StringAlignmentNear;
    } else {
        const int captionWidth = measureTextWidth(m_face.caption, m_face.face, m_face.size, m_face.fontStyle);
        placement = placeIconLeft(m_box, own, captionWidth);
        look.flags = flat::StringFormatFlagsNoWrap;
        look.alignment = flat::StringAlignmentNear;
    }
    drawText(m_face.caption, placement.caption, look);
    // The icon is drawn after the caption and is skipped when its placement has no area.
    const FaceBox& at = placement.icon;
    if (at.width > 0 && at.height > 0)
        m_graphics.DrawImageI(icon, at.x, at.y, at.width, at.height);
}

} // namespace

// Copies the control's drawing font and display scale into the face, so these fields must be set
// through here before painting.
void takeTextAndScale(ButtonFace& face, const ControlBase& control)
{
    const FontSpec text = control.drawingFont();
    face.textColour = text.colour;
    face.face = text.face;
    face.size = text.size;
    face.fontStyle = text.style;
    face.glow = text.glow;
    face.glowColour = text.glowColour;
    face.glowSize = text.glowSize;
    face.scale = control.displayScale();
}

void paintButtonFace(Graphics& graphics, const ButtonFace& face, RECT* clip)
{
    const FaceBox box { face.rect.left, face.rect.top, face.rect.right - face.rect.left,
        face.rect.bottom - face.rect.top };
    // The face clip is intersected with any clip already set. *clip is written only when clipping
    // happens and clip is non-null.
    if (!face.keepClip) {
        const FaceBox area = faceClip(box);
        graphics.SetClipRectI(area.x, area.y, area.width, area.height, flat::CombineModeIntersect);
        if (clip)
            *clip = RECT { area.x, area.y, area.x + area.width, area.y + area.height };
    }
    FacePainter painter(graphics, face);
    if (face.style == FaceStyle::Images) {
        painter.paintImageStyle();
    } else {
        painter.paintBackground();
        painter.paintCaption();
    }
    // These are set whatever settings the caller had before.
    graphics.SetSmoothingMode(flat::SmoothingModeAntiAlias);
    graphics.SetPixelOffsetMode(flat::PixelOffsetModeDefault);
    if (!face.keepClip)
        graphics.ResetClip();
}
