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

constexpr int kHeadingColor = kYellow;

// The pen at (x, y) moved up to the k-th square of a column: squares are
// stacked at the pitch the pen's own moves give them, so that they meet.
void move_to_square(int x, int y, int k) {
  move_pen_to(x, y);
  // The 6-unit step equals the side hundredth_square draws, so k = 3 ends three sides from the
  // start and k = 0 stays at (x, y).
  for (int i = 0; i < k; ++i) move_pen_by(0, -6);
}

}  // namespace

void place_value_headings() {
  hide_cursor();
  setcolor(kHeadingColor);
  set_font_left(1, 4, 5, 3, 5);
  label_at(-85, 155, "Ones");
  move_pen_to_x(20);
  label("Tenths");
  move_pen_to_x(145);
  label("Hundredths");
  set_font_right(3, 4, 5, 3, 5);
  setcolor(kMarkColor);
  // The starts are fixed offsets from the headings, 40 past the 20 of "Tenths" and 100 past the
  // 145 of "Hundredths", so moving a heading means changing its number here too.
  for (int x : {60, 245}) {
    move_pen_to(x, 150);
    draw_line_by(41, 0);
  }
  setcolor(kWhite);
  show_cursor();
}

void write_place_number(const PlaceDigits& d, int y, bool show_ones) {
  hide_cursor();
  if (d.hundredths != 0) label_at(kHundredthsColumnX, y, d.hundredths);
  // A 0 in the tenths holds the place when hundredths follow: digits 3, 0, 5 give 3.05.
  if (d.tenths != 0 || d.hundredths != 0) label_at(kTenthsColumnX, y, d.tenths);
  label_at(kPointColumnX, y, ".");
  if (show_ones && d.whole != 0) label_at(kOnesColumnX, y, d.whole);
  show_cursor();
}

std::string place_number_text(const PlaceDigits& d) {
  std::string decimals;
  if (d.tenths != 0 || d.hundredths != 0) decimals = std::to_string(d.tenths);
  if (d.hundredths != 0) decimals += std::to_string(d.hundredths);
  const std::string whole = d.whole != 0 ? std::to_string(d.whole) : "";
  // With no decimals the point is dropped too: 0, 0, 5 gives ".05", but 1, 0, 0 gives "1".
  if (decimals.empty()) return whole.empty() ? "0" : whole;
  return whole + "." + decimals;
}

void hundredth_square(int x, int y, int k, int color) {
  move_to_square(x, y, k);
  draw_filled_box(6, 6, color);
}

void tenth_strip(int x, int y, int k, int color) {
  // Ten strips at this 6-unit step fill the 60 units of a whole.
  move_pen_to(x + 6 * k, y);
  draw_filled_box(60, 6, color);
}

void whole_square(int x, int y, int color) {
  move_pen_to(x, y);
  draw_filled_box(60, 60, color);
}

void show_place_row(const PlaceDigits& d, int y, int color) {
  hide_cursor();
  const int c = getcolor();
  setcolor(kWhite);
  if (d.whole == 1) whole_square(kWholePictureDx, y, color);
  label_at(kPointPictureDx, y, ".");
  move_pen_to(kTenthsPictureDx, y);
  draw_column_bar_fraction(60, 60, d.tenths, 10, color);
  move_pen_to(kHundredthsPictureDx, y);
  draw_box(60, 60);
  for (int k = 0; k < d.hundredths; ++k) hundredth_square(kHundredthsPictureDx, y, k, color);
  setcolor(c);
  show_cursor();
}

// The position outlives the call. With runs of 2 and 3 pieces, take(3) paints both of the first
// run and one of the second; a following take(5) paints the last two and returns 2.
int PieceTaker::take(int count, int color, float pause) {
  int taken = 0;
  hide_cursor();
  const int c = getcolor();
  setcolor(kWhite);
  while (taken < count && current_run_ < run_count_) {
    // Looping back rechecks run_count_ before runs_ is read again, which also skips empty runs.
    if (next_piece_ >= runs_[current_run_].count) {
      ++current_run_;
      next_piece_ = 0;
      continue;
    }
    draw_piece_(runs_[current_run_].x, runs_[current_run_].y, next_piece_++, color);
    ++taken;
    if (pause > 0) wait_seconds(pause);
  }
  setcolor(c);
  show_cursor();
  return taken;
}

}  // namespace lesson
