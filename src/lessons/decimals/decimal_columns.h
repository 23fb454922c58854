// The number-writing routines the decimal and percent exercises draw their
// columns with: whole numbers and decimals digit by digit at a fixed column
// width, the decimal point, subtraction lines and the point hopping along
// the columns; and the exact decimal values, texts and small dialog pieces
// their lessons share.
#pragma once
#include <initializer_list>
#include <string>

namespace lesson {

// The whole number x written digit by digit leftward from the pen, `w`
// pixels apart, its last digit at the pen; 0 is written as "0".  The pen x
// is restored.
void write_whole_in_columns(double x, int w);
// The whole number x written as a decimal with `dec` places, digit by digit
// leftward from the pen, `w` pixels apart: after `dec` digits (zeros while x
// is used up) the point (decimal_point_dot), then the rest
// of the digits, so that no 0 stands before the point (5, 2 shows .05).  With
// `dec` 0 the point comes first, after the last digit.  The pen x is restored.
void write_decimal_in_columns(double x, int dec, int w);
// A subtraction line of two underscore pieces (`piece`, lengthened when the
// font's underscore is too short for them to meet), the first ending at the
// pen, the second further left, together `reach` pixels long.  The pen x is
// restored.
void subtraction_line(int reach, const char* piece);
// The decimal point for a pen standing just right of it: a 2 x 2 dot in the
// current colour, 2 pixels left of the pen, on the text's bottom row.
void decimal_point_dot();
// The decimal point moved n columns of width w to the right (left), with a
// hop drawn under the digits.  The pen stands just right of the old point and
// ends just right of the new one.
void move_point_right(int n, int w);
void move_point_left(int n, int w);

// ---- numbers, texts and dialog pieces shared by the decimal lessons -----------------

// 10 to the power k (k >= 0).
long power_of_ten(int k);
// The decimal whose digits are the whole number n with `places` decimals
// (a negative `places` appends zeros): the double its decimal text reads as,
// never a binary neighbour of it.
double decimal_value(long n, int places);
// The text a pupil types for it: "12.34", "0.05", "37" (no trailing zeros
// after the point, no trailing point).
std::string decimal_as_typed(long n, int places);
// Lines typed into the dialog, in Step by Step only.
void say(std::initializer_list<const char*> lines);
// The "L" or "R" question whose text is already in the dialog: one reply,
// read by its first letter in either case; "CORRECT!", or the `sorry`
// lines and a key press.  True when right.
bool ask_left_or_right(char right, std::initializer_list<const char*> sorry);

}  // namespace lesson
