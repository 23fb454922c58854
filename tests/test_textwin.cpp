// Text windows: typing on a line, wrapping at spaces, lines past the bottom,
// the frame, and reading short answers.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;

namespace {

struct Drawn {
  int x, y;
  std::string text;
};
std::vector<Drawn> drawn;

void record(int x, int y, int, int, int, int, const char* text) { drawn.push_back({x, y, text}); }

int px(int x, int y) { return gfx::framebuffer()[y * kScreenWidth + x]; }

// Width of a text in a window's font.
int width_in(const Textwin& w, const std::string& s) {
  TextSettings ts;
  gettextsettings(&ts);
  settextstyle(kTriplexFont, kHorizontal, kUserCharSize);
  setusercharsize(w.font_multiplier, w.font_divisor, 3 * w.font_multiplier, 4 * w.font_divisor);
  const int width = textwidth(s.c_str());
  settextstyle(ts.font, ts.direction, ts.char_size);
  setusercharsize(font_mult_x, font_div_x, font_mult_y, font_div_y);
  return width;
}

class TextwinTest : public ::testing::Test {
 protected:
  // The dialog strip: 0, 280, 639, 349, white face, black text, scale 5/10.
  Textwin w{0, 280, 639, 349, 15, 0, 5, 10};
  void SetUp() override {
    int d = kEga, m = kEgaHigh;
    initgraph(&d, &m, "");
    w.init(5, 10, 0);
    drawn.clear();
    gfx::set_text_hook(record);
  }
  void TearDown() override { gfx::set_text_hook(nullptr); }
  // The non-empty texts drawn, in order.
  static std::vector<Drawn> pieces() {
    std::vector<Drawn> out;
    for (const auto& d : drawn)
      if (!d.text.empty()) out.push_back(d);
    return out;
  }
};

TEST_F(TextwinTest, InitMetrics) {
  EXPECT_EQ(w.line_start_x, 16);
  EXPECT_EQ(w.line_end_x, 623);
  EXPECT_EQ(w.box_height, 69);
  EXPECT_GT(w.line_pitch, 0);
  EXPECT_EQ(w.max_lines, (69 - 13) / w.line_pitch);
  EXPECT_EQ(w.max_chars, 79);
  EXPECT_EQ(w.line_number, 1);
  EXPECT_EQ(w.cursor_x, w.line_start_x);
  EXPECT_EQ(w.cursor_y, 280 + w.line_pitch + 4);
  // The choice dialogs write a question, three choices and the prompt
  // "TYPE THE NUMBER OF YOUR CHOICE: " in the strip and read the answer on
  // that fifth line: READ refuses every key below the last line.
  EXPECT_GE(w.max_lines, 5) << "VSPACING " << w.line_pitch;
}

TEST_F(TextwinTest, TypContinuesTheLineAndPrtEndsIt) {
  const int y0 = w.cursor_y;
  w.type_text("ab");
  w.type_text("cd");
  w.print_line("ef");
  w.type_text("gh");
  w.print_line("");
  w.print_line("");
  w.type_text(-42L);
  const auto p = pieces();  // empty texts draw nothing
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].x, w.line_start_x);
  EXPECT_EQ(p[1].x, w.line_start_x + width_in(w, "ab"));
  EXPECT_EQ(p[1].y, y0);
  EXPECT_EQ(p[2].y, y0);
  EXPECT_EQ(p[3].text, "gh");
  EXPECT_EQ(p[3].x, w.line_start_x);
  EXPECT_EQ(p[3].y, y0 + w.line_pitch);
  // print_line("") ends "gh"'s line, the next one makes an empty line.
  EXPECT_EQ(p[4].text, "-42");
  EXPECT_EQ(p[4].y, y0 + 3 * w.line_pitch);
  EXPECT_EQ(w.line_number, 4);
  EXPECT_EQ(w.cursor_x, w.line_start_x + width_in(w, "-42"));
}

