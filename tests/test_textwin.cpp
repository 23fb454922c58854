// Text windows: typing on a line, wrapping at spaces, lines past the bottom,
// the frame, and reading short answers.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

int px(int x, int y) { return gfx::framebuffer()[y * SCREEN_W + x]; }

// Width of a text in a window's font.
int width_in(const Textwin& w, const std::string& s) {
  textsettingstype ts;
  gettextsettings(&ts);
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(w.FONTX, w.FONTY, 3 * w.FONTX, 4 * w.FONTY);
  const int width = textwidth(s.c_str());
  settextstyle(ts.font, ts.direction, ts.charsize);
  setusercharsize(FONTmx, FONTdx, FONTmy, FONTdy);
  return width;
}

class TextwinTest : public ::testing::Test {
 protected:
  // The dialog strip: 0, 280, 639, 349, white face, black text, scale 5/10.
  Textwin w{0, 280, 639, 349, 15, 0, 5, 10};
  void SetUp() override {
    int d = EGA, m = EGAHI;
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
  EXPECT_EQ(w.TL, 16);
  EXPECT_EQ(w.TR, 623);
  EXPECT_EQ(w.BoxHeight, 69);
  EXPECT_GT(w.VSPACING, 0);
  EXPECT_EQ(w.MAXLINES, (69 - 13) / w.VSPACING);
  EXPECT_EQ(w.MAXCHARS, 79);
  EXPECT_EQ(w.LINES, 1);
  EXPECT_EQ(w.TX, w.TL);
  EXPECT_EQ(w.TY, 280 + w.VSPACING + 4);
  // The choice dialogs write a question, three choices and the prompt
  // "TYPE THE NUMBER OF YOUR CHOICE: " in the strip and read the answer on
  // that fifth line: READ refuses every key below the last line.
  EXPECT_GE(w.MAXLINES, 5) << "VSPACING " << w.VSPACING;
}

TEST_F(TextwinTest, TypContinuesTheLineAndPrtEndsIt) {
  const int y0 = w.TY;
  w.TYP("ab");
  w.TYP("cd");
  w.PRT("ef");
  w.TYP("gh");
  w.PRT("");
  w.PRT("");
  w.TYP(-42L);
  const auto p = pieces();  // empty texts draw nothing
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].x, w.TL);
  EXPECT_EQ(p[1].x, w.TL + width_in(w, "ab"));
  EXPECT_EQ(p[1].y, y0);
  EXPECT_EQ(p[2].y, y0);
  EXPECT_EQ(p[3].text, "gh");
  EXPECT_EQ(p[3].x, w.TL);
  EXPECT_EQ(p[3].y, y0 + w.VSPACING);
  // PRT("") ends "gh"'s line, the next one makes an empty line.
  EXPECT_EQ(p[4].text, "-42");
  EXPECT_EQ(p[4].y, y0 + 3 * w.VSPACING);
  EXPECT_EQ(w.LINES, 4);
  EXPECT_EQ(w.TX, w.TL + width_in(w, "-42"));
}

TEST_F(TextwinTest, WrapsOnlyAtSpacesAndSwallowsTheSpace) {
  const std::string words =
      "When you add two numbers you count on from the larger one and the blocks show each "
      "step of the counting until the total is reached.";
  Textwin narrow{0, 0, 300, 340, 15, 0, 5, 10};
  narrow.init(5, 10, 0);
  narrow.TYP("Look:");
  narrow.TYP(" " + words);
  const auto p = pieces();
  ASSERT_GT(p.size(), 3u);
  EXPECT_EQ(p[1].y, p[0].y);  // the first words still fit after "Look:"
  std::string joined = p[0].text;
  for (size_t i = 1; i < p.size(); ++i) {
    EXPECT_LE(p[i].x + width_in(narrow, p[i].text), narrow.TR) << p[i].text;
    EXPECT_NE(p[i].text.back(), ' ') << i;
    if (i == 1) {
      joined += p[i].text;
      continue;
    }
    EXPECT_NE(p[i].text.front(), ' ') << i;
    EXPECT_EQ(p[i].x, narrow.TL);
    EXPECT_EQ(p[i].y, p[i - 1].y + narrow.VSPACING);
    joined += " " + p[i].text;
  }
  EXPECT_EQ(joined, "Look: " + words);
  EXPECT_EQ(p[1].y, p[0].y);  // the first words still fit after "Look:"
}

