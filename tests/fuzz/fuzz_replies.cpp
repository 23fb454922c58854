// The readers of the dialog's replies: numbered choices and yes/no.  A
// choice's number written out reads back as the same choice; a reply is
// never both yes and no; the whole-word reading is the stricter one.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/answer.h"
#include "services/dialog.h"

using namespace kit;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string reply(reinterpret_cast<const char*>(data), size);
  const long choice = CHOICE_VALUE(reply);
  if (CHOICE_VALUE(std::to_string(choice)) != choice) std::abort();
  for (YesNoRule rule : {YesNoRule::WORD, YesNoRule::FIRST_LETTER})
    if (YES_NO_MATCHES(reply, true, rule) && YES_NO_MATCHES(reply, false, rule)) std::abort();
  for (bool yes : {true, false})
    if (YES_NO_MATCHES(reply, yes, YesNoRule::WORD) && !YES_NO_MATCHES(reply, yes, YesNoRule::FIRST_LETTER))
      std::abort();
  // The first word is what both readings look at; it has no blanks.
  if (FIRST(reply).find(' ') != std::string::npos) std::abort();
  return 0;
}
