// The keypad reader of Final Answer Only, fed by the keyboard: whatever keys
// arrive, the answer it returns is one a pupil can type on the keypad in use
// (digits; "." on the decimal keypad; "/" and blanks on the fraction keypad),
// with at most one point or slash, and it reads as a number or a fraction.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fractions/fraction.h"
#include "mouse/mouse.h"
#include "platform/backend.h"
#include "platform/graphics.h"
#include "services/answer.h"
#include "state/globals.h"

using namespace gfx;
using namespace mouse;
using namespace ui;
using namespace state;
using namespace kit;
using namespace frac;

namespace {

int64_t clock_us = 0;

// Input runs out: Esc ends the reading.
const plat::Backend kBackend = {
    [](const uint8_t*, const gfx::Rgb*) {},
    [](plat::WaitKind kind, int64_t deadline) {
      if (kind != plat::WaitKind::Pause && kind != plat::WaitKind::Animation)
        plat::deliver_key(27);
      else if (deadline > clock_us)
        clock_us = deadline;
    },
    [](unsigned) {},
    [] { return clock_us; },
    [] { return 0L; },
    [](bool) {},
    [](int) {},
    [](int) {},
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  int d = kEga, m = kEgaHigh;
  initgraph(&d, &m, "");
  plat::Options opts;
  opts.keyboard_only = true;
  plat::use_backend(&kBackend, opts);
  mouse_mode = false;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int button_count = 13 + data[0] % 3;  // the whole-number, decimal or fraction keypad
  keypad_key_count = button_count;
  for (size_t i = 1; i < size && i < 200; ++i) plat::deliver_key(data[i]);
  plat::deliver_key('\r');
  exercise_code = 1010;
  moveto(300, 100);
  const std::string text = read_keyboard_answer(button_count);
  const char* allowed = button_count == 13 ? "0123456789" : button_count == 14 ? "0123456789." : "0123456789/ ";
  if (text.find_first_not_of(allowed) != std::string::npos) std::abort();
  if (text.find('.') != text.rfind('.') || text.find('/') != text.rfind('/')) std::abort();
  // Ten digits at most, then one blank and one slash.
  if (text.size() > 12) std::abort();
  if (button_count == 15) parse_fraction(text);
  else answer_value(text);
  // Whatever was left unread goes before the next run.
  while (plat::peek_key() >= 0) plat::getch();
  return 0;
}
