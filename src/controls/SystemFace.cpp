/*
 * Draws button faces in the system colours. systemFaceLook picks the fill, outline and ink for a
 * face's state, and paintSystemFace turns that look into two stacked rectangles. drawCheckMark and
 * drawSilhouette then draw the glyph in that same ink. All drawing is snapped to whole pixels
 * without anti-aliasing.
 */
#include "controls/SystemFace.h"

#include "drawing/Colour.h"
#include "drawing/Graphics.h"
#include "drawing/Image.h"
#include "drawing/ImageAttributes.h"
#include "drawing/SolidBrush.h"
#include "element/SystemColours.h"

namespace {

void fillBox(Graphics& graphics, COLORREF colour, int x, int y, int width, int height)
{
    SolidBrush brush;
    // A non-positive width or height draws nothing. A box narrower than twice the line therefore
    // shows only its outline colour.
    if (width > 0 && height > 0 && brush.Create(toArgb(colour)))
        graphics.FillRectangleI(brush, x, y, width, height);
}

float channel(COLORREF colour, int shift)
{
    // COLORREF holds red in the low byte, so shift 0 gives red, 8 green and 16 blue.
    return static_cast<float>(colour >> shift & 0xFF) / 255.0f;
}

} // namespace

SystemFaceLook systemFaceLook(const SystemColours& colours, FaceLook look, bool disabled)
{
    // Disabled is checked first, so a disabled face never shows the hot or pressed colours. The
    // fields are in the order fill, edge, ink.
    if (disabled)
        return { colours.buttonFace, colours.grayText, colours.grayText };
    if (look.pressed || look.hot)
        return { colours.highlight, colours.buttonText, colours.highlightText };
    return { colours.buttonFace, colours.buttonText, colours.buttonText };
}

void paintSystemFace(Graphics& graphics, const FaceBox& box, const SystemFaceLook& look, int line)
{
    // Without anti-aliasing and with pixel centres at half coordinates, whole-number
    // rectangles cover whole pixels and the outline stays one crisp pixel.
    graphics.SetSmoothingMode(flat::SmoothingModeNone);
    graphics.SetPixelOffsetMode(flat::PixelOffsetModeHalf);
    // The outline is the whole box filled in the edge colour, with the fill covering all but a
    // `line`-wide border. A 20 × 10 box with a line of 1 has its fill at 1, 1, 18 × 8.
    fillBox(graphics, look.edge, box.x, box.y, box.width, box.height);
    fillBox(graphics, look.fill, box.x + line, box.y + line, box.width - 2 * line, box.height - 2 * line);
}

void drawCheckMark(Graphics& graphics, int x, int y, COLORREF ink, int cell)
{
    // Runs of the mark, row by row: first column and length.
    struct Run {
        int row;
        int column;
        int length;
    };
    // Each run fills `length` cells starting at `column` in `row`. The widest run, row 4, covers
    // columns 0 to 4.
    constexpr Run runs[] = { { 0, 6, 1 }, { 1, 5, 2 }, { 2, 0, 1 }, { 2, 4, 3 }, { 3, 0, 2 }, { 3, 3, 3 }, { 4, 0, 5 },
        { 5, 1, 3 }, { 6, 2, 1 } };
    graphics.SetSmoothingMode(flat::SmoothingModeNone);
    graphics.SetPixelOffsetMode(flat::PixelOffsetModeHalf);
    for (const Run& run : runs)
        fillBox(graphics, ink, x + run.column * cell, y + run.row * cell, run.length * cell, cell);
}

void drawSilhouette(Graphics& graphics, const Image& picture, const FaceBox& where, COLORREF ink)
{
    // Each colour channel becomes the ink's, from the constant row; alpha passes through.
    flat::ColorMatrix matrix {};
    // Every other entry stays zero, so the source's red, green and blue contribute nothing to the
    // output.
    matrix.m[3][3] = 1.0f;
    // Row 4 is the constant term, so each output channel equals the ink's channel for every pixel.
    // GDI+ orders these columns red, green, blue.
    matrix.m[4][0] = channel(ink, 0);
    matrix.m[4][1] = channel(ink, 8);
    matrix.m[4][2] = channel(ink, 16);
    matrix.m[4][4] = 1.0f;
    ImageAttributes attributes;
    // If the attributes cannot be built, the picture is not drawn at all, not even in its own
    // colours.
    if (!attributes.Create() || !attributes.SetColorMatrix(matrix))
        return;
    graphics.DrawImageRectRectI(picture, where.x, where.y, where.width, where.height, 0, 0, picture.GetWidth(),
        picture.GetHeight(), flat::UnitPixel, attributes);
}