TEST_F(TextwinTest, LeadingSpaceIsDroppedAtALineStart) {
  w.TX = w.TR - 2;  // almost at the right margin
  w.TYP(" next");
  const auto p = pieces();
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].text, "next");
  EXPECT_EQ(p[0].x, w.TL);
  EXPECT_EQ(w.LINES, 2);
}

TEST_F(TextwinTest, LinesPastTheBottomAreCountedNotDrawn) {
  std::string many;
  for (int i = 0; i < 30; ++i) many += "counting ";
  for (int i = 0; i < 4; ++i) w.TYP(many);
  ASSERT_GT(w.LINES, w.MAXLINES);
  const int last_visible_y = 280 + w.VSPACING + 4 + (w.MAXLINES - 1) * w.VSPACING;
  std::set<int> lines_drawn;
  for (const auto& d : pieces()) {
    EXPECT_LE(d.y, last_visible_y);
    lines_drawn.insert(d.y);
  }
  EXPECT_EQ(static_cast<int>(lines_drawn.size()), w.MAXLINES);
  EXPECT_EQ(w.TY, 280 + w.VSPACING + 4 + (w.LINES - 1) * w.VSPACING);
}

TEST_F(TextwinTest, WordWiderThanALineIsBrokenAtTheLineEnd) {
  Textwin small{0, 0, 120, 340, 15, 0, 5, 10};
  small.init(5, 10, 0);
  const std::string word(60, 'm');
  small.TYP("a " + word + " b");
  std::string joined;
  for (const auto& d : pieces()) {
    EXPECT_LE(d.x + width_in(small, d.text), small.TR) << d.text;
    for (char c : d.text)
      if (c != ' ') joined += c;
  }
  EXPECT_EQ(joined, "a" + word + "b");
  EXPECT_GT(small.LINES, 3);
}

TEST_F(TextwinTest, OverlongTextIsTruncatedTo399Characters) {
  Textwin big{0, 0, 639, 349, 15, 0, 5, 10};
  big.init(5, 10, 0);
  std::string text;
  while (text.size() < 1000) text += "abc ";
  big.TYP(text);
  std::string joined;
  for (const auto& d : pieces()) joined += d.text + " ";
  EXPECT_EQ(joined.substr(0, 396), text.substr(0, 396));
  size_t letters = 0;
  for (char c : joined) letters += c != ' ';
  EXPECT_EQ(letters, 300u);  // 100 words of the first 399 characters
}

TEST_F(TextwinTest, FrameClearAndRemove) {
  w.Display();
  EXPECT_EQ(px(0, 280), 0);      // black outline
  EXPECT_EQ(px(3, 300), 7);      // light grey frame
  EXPECT_EQ(px(2, 300), 15);     // white highlight
  EXPECT_EQ(px(5, 300), 8);      // dark grey edge of the face
  EXPECT_EQ(px(320, 315), 15);   // the face
  setcolor(RED);
  w.TYP("text here");
  w.clear();
  EXPECT_EQ(getcolor(), 4);
  EXPECT_EQ(w.TX, w.TL);
  EXPECT_EQ(w.TY, 280 + w.VSPACING + 4);
  EXPECT_EQ(w.LINES, 1);
  for (int x = 7; x <= 632; ++x)
    for (int y = 285; y <= 344; ++y) ASSERT_EQ(px(x, y), 15) << x << "," << y;
  EXPECT_EQ(px(5, 300), 8);
  w.TYP("more");
  w.Remove(LIGHTBLUE);
  EXPECT_EQ(px(0, 280), 9);
  EXPECT_EQ(px(639, 349), 9);
  EXPECT_EQ(w.TX, w.TL);
  EXPECT_EQ(w.LINES, 1);
}

