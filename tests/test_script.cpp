/*
 * Checks the script language that drives a headless run, mostly by handing source text to the
 * parser in this process and comparing the tokens, or the whole error message, with what is
 * expected. Two cases call the key-name table and the wrong-answer maker directly. One case
 * instead starts the program itself on script files under a memory limit and judges it by exit
 * status and stderr. Messages are compared to the last character, so a change of wording in the
 * parser has to be made here as well.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e.h"
#include "platform/script.h"

using plat::script::Kind;
using plat::script::Token;

namespace {

// EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
// After a failed parse the caller still gets a vector, so the ASSERT_EQ on its size is what stops
// a test from indexing past the end.
std::vector<Token> parse_ok(const std::string& src) {
  std::vector<Token> t;
  std::string err;
  EXPECT_TRUE(plat::script::parse(src, t, err)) << err;
  return t;
}

std::string parse_error(const std::string& src) {
  std::vector<Token> t;
  std::string err;
  EXPECT_FALSE(plat::script::parse(src, t, err)) << src;
  return err;
}

}  // namespace

TEST(Script, TokensCommentsAndBlankLines) {
  const auto t = parse_ok(
      "# a comment\n"
      "\n"
      "key a\n"
      "  key ENTER   # trailing comment\r\n"
      "key #\n"
      "key pgdn\n"
      "key F11\n"
      "type 2 3/4\t \n"
      "click 0 349\n"
      "press 639 0\n"
      "release 5 6\n"
      "move 7 8\n"
      "right\n"
      "wrong\n"
      "go\n"
      "play right\n"
      "play wrong\n"
      "shot out/screen 1.png\n");
  ASSERT_EQ(t.size(), 16u);
  EXPECT_EQ(t[0].kind, Kind::Key);
  EXPECT_EQ(t[0].keys, std::vector<int>{'a'});
  EXPECT_EQ(t[0].line, 3);
  EXPECT_EQ(t[1].keys, std::vector<int>{13});
  // The written form drops the leading blanks, the trailing comment and the carriage return.
  EXPECT_EQ(t[1].text, "key ENTER");
  EXPECT_EQ(t[1].line, 4);
  // A # standing where the key name belongs is the key itself; after a complete token, as in "key
  // ENTER   # ...", it starts a comment.
  EXPECT_EQ(t[2].keys, std::vector<int>{'#'});
  EXPECT_EQ(t[3].keys, (std::vector<int>{0, 81}));
  EXPECT_EQ(t[4].keys, (std::vector<int>{0, 133}));
  EXPECT_EQ(t[5].kind, Kind::Type);
  // Tab (9) and the blank before the line end are typed too: "type" does not trim its text.
  EXPECT_EQ(t[5].keys, (std::vector<int>{'2', ' ', '3', '/', '4', 9, ' '}));
  EXPECT_EQ(t[6].kind, Kind::click);
  EXPECT_EQ(t[6].x, 0);
  EXPECT_EQ(t[6].y, 349);
  EXPECT_EQ(t[7].kind, Kind::press);
  EXPECT_EQ(t[8].kind, Kind::release);
  EXPECT_EQ(t[9].kind, Kind::Move);
  EXPECT_EQ(t[10].kind, Kind::Right);
  EXPECT_EQ(t[11].kind, Kind::Wrong);
  EXPECT_EQ(t[12].kind, Kind::Go);
  EXPECT_EQ(t[13].kind, Kind::PlayRight);
  EXPECT_EQ(t[13].text, "play right");
  EXPECT_EQ(t[14].kind, Kind::PlayWrong);
  EXPECT_EQ(t[15].kind, Kind::Shot);
  EXPECT_EQ(t[15].path, "out/screen 1.png");
}

TEST(Script, TypedTextKeepsItsBlanksWhateverWhiteSpaceLeadsTheLine) {
  // A line led by other white space (a vertical tab) still types what follows
  // "type ", and the token's written form reads back as the same keys.
  for (const char* line : {"\v\vtype 12\n", "  type 1 2\t\n", "type\t7 \n"}) {
    const auto t = parse_ok(line);
    ASSERT_EQ(t.size(), 1u) << line;
    const auto again = parse_ok(t[0].text + "\n");
    ASSERT_EQ(again.size(), 1u) << line;
    EXPECT_EQ(again[0].keys, t[0].keys) << line;
  }
  // The loop only shows that two parses agree, which they would even if both were wrong in the
  // same way; this pins the keys themselves.
  EXPECT_EQ(parse_ok("\v\vtype 12\n")[0].keys, (std::vector<int>{'1', '2'}));
}

// A key without a character gives two values, 0 and then a code. F1 to F10 run from 59 to 68, but
// F11 and F12 are 133 and 134, so one offset cannot serve all twelve.
TEST(Script, NamedKeysGiveTheirCodes) {
  const struct { const char* name; std::vector<int> bytes; } cases[] = {
      {"ESC", {27}},      {"TAB", {9}},       {"SPACE", {32}},    {"BACKSPACE", {8}}, {"UP", {0, 72}},
      {"DOWN", {0, 80}},  {"LEFT", {0, 75}},  {"RIGHT", {0, 77}}, {"HOME", {0, 71}},  {"END", {0, 79}},
      {"PGUP", {0, 73}},  {"INS", {0, 82}},   {"DEL", {0, 83}},   {"F1", {0, 59}},    {"F10", {0, 68}},
      {"F12", {0, 134}},  {"/", {'/'}},       {"5", {'5'}},       {"SHIFT+TAB", {0, 15}}, {"shift+tab", {0, 15}},
  };
  for (const auto& c : cases) {
    std::vector<int> out;
    EXPECT_TRUE(plat::script::key_bytes(c.name, out)) << c.name;
    EXPECT_EQ(out, c.bytes) << c.name;
  }
}

// Both ends of a range are tested just outside it, 640 against 639 and 350 against 349. "1x" is
// refused, not read as 1.
TEST(Script, FaultsNameTheirLine) {
  const struct { const char* src; const char* error; } cases[] = {
      {"key a\nbogus\n", "line 2: unknown token 'bogus'"},
      {"\n\nkey NOPE\n", "line 3: unknown key 'NOPE'"},
      {"key\n", "line 1: 'key' needs exactly one key"},
      {"key a b\n", "line 1: 'key' needs exactly one key"},
      {"type\n", "line 1: 'type' needs the text to type"},
      {"click 640 10\n", "line 1: X must be a whole number from 0 to 639"},
      {"click 10 350\n", "line 1: Y must be a whole number from 0 to 349"},
      {"move 1x 2\n", "line 1: X must be a whole number from 0 to 639"},
      {"press 1\n", "line 1: 'press' needs X and Y"},
      {"right now\n", "line 1: 'right' takes no argument"},
      {"play\n", "line 1: 'play' needs 'right' or 'wrong'"},
      {"play fast\n", "line 1: 'play' needs 'right' or 'wrong'"},
      {"shot\n", "line 1: 'shot' needs a file name"},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_error(c.src), c.error) << c.src;
}

TEST(Script, ALineOrAScriptBeyondItsBoundIsRefusedWithItsLine) {
  // A line holds at most 4096 characters before its end; a script at most
  // 100000 tokens (blank lines and comments are not tokens).
  const std::string longest = "type " + std::string(4096 - 5, '7');
  // "type " is 5 characters and the sevens are 4091, so this line is exactly 4096 long and passes;
  // one more 7 makes it fail.
  const auto t = parse_ok("key a\n" + longest + "\n");
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[1].keys.size(), 4096u - 5);
  EXPECT_EQ(parse_error("key a\n" + longest + "7\nkey b\n"), "line 2: longer than 4096 characters");
  // The bound holds for comments as well, although they give no token.
  EXPECT_EQ(parse_error("# " + std::string(5000, '-') + "\n"), "line 1: longer than 4096 characters");
  // Zero bytes count as characters, and the bound applies even when no line end follows.
  EXPECT_EQ(parse_error(std::string(10000, '\0')), "line 1: longer than 4096 characters");

  std::string most;
  for (int i = 0; i < 100000; ++i) most += i % 2 ? "go\n" : "go\n\n# a comment\n";
  EXPECT_EQ(parse_ok(most).size(), 100000u);
  const int lines = 100000 + 2 * 50000;
  EXPECT_EQ(parse_error(most + "\n\ngo\n"), "line " + std::to_string(lines + 3) + ": a script holds at most 100000 tokens");
}

// The program on the script at `path` with its address space limited to
// `megabytes` (ulimit -v): its exit status and what it wrote on stderr.
struct LimitedRun {
  int status = -1;
  std::string err;
};
// The limit is set in the child shell, so the test process keeps its own memory. ulimit -v counts
// in kilobytes: 128 MB becomes 131072. With exec the program replaces the shell, so the status is
// the program's own.
LimitedRun run_limited(const std::string& path, int megabytes) {
  const std::string err_path = e2e::temp_path(".err");
  const std::string command = "ulimit -v " + std::to_string(megabytes * 1024) + "; exec " + NUMBROOK_BIN +
                              " --headless --script " + path + " 2>" + err_path;
  const int rc = std::system(command.c_str());
  LimitedRun r;
  // Death by a signal is given as 128 plus its number, the way shells report it, so it cannot pass
  // for the expected status 2.
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
  r.err = e2e::slurp(err_path);
  std::remove(err_path.c_str());
  return r;
}

TEST(ScriptFile, ReadingTakesLittleMemoryWhateverTheFile) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
  // A device that never ends a line, a file of a gigabyte whose third line
  // never ends (sparse: it takes no disk), a script of too many tokens: each
  // is refused with its line and status 2 in 128 MB of address space, far
  // less than the file.
  const std::string sparse = e2e::temp_path(".script"), many = e2e::temp_path(".script");
  std::ofstream(sparse) << "key a\nkey b\n";
  ASSERT_EQ(truncate(sparse.c_str(), 1LL << 30), 0);
  {
    // The block closes the stream, so the whole script is written out before the program reads it.
    std::ofstream f(many);
    for (int i = 0; i < 200000; ++i) f << "type a few words\n";
  }
  const struct {
    std::string path;
    std::string error;
  } cases[] = {
      {"/dev/zero", "line 1: longer than 4096 characters"},
      {sparse, "line 3: longer than 4096 characters"},
      {many, "line 100001: a script holds at most 100000 tokens"},
  };
  for (const auto& c : cases) {
    const LimitedRun r = run_limited(c.path, 128);
    EXPECT_EQ(r.status, 2) << c.path << ": " << r.err;
    // Comparing all of stderr also shows that nothing else was printed, such as a failed
    // allocation.
    EXPECT_EQ(r.err, "numbrook: script " + c.path + ": " + c.error + "\n");
  }
  std::remove(sparse.c_str());
  std::remove(many.c_str());
}

// The last character is the one that changes: a digit goes up by one, but 9 goes down to 8 so that
// the length stays the same. Letters keep their case, y and n swap, z wraps to a, and an empty
// answer becomes "1".
TEST(Script, WrongAnswerIsWrongButOfTheSameKind) {
  const struct { const char* right; const char* wrong; } cases[] = {
      {"42", "43"},   {"9", "8"},      {"19", "18"},   {"12.5", "12.6"}, {"2 3/4", "2 3/5"},
      {"-7", "-8"},   {"y", "n"},      {"n", "y"},     {"Y", "N"},       {"N", "Y"},
      {"a", "b"},     {"z", "a"},      {"Q", "R"},     {"", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::script::wrong_answer(c.right), c.wrong) << c.right;
}

TEST(Script, DuringTokens) {
  const auto t = parse_ok("during key SPACE\nDURING KEY f1 # skip\nduring click 639 349\n");
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].kind, Kind::DuringKey);
  EXPECT_EQ(t[0].keys, std::vector<int>{32});
  EXPECT_EQ(t[1].keys, (std::vector<int>{0, 59}));
  // Keywords and key names are read in either case, but the written form keeps the case of the
  // source.
  EXPECT_EQ(t[1].text, "DURING KEY f1");
  EXPECT_EQ(t[2].kind, Kind::DuringClick);
  EXPECT_EQ(t[2].x, 639);
  EXPECT_EQ(t[2].y, 349);
  struct Bad {
    const char* line;
    const char* error;
  };
  // Only key and click may follow "during"; press, a token in its own right, is refused here.
  for (const Bad& b : {Bad{"during", "'during' needs 'key NAME' or 'click X Y'"},
                       Bad{"during press 1 2", "'during' needs 'key NAME' or 'click X Y'"},
                       Bad{"during key", "'during key' needs exactly one key"},
                       Bad{"during key NOPE", "unknown key 'NOPE'"},
                       Bad{"during click 1", "'during click' needs X and Y"},
                       Bad{"during click 640 1", "X must be a whole number from 0 to 639"},
                       Bad{"during click 1 350", "Y must be a whole number from 0 to 349"}})
    EXPECT_EQ(parse_error(std::string(b.line) + "\n"), std::string("line 1: ") + b.error);
}
