// A circuit designer's afternoon with runs that ngspice writes again under
// the viewer: a binary transient opened over the command dialogue of a
// server of the designer's own, one curve plotted, then the file replaced
// by its ASCII form or by a run of another circuit, by rename or in place,
// while the viewer still holds it; a curve asked for then is refused with
// its reason, and the reload reads the file as it is. A run ngspice writes
// with ".options interp" opens whole. Judged by what numpy reads from
// ngspice's files, the answers the server gets and the viewer's log.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::rewrittenRunsWalkTest {
namespace {

const std::string kLowPass = "* rc low pass\nV1 in 0 PULSE(0 1 0 1u 1u 1 2)\nR1 in a 1k\nC1 a 0 1u\n"
                             "R2 a out 1k\nC2 out 0 1u\n.tran 20u 5m\n.end\n";
const std::string kWider = "* three stages\nV1 in 0 SIN(0 1 1k)\nR1 in a 1k\nC1 a 0 100n\nR2 a b 1k\n"
                           "C2 b 0 100n\nR3 b c 1k\nC3 c 0 100n\nR4 c out 1k\nC4 out 0 100n\n.tran 5u 5m\n.end\n";

// numpy's reading of the first plot of a raw file, binary or ASCII, and
// the comparison of a CSV export of x and one curve with it: a line only
// where they differ.
const std::string kReader = kCsvAgainstNumpy + kRawParts + R"(

def raw(path):
    lines, binary, body = raw_parts(open(path, 'rb').read())
    nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
    count = int(next(l for l in lines if l.startswith('No. Points:')).split(':')[1])
    k = lines.index('Variables:')
    names = [lines[k + 1 + j].split()[1] for j in range(nv)]
    if binary:
        a = np.frombuffer(body[:count * 8 * nv], dtype='<f8').reshape(-1, nv)
    else:
        t = body.split()[:count * (nv + 1)]
        a = np.array([float(c) for c in t]).reshape(count, nv + 1)[:, 1:]
    return names, a

def compare_curve(path, raw_path, name):
    names, a = raw(raw_path)
    differs(path, np.column_stack([a[:, 0], a[:, names.index(name)]]))
)";

class rewrittenRunsWalk : public cViewerCommandWalk {
 protected:
  rewrittenRunsWalk() : cViewerCommandWalk("oxwalkrewritten", "numpy", "numpy") {}

  // The curve plotted alone on a new page and exported; what numpy finds
  // different from the file, empty when they agree.
  std::string exportAndCompare(const std::string& page, const std::string& raw, const std::string& curve) {
    if (server.ask("add_plot " + page + " analog 0 1") != "0 \"" + page + "\"") return "no page " + page;
    const std::string add = "add_curve_to_plot_by_name " + page + " " + raw + " " + curve + " 0";
    if (server.ask(add) != "0") return add + " failed:\n" + logText();
    const std::string csv = path(page + ".csv");
    if (server.ask("export_as_data " + page + " \"" + csv + "\"") != "0") return "no export:\n" + logText();
    const std::string found = pythonOutput(kReader + "compare_curve(r'" + csv + "', r'" + path(raw) + "', '" + curve +
                                           "')\nprint('compared')\n");
    return found == "compared\n" ? std::string() : found;
  }
};

// Each replacement: the viewer holds v(a) of the binary run; the file is
// replaced; v(out) asked for then answers 1 with the line that says the
// file changed since it was read and shows nothing; the reload answers 0
// and v(out) then exports what numpy reads of the new file. The viewer's
// poll (every second) may reload the file between the replacement and the
// request: the request then answers 0 with the new file's values, and the
// replacement is tried again on a file of its own.
TEST_F(rewrittenRunsWalk, ACurveOfAFileWrittenAgainIsRefusedUntilItsReload) {
  ASSERT_TRUE(simulate(kLowPass, "binary.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kLowPass, "ascii.raw", true)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kWider, "wider.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  struct Case {
    const char* replacement;
    bool byRename;
  };
  const Case cases[] = {{"ascii.raw", true}, {"wider.raw", false}, {"wider.raw", true}, {"ascii.raw", false}};
  constexpr int kTries = 3;
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.replacement) + (c.byRename ? " by rename" : " in place"));
    bool refused = false;
    for (int attempt = 0; attempt < kTries && !refused; ++attempt) {
      const std::string id = std::to_string(++n), raw = "run" + id + ".raw";
      std::filesystem::copy_file(path("binary.raw"), path(raw));
      ASSERT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
      ASSERT_EQ(exportAndCompare("Held" + id, raw, "v(a)"), "");

      const std::string bytes = readBytes(path(c.replacement));
      if (c.byRename) {
        writeBytes(path(raw + ".new"), bytes);
        std::filesystem::rename(path(raw + ".new"), path(raw));
      } else {
        writeBytes(path(raw), bytes);
      }
      markLog();
      const std::string page = "After" + id;
      ASSERT_EQ(server.ask("add_plot " + page + " analog 0 1"), "0 \"" + page + "\"");
      const std::string answer = server.ask("add_curve_to_plot_by_name " + page + " " + raw + " v(out) 0");
      ASSERT_TRUE(answer == "0" || answer == "1") << answer;
      refused = answer == "1";
      if (refused) {
        EXPECT_TRUE(logged("The file \"" + path(raw) + "\" changed since it was read: it has another header at "
                           "byte 0 than it was read with."))
            << logText();
        markLog();
        EXPECT_EQ(server.ask("reload_file " + raw), "0") << logText();
      }
      EXPECT_EQ(exportAndCompare("Reloaded" + id, raw, "v(out)"), "");
    }
    EXPECT_TRUE(refused) << "the poll reloaded the file before every request";
  }
}

// ngspice interpolating its output counts the points of its grid in the
// header and writes more records: the file opens whole (0), without a
// line of a partial read, and its curve exports the counted points.
TEST_F(rewrittenRunsWalk, AnInterpolatedRunOpensWhole) {
  std::string ladder = "* ladder\nv1 n0 0 pulse(0 1 0 1u 1u 2m 5m)\n";
  for (int k = 0; k < 10; ++k)
    ladder += "r" + std::to_string(k) + " n" + std::to_string(k) + " n" + std::to_string(k + 1) + " 1k\nc" +
              std::to_string(k) + " n" + std::to_string(k + 1) + " 0 100n\n";
  ladder += ".options interp\n.tran 10u 10000u\n.end\n";
  ASSERT_TRUE(simulate(ladder, "interp.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  markLog();
  EXPECT_EQ(server.ask("open_file " + path("interp.raw")), "0") << logText();
  EXPECT_EQ(logText().find("partially"), std::string::npos) << logText();
  EXPECT_EQ(exportAndCompare("Ladder", "interp.raw", "v(n10)"), "");
}

}  // namespace
}  // namespace ox3::test::rewrittenRunsWalkTest
