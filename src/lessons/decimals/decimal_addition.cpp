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

constexpr int kPieceColor = kLightMagenta, kTaken = kBlack;
constexpr float kTakePause = 0.1f;  // between two pieces taken away

int sum_of(const PlaceDigits* d, int n, int PlaceDigits::*digit) {
  int s = 0;
  for (int i = 0; i < n; ++i) s += d[i].*digit;
  return s;
}

struct SumState {
  const DecaddProblem& p;
  const DecimalSumLayout& l;
  int hundredths_sum, tenths_sum, wholes_sum;
  int hundredths_carry = 0, tenths_carry = 0;
  SumState(const DecaddProblem& problem, const DecimalSumLayout& layout)
      : p(problem),
        l(layout),
        hundredths_sum(sum_of(problem.d, layout.n, &PlaceDigits::hundredths)),
        tenths_sum(sum_of(problem.d, layout.n, &PlaceDigits::tenths)),
        wholes_sum(sum_of(problem.d, layout.n, &PlaceDigits::whole)) {}
};

void display_decimal_sum_screen(const SumState& s) {
  hide_cursor();
  place_value_headings();
  setcolor(kWhite);
  for (int i = 0; i < s.l.n; ++i) {
    write_place_number(s.p.d[i], s.l.rows[i], true);
    show_place_row(s.p.d[i], s.l.picture_rows[i], kPieceColor);
  }
  const int last = s.l.rows[s.l.n - 1];
  label_at(-240, last, "+");
  move_pen_to(-235, last - 12);
  draw_line_by(70, 0);
  show_cursor();
}

// Every `units` ten hundredth squares are taken, the last number's first,
// and a tenth strip appears above the tenths for each ten.
void hundredths_to_tenths(const SumState& s, int units) {
  PieceRun runs[3];
  for (int i = 0; i < s.l.n; ++i)
    runs[i] = {kHundredthsPictureDx, s.l.picture_rows[s.l.n - 1 - i], s.p.d[s.l.n - 1 - i].hundredths};
  PieceTaker taker(runs, s.l.n, hundredth_square);
  for (int u = 0; u < units; ++u) {
    taker.take(10, kTaken, kTakePause);
    wait_seconds(0.5f);
    hide_cursor();
    setcolor(kWhite);
    tenth_strip(kTenthsPictureDx, s.l.carried_row, u, kPieceColor);
    show_cursor();
    if (s.l.unit_pause > 0) wait_seconds(s.l.unit_pause);
  }
}

// Every `units` ten tenth strips are taken, the last number's first and the
// carried strips last, and a whole appears above the ones for each ten,
// the next one further left.
void tenths_to_ones(const SumState& s, int units) {
  PieceRun runs[4];
  for (int i = 0; i < s.l.n; ++i)
    runs[i] = {kTenthsPictureDx, s.l.picture_rows[s.l.n - 1 - i], s.p.d[s.l.n - 1 - i].tenths};
  runs[s.l.n] = {kTenthsPictureDx, s.l.carried_row, s.hundredths_carry};
  PieceTaker taker(runs, s.l.n + 1, tenth_strip);
  for (int u = 0; u < units; ++u) {
    taker.take(10, kTaken, kTakePause);
    wait_seconds(0.5f);
    hide_cursor();
    setcolor(kWhite);
    whole_square(kWholePictureDx - 75 * u, s.l.carried_row, kPieceColor);
    show_cursor();
    if (s.l.unit_pause > 0) wait_seconds(s.l.unit_pause);
  }
}

// "Type in the carry forward: " at (x, carry row): light magenta, or the
// background colour for a carry of 0 so that a typed 0 stays out of sight.
void ask_carry(const SumState& s, int x, int carry) {
  setcolor(carry > 0 ? kPieceColor : background_color);
  ask_number_at("Type in the carry forward: ", x, s.l.carry_row, carry);
  setcolor(kWhite);
}

void ask_sum_digits(SumState& s) {
  const int ya = s.l.answer_row;
  // Quirk: Adding decimals
  if (s.hundredths_sum != 0) {
    ask_number_at("Type in the hundredths digit: ", kHundredthsColumnX, ya, s.hundredths_sum % 10);
    s.hundredths_carry = s.hundredths_sum / 10;
    ask_carry(s, kTenthsColumnX, s.hundredths_carry);
    if (s.hundredths_carry > 0) {
      dialog_window.print_line("Watch as the hundredths are combined into tenths.");
      wait_to_go_on();
      hundredths_to_tenths(s, s.hundredths_carry);
      wait_seconds(s.l.after_pictures);
    }
  }
  const int tenths = s.tenths_sum + s.hundredths_carry;
  ask_number_at("Type in the tenths digit: ", kTenthsColumnX, ya, tenths % 10);
  s.tenths_carry = tenths / 10;
  ask_carry(s, kOnesColumnX, s.tenths_carry);
  if (s.tenths_carry > 0) {
    dialog_window.print_line("Watch as the tenths are combined into ones.");
    wait_to_go_on();
    tenths_to_ones(s, s.tenths_carry);
    wait_seconds(s.l.after_pictures);
  }
  label_at(s.l.point_x, ya, ".");
  wait_seconds(0.5f);
  ask_number_at("Type in the ones digit: ", s.l.ones_x, ya, s.wholes_sum + s.tenths_carry);
}

// After the final answer: the regroupings that happened, then the carries
// written in light magenta above their columns.
void sum_working(SumState& s) {
  s.hundredths_carry = s.hundredths_sum / 10;
  s.tenths_carry = (s.tenths_sum + s.hundredths_carry) / 10;
  if (s.hundredths_carry > 0) {
    wait_seconds(0.3f);
    hundredths_to_tenths(s, s.hundredths_carry);
    wait_seconds(0.3f);
  }
  if (s.tenths_carry > 0) {
    if (s.hundredths_carry == 0) wait_seconds(0.3f);
    tenths_to_ones(s, s.tenths_carry);
    wait_seconds(0.3f);
  }
  hide_cursor();
  if (s.hundredths_carry > 0) label_at(kTenthsColumnX, s.l.carry_row, int_text(s.hundredths_carry), kPieceColor);
  if (s.tenths_carry > 0) label_at(kOnesColumnX, s.l.carry_row, int_text(s.tenths_carry), kPieceColor);
  show_cursor();
}

}  // namespace

double decimal_sum_answer(const PlaceDigits* d, int n) {
  const int hundredths = 100 * sum_of(d, n, &PlaceDigits::whole) + 10 * sum_of(d, n, &PlaceDigits::tenths) +
                         sum_of(d, n, &PlaceDigits::hundredths);
  return round_to_places(hundredths / 100.0, 5);
}

void run_decimal_sum(const DecaddProblem& p, const DecimalSumLayout& layout) {
  SumState s(p, layout);
  begin_problem();
  std::string text = place_number_text(p.d[0]);
  for (int i = 1; i < layout.n; ++i) text += " + " + place_number_text(p.d[i]);
  record_problem(text);
  display_decimal_sum_screen(s);
  if (step_by_step_mode) {
    ask_sum_digits(s);
  } else {
    ask_final_answer(
        AnswerPrompt::kTypeInAnswer,
        [&] {
          move_pen_to(kHundredthsColumnX, layout.answer_row);
          judge_number(p.correct_answer);
        },
        [&] { sum_working(s); });
  }
  end_problem();
}

}  // namespace lesson
