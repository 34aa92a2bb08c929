#ifndef OX_TESTS_WALK_VIEWERWALKTESTSUPPORT_H
#define OX_TESTS_WALK_VIEWERWALKTESTSUPPORT_H

// The walks through the waveform viewer's command dialogue: the program
// started with its dialogue to a command server of the user's own and its
// viewer log in the walk's folder, the files it opens written there by
// ngspice, and what the walk reads back compared with what numpy and its
// kin read from the tools' own files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/oxTestPython.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "tests/walk/walkCommandServer.h"
#include "tests/walk/walkTestSupport.h"

namespace ox3::test {

inline const std::string kTuvoMainTitle = "Marnel - Tuvo";

// The text of an answer "0 "…"", empty for any other answer.
inline std::string answerText(const std::string& reply) {
  if (reply.rfind("0 \"", 0) != 0 || reply.size() < 4 || reply.back() != '"') return {};
  return reply.substr(3, reply.size() - 4);
}

// A word of the command dialogue, quoted so that it may hold blanks.
inline std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A Python text that defines differs(path, want): it prints what differs
// between a CSV export and numpy's matrix want, its columns in the
// export's order, nothing when they agree to 15 digits; and compare(path,
// x, y), the same for an export of x, then y or its real and imaginary
// parts.
inline const std::string kCsvAgainstNumpy = R"(import csv
import numpy as np

def compare(path, x, y):
    differs(path, np.column_stack([x.real, y.real, y.imag] if np.iscomplexobj(y) else [x.real, y]))

def differs(path, want):
    with open(path, newline='') as f:
        rows = [r for r in csv.reader(f) if r][1:]
    got = np.array([[float(c) for c in r] for r in rows])
    if got.shape != want.shape:
        print(f'{path}: {got.shape} cells, numpy reads {want.shape}')
        return
    bad = np.abs(got - want) > 1e-14 * np.abs(want)
    if bad.any():
        i, j = np.argwhere(bad)[0]
        print(f'{path}: row {i} column {j} holds {got[i, j]!r}, numpy reads {want[i, j]!r}')
)";

// A Python text that defines ascii_points(t, nv, complex_): the points of
// an ASCII raw file's values as a matrix of a row per point, t the words
// of its whole points (each its index, then nv values, a complex one as
// "re,im").
inline const std::string kAsciiRawPoints = R"(import numpy as np

def ascii_points(t, nv, complex_):
    n = len(t) // (nv + 1)
    cells = [t[i * (nv + 1) + 1 + j] for i in range(n) for j in range(nv)]
    if complex_:
        return np.array([complex(*map(float, c.split(b','))) for c in cells]).reshape(n, nv)
    return np.array([float(c) for c in cells]).reshape(n, nv)
)";

// A Python text that defines raw_parts(b): the header lines of a raw
// file's bytes, whether its values are binary, and the bytes of its
// values. The header ends at its first line that is "Binary:" or
// "Values:" whole: such a word inside a line (a title, a name) or among
// the values ends nothing. Bytes without such a line are no raw file
// (ValueError).
inline const std::string kRawParts = R"(
def raw_parts(b):
    at = 0
    while True:
        end = b.index(b'\n', at)
        line = b[at:end]
        if line in (b'Binary:', b'Values:'):
            return b[:at].decode().splitlines(), line == b'Binary:', b[end + 1:]
        at = end + 1
)";

// A walk's fixture: skipped where ngspice (for a walk of simulator runs)
// or the Python modules it compares with (`modules`, said as `missing`
// when absent) are not installed.
class cViewerCommandWalk : public ::testing::Test {
 protected:
  // What a walk opens: the runs ngspice writes for it, or tables alone.
  enum class opens { simulator_runs, tables_only };
  cViewerCommandWalk(const char* folderName, std::string modules, std::string missing,
                     opens what = opens::simulator_runs)
      : folder(folderName), modules_(std::move(modules)), missing_(std::move(missing)), opens_(what) {}

