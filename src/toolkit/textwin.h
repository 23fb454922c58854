// Text windows: framed rectangles that type wrapped text and read short answers.
#pragma once
#include <string>

namespace ui {

class Textwin {
 public:
  int left_edge, top_edge, right_edge, bottom_edge;
  int cursor_x, cursor_y;
  int line_start_x, line_end_x;
  int line_number, max_lines, max_chars, line_pitch;
  int box_width, box_height;
  int paper_color, text_color;
  int font_multiplier, font_divisor;
  char last_char = 0;  // the last character typed on the current line, 0 at its start

  Textwin(int l, int t, int r, int b, int bc, int tc, int fx, int fy);
  void init(int fx, int fy, int vspacing);
  void display();
  void type_text(const char* txt);
  void type_text(const std::string& txt) { type_text(txt.c_str()); }
  void type_text(long n);
  void type_text(int n) { type_text(static_cast<long>(n)); }
  void print_line(const char* txt);
  void print_line(const std::string& txt) { print_line(txt.c_str()); }
  void print_line(long n);
  void print_line(int n) { print_line(static_cast<long>(n)); }
  std::string read_answer();
  void clear();
  void paint_over(int color);
  // The text cursor back to the start of the first line, nothing drawn.
  void home();
  void set_text_color(int color);
  static void move_tail(char* str, int dest, int source);
};

// ESC in read_answer clicks and is otherwise ignored, unless a handler is
// set: the lesson services set one that leaves a Step by Step exercise (it
// does not return then).
void set_reply_escape_handler(void (*handler)());

// The standard frame of a text window (also used behind the keypad).
void draw_text_window_frame(int l, int t, int r, int b, int c);

}  // namespace ui