// A piece typed after a clause mark on the same line starts a blank apart;
// a number, a mark or a piece on a fresh line is typed as it is.
TEST_F(TextwinTest, APieceAfterAClauseMarkStartsABlankApart) {
  struct Case {
    const char *first, *second, *shown;
  } const cases[] = {
      {"FRACTIONS,", "DECIMALS", " DECIMALS"}, {"modes.", "You", " You"}, {"player,", "press", " press"},
      {"the sizes:", "(tenths)", " (tenths)"}, {"Look:", " words", " words"}, {"0.", "5", "5"},
      {"ones", ".", "."},                      {"ab", "cd", "cd"},          {"2,", "3", "3"},
  };
  for (const auto& c : cases) {
    w.clear();
    drawn.clear();
    w.type_text(c.first);
    w.type_text(c.second);
    const auto p = pieces();
    ASSERT_EQ(p.size(), 2u) << c.first << c.second;
    EXPECT_EQ(p[1].text, c.shown) << c.first << c.second;
    EXPECT_EQ(p[1].x, w.line_start_x + width_in(w, c.first));
  }
  // A line ended by print_line or by a typed answer starts afresh.
  w.clear();
  drawn.clear();
  w.print_line("end.");
  w.type_text("Next");
  EXPECT_EQ(pieces().back().text, "Next");
}

TEST_F(TextwinTest, WrapsOnlyAtSpacesAndSwallowsTheSpace) {
  const std::string words =
      "When you add two numbers you count on from the larger one and the blocks show each "
      "step of the counting until the total is reached.";
  Textwin narrow{0, 0, 300, 340, 15, 0, 5, 10};
  narrow.init(5, 10, 0);
  narrow.type_text("Look:");
  narrow.type_text(" " + words);
  const auto p = pieces();
  ASSERT_GT(p.size(), 3u);
  EXPECT_EQ(p[1].y, p[0].y);  // the first words still fit after "Look:"
  std::string joined = p[0].text;
  for (size_t i = 1; i < p.size(); ++i) {
    EXPECT_LE(p[i].x + width_in(narrow, p[i].text), narrow.line_end_x) << p[i].text;
    EXPECT_NE(p[i].text.back(), ' ') << i;
    if (i == 1) {
      joined += p[i].text;
      continue;
    }
    EXPECT_NE(p[i].text.front(), ' ') << i;
    EXPECT_EQ(p[i].x, narrow.line_start_x);
    EXPECT_EQ(p[i].y, p[i - 1].y + narrow.line_pitch);
    joined += " " + p[i].text;
  }
  EXPECT_EQ(joined, "Look: " + words);
  EXPECT_EQ(p[1].y, p[0].y);  // the first words still fit after "Look:"
}

TEST_F(TextwinTest, LeadingSpaceIsDroppedAtALineStart) {
  w.cursor_x = w.line_end_x - 2;  // almost at the right margin
  w.type_text(" next");
  const auto p = pieces();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].text, "next");
  EXPECT_EQ(p[0].x, w.line_start_x);
  EXPECT_EQ(w.line_number, 2);
}

TEST_F(TextwinTest, LinesPastTheBottomAreCountedNotDrawn) {
  std::string many;
  for (int i = 0; i < 30; ++i) many += "counting ";
  for (int i = 0; i < 4; ++i) w.type_text(many);
  ASSERT_GT(w.line_number, w.max_lines);
  const int last_visible_y = 280 + w.line_pitch + 4 + (w.max_lines - 1) * w.line_pitch;
  std::set<int> lines_drawn;
  for (const auto& d : pieces()) {
    EXPECT_LE(d.y, last_visible_y);
    lines_drawn.insert(d.y);
  }
  EXPECT_EQ(static_cast<int>(lines_drawn.size()), w.max_lines);
  EXPECT_EQ(w.cursor_y, 280 + w.line_pitch + 4 + (w.line_number - 1) * w.line_pitch);
}

TEST_F(TextwinTest, WordWiderThanALineIsBrokenAtTheLineEnd) {
  Textwin small{0, 0, 120, 340, 15, 0, 5, 10};
  small.init(5, 10, 0);
  const std::string word(60, 'm');
  small.type_text("a " + word + " b");
  std::string joined;
  for (const auto& d : pieces()) {
    EXPECT_LE(d.x + width_in(small, d.text), small.line_end_x) << d.text;
    for (char c : d.text)
      if (c != ' ') joined += c;
  }
  EXPECT_EQ(joined, "a" + word + "b");
  EXPECT_GT(small.line_number, 3);
}

