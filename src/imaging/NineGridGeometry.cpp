/*
 * Turns a nine-grid skin into drawing rectangles. findMarkers finds up to two marker positions
 * along one edge. sliceNineGrid cuts the image at the column and row markers into nine source
 * slices. nineGridDestinations places those slices on a target rectangle: corners keep their size
 * and the edges and centre stretch to fill the rest. A marker pair equal to the length means no
 * markers were found on that edge.
 */
#include "imaging/NineGridGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/CoordinateLimits.h"

MarkerPair findMarkers(int length, const std::function<bool(int)>& isMarker)
{
    // The search runs outward from the centre and probes positions 1 to length - 1. Example:
    // length 10 with markers at 3 and 7; step 1 finds 7 on the right and step 2 finds 3 on the
    // left, giving {3, 7}.
    const int centre = length / 2;
    const int steps = std::max(centre, length - centre);
    int a = 0;
    int b = 0;
    int left = centre;
    int right = centre;
    for (int step = 0; step < steps; ++step) {
        ++right;
        // The left probe fills A first, the right probe B first; a second find on the same
        // side goes to the other slot and is sorted out below.
        if (left >= 1 && isMarker(left))
            (a == 0 ? a : b) = left;
        if (right <= length - 1 && isMarker(right))
            (b == 0 ? b : a) = right;
        --left;
        if (a > 0 && b > 0)
            break;
    }
    // With no markers the pair is {length, length}, which sliceNineGrid reads as no split on that
    // edge.
    if (a == 0 && b == 0)
        return { length, length };
    // A single marker fills both slots, so the pair is equal and there is no middle column or row.
    if (a == 0)
        a = b;
    if (b == 0)
        b = a;
    // Two finds on the left, for example 4 then 2, land as a = 4 and b = 2; the swap gives {2, 4}.
    if (a > b)
        std::swap(a, b);
    return { a, b };
}

NineSlices sliceNineGrid(int width, int height, MarkerPair columns, MarkerPair rows)
{
    const int w = limitCoordinate(width);
    const int h = limitCoordinate(height);
    const int a = limitCoordinate(columns.low);
    const int b = limitCoordinate(columns.high);
    const int c = limitCoordinate(rows.low);
    const int d = limitCoordinate(rows.high);
    // The pixel next to a marker on the outer side belongs to no slice.
    const int leftWidth = a == w ? w : a - 1;
    const int topHeight = c == h ? h : c - 1;
    const bool hasColumns = a < w && b < w;
    const bool hasRows = c < h && d < h;
    const bool middleColumn = a != b;
    const bool middleRow = c != d;

    auto rect = [](int x, int y, int rw, int rh) {
        return SliceRect { float(x), float(y), float(rw), float(rh) };
    };
    // Slices whose condition fails stay value-initialised. The order is four corners (top-left,
    // bottom-left, top-right, bottom-right), then the left, top, right and bottom edges, then the
    // centre.
    NineSlices s {};
    s[0] = rect(0, 0, leftWidth, topHeight);
    if (hasRows)
        s[1] = rect(0, d + 1, leftWidth, h - d - 1);
    if (hasColumns)
        s[2] = rect(b + 1, 0, w - b - 1, topHeight);
    if (hasRows)
        s[3] = rect(b == w ? 0 : b + 1, d + 1, w - b - 1, h - d - 1);
    if (middleRow)
        s[4] = rect(0, c + 1, leftWidth, d - c - 1);
    if (middleColumn)
        s[5] = rect(a + 1, 0, b - a - 1, topHeight);
    if (middleRow && hasColumns)
        s[6] = rect(b + 1, c + 1, w - b - 1, d - c - 1);
    if (middleColumn && hasRows)
        s[7] = rect(a + 1, d + 1, b - a - 1, h - d - 1);
    if (middleColumn && middleRow)
        s[8] = rect(a + 1, c + 1, b - a - 1, d - c - 1);
    return s;
}

std::array<DestinationRect, 9> nineGridDestinations(
    int x, int y, int width, int height, const NineSlices& slices, double scale)
{
    // An absent slice contributes 0 to the sums. A scaled slice keeps whole pixels, so no
    // seam opens where a corner meets an edge.
    auto sized = [scale](float length) { return scale == 1.0 ? double(length) : std::round(length * scale); };
    // n counts slices from 1 to match the destination order. With scale 1.5 a 7-pixel slice
    // becomes round(10.5) = 11.
    auto w = [&](int n) { return slices[n - 1].isDrawable() ? sized(slices[n - 1].width) : 0.0; };
    auto h = [&](int n) { return slices[n - 1].isDrawable() ? sized(slices[n - 1].height) : 0.0; };
    const double X = x;
    const double Y = y;
    const double Wd = width;
    const double Hg = height;
    // Example: x 0, width 100, top-left corner 4 wide, top-right corner 7 wide; the top edge
    // starts at x 4 and is 89 wide, and the top-right corner starts at x 93.
    return { {
        { X, Y, w(1), h(1) },
        { X, Y + Hg - h(2), w(2), h(2) },
        { X + Wd - w(3), Y, w(3), h(3) },
        { X + Wd - w(4), Y + Hg - h(4), w(4), h(4) },
        { X, Y + h(1), w(5), Hg - h(1) - h(2) },
        { X + w(1), Y, Wd - w(1) - w(3), h(6) },
        { X + Wd - w(7), Y + h(3), w(7), Hg - h(3) - h(4) },
        { X + w(1), Y + Hg - h(8), Wd - w(2) - w(4), h(8) },
        { X + w(1), Y + h(1), Wd - w(1) - w(3), Hg - h(1) - h(2) },
    } };
}
