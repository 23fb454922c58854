// The place-value screen of the decimal adding and subtracting exercises.
#include "lessons/decimals/place_value.h"

#include "fractions/fraction_pictures.h"
#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/pen.h"

using namespace gfx;
using namespace mouse;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

const int HEADING_COLOR = kYellow;

// The pen at (x, y) moved up to the k-th square of a column: squares are
// stacked at the pitch the pen's own moves give them, so that they meet.
void TO_SQUARE(int x, int y, int k) {
  move_pen_to(x, y);
  for (int i = 0; i < k; ++i) move_pen_by(0, -6);
}

}  // namespace

void PLACE_VALUE_HEADINGS() {
  hide_cursor();
  setcolor(HEADING_COLOR);
  set_font_left(1, 4, 5, 3, 5);
  label_at(-85, 155, "Ones");
  move_pen_to_x(20);
  label("Tenths");
  move_pen_to_x(145);
  label("Hundredths");
  set_font_right(3, 4, 5, 3, 5);
  setcolor(MARK_COLOR);
  for (int x : {60, 245}) {
    move_pen_to(x, 150);
    draw_line_by(41, 0);
  }
  setcolor(kWhite);
  show_cursor();
}

void WRITE_PLACE_NUMBER(const PlaceDigits& d, int y, bool show_ones) {
  hide_cursor();
  if (d.hundredths != 0) label_at(PV_HUNDREDTHS_X, y, d.hundredths);
  if (d.tenths != 0 || d.hundredths != 0) label_at(PV_TENTHS_X, y, d.tenths);
  label_at(PV_POINT_X, y, ".");
  if (show_ones && d.whole != 0) label_at(PV_ONES_X, y, d.whole);
  show_cursor();
}

std::string PLACE_NUMBER_TEXT(const PlaceDigits& d) {
  std::string decimals;
  if (d.tenths != 0 || d.hundredths != 0) decimals = std::to_string(d.tenths);
  if (d.hundredths != 0) decimals += std::to_string(d.hundredths);
  const std::string whole = d.whole != 0 ? std::to_string(d.whole) : "";
  if (decimals.empty()) return whole.empty() ? "0" : whole;
  return whole + "." + decimals;
}

void HUNDREDTH_SQUARE(int x, int y, int k, int color) {
  TO_SQUARE(x, y, k);
  draw_filled_box(6, 6, color);
}

void TENTH_STRIP(int x, int y, int k, int color) {
  move_pen_to(x + 6 * k, y);
  draw_filled_box(60, 6, color);
}

void WHOLE_SQUARE(int x, int y, int color) {
  move_pen_to(x, y);
  draw_filled_box(60, 60, color);
}

void SHOW_PLACE_ROW(const PlaceDigits& d, int y, int color) {
  hide_cursor();
  const int c = getcolor();
  setcolor(kWhite);
  if (d.whole == 1) WHOLE_SQUARE(PV_WHOLE_DX, y, color);
  label_at(PV_DOT_DX, y, ".");
  move_pen_to(PV_TENTHS_DX, y);
  draw_column_bar_fraction(60, 60, d.tenths, 10, color);
  move_pen_to(PV_HUNDREDTHS_DX, y);
  draw_box(60, 60);
  for (int k = 0; k < d.hundredths; ++k) HUNDREDTH_SQUARE(PV_HUNDREDTHS_DX, y, k, color);
  setcolor(c);
  show_cursor();
}

int PieceTaker::take(int count, int color, float pause) {
  int taken = 0;
  hide_cursor();
  const int c = getcolor();
  setcolor(kWhite);
  while (taken < count && run_ < n_) {
    if (next_ >= runs_[run_].count) {
      ++run_;
      next_ = 0;
      continue;
    }
    piece_(runs_[run_].x, runs_[run_].y, next_++, color);
    ++taken;
    if (pause > 0) wait_seconds(pause);
  }
  setcolor(c);
  show_cursor();
  return taken;
}

}  // namespace lesson
