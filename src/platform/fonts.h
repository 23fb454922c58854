// Stroke tables of the two scalable fonts, generated at build time by
// tools/mkfont from the Hershey font data (see NOTICE).  Coordinates are in
// font units, x to the right and y downward, as in the source data.
#pragma once
#include <cstdint>

namespace gfx::fonts {

constexpr int kFirstChar = 32;       // the tables hold ASCII 32 .. 126
constexpr int kCharCount = 95;
constexpr int8_t kPenUp = -128;      // an x of kPenUp lifts the pen before the next point

struct Glyph {
  int8_t left, right;      // side bearings: the advance is right - left
  uint16_t first;          // index of the first point in the font's point list
  uint16_t count;          // number of points (pen-up markers included)
};

struct StrokeFont {
  const Glyph* glyphs;     // kCharCount entries
  const int8_t* points;    // x, y pairs
  int8_t baseline;         // y of the baseline
  int8_t cap_top;          // y of the top of a capital "H"
  int8_t descender;        // y of the lowest point of g, j, p, q and y
};

extern const StrokeFont kTriplex;   // Hershey Roman triplex
extern const StrokeFont kSans;      // Hershey Futura light (simplex sans-serif)

}  // namespace gfx::fonts
