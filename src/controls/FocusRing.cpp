/*
 * Draws a dotted rectangle with a pen of the given colour and width, and nothing when the pen
 * cannot be made.
 */
#include "controls/FocusRing.h"

#include "drawing/Graphics.h"
#include "drawing/Pen.h"

void drawFocusRing(Graphics& graphics, const RectF& rect, std::uint32_t argb, float lineWidth)
{
    Pen dots;
    if (dots.Create(argb, lineWidth) && dots.SetDashStyle(flat::DashStyleDot))
        graphics.DrawRectangle(dots, rect.X, rect.Y, rect.Width, rect.Height);
}
