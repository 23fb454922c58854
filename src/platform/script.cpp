/*
 * Turns script text into tokens, translates key names into key bytes and makes wrong answers out
 * of right ones. Both parse functions wrap their source in a function that yields one character at
 * a time and pass it to parse_lines, which draws lines through read_line and appends one Token for
 * each command. Key arguments go through key_bytes, which callers outside can use too. Nothing is
 * carried out here: the tokens describe what to do.
 */
#include "platform/script.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

namespace plat {

namespace script {
namespace {

struct NamedKey {
  const char* name;
  int first, second;   // second < 0: a single byte
};

// Names are in capitals because key_bytes raises its argument before comparing. The pairs with a
// leading 0 match what the SDL window delivers: UP is 0, then 72.
const NamedKey kNamedKeys[] = {
    {"ENTER", 13, -1}, {"ESC", 27, -1},  {"TAB", 9, -1},   {"SPACE", 32, -1}, {"BACKSPACE", 8, -1},
    {"UP", 0, 72},     {"DOWN", 0, 80},  {"LEFT", 0, 75},  {"RIGHT", 0, 77},  {"HOME", 0, 71},
    {"END", 0, 79},    {"PGUP", 0, 73},  {"PGDN", 0, 81},  {"INS", 0, 82},    {"DEL", 0, 83},
    {"F1", 0, 59},     {"F2", 0, 60},    {"F3", 0, 61},    {"F4", 0, 62},     {"F5", 0, 63},
    {"F6", 0, 64},     {"F7", 0, 65},    {"F8", 0, 66},    {"F9", 0, 67},     {"F10", 0, 68},
    {"F11", 0, 133},   {"F12", 0, 134},  {"SHIFT+TAB", 0, 15},
};

bool printable(char c) { return c >= 32 && c <= 126; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  return s.substr(b, e - b);
}

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Splits the arguments after the command word; a word starting with '#'
// begins a trailing comment, except as the argument of `key` ("key #").
std::vector<std::string> words(const std::string& rest, bool first_may_be_hash) {
  std::istringstream is(rest);
  std::vector<std::string> out;
  for (std::string w; is >> w;) {
    // `10 20 #note` gives two words. After `key` a lone `#` in first place is the key itself,
    // while `##` there still starts a comment.
    if (w[0] == '#' && !(first_may_be_hash && out.empty() && w.size() == 1)) break;
    out.push_back(w);
  }
  return out;
}

// The written form of a token: the line up to a trailing comment.
std::string written(const std::string& command, const std::vector<std::string>& args) {
  std::string s = command;
  for (const auto& a : args) s += " " + a;
  return s;
}

bool parse_int(const std::string& s, int lo, int hi, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  // `12x` stops short of the end and is refused; a number too big for strtol comes back as the
  // largest or smallest long and fails the range test. `out` is untouched on failure.
  if (*end != '\0' || v < lo || v > hi) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

bool key_bytes(const std::string& name, std::vector<int>& out) {
  // Single characters come first and keep their case: `a` gives 97, while `f5` is looked up as F5
  // and gives 0, 63.
  if (name.size() == 1 && printable(name[0])) {
    out.push_back(static_cast<unsigned char>(name[0]));
    return true;
  }
  const std::string u = upper(name);
  for (const auto& k : kNamedKeys)
    if (u == k.name) {
      out.push_back(k.first);
      if (k.second >= 0) out.push_back(k.second);
      return true;
    }
  return false;
}

namespace {

// Reads the next line into `line`, without its '\n', from `next_char` (a
// character, or EOF at the end); false when nothing is left.  Reading stops
// one character past kMaxLineLength, so that a line without an end (a
// device of zeros) is never held whole: `too_long` says so.
template <class NextChar>
bool read_line(NextChar& next_char, std::string& line, bool& too_long) {
  line.clear();
  too_long = false;
  for (;;) {
    const int c = next_char();
    // A last line without a line end still counts; the call after it finds nothing and returns
    // false.
    if (c == EOF) return !line.empty();
    if (c == '\n') return true;
    // Tested after the line end, so a line of exactly kMaxLineLength characters passes and one
    // character more is refused.
    if (line.size() == kMaxLineLength) {
      too_long = true;
      return true;
    }
    line += static_cast<char>(c);
  }
}

// Skips blank and comment lines, cuts off the command word, checks its arguments and appends the
// token. It returns at the first fault and leaves the tokens before it in `out`, which is not
// cleared at the start either.
template <class NextChar>
bool parse_lines(NextChar next_char, std::vector<Token>& out, std::string& error) {
  int n = 0;
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(n) + ": " + what;
    return false;
  };
  bool too_long = false;
  for (std::string raw; read_line(next_char, raw, too_long);) {
    ++n;
    if (too_long) return fail("longer than " + std::to_string(kMaxLineLength) + " characters");
    // Lines may end in CR LF. The CR must go before `type` reads `raw`, where it would be refused
    // as not printable.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    // Blank lines and comments are already skipped and do not count towards the limit; tokens that
    // were in `out` before the call do.
    if (out.size() == kMaxTokens) return fail("a script holds at most " + std::to_string(kMaxTokens) + " tokens");

    size_t sp = 0;
    while (sp < line.size() && !std::isspace(static_cast<unsigned char>(line[sp]))) ++sp;
    const std::string cmd = line.substr(0, sp);
    // Holds the word in capitals, so commands match in any case; `cmd` keeps the spelling for
    // messages.
    const std::string lcmd = upper(cmd);
    Token t;
    t.line = n;

    if (lcmd == "TYPE") {
      // The rest of the line after the one blank that follows the word, blanks
      // and tabs included (a tab types TAB).
      // (The word starts where the trimmed line does: after any white space.)
      size_t start = 0;
      while (start < raw.size() && std::isspace(static_cast<unsigned char>(raw[start]))) ++start;
      // The 5 is the four letters of the word and one blank: `type`, two blanks and `a` types a
      // blank and an a. A `#` here is text, not a comment.
      std::string text = raw.size() > start + 5 ? raw.substr(start + 5) : "";
      if (text.empty()) return fail("'type' needs the text to type");
      for (char c : text) {
        if (!printable(c) && c != '\t') return fail("'type' text holds a character that is not printable");
        t.keys.push_back(static_cast<unsigned char>(c));
      }
      t.kind = Kind::Type;
      t.text = raw.substr(start);  // trailing blanks are typed too
      out.push_back(t);
      continue;
    }
    if (lcmd == "SHOT") {
      // The whole rest of the line is the path, so blanks and `#` inside it belong to the name.
      t.path = trim(line.substr(sp));
      if (t.path.empty()) return fail("'shot' needs a file name");
      t.kind = Kind::Shot;
      t.text = "shot " + t.path;
      out.push_back(t);
      continue;
    }

    const std::vector<std::string> args = words(line.substr(sp), lcmd == "KEY");
    t.text = written(cmd, args);
    if (lcmd == "KEY") {
      if (args.size() != 1) return fail("'key' needs exactly one key");
      if (!key_bytes(args[0], t.keys)) return fail("unknown key '" + args[0] + "'");
      t.kind = Kind::Key;
    } else if (lcmd == "CLICK" || lcmd == "PRESS" || lcmd == "RELEASE" || lcmd == "MOVE") {
      if (args.size() != 2) return fail("'" + cmd + "' needs X and Y");
      if (!parse_int(args[0], 0, 639, t.x)) return fail("X must be a whole number from 0 to 639");
      if (!parse_int(args[1], 0, 349, t.y)) return fail("Y must be a whole number from 0 to 349");
      t.kind = lcmd == "CLICK" ? Kind::click : lcmd == "PRESS" ? Kind::press
             : lcmd == "RELEASE" ? Kind::release : Kind::Move;
    } else if (lcmd == "DURING") {
      const std::string what = args.empty() ? "" : upper(args[0]);
      if (what == "KEY") {
        if (args.size() != 2) return fail("'during key' needs exactly one key");
        if (!key_bytes(args[1], t.keys)) return fail("unknown key '" + args[1] + "'");
        t.kind = Kind::DuringKey;
      } else if (what == "CLICK") {
        // The word `click` is args[0], so the coordinates follow in args[1] and args[2].
        if (args.size() != 3) return fail("'during click' needs X and Y");
        if (!parse_int(args[1], 0, 639, t.x)) return fail("X must be a whole number from 0 to 639");
        if (!parse_int(args[2], 0, 349, t.y)) return fail("Y must be a whole number from 0 to 349");
        t.kind = Kind::DuringClick;
      } else {
        return fail("'during' needs 'key NAME' or 'click X Y'");
      }
    } else if (lcmd == "RIGHT" || lcmd == "WRONG" || lcmd == "GO") {
      if (!args.empty()) return fail("'" + cmd + "' takes no argument");
      t.kind = lcmd == "RIGHT" ? Kind::Right : lcmd == "WRONG" ? Kind::Wrong : Kind::Go;
    } else if (lcmd == "PLAY") {
      const std::string how = args.size() == 1 ? upper(args[0]) : "";
      if (how != "RIGHT" && how != "WRONG") return fail("'play' needs 'right' or 'wrong'");
      t.kind = how == "RIGHT" ? Kind::PlayRight : Kind::PlayWrong;
    } else {
      return fail("unknown token '" + cmd + "'");
    }
    out.push_back(t);
  }
  return true;
}

}  // namespace

bool parse(const std::string& source, std::vector<Token>& out, std::string& error) {
  size_t at = 0;
  // The cast keeps a byte of 255 apart from EOF, which a signed char could equal.
  return parse_lines([&] { return at < source.size() ? static_cast<unsigned char>(source[at++]) : EOF; }, out,
                     error);
}

bool parse(std::FILE* file, std::vector<Token>& out, std::string& error) {
  int read_error = 0;
  const bool parsed = parse_lines(
      [&] {
        const int c = std::getc(file);
        if (c == EOF && std::ferror(file)) read_error = errno;
        return c;
      },
      out, error);
  // To parse_lines a read error looks like the end of the file, so it is checked first and
  // replaces whatever the parser reported. Its errno was saved at the failing read, before later
  // calls could change it.
  if (std::ferror(file)) {
    error = std::strerror(read_error);
    return false;
  }
  return parsed;
}

// Scans from the end, so the last digit decides even when letters follow it: `3/4` becomes `3/5`,
// `19` becomes `18`.
std::string wrong_answer(const std::string& right) {
  std::string s = right;
  for (size_t i = s.size(); i-- > 0;)
    if (std::isdigit(static_cast<unsigned char>(s[i]))) {
      s[i] = s[i] == '9' ? '8' : static_cast<char>(s[i] + 1);
      return s;
    }
  for (size_t i = s.size(); i-- > 0;) {
    const char c = s[i];
    if (!std::isalpha(static_cast<unsigned char>(c))) continue;
    const bool up = std::isupper(static_cast<unsigned char>(c));
    const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // `y` and `n` swap, `z` wraps to `a`, and other letters move one on: `Yes` becomes `Yet`.
    char w = l == 'y' ? 'n' : l == 'n' ? 'y' : l == 'z' ? 'a' : static_cast<char>(l + 1);
    s[i] = up ? static_cast<char>(std::toupper(static_cast<unsigned char>(w))) : w;
    return s;
  }
  // With neither digit nor letter a 1 is added, so the result still differs: `?` becomes `?1`, and
  // an empty answer becomes `1`.
  return s + "1";
}

}  // namespace script

}  // namespace plat
