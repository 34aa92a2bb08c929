// A lab logger's wide table that the logger cuts while the viewer reads
// it: a 300-column CSV opened over the command dialogue and cut the moment
// the program has it mapped, then written anew and cut again while the
// viewer's watch of its files reloads it. The program keeps running and
// says each time where the cut left the table. Judged by the answers, the
// viewer's log, pandas on the file and the program's own export.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <sstream>
#include <thread>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::tableCutWhileReadWalkTest {
namespace {

constexpr int kColumns = 300;
constexpr int kRows = 12000;

// The table as the logger writes it, and compare(export, path), which
// prints a line where the export's time and c7 differ from pandas' reading
// of the table.
const std::string kReaders = R"(import numpy as np, pandas as pd

def write(path):
    t = np.arange()" + std::to_string(kRows) + R"() * 1e-4
    cols = {'time': t}
    for c in range(1, )" + std::to_string(kColumns) + R"():
        cols['c%d' % c] = np.round(np.sin(t * c) * (c + 1), 6)
    pd.DataFrame(cols).to_csv(path, index=False)

def compare(export, path):
    want = pd.read_csv(path)
    got = pd.read_csv(export)
    if len(got) != len(want):
        print(f'{export}: {len(got)} rows, pandas reads {len(want)} whole rows before the cut')
        return
    for name, column in (('time', 0), ('c7', 1)):
        if not np.allclose(got.iloc[:, column].to_numpy(), want[name].to_numpy(), rtol=1e-14, atol=0):
            print(f'{export}: {name} differs from pandas')
)";

class tableCutWhileReadWalk : public cViewerCommandWalk {
 protected:
  tableCutWhileReadWalk()
      : cViewerCommandWalk("oxwalktablecut", "numpy, pandas", "numpy or pandas", opens::tables_only) {}

  // The program has the file mapped (a mapping of a file replaced since
  // is named "(deleted)"): a read of it is under way.
  static bool mapped(pid_t program, const std::string& file) {
    std::ifstream maps("/proc/" + std::to_string(program) + "/maps");
    for (std::string line; std::getline(maps, line);)
      if (line.size() >= file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0) return true;
    return false;
  }

  // Cuts the file to `at` bytes as soon as the program maps it.
  bool cutOnceMapped(const std::string& file, uintmax_t at) {
    const pid_t viewer = programUnder(program->process().pid());
    return viewer != 0 && programEventually([&] { return mapped(viewer, file); }, kChangeWait) &&
           ::truncate(file.c_str(), static_cast<off_t>(at)) == 0;
  }

  // The command asked while the file is cut to `at` bytes once the
  // program maps it; its answer, or "<not cut>".
  std::string askWhileCut(const std::string& command, const std::string& file, uintmax_t at) {
    std::atomic<bool> cut{false};
    std::thread cutter([&] { cut = cutOnceMapped(file, at); });
    const std::string answer = server.ask(command);
    cutter.join();
    return cut ? answer : "<not cut>";
  }

  // The logger's table written anew beside the file and put in its place,
  // as a logger that replaces its output does.
  void writeTable(const std::string& file) {
    ASSERT_EQ(pythonOutput(kReaders + "write(r'" + file + ".new')\nprint('written')\n"), "written\n");
    std::filesystem::rename(file + ".new", file);
  }
};

