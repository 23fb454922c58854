// The settings files: any text is read without a fault; each message names a
// line of the text; and the settings read, written back as lines, read back
// as the same settings with no message.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.h"

namespace {

// Writes out each setting that same() compares, even one at its default, so the second reading
// depends on nothing but this text. Codes 1010 and 1020 give "items = 1010, 1020, ": the reader
// has to take the trailing comma without a message.
std::string written(const plat::Settings& s) {
  const auto yes = [](bool b) { return b ? "yes" : "no"; };
  std::string items = s.items_limited ? "" : "all";
  for (const int code : s.items) items += std::to_string(code) + ", ";
  std::string pupils;
  for (const std::string& name : s.pupils) pupils += (pupils.empty() ? "" : ", ") + name;
  return "items = " + items + "\nmode = " + (s.step_by_step ? "step-by-step" : "final-answer") +
         "\nfullscreen = " + yes(s.fullscreen) + "\nsound = " + (s.sound ? "on" : "off") + "\npupils = " + pupils +
         "\nrecord = " + yes(s.record) + "\nkiosk = " + yes(s.kiosk) +
         "\nanimations = " + (s.skippable_animations ? "skippable" : "normal") + "\n";
}

// A field added to the settings belongs both here and in written(); left out here, its loss in the
// round trip goes unnoticed.
bool same(const plat::Settings& a, const plat::Settings& b) {
  return a.items_limited == b.items_limited && a.items == b.items && a.step_by_step == b.step_by_step &&
         a.fullscreen == b.fullscreen && a.sound == b.sound && a.pupils == b.pupils && a.record == b.record &&
         a.kiosk == b.kiosk && a.skippable_animations == b.skippable_animations;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  plat::Settings s;
  std::vector<std::string> messages;
  plat::read_settings(text, "f", s, messages);
  // Counts from 1 because the last line needs no newline: "a\nb" has 2 lines, an empty text 1.
  size_t lines = 1;
  for (const char c : text) lines += c == '\n';
  for (const std::string& m : messages) {
    // "f:LINE: ...", LINE within the text.
    if (m.rfind("f:", 0) != 0) std::abort();
    // The search starts past "f:", so in "f:12: ..." it finds the colon at 4 and the number is the
    // 2 characters from 2.
    const size_t colon = m.find(": ", 2);
    if (colon == std::string::npos) std::abort();
    // Without leading digits strtol gives 0, which the range check rejects.
    const long line = std::strtol(m.substr(2, colon - 2).c_str(), nullptr, 10);
    if (line < 1 || static_cast<size_t>(line) > lines) std::abort();
  }
  // A line may cause one message at most.
  if (messages.size() > lines) std::abort();
  plat::Settings again;
  std::vector<std::string> none;
  plat::read_settings(written(s), "w", again, none);
  if (!none.empty() || !same(s, again)) std::abort();
  return 0;
}
