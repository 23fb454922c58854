// Decimals: a sub-menu with a picture lesson and an exercise.  The lesson
// shows a square whole cut into tenths and hundredths, how many of them are
// written after the point, and how small a thousandth and a ten-thousandth
// are.  The exercise turns a fraction whose denominator is 10, 100 ... into
// a decimal (places, how many of that size, filling zeros) or a decimal into
// such a fraction (wholes, denominator, numerator).  Step by Step leads
// through those steps; Final Answer Only asks for the decimal, or for the
// wholes, the denominator and the numerator one after the other.
#include "lessons/decimals/decimals.h"

#include <initializer_list>
#include <string>

#include "fractions/fraction.h"
#include "fractions/fraction_pictures.h"
#include "lessons/decimals/decimal_columns.h"
#include "lessons/lessons.h"
#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "services/dialog.h"
#include "services/flow.h"
#include "services/menu.h"
#include "services/pen.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace lesson {

namespace {

const char* const kPlaceNames[] = {"tenths", "hundredths", "thousandths", "ten-thousandths", "hundred-thousandths",
                                   "millionths"};
const int kWhiteText = 15, kMark = 13, kGreenMark = 10;
const int kCell = 18;  // one digit's column
// The lesson's pause before each of its comments.
constexpr float kCommentPause = 0.5f;

void exercise_font() { set_font_right(3, 4, 5, 3, 5); }
void left_justified_font() { set_font_left(3, 4, 5, 3, 5); }

int count_digits(long n) { return count_whole_digits(static_cast<double>(n)); }

// n underscores in colour 13 ending 2 pixels left of and 5 units below the pen.
void mark_places(int n) {
  setcolor(kMark);
  move_pen_by(-2, 5);
  label(std::string(n, '_'));
  move_pen_by(2, -5);
  setcolor(kWhiteText);
}

void mark_places_at(int x, int y, int n) {
  move_pen_to(x, y);
  mark_places(n);
}

// A blink in colour 13 at (x, y).
void blink_mark(int x, int y, const std::string& txt, int color = kMark) {
  move_pen_to(x, y);
  setcolor(color);
  blink_label(txt, background_color);
  setcolor(kWhiteText);
}

// The thousandth as the size strip draws it: a thick stroke 13 units tall.
void thick_stroke() {
  setlinestyle(kSolidLine, 0, kThickWidth);
  draw_line_by(0, -13);
  setlinestyle(kSolidLine, 0, kNormalWidth);
}

// The whole: a 140 x 140 outline with its lower-left corner at (-70, 0).
void draw_whole_square() {
  move_pen_to(-70, 0);
  draw_box(140, 140);
}

// After the fraction 1/10 or 1/100 drawn at (-50, -70): "=" and the point,
// then the zeros of the denominator and the places after the point
// underlined, each after `pause_s`.
void underline_places(int places, float pause_s) {
  label_at(9, -77, "=");
  label_at(52, -77, ".");
  const std::string marks(static_cast<size_t>(places), '_');
  wait_seconds(pause_s);
  blink_mark(-52, -100, marks);
  wait_seconds(pause_s);
  blink_mark(48 + 20 * places, -82, marks);
}

// ---- the lesson -------------------------------------------------------------------

// The hundredths page: the 10 x 10 grid and c hundredths filled column by
// column, written as a fraction and as a decimal.
void show_hundredths_page() {
  draw_whole_square();
  move_pen_to(-70, 0);
  cut_bar_into_columns(140, 140, 10);
  cut_bar_into_layers(140, 140, 10);
  wait_seconds(0.5f);
  say_and_wait({"If wholes are divided into hundredths,",
                "the number of hundredths is written 2 places to the right of the decimal point."});
  move_pen_to(-50, -70);
  draw_fraction_bar(1, 100);
  label_at(-50, -95, 100);
  underline_places(2, 0.25f);
  const long c = plat::random(20) + 1;
  wait_seconds(0.25f);
  if (step_by_step_mode) {
    dialog_window.type_text("For example, ");
    dialog_window.type_text(c);
    dialog_window.print_line(" hundredths are written this way: ");
    wait_to_go_on();
  }
  // Square k of a column stands k x 102 / 10 pixels above the grid's bottom;
  // squares 4 and 9 are drawn taller so that the column closes.
  hide_cursor();
  for (long i = 0; i < c; ++i) {
    const long col = i / 10, k = i % 10;
    moveto(screen_x(-70 + 14 * static_cast<int>(col)), screen_y(0) - static_cast<int>(k * 102 / 10));
    draw_filled_box(14, 14, kMark);
    if (k == 4 || k == 9) draw_filled_box(16, 14, kMark);
  }
  show_cursor();
  wait_seconds(0.5f);
  blink_mark(-50, -60, std::to_string(c), kWhiteText);
  wait_seconds(0.5f);
  blink_mark(90, -77, std::to_string(c), kWhiteText);
  if (c < 10) {
    say_and_wait({"If there are any empty sizes, you put 0's there."}, 0.25f);
    blink_mark(70, -77, "0", kGreenMark);
    wait_seconds(0.5f);
  } else if (step_by_step_mode) {
    say({"Note that every 10 hundredths makes a tenth,"});
    dialog_window.type_text("so you can read this as either ");
    dialog_window.type_text(c / 10);
    dialog_window.type_text(" tenth(s) and ");
    dialog_window.type_text(c % 10);
    dialog_window.type_text(" hundredths, or as ");
    dialog_window.type_text(c);
    dialog_window.print_line(" hundredths.");
  }
  wait_to_go_on();
  clear_picture();
}

// A thousandth and a ten-thousandth of the whole: how the size looks, a
// green mark flickering into place, then how it is written, the fraction
// 1/D = its decimal with the places underlined under both.
struct SmallSize {
  int flickers;
  int line_width;                        // the mark's
  int mark_x, mark_y, mark_dx, mark_dy;  // where the mark starts and how it runs
  const char* written;                   // the comment before the fraction
  long d;
  int fraction_y;                        // the fraction's bar
  int decimal_x;                         // where the decimal ends
  const char* decimal;
  const char* places;                    // the underline, one stroke a place
  int places_y;                          // the decimal's underline
};
const SmallSize kSmallSizes[] = {
    // The thousandth: a thick stroke 13 units tall.
    {5, kThickWidth, 0, 2, 0, -13, "This is how a thousandth is written: ", 1000, -50, 110, ".001", "___", -63},
    // The ten-thousandth: a two-pixel dot.
    {6, kNormalWidth, 22, 8, 1, 0, "This is how a ten-thousandth is written: ", 10000, -130, 130, ".0001", "____",
     -142},
};

void show_small_size(const SmallSize& size) {
  hide_cursor();
  setlinestyle(kSolidLine, 0, size.line_width);
  for (int i = 0; i < size.flickers; ++i) {
    move_pen_to(size.mark_x, size.mark_y);
    setcolor(background_color);
    draw_line_by(size.mark_dx, size.mark_dy);
    wait_seconds(0.2f);
    setcolor(kGreenMark);
    draw_line_by(-size.mark_dx, -size.mark_dy);
    wait_seconds(0.2f);
  }
  setlinestyle(kSolidLine, 0, kNormalWidth);
  setcolor(kWhiteText);
  show_cursor();
  say_and_wait({size.written}, kCommentPause);
  move_pen_to(-50, size.fraction_y);
  write_fraction(1, size.d);
  label_at(9, size.fraction_y - 7, "=");
  label_at(size.decimal_x, size.fraction_y - 7, size.decimal);
  wait_seconds(0.5f);
  blink_mark(-52, size.fraction_y - 30, size.places);
  wait_seconds(0.25f);
  blink_mark(size.decimal_x - 2, size.places_y, size.places);
}

// The lesson.  Its pictures are drawn in both modes and its texts typed in
// Step by Step only; a pause that follows a text belongs to it, while the
// pauses at the end of a picture are Continue buttons in Final Answer Only,
// whose Escape leaves the lesson.
// Quirk: Lessons in Final Answer Only
void explain_decimals() {
  setcolor(kWhiteText);  // the spiral leaves its own colour
  wait_seconds(0.5f);
  say_and_wait({"Both fractions and decimals show parts of wholes.",
                "Decimals show parts of wholes that have been divided 10 ways, 100 ways, 1000 ways, etc."});
  draw_whole_square();
  const long r = plat::random(9) + 1;
  say_and_wait({"For example, if this is a whole,"}, kCommentPause);
  move_pen_to(-70, 0);
  cut_bar_into_columns(140, 140, 10);
  wait_seconds(0.5f);
  move_pen_to(-50, -70);
  draw_fraction_bar(1, 10);
  label_at(-50, -95, 10);
  say_and_wait({"and the whole is divided into ten pieces, the denominator of the fraction would be 10.",
                "In a decimal, tenths are written to the right of the decimal point."}, kCommentPause);
  underline_places(1, 0.5f);
  wait_seconds(0.25f);
  if (step_by_step_mode) {
    dialog_window.type_text("If the number of tenths was ");
    dialog_window.type_text(r);
    dialog_window.print_line(", that number of pieces would be shown in the tenths position of the decimal.");
    wait_to_go_on();
  }
  move_pen_to(-70, 0);
  draw_column_bar_fraction(140, 140, r, 10, kMark);
  wait_seconds(0.5f);
  blink_mark(-50, -60, std::to_string(r), kWhiteText);
  wait_seconds(0.5f);
  blink_mark(68, -77, std::to_string(r), kWhiteText);
  wait_seconds(0.25f);
  wait_to_go_on();
  if (exercise_code == 0) return;
  clear_picture();
  show_hundredths_page();
  if (exercise_code == 0) return;

  // A tenth, a hundredth, a thousandth and a ten-thousandth of the whole.
  draw_whole_square();
  move_pen_to(-70, 0);
  draw_filled_box(140, 14, kMark);
  say_and_wait({"If that is a tenth,"}, kCommentPause);
  move_pen_to(-35, 0);
  draw_filled_box(14, 14, kMark);
  say_and_wait({"that is a hundredth, i.e., 1/10 of a tenth.", "It takes 10 hundredths to make a tenth.",
                "Smaller sizes follow the same pattern.", "Each is 1/10 the size of the previous one."}, kCommentPause);
  if (step_by_step_mode) {
    say({"For example, a thousandth is 1/10 of a hundredth (1/100) and therefore 1/1,000 of a whole."});
    prompt_and_read_key("Press any key to see how 1/1,000 of this whole looks: ");
  }
  wait_seconds(0.5f);
  show_small_size(kSmallSizes[0]);
  if (step_by_step_mode) {
    wait_seconds(0.25f);
    say({"A ten-thousandth is 1/10 of a thousandth (1/1,000) and therefore", "1/10,000 of a whole."});
    prompt_and_read_key("Press any key to see how 1/10,000 of this whole looks: ");
    wait_seconds(0.5f);
  }
  show_small_size(kSmallSizes[1]);
  if (step_by_step_mode) {
    wait_seconds(0.25f);
    say({"It takes 10 of a smaller size to make 1 of the next larger size.", "END OF COMMENTS"});
  }
  wait_to_go_on();
}

// ---- the exercise -------------------------------------------------------------------

// "tenths" ... "millionths", the size of the problem's last place.
std::string size_name(const DecimalsProblem& p) { return kPlaceNames[p.place_count - 1]; }

void fraction_to_decimal(const DecimalsProblem& p) {
  record_problem((p.w > 0 ? std::to_string(p.w) + " " : "") + std::to_string(p.n) + "/" + std::to_string(p.d));
  move_pen_to(-50, -75);
  write_fraction(p.n, p.d);
  if (p.w > 0) label_at(-50 - count_digits(p.d) * kCell - 9, -82, p.w);
  label_at(9, -82, "=");
  if (!step_by_step_mode) {
    large_prompt_window.display();
    large_prompt_window.print_line("");
    large_prompt_window.print_line("     Type in decimal form");
    large_prompt_window.print_line("       and click ENTER.");
    move_pen_to(46, -82);
    left_justified_font();
    judge_number(decimals_value(p.w, p.n, p.d));
    exercise_font();
    large_prompt_window.paint_over(kLightBlue);
    return;
  }
  const int point_x = p.w > 0 ? 50 + count_digits(p.w) * kCell : 56;
  const int end = point_x + kCell * static_cast<int>(p.place_count);
  label_at(point_x, -82, ".");
  if (p.w > 0) label_at(point_x - 8, -82, p.w);
  dialog_window.print_line("Let's write this as a decimal.");
  ask_unseen("How many places do you need to write " + size_name(p) + " as a decimal: ", 400, 150,
             static_cast<double>(p.place_count));
  if (exercise_code == 0) return;
  mark_places_at(-50, -100, static_cast<int>(p.place_count));
  wait_seconds(0.5f);
  mark_places_at(end, -82, static_cast<int>(p.place_count));
  wait_seconds(0.5f);
  ask_unseen("How many " + size_name(p) + " are there: ", 400, 150, static_cast<double>(p.n));
  if (exercise_code == 0) return;
  move_pen_to(end, -82);
  write_whole_in_columns(static_cast<double>(p.n), kCell);
  const int z = static_cast<int>(p.place_count) - count_digits(p.n);
  if (z > 0) {
    ask_unseen("How many  0's  do you need to fill in empty sizes: ", 400, 150, z);
    if (exercise_code == 0) return;
    for (int i = 1; i <= z; ++i) label_at(point_x + kCell * i, -82, "0");
    wait_seconds(0.5f);
  }
}

// The wholes typed left of the fraction, then the pen moved on to where the
// fraction's columns begin.
void enter_wholes(long w) {
  left_justified_font();
  move_pen_by(0, 7);
  judge_number(static_cast<double>(w));
  move_pen_by(count_digits(w) * kCell + 24, -7);
  exercise_font();
}

void decimal_to_fraction(const DecimalsProblem& p) {
  const std::string text = decimal_as_typed(p.w * p.d + p.n, static_cast<int>(p.place_count));
  record_problem(text);
  // Written with all its places; the problem's last digit is never 0.
  label_at(-50, -82, text);
  label_at(9, -82, "=");
  wait_seconds(0.5f);
  move_pen_to(50, -75);
  if (step_by_step_mode) {
    dialog_window.print_line("Let's write this as a fraction.");
    if (p.w > 0) {
      dialog_window.type_text("First type in the number of wholes: ");
      enter_wholes(p.w);
    } else {
      move_pen_right(20);
    }
    dialog_window.type_text("Type in the denominator of the fraction: ");
    move_pen_to_y(-100);
    move_pen_right(static_cast<int>(p.place_count) * kCell);
    const int q = pen_picture_x();
    judge_number(static_cast<double>(p.d));
    mark_places_at(-50, -82, static_cast<int>(p.place_count));
    wait_seconds(0.5f);
    mark_places_at(q, -100, static_cast<int>(p.place_count));
    wait_seconds(0.5f);
    move_pen_to(q, -75);
    draw_fraction_bar(p.n, p.d);
    dialog_window.type_text("Type in the numerator of the fraction: ");
    move_pen_to_y(-65);
    judge_number(static_cast<double>(p.n));
    return;
  }
  large_prompt_window.display();
  if (p.w > 0) {
    large_prompt_window.print_line("");
    large_prompt_window.print_line("  Type the number of wholes");
    large_prompt_window.print_line("       and click ENTER.");
    enter_wholes(p.w);
    large_prompt_window.clear();
  } else {
    move_pen_right(20);
  }
  if (exercise_code != 0) {
    large_prompt_window.print_line("");
    large_prompt_window.print_line(" Type fraction's denominator");
    large_prompt_window.print_line("      and click ENTER.");
    move_pen_by(static_cast<int>(p.place_count) * kCell, 25);
    judge_number(static_cast<double>(p.d));
    large_prompt_window.clear();
  }
  if (exercise_code != 0) {
    move_pen_to_y(-75);
    draw_fraction_bar(p.n, p.d);
    large_prompt_window.print_line("");
    large_prompt_window.print_line("  Type fraction's numerator");
    large_prompt_window.print_line("       and click ENTER.");
    move_pen_to_y(-65);
    judge_number(static_cast<double>(p.n));
  }
  large_prompt_window.paint_over(kLightBlue);
}

void writing_decimals() {
  setcolor(kWhiteText);  // the spiral leaves its own colour
  begin_problem();
  show_size_strip();
  const DecimalsProblem p = make_decimals_problem();
  if (p.to_decimal)
    fraction_to_decimal(p);
  else
    decimal_to_fraction(p);
  end_problem();
}

const SubMenuItem kItems[] = {
    {"An Explanation of Decimals", 130, explain_decimals, true, true},
    {"Writing Decimals", 190, writing_decimals, true, false},
};

}  // namespace