// Each error line of a reload of the file that did not take it whole
// (the reader's reasons, the driver's "could not be updated" or "only
// partially updated") follows the reasons of that read, each said once;
// what the log breaks of that rule, empty when it keeps it.
std::string reasonsMissed(const std::string& log, const std::string& file) {
  const std::string named = "The file \"" + file + "\"";
  std::vector<std::string> reasons;
  std::string missed;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(named);
    const bool reason = at != std::string::npos && (line.find(" was cut to ", at) != std::string::npos ||
                                                    line.find(" ends inside a row (", at) != std::string::npos ||
                                                    line.find(" is cut short: ", at) != std::string::npos);
    if (reason) {
      if (line.find(" - E - ") == std::string::npos) missed += "not an error: " + line + "\n";
      const std::string text = line.substr(at);
      if (std::find(reasons.begin(), reasons.end(), text) != reasons.end()) missed += "twice: " + line + "\n";
      reasons.push_back(text);
      continue;
    }
    if (line.find("The csv file \"" + file + "\"") == std::string::npos) continue;
    if (reasons.empty()) missed += "no reason before: " + line + "\n";
    reasons.clear();
  }
  return missed;
}

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// Opened, the table is cut at the end of a row at nine tenths of it: the
// open answers 1, says where the cut left it and that it was read in
// part, and its curve exports what pandas reads of the rows before the
// cut. Written anew and cut to half once the viewer's own watch of its
// files reloads it, the table is updated in part or not at all, each
// reload saying why once, and the program goes on; cut again and read
// again on the user's command, the answer's line says why, once.
TEST_F(tableCutWhileReadWalk, ATableCutWhileItIsOpenedOrReloadedIsReadUpToTheCut) {
  const std::string table = path("wide.csv");
  ASSERT_NO_FATAL_FAILURE(writeTable(table));
  const std::string bytes = readBytes(table);
  const uintmax_t size = bytes.size(), rowEnd = bytes.find('\n', size * 9 / 10) + 1;
  launch();
  converse();

  markLog();
  EXPECT_EQ(askWhileCut("open_file " + table, table, rowEnd), "1") << logText();
  EXPECT_TRUE(logged("The file \"" + table + "\" was cut to " + std::to_string(rowEnd) + " of " +
                     std::to_string(size) + " bytes while it was read: "))
      << logText();
  EXPECT_TRUE(logged("The csv file \"" + table + "\" was parsed only partially .")) << logText();
  ASSERT_EQ(server.ask("add_plot Cut analog 1 1"), "0 \"Cut\"");
  ASSERT_EQ(server.ask("add_curve_to_plot_by_name Cut wide.csv c7 0"), "0") << logText();
  ASSERT_EQ(server.ask("export_as_data Cut " + quoted(path("cut.csv"))), "0") << logText();
  EXPECT_EQ(pythonOutput(kReaders + "compare(r'" + path("cut.csv") + "', r'" + table + "')\nprint('compared')\n"),
            "compared\n");

  markLog();
  ASSERT_NO_FATAL_FAILURE(writeTable(table));
  EXPECT_TRUE(cutOnceMapped(table, size / 2)) << "the viewer did not read the table again";
  // Cut under the reload's read, which fails, or before it under another
  // look at the file; the watch then reads the table that ends inside a
  // row in part. The program's live curves, read again at each of their
  // changes, are no file of the count.
  EXPECT_TRUE(logged("Partially reloaded file \"" + table + "\".")) << logText();
  EXPECT_EQ(logText().find(" files."), std::string::npos) << logText();
  EXPECT_EQ(reasonsMissed(logText(), table), "");
  EXPECT_EQ(sectionsNamed("wide.csv"), 1) << logText();

  // Cut again inside a row and read again on the user's command: the
  // answer's line says why, once.
  markLog();
  const std::string half = readBytes(table);
  const uintmax_t insideRow = half.rfind('\n', half.size() / 2) + 7;
  ASSERT_EQ(::truncate(table.c_str(), static_cast<off_t>(insideRow)), 0);
  EXPECT_EQ(server.ask("reload_file wide.csv"), "1") << logText();
  const std::string failed = "the command \"reload_file wide.csv\" failed: ";
  ASSERT_TRUE(logged(failed)) << logText();
  const std::string log = logText();
  const size_t start = log.find(failed);
  const std::string line = log.substr(start, log.find('\n', start) - start);
  EXPECT_EQ(occurrences(line, "The file \"" + table + "\" ends inside a row ("), 1) << line;
  EXPECT_EQ(occurrences(line, "The file \"" + table + "\" is cut short: "), 1) << line;
  EXPECT_EQ(occurrences(line, "The csv file \"" + table + "\" was only partially updated."), 1) << line;
}

}  // namespace
}  // namespace ox3::test::tableCutWhileReadWalkTest
