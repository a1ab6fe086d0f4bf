/*
 * Turns a panel's numeric shape and border style into what a painter needs: the outline figure,
 * the inner line of sunken and raised edges, the edge pens, the shadow width, the dash style and a
 * two-colour gradient. Shapes and borders arrive as ints and are compared with PanelShape and
 * PanelBorder; a shape boxFigure does not know gives a figure of kind None. Every function depends
 * only on its arguments.
 */
#include "controls/PanelShapes.h"

#include "drawing/Colour.h"

namespace {

using Kind = PanelFigure::Kind;

// Shadow width in control pixels.
constexpr int kShadowSize = 6;

float px(int value)
{
    return static_cast<float>(value);
}

// A rectangle, rounded rectangle or ellipse in the same box.
PanelFigure boxFigure(int shape, float x, float y, float width, float height, int corner)
{
    // Line shapes and unknown numbers give a None figure here; outlineFigure and innerEdgeFigure
    // build lines themselves.
    switch (static_cast<PanelShape>(shape)) {
    case PanelShape::Rectangle:
        return { Kind::Rectangle, x, y, width, height };
    case PanelShape::RoundedRectangle:
        return { Kind::RoundedRectangle, x, y, width, height, corner };
    case PanelShape::Ellipse:
        return { Kind::Ellipse, x, y, width, height };
    default:
        return {};
    }
}

} // namespace

bool isLineShape(int shape)
{
    return shape == static_cast<int>(PanelShape::HorizontalLine) || shape == static_cast<int>(PanelShape::VerticalLine);
}

bool isEdgeBorder(int borderStyle)
{
    return borderStyle == static_cast<int>(PanelBorder::Sunken) || borderStyle == static_cast<int>(PanelBorder::Raised);
}

bool isShadowBorder(int borderStyle)
{
    return borderStyle == static_cast<int>(PanelBorder::OuterShadow)
        || borderStyle == static_cast<int>(PanelBorder::InnerShadow);
}

int shadowSizeFor(int borderStyle)
{
    return isShadowBorder(borderStyle) ? kShadowSize : 0;
}

// The numbers are GDI+ dash styles: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot; every
// border without a dash is drawn solid.
int dashStyleFor(int borderStyle)
{
    switch (static_cast<PanelBorder>(borderStyle)) {
    case PanelBorder::Dash:
        return 1;
    case PanelBorder::Dot:
        return 2;
    case PanelBorder::DashDot:
        return 3;
    case PanelBorder::DashDotDot:
        return 4;
    default:
        return 0;
    }
}

PanelFigure outlineFigure(int shape, int borderStyle, int width, int height, int cornerSize, int shadow, int line)
{
    const float w = px(width);
    const float h = px(height);
    const float s = px(shadow);
    const float l = px(line);
    // Edge borders put the line at 0; other borders move it by the shadow size. With width 100 and
    // an outer shadow of 6 the line runs from (0, 6) to (100, 6).
    if (shape == static_cast<int>(PanelShape::HorizontalLine))
        return { Kind::Line, 0, isEdgeBorder(borderStyle) ? 0 : s, w, isEdgeBorder(borderStyle) ? 0 : s };
    if (shape == static_cast<int>(PanelShape::VerticalLine))
        return { Kind::Line, isEdgeBorder(borderStyle) ? 0 : s, 0, isEdgeBorder(borderStyle) ? 0 : s, h };
    if (isEdgeBorder(borderStyle)) {
        if (shape == static_cast<int>(PanelShape::Ellipse))
            return { Kind::Ellipse, 0, 0, w - 2 * l, h - 2 * l };
        return boxFigure(shape, 0, 0, w - l, h - l, cornerSize);
    }
    // The outer shadow keeps its width free on the right and bottom: width 100 gives a box 94
    // wide.
    if (borderStyle == static_cast<int>(PanelBorder::OuterShadow))
        return boxFigure(shape, 0, 0, w - s, h - s, cornerSize);
    if (borderStyle == static_cast<int>(PanelBorder::InnerShadow)) {
        // The ellipse and the rounded rectangle keep clear of the right and bottom edge.
        const float less = shape == static_cast<int>(PanelShape::Rectangle) ? 0.0f : l;
        return boxFigure(shape, s, s, w - 2 * s - less, h - 2 * s - less, cornerSize);
    }
    // All other borders keep the box one line smaller so the outline stays inside the control.
    return boxFigure(shape, 0, 0, w - l, h - l, cornerSize);
}

PanelFigure innerEdgeFigure(int shape, int width, int height, int cornerSize, int line)
{
    const float w = px(width);
    const float h = px(height);
    const float l = px(line);
    switch (static_cast<PanelShape>(shape)) {
    case PanelShape::HorizontalLine:
        return { Kind::Line, 0, l, w, l };
    case PanelShape::VerticalLine:
        return { Kind::Line, l, 0, l, h };
    case PanelShape::Ellipse:
        return { Kind::Ellipse, l, l, w - 4 * l, h - 4 * l };
    default:
        return boxFigure(shape, l, l, w - 3 * l, h - 3 * l, cornerSize - 3 * line);
    }
}

EdgePens edgePens(int borderStyle)
{
    // Translucent black and white; raised puts the light outside and the shade inside, and every
    // other border gets the sunken order.
    constexpr std::uint32_t kShade = toArgb(0x000000, 80);
    constexpr std::uint32_t kLight = toArgb(0xFFFFFF, 150);
    if (borderStyle == static_cast<int>(PanelBorder::Raised))
        return { kLight, kShade };
    return { kShade, kLight };
}

PanelGradient panelGradient(
    int direction, int width, int height, COLORREF colour1, int alpha1, COLORREF colour2, int alpha2)
{
    const std::uint32_t first = toArgb(colour1, static_cast<std::uint32_t>(alpha1));
    const std::uint32_t second = toArgb(colour2, static_cast<std::uint32_t>(alpha2));
    // Directions 3 to 5 run across to (width, 0), every other number down to (0, height); 2 and 4
    // swap the two colours.
    const bool across = direction >= 3 && direction <= 5;
    PanelGradient gradient;
    gradient.endX = across ? px(width) : 0;
    gradient.endY = across ? 0 : px(height);
    const bool reversed = direction == 2 || direction == 4;
    gradient.startArgb = reversed ? second : first;
    gradient.endArgb = reversed ? first : second;
    gradient.middleMix = direction == 5 || direction == 6;
    return gradient;
}
