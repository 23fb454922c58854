// What adding and subtracting unlike fractions have in common: the question
// for a common denominator, the rows of converted fractions beside the
// problem with their factors and pies, the line about pies too small to cut,
// and the Final Answer Only entry of a mixed number.
#pragma once
#include <functional>
#include <string>

#include "fractions/fraction.h"
#include "lessons/fractions/fraction_lesson.h"

namespace lesson {

// Pies are cut into the common size only below this many pieces.
// Quirk: Unlike fractions
constexpr long kPieCutLimit = 75;
// The largest common denominator a pupil may work with: the converted
// fractions beside the problem's have room for three digits (and three
// converted numerators and a borrowed whole stay far within a 32-bit long);
// every least common denominator of the exercises is below it.
// Quirk: Common denominators up to 999
constexpr long kMaxCommonDenominator = 999;

// A denominator of the halves, fourths and eighths items: 2, 4 or 8.
long random_denominator_2_4_8();
// The least common denominator of two or three denominators (d3 = 1: none).
long least_common_denominator(long d1, long d2, long d3);
// Whether a typed common denominator is one to work with: a multiple of the
// least common denominator `lcd`, no larger than kMaxCommonDenominator (a
// larger multiple is refused as too large to work with).
bool common_denominator_accepted(long guess, long lcd);
// The common-denominator question of the Step by Step dialog with its hint
// after the first miss and the least common denominator after the second;
// returns the denominator the problem goes on with.
long ask_for_common_denominator(long d1, long d2, long d3);

// Where the converted fractions and their pies stand.
struct ConvertLayout {
  int equals_x;        // "=" and factors
  int xa;        // converted fractions and the answer
  int wide_equals_shift;    // how much further left "=" and factors go for a two-digit denominator
  int pie_equals_x;      // "=" before the second pie
  int converted_pie_x;     // the second pie
  int r;         // pie radius
};

// "=", a fraction bar and the common denominator under it, on the row at y.
void write_common_denominator_row(const ConvertLayout& l, int y, long cd);
// The factor beside the row's "=".
void row_factor(const ConvertLayout& l, int y, long cd, long f);
// "=" and the problem's pie n/d (pieces in `color`) again to the right, with
// the common size's cuts dotted over it when they differ.
void draw_converted_pie(const ConvertLayout& l, int y, long n, long d, long cd, int color);
// "Now that you have a common size, CDths, ..." and a key press.
void common_size_line(long cd);
// The line about pies too small to cut, and a key press.
void pie_size_line();
// The Step by Step conversion of one of two fractions: the converted
// numerator asked on the row at y (`which` is "top" or "bottom"), the factor,
// the pies and the sentences about the new pieces; the pie-size line too when
// `pie_line` and the pies are not cut.
void convert_row(const ConvertLayout& l, const char* which, int y, long n, long d, long cd, int color,
                 bool pie_line);
// The Final Answer Only working of one row: "=", factor and the converted
// fraction in light green; show_converted_row adds the pies.
void show_converted_fraction(const ConvertLayout& l, int y, long n, long d, long cd);
void show_converted_row(const ConvertLayout& l, int y, long n, long d, long cd, int color);
// The fraction bar of an answer n/cd at (x, y) and cd under it, then a pause.
void draw_answer_bar(int x, int y, long n, long cd);
// A full pie cut into cd pieces at (x, y).
void whole_pie(int x, int y, int r, long cd);
// An empty pie cut into cd pieces at (x, y), when pies are cut at that size.
void empty_pie(int x, int y, int r, long cd);
// The two lines on the size of the new pieces (`first` is the first line),
// and a key press.
void new_size_lines(const char* first);

// Where the answer's row and the line above it stand (pen y).
struct AnswerRow {
  int row_y, line_y;
};

// The Final Answer Only tail of a fraction problem: the reduced-form prompt,
// `answer` typed at (x, y) in light green (8 further left for a two-digit
// denominator), judged field for field and counted; then `working` if the
// pupil stayed, its pies on the answer row fitted above the Next Problem
// button.
void fraction_final_answer(int x, int y, long cd, const frac::Fraction& answer, AnswerRow answer_row,
                           const std::function<void()>& working);

// The problem in plain notation: the terms as mixed numbers joined by `sign`
// ("2 1/3 - 1 1/2").
std::string terms_text(const frac::Fraction* terms, int n, const char* sign);

}  // namespace lesson