  void SetUp() override {
    ASSERT_TRUE(user.valid()) << "no X display";
    if (opens_ == opens::simulator_runs && !ngspiceAvailable())
      GTEST_SKIP() << "ngspice is not installed: the walk opens what it writes";
    if (pythonOutput("import " + modules_ + "\nprint('ready')\n") != "ready\n")
      GTEST_SKIP() << missing_ << " is not installed: the walk compares with what they read";
    ASSERT_TRUE(server.listening());
  }
  void TearDown() override {
    if (!program) return;
    server.hangUp();
    EXPECT_EQ(program->terminate(), 0);
    EXPECT_TRUE(user.waitUntilGone(kTuvoMainTitle));
    program.reset();
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }
  std::filesystem::path log() const { return folder / "viewer.log"; }
  // The viewer's log from the mark on: the lines of what a walk did since.
  std::string logText() const {
    const std::string all = readBytes(log().string());
    return logMark_ < all.size() ? all.substr(logMark_) : std::string();
  }
  // Steps on one program each read only the lines they caused.
  void markLog() { logMark_ += logText().size(); }
  bool logged(const std::string& line) {
    return programEventually([&] { return logText().find(line) != std::string::npos; }, kChangeWait);
  }

  // The names of the viewer's sections, in their order.
  std::vector<std::string> sectionNames() {
    std::vector<std::string> names;
    const int sections = server.askCount("get_number_of_sections");
    for (int k = 0; k < sections; ++k) names.push_back(answerText(server.ask("get_section_name " + std::to_string(k))));
    return names;
  }
  // The viewer's sections of that name. The program's live section comes
  // when its module first answers, at a moment of its own, so the count of
  // all sections is no measure of what a file added.
  int sectionsNamed(const std::string& name) {
    const std::vector<std::string> names = sectionNames();
    return int(std::count(names.begin(), names.end(), name));
  }

  // Plots every curve of the section by the name the viewer gives it, each
  // over the first, on a page of its own of that kind ("analog", or
  // "spreadsheet", which takes a column of texts as an analog plot does
  // not), and exports the page to the file; what went wrong, empty when the
  // export was written.
  std::string exportSection(const std::string& section, const std::string& page, const std::string& kind,
                            const std::string& file) {
    const int curves = server.askCount("get_section_number_of_curves " + quoted(section));
    if (curves < 2) return quoted(section) + " counts " + std::to_string(curves) + " curves:\n" + logText();
    if (server.ask("add_plot " + page + " " + kind) != "0 " + quoted(page)) return "no page " + page;
    for (int i = 1; i < curves; ++i) {
      const std::string curve = answerText(server.ask("get_curve_name " + quoted(section) + " " + std::to_string(i)));
      const std::string add = "add_curve_to_plot_by_name " + page + " " + quoted(section) + " " + quoted(curve) + " 0";
      if (curve.empty() || server.ask(add) != "0") return quoted(add) + " failed:\n" + logText();
    }
    if (server.ask("export_as_data " + page + " " + quoted(file)) != "0")
      return "no export of " + page + ":\n" + logText();
    return {};
  }

  // ngspice in batch mode writes the circuit's raw file there, in ASCII or
  // binary as asked.
  bool simulate(const std::string& circuit, const std::string& raw, bool ascii) {
    return runNgspice(folder, circuit, raw, ascii) && std::filesystem::exists(folder / raw);
  }

  // The program with the command dialogue to the user's server and the
  // files named on its command line, up to its main window.
  void launch(const std::vector<std::string>& files = {}) {
    std::vector<std::string> arguments{"--socket", "127.0.0.1", server.port(), "--log", log().string()};
    for (const std::string& file : files) arguments.push_back(path(file));
    program = std::make_unique<cWalkProgram>(arguments, folder.path());
    main = user.waitForWindow(kTuvoMainTitle);
    ASSERT_NE(main, 0u) << "the main window did not come";
  }
  // The dialogue's start, and exports of 15 digits of every curve.
  void converse() {
    ASSERT_TRUE(server.acceptProgram()) << "the viewer did not connect";
    ASSERT_EQ(server.answer(), "0") << "no greeting";
    ASSERT_EQ(server.ask("set_option export_precision 15"), "0");
    ASSERT_EQ(server.ask("set_option export_only_selected 0"), "0");
  }

  oxTestTempDirectory folder;
  cWalkUser user;
  cWalkCommandServer server;
  std::unique_ptr<cWalkProgram> program;
  Window main = 0;

 private:
  std::string modules_, missing_;
  opens opens_;
  size_t logMark_ = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WALK_VIEWERWALKTESTSUPPORT_H
