// A bench engineer's evening with a simulator's raw file that is cut and
// written anew under the viewer, and exports under a file-size limit: the
// program is started as `ulimit -f` would start it, a binary transient of a
// few nodes that ngspice writes is opened and its curves plotted over the
// command dialogue of a server of the engineer's own; the CSV and MAT
// exports of every curve pass the limit and fail with their reason, the
// older files of those names kept and no temporary left; the raw file cut
// to a fifth reloads in part, naming its whole points, and its curve
// exports what numpy reads there; once ngspice has written it anew the
// reload is whole. Judged by numpy on ngspice's file, the answers the
// server gets, the viewer's log and the files on disk.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::cutRawUnderLimitWalkTest {
namespace {

// Three RC stages under a sine: about 400,000 points of six variables,
// 19 MB of binary raw file, whose CSV and MAT (compressed: a sine's
// doubles hardly shrink) of every curve pass the limit below and whose
// v(out) cut to a fifth stays under it.
const std::string kCircuit =
    "* three rc stages\nV1 in 0 SIN(0 1 12.3456k)\nR1 in a 1k\nC1 a 0 1n\nR2 a b 1k\nC2 b 0 1n\n"
    "R3 b out 1k\nC3 out 0 1n\n.tran 10n 4m\n.end\n";
// The program's file-size limit, as `ulimit -f 8192` sets it.
constexpr rlim_t kFileSizeLimit = 8u * 1024u * 1024u;

// numpy's reading of a binary raw file of one real plot: its counted
// points, the whole points its bytes hold, and the CSV export compared
// with the first of them (x and v(out)), a line only where they differ.
const std::string kReader = kCsvAgainstNumpy + kRawParts + R"(
def raw(path):
    lines, binary, body = raw_parts(open(path, 'rb').read())
    nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
    count = int(next(l for l in lines if l.startswith('No. Points:')).split(':')[1])
    k = lines.index('Variables:')
    names = [lines[k + 1 + j].split()[1] for j in range(nv)]
    n = len(body) // (8 * nv)
    return names, count, np.frombuffer(body[:n * 8 * nv], dtype='<f8').reshape(-1, nv)

)";

class cutRawUnderLimitWalk : public cViewerCommandWalk {
 protected:
  cutRawUnderLimitWalk() : cViewerCommandWalk("oxwalkcutlimit", "numpy", "numpy") {}

  // The program started under the file-size limit: its processes inherit
  // it at their start, the walk's own goes back to what it was.
  void startUnderTheLimit() {
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &own), 0);
    rlimit limited = own;
    limited.rlim_cur = kFileSizeLimit;
    if (own.rlim_max != RLIM_INFINITY && own.rlim_max < kFileSizeLimit) limited.rlim_cur = own.rlim_max;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    launch();
    ::setrlimit(RLIMIT_FSIZE, &own);
    if (HasFatalFailure()) return;
    converse();
  }

  // The hidden temporaries an export leaves beside its target.
  std::vector<std::string> temporariesOf(const std::string& target) const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      if (entry.path().filename().string().rfind("." + target + ".", 0) == 0)
        found.push_back(entry.path().filename().string());
    return found;
  }

  // A number numpy prints about the raw file.
  long long numpyCount(const std::string& expression) {
    const std::vector<double> read =
        pythonNumbers(kReader + "names, count, a = raw(r'" + path("rc.raw") + "')\nprint(" + expression + ")\n");
    return read.size() == 1 ? static_cast<long long>(read[0]) : -1;
  }
};

// Every curve of the run exported to CSV and to MAT passes the limit: each
// export answers 1 with "File too large", the older file of its name keeps
// its bytes and no temporary is left. Cut to a fifth, the file reloads in
// part (1), saying the whole points numpy reads of the points its header
// counts, and v(out) exports those points; written anew by ngspice it
// reloads whole (0). The program ends as a session's end ends it (0).
TEST_F(cutRawUnderLimitWalk, ExportsPastTheLimitFailKeepingTheOldFilesAndACutRunReloadsInPart) {
  ASSERT_TRUE(simulate(kCircuit, "rc.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(startUnderTheLimit());

  const std::string old = "kept from yesterday\n";
  writeBytes(path("all.csv"), old);
  writeBytes(path("all.mat"), old);
  ASSERT_EQ(server.ask("open_file " + path("rc.raw")), "0") << logText();
  ASSERT_EQ(server.ask("add_plot All analog 1 1"), "0 \"All\"");
  for (const char* curve : {"v(in)", "v(a)", "v(b)", "v(out)", "i(v1)"})
    ASSERT_EQ(server.ask(std::string("add_curve_to_plot_by_name All rc.raw ") + curve + " 0"), "0") << logText();

  markLog();
  EXPECT_EQ(server.ask("export_as_data All " + quoted(path("all.csv"))), "1");
  EXPECT_TRUE(logged("Failed to export to file \"" + path("all.csv") + "\" (File too large).")) << logText();
  EXPECT_EQ(readBytes(path("all.csv")), old);
  EXPECT_EQ(temporariesOf("all.csv"), std::vector<std::string>{});

  markLog();
  EXPECT_EQ(server.ask("export_as_data All " + quoted(path("all.mat"))), "1");
  EXPECT_TRUE(logged("Failed to export the matlab file \"" + path("all.mat") + "\" (File too large).")) << logText();
  EXPECT_EQ(readBytes(path("all.mat")), old);
  EXPECT_EQ(temporariesOf("all.mat"), std::vector<std::string>{});
  EXPECT_EQ(server.ask("get_number_of_sections").rfind("0 ", 0), 0u) << "the viewer answers no more";

  // A fifth of the file, cut inside a point as a dying simulator leaves it.
  const auto size = std::filesystem::file_size(path("rc.raw"));
  std::filesystem::resize_file(path("rc.raw"), size / 5);
  const long long whole = numpyCount("len(a)"), counted = numpyCount("count");
  ASSERT_GT(whole, 0);
  ASSERT_GT(counted, whole);
  markLog();
  EXPECT_EQ(server.ask("reload_file rc.raw"), "1");
  EXPECT_TRUE(logged("The raw file \"" + path("rc.raw") + "\" is cut short: " + std::to_string(whole) + " of " +
                     std::to_string(counted) + " points read."))
      << logText();
  EXPECT_TRUE(logged("The nutmeg file \"" + path("rc.raw") + "\" was only partially updated.")) << logText();

  ASSERT_EQ(server.ask("add_plot Cut analog 1 1"), "0 \"Cut\"");
  ASSERT_EQ(server.ask("add_curve_to_plot_by_name Cut rc.raw v(out) 0"), "0") << logText();
  ASSERT_EQ(server.ask("export_as_data Cut " + quoted(path("cut.csv"))), "0") << logText();
  EXPECT_EQ(pythonOutput(kReader + "names, count, a = raw(r'" + path("rc.raw") + "')\ncompare(r'" + path("cut.csv") +
                         "', a[:, 0], a[:, names.index('v(out)')])\nprint('compared')\n"),
            "compared\n");

  // ngspice writes the run anew: the reload reads it whole.
  ASSERT_TRUE(simulate(kCircuit, "rc.raw", false)) << readBytes(path("ngspice.log"));
  markLog();
  EXPECT_EQ(server.ask("reload_file rc.raw"), "0") << logText();
  EXPECT_EQ(numpyCount("len(a) - count"), 0);
}

}  // namespace
}  // namespace ox3::test::cutRawUnderLimitWalkTest
