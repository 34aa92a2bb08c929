// A circuit designer's afternoon with runs that ngspice writes again under
// the viewer: a binary transient opened over the command dialogue of a
// server of the designer's own, one curve plotted, then the file replaced
// by a run of another circuit, by rename or in place, or run again with
// another resistor within the same second, while the viewer still holds
// it; a curve asked for then is refused with its reason, on every road a
// curve is asked for, and the reload reads the file as it is. Replaced by
// its ASCII form, the file fails to reload until it is closed and opened
// again; cut below its header, it reads again once it is whole. A run
// ngspice writes with ".options interp" opens whole. Judged by what numpy
// reads from ngspice's files, the answers the server gets and the viewer's
// log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/oxTestFiles.h"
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
    compare_curves(path, raw_path, [name])

def compare_curves(path, raw_path, wanted):
    names, a = raw(raw_path)
    differs(path, np.column_stack([a[:, 0]] + [a[:, names.index(name)] for name in wanted]))
)";

// A capacitor charged through a resistor, 1k or 3k: ngspice writes both
// runs with the same points, so the same bytes of header and values.
std::string rcCharge(const std::string& resistor) {
  std::string circuit = ngspiceRcCharge;
  circuit.replace(circuit.find("R1 in out 1k"), 12, "R1 in out " + resistor);
  return circuit;
}

class rewrittenRunsWalk : public cViewerCommandWalk {
 protected:
  rewrittenRunsWalk() : cViewerCommandWalk("oxwalkrewritten", "numpy", "numpy") {}

  // The curve plotted alone on a new page and exported; what numpy finds
  // different from the file, empty when they agree.
  std::string exportAndCompare(const std::string& page, const std::string& raw, const std::string& curve) {
    return exportAndCompareWith(page, raw, raw, curve);
  }
  // The same for a file numpy does not read (the viewer's own PWF export),
  // compared with the raw file it holds the run of.
  std::string exportAndCompareWith(const std::string& page, const std::string& file, const std::string& raw,
                                   const std::string& curve) {
    if (server.ask("add_plot " + page + " analog 0 1") != "0 \"" + page + "\"") return "no page " + page;
    const std::string add = "add_curve_to_plot_by_name " + page + " " + file + " " + curve + " 0";
    if (server.ask(add) != "0") return add + " failed:\n" + logText();
    return comparePage(page, raw, {curve});
  }
  // The page exported; what numpy finds different from x and the named
  // curves of the file, empty when they agree.
  std::string comparePage(const std::string& page, const std::string& raw, const std::vector<std::string>& curves) {
    const std::string csv = path(page + ".csv");
    if (server.ask("export_as_data " + page + " \"" + csv + "\"") != "0") return "no export:\n" + logText();
    std::string names;
    for (const std::string& curve : curves) names += "'" + curve + "',";
    const std::string found = pythonOutput(kReader + "compare_curves(r'" + csv + "', r'" + path(raw) + "', [" + names +
                                           "])\nprint('compared')\n");
    return found == "compared\n" ? std::string() : found;
  }
  // A copy of the file opened, with one curve on a page of its own.
  void openWithCurve(const std::string& bytes, const std::string& raw, const std::string& page,
                     const std::string& curve) {
    writeBytes(path(raw), bytes);
    ASSERT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
    ASSERT_EQ(server.ask("add_plot " + page + " analog 0 1"), "0 \"" + page + "\"");
    ASSERT_EQ(server.ask("add_curve_to_plot_by_name " + page + " " + raw + " " + curve + " 0"), "0") << logText();
  }
  std::string changedLine(const std::string& raw) const {
    return "The file \"" + path(raw) + "\" changed since it was read: it ";
  }
  size_t said(const std::string& line) const {
    const std::string log = logText();
    size_t count = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size())) ++count;
    return count;
  }
};

