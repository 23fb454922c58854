// Bevelled windows, push-buttons and the output box.
#include "toolkit/window.h"

#include <cstring>

#include "mouse/mouse.h"
#include "platform/console.h"
#include "platform/font_scale.h"
#include "platform/graphics.h"

using namespace gfx;
using namespace mouse;

namespace ui {

// Draws bevelled boxes and the push-buttons and text box built on them. Coordinates are fixed
// once, relative to an owner window, and stored as absolute screen positions that painting and
// hit-testing share. Drawing runs under two scope guards that hide the mouse cursor and restore
// the graphics state, so one drawing method can call another without losing its own settings. A
// button's pushed state changes together with a repaint of its bevel.
void click_sound() {
  plat::sound(500);
  plat::delay(10);
  plat::nosound();
}

void error_beep() {
  plat::delay(100);
  plat::sound(200);
  plat::delay(300);
  plat::nosound();
}

namespace {

// What a drawing operation changes of the graphics state, saved on entry and
// put back on exit.  The user character size cannot be read back, so the
// operations that set their own (the button labels) put the shell's current
// scale back; all others leave it alone.
struct SavedState {
  // Declared after CursorHidden in the drawing methods, so it is destroyed first: the state is
  // back before the cursor is shown.
  int x, y, color;
  TextSettings text;
  FillSettings fill;
  bool sets_char_size;
  explicit SavedState(bool sets_size = false) : x(getx()), y(gety()), color(getcolor()), sets_char_size(sets_size) {
    gettextsettings(&text);
    getfillsettings(&fill);
  }
  ~SavedState() {
    moveto(x, y);
    settextstyle(text.font, text.direction, text.char_size);
    if (sets_char_size) setusercharsize(font_mult_x, font_div_x, font_mult_y, font_div_y);
    settextjustify(text.horiz, text.vert);
    setfillstyle(fill.pattern, fill.color);
    setcolor(color);
  }
};

// Hides the cursor for the lifetime of a drawing operation.
struct CursorHidden {
  CursorHidden() { hide_cursor(); }
  ~CursorHidden() { show_cursor(); }
};

// `pts` holds n x,y pairs. Colour and fill style stay changed, so callers need a SavedState in
// scope.
void fill_polygon(int n, const int* pts, int color) {
  setcolor(color);
  setfillstyle(kSolidFill, color);
  fillpoly(n, pts);
}

}  // namespace

// ---- Window ------------------------------------------------------------------

Window::Window(Window* ptro, int l, int t, int w, int h, int dc, int cc) { place(ptro, l, t, w, h, dc, cc); }

// The owner's edges are already absolute, so one addition is enough at any nesting depth: l = 10,
// w = 40 in an owner at 100 gives left 110, right 150. The owner must be placed first, and moving
// it later does not move this window.
void Window::place(Window* ptro, int l, int t, int w, int h, int dc, int cc) {
  owner_window = ptro;
  left = l;
  top = t;
  width = w;
  height = h;
  right = l + w;
  bottom = t + h;
  if (ptro != SCREEN) {
    left += ptro->left;
    right += ptro->left;
    top += ptro->top;
    bottom += ptro->top;
  }
  // Integer division: 40 by 30 gives 0 + 3 = 3, 400 by 200 gives 4 + 3 = 7.
  bevel_width = (w + h) / 150 + 3;
  bevel_color = dc;
  face_color = cc;
}

void Window::display() {
  CursorHidden hidden;
  SavedState saved;
  const int d = bevel_width;
  const int f = (d * 35) / 48;
  const int frame[10] = {left, top, right, top, right, bottom, left, bottom, left, top};
  fill_polygon(5, frame, bevel_color);
  setcolor(face_color);
  // This outline is the border that stops the flood fill; without it the fill would spread into
  // the bevel. The seed lies inside because f is smaller than d (d = 7 gives f = 5).
  rectangle(left + d, top + f, right - d, bottom - f);
  setfillstyle(kSolidFill, face_color);
  floodfill(left + width / 2, top + d + 1, face_color);
}

void Window::paint_over(int c) {
  CursorHidden hidden;
  SavedState saved;
  setfillstyle(kSolidFill, c);
  bar(left, top, right, bottom);
}

// ---- Button ------------------------------------------------------------------

Button::Button(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc)
    : Window(ptro, l, t, w, h, dc, cc) {
  init(ptro, l, t, w, h, tx, dc, cc, tc);
}

void Button::init(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc) {
  // strncpy writes no terminator when the label has 49 characters or more, hence the next line.
  std::strncpy(text, tx, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  push_state = kUnpushed;
  label_color = tc;
  place(ptro, l, t, w, h, dc, cc);
}

void Button::paint_bevel(int c1, int c2) {
  CursorHidden hidden;
  SavedState saved;
  const int d = bevel_width;
  const int e = (3 * d) / 4;
  // The two polygons meet along the bottom-left and top-right diagonals; `upper` covers the left
  // and top bands, `lower` the bottom and right.
  const int upper[14] = {left, bottom, left, top, right, top, right - d, top + e,
                         left + d, top + e, left + d, bottom - e, left, bottom};
  const int lower[14] = {left, bottom, left + d, bottom - e, right - d, bottom - e, right - d, top + e,
                         right, top, right, bottom, left, bottom};
  fill_polygon(7, upper, c1);
  fill_polygon(7, lower, c2);
  // Lines mark the other two corners, where one polygon turns and no colour change shows the edge.
  if (c1 != 8) {
    setcolor(kLightGray);
    line(left, top, left + d, top + e);
    setcolor(kBlack);
    line(right - d, bottom - e, right, bottom);
  }
}

void Button::display(int wn, int wd, int pos, int upper_bevel_color, int lower_bevel_color) {
  CursorHidden hidden;
  SavedState saved(true);
  Window::display();
  paint_bevel(upper_bevel_color, lower_bevel_color);
  // `pos` is also the horizontal justification: 0 starts the label near the left edge, 1 centres
  // it.
  if (pos == 0)
    moveto(left + 5, top + height / 2 - 3);
  else
    moveto(left + width / 2 + 1, top + height / 2 - 3);
  settextjustify(pos, kCenterText);
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  // The larger vertical divisor flattens the letters: 3 and 5 give 3/5 width but 3/7 height.
  setusercharsize(wn, wd, wn, wd + 2);
  setcolor(label_color);
  outtext(text);
}

void Button::display_mode_switch(int c1, int c2) {
  CursorHidden hidden;
  SavedState saved(true);
  Window::display();
  paint_bevel(15, 8);
  moveto(left + width / 2, top + height / 2 - 3);
  settextstyle(kSansSerifFont, kHorizontal, kUserCharSize);
  setusercharsize(5, 10, 4, 10);
  // Right-justified text ends at the pen and, as in BGI, leaves it there, so the moves count from
  // the centre: the slash ends at +12 and the second label starts at +17.
  settextjustify(kRightText, kCenterText);
  setcolor(c1);
  outtext("Final Answer Only");
  moverel(12, 0);
  setcolor(kDarkGray);
  outtext("/");
  moverel(5, 0);
  settextjustify(kLeftText, kCenterText);
  setcolor(c2);
  outtext("Step by Step");
}

void Button::press() {
  push_state = kPushed;
  paint_bevel(14, 14);
  click_sound();
  plat::delay(150);
}

void Button::release() {
  push_state = kUnpushed;
  paint_bevel(15, 8);
}

// Meant for repeated calls with the current mouse position: push_state lets only a crossing of the
// edge repaint, so sound and delay do not repeat while the pointer stays inside.
void Button::track_drag(int x, int y) {
  if (contains_point(x, y)) {
    if (push_state == kPushed) return;
    paint_bevel(14, 14);
    click_sound();
    plat::delay(150);
    push_state = kPushed;
  } else if (push_state == kPushed) {
    paint_bevel(15, 8);
    push_state = kUnpushed;
  }
}

// All four edges count as inside, matching the painted area.
bool Button::contains_point(int x, int y) const {
  return (left <= x && x <= right && top <= y && y <= bottom);
}

void Button::click() {
  press();
  release();
  click_sound();
}

// ---- Border and Output -------------------------------------------------------

Border::Border(Window* ptro, int l, int t, int w, int h, int dc, int cc) : Window(ptro, l, t, w, h, dc, cc) {}

Output::Output(Window* ptro, int l, int t, int w, int h, int dc, int cc) : Border(ptro, l, t, w, h, dc, cc) {
  text[0] = '\0';
}

// Redrawing the box first erases the previous string. The string is drawn only, not stored in
// `text`.
void Output::show_text(const char* ptrstring, int color, int pos) {
  CursorHidden hidden;
  SavedState saved;
  Window::display();
  const int d = bevel_width;
  setcolor(face_color);
  // Widens the face by one pixel on the left and right.
  rectangle(left + d - 1, top + d - 1, right - d + 1, bottom - d + 1);
  if (pos == 1)
    moveto(left + width / 2, top + height / 2 - 3);
  else
    moveto(right - d, top + height / 2 - 3);
  settextjustify(pos, kCenterText);
  setcolor(color);
  outtext(ptrstring);
}

}  // namespace ui
