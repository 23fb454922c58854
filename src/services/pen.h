// The pen: drawing in picture coordinates (origin at screen (320, 140),
// y up, one unit = 35/48 pixel vertically), labels, boxes, fonts, pauses and
// the spiral shown before each problem.
#pragma once
#include <string>

#include "platform/graphics.h"

namespace kit {

// The colour of the marks that point at the part of the working being
// explained: crossings-out, arrows, the digit being moved.
constexpr int kMarkColor = gfx::kLightMagenta;

// Positioning.
void move_pen_to(int x, int y);
void move_pen_to_x(int x);
void move_pen_to_y(int y);
int pen_picture_x();
int pen_picture_y();
int screen_x(int x);
int screen_y(int y);
void move_pen_to_screen_y(int x, int y_ega);
int pen_screen_y();
void move_pen_by(int dx, int dy);
void move_pen_left(int dx);
void move_pen_right(int dx);

// Drawing.
void draw_line_by(int dx, int dy);
void move_or_draw_by(int dx, int dy);
void pen_down();
void pen_up();
void set_heading(double h);
void turn_right(double h);
void turn_left(double h);
void move_forward(int r);
void move_backward(int r);
void draw_box(int h, int w);
void paint_box(int h, int w);
void draw_filled_box(int h, int w, int color);
void draw_cross_mark(int r);
void paint_polygon(const int* p, int c, int n);
void clear_picture();
void clear_dialog();

// Labels at the pen position.
void label(const char* txt);
void label(const std::string& txt);
void label(int n);
void label(long n);
void label(double n);
void erase_label(const char* txt);
void erase_label(const std::string& txt);
void erase_label(int n);
void erase_label(long n);
// A label at pen position (x, y); with `color`, drawn in that colour and the
// caller's colour kept.
void label_at(int x, int y, long n);
void label_at(int x, int y, const std::string& txt);
void label_at(int x, int y, const std::string& txt, int color);
void blink_label(const char* txt, int background);
void blink_label(const std::string& txt, int background);
void blink_label(int n, int background);
void blink_label(long n, int background);
// Text forms used by the labels (also handy for prompts).
std::string int_text(long n);
std::string double_text(double n);

// Fonts.
void set_font_left(int font, int wn, int wd, int htn, int htd);
void set_font_right(int font, int wn, int wd, int htn, int htd);
void set_font_centered(int font, int wn, int wd, int htn, int htd);
void save_font_settings();
void restore_font_settings();

// Timing and pauses.
void wait_seconds(float n);
void wait_to_go_on();
// One key read (both codes of an extended key) or a click, announced as a
// continue wait.  ESC there leaves a Step by Step exercise (escape_pressed).
void read_any_key();
// `prompt` typed in the dialog, one key read, the dialog cleared.
void prompt_and_read_key(const char* prompt);

// Text helper.
std::string join_sentence(int dim, const std::string* str);
std::string join_sentence(int dim, const char* const* str);

// Animation.
void play_spiral(int wx, int wy, int limit);

}  // namespace kit
