// Text windows: framed rectangles that type wrapped text and read short answers.
#pragma once
#include <string>

namespace ui {

class Textwin {
 public:
  int LEFT, TOP, RIGHT, BOTTOM;
  int TX, TY;
  int TL, TR;
  int LINES, MAXLINES, MAXCHARS, VSPACING;
  int BoxWidth, BoxHeight;
  int BACK_COLOR, TEXT_COLOR;
  int FONTX, FONTY;

  Textwin(int L, int T, int R, int B, int bc, int tc, int fx, int fy);
  void init(int fx, int fy, int vspacing);
  void Display();
  void TYP(const char* txt);
  void TYP(const std::string& txt) { TYP(txt.c_str()); }
  void TYP(long n);
  void TYP(int n) { TYP(static_cast<long>(n)); }
  void PRT(const char* txt);
  void PRT(const std::string& txt) { PRT(txt.c_str()); }
  void PRT(long n);
  void PRT(int n) { PRT(static_cast<long>(n)); }
  std::string READ();
  void clear();
  void Remove(int color);
  void SetColor(int color);
  static void CopyStr(char* str, int dest, int source);
};

// The standard frame of a text window (also used behind the keypad).
void SHOW_TEXT_WINDOW(int l, int t, int r, int b, int c);

}  // namespace ui
