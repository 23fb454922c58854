// The counters of the multiplication pictures, shared by the multiplication
// tables and 1-Digit Multiplication.  Each is drawn in the current colour,
// filled with the current fill colour, from the current point as its
// lower-left corner; the point is left where it was.
#pragma once

namespace lesson {

void draw_mult_square();  // square, 11 pixels a side (11 pen units high)
void draw_mult_triangle();  // triangle, apex up, 14 pixels wide
void draw_mult_disc();  // disc of radius 7
// A row of n counters of one shape (0 square, 1 triangle, 2 disc) from the
// pen, each followed by a step of `step` pixels to the right.
void draw_mult_counters(int shape, int n, int step);

}  // namespace lesson
