/*
 * Computes, without drawing, the arcs that enclose a diagonal five. Each direction has its own
 * branch, one the mirror image of the other: side circle centres first, then a radius shared by
 * both long arcs, then the points where arcs meet. Those points are mostly reflections of one
 * another, so neighbouring arcs end on the same pixel.
 */
#include "display/win_outline.h"

#include <cmath>

#include "display/text.h"

namespace tumik {

namespace {

using I16 = std::int16_t;

I16 Round16(double value) { return static_cast<I16>(RoundEven(value)); }

// The box of the circle of radius rho round (x, y); single precision as the radius is.
OutlineArc Arc(ArcPoint centre, float rho, ArcPoint from, ArcPoint to) {
    return OutlineArc{Round16(centre.x - rho), Round16(centre.y - rho), Round16(centre.x + rho),
                      Round16(centre.y + rho), from, to};
}

ArcPoint At(int x, int y) { return ArcPoint{static_cast<I16>(x), static_cast<I16>(y)}; }

// The extra 18 is the cap's radius, so the side circle touches the cap from outside. Measuring to
// the already rounded centre keeps that true after rounding.
float SideRadius(int cx, int cy, ArcPoint c1) {
    const double dx = cx - c1.x, dy = cy - c1.y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy) + 18);
}

}  // namespace

std::array<OutlineArc, 4> DiagonalOutline(int cx, int cy, int direction) {
    // The angle is kept in single precision; tan, cos and sin of it in double.
    const float theta = std::atan(3.0f);
    const double T = std::tan(static_cast<double>(theta));
    // With a tangent of 3 these are about 5.69 and 17.08, the offsets from a cell's centre to a
    // point on its cap.
    const double dc = 18 * std::cos(static_cast<double>(theta));
    const double ds = 18 * std::sin(static_cast<double>(theta));
    const int v = Round16((T * cx - (cy + 50) - (cx + 50)) / (T - 1));
    const int m = cx + cy + 100;
    constexpr float Cap = 18;

    if (direction == 3) {
        const ArcPoint c1 = At(v, m - v);
        // c1 reflected through the midpoint (cx + 50, cy + 50), which is why R serves both sides.
        const ArcPoint c2 = At(2 * cx + 100 - v, cy - cx + v);
        const float R = SideRadius(cx, cy, c1);
        const ArcPoint A = At(Round16(cx + dc), Round16(cy - ds));
        // For cx = cy = 100, A is (106, 83) and swaps across the diagonal to A2 (83, 106); B is
        // (217, 194). E then equals B2 and F equals A2, closing the loop.
        const ArcPoint A2 = At(cx - cy + A.y, cy - cx + A.x);
        const ArcPoint B = At(m - A.y, m - A.x);
        const ArcPoint B2 = At(cx - cy + B.y, cy - cx + B.x);
        const ArcPoint E = At(Round16(cx + 100 - dc), Round16(cy + 100 + ds));
        const ArcPoint F = At(m - E.y, m - E.x);
        return {Arc(c1, R, B, A), Arc(At(cx, cy), Cap, A, A2), Arc(At(cx + 100, cy + 100), Cap, B2, B),
                Arc(c2, R, F, E)};
    }
    // Any direction but 3 lands here, with the far cell at (cx - 100, cy + 100).
    const ArcPoint c1 = At(2 * cx - v, m - v);
    const ArcPoint c2 = At(v - 100, cy - cx + v);
    const float R = SideRadius(cx, cy, c1);
    const ArcPoint P = At(Round16(cx - dc), Round16(cy - ds));
    const ArcPoint P2 = At(cx + cy - P.y, cx + cy - P.x);
    const ArcPoint Q = At(cx - cy - 100 + P.y, P.x - cx + cy + 100);
    const ArcPoint Q2 = At(cx + cy - Q.y, cx + cy - Q.x);
    const ArcPoint E = At(Round16(cx - 100 + dc), Round16(cy + 100 + ds));
    const ArcPoint F = At(cx - cy - 100 + E.y, cy - cx + 100 + E.x);
    return {Arc(c1, R, P, Q), Arc(At(cx, cy), Cap, P2, P), Arc(At(cx - 100, cy + 100), Cap, Q, Q2),
            Arc(c2, R, E, F)};
}

}  // namespace tumik
