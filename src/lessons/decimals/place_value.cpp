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
  setpos(x, y);
  for (int i = 0; i < k; ++i) MOVEREL(0, -6);
}

}  // namespace

void PLACE_VALUE_HEADINGS() {
  hide_cursor();
  setcolor(HEADING_COLOR);
  CH_FONT_L(1, 4, 5, 3, 5);
  LABEL_AT(-85, 155, "Ones");
  setx(20);
  label("Tenths");
  setx(145);
  label("Hundredths");
  CH_FONT_R(3, 4, 5, 3, 5);
  setcolor(MARK_COLOR);
  for (int x : {60, 245}) {
    setpos(x, 150);
    LINEREL(41, 0);
  }
  setcolor(kWhite);
  show_cursor();
}

void WRITE_PLACE_NUMBER(const PlaceDigits& d, int y, bool show_ones) {
  hide_cursor();
  if (d.hundredths != 0) LABEL_AT(PV_HUNDREDTHS_X, y, d.hundredths);
  if (d.tenths != 0 || d.hundredths != 0) LABEL_AT(PV_TENTHS_X, y, d.tenths);
  LABEL_AT(PV_POINT_X, y, ".");
  if (show_ones && d.whole != 0) LABEL_AT(PV_ONES_X, y, d.whole);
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
  FILL_BOX(6, 6, color);
}

void TENTH_STRIP(int x, int y, int k, int color) {
  setpos(x + 6 * k, y);
  FILL_BOX(60, 6, color);
}

void WHOLE_SQUARE(int x, int y, int color) {
  setpos(x, y);
  FILL_BOX(60, 60, color);
}

void SHOW_PLACE_ROW(const PlaceDigits& d, int y, int color) {
  hide_cursor();
  const int c = getcolor();
  setcolor(kWhite);
  if (d.whole == 1) WHOLE_SQUARE(PV_WHOLE_DX, y, color);
  LABEL_AT(PV_DOT_DX, y, ".");
  setpos(PV_TENTHS_DX, y);
  BOX_FRACTION_V(60, 60, d.tenths, 10, color);
  setpos(PV_HUNDREDTHS_DX, y);
  DRAW_BOX(60, 60);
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