TEST_F(TextwinTest, OverlongTextIsTruncatedTo399Characters) {
  Textwin big{0, 0, 639, 349, 15, 0, 5, 10};
  big.init(5, 10, 0);
  std::string text;
  while (text.size() < 1000) text += "abc ";
  big.type_text(text);
  std::string joined;
  for (const auto& d : pieces()) joined += d.text + " ";
  EXPECT_EQ(joined.substr(0, 396), text.substr(0, 396));
  size_t letters = 0;
  for (char c : joined) letters += c != ' ';
  EXPECT_EQ(letters, 300u);  // 100 words of the first 399 characters
}

TEST_F(TextwinTest, FrameClearAndRemove) {
  w.display();
  EXPECT_EQ(px(0, 280), 0);      // black outline
  EXPECT_EQ(px(3, 300), 7);      // light grey frame
  EXPECT_EQ(px(2, 300), 15);     // white highlight
  EXPECT_EQ(px(5, 300), 8);      // dark grey edge of the face
  EXPECT_EQ(px(320, 315), 15);   // the face
  setcolor(kRed);
  w.type_text("text here");
  w.clear();
  EXPECT_EQ(getcolor(), 4);
  EXPECT_EQ(w.cursor_x, w.line_start_x);
  EXPECT_EQ(w.cursor_y, 280 + w.line_pitch + 4);
  EXPECT_EQ(w.line_number, 1);
  for (int x = 7; x <= 632; ++x)
    for (int y = 285; y <= 344; ++y) ASSERT_EQ(px(x, y), 15) << x << "," << y;
  EXPECT_EQ(px(5, 300), 8);
  w.type_text("more");
  w.paint_over(kLightBlue);
  EXPECT_EQ(px(0, 280), 9);
  EXPECT_EQ(px(639, 349), 9);
  EXPECT_EQ(w.cursor_x, w.line_start_x);
  EXPECT_EQ(w.line_number, 1);
}

TEST_F(TextwinTest, DrawingKeepsTheCallersTextSettings) {
  setcolor(kLightMagenta);
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  settextjustify(kRightText, kBottomText);
  font_mult_x = 2, font_div_x = 3, font_mult_y = 4, font_div_y = 5;
  setusercharsize(2, 3, 4, 5);
  const int before = textwidth("Numbrook");
  w.type_text("some words");
  w.print_line(7L);
  TextSettings ts;
  gettextsettings(&ts);
  EXPECT_EQ(getcolor(), 13);
  EXPECT_EQ(ts.font, kSansSerifFont);
  EXPECT_EQ(ts.horiz, kRightText);
  EXPECT_EQ(textwidth("Numbrook"), before);
  font_mult_x = 4, font_div_x = 5, font_mult_y = 3, font_div_y = 5;
}

// Reading answers: keys come from a fake console backend that also records
// the speaker's tones (500 Hz click, 200 Hz error beep).
std::vector<unsigned> tones;
int64_t fake_clock = 0;
void fake_present(const uint8_t*, const gfx::Rgb*) {}
void fake_wait(plat::WaitKind kind, int64_t deadline) {
  ASSERT_EQ(kind, plat::WaitKind::Pause) << "READ wanted more keys than the test gave";
  if (deadline > fake_clock) fake_clock = deadline;
}
void fake_tone(unsigned hz) {
  if (hz) tones.push_back(hz);
}
int64_t fake_now() { return fake_clock; }
long fake_seconds() { return 0; }
void fake_cursor(bool) {}
void fake_mode(int) {}
void fake_finish(int) {}
const plat::Backend kFake = {fake_present, fake_wait,  fake_tone,  fake_now,
                            fake_seconds, fake_cursor, fake_mode, fake_finish};

class TextwinReadTest : public TextwinTest {
 protected:
  void SetUp() override {
    TextwinTest::SetUp();
    plat::use_backend(&kFake, plat::Options{});
    tones.clear();
    w.display();
  }
  void TearDown() override {
    plat::use_backend(nullptr, plat::Options{});
    TextwinTest::TearDown();
  }
  std::string read(const std::vector<int>& keys) {
    for (int k : keys) plat::deliver_key(k);
    return w.read_answer();
  }
  static int count(unsigned hz) {
    int n = 0;
    for (unsigned t : tones) n += t == hz;
    return n;
  }
};

