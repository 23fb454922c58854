// Bevelled windows, push-buttons and the one-line output box.
#pragma once

namespace ui {

enum PushState { kUnpushed = 0, kPushed = 1 };

class Window {
 public:
  Window* owner_window;
  int left, top, right, bottom;
  int width, height;
  int bevel_width;
  int bevel_color, face_color;

  Window(Window* ptro, int l, int t, int w, int h, int dc, int cc);
  void display();
  void paint_over(int c);

 protected:
  void place(Window* ptro, int l, int t, int w, int h, int dc, int cc);
};

// The whole screen as owner: windows owned by it use absolute coordinates.
#define SCREEN (static_cast<Window*>(nullptr))

class Button : public Window {
 public:
  char text[50];
  PushState push_state;
  int label_color;

  Button(Window* ptro = SCREEN, int l = 160, int t = 40, int w = 40, int h = 30,
         const char* tx = "", int dc = 8, int cc = 7, int tc = 15);
  void init(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc);
  void display(int wn, int wd, int pos, int upper_bevel_color, int lower_bevel_color);
  void display_mode_switch(int c1, int c2);
  void paint_bevel(int c1, int c2);
  void press();
  void release();
  void track_drag(int x, int y);
  bool contains_point(int x, int y) const;
  void click();
  // Centre of the face, where a scripted click lands.
  int center_x() const { return left + width / 2; }
  int center_y() const { return top + height / 2; }
};

class Border : public Window {
 public:
  Border(Window* ptro, int l, int t, int w, int h, int dc, int cc);
};

class Output : public Border {
 public:
  char text[80];
  Output(Window* ptro, int l, int t, int w, int h, int dc, int cc);
  void show_text(const char* ptrstring, int color, int pos);
};

// The click every accepted key and button makes: 500 Hz for 10 ms.
void click_sound();
// The refusal: a 100 ms pause, then 200 Hz for 300 ms.
void error_beep();

}  // namespace ui