void say_and_wait(std::initializer_list<const char*> lines, float pause_s) {
  if (!step_by_step_mode) return;
  if (pause_s > 0) wait_seconds(pause_s);
  say(lines);
  wait_to_go_on();
}

void show_size_strip() {
  hide_cursor();
  set_font_left(3, 4, 5, 3, 5);
  setcolor(kMark);
  move_pen_to(-275, 0);
  paint_box(140, 140);
  move_pen_to(-50, 0);
  paint_box(140, 14);
  move_pen_to(40, 0);
  paint_box(14, 14);
  setcolor(kGreenMark);
  move_pen_to(130, 0);
  thick_stroke();
  move_pen_to(206, 0);
  draw_line_by(1, 0);
  setcolor(kWhiteText);
  label_at(-275 + 64, 64, "1");
  label_at(-24, 64, ".1");
  label_at(27, 30, ".01");
  label_at(100, 30, ".001");
  label_at(185, 30, ".0001");
  exercise_font();
  show_cursor();
}

DecimalsProblem make_decimals_problem() {
  DecimalsProblem p{};
  p.to_decimal = plat::random(100) < 50;
  p.place_count = plat::random(6) + 1;
  p.d = power_of_ten(static_cast<int>(p.place_count));
  const int m = p.d <= 9999 ? static_cast<int>(p.d - 1) : 9999;
  p.n = plat::random(m) + 1;
  if (p.n % 10 == 0) p.n += plat::random(9) + 1;
  if (plat::random(10) < 3 && p.d < 100000) p.w = plat::random(99) + 1;
  return p;
}

// (W x D + N) / D: an exact whole number over an exact power of ten.
double decimals_value(long w, long n, long d) { return static_cast<double>(w * d + n) / static_cast<double>(d); }

void decimals_startup() { run_submenu_exercise("Decimals", kItems, 2); }

}  // namespace lesson
