// The "Who is practising?" screen after the welcome: a menu of the pupils'
// names in the program's own style (clicks, or TAB/ENTER without a mouse).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/settings.h"
#include "services/menu.h"
#include "services/pen.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace ui;
using namespace state;
using namespace kit;

namespace shell {

namespace {

constexpr int kMostPupils = 10;

}  // namespace

std::string choose_pupil(const std::vector<std::string>& names) {
  const int n = std::min(static_cast<int>(names.size()), kMostPupils);
  if (n == 0) return "";
  // The names' buttons: one column of five like the main menu's, two for more.
  Button pupil_buttons[kMostPupils];
  for (int i = 0; i < n; ++i) {
    const char* name = names[static_cast<size_t>(i)].c_str();
    if (n <= 5)
      pupil_buttons[i].init(SCREEN, 150, 85 + 40 * i, 340, 30, name, 8, 7, 15);
    else
      pupil_buttons[i].init(SCREEN, i < 5 ? 50 : 330, 85 + 40 * (i % 5), 260, 30, name, 8, 7, 15);
  }
  const bool quit = !plat::settings().kiosk;   // a kiosk is never left
  show_menu(n, pupil_buttons, {"Who is practising?", {}, false, quit});
  if (!mouse_mode) {
    setcolor(kYellow);
    set_font_centered(3, 2, 5, 32, 100);
    settextjustify(kCenterText, kCenterText);
    outtextxy(333, 292, "Use TAB or the SPACEBAR to highlight your name and press ENTER.");
    finish_menu_screen();
  }
  const int code_before = exercise_code;
  get_menu_choice(n, pupil_buttons, 0, false, {{}, quit});
  const int chosen = exercise_code / 1000 - 1;
  exercise_code = code_before;
  return chosen >= 0 && chosen < n ? names[static_cast<size_t>(chosen)] : "";
}

}  // namespace shell
