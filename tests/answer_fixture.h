// A fixture for the answer-entry and exercise-flow services: a console
// backend on a virtual clock that records the speaker's tones, a record of
// every text drawn (with its colour), the shared buttons and text windows set
// up as at start-up, and, with `mouse`, the mouse queue installed.
#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/console.h"
#include "platform/graphics.h"
#include "services/pen.h"
#include "shell/shell.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace shell;

namespace answer_fixture {

struct Drawn {
  std::string text;
  int color;
};

inline std::vector<Drawn> drawn;
inline std::vector<unsigned> tones;
inline int64_t clock_us = 0;
inline bool starved = false;

// A wait for input with nothing left to read: the test gave too little.  Esc
// and Enter (or a click on the keypad's Quit key) end whatever is reading.
inline void starve() {
  starved = true;
  if (mouse_mode) {
    const Button& q = keypad_buttons[12];
    plat::deliver_mouse(2, 1, q.center_x(), q.center_y(), 0, 0);
    plat::deliver_mouse(4, 0, q.center_x(), q.center_y(), 0, 0);
  } else {
    plat::deliver_key(27);
    plat::deliver_key(13);
  }
}

inline const plat::Backend kBackend = {
    [](const uint8_t*, const gfx::Rgb*) {},
    [](plat::WaitKind kind, int64_t deadline) {
      if (kind != plat::WaitKind::Pause && kind != plat::WaitKind::Animation)
        starve();
      else if (deadline > clock_us)
        clock_us = deadline;
    },
    [](unsigned hz) {
      if (hz) tones.push_back(hz);
    },
    [] { return clock_us; },
    [] { return 0L; },
    [](bool) {},
    [](int) {},
    [](int) {},
};

class Services : public ::testing::Test {
 protected:
  // With a mouse the keypad is worked by clicks, without one by keys.
  void start(bool mouse) {
    int d = kEga, m = kEgaHigh;
    initgraph(&d, &m, "");
    plat::Options opts;
    opts.keyboard_only = !mouse;
    plat::use_backend(&kBackend, opts);
    mouse_mode = reset_driver() != 0;
    if (mouse_mode) install_event_queue(100, 7);
    dialog_window.init(5, 10, 0);
    small_prompt_window.init(45, 100, 2);
    large_prompt_window.init(45, 100, 1);
    configure_buttons();
    set_font_right(3, 4, 5, 3, 5);
    setcolor(kWhite);
    step_by_step_mode = false;
    exercise_code = 1010;
    problems_correct = problems_done = 0;
    background_color = kLightBlue;
    drawn.clear();
    tones.clear();
    starved = false;
    gfx::set_text_hook([](int, int, int color, int, int, int, const char* text) {
      if (*text) drawn.push_back({text, color});
    });
  }
  void TearDown() override {
    gfx::set_text_hook(nullptr);
    if (mouse_mode) remove_event_queue();
    mouse_mode = false;
    plat::use_backend(nullptr, plat::Options{});
    EXPECT_FALSE(starved) << "the code under test wanted more input than the test gave";
  }
  static void keys(const std::string& s) {
    for (char c : s) plat::deliver_key(static_cast<unsigned char>(c));
  }
  static void click(const Button& b) {
    plat::deliver_mouse(2, 1, b.center_x(), b.center_y(), 0, 0);
    plat::deliver_mouse(4, 0, b.center_x(), b.center_y(), 0, 0);
  }
  static int count_tones(unsigned hz) {
    int n = 0;
    for (unsigned t : tones) n += t == hz;
    return n;
  }
  // The texts drawn in a colour other than the background (the visible ones).
  static std::vector<std::string> shown() {
    std::vector<std::string> out;
    for (const auto& d : drawn)
      if (d.color != background_color) out.push_back(d.text);
    return out;
  }
  static bool was_drawn(const std::string& text, int color) {
    for (const auto& d : drawn)
      if (d.text == text && d.color == color) return true;
    return false;
  }
  static bool was_shown(const std::string& text) {
    for (const auto& t : shown())
      if (t == text) return true;
    return false;
  }
};

}  // namespace answer_fixture
