// The help page.  The console hands F1 (and the "?" button's press, turned
// into F1) to open_help wherever the program reads input; the page saves the
// picture and the drawing settings, shows a framed text window, waits for its
// closing key or click (used up by the wait), and puts everything back.  Which page is shown comes from the shell's place, the exercise code,
// the mode and the last prompt the program announced.
#include "shell/help.h"

#include <array>
#include <vector>

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/settings.h"
#include "shell/exercise_table.h"
#include "state/globals.h"
#include "toolkit/textwin.h"

using namespace gfx;
using namespace state;

namespace shell {

namespace {

// The "?" button, in the top right corner, drawn only where that corner is
// one plain colour (a screen that uses it keeps it).
constexpr int kButtonLeft = 621, kButtonTop = 2, kButtonRight = 637, kButtonBottom = 16;
constexpr int kButtonWidth = kButtonRight - kButtonLeft + 1, kButtonHeight = kButtonBottom - kButtonTop + 1;
// The plain margin the corner needs around the button.
constexpr int kCornerLeft = kButtonLeft - 3, kCornerBottom = kButtonBottom + 3;

// The shell's place and the page's state live for the whole run: the place
// is set as the shell moves between its screens, the page is open between a
// key and the one that closes it, the button is pressed between a press on it
// and the release that follows.
HelpPlace place = HelpPlace::kWelcome;
bool page_open = false;
bool button_pressed = false;
std::array<uint8_t, kButtonWidth * kButtonHeight> button_picture{};   // the button as last drawn
bool button_drawn = false;

uint8_t pixel_at(int x, int y) { return framebuffer()[y * kScreenWidth + x]; }

bool corner_is_plain() {
  const uint8_t c = pixel_at(kCornerLeft, 0);
  for (int y = 0; y <= kCornerBottom; ++y)
    for (int x = kCornerLeft; x < kScreenWidth; ++x)
      if (pixel_at(x, y) != c) return false;
  return true;
}

bool button_shown() {
  if (!button_drawn) return false;
  for (int y = 0; y < kButtonHeight; ++y)
    for (int x = 0; x < kButtonWidth; ++x)
      if (pixel_at(kButtonLeft + x, kButtonTop + y) != button_picture[y * kButtonWidth + x]) return false;
  return true;
}

// The drawing settings the page and the button change, put back exactly as
// they were (the user character size too: a text window's, while it reads
// an answer, is not the program's current one).
struct SavedDrawing {
  ViewportSettings viewport{};
  FillSettings fill{};
  LineSettings lines{};
  TextSettings text{};
  int color = 0, x = 0, y = 0;
  int mult_x = 1, div_x = 1, mult_y = 1, div_y = 1;
  SavedDrawing() {
    getviewsettings(&viewport);
    getfillsettings(&fill);
    getlinesettings(&lines);
    gettextsettings(&text);
    getusercharsize(&mult_x, &div_x, &mult_y, &div_y);
    color = getcolor();
    x = getx();
    y = gety();
  }
  void restore() const {
    setviewport(viewport.left, viewport.top, viewport.right, viewport.bottom, viewport.clip);
    setfillstyle(fill.pattern, fill.color);
    setlinestyle(lines.linestyle, lines.upattern, lines.thickness);
    settextstyle(text.font, text.direction, text.char_size);
    settextjustify(text.horiz, text.vert);
    setusercharsize(mult_x, div_x, mult_y, div_y);
    setcolor(color);
    moveto(x, y);
  }
};

// A raised grey button with a question mark drawn in strokes.
void draw_button() {
  const SavedDrawing saved;
  setviewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 1);
  setlinestyle(kSolidLine, 0, kNormalWidth);
  setfillstyle(kSolidFill, kLightGray);
  bar(kButtonLeft, kButtonTop, kButtonRight, kButtonBottom);
  setcolor(kWhite);
  line(kButtonLeft, kButtonTop, kButtonRight, kButtonTop);
  line(kButtonLeft, kButtonTop, kButtonLeft, kButtonBottom);
  setcolor(kDarkGray);
  line(kButtonLeft, kButtonBottom, kButtonRight, kButtonBottom);
  line(kButtonRight, kButtonTop, kButtonRight, kButtonBottom);
  setcolor(kBlue);
  const int cx = (kButtonLeft + kButtonRight) / 2;
  line(cx - 3, 6, cx - 2, 5);
  line(cx - 2, 5, cx + 2, 5);
  line(cx + 2, 5, cx + 3, 6);
  line(cx + 3, 6, cx + 3, 8);
  line(cx + 3, 8, cx, 10);
  line(cx, 10, cx, 11);
  line(cx, 13, cx, 14);
  saved.restore();
  for (int y = 0; y < kButtonHeight; ++y)
    for (int x = 0; x < kButtonWidth; ++x)
      button_picture[y * kButtonWidth + x] = pixel_at(kButtonLeft + x, kButtonTop + y);
  button_drawn = true;
}

// Before each wait for input: the mouse may reach the button, so show it.
void show_button_if_free() {
  if (!mouse_mode || page_open || button_shown() || !corner_is_plain()) return;
  draw_button();
}

bool on_button(int x, int y) {
  return x >= kButtonLeft && x <= kButtonRight && y >= kButtonTop && y <= kButtonBottom;
}

// The console's mouse hook: the press on the button asks for the page, and
// it and its release reach nothing else.
bool button_event(unsigned cond, int x, int y) {
  if (page_open) return false;
  if (button_pressed) {
    if (cond & 4) button_pressed = false;
    return (cond & (2 | 4)) != 0;
  }
  if ((cond & 2) && on_button(x, y) && button_shown()) {
    button_pressed = true;
    return true;
  }
  return false;
}

// The screens the page tells apart, and their pages: what the mouse and the
// keys do there and how to leave (a kiosk's menu has no way out).
enum class Screen { kWelcome, kPupils, kMainMenu, kTopicMenu, kSubMenu, kBoardGame, kNewProblemDialog,
                    kNewProblemButton, kGoingOn, kKeypad, kStepByStep, kTypedAnswer };

struct Page {
  Screen screen;
  const char* title;
  std::array<const char*, 3> mouse;   // unused lines are nullptr
  std::array<const char*, 4> keys;
  const char* leaving_mouse;
  const char* leaving_keys;
  bool leaves_numbrook;               // the way out ends the run: none in a kiosk
};

constexpr const char* kMoveHighlight = "TAB, the SPACEBAR or the Down arrow moves the highlight,";
constexpr const char* kMoveBack = "Shift+TAB or the Up arrow moves it back.";
constexpr const char* kModeButton = "The long button at the bottom switches the mode.";
constexpr const char* kModeKeys = "A or S switches the mode.";
constexpr const char* kGoOnByClick = "Click Continue (or press the SPACEBAR) to go on.";
constexpr const char* kGoOnByKey = "Press the SPACEBAR to go on.";

const Page kPages[] = {
    {Screen::kWelcome, "Help: welcome", {kGoOnByClick}, {kGoOnByKey}, nullptr, nullptr, false},
    {Screen::kPupils, "Help: Who is practising?", {"Click your name."},
     {kMoveHighlight, kMoveBack, "ENTER chooses your name."}, "Quit leaves Numbrook.", "ESC leaves Numbrook.", true},
    {Screen::kMainMenu, "Help: the main menu", {"Click a topic to see its exercises.", kModeButton},
     {kMoveHighlight, kMoveBack, "ENTER chooses a topic to see its exercises.", kModeKeys},
     "Quit leaves Numbrook.", "ESC leaves Numbrook.", true},
    {Screen::kTopicMenu, "Help: a topic menu", {"Click an exercise to start it.", kModeButton},
     {kMoveHighlight, kMoveBack, "ENTER chooses an exercise to start it.", kModeKeys},
     "Quit goes back to the main menu.", "ESC goes back to the main menu.", false},
    {Screen::kSubMenu, "Help: the exercise's menu", {"Click a part of the exercise to start it.", kModeButton},
     {kMoveHighlight, kMoveBack, "ENTER chooses a part of the exercise to start it.", kModeKeys},
     "Quit goes back to the topic menu.", "ESC goes back to the topic menu.", false},
    {Screen::kBoardGame, "Help: the board game", {"Click your number, then the operation in the yellow circle."},
     {"Type the keys of your number, then press ENTER."}, "Quit leaves the game.", "ESC leaves the game.", false},
    {Screen::kNewProblemDialog, "Help: a new problem?", {"Type Y and press ENTER for a new problem."},
     {"Type Y and press ENTER for a new problem."}, "Type N and press ENTER to go back to the menu.",
     "Type N and press ENTER to go back to the menu.", false},
    {Screen::kNewProblemButton, "Help: a new problem?", {"Click Next Problem (or press the SPACEBAR) for another."},
     {"Press the SPACEBAR for a new problem."}, "Quit shows your score and goes back to the menu.",
     "ESC shows your score and goes back to the menu.", false},
    {Screen::kGoingOn, "Help: going on", {kGoOnByClick}, {kGoOnByKey}, nullptr, nullptr, false},
    {Screen::kKeypad, "Help: Final Answer Only",
     {"Click the keypad's keys to make your answer, then Enter.", "C clears the answer.  Your answers are scored."},
     {}, "Quit leaves the exercise.", nullptr, false},
    {Screen::kStepByStep, "Help: Step by Step",
     {"Type your reply at the bottom and press ENTER.", "BACKSPACE rubs out the last letter."},
     {"Type your reply at the bottom and press ENTER.", "BACKSPACE rubs out the last letter."},
     "ESC leaves the exercise.", "ESC leaves the exercise.", false},
    {Screen::kTypedAnswer, "Help: Final Answer Only",
     {"Type your answer: digits, the point or the fraction bar.", "C clears it, ENTER gives it.  Your answers are scored."},
     {"Type your answer: digits, the point or the fraction bar.", "C clears it, ENTER gives it.  Your answers are scored."},
     "ESC leaves the exercise.", "ESC leaves the exercise.", false},
};

// Inside an exercise: the board game, else the prompt last announced.
Screen exercise_screen() {
  const plat::Announcement wait = plat::last_announcement();
  if (exercise_code / 1000 == 5) return Screen::kBoardGame;
  if (wait.kind == plat::Announced::kNext) return step_by_step_mode ? Screen::kNewProblemDialog : Screen::kNewProblemButton;
  if (wait.kind == plat::Announced::kContinue) return Screen::kGoingOn;
  if (wait.kind == plat::Announced::kAnswer && wait.via == plat::AnswerVia::kKeypad && mouse_mode) return Screen::kKeypad;
  return step_by_step_mode ? Screen::kStepByStep : Screen::kTypedAnswer;
}

Screen screen_in_front() {
  switch (place) {
    case HelpPlace::kWelcome: return Screen::kWelcome;
    case HelpPlace::kPupils: return Screen::kPupils;
    case HelpPlace::kMainMenu: return Screen::kMainMenu;
    case HelpPlace::kItems: break;
  }
  if (exercise_code % 1000 == 0) return Screen::kTopicMenu;
  const ExerciseInfo* item = find_exercise(exercise_code);
  if (item != nullptr && item->own_screen && exercise_code % 10 == 0 && exercise_code / 1000 != 5)
    return Screen::kSubMenu;
  return exercise_screen();
}

// Shows the page until its closing key or click.
// The window is as tall as its lines need, in the middle of the screen.
void show_page() {
  const std::vector<std::string> lines = help_lines();
  ui::Textwin measure(0, 0, 0, 0, kWhite, kBlack, 5, 10);
  measure.init(5, 10, 3);
  const int height = static_cast<int>(lines.size()) * measure.line_pitch + 16;
  const int top = (kScreenHeight - height) / 2;
  ui::Textwin page(60, top, 580, top + height, kWhite, kBlack, 5, 10);
  page.init(5, 10, 3);
  page.display();
  page.clear();
  for (const std::string& l : lines) page.print_line(l);
}

// Waits for ESC, F1 (any extended key: the wait hands out no scan code),
// ENTER, the space bar or a click; other keys are ignored.
void wait_for_closing() {
  for (;;) {
    const int c = plat::wait_key_or_click();
    if (c == -1 || c == 0 || c == 27 || c == 13 || c == ' ') return;
  }
}

// The console's F1 hook.
bool open_help() {
  if (page_open) return false;
  page_open = true;
  plat::hold_announcement();
  std::vector<uint8_t> picture(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  save_screen(picture.data());
  const SavedDrawing drawing;
  setviewport(0, 0, kScreenWidth - 1, kScreenHeight - 1, 1);
  show_page();
  wait_for_closing();
  restore_screen(picture.data());
  drawing.restore();
  plat::release_announcement();
  page_open = false;
  return true;
}

}  // namespace

void set_help_place(HelpPlace p) { place = p; }

std::vector<std::string> help_lines() {
  const Screen screen = screen_in_front();
  const Page* page = &kPages[0];
  for (const Page& p : kPages)
    if (p.screen == screen) page = &p;
  std::vector<std::string> out{page->title};
  if (mouse_mode) {
    for (const char* l : page->mouse)
      if (l != nullptr) out.emplace_back(l);
  } else {
    for (const char* l : page->keys)
      if (l != nullptr) out.emplace_back(l);
  }
  const char* leaving = mouse_mode ? page->leaving_mouse : page->leaving_keys;
  if (leaving != nullptr && !(page->leaves_numbrook && plat::settings().kiosk)) out.emplace_back(leaving);
  for (const char* l : {"", "The two modes:", "Final Answer Only: you give only the answer, and it is scored.",
                        "Step by Step: a dialog leads you through the working.", ""})
    out.emplace_back(l);
  out.emplace_back(mouse_mode ? "To close this help: ESC, F1 or a click."
                              : "To close this help: ESC, F1, ENTER or the SPACEBAR.");
  return out;
}

void install_help() {
  plat::HelpHooks hooks;
  hooks.open = open_help;
  hooks.button = button_event;
  hooks.before_wait = show_button_if_free;
  plat::set_help_hooks(hooks);
}

}  // namespace shell