TEST_F(TextwinTest, DrawingKeepsTheCallersTextSettings) {
  setcolor(LIGHTMAGENTA);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(RIGHT_TEXT, BOTTOM_TEXT);
  FONTmx = 2, FONTdx = 3, FONTmy = 4, FONTdy = 5;
  setusercharsize(2, 3, 4, 5);
  const int before = textwidth("Numbrook");
  w.TYP("some words");
  w.PRT(7L);
  textsettingstype ts;
  gettextsettings(&ts);
  EXPECT_EQ(getcolor(), 13);
  EXPECT_EQ(ts.font, SANS_SERIF_FONT);
  EXPECT_EQ(ts.horiz, RIGHT_TEXT);
  EXPECT_EQ(textwidth("Numbrook"), before);
  FONTmx = 4, FONTdx = 5, FONTmy = 3, FONTdy = 5;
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
const plat::Backend FAKE = {fake_present, fake_wait,  fake_tone,  fake_now,
                            fake_seconds, fake_cursor, fake_mode, fake_finish};

class TextwinReadTest : public TextwinTest {
 protected:
  void SetUp() override {
    TextwinTest::SetUp();
    plat::use_backend(&FAKE, plat::Options{});
    tones.clear();
    w.Display();
  }
  void TearDown() override {
    plat::use_backend(nullptr, plat::Options{});
    TextwinTest::TearDown();
  }
  std::string read(const std::vector<int>& keys) {
    for (int k : keys) plat::deliver_key(k);
    return w.READ();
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
    EXPECT_EQ(w.TX, w.TL);
    EXPECT_EQ(w.LINES, 2);
  }
}

TEST_F(TextwinReadTest, EchoAndBackspaceAcrossALineStart) {
  const int y0 = w.TY;
  w.TX = w.TR - 1;  // the first character fills the line
  EXPECT_EQ(read({'a', 'b', 8, 8, 'c', 13}), "c");
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "a");
  EXPECT_EQ(drawn[0].x, w.TR - 1);
  EXPECT_EQ(drawn[0].y, y0);
  EXPECT_EQ(drawn[1].text, "b");
  EXPECT_EQ(drawn[1].x, w.TL);
  EXPECT_EQ(drawn[1].y, y0 + w.VSPACING);
  EXPECT_EQ(drawn[2].text, "c");  // back at the end of the first line
  EXPECT_EQ(drawn[2].x, w.TR - 1);
  EXPECT_EQ(drawn[2].y, y0);
  EXPECT_EQ(w.TY, y0 + 2 * w.VSPACING);
  EXPECT_EQ(w.LINES, 3);

  // Both characters are erased with the face colour.
  w.clear();
  w.TX = w.TR - 1;
  const int y = w.TY;
  EXPECT_EQ(read({'W', 'W', 8, 8, 13}), "");
  for (int yy = y - w.VSPACING + 3; yy <= y + 3; ++yy) {
    for (int x = w.TR - 1; x < w.TR + width_in(w, "W"); ++x) ASSERT_EQ(px(x, yy), 15) << x << "," << yy;
    for (int x = w.TL; x < w.TL + width_in(w, "W"); ++x)
      ASSERT_EQ(px(x, yy + w.VSPACING), 15) << x << "," << yy + w.VSPACING;
  }
  EXPECT_EQ(w.TY, y + w.VSPACING);
  EXPECT_EQ(w.LINES, 2);
}

TEST_F(TextwinReadTest, NothingIsTypedBelowTheLastLine) {
  w.LINES = w.MAXLINES + 1;
  EXPECT_EQ(read({'5', 13}), "");
  EXPECT_EQ(count(200), 1);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(TextwinReadTest, KeepsTheCallersTextSettings) {
  setcolor(LIGHTRED);
  settextstyle(SANS_SERIF_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  settextjustify(CENTER_TEXT, CENTER_TEXT);
  read({'9', 13});
  textsettingstype ts;
  gettextsettings(&ts);
  EXPECT_EQ(getcolor(), 12);
  EXPECT_EQ(ts.font, SANS_SERIF_FONT);
  EXPECT_EQ(ts.horiz, CENTER_TEXT);
  EXPECT_EQ(ts.vert, CENTER_TEXT);
}

TEST(TextwinCopyStr, MovesTheTailTowardsTheStart) {
  char s[] = "hello world";
  Textwin::CopyStr(s, 0, 6);
  EXPECT_STREQ(s, "world");
  char t[] = "abcdef";
  Textwin::CopyStr(t, 2, 3);
  EXPECT_STREQ(t, "abdef");
}

}  // namespace
