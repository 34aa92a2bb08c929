#ifndef OX_TESTS_SUPPORT_OXTESTSQLITECLI_H
#define OX_TESTS_SUPPORT_OXTESTSQLITECLI_H

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace ox3::test {

// Runs SQL on a database file through the sqlite3 command-line tool, the
// independent reader; the script goes into scriptDir. Returns its output
// with errors.
inline std::string runSqliteCli(const std::string& dbFile, const std::filesystem::path& scriptDir,
                                const std::string& sql) {
  const std::filesystem::path script = scriptDir / "script.sql";
  std::ofstream(script) << sql << "\n";
  const std::string command = "sqlite3 -batch '" + dbFile + "' < '" + script.string() + "' 2>&1";
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[512];
    std::size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    pclose(pipe);
  }
  return out;
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTSQLITECLI_H
