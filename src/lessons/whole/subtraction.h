// Shared pieces of the subtraction modules ("giving blocks away"): the arrow
// that shows a ten breaking into ones, the captions under the problem, and
// each module's problem and its generator.  The pieces common with
// the addition modules come from blocks.h, the dialog of giving away (shared
// with the decimals and fractions) from services/give_away.h.
#pragma once

namespace lesson {

// The blocks of the 1- and 2-digit subtractions stand kPieceSpacing pixels
// apart in their rows; the minuend's row starts at (kRowX, kRowY).
constexpr int kPieceSpacing = 18;
constexpr int kRowX = -5, kRowY = 60;

// Curling arrow from the pen position up and over to the right (defined in
// sub1.cpp, also used by sub2.cpp).
void curl_arrow_right(int length);
// The ones a broken ten turns into: the arrow (curl_arrow_right(12)) in light
// magenta from the pen point (ax, ay), a pause of `pause` seconds, then ten
// blocks, 18 pixels apart, from (ox, oy).
void show_broken_ten_ones(int ax, int ay, int ox, int oy, float pause);
// n strokes through given-away blocks: bars 4 pixels wide and h pen units
// high in light cyan, the first at the pen, each next `step` pixels further
// (leftward when negative).
void strike_through_blocks(int n, int h, int step);
// "you start with:", "you give away:", "What's left?" in light magenta; the
// problem text style (colour 15, right-aligned numbers) is selected after it.
void sub_captions();

// One 1-digit subtraction problem: minuend - subtrahend = correct_answer,
// and the minuend's digits.
struct Sub1Problem {
  int subtrahend, correct_answer, minuend, minuend_ones, minuend_tens;
};
// Draws the next problem (two plat::random calls).
Sub1Problem make_sub1_problem();

// One 2-digit subtraction problem: a - b = correct_answer, the digits of a
// and b, and whether the ones must borrow a ten.
struct Sub2Problem {
  int a, b, correct_answer, a_ones, a_tens, b_ones, b_tens;
  bool borrow;
};
// Draws the next problem (two plat::random calls).
Sub2Problem make_sub2_problem();

// One 3-digit subtraction problem: n1 - n2 = correct_answer, a minuend of
// 100 to 199 (h1 hundred, tens1 tens, ones1 ones) less a two-digit subtrahend.
struct Sub3Problem {
  int n1, n2, correct_answer, h1, tens1, ones1, tens2, ones2;
};
// Draws the next problem (four plat::random calls).
Sub3Problem make_sub3_problem();

}  // namespace lesson
