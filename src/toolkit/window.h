// Bevelled windows, push-buttons and the one-line output box.
#pragma once

namespace ui {

enum buttonstatus { unpushed = 0, pushed = 1 };

class Window {
 public:
  Window* ptrOwner;
  int left, top, right, bot;
  int width, height;
  int delta;
  int deltacolor, centercolor;

  Window(Window* ptro, int l, int t, int w, int h, int dc, int cc);
  void Display();
  void Remove(int c);

 protected:
  void Place(Window* ptro, int l, int t, int w, int h, int dc, int cc);
};

// The whole screen as owner: windows owned by it use absolute coordinates.
#define SCREEN (static_cast<Window*>(nullptr))

class Button : public Window {
 public:
  char text[50];
  buttonstatus bstatus;
  int textcolor;

  Button(Window* ptro = SCREEN, int l = 160, int t = 40, int w = 40, int h = 30,
         const char* tx = "", int dc = 8, int cc = 7, int tc = 15);
  void init(Window* ptro, int l, int t, int w, int h, const char* tx, int dc, int cc, int tc);
  void Display(int wn, int wd, int pos, int dcLeft, int dcRight);
  void Display2(int c1, int c2);
  void ColorDelta(int c1, int c2);
  void Press();
  void Release();
  void Change(int x, int y);
  bool INRECT(int x, int y) const;
  void Click();
  // Centre of the face, where a scripted click lands.
  int CenterX() const { return left + width / 2; }
  int CenterY() const { return top + height / 2; }
};

class Border : public Window {
 public:
  Border(Window* ptro, int l, int t, int w, int h, int dc, int cc);
};

class Output : public Border {
 public:
  char text[80];
  Output(Window* ptro, int l, int t, int w, int h, int dc, int cc);
  void Text(const char* ptrstring, int color, int pos);
};

// The click every accepted key and button makes: 500 Hz for 10 ms.
void CLICK_SOUND();
// The refusal: a 100 ms pause, then 200 Hz for 300 ms.
void ERROR_BEEP();

}  // namespace ui
