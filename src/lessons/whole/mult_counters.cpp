// The counters of the multiplication pictures.
#include "lessons/whole/mult_counters.h"

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace mouse;
using namespace kit;

namespace lesson {

void draw_mult_square() { paint_box(11, 11); }

void draw_mult_triangle() {
  draw_line_by(7, -13);
  draw_line_by(7, 13);
  draw_line_by(-14, 0);
  hide_cursor();
  // The three strokes end back at the lower-left corner, so this seed lies inside the closed
  // outline.
  floodfill(getx() + 5, gety() - 2, getcolor());
  show_cursor();
}

void draw_mult_disc() {
  // With radius 7 and a centre only 5 above the pen, the disc reaches 2 pixels below it.
  const int cx = getx() + 7, cy = gety() - 5;
  hide_cursor();
  circle(cx, cy, 7);
  floodfill(cx, cy, getcolor());
  show_cursor();
}

void draw_mult_counters(int shape, int n, int step) {
  for (int i = 0; i < n; ++i) {
    if (shape == 0)
      draw_mult_square();
    else if (shape == 1)
      draw_mult_triangle();
    else
      draw_mult_disc();
    // The pen ends n * step to the right; mult1_draw_array moves it back before the next row.
    move_pen_by(step, 0);
  }
}

}  // namespace lesson
