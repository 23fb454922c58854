// The dialog of giving pieces away, which the subtraction exercises share
// (whole numbers, decimals and fractions): whether there are enough pieces
// to give away, how to get more, and watching them go.
#pragma once
#include <functional>
#include <string>

#include "services/dialog.h"

namespace kit {

// The two lines under the question that say how to reply; the exercises
// write them in three ways, each kept.
enum class YesNoLines {
  kCapitals,              // TYPE "Y" IF YOU DO,   TYPE "N" IF YOU DO NOT:
  kCapitalsWithoutComma,  // TYPE "Y" IF YOU DO    TYPE "N" IF YOU DO NOT:
  kSentenceCase,          // Type "Y" if you do,   Type "N" if you do not:
};

// "Do you have enough WHAT to give away?" ("ones", "tenths", "of those size
// pieces"), the reply lines, and the reply read under `rule`, yes being
// right when `enough`: "CORRECT!" when right; otherwise `explain_wrong` says
// why in the dialog, then a key press.  True when the reply was right.
bool ask_enough_to_give_away(const std::string& what, bool enough, YesNoRule rule, YesNoLines lines,
                             const std::function<void()>& explain_wrong);
// The same question about `have` pieces of which `need` are to go (enough
// when have >= need), with the explanation of the column subtractions: "Sorry,
// you only have HAVE WHAT but you need to give NEED away.", or "Sorry." and
// "You do have enough WHAT.".
bool ask_enough_to_give_away(const std::string& what, int have, int need, YesNoRule rule, YesNoLines lines);

// "How do you get more WHAT?" with three numbered choices: `way` (such as
// "Break a ten into ones.") as choice `way_number` (1 or 2), "Subtract HAVE
// from NEED." as the other of the two, and "(3)  It can't be done."; judged
// by ask_numbered_choice, the way being the correct action.  True when right.
bool ask_how_to_get_more(const std::string& what, int have, int need, int way_number, const std::string& way);

// "How many WHAT will you have left after you give GIVEN away: " typed into
// the dialog, the answer read at the pen point (x, y) in the current colour.
void ask_how_many_left(const std::string& what, int given, int x, int y, double answer);

// "Watch as your WHAT are given away.", a key press, `animation`, then "The
// WHAT you have left are in red." and a key press.
void watch_giving_away(const std::string& what, const std::function<void()>& animation);

}  // namespace kit
