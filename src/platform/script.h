// Scripts for headless runs: one token per line, parsed up front so that a
// faulty script is refused before the program starts.  Lines are read one at
// a time, and a line or a script beyond the bounds below is refused, so that
// reading takes little memory whatever the file holds (/dev/zero included).
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace plat {

namespace script {

// DuringKey and DuringClick (`during key NAME`, `during click X Y`) are
// applied at the first animation pause after the tokens before them.
enum class Kind { Key, Type, click, press, release, Move, Right, Wrong, Go, PlayRight, PlayWrong, Shot, DuringKey, DuringClick };

struct Token {
  Kind kind = Kind::Key;
  int line = 0;            // 1-based line in the script
  std::string text;        // the line as written, without a trailing comment and outer blanks
  std::vector<int> keys;   // Key, Type, DuringKey: key bytes (an extended key is 0, then its scan code)
  int x = 0, y = 0;        // Click, Press, Release, Move, DuringClick: screen pixel
  std::string path;        // Shot
};

// The longest line a script may have, in characters before its line end.
constexpr std::size_t kMaxLineLength = 4096;
// The most tokens a script may hold.
constexpr std::size_t kMaxTokens = 100000;

// Parses a whole script.  On a fault returns false and sets `error` to
// "line N: what is wrong".
bool parse(const std::string& source, std::vector<Token>& out, std::string& error);
// The same, read from `file` line by line up to its end.  When the file
// cannot be read, returns false with the system's reason in `error`
// (std::ferror(file) then tells the two failures apart).
bool parse(std::FILE* file, std::vector<Token>& out, std::string& error);

// The bytes one `key` argument stands for: a printable character, or a name
// such as ENTER, UP or F5 (names in any case).  False for an unknown name.
bool key_bytes(const std::string& name, std::vector<int>& out);

// A wrong answer of the same kind as `right`: the last digit changed
// (d < 9 -> d + 1, 9 -> 8); without a digit "y" <-> "n" (case kept) or
// another letter for the last letter.
std::string wrong_answer(const std::string& right);

}  // namespace script

}  // namespace plat
