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
  const long choice = choice_value(reply);
  if (choice_value(std::to_string(choice)) != choice) std::abort();
  for (YesNoRule rule : {YesNoRule::kWholeWord, YesNoRule::kFirstLetter})
    if (yes_no_matches(reply, true, rule) && yes_no_matches(reply, false, rule)) std::abort();
  for (bool yes : {true, false})
    if (yes_no_matches(reply, yes, YesNoRule::kWholeWord) && !yes_no_matches(reply, yes, YesNoRule::kFirstLetter))
      std::abort();
  // The first word is what both readings look at; it has no blanks.
  if (first_word(reply).find(' ') != std::string::npos) std::abort();
  return 0;
}
