// The counters of the multiplication pictures.
#include "lessons/whole/mult_counters.h"

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace mouse;
using namespace kit;

namespace lesson {

void MS0() { paint_box(11, 11); }

void MS1() {
  draw_line_by(7, -13);
  draw_line_by(7, 13);
  draw_line_by(-14, 0);
  hide_cursor();
  floodfill(getx() + 5, gety() - 2, getcolor());
  show_cursor();
}

void MS2() {
  const int cx = getx() + 7, cy = gety() - 5;
  hide_cursor();
  circle(cx, cy, 7);
  floodfill(cx, cy, getcolor());
  show_cursor();
}

void MULT_COUNTERS(int shape, int n, int step) {
  for (int i = 0; i < n; ++i) {
    if (shape == 0)
      MS0();
    else if (shape == 1)
      MS1();
    else
      MS2();
    move_pen_by(step, 0);
  }
}

}  // namespace lesson
