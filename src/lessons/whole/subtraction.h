// Shared pieces of the subtraction modules ("giving blocks away"): the arrow
// that shows a ten breaking into ones, the captions under the problem, two
// dialog lines that subtracting decimals uses too, and read-only views of the
// generators for the tests.  The pieces common with the addition modules come
// from blocks.h.
#pragma once

namespace lesson {

// Curling arrow from the pen position up and over to the right (defined in
// sub1.cpp, also used by sub2.cpp).
void RIGHT_ARROW(int length);
// The ones a broken ten turns into: the arrow (RIGHT_ARROW(12)) in light
// magenta from the pen point (ax, ay), a pause of `pause` seconds, then ten
// blocks, 18 pixels apart, from (ox, oy).
void SUB_NEW_ONES(int ax, int ay, int ox, int oy, float pause);
// n strokes through given-away blocks: bars 4 pixels wide and h pen units
// high in light cyan, the first at the pen, each next `step` pixels further
// (leftward when negative).
void SUB_STRIKES(int n, int h, int step);
// The Step by Step lines that subtracting with three digits and subtracting
// decimals share (defined in sub3.cpp): "(n)  Subtract a from b." as one
// option line, and "Watch as your WHAT are given away.", the animation, then
// where the rest is.
void SUBTRACT_OPTION(const char* number, int a, int b);
void WATCH_GIVING(const char* what, void (*animation)());
// "you start with:", "you give away:", "What's left?" in light magenta; the
// problem text style (colour 15, right-aligned numbers) is selected after it.
void SUB_CAPTIONS();

// The numbers of one 1-digit subtraction problem.
struct SUB1_NUMBERS {
  int SUB, ANS, MINUEND, M_ONES, M_TENS;
};
// Runs CREATE_SUB1_NUMBERS and returns what it set.
SUB1_NUMBERS SUB1_GENERATE();

// The numbers of one 2-digit subtraction problem.
struct SUB2_NUMBERS {
  int A, B, ANS, A_ONES, A_TENS, B_ONES, B_TENS, BORROW;
};
// Runs CREATE_SUB2_NUMBERS and returns what it set.
SUB2_NUMBERS SUB2_GENERATE();

// The numbers of one 3-digit subtraction problem (a minuend of 100 to 199
// less a two-digit subtrahend).
struct SUB3_NUMBERS {
  int N1, N2, ANS, H1, TENS1, ONES1, TENS2, ONES2;
};
// Runs CREATE_SUB3_N and returns what it set.
SUB3_NUMBERS SUB3_GENERATE();

}  // namespace lesson
