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
constexpr long PIE_CUT_LIMIT = 75;
// The largest common denominator a pupil may work with: three converted
// numerators (each below it) and a borrowed whole still add up within a
// 32-bit long.
constexpr long MAX_CD = 2147483647L / 3;

// A denominator of the halves, fourths and eighths items: 2, 4 or 8.
long HALVES_4THS_8THS();
// The least common denominator of two or three denominators (d3 = 1: none).
long LEAST_CD(long d1, long d2, long d3);
// Whether a typed common denominator is one to work with: a multiple of the
// least common denominator `lcd`, no larger than MAX_CD.
bool CD_ACCEPTED(long guess, long lcd);
// The common-denominator question of the Step by Step dialog with its hint
// after the first miss and the least common denominator after the second;
// returns the denominator the problem goes on with.
long ASK_FOR_CD(long d1, long d2, long d3);

// Where the converted fractions and their pies stand.
struct ConvertLayout {
  int xe;        // "=" and factors
  int xa;        // converted fractions and the answer
  int wide_e;    // how much further left "=" and factors go for a two-digit denominator
  int eq_x;      // "=" before the second pie
  int pie_x;     // the second pie
  int r;         // pie radius
};

// "=", a fraction bar and the common denominator under it, on the row at y.
void WRITE_CD_ROW(const ConvertLayout& l, int y, long cd);
// The factor beside the row's "=".
void ROW_FACTOR(const ConvertLayout& l, int y, long cd, long f);
// "=" and the problem's pie n/d (pieces in `color`) again to the right, with
// the common size's cuts dotted over it when they differ.
void CONVERTED_PIE(const ConvertLayout& l, int y, long n, long d, long cd, int color);
// "Now that you have a common size, CDths, ..." and a key press.
void COMMON_SIZE_LINE(long cd);
// The line about pies too small to cut, and a key press.
void PIE_SIZE_LINE();
// The Step by Step conversion of one of two fractions: the converted
// numerator asked on the row at y (`which` is "top" or "bottom"), the factor,
// the pies and the sentences about the new pieces; the pie-size line too when
// `pie_line` and the pies are not cut.
void CONVERT_ROW(const ConvertLayout& l, const char* which, int y, long n, long d, long cd, int color,
                 bool pie_line);
// The Final Answer Only working of one row: "=", factor and the converted
// fraction in light green; SHOW_CONVERTED_ROW adds the pies.
void SHOW_CONVERTED_FRACTION(const ConvertLayout& l, int y, long n, long d, long cd);
void SHOW_CONVERTED_ROW(const ConvertLayout& l, int y, long n, long d, long cd, int color);
// The fraction bar of an answer n/cd at (x, y) and cd under it, then a pause.
void ANSWER_BAR(int x, int y, long n, long cd);
// A full pie cut into cd pieces at (x, y).
void WHOLE_PIE(int x, int y, int r, long cd);
// An empty pie cut into cd pieces at (x, y), when pies are cut at that size.
void EMPTY_PIE(int x, int y, int r, long cd);
// The two lines on the size of the new pieces (`first` is the first line),
// and a key press.
void NEW_SIZE_LINES(const char* first);

// The Final Answer Only tail of a fraction problem: the reduced-form prompt,
// `answer` typed at (x, y) in light green (8 further left for a two-digit
// denominator), judged field for field and counted; then `working` if the
// pupil stayed.
void FRACTION_FINAL_ANSWER(int x, int y, long cd, const frac::Fraction& answer, const std::function<void()>& working);

// The problem in plain notation: the terms as mixed numbers joined by `sign`
// ("2 1/3 - 1 1/2").
std::string TERMS_TEXT(const frac::Fraction* terms, int n, const char* sign);

}  // namespace lesson
