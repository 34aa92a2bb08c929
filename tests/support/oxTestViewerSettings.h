#ifndef OX_TESTS_SUPPORT_OXTESTVIEWERSETTINGS_H
#define OX_TESTS_SUPPORT_OXTESTVIEWERSETTINGS_H

// The viewer's settings file of a home as the next start finds it, read
// from outside the program with Python's sqlite3: a test that ran the
// program as a process, or a walk, sees what it kept ("Recently Opened"
// among it) without the program's own reader.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/oxTestPython.h"

namespace ox3::test {

// The file below a HOME where every edition keeps the viewer's settings.
inline std::filesystem::path viewerSettingsFile(const std::filesystem::path& home) {
  return home / ".Marnel" / "conf.db";
}

// How often the records of that settings file hold the text, in all its
// tables: a file among the recent files stands there by its name once in
// the list and once in the times of its use. -1 when the file cannot be
// read as a settings file.
inline long timesInViewerSettings(const std::filesystem::path& settings, const std::string& text) {
  const std::string found = pythonOutput(
      "import sqlite3, urllib.parse\n"
      "path = " + pythonBytesLiteral(settings.string()) + ".decode()\n"
      "c = sqlite3.connect('file:' + urllib.parse.quote(path) + '?mode=ro', uri=True)\n"
      "n = 0\n"
      "for t in ('perm_data', 'tmp_data'):\n"
      "    for (d,) in c.execute('select data from ' + t):\n"
      "        b = d if isinstance(d, bytes) else str(d).encode()\n"
      "        n += b.count(" + pythonBytesLiteral(text) + ")\n"
      "print(n)\n");
  return found.empty() ? -1 : std::atol(found.c_str());
}

}  // namespace ox3::test

#endif  // OX_TESTS_SUPPORT_OXTESTVIEWERSETTINGS_H