// Each replacement: the viewer holds v(a) of the binary run; the file is
// replaced by a binary run of another circuit; v(out) asked for then
// answers 1 with the line that says the file changed since it was read and
// shows nothing; the reload answers 0 and v(out) then exports what numpy
// reads of the new file. The viewer's poll (every second) may reload the
// file between the replacement and the request: the request then answers 0
// with the new file's values, and the replacement is tried again on a file
// of its own.
TEST_F(rewrittenRunsWalk, ACurveOfAFileWrittenAgainIsRefusedUntilItsReload) {
  ASSERT_TRUE(simulate(kLowPass, "binary.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kWider, "wider.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  struct Case {
    const char* replacement;
    bool byRename;
  };
  const Case cases[] = {{"wider.raw", false}, {"wider.raw", true}};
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

// A binary run replaced by its ASCII form, by rename or in place: the file
// record reads its values on demand, so the text values fail to reload, as
// text after binary data, with the reason and the reload's line, whoever
// reloads it (the request, or the viewer's poll); its sections close, and
// every reload asked for fails the same way. Closed and opened again, the
// file reads as text, as numpy reads it.
TEST_F(rewrittenRunsWalk, ABinaryRunReplacedByItsTextFormFailsToReloadUntilOpenedAgain) {
  ASSERT_TRUE(simulate(kLowPass, "binary.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kLowPass, "ascii.raw", true)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  const std::string binary = readBytes(path("binary.raw")), ascii = readBytes(path("ascii.raw"));
  for (const bool byRename : {true, false}) {
    SCOPED_TRACE(byRename ? "by rename" : "in place");
    const std::string raw = byRename ? "renamed.raw" : "inplace.raw";
    ASSERT_NO_FATAL_FAILURE(openWithCurve(binary, raw, byRename ? "HeldR" : "HeldP", "v(a)"));
    markLog();
    if (byRename) {
      writeBytes(path(raw + ".new"), ascii);
      std::filesystem::rename(path(raw + ".new"), path(raw));
    } else {
      writeBytes(path(raw), ascii);
    }
    const std::string mixed = "spi3 parser : text and binary formats mixed up";
    const std::string notUpdated = "The nutmeg file \"" + path(raw) + "\" could not be updated.";
    EXPECT_EQ(server.ask("reload_file " + raw), "1") << logText();
    EXPECT_TRUE(logged(mixed)) << logText();
    EXPECT_TRUE(logged(notUpdated)) << logText();
    EXPECT_TRUE(programEventually([&] { return sectionsNamed(raw) == 0; }, kChangeWait)) << logText();
    markLog();
    EXPECT_EQ(server.ask("reload_file " + raw), "1") << logText();
    EXPECT_EQ(said(mixed), 1u) << logText();
    EXPECT_EQ(said(notUpdated), 1u) << logText();
    EXPECT_EQ(sectionsNamed(raw), 0);

    EXPECT_EQ(server.ask("close_file " + path(raw)), "0") << logText();
    markLog();
    EXPECT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
    EXPECT_EQ(exportAndCompare(byRename ? "TextR" : "TextP", raw, "v(out)"), "");
  }
}

// ngspice runs the deck again with another resistor into the file the
// viewer shows, and a writer of the test's own writes the second run's
// values under the first run's header within the same second (as ngspice
// does when both runs fall in one second of its date line): the page that
// shows v(in) of the first run never shows v(out) of the second beside it.
// The curve asked for is refused, saying why, until a reload reads the new
// run, which the viewer's own poll does unasked; then both curves of the
// page are those of the new run, as numpy reads it.
TEST_F(rewrittenRunsWalk, ARunWrittenAgainWithinTheSameSecondIsNeverShownBesideTheFirst) {
  ASSERT_TRUE(simulate(rcCharge("1k"), "first.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(rcCharge("3k"), "second.raw", false)) << readBytes(path("ngspice.log"));
  const std::string first = readBytes(path("first.raw")), second = readBytes(path("second.raw"));
  ASSERT_EQ(first.size(), second.size()) << "the runs hold other point counts";
  const size_t block = first.find("Binary:\n") + 8;
  ASSERT_EQ(second.find("Binary:\n") + 8, block);
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  for (const bool byNgspice : {false, true}) {
    SCOPED_TRACE(byNgspice ? "ngspice" : "a writer of the test's own");
    const std::string raw = byNgspice ? "rerun.raw" : "same.raw", page = byNgspice ? "Rerun" : "Same";
    ASSERT_NO_FATAL_FAILURE(openWithCurve(first, raw, page, "v(in)"));
    markLog();
    const bool written = byNgspice ? simulate(rcCharge("3k"), raw, false)
                                   : rewriteWithinTheSameSecond(path(raw), first.substr(0, block) + second.substr(block));
    ASSERT_TRUE(written) << readBytes(path("ngspice.log"));
    std::string answer;
    EXPECT_TRUE(programEventually(
        [&] { return (answer = server.ask("add_curve_to_plot_by_name " + page + " " + raw + " v(out) 0")) == "0"; },
        kChangeWait))
        << answer << "\n" << logText();
    EXPECT_LE(said(changedLine(raw)), 1u) << logText();
    // ngspice writes its file as it runs: the poll may have read a part of
    // it, and reads the whole run at its next look.
    std::string differs;
    EXPECT_TRUE(programEventually([&] { return (differs = comparePage(page, raw, {"v(in)", "v(out)"})).empty(); },
                                  kChangeWait))
        << differs;
  }
}

// A run cut inside its header fails to reload, and its sections close;
// written whole again, it reads into new sections: asked for by reload_file
// under the name its sections showed, by open_file, or found by the
// viewer's own poll. open_file never answers 0 with nothing opened.
TEST_F(rewrittenRunsWalk, ARunWhoseReloadFailedReadsAgainOnceItIsWhole) {
  ASSERT_TRUE(simulate(kLowPass, "whole.raw", false)) << readBytes(path("ngspice.log"));
  const std::string whole = readBytes(path("whole.raw"));
  const size_t header = whole.find("Binary:\n");
  ASSERT_NE(header, std::string::npos);
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  for (const std::string by : {"reload_file", "open_file", "poll"}) {
    SCOPED_TRACE(by);
    const std::string raw = by + ".raw";
    ASSERT_NO_FATAL_FAILURE(openWithCurve(whole, raw, "Cut" + std::to_string(raw.size()), "v(a)"));
    ASSERT_EQ(::truncate(path(raw).c_str(), static_cast<off_t>(header / 2)), 0);
    markLog();
    // The poll may have read the cut file first: the reload then finds the
    // record its sections left.
    EXPECT_EQ(server.ask("reload_file " + raw), "1") << logText();
    EXPECT_TRUE(logged("The nutmeg file \"" + path(raw) + "\" could not be updated.")) << logText();
    ASSERT_TRUE(programEventually([&] { return sectionsNamed(raw) == 0; }, kChangeWait)) << logText();

    writeBytes(path(raw + ".new"), whole);
    std::filesystem::rename(path(raw + ".new"), path(raw));
    markLog();
    if (by == "reload_file") {
      EXPECT_EQ(server.ask("reload_file " + raw), "0") << logText();
    }
    if (by == "open_file") {
      EXPECT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
      EXPECT_EQ(sectionsNamed(raw), 1) << logText();
    }
    EXPECT_TRUE(programEventually([&] { return sectionsNamed(raw) == 1; }, kChangeWait)) << logText();
    EXPECT_EQ(exportAndCompare("Whole" + std::to_string(raw.size()), raw, "v(out)"), "");
  }
}

// Every road a curve is asked for by (its index, its name, its spice node)
// is refused with the one line that says what changed, once, for a file
// replaced by another layout by rename and for one cut to 0 bytes. The
// viewer's poll may reload the changed file before the request: the road
// is then tried again on a file of its own.
TEST_F(rewrittenRunsWalk, ARefusedCurveSaysWhatChangedOnEveryRoad) {
  ASSERT_TRUE(simulate(rcCharge("1k"), "rc.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kWider, "wider.raw", false)) << readBytes(path("ngspice.log"));
  const std::string rc = readBytes(path("rc.raw")), wider = readBytes(path("wider.raw"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  const struct {
    const char* road;
    const char* request;  // then the page and the file
    const char* curve;
  } roads[] = {{"by index", "add_curve_to_plot_by_index", "2"},
               {"by name", "add_curve_to_plot_by_name", "i(v1)"},
               {"by spice node", "add_voltage_on_spice_node_to_plot", "out"}};
  const struct {
    const char* change;
    bool cut;
    const char* why;
  } changes[] = {{"another layout by rename", false, "has another header at byte 0 than it was read with."},
                 {"cut to 0 bytes", true, "holds 0 bytes, fewer than the "}};
  constexpr int kTries = 3;
  int n = 0;
  for (const auto& change : changes) {
    for (const auto& road : roads) {
      SCOPED_TRACE(std::string(change.change) + ", " + road.road);
      bool refused = false;
      for (int attempt = 0; attempt < kTries && !refused; ++attempt) {
        const std::string id = std::to_string(++n), raw = "road" + id + ".raw", page = "Road" + id;
        ASSERT_NO_FATAL_FAILURE(openWithCurve(rc, raw, page, "v(in)"));
        if (change.cut) {
          ASSERT_EQ(::truncate(path(raw).c_str(), 0), 0);
        } else {
          writeBytes(path(raw + ".new"), wider);
          std::filesystem::rename(path(raw + ".new"), path(raw));
        }
        markLog();
        const std::string answer =
            server.ask(std::string(road.request) + " " + page + " " + raw + " " + road.curve + " 0");
        refused = answer == "1" && said("does no longer exist") == 0 && said("is empty") == 0 &&
                  said("was not found") == 0;
        if (!refused) continue;
        EXPECT_EQ(said(changedLine(raw)), 1u) << logText();
        EXPECT_EQ(said(changedLine(raw) + change.why), 1u) << logText();
      }
      EXPECT_TRUE(refused) << "the poll reloaded the file before every request";
    }
  }
}

// The viewer's own PWF exports of two ngspice runs of one deck (1k, then
// 3k: the same points), one of them held with a curve on show
// while another program writes the other over it in place or renames it
// over its name, or cuts it to half: the next curve is refused, saying what
// changed once, and the reload reads the document the file then holds, as
// numpy reads that run; a cut document fails to reload, saying so once
// however often the viewer's poll passes, and reads again once it is whole.
// The poll may reload the changed file before the request: the change is
// then tried again on a file of its own.
TEST_F(rewrittenRunsWalk, AnExportWrittenOverOrCutShowsOneDocumentAndSaysWhatChanged) {
  ASSERT_TRUE(simulate(rcCharge("1k"), "r1k.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(rcCharge("3k"), "r3k.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(launch());
  converse();
  for (const std::string run : {"r1k", "r3k"}) {
    ASSERT_EQ(server.ask("open_file " + path(run + ".raw")), "0") << logText();
    ASSERT_EQ(exportSection(run + ".raw", "Export" + run, "analog", path(run + ".pwf")), "");
  }
  // The document held is the smaller, so that the one written over it
  // differs first in its creation stamp rather than its size.
  std::string firstRaw = "r1k.raw", secondRaw = "r3k.raw";
  std::string first = readBytes(path("r1k.pwf")), second = readBytes(path("r3k.pwf"));
  if (first.size() > second.size()) {
    std::swap(first, second);
    std::swap(firstRaw, secondRaw);
  }
  // A table the poll reads again once it changes: a pass of the poll that
  // began after a step has ended once its new column shows.
  writeBytes(path("watch.csv"), "t,a\n0,1\n1,2\n");
  ASSERT_EQ(server.ask("open_file " + path("watch.csv")), "0") << logText();
  int watchColumns = 2;
  const auto pollPassed = [&] {
    std::string table = "t";
    for (int c = 1; c <= watchColumns; ++c) table += ",c" + std::to_string(c);
    for (int row = 0; row < 2; ++row) {
      table += "\n" + std::to_string(row);
      for (int c = 1; c <= watchColumns; ++c) table += "," + std::to_string(row + c);
    }
    writeBytes(path("watch.csv.new"), table + "\n");
    std::filesystem::rename(path("watch.csv.new"), path("watch.csv"));
    const int curves = ++watchColumns;
    return programEventually(
        [&] { return server.askCount("get_section_number_of_curves " + quoted("watch.csv")) == curves; },
        kChangeWait);
  };
  enum class change { in_place, by_rename, cut };
  static constexpr const char* kOtherStamp = "has another creation stamp at byte 26 than it was read with.";
  const struct {
    const char* name;
    change how;
    const char* why;
  } changes[] = {{"written over in place", change::in_place, kOtherStamp},
                 {"renamed over", change::by_rename, kOtherStamp},
                 {"cut to half", change::cut, "holds "}};
  constexpr int kTries = 3;
  int n = 0;
  for (const auto& c : changes) {
    SCOPED_TRACE(c.name);
    bool refused = false;
    for (int attempt = 0; attempt < kTries && !refused; ++attempt) {
      const std::string id = std::to_string(++n), doc = "doc" + id + ".pwf", page = "Doc" + id;
      ASSERT_NO_FATAL_FAILURE(openWithCurve(first, doc, page, "v(out)"));
      if (c.how == change::in_place) writeBytes(path(doc), second);
      if (c.how == change::by_rename) {
        writeBytes(path(doc + ".new"), second);
        std::filesystem::rename(path(doc + ".new"), path(doc));
      }
      if (c.how == change::cut) {
        ASSERT_EQ(::truncate(path(doc).c_str(), off_t(first.size() / 2)), 0);
      }
      markLog();
      const std::string answer = server.ask("add_curve_to_plot_by_name " + page + " " + doc + " i(v1) 0");
      refused = answer == "1" && said(changedLine(doc)) == 1;
      if (!refused) continue;
      EXPECT_EQ(said(changedLine(doc) + c.why), 1u) << logText();
      markLog();
      if (c.how != change::cut) {
        EXPECT_EQ(server.ask("reload_file " + doc), "0") << logText();
        EXPECT_EQ(server.ask("add_curve_to_plot_by_name " + page + " " + doc + " i(v1) 0"), "0") << logText();
        EXPECT_EQ(comparePage(page, secondRaw, {"v(out)", "i(v1)"}), "");
        continue;
      }
      const std::string cutLine = "The pwf file \"" + path(doc) + "\" is cut short: it holds " +
                                  std::to_string(first.size() / 2) + " of the " + std::to_string(first.size()) +
                                  " bytes its records take.";
      EXPECT_EQ(server.ask("reload_file " + doc), "1") << logText();
      EXPECT_EQ(said(cutLine), 1u) << logText();
      EXPECT_TRUE(logged("The pwf file \"" + path(doc) + "\" could not be updated.")) << logText();
      EXPECT_TRUE(programEventually([&] { return sectionsNamed(doc) == 0; }, kChangeWait)) << logText();
      markLog();
      EXPECT_TRUE(pollPassed()) << logText();
      EXPECT_EQ(said(cutLine), 0u) << logText();
      writeBytes(path(doc + ".new"), first);
      std::filesystem::rename(path(doc + ".new"), path(doc));
      EXPECT_EQ(server.ask("reload_file " + doc), "0") << logText();
      EXPECT_EQ(sectionsNamed(doc), 1);
      EXPECT_EQ(exportAndCompareWith("Whole" + id, doc, firstRaw, "i(v1)"), "");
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
