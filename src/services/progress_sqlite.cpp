// The desktop's record of the pupils' progress: an SQLite database.  Every
// answer is written in a transaction of its own, so a crash or a killed
// process loses nothing counted before it; SQLite's locks with a short busy
// timeout let two windows share the file.  Every statement binds its values:
// no SQL is ever made from text.  (Not in the browser build: see
// progress_web.cpp.)
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <pwd.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "services/progress.h"

namespace kit {

namespace {

// The file's marks: PRAGMA application_id says "a Numbrook record", PRAGMA
// user_version the layout of its tables.
constexpr int kApplicationId = 0x4e6d6272;   // "Nmbr"
constexpr int kSchemaVersion = 1;
// How long a write waits for another window's lock before it is put off.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kSchema =
    "CREATE TABLE pupils (\n"
    "  id INTEGER PRIMARY KEY,\n"
    "  name TEXT NOT NULL UNIQUE\n"
    ");\n"
    "CREATE TABLE sessions (\n"
    "  id INTEGER PRIMARY KEY,\n"
    "  pupil_id INTEGER NOT NULL REFERENCES pupils(id),\n"
    "  started_at INTEGER NOT NULL\n"
    ");\n"
    "CREATE TABLE answers (\n"
    "  id INTEGER PRIMARY KEY,\n"
    "  session_id INTEGER NOT NULL REFERENCES sessions(id),\n"
    "  item_code INTEGER NOT NULL,\n"
    "  item_name TEXT NOT NULL,\n"
    "  problem TEXT NOT NULL,\n"
    "  answer TEXT NOT NULL,\n"
    "  right_answer TEXT NOT NULL,\n"
    "  is_right INTEGER NOT NULL CHECK (is_right IN (0, 1)),\n"
    "  seconds REAL NOT NULL,\n"
    "  answered_at INTEGER NOT NULL\n"
    ");\n"
    "CREATE INDEX answers_by_session ON answers(session_id);\n"
    "PRAGMA application_id = 1315791474;\n"
    "PRAGMA user_version = 1;\n";
static_assert(kApplicationId == 1315791474);

// The open record, this run's session in it (0 until its first answer) and
// the answers still to be written: they last for the whole run.
sqlite3* db = nullptr;
std::string db_path;
int64_t session_id = 0;
std::string session_pupil;
std::vector<ProgressAnswer> unwritten;
bool write_failure_told = false;
bool open_later = false;   // the file was locked at opening: the next answer opens it

// A prepared statement, finalized when it goes out of scope.
class Statement {
 public:
  explicit Statement(const char* sql) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }
  Statement& bind(int i, const std::string& s) {
    if (stmt_) sqlite3_bind_text(stmt_, i, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& bind(int i, int64_t v) {
    if (stmt_) sqlite3_bind_int64(stmt_, i, v);
    return *this;
  }
  Statement& bind(int i, double v) {
    if (stmt_) sqlite3_bind_double(stmt_, i, v);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  int64_t integer(int col) const { return sqlite3_column_int64(stmt_, col); }
  double real(int col) const { return sqlite3_column_double(stmt_, col); }
  std::string text(int col) const {
    const unsigned char* t = sqlite3_column_text(stmt_, col);
    return t ? reinterpret_cast<const char*>(t) : "";
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// One integer pragma's value; -1 when it cannot be read.
int64_t pragma_value(const char* sql) {
  Statement s(sql);
  return s.step() == SQLITE_ROW ? s.integer(0) : -1;
}

void close_db() {
  if (db) sqlite3_close_v2(db);
  db = nullptr;
}

bool make_folders(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
    const std::string dir = file.substr(0, slash);
    if (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

// What the open file turned out to be: the record; an empty file; a record
// of a newer layout; something else, or damaged (moved aside); locked by
// another window for longer than the busy timeout (tried again later); or
// not readable at all (a folder, no permission: left alone).
enum class Found { kRecord, kEmpty, kNewer, kForeign, kBusy, kFailed };

// What the last failed statement says of the file.
Found failure() {
  switch (sqlite3_errcode(db) & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Found::kBusy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return Found::kForeign;
    default: return Found::kFailed;
  }
}

// What the open file holds.  Damage shows as an error of SQLite or a failed
// quick check.
Found look_at_file() {
  const int64_t app = pragma_value("PRAGMA application_id");
  if (app < 0) return failure();
  const int64_t version = pragma_value("PRAGMA user_version");
  if (version < 0) return failure();
  if (app == 0 && version == 0) {
    Statement tables("SELECT count(*) FROM sqlite_master");
    if (tables.step() != SQLITE_ROW) return failure();
    return tables.integer(0) == 0 ? Found::kEmpty : Found::kForeign;
  }
  if (app != kApplicationId) return Found::kForeign;
  if (version > kSchemaVersion) return Found::kNewer;
  Statement check("PRAGMA quick_check");
  if (check.step() != SQLITE_ROW) return failure();
  if (check.text(0) != "ok") return Found::kForeign;
  return version == kSchemaVersion ? Found::kRecord : Found::kForeign;
}

bool open_db(const std::string& path) {
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    close_db();
    return false;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  exec("PRAGMA synchronous = FULL");
  return true;
}

// Opens the file and makes sure it is a record of this layout, creating the
// tables in a new one (under the write lock, so that two windows starting
// together create them once).
Found open_and_look(const std::string& path) {
  if (!open_db(path)) return Found::kFailed;
  Found found = look_at_file();
  if (found == Found::kEmpty) {
    if (!exec("BEGIN IMMEDIATE")) return failure();
    found = look_at_file();
    if (found == Found::kEmpty && !exec(kSchema)) found = failure();
    if (found == Found::kEmpty) found = Found::kRecord;
    if (!exec(found == Found::kRecord ? "COMMIT" : "ROLLBACK") && found == Found::kRecord) found = failure();
  }
  return found;
}

// The name a file moved aside gets: the record's name, ".damaged-" and the
// time, with a number added if that is taken too.
std::string aside_name(const std::string& path) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".damaged-" + stamp;
  for (int n = 2; access(name.c_str(), F_OK) == 0; ++n)
    name = path + ".damaged-" + stamp + "-" + std::to_string(n);
  return name;
}

bool move_aside(const std::string& path) {
  const std::string aside = aside_name(path);
  if (std::rename(path.c_str(), aside.c_str()) != 0) return false;
  const std::string journal = path + "-journal";
  if (access(journal.c_str(), F_OK) == 0) std::rename(journal.c_str(), (aside + "-journal").c_str());
  std::fprintf(stderr, "numbrook: %s is not a Numbrook progress record or is damaged: kept as %s, a new one started\n",
               path.c_str(), aside.c_str());
  return true;
}

int64_t pupil_id(const std::string& name) {
  Statement add("INSERT OR IGNORE INTO pupils(name) VALUES (?1)");
  add.bind(1, name);
  if (add.step() != SQLITE_DONE) return 0;
  Statement find("SELECT id FROM pupils WHERE name = ?1");
  find.bind(1, name);
  return find.step() == SQLITE_ROW ? find.integer(0) : 0;
}

// The session of this run for `pupil`, made with the pupil's first answer.
bool ensure_session(const ProgressAnswer& a) {
  if (session_id != 0 && session_pupil == a.pupil) return true;
  const int64_t pupil = pupil_id(a.pupil);
  if (pupil == 0) return false;
  Statement add("INSERT INTO sessions(pupil_id, started_at) VALUES (?1, ?2)");
  add.bind(1, pupil).bind(2, a.answered_at);
  if (add.step() != SQLITE_DONE) return false;
  session_id = sqlite3_last_insert_rowid(db);
  session_pupil = a.pupil;
  return true;
}

bool insert_answer(const ProgressAnswer& a) {
  if (!ensure_session(a)) return false;
  Statement add(
      "INSERT INTO answers(session_id, item_code, item_name, problem, answer, right_answer, is_right, seconds, "
      "answered_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  add.bind(1, session_id)
      .bind(2, int64_t{a.item_code})
      .bind(3, a.item_name)
      .bind(4, a.problem)
      .bind(5, a.answer)
      .bind(6, a.right_answer)
      .bind(7, int64_t{a.right ? 1 : 0})
      .bind(8, a.seconds)
      .bind(9, a.answered_at);
  return add.step() == SQLITE_DONE;
}

// Writes every unwritten answer in one transaction; false (and nothing
// written) when the record is locked too long or cannot be written.
bool write_unwritten() {
  if (!exec("BEGIN IMMEDIATE")) return false;
  const int64_t session_before = session_id;
  const std::string pupil_before = session_pupil;
  for (const ProgressAnswer& a : unwritten)
    if (!insert_answer(a)) {
      exec("ROLLBACK");
      session_id = session_before;
      session_pupil = pupil_before;
      return false;
    }
  if (!exec("COMMIT")) {
    exec("ROLLBACK");
    session_id = session_before;
    session_pupil = pupil_before;
    return false;
  }
  unwritten.clear();
  return true;
}

// The pupil's answers (?1 is the pupil's id) and the day of an answer, in
// the report's statements.
#define PUPILS_ANSWERS "JOIN sessions s ON a.session_id = s.id WHERE s.pupil_id = ?1"
#define LOCAL_DAY "date(a.answered_at, 'unixepoch', 'localtime') AS day"
static_assert(kMissedShown == 10, "the missed problems' statement says LIMIT 10");

// Runs `sql` with the pupil's id as ?1, handing `row` each row.
void each_row(int64_t pupil, const char* sql, const std::function<void(const Statement&)>& row) {
  Statement s(sql);
  s.bind(1, pupil);
  while (s.step() == SQLITE_ROW) row(s);
}

// A day's figures from the row's columns `first` on: the day, the right
// answers, all answers, the seconds.
DayFigures day_figures(const Statement& r, int first) {
  return {r.text(first), static_cast<int>(r.integer(first + 1)), static_cast<int>(r.integer(first + 2)),
          r.real(first + 3)};
}

// Opens the record at db_path, moving aside a file that is not one.  False
// when nothing can be kept this run; true with `open_later` when another
// window holds the file locked: the next answer tries again.
bool settle_record() {
  open_later = false;
  Found found = open_and_look(db_path);
  if (found == Found::kForeign) {
    close_db();
    if (move_aside(db_path)) found = open_and_look(db_path);
  }
  if (found == Found::kRecord) return true;
  close_db();
  if (found == Found::kBusy) {
    open_later = true;
    return true;
  }
  if (found == Found::kNewer)
    std::fprintf(stderr, "numbrook: %s was written by a newer Numbrook; nothing is recorded\n", db_path.c_str());
  else
    std::fprintf(stderr, "numbrook: cannot keep the progress record in %s; nothing is recorded\n", db_path.c_str());
  db_path.clear();
  return false;
}

}  // namespace

std::string default_progress_path() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  if (data && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') {
      const passwd* pw = getpwuid(getuid());
      home = pw ? pw->pw_dir : nullptr;
    }
    if (!home || home[0] != '/') return "";
    base = std::string(home) + "/.local/share";
  }
  return base + "/numbrook/progress.sqlite";
}

bool open_progress(const std::string& path) {
  close_progress();
  if (path.empty()) {
    std::fprintf(stderr, "numbrook: no home folder to keep the progress record in; nothing is recorded\n");
    return false;
  }
  if (!make_folders(path)) {
    std::fprintf(stderr, "numbrook: cannot make the folder of %s; nothing is recorded\n", path.c_str());
    return false;
  }
  db_path = path;
  return settle_record();
}

void record_progress(const ProgressAnswer& answer) {
  if (!db && !open_later) return;
  unwritten.push_back(answer);
  if (open_later && (!settle_record() || open_later)) {
    if (db_path.empty()) unwritten.clear();   // nothing can be kept
    return;
  }
  if (write_unwritten()) {
    write_failure_told = false;
  } else if (!write_failure_told) {
    write_failure_told = true;
    std::fprintf(stderr, "numbrook: cannot write to %s now; the answers are kept for the next try\n",
                 db_path.c_str());
  }
}

std::vector<PupilFigures> progress_figures(const std::string& pupil) {
  std::vector<PupilFigures> out;
  if (open_later) settle_record();
  if (!db) return out;
  exec("BEGIN");   // one consistent view of the record for the whole report
  Statement pupils(
      "SELECT p.id, p.name FROM pupils p WHERE (?1 = '' OR p.name = ?1) AND EXISTS "
      "(SELECT 1 FROM answers a JOIN sessions s ON a.session_id = s.id WHERE s.pupil_id = p.id) ORDER BY p.name");
  pupils.bind(1, pupil);
  while (pupils.step() == SQLITE_ROW) {
    PupilFigures p;
    const int64_t id = pupils.integer(0);
    p.name = pupils.text(1);
    const auto item = [&p](int64_t code) -> ItemFigures* {
      for (ItemFigures& it : p.items)
        if (it.code == code) return &it;
      return nullptr;
    };
    // The items, each with its latest name.
    each_row(id,
             "SELECT a.item_code, a.item_name, sum(a.is_right), count(*), max(a.id) FROM answers a " PUPILS_ANSWERS
             " GROUP BY a.item_code ORDER BY a.item_code",
             [&](const Statement& r) {
               p.items.push_back({static_cast<int>(r.integer(0)), r.text(1), static_cast<int>(r.integer(2)),
                                  static_cast<int>(r.integer(3)), {}, 0, 0, ""});
             });
    // Each item's days.
    each_row(id,
             "SELECT a.item_code, " LOCAL_DAY ", sum(a.is_right), count(*), sum(a.seconds) FROM answers a " PUPILS_ANSWERS
             " GROUP BY a.item_code, day ORDER BY a.item_code, day",
             [&](const Statement& r) {
               if (ItemFigures* it = item(r.integer(0))) it->days.push_back(day_figures(r, 1));
             });
    // The latest session in which each item was practised.
    each_row(id,
             "WITH latest AS (SELECT a.item_code AS code, max(a.session_id) AS session FROM answers a " PUPILS_ANSWERS
             " GROUP BY a.item_code) SELECT a.item_code, sum(a.is_right), count(*), date(max(a.answered_at), "
             "'unixepoch', 'localtime') FROM answers a JOIN latest l ON a.item_code = l.code AND a.session_id = "
             "l.session GROUP BY a.item_code",
             [&](const Statement& r) {
               if (ItemFigures* it = item(r.integer(0))) {
                 it->latest_right = static_cast<int>(r.integer(1));
                 it->latest_total = static_cast<int>(r.integer(2));
                 it->latest_day = r.text(3);
               }
             });
    // The latest missed problems (kMissedShown of them).
    each_row(id,
             "SELECT strftime('%Y-%m-%d %H:%M', a.answered_at, 'unixepoch', 'localtime'), a.item_code, a.item_name, "
             "a.problem, a.answer, a.right_answer FROM answers a " PUPILS_ANSWERS
             " AND a.is_right = 0 ORDER BY a.answered_at DESC, a.id DESC LIMIT 10",
             [&](const Statement& r) {
               p.missed.push_back(
                   {r.text(0), static_cast<int>(r.integer(1)), r.text(2), r.text(3), r.text(4), r.text(5)});
             });
    // Every item together, day by day.
    each_row(id,
             "SELECT " LOCAL_DAY ", sum(a.is_right), count(*), sum(a.seconds) FROM answers a " PUPILS_ANSWERS
             " GROUP BY day ORDER BY day",
             [&](const Statement& r) { p.days.push_back(day_figures(r, 0)); });
    out.push_back(std::move(p));
  }
  exec("COMMIT");
  return out;
}

void close_progress() {
  if (open_later && !unwritten.empty()) settle_record();
  if (db && !unwritten.empty()) write_unwritten();
  open_later = false;
  close_db();
  session_id = 0;
  session_pupil.clear();
  unwritten.clear();
  db_path.clear();
}

std::string desktop_user_name() {
  const passwd* pw = getpwuid(getuid());
  if (pw && pw->pw_gecos) {
    std::string full = pw->pw_gecos;
    full = full.substr(0, full.find(','));
    if (!full.empty()) return full;
  }
  if (pw && pw->pw_name) return pw->pw_name;
  const char* user = std::getenv("USER");
  return user ? user : "";
}

}  // namespace kit
