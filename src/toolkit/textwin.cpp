// Text windows: running text with word wrapping by pixel width, and short
// typed answers echoed at the text cursor.
#include "toolkit/textwin.h"

#include <algorithm>
#include <cstring>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/font_scale.h"
#include "toolkit/window.h"

using namespace gfx;
using namespace mouse;

namespace ui {

namespace {

// Longest text TYP works on (its working buffer holds one more for the end).
constexpr int TEXT_LIMIT = 399;
// Longest answer READ accepts.
constexpr int ANSWER_LIMIT = 10;

// The caller's colour and text settings, put back by restore(); the user
// character size comes back from the shell's current scale.
struct SavedText {
  textsettingstype ts;
  int color;
  SavedText() {
    gettextsettings(&ts);
    color = getcolor();
  }
  void restore() const {
    settextstyle(ts.font, ts.direction, ts.charsize);
    settextjustify(ts.horiz, ts.vert);
    setusercharsize(FONTmx, FONTdx, FONTmy, FONTdy);
    setcolor(color);
  }
};

struct SavedFill {
  fillsettingstype fs;
  SavedFill() { getfillsettings(&fs); }
  ~SavedFill() { setfillstyle(fs.pattern, fs.color); }
};

// The window's font: triplex, horizontal, width fx/fy, height 3fx/4fy,
// left and bottom justified.
void SELECT_WINDOW_FONT(int fx, int fy) {
  settextstyle(TRIPLEX_FONT, HORIZ_DIR, USER_CHAR_SIZE);
  setusercharsize(fx, fy, 3 * fx, 4 * fy);
  settextjustify(LEFT_TEXT, BOTTOM_TEXT);
}

int CHAR_WIDTH(char c) {
  const char s[2] = {c, 0};
  return textwidth(s);
}

// Fills the rectangle in colour c (face and outline alike).
void FILL_RECT(int l, int t, int r, int b, int c) {
  SavedFill fill;
  const int old = getcolor();
  setcolor(c);
  setfillstyle(SOLID_FILL, c);
  bar(l, t, r, b);
  setcolor(old);
}

// Where to break a text that starts on a fresh line and whose leading word
// is wider than `room` pixels (or than the estimate of characters per line):
// after the last whole word that fits, else in the middle of the word at the
// line end, always taking at least one character.
int LINE_END_BREAK(const char* buf, int room) {
  const int len = static_cast<int>(std::strlen(buf));
  char part[TEXT_LIMIT + 1];
  int k = 1;
  while (k < len) {
    std::memcpy(part, buf, k + 1);
    part[k + 1] = 0;
    if (textwidth(part) > room) break;
    ++k;
  }
  for (int j = k; j >= 1; --j)
    if (buf[j] == ' ') return j;
  return k;
}

}  // namespace

Textwin::Textwin(int L, int T, int R, int B, int bc, int tc, int fx, int fy)
    : LEFT(L), TOP(T), RIGHT(R), BOTTOM(B),
      TX(L + 16), TY(T), TL(L + 16), TR(R - 16),
      LINES(1), MAXLINES(0), MAXCHARS(79), VSPACING(0),
      BoxWidth(R - L), BoxHeight(B - T),
      BACK_COLOR(bc), TEXT_COLOR(tc), FONTX(fx), FONTY(fy) {}

void Textwin::init(int fx, int fy, int vspacing) {
  FONTX = fx;
  FONTY = fy;
  const SavedText saved;
  SELECT_WINDOW_FONT(FONTX, FONTY);
  VSPACING = std::max(1, textheight("X") + vspacing);
  saved.restore();
  MAXCHARS = 79;
  MAXLINES = (BoxHeight - 13) / VSPACING;
  LINES = 1;
  TX = TL;
  TY = TOP + VSPACING + 4;
}

void Textwin::Display() { SHOW_TEXT_WINDOW(LEFT, TOP, RIGHT, BOTTOM, BACK_COLOR); }

void Textwin::TYP(const char* txt) {
  char BUF[TEXT_LIMIT + 1];
  std::strncpy(BUF, txt ? txt : "", TEXT_LIMIT);
  BUF[TEXT_LIMIT] = 0;

  HideMouseCursor();
  const SavedText saved;
  SELECT_WINDOW_FONT(FONTX, FONTY);
  setcolor(TEXT_COLOR);
  const int width_a = std::max(1, textwidth("a"));
  int ROOM = TR - TX;
  int ROOM_CH = ROOM / width_a;
  for (;;) {
    const int len = static_cast<int>(std::strlen(BUF));
    const int w = textwidth(BUF);
    if (w <= ROOM || (len == 0 && TX <= TL)) {
      if (LINES <= MAXLINES) outtextxy(TX, TY, BUF);
      TX += w;
      break;
    }
    int END = std::min(ROOM_CH, len - 1);
    while (END >= 1 && BUF[END] != ' ') --END;
    if (END < 1) END = 0;
    // A word that does not fit even a whole line would travel from line to
    // line for ever: break it at the line end instead.
    // Quirk: Long words cut at the line's end
    if (END == 0 && BUF[0] != ' ' && TX <= TL) END = LINE_END_BREAK(BUF, ROOM);

    const char kept = BUF[END];
    BUF[END] = 0;
    if (LINES <= MAXLINES) outtextxy(TX, TY, BUF);
    BUF[END] = kept;
    if (kept == ' ')
      CopyStr(BUF, 0, END + 1);  // the space at the break is swallowed
    else if (END > 0)
      CopyStr(BUF, 0, END);      // a long word goes on on the next line

    TX = TL;
    TY += VSPACING;
    LINES += 1;
    ROOM = TR - TL;
    ROOM_CH = ROOM / width_a;
  }
  saved.restore();
  ShowMouseCursor();
}

void Textwin::TYP(long n) { TYP(std::to_string(n).c_str()); }

void Textwin::PRT(const char* txt) {
  TYP(txt);
  TX = TL;
  TY += VSPACING;
  LINES += 1;
}

void Textwin::PRT(long n) { PRT(std::to_string(n).c_str()); }

std::string Textwin::READ() {
  std::string answer;
  int NUMCHARS = 0;
  // x of the last character drawn on each line the answer has left behind.
  int TR_LAST_LINE[ANSWER_LIMIT];
  int wraps = 0;

  const SavedText saved;
  SELECT_WINDOW_FONT(FONTX, FONTY);
  for (;;) {
    const int key = plat::getch();
    if (key == 13) break;
    if (key == 0) {  // extended key: its code follows and is ignored
      plat::getch();
      continue;
    }
    CLICK_SOUND();
    if (key == 8) {
      if (NUMCHARS == 0) continue;
      const int w = CHAR_WIDTH(answer.back());
      answer.pop_back();
      --NUMCHARS;
      if (TX > TL || wraps == 0) {
        TX -= w;
      } else {
        TX = TR_LAST_LINE[--wraps];
        TY -= VSPACING;
        LINES -= 1;
      }
      HideMouseCursor();
      FILL_RECT(TX, TY + 3 - VSPACING, TX + w, TY + 3, BACK_COLOR);
      ShowMouseCursor();
      continue;
    }
    // Only printable characters become part of the answer: ESC, TAB and the
    // other control keys click and are otherwise ignored.
    if (key < 32 || key > 126) continue;
    if (NUMCHARS >= ANSWER_LIMIT || LINES > MAXLINES) {
      ERROR_BEEP();
      continue;
    }
    const char c = static_cast<char>(key);
    const char s[2] = {c, 0};
    const int w = CHAR_WIDTH(c);
    answer.push_back(c);
    ++NUMCHARS;
    HideMouseCursor();
    setcolor(TEXT_COLOR);
    outtextxy(TX, TY, s);
    ShowMouseCursor();
    if (TX + w < TR) {
      TX += w;
    } else {
      TR_LAST_LINE[wraps++] = TX;
      TX = TL;
      TY += VSPACING;
      LINES += 1;
    }
  }
  CLICK_SOUND();
  saved.restore();
  TX = TL;
  TY += VSPACING;
  LINES += 1;
  return answer;
}

void Textwin::clear() {
  HideMouseCursor();
  FILL_RECT(LEFT + 7, TOP + 5, RIGHT - 7, BOTTOM - 5, BACK_COLOR);
  ShowMouseCursor();
  TX = TL;
  TY = TOP + VSPACING + 4;
  LINES = 1;
}

void Textwin::Remove(int color) {
  HideMouseCursor();
  FILL_RECT(LEFT, TOP, RIGHT, BOTTOM, color);
  ShowMouseCursor();
  TX = TL;
  TY = TOP + VSPACING + 4;
  LINES = 1;
}

void Textwin::SetColor(int color) { TEXT_COLOR = color; }

void Textwin::CopyStr(char* str, int dest, int source) {
  std::memmove(str + dest, str + source, std::strlen(str + source) + 1);
}

void SHOW_TEXT_WINDOW(int l, int t, int r, int b, int c) {
  HideMouseCursor();
  const SavedFill fill;
  const int old = getcolor();
  setcolor(BLACK);
  setfillstyle(SOLID_FILL, LIGHTGRAY);
  bar(l, t, r, b);
  rectangle(l, t, r, b);
  rectangle(l + 6, t + 4, r - 6, b - 4);
  setfillstyle(SOLID_FILL, c);
  floodfill(l + 7, t + 5, BLACK);
  setcolor(WHITE);
  rectangle(l + 2, t + 1, r - 2, b - 1);
  setcolor(DARKGRAY);
  rectangle(l + 5, t + 4, r - 5, b - 4);
  setcolor(old);
  ShowMouseCursor();
}

}  // namespace ui
