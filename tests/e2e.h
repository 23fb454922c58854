// Drives the real program through its headless scripted mode.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <png.h>
#include <sys/wait.h>
#include <unistd.h>

namespace e2e {

// Every program this test binary starts reads its settings from places of
// the tests' own, so that the machine's and a developer's own settings never
// change a run: no machine file (NUMBROOK_SYSTEM_CONFIG names a file that is
// not there) and an empty user folder (XDG_CONFIG_HOME), removed at the end.
struct IsolatedSettings {
  char folder[64] = "/tmp/numbrook_test_config_XXXXXX";
  IsolatedSettings() {
    if (mkdtemp(folder) == nullptr) std::snprintf(folder, sizeof folder, "/nonexistent/numbrook-config");
    setenv("XDG_CONFIG_HOME", folder, 1);
    setenv("NUMBROOK_SYSTEM_CONFIG", "/nonexistent/numbrook.conf", 1);
  }
  ~IsolatedSettings() { rmdir(folder); }
};
inline IsolatedSettings isolated_settings;

struct Run {
  int status = -1;                 // exit status of the program
  std::string trace;               // the whole trace
  std::string err;                 // what it wrote to stderr
  std::vector<std::string> lines;  // the trace, one event per line
  bool has(const std::string& needle) const { return trace.find(needle) != std::string::npos; }
  // Texts drawn, in order ("text X Y ... "TEXT"" lines reduced to TEXT).
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("text ", 0) == 0) {
        auto q = l.find('"');
        if (q != std::string::npos && l.size() > q + 1) out.push_back(l.substr(q + 1, l.size() - q - 2));
      }
    return out;
  }
  // How many texts drawn are exactly `t`; whether one is.
  int count_text(const std::string& t) const {
    int k = 0;
    for (const auto& x : texts()) k += x == t;
    return k;
  }
  bool has_text(const std::string& t) const { return count_text(t) > 0; }
  // The problems the exercises made, in order (`problem CODE "TEXT"` lines
  // reduced to TEXT).
  std::vector<std::string> problems() const {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind("problem ", 0) == 0) {
        auto q = l.find('"');
        if (q != std::string::npos && l.size() > q + 1) out.push_back(l.substr(q + 1, l.size() - q - 2));
      }
    return out;
  }
  // The first line of text on which two pieces of a sentence run together
  // ("FRACTIONS,DECIMALS", "modes.You"): a clause mark between two words
  // without a blank.  Sentences are typed in text windows (triplex type,
  // left and bottom justified), a line in pieces, each drawn where the one
  // before it ended (the same y, further right), so the pieces of one line
  // are read together; one-character texts are the pupil's typing and end a
  // line, and so does a piece the pupil typed (a name echoed back: its
  // characters, punctuation after them left aside, came one by one as typed
  // keys).  "" when no line runs together.
  std::string run_together_text() const {
    static const std::regex joined("[A-Za-z][,;:!?][A-Za-z(]|[a-z][.][A-Z(]");
    static const std::regex text_line(R"(^text (-?\d+) (-?\d+) \d+ (\w+) (\w+) (\w+) \"(.*)\"$)");
    static const std::regex typed_key(R"(^input key (\S) )");
    std::string typed;
    for (const auto& l : lines) {
      std::smatch m;
      if (std::regex_search(l, m, typed_key)) typed += m.str(1);
    }
    const auto pupils_own = [&typed](std::string t) {
      while (!t.empty() && std::string(",.;:!? ").find(t.back()) != std::string::npos) t.pop_back();
      return t.size() > 1 && typed.find(t) != std::string::npos;
    };
    std::string line;
    int line_x = 0, line_y = 0;
    for (const auto& l : lines) {
      std::smatch m;
      if (!std::regex_match(l, m, text_line)) continue;
      const int x = std::stoi(m[1]), y = std::stoi(m[2]);
      const std::string t = m[6], style = std::string(m[3]) + " " + std::string(m[4]) + " " + std::string(m[5]);
      if (style != "triplex left bottom") continue;
      if (pupils_own(t)) {
        line.clear();
        line_x = x;
        continue;
      }
      if (t.size() > 1 && y == line_y && x > line_x && !line.empty()) {
        line += t;
      } else {
        line = t.size() > 1 ? t : "";
        line_y = y;
      }
      line_x = x;
      if (std::regex_search(line, joined)) return line;
    }
    return "";
  }
  // The last "input ..." line, for the shared counters.
  std::string last_input() const {
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
      if (it->rfind("input ", 0) == 0) return *it;
    return "";
  }
};

inline std::string temp_path(const std::string& suffix) {
  static int counter = 0;
  return "/tmp/numbrook_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++) + suffix;
}

inline std::string slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// A screenshot read back: RGB, one pixel per screen pixel.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  bool empty() const { return rgb.empty(); }
  // Whether the pixel is the colour r, g, b (false outside the picture).
  bool is(int x, int y, int r, int g, int b) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    return p[0] == r && p[1] == g && p[2] == b;
  }
  bool white(int x, int y) const { return is(x, y, 255, 255, 255); }
  bool black(int x, int y) const { return is(x, y, 0, 0, 0); }
};

inline Picture read_picture(const std::string& path) {
  Picture pic;
  png_image im{};
  im.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&im, path.c_str())) return pic;
  im.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(im));
  if (!png_image_finish_read(&im, nullptr, rgb.data(), 0, nullptr)) return pic;
  pic.width = static_cast<int>(im.width);
  pic.height = static_cast<int>(im.height);
  pic.rgb = std::move(rgb);
  return pic;
}

// Runs `script` (one token per line); extra arguments such as "--keyboard"
// or "--seed 7" are passed on.  `shot` (optional) receives the final screen.
inline Run run(const std::string& script, const std::string& args = "", const std::string& shot = "") {
  const std::string sp = temp_path(".script"), tp = temp_path(".trace"), ep = temp_path(".err");
  std::ofstream(sp) << script;
  std::string cmd = std::string(NUMBROOK_BIN) + " --headless --script " + sp + " --trace " + tp + " " + args;
  if (!shot.empty()) cmd += " --screenshot " + shot;
  cmd += " 2>" + ep;
  Run r;
  int rc = std::system(cmd.c_str());
  r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc);
  r.trace = slurp(tp);
  r.err = slurp(ep);
  std::istringstream is(r.trace);
  for (std::string l; std::getline(is, l);) r.lines.push_back(l);
  std::remove(sp.c_str());
  std::remove(tp.c_str());
  std::remove(ep.c_str());
  return r;
}

}  // namespace e2e
