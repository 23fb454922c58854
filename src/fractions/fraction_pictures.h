// Fraction pictures: bars cut into layers or columns with some parts
// coloured, pies cut into equal pieces, dotted cuts for pieces about to be
// broken up, and the division and multiplication signs written beside a
// fraction.  Sizes are pen units (vertical lengths appear scaled by 35/48);
// pie radii are pixels.  Every routine hides the mouse cursor while it draws
// and gives back the colour, fill and line style it found.
#pragma once

namespace frac {

// ---- bars (the pen at the bottom-left corner; h height, w width) -------------

// p - 1 horizontal lines cutting the bar into p equal layers.
void cut_bar_into_layers(int h, int w, int p);
// A bar cut into d layers, the top n of them filled in colour c; the layer
// lines and the outline in the current colour.
void draw_layered_bar_fraction(int h, int w, long n, long d, int c);
// Parallel 45-degree hatching of the bar, 4 pixels apart, in the current colour.
void hatch_bar(int h, int w);
// Vertical lines of height h at x offsets w * i / p, i = 0 .. p - 1 (the left
// edge included, the right edge not).
void cut_bar_into_columns(int h, int w, int p);
// A bar cut into d columns, the left n of them filled in colour c; the
// column lines and the outline in the current colour.
void draw_column_bar_fraction(int h, int w, long n, long d, int c);

// ---- pies (the pen at the centre; r the radius in pixels) ---------------------

void draw_pie_circle(int r);
// A filled sector for n/d of the circle in the current colour, from 12
// o'clock clockwise.
void fill_pie_pieces(long n, long d, int r);
// d radii at equal angles, the first pointing up; those within 35 degrees of
// straight up or down reach a little beyond the rim.
void draw_pie_cuts(long d, int r);
// The same radii dotted (the pieces about to be broken up).
void draw_dotted_pie_cuts(long d, int r);
// A full disc in colour 13, outlined in the current colour.
void draw_whole_disc(int r);
// n/d as a pie: the pieces in colour c, the circle and the cuts in the
// current colour.
void draw_fraction_pie(long n, long d, int c, int r);

// While one stands, a pie centred on the row at pen y `row_y` that would
// reach above the screen row 3 below the line at pen y `line_y`, or into the
// 3 rows above the Next Problem button, is drawn centred between the two and
// as much smaller as it must be to fit there: Final Answer Only's answer pies
// stay in sight while the button is shown.
class AnswerPiesAboveButton {
 public:
  AnswerPiesAboveButton(int row_y, int line_y);
  ~AnswerPiesAboveButton();
  AnswerPiesAboveButton(const AnswerPiesAboveButton&) = delete;
  AnswerPiesAboveButton& operator=(const AnswerPiesAboveButton&) = delete;
};

// ---- signs (at the pen) ---------------------------------------------------------

// A division sign; the pen comes back where it started.
void draw_division_sign();
// A smaller division sign; the pen ends a pixel lower.
void draw_small_division_sign();
// A division sign and f beside the numerator and beside the denominator of
// the fraction whose bar ends at the pen, in colour 13 and small type; the
// standard exercise type afterwards.  The pen ends 2 pixels below its start.
void mark_division_factor(long f);
// The same with "x"; the pen ends where it started.
void mark_multiplication_factor(long f);

// ---- dialogs (fraction_dialogs.cpp) ---------------------------------------------

// Leads the pupil from n/d (written at the pen) to lowest terms, one
// reduction at a time; the pen ends at the last fraction written.
void ask_for_reduced_fraction(long n, long d);
// Asks for the denominator of a reduced n/d at the pen, two tries; returns
// the one accepted (a genuine reduction, or the lowest when both missed).
long ask_reduced_denominator(long n, long d);
// One denominator guess from the dialog window or the keypad; 0 or less
// counts as 1.  It announces no wait: its callers announce the right answer.
long read_denominator_guess();
// Leads the pupil from the improper n/d (written at the pen) to a mixed
// number written to its right; the pen ends at the starting height.
void ask_for_proper_fraction(long n, long d);

}  // namespace frac
