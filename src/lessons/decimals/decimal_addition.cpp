// Adding decimals on the place-value screen: the column sum, the pictures
// of the numbers, the digit-by-digit dialog with its carries and the
// regrouping pictures (ten pieces painted black, one bigger piece above).
#include "lessons/decimals/decimal_addition.h"

#include "mouse/mouse.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/pen.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;

namespace lesson {

namespace {

const int PIECE_COLOR = kLightMagenta, TAKEN = 0;
const float TAKE_PAUSE = 0.1f;  // between two pieces taken away

int SUM_OF(const PlaceDigits* d, int n, int PlaceDigits::*digit) {
  int s = 0;
  for (int i = 0; i < n; ++i) s += d[i].*digit;
  return s;
}

struct SumState {
  const DecimalSum& p;
  const DecimalSumLayout& l;
  int h_sum, t_sum, w_sum;
  int H_CARRY = 0, T_CARRY = 0;
  SumState(const DecimalSum& problem, const DecimalSumLayout& layout)
      : p(problem),
        l(layout),
        h_sum(SUM_OF(problem.d, layout.n, &PlaceDigits::hundredths)),
        t_sum(SUM_OF(problem.d, layout.n, &PlaceDigits::tenths)),
        w_sum(SUM_OF(problem.d, layout.n, &PlaceDigits::whole)) {}
};

void DISPLAY_DECIMAL_SUM_SCREEN(const SumState& s) {
  hide_cursor();
  PLACE_VALUE_HEADINGS();
  setcolor(kWhite);
  for (int i = 0; i < s.l.n; ++i) {
    WRITE_PLACE_NUMBER(s.p.d[i], s.l.rows[i], true);
    SHOW_PLACE_ROW(s.p.d[i], s.l.picture_rows[i], PIECE_COLOR);
  }
  const int last = s.l.rows[s.l.n - 1];
  label_at(-240, last, "+");
  move_pen_to(-235, last - 12);
  draw_line_by(70, 0);
  show_cursor();
}

// Every `units` ten hundredth squares are taken, the last number's first,
// and a tenth strip appears above the tenths for each ten.
void HUNDREDTHS_TO_TENTHS(const SumState& s, int units) {
  PieceRun runs[3];
  for (int i = 0; i < s.l.n; ++i)
    runs[i] = {PV_HUNDREDTHS_DX, s.l.picture_rows[s.l.n - 1 - i], s.p.d[s.l.n - 1 - i].hundredths};
  PieceTaker taker(runs, s.l.n, HUNDREDTH_SQUARE);
  for (int u = 0; u < units; ++u) {
    taker.take(10, TAKEN, TAKE_PAUSE);
    wait_seconds(0.5f);
    hide_cursor();
    setcolor(kWhite);
    TENTH_STRIP(PV_TENTHS_DX, s.l.carried_row, u, PIECE_COLOR);
    show_cursor();
    if (s.l.unit_pause > 0) wait_seconds(s.l.unit_pause);
  }
}

// Every `units` ten tenth strips are taken, the last number's first and the
// carried strips last, and a whole appears above the ones for each ten,
// the next one further left.
void TENTHS_TO_ONES(const SumState& s, int units) {
  PieceRun runs[4];
  for (int i = 0; i < s.l.n; ++i)
    runs[i] = {PV_TENTHS_DX, s.l.picture_rows[s.l.n - 1 - i], s.p.d[s.l.n - 1 - i].tenths};
  runs[s.l.n] = {PV_TENTHS_DX, s.l.carried_row, s.H_CARRY};
  PieceTaker taker(runs, s.l.n + 1, TENTH_STRIP);
  for (int u = 0; u < units; ++u) {
    taker.take(10, TAKEN, TAKE_PAUSE);
    wait_seconds(0.5f);
    hide_cursor();
    setcolor(kWhite);
    WHOLE_SQUARE(PV_WHOLE_DX - 75 * u, s.l.carried_row, PIECE_COLOR);
    show_cursor();
    if (s.l.unit_pause > 0) wait_seconds(s.l.unit_pause);
  }
}

// "Type in the carry forward: " at (x, carry row): light magenta, or the
// background colour for a carry of 0 so that a typed 0 stays out of sight.
void ASK_CARRY(const SumState& s, int x, int carry) {
  setcolor(carry > 0 ? PIECE_COLOR : background_color);
  ask_number_at("Type in the carry forward: ", x, s.l.carry_row, carry);
  setcolor(kWhite);
}

void SUM_DIALOG(SumState& s) {
  const int ya = s.l.answer_row;
  // Quirk: Adding decimals
  if (s.h_sum != 0) {
    ask_number_at("Type in the hundredths digit: ", PV_HUNDREDTHS_X, ya, s.h_sum % 10);
    s.H_CARRY = s.h_sum / 10;
    ASK_CARRY(s, PV_TENTHS_X, s.H_CARRY);
    if (s.H_CARRY > 0) {
      dialog_window.print_line("Watch as the hundredths are combined into tenths.");
      wait_to_go_on();
      HUNDREDTHS_TO_TENTHS(s, s.H_CARRY);
      wait_seconds(s.l.after_pictures);
    }
  }
  const int tenths = s.t_sum + s.H_CARRY;
  ask_number_at("Type in the tenths digit: ", PV_TENTHS_X, ya, tenths % 10);
  s.T_CARRY = tenths / 10;
  ASK_CARRY(s, PV_ONES_X, s.T_CARRY);
  if (s.T_CARRY > 0) {
    dialog_window.print_line("Watch as the tenths are combined into ones.");
    wait_to_go_on();
    TENTHS_TO_ONES(s, s.T_CARRY);
    wait_seconds(s.l.after_pictures);
  }
  label_at(s.l.point_x, ya, ".");
  wait_seconds(0.5f);
  ask_number_at("Type in the ones digit: ", s.l.ones_x, ya, s.w_sum + s.T_CARRY);
}

// After the final answer: the regroupings that happened, then the carries
// written in light magenta above their columns.
void SUM_WORKING(SumState& s) {
  s.H_CARRY = s.h_sum / 10;
  s.T_CARRY = (s.t_sum + s.H_CARRY) / 10;
  if (s.H_CARRY > 0) {
    wait_seconds(0.3f);
    HUNDREDTHS_TO_TENTHS(s, s.H_CARRY);
    wait_seconds(0.3f);
  }
  if (s.T_CARRY > 0) {
    if (s.H_CARRY == 0) wait_seconds(0.3f);
    TENTHS_TO_ONES(s, s.T_CARRY);
    wait_seconds(0.3f);
  }
  hide_cursor();
  if (s.H_CARRY > 0) label_at(PV_TENTHS_X, s.l.carry_row, int_text(s.H_CARRY), PIECE_COLOR);
  if (s.T_CARRY > 0) label_at(PV_ONES_X, s.l.carry_row, int_text(s.T_CARRY), PIECE_COLOR);
  show_cursor();
}

}  // namespace

double DECIMAL_SUM_ANSWER(const PlaceDigits* d, int n) {
  const int hundredths = 100 * SUM_OF(d, n, &PlaceDigits::whole) + 10 * SUM_OF(d, n, &PlaceDigits::tenths) +
                         SUM_OF(d, n, &PlaceDigits::hundredths);
  return round_to_places(hundredths / 100.0, 5);
}

void RUN_DECIMAL_SUM(const DecimalSum& p, const DecimalSumLayout& layout) {
  SumState s(p, layout);
  begin_problem();
  std::string text = PLACE_NUMBER_TEXT(p.d[0]);
  for (int i = 1; i < layout.n; ++i) text += " + " + PLACE_NUMBER_TEXT(p.d[i]);
  record_problem(text);
  DISPLAY_DECIMAL_SUM_SCREEN(s);
  if (step_by_step_mode) {
    SUM_DIALOG(s);
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&] {
          move_pen_to(PV_HUNDREDTHS_X, layout.answer_row);
          judge_number(p.ANS);
        },
        [&] { SUM_WORKING(s); });
  }
  end_problem();
}

}  // namespace lesson