TEST_F(TextwinReadTest, KeysClicksAndBeeps) {
  const struct {
    std::vector<int> keys;
    const char* answer;
    int clicks, beeps;
  } cases[] = {
      {{13}, "", 1, 0},
      {{'4', '2', 13}, "42", 3, 0},
      {{8, 13}, "", 2, 0},                         // Backspace on nothing only clicks
      {{0, 75, 0, 59, '7', 13}, "7", 2, 0},       // extended keys are ignored silently
      {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A', 8, 'B', 13}, "123456789B", 14, 1},
      {{'2', ' ', '3', '/', '4', 27, 13}, "2 3/4", 7, 0},    // ESC clicks and is not part of it
      {{9, 'a', 27, 1, 127, 'b', 13}, "ab", 7, 0},          // nor are TAB and other control keys
      {{'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 27, 13}, "1234567890", 12, 0},  // nor take a place
  };
  for (const auto& c : cases) {
    tones.clear();
    drawn.clear();
    w.clear();
    EXPECT_EQ(read(c.keys), c.answer);
    EXPECT_EQ(count(500), c.clicks) << c.answer;
    EXPECT_EQ(count(200), c.beeps) << c.answer;
    for (const auto& d : drawn) EXPECT_TRUE(d.text.size() == 1 && d.text[0] >= 32 && d.text[0] <= 126) << c.answer;
    EXPECT_EQ(w.cursor_x, w.line_start_x);
    EXPECT_EQ(w.line_number, 2);
  }
}

TEST_F(TextwinReadTest, EchoAndBackspaceAcrossALineStart) {
  const int y0 = w.cursor_y;
  w.cursor_x = w.line_end_x - 1;  // the first character fills the line
  EXPECT_EQ(read({'a', 'b', 8, 8, 'c', 13}), "c");
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "a");
  EXPECT_EQ(drawn[0].x, w.line_end_x - 1);
  EXPECT_EQ(drawn[0].y, y0);
  EXPECT_EQ(drawn[1].text, "b");
  EXPECT_EQ(drawn[1].x, w.line_start_x);
  EXPECT_EQ(drawn[1].y, y0 + w.line_pitch);
  EXPECT_EQ(drawn[2].text, "c");  // back at the end of the first line
  EXPECT_EQ(drawn[2].x, w.line_end_x - 1);
  EXPECT_EQ(drawn[2].y, y0);
  EXPECT_EQ(w.cursor_y, y0 + 2 * w.line_pitch);
  EXPECT_EQ(w.line_number, 3);

  // Both characters are erased with the face colour.
  w.clear();
  w.cursor_x = w.line_end_x - 1;
  const int y = w.cursor_y;
  EXPECT_EQ(read({'W', 'W', 8, 8, 13}), "");
  for (int yy = y - w.line_pitch + 3; yy <= y + 3; ++yy) {
    for (int x = w.line_end_x - 1; x < w.line_end_x + width_in(w, "W"); ++x) ASSERT_EQ(px(x, yy), 15) << x << "," << yy;
    for (int x = w.line_start_x; x < w.line_start_x + width_in(w, "W"); ++x)
      ASSERT_EQ(px(x, yy + w.line_pitch), 15) << x << "," << yy + w.line_pitch;
  }
  EXPECT_EQ(w.cursor_y, y + w.line_pitch);
  EXPECT_EQ(w.line_number, 2);
}

TEST_F(TextwinReadTest, NothingIsTypedBelowTheLastLine) {
  w.line_number = w.max_lines + 1;
  EXPECT_EQ(read({'5', 13}), "");
  EXPECT_EQ(count(200), 1);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(TextwinReadTest, KeepsTheCallersTextSettings) {
  setcolor(kLightRed);
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  settextjustify(kCenterText, kCenterText);
  read({'9', 13});
  TextSettings ts;
  gettextsettings(&ts);
  EXPECT_EQ(getcolor(), 12);
  EXPECT_EQ(ts.font, kSansSerifFont);
  EXPECT_EQ(ts.horiz, kCenterText);
  EXPECT_EQ(ts.vert, kCenterText);
}

TEST(TextwinCopyStr, MovesTheTailTowardsTheStart) {
  char s[] = "hello world";
  Textwin::move_tail(s, 0, 6);
  EXPECT_STREQ(s, "world");
  char t[] = "abcdef";
  Textwin::move_tail(t, 2, 3);
  EXPECT_STREQ(t, "abdef");
}

}  // namespace
