// mkfont: converts two Hershey fonts in JHF form into the C++ stroke tables
// declared in src/platform/fonts.h.
//
//   mkfont OUT.cpp TRIPLEX.jhf SANS.jhf
//
// A JHF record is a 5-character glyph number, a 3-character count of
// coordinate pairs, then the pairs, each coordinate written as a character
// whose offset from 'R' is the value.  The first pair holds the left and right
// side bearings; the pair " R" lifts the pen.  A record may run over several
// physical lines; they are joined until the count of pairs is reached.  The
// first 95 records are the printable ASCII characters 32 .. 126.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kCharCount = 95;
constexpr int kPenUp = -128;

struct Glyph {
  int left = 0, right = 0;
  std::vector<int> points;   // x, y pairs; x == kPenUp lifts the pen
};

[[noreturn]] void fail(const std::string& message) {
  std::fprintf(stderr, "mkfont: %s\n", message.c_str());
  std::exit(1);
}

// Turns the joined pair text of one record into a glyph.
Glyph decode(const std::string& pairs, int count, const std::string& where) {
  if (count < 1 || static_cast<int>(pairs.size()) < 2 * count) fail(where + ": truncated record");
  Glyph g;
  g.left = pairs[0] - 'R';
  g.right = pairs[1] - 'R';
  for (int i = 1; i < count; ++i) {
    char cx = pairs[2 * i], cy = pairs[2 * i + 1];
    if (cx == ' ' && cy == 'R') {
      g.points.push_back(kPenUp);
      g.points.push_back(0);
    } else {
      g.points.push_back(cx - 'R');
      g.points.push_back(cy - 'R');
    }
  }
  return g;
}

std::vector<Glyph> read_jhf(const std::string& path) {
  std::ifstream in(path);
  if (!in) fail("cannot read " + path);
  std::vector<Glyph> glyphs;
  std::string line, pairs;
  int count = 0, start_line = 0, line_no = 0;
  bool open = false;
  while (glyphs.size() < kCharCount && std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!open) {
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      if (line.size() < 8) fail(path + ":" + std::to_string(line_no) + ": short record header");
      count = std::atoi(line.substr(5, 3).c_str());
      pairs = line.substr(8);
      start_line = line_no;
      open = true;
    } else {
      pairs += line;
    }
    if (static_cast<int>(pairs.size()) >= 2 * count) {
      glyphs.push_back(decode(pairs, count, path + ":" + std::to_string(start_line)));
      open = false;
    }
  }
  if (open) fail(path + ": file ends inside a record");
  if (glyphs.size() < kCharCount) fail(path + ": fewer than 95 glyphs");
  return glyphs;
}

// The leftmost and rightmost x of a glyph's strokes; false for a blank.
bool stroke_extent(const Glyph& g, int& lo, int& hi) {
  lo = 127;
  hi = -128;
  for (size_t i = 0; i < g.points.size(); i += 2) {
    if (g.points[i] == kPenUp) continue;
    lo = std::min(lo, g.points[i]);
    hi = std::max(hi, g.points[i]);
  }
  return lo <= hi;
}

// A few records of the data have side bearings that do not cover their own
// strokes (the triplex J has an advance of 0, so that it runs into the next
// letter).  Such a glyph gets bearings just outside its strokes, with the gap
// the capitals of the font usually keep.
void mend_bearings(std::vector<Glyph>& glyphs, const std::string& source) {
  std::vector<int> gaps;
  for (char c = 'A'; c <= 'Z'; ++c) {
    const Glyph& g = glyphs[c - 32];
    int lo, hi;
    if (stroke_extent(g, lo, hi) && lo >= g.left && hi <= g.right) gaps.push_back(std::min(lo - g.left, g.right - hi));
  }
  if (gaps.empty()) fail(source + ": no capital keeps within its bearings");
  std::sort(gaps.begin(), gaps.end());
  const int gap = gaps[gaps.size() / 2];
  for (Glyph& g : glyphs) {
    int lo, hi;
    if (!stroke_extent(g, lo, hi) || (lo >= g.left && hi <= g.right)) continue;
    g.left = std::min(g.left, lo - gap);
    g.right = std::max(g.right, hi + gap);
  }
}

void write_font(std::ostream& out, const std::string& name, std::vector<Glyph> glyphs,
                const std::string& source) {
  mend_bearings(glyphs, source);
  // Baseline and cap height come from the capital H.
  const Glyph& h = glyphs['H' - 32];
  int top = 127, bottom = -128;
  for (size_t i = 0; i < h.points.size(); i += 2) {
    if (h.points[i] == kPenUp) continue;
    top = std::min(top, h.points[i + 1]);
    bottom = std::max(bottom, h.points[i + 1]);
  }
  if (top > bottom) fail(source + ": the glyph H has no strokes");
  // The descender line: the lowest point of the letters that reach below.
  int descender = bottom;
  for (char c : std::string("gjpqy")) {
    const Glyph& g = glyphs[c - 32];
    for (size_t i = 0; i < g.points.size(); i += 2)
      if (g.points[i] != kPenUp) descender = std::max(descender, g.points[i + 1]);
  }

  out << "// " << name << ": converted from " << source << "\n";
  out << "const int8_t " << name << "Points[] = {";
  size_t n = 0;
  for (const Glyph& g : glyphs)
    for (int v : g.points) out << (n++ % 24 == 0 ? "\n  " : " ") << v << ",";
  if (n == 0) out << "0";
  out << "\n};\n";
  out << "const Glyph " << name << "Glyphs[kCharCount] = {\n";
  size_t first = 0;
  for (size_t c = 0; c < glyphs.size(); ++c) {
    const Glyph& g = glyphs[c];
    size_t points = g.points.size() / 2;
    if (first + points > 65535) fail(source + ": too many points");
    out << "  {" << g.left << ", " << g.right << ", " << first << ", " << points << "},  // "
        << static_cast<int>(c + 32) << "\n";
    first += points;
  }
  out << "};\n";
  out << "const StrokeFont " << name << " = {" << name << "Glyphs, " << name << "Points, "
      << bottom << ", " << top << ", " << descender << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: mkfont OUT.cpp TRIPLEX.jhf SANS.jhf\n");
    return 2;
  }
  std::vector<Glyph> triplex = read_jhf(argv[2]);
  std::vector<Glyph> sans = read_jhf(argv[3]);

  std::ostringstream out;
  out << "// Generated by mkfont from Hershey font data; do not edit.\n"
         "// The Hershey Fonts were originally created by Dr. A. V. Hershey while working\n"
         "// at the U. S. National Bureau of Standards (see NOTICE).\n"
         "#include \"platform/fonts.h\"\n\n"
         "namespace gfx::fonts {\n\n";
  write_font(out, "kTriplex", triplex, argv[2]);
  write_font(out, "kSans", sans, argv[3]);
  out << "}  // namespace gfx::fonts\n";

  std::ofstream file(argv[1], std::ios::trunc);
  file << out.str();
  if (!file.good()) fail(std::string("cannot write ") + argv[1]);
  return 0;
}
