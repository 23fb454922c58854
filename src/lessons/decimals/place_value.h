// The place-value screen of the decimal adding and subtracting exercises:
// the "Ones" / "Tenths" / "Hundredths" headings, the numbers written in
// their columns at the left, and each number as a picture row of a whole
// (a filled square), tenth strips and hundredth squares at the right.
// Positions are pen positions; pieces are counted from the left (strips)
// and from the bottom (squares).
#pragma once
#include <string>

namespace lesson {

// Columns of the written numbers (right edges of right-justified labels).
constexpr int kHundredthsColumnX = -170, kTenthsColumnX = -188, kPointColumnX = -206, kOnesColumnX = -212;
// Offsets of the picture columns from a row's pen x.
constexpr int kWholePictureDx = -90, kPointPictureDx = -2, kTenthsPictureDx = 30, kHundredthsPictureDx = 150;

// One decimal below 10 with tenths and hundredths.
struct PlaceDigits {
  int whole, tenths, hundredths;
};

// The headings in yellow with the "ths" of "Tenths" and "Hundredths"
// underlined in light magenta; the exercise type (colour 15, right-justified)
// is selected afterwards.
void place_value_headings();
// The number written on row y: its hundredths digit if not 0, its tenths
// digit if it or the hundredths is not 0, the point, and its ones digit when
// `show_ones` (a 0 is never shown).
void write_place_number(const PlaceDigits& d, int y, bool show_ones);
// The number as the pupil sees it, in plain notation: "1.23", ".4", "1", "0".
std::string place_number_text(const PlaceDigits& d);
// The picture row of d with its lower-left corners on row y (pen x 0): the
// whole when d.whole is 1, the point, the tenths box and the hundredths
// box, the pieces filled in `color`, the outlines in colour 15.
void show_place_row(const PlaceDigits& d, int y, int color);

// Pieces at (x, y), their lower-left corner; outlines in colour 15.
// The k-th hundredth square of a column standing at (x, y).
void hundredth_square(int x, int y, int k, int color);
// The k-th tenth strip of a box or row of strips standing at (x, y).
void tenth_strip(int x, int y, int k, int color);
void whole_square(int x, int y, int color);

// A run of pieces of one kind, counted from the first.
struct PieceRun {
  int x, y, count;
};
// Takes pieces one after the other from a list of runs, each run from its
// first piece on, painting every taken piece in `color`: the cursor of the
// regrouping pictures, which carries on from where it stopped.
class PieceTaker {
 public:
  PieceTaker(const PieceRun* runs, int n, void (*piece)(int, int, int, int)) : runs_(runs), run_count_(n), draw_piece_(piece) {}
  // Takes up to `count` pieces, waiting `pause` seconds after each; returns
  // how many were there to take.
  int take(int count, int color, float pause);

 private:
  const PieceRun* runs_;
  int run_count_;
  void (*draw_piece_)(int, int, int, int);
  int current_run_ = 0, next_piece_ = 0;
};

}  // namespace lesson
