// The pupils' progress record: a scripted session with --pupil leaves one
// row per counted answer, right and wrong as worked out here; a process
// killed in the middle keeps every answer counted before; a file that is no
// record, or a damaged one, is moved aside and the run goes on; two
// processes recording at once keep all their rows; the report of a fixture
// record shows each item's figures; the "Who is practising?" screen.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "e2e.h"
#include "exercise_nav.h"
#include "platform/console.h"
#include "services/progress.h"

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of `sql` on the database at `path`, as text (NULL as "").  Read
// and write, as the program opens it: a transaction cut short by a kill is
// rolled back first.
Rows query(const std::string& path, const std::string& sql) {
  Rows rows;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    ADD_FAILURE() << "cannot open " << path;
    return rows;
  }
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
  } else {
    while (sqlite3_step(st) == SQLITE_ROW) {
      std::vector<std::string> row;
      for (int i = 0; i < sqlite3_column_count(st); ++i) {
        const unsigned char* t = sqlite3_column_text(st, i);
        row.push_back(t ? reinterpret_cast<const char*>(t) : "");
      }
      rows.push_back(row);
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return rows;
}

// The first value of the first row ("" when there is none).
std::string value(const std::string& path, const std::string& sql) {
  const Rows rows = query(path, sql);
  return rows.empty() || rows[0].empty() ? "" : rows[0][0];
}

void execute(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_free(error);
  sqlite3_close(db);
}

// "8 + 4" -> "12": the sum of an addition problem, worked out here.
std::string sum_of(const std::string& problem) {
  int a = 0, b = 0;
  EXPECT_EQ(std::sscanf(problem.c_str(), "%d + %d", &a, &b), 2) << problem;
  return std::to_string(a + b);
}

std::vector<std::string> files_in(const std::string& dir) {
  std::vector<std::string> out;
  if (DIR* d = opendir(dir.c_str())) {
    while (const dirent* e = readdir(d))
      if (e->d_name[0] != '.') out.push_back(e->d_name);
    closedir(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Each test runs the program with its data and settings folders in a fresh
// temporary folder, never the real home's.
class Progress : public testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/numbrook_progress_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    home_ = dir;
    data_before_ = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    config_before_ = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    setenv("XDG_DATA_HOME", (home_ + "/data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
  }
  void TearDown() override {
    setenv("XDG_DATA_HOME", data_before_.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config_before_.c_str(), 1);
    std::system(("rm -rf '" + home_ + "'").c_str());
  }
  std::string folder() const { return home_ + "/data/numbrook"; }
  std::string record() const { return folder() + "/progress.sqlite"; }
  void write_settings(const std::string& text) const {
    std::system(("mkdir -p '" + home_ + "/config/numbrook'").c_str());
    std::ofstream(home_ + "/config/numbrook/numbrook.conf") << text;
  }

  std::string home_, data_before_, config_before_;
};

// The script of a session in 1-Digit Addition: `n` answers, right and wrong
// by turns, then left.
std::string addition_session(int n) {
  std::string s = nav::to_exercise(1020, true, nav::Mode::kFinalAnswer);
  for (int i = 0; i < n; ++i) s += std::string(i % 2 == 0 ? "right" : "wrong") + "\nkey SPACE\n";
  return s + "key ESC\n";
}

TEST_F(Progress, ASessionKeepsOneRowPerCountedAnswer) {
  // Four answers in 1-Digit Addition, two in 2-Digit Addition, one in
  // Adding Different Fractions (a sub-menu's item).
  std::string script = nav::to_exercise(1020, true, nav::Mode::kFinalAnswer);
  script += "right\nkey SPACE\nwrong\nkey SPACE\nwrong\nkey SPACE\nright\nkey ESC\ngo\n";
  script += "key TAB\nkey TAB\nkey ENTER\nright\nkey SPACE\nwrong\nkey ESC\ngo\nkey ESC\n";
  script += "key TAB\nkey ENTER\nkey TAB\nkey TAB\nkey TAB\nkey TAB\nkey ENTER\nkey TAB\nkey ENTER\nright\nkey ESC\n";
  const e2e::Run r = e2e::run(script, "--keyboard --seed 5 --pupil 'Ann Lee'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<std::pair<int, std::string>> problems;   // code, problem, from the trace
  for (const auto& l : r.lines)
    if (l.rfind("problem ", 0) == 0) {
      const size_t q = l.find('"');
      problems.emplace_back(std::stoi(l.substr(8)), l.substr(q + 1, l.size() - q - 2));
    }
  ASSERT_EQ(problems.size(), 7u);
  const Rows rows = query(record(),
                          "SELECT p.name, a.item_code, a.item_name, a.problem, a.answer, a.right_answer, a.is_right, "
                          "a.seconds > 0, a.answered_at > 1700000000 FROM answers a JOIN sessions s ON "
                          "a.session_id = s.id JOIN pupils p ON s.pupil_id = p.id ORDER BY a.id");
  ASSERT_EQ(rows.size(), 7u);
  const std::map<int, std::string> names = {
      {1020, "1-Digit Addition"}, {1030, "2-Digit Addition"}, {2052, "Adding Different Fractions"}};
  const bool typed_right[7] = {true, false, false, true, true, false, true};
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const auto& [code, problem] = problems[i];
    EXPECT_EQ(row[0], "Ann Lee");
    EXPECT_EQ(row[1], std::to_string(code));
    EXPECT_EQ(row[2], names.at(code));
    EXPECT_EQ(row[3], problem);
    if (code < 2000) {   // the sums are worked out here
      EXPECT_EQ(row[5], sum_of(problem)) << problem;
      EXPECT_EQ(row[6], row[4] == sum_of(problem) ? "1" : "0") << problem;
    }
    EXPECT_EQ(row[6], typed_right[i] ? "1" : "0") << i;
    EXPECT_EQ(row[7], "1");
    EXPECT_EQ(row[8], "1");
  }
  EXPECT_EQ(value(record(), "SELECT count(*) FROM sessions"), "1");
  EXPECT_EQ(value(record(), "PRAGMA user_version"), "1");
  // The same run without a pupil, or with --no-record, keeps nothing more.
  for (const char* args : {"--keyboard --seed 5", "--keyboard --seed 5 --pupil Ann --no-record"}) {
    ASSERT_EQ(e2e::run(script, args).status, 0);
    EXPECT_EQ(value(record(), "SELECT count(*) FROM answers"), "7") << args;
  }
  write_settings("record = no\n");
  ASSERT_EQ(e2e::run(script, "--keyboard --seed 5 --pupil Ann").status, 0);
  EXPECT_EQ(value(record(), "SELECT count(*) FROM answers"), "7");
}

// Starts the program on `script` with its trace in `trace` (its standard
// error in TRACE.err), not waiting.
pid_t start_session(const std::string& script, const std::string& trace, const std::string& pupil) {
  const std::string sp = trace + ".script";
  std::ofstream(sp) << script;
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open((trace + ".err").c_str(), O_WRONLY | O_CREAT, 0600);
    dup2(null, 2);
    execl(NUMBROOK_BIN, NUMBROOK_BIN, "--headless", "--keyboard", "--seed", "9", "--script", sp.c_str(), "--trace",
          trace.c_str(), "--pupil", pupil.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// How many answers the trace shows counted (the counter of its last input).
int counted_in_trace(const std::string& trace) {
  int counted = 0;
  std::istringstream in(e2e::slurp(trace));
  for (std::string l; std::getline(in, l);) {
    const size_t at = l.find("NO_PROBS=");
    if (l.rfind("input ", 0) == 0 && at != std::string::npos) counted = std::stoi(l.substr(at + 9));
  }
  return counted;
}

TEST_F(Progress, AProcessKilledMidSessionKeepsEveryAnswerCountedBefore) {
  const std::string trace = home_ + "/trace";
  const pid_t pid = start_session(addition_session(3000), trace, "Ann");
  ASSERT_GT(pid, 0);
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (counted_in_trace(trace) < 20 && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the session ended before it was killed";
  const int counted = counted_in_trace(trace);
  ASSERT_GE(counted, 20);
  EXPECT_EQ(value(record(), "PRAGMA integrity_check"), "ok");
  const Rows rows = query(record(), "SELECT problem, answer, is_right FROM answers ORDER BY id");
  // Every answer counted before the last input; the one being judged at the
  // kill may be there too.
  EXPECT_GE(static_cast<int>(rows.size()), counted);
  EXPECT_LE(static_cast<int>(rows.size()), counted + 1);
  std::vector<std::string> problems;
  std::istringstream in(e2e::slurp(trace));
  for (std::string l; std::getline(in, l);)
    if (l.rfind("problem ", 0) == 0) problems.push_back(l.substr(l.find('"') + 1, l.size() - l.find('"') - 2));
  for (size_t i = 0; i < rows.size() && i < problems.size(); ++i) {
    EXPECT_EQ(rows[i][0], problems[i]);
    EXPECT_EQ(rows[i][2], i % 2 == 0 ? "1" : "0");
    EXPECT_EQ(rows[i][1] == sum_of(problems[i]), i % 2 == 0) << problems[i];
  }
}

TEST_F(Progress, TwoProcessesRecordingAtOnceKeepAllTheirRows) {
  const int answers = 120;
  const pid_t ann = start_session(addition_session(answers), home_ + "/ann", "Ann");
  const pid_t ben = start_session(addition_session(answers), home_ + "/ben", "Ben");
  for (pid_t pid : {ann, ben}) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  EXPECT_EQ(value(record(), "PRAGMA integrity_check"), "ok");
  const Rows rows = query(record(),
                          "SELECT p.name, count(*), sum(a.is_right) FROM answers a JOIN sessions s ON a.session_id = "
                          "s.id JOIN pupils p ON s.pupil_id = p.id GROUP BY p.name ORDER BY p.name");
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& row : rows) {
    EXPECT_EQ(row[1], std::to_string(answers)) << row[0];
    EXPECT_EQ(row[2], std::to_string(answers / 2)) << row[0];
  }
}

TEST_F(Progress, AnswersPutOffByAnotherWindowsLockAreWrittenLater) {
  ASSERT_EQ(e2e::run(addition_session(2), "--keyboard --seed 2 --pupil Ann").status, 0);
  // Another program holds the record locked, readers shut out, for longer
  // than the busy timeout: the record is neither moved aside nor lost.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(record().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const pid_t pid = start_session(addition_session(6) + "go\n", home_ + "/trace", "Ben");
  // (Opening waits for the lock about twice the busy timeout: SQLite tries
  // reading the tables' layout again once.)
  std::this_thread::sleep_for(std::chrono::milliseconds(5000));
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(files_in(folder()), std::vector<std::string>{"progress.sqlite"}) << e2e::slurp(home_ + "/trace.err");
  EXPECT_EQ(query(record(),
                  "SELECT p.name, count(*) FROM answers a JOIN sessions s ON a.session_id = s.id JOIN pupils p ON "
                  "s.pupil_id = p.id GROUP BY p.name ORDER BY p.name"),
            (Rows{{"Ann", "2"}, {"Ben", "6"}}));
}

TEST_F(Progress, AFileThatIsNoRecordIsMovedAsideAndTheRunGoesOn) {
  const std::string session = addition_session(2) + "go\n";
  // A damaged record: a real one with a page of its tables overwritten.
  ASSERT_EQ(e2e::run(session, "--keyboard --seed 2 --pupil Ann").status, 0);
  std::string damaged = e2e::slurp(record());
  ASSERT_GE(damaged.size(), 4u * 4096);
  for (size_t i = 3 * 4096; i < 4 * 4096; ++i) damaged[i] = static_cast<char>(0xa5);
  std::remove(record().c_str());
  // Another program's SQLite database.
  const std::string other = home_ + "/other.sqlite";
  execute(other, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES ('keep me');");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"a text file", "numbers I like: 3, 7, 12\n"},
               {"another program's database", e2e::slurp(other)},
               {"a damaged record", damaged}};
  for (const auto& c : cases) {
    std::system(("rm -rf '" + folder() + "' && mkdir -p '" + folder() + "'").c_str());
    std::ofstream(record(), std::ios::binary) << c.bytes;
    const e2e::Run r = e2e::run(session, "--keyboard --seed 2 --pupil Ben");
    EXPECT_EQ(r.status, 0) << c.what << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find("a new one started"), std::string::npos) << r.err;
    const auto files = files_in(folder());
    ASSERT_EQ(files.size(), 2u) << c.what;
    EXPECT_EQ(files[0], "progress.sqlite");
    EXPECT_EQ(files[1].rfind("progress.sqlite.damaged-", 0), 0u) << files[1];
    EXPECT_EQ(e2e::slurp(folder() + "/" + files[1]), c.bytes) << c.what << ": kept as it was";
    EXPECT_EQ(value(record(), "SELECT count(*) FROM answers"), "2") << c.what;
  }
}

// A fixture record: two pupils, three items over three days.
struct FixtureAnswer {
  const char* pupil;
  int session;
  int code;
  const char* name;
  const char* day;   // at noon, UTC
  const char* problem;
  const char* answer;
  const char* right_answer;
  double seconds;
};
const FixtureAnswer kFixture[] = {
    {"Ann", 1, 1020, "1-Digit Addition", "2026-12-28", "8 + 4", "12", "12", 4},
    {"Ann", 1, 1020, "1-Digit Addition", "2026-12-28", "6 + 4", "11", "10", 6},
    {"Ann", 1, 1020, "1-Digit Addition", "2026-12-28", "3 + 5", "8", "8", 5},
    {"Ann", 1, 2052, "Adding Different Fractions", "2026-12-28", "1/2 + 1/3", "2/5", "5/6", 40},
    {"Ann", 2, 1020, "1-Digit Addition", "2026-12-30", "7 + 7", "14", "14", 3},
    {"Ann", 2, 1020, "1-Digit Addition", "2026-12-30", "9 + 2", "11", "11", 3},
    {"Ann", 2, 2052, "Adding Different Fractions", "2026-12-30", "1/4 + 1/3", "7/12", "7/12", 50},
    {"Ann", 2, 2052, "Adding Different Fractions", "2026-12-30", "2/3 + 1/6", "3/9", "5/6", 70},
    {"Ann", 3, 3030, "Adding 2 Decimals", "2027-01-01", "1.23 + 1.45", "2.68", "2.68", 20},
    {"Ben", 4, 1020, "1-Digit Addition", "2027-01-01", "5 + 5", "11", "10", 9},
};

TEST_F(Progress, TheReportOfAFixtureShowsEachItemsFigures) {
  // The program makes the empty record; the fixture goes in with SQL.
  ASSERT_EQ(std::system((std::string(NUMBROOK_BIN) + " --report /dev/null").c_str()), 0);
  std::string sql = "BEGIN; INSERT INTO pupils(id, name) VALUES (1, 'Ann'), (2, 'Ben');";
  for (int s = 1; s <= 4; ++s)
    sql += "INSERT INTO sessions(id, pupil_id, started_at) VALUES (" + std::to_string(s) + ", " + (s < 4 ? "1" : "2") +
           ", 0);";
  for (const auto& a : kFixture)
    sql += std::string("INSERT INTO answers(session_id, item_code, item_name, problem, answer, right_answer, is_right, "
                       "seconds, answered_at) VALUES (") +
           std::to_string(a.session) + ", " + std::to_string(a.code) + ", '" + a.name + "', '" + a.problem + "', '" +
           a.answer + "', '" + a.right_answer + "', " + (std::string(a.answer) == a.right_answer ? "1" : "0") + ", " +
           std::to_string(a.seconds) + ", unixepoch('" + a.day + " 12:00:00'));";
  ASSERT_NO_FATAL_FAILURE(execute(record(), sql + "COMMIT;"));

  const std::string page = home_ + "/report.html";
  setenv("TZ", "UTC", 1);
  const int status = std::system((std::string(NUMBROOK_BIN) + " --report " + page + " --pupil Ann").c_str());
  unsetenv("TZ");
  ASSERT_EQ(status, 0);
  const std::string html = e2e::slurp(page);
  EXPECT_EQ(html.find("<script"), std::string::npos);
  EXPECT_EQ(html.find("http"), std::string::npos);   // nothing fetched
  EXPECT_EQ(html.find("Ben"), std::string::npos);    // --pupil: Ann alone

  // Each item's figures, worked out from the fixture: every answer, the
  // latest session's, the days with their share right.
  struct Figures {
    int right = 0, total = 0, latest_session = 0, latest_right = 0, latest_total = 0;
    std::map<std::string, std::pair<int, int>> days;
  };
  std::map<int, Figures> items;
  for (const auto& a : kFixture) {
    if (std::string(a.pupil) != "Ann") continue;
    const bool right = std::string(a.answer) == a.right_answer;
    Figures& f = items[a.code];
    f.right += right;
    ++f.total;
    f.days[a.day].first += right;
    ++f.days[a.day].second;
    if (a.session > f.latest_session) f = {f.right, f.total, a.session, 0, 0, f.days};
    f.latest_right += right;
    ++f.latest_total;
  }
  const auto score = [](int right, int total) {
    return std::to_string(right) + " of " + std::to_string(total) + " right (" +
           std::to_string((right * 100 + total / 2) / total) + "%)";
  };
  size_t at = 0;
  for (const auto& [code, f] : items) {
    const size_t row = html.find("(" + std::to_string(code) + ")", at);
    ASSERT_NE(row, std::string::npos) << code;
    const std::string cells = html.substr(row, html.find("</tr>", row) - row);
    EXPECT_NE(cells.find(score(f.latest_right, f.latest_total)), std::string::npos) << code << cells;
    EXPECT_NE(cells.find(score(f.right, f.total)), std::string::npos) << code << cells;
    EXPECT_NE(cells.find("on " + std::to_string(f.days.size()) + (f.days.size() == 1 ? " day" : " days")),
              std::string::npos)
        << code;
    for (const auto& [day, share] : f.days)
      EXPECT_NE(cells.find(day + ": " + score(share.first, share.second)), std::string::npos) << code << " " << day;
    at = row;   // items in the order of their codes
  }
  // The missed problems, the latest first, the right answer beside the pupil's.
  size_t missed_at = html.find("class=\"missed\"");
  ASSERT_NE(missed_at, std::string::npos);
  for (auto it = std::rbegin(kFixture); it != std::rend(kFixture); ++it)
    if (std::string(it->pupil) == "Ann" && std::string(it->answer) != it->right_answer) {
      const std::string cells = std::string("<td>") + it->problem + "</td><td class=\"wrong\">" + it->answer +
                                "</td><td class=\"right\">" + it->right_answer + "</td>";
      const size_t found = html.find(cells, missed_at);
      EXPECT_NE(found, std::string::npos) << it->problem;
      if (found != std::string::npos) missed_at = found;
    }
  // Time per day: 2026-12-30 had 3 + 3 + 50 + 70 seconds in four answers.
  EXPECT_NE(html.find("2026-12-30: 2 min, 4 answers"), std::string::npos);

  // The browser's figures, worked out from the answers themselves, are the
  // statements' figures.
  setenv("TZ", "UTC", 1);
  tzset();
  ASSERT_TRUE(kit::open_progress(record()));
  const auto from_tables = kit::progress_figures("");
  kit::close_progress();
  std::vector<kit::StoredAnswer> stored;
  for (const auto& row : query(record(),
                               "SELECT p.name, a.item_code, a.item_name, a.problem, a.answer, a.right_answer, "
                               "a.is_right, a.seconds, a.answered_at, a.session_id FROM answers a JOIN sessions s ON "
                               "a.session_id = s.id JOIN pupils p ON s.pupil_id = p.id ORDER BY a.id"))
    stored.push_back({{row[0], std::stoi(row[1]), row[2], row[3], row[4], row[5], row[6] == "1", std::stod(row[7]),
                       std::stoll(row[8])},
                      std::stoll(row[9])});
  EXPECT_TRUE(kit::figures_of_answers(stored, "") == from_tables);
  EXPECT_TRUE(kit::figures_of_answers(stored, "Ben") == std::vector{from_tables.at(1)});
  EXPECT_EQ(from_tables.size(), 2u);
  unsetenv("TZ");
  tzset();

  // Without --pupil: both, Ann before Ben.
  ASSERT_EQ(std::system((std::string(NUMBROOK_BIN) + " --report " + page).c_str()), 0);
  const std::string both = e2e::slurp(page);
  ASSERT_NE(both.find("<h2>Ann</h2>"), std::string::npos);
  EXPECT_GT(both.find("<h2>Ben</h2>"), both.find("<h2>Ann</h2>"));
}

TEST_F(Progress, WhoIsPractisingOffersTheSettingsPupils) {
  write_settings("# the class\npupils = Ann, Ben Lee ,Cy\n");
  const std::string welcome = "key SPACE\nkey SPACE\n";
  // By keyboard: TAB to the second name, ENTER: the main menu.
  e2e::Run r = e2e::run(welcome + "key TAB\nkey ENTER\n", "--keyboard");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.has_text("Who is practising?"));
  for (const char* name : {"Ann", "Ben Lee", "Cy"}) EXPECT_TRUE(r.has_text(name)) << name;
  EXPECT_TRUE(r.has_text("WHOLES"));
  // With the mouse: a click on a name; Quit ends the run without the menu.
  r = e2e::run("click 320 326\nclick 320 326\nclick 320 140\n", "");
  EXPECT_TRUE(r.has_text("Who is practising?"));
  EXPECT_TRUE(r.has_text("WHOLES"));
  r = e2e::run(welcome + "key ESC\n", "--keyboard");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.has_text("Who is practising?"));
  EXPECT_FALSE(r.has_text("WHOLES"));
  // A pupil named on the command line, or nothing recorded: no question.
  for (const char* args : {"--keyboard --pupil Cy", "--keyboard --no-record"}) {
    r = e2e::run(welcome, args);
    EXPECT_FALSE(r.has_text("Who is practising?")) << args;
    EXPECT_TRUE(r.has_text("WHOLES")) << args;
  }
  EXPECT_TRUE(files_in(folder()).empty()) << "a run that answered nothing made a record";
  // A launched item starts once the pupil is chosen.
  r = e2e::run(welcome + "key ENTER\n", "--keyboard --launch 1020");
  ASSERT_EQ(r.problems().size(), 1u) << r.err;
  size_t asked = 0, problem = 0;
  for (size_t i = 0; i < r.lines.size(); ++i) {
    if (asked == 0 && r.lines[i].find("\"Who is practising?\"") != std::string::npos) asked = i;
    if (problem == 0 && r.lines[i].rfind("problem 1020 ", 0) == 0) problem = i;
  }
  EXPECT_GT(asked, 0u);
  EXPECT_GT(problem, asked);
  // A kiosk's pupils' screen has no Quit: ESC leaves nothing.
  write_settings("pupils = Ann, Ben Lee\nkiosk = yes\n");
  r = e2e::run(welcome + "key ESC\nkey ENTER\n", "--keyboard");
  EXPECT_EQ(r.count_text("Esc"), 0);
  EXPECT_TRUE(r.has_text("WHOLES"));
}

}  // namespace
