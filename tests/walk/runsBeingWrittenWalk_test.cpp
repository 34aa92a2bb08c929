// A verification engineer's night with runs that ngspice is still writing:
// a transient, an AC sweep and a nested DC sweep, each stopped part-way
// with kill -9 as ASCII and as binary raw files, opened over the command
// dialogue of a server of the engineer's own, then reloaded once ngspice
// has written them whole; curves of the calculator plotted and refused;
// and a server that ends every command with a blank line. Judged by what
// numpy reads from ngspice's files, the answers the server gets and the
// lines of the viewer's log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::runsBeingWrittenWalkTest {
namespace {

// Each run long enough to be stopped while ngspice writes it, short enough
// to be written whole within a few seconds. The nested sweep steps V1
// 10001 times inside each of V2's three values.
struct cAnalysis {
  const char* name;
  std::string circuit;
};
const std::vector<cAnalysis> kAnalyses{
    {"tran", "* rc transient\nV1 in 0 SIN(0 1 1k)\nR1 in out 1k\nC1 out 0 100n\n.tran 1u 100m\n.end\n"},
    {"ac", "* rc ac\nV1 in 0 AC 1\nR1 in out 1k\nC1 out 0 100n\n.ac dec 5000 1 1g\n.end\n"},
    {"dc",
     "* nested dc\nV1 a 0 1\nV2 b 0 1\nR1 a out 1k\nR2 b out 2k\nR3 out 0 3k\n"
     ".dc V1 0 1 0.0001 V2 0 2 1\n.end\n"}};

// The reading side, in Python. raw() reads the plots of a raw file as its
// bytes say, ASCII or binary, real or complex, each as (names, points);
// the points of a file still being written are the whole ones, those whose
// every number ends with its line end (ASCII) or whose record is complete
// (binary), and `inside` says whether the bytes after them start a point
// (its index and a tab at least, or part of a record) and, in ASCII, do
// not end on a number's sign or inside its exponent; compare() is the
// walks' comparison of an export with numpy's values.
const std::string kReaders = kCsvAgainstNumpy + kAsciiRawPoints + R"(
def raw(path):
    b = open(path, 'rb').read()
    plots = []
    inside = False
    while b'\nValues:\n' in b or b'\nBinary:\n' in b:
        text, binary_ = b.find(b'\nValues:\n'), b.find(b'\nBinary:\n')
        binary = binary_ >= 0 and (text < 0 or binary_ < text)
        head, b = b.split(b'\nBinary:\n' if binary else b'\nValues:\n', 1)
        lines = head.decode().splitlines()
        complex_ = 'complex' in next(l for l in lines if l.startswith('Flags:'))
        nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
        count = int(next(l for l in lines if l.startswith('No. Points:')).split(':')[1])
        k = lines.index('Variables:')
        names = [lines[k + 1 + j].split()[1] for j in range(nv)]
        if binary:
            kind = np.complex128 if complex_ else np.float64
            size = np.dtype(kind).itemsize * nv
            n = len(b) // size if count == 0 else count
            a = np.frombuffer(b[:n * size], dtype=kind).reshape(-1, nv)
            inside = len(b) > n * size
            b = b[n * size:]
        else:
            end = b.find(b'Title:')
            body = b if end < 0 else b[:end]
            b = b'' if end < 0 else b[end:]
            whole = body[:body.rfind(b'\n') + 1]
            t = whole.split()
            a = ascii_points(t, nv, complex_)
            n = len(a)
            cut = body[len(whole):]
            inside = (len(t) > n * (nv + 1) or b'\t' in cut) and cut[-1:] not in (b'-', b'+', b'e', b'E')
        plots.append((names, a))
    return plots, inside

)";

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

class runsBeingWrittenWalk : public cViewerCommandWalk {
 protected:
  runsBeingWrittenWalk() : cViewerCommandWalk("oxwalkwritten", "numpy", "numpy") {}

  void start() {
    ASSERT_NO_FATAL_FAILURE(launch());
    converse();
  }

  // ngspice stopped with kill -9 while it writes `raw`: the whole points
  // numpy reads then, -1 when no stop left a point in the file. Its text
  // (ASCII) must end inside a point, after the point's index, and neither
  // on a sign nor inside an exponent: the other cuts are the case of the
  // test below that is off. Its records (binary) may end anywhere.
  int stopPartWay(const cAnalysis& analysis, const std::string& raw, bool ascii) {
    constexpr size_t kFirstStop = 64 * 1024, kLaterStop = 24 * 1024;
    constexpr int kTries = 6;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      if (ngspiceStoppedAt(folder, analysis.circuit, raw, kFirstStop + size_t(attempt) * kLaterStop, ascii).empty())
        continue;
      const std::vector<double> read =
          pythonNumbers(kReaders + "plots, inside = raw(r'" + path(raw) + "')\nprint(len(plots[0][1]), int(inside))\n");
      if (read.size() == 2 && read[0] > 0 && (read[1] == 1 || !ascii)) return int(read[0]);
    }
    return -1;
  }

  // An export of one curve, plotted by name or by index on a page of its
  // own; what went wrong, empty when it was written.
  std::string exportCurve(const std::string& page, const std::string& add, const std::string& csv) {
    if (server.ask("add_plot " + page + " analog 0 1") != "0 " + inQuotes(page)) return "no page " + page;
    if (server.ask(add) != "0") return add + " failed:\n" + logText();
    if (server.ask("export_as_data " + page + " " + path(csv)) != "0")
      return "no export of " + page + ":\n" + logText();
    return {};
  }
};

// Each run is stopped part-way, as ASCII and as binary: the open
// answers 1 and says the file is still being written with the whole points
// numpy reads there. Once ngspice has written the run whole, its reload
// answers 0 and v(out) exports every point numpy reads; the nested sweep
// reloads as its sweep matrix, three cuts, the seventh curve v(out) at
// v(b)=1, which exports that run's points. A binary file whose header
// counts no points and that holds no whole point is not opened and says
// so.
TEST_F(runsBeingWrittenWalk, EveryAnalysisStoppedPartWayReadsItsWholePointsAndReloadsWhole) {
  ASSERT_NO_FATAL_FAILURE(start());
  std::string compare = kReaders;
  for (const cAnalysis& analysis : kAnalyses)
    for (const bool ascii : {true, false}) {
      const std::string raw = std::string(analysis.name) + (ascii ? "_ascii.raw" : "_binary.raw");
      SCOPED_TRACE(raw);
      const int whole = stopPartWay(analysis, raw, ascii);
      ASSERT_GT(whole, 0) << "ngspice was not stopped part-way";
      EXPECT_EQ(server.ask("open_file " + path(raw)), "1");
      EXPECT_TRUE(logged("The raw file \"" + path(raw) + "\" is still being written: " + std::to_string(whole) +
                         " points read."))
          << logText();

      ASSERT_TRUE(simulate(analysis.circuit, raw, ascii)) << readBytes(path("ngspice.log"));
      EXPECT_EQ(server.ask("reload_file " + raw), "0") << logText();
      const std::string page = std::string("R") + analysis.name + (ascii ? "a" : "b");
      const std::string csv = page + ".csv";
      compare += "plots, inside = raw(r'" + path(raw) + "')\nnames, a = plots[0]\n";
      if (std::string(analysis.name) == "dc") {
        EXPECT_EQ(server.askCount("get_section_number_of_cuts " + raw), 3);
        EXPECT_EQ(server.ask("get_curve_name " + raw + " 6"), "0 \"v(out) vs v(v-sweep) - v(b)=1\"");
        ASSERT_EQ(exportCurve(page, "add_curve_to_plot_by_index " + page + " " + raw + " 6 0", csv), "");
        compare += "run = np.isclose(a[:, names.index('v(b)')].real, 1)\n"
                   "compare(r'" + path(csv) + "', a[run, 0], a[run, names.index('v(out)')])\n";
      } else {
        ASSERT_EQ(exportCurve(page, "add_curve_to_plot_by_name " + page + " " + raw + " v(out) 0", csv), "");
        compare += "compare(r'" + path(csv) + "', a[:, 0], a[:, names.index('v(out)')])\n";
      }
    }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");

  // The header as ngspice writes it first, and the first bytes of a point.
  const std::string bytes = readBytes(path("tran_binary.raw"));
  const size_t values = bytes.find("Binary:\n");
  ASSERT_NE(values, std::string::npos);
  writeBytes(path("header_only.raw"), uncountedRaw(bytes.substr(0, values + 8 + 20)));
  EXPECT_EQ(server.ask("open_file " + path("header_only.raw")), "1");
  EXPECT_TRUE(logged("The raw file \"" + path("header_only.raw") + "\" is still being written: 0 points read."))
      << logText();
  EXPECT_EQ(sectionsNamed("header_only.raw"), 0);
}

// ngspice stopped once it has written the Title and Date lines, the first
// 60 bytes of its file: the open answers 1, says the header ends there and
// leaves no section; once ngspice has written the run whole, the next open
// reads it. Cut right after "Binary:" of a header that counts its points,
// the file says none of them is there.
TEST_F(runsBeingWrittenWalk, ARunStoppedInsideItsFirstHeaderIsOpenedOnceWhole) {
  // ngspice copies the deck into a file first: it must stay under the stop.
  const std::string circuit = "rc cut in its header\nr1 a 0 1k\ni1 0 a 1m\n.tran 1u 50u\n.end\n";
  ASSERT_LT(circuit.size(), 60u);
  ASSERT_NO_FATAL_FAILURE(start());
  const std::string stopped = ngspiceStoppedAt(folder, circuit, "head.raw", 60);
  ASSERT_FALSE(stopped.empty()) << "ngspice ended or stalled before it wrote 60 bytes";
  ASSERT_EQ(stopped.find("Plotname:"), std::string::npos) << stopped;
  EXPECT_EQ(server.ask("open_file " + path("head.raw")), "1");
  EXPECT_TRUE(logged("The raw file \"" + path("head.raw") +
                     "\" cannot be read: the header ends before its Values/Binary line."))
      << logText();
  EXPECT_EQ(sectionsNamed("head.raw"), 0);

  ASSERT_TRUE(simulate(circuit, "head.raw", false)) << readBytes(path("ngspice.log"));
  EXPECT_EQ(server.ask("open_file " + path("head.raw")), "0") << logText();
  EXPECT_EQ(sectionsNamed("head.raw"), 1);

  const std::string bytes = readBytes(path("head.raw"));
  const size_t values = bytes.find("Binary:\n");
  ASSERT_NE(values, std::string::npos);
  writeBytes(path("no_points.raw"), bytes.substr(0, values + 8));
  const std::string count =
      pythonOutput("import re\nprint(re.search(rb'No. Points: *(\\d+)', open(r'" + path("no_points.raw") +
                   "', 'rb').read()).group(1).decode())\n");
  ASSERT_FALSE(count.empty());
  EXPECT_EQ(server.ask("open_file " + path("no_points.raw")), "1");
  EXPECT_TRUE(logged("The raw file \"" + path("no_points.raw") + "\" cannot be read: 0 of " +
                     count.substr(0, count.size() - 1) + " points read."))
      << logText();
  EXPECT_EQ(sectionsNamed("head.raw"), 1);
  EXPECT_EQ(sectionsNamed("no_points.raw"), 0);
}

// An ASCII run cut where ngspice's kill -9 may leave it, its header
// counting no points: right after the header, at the line end of a point's
// last number, inside the next point's index, right after the sign of a
// number and inside its exponent. The open answers 1 and says the file is
// still being written with the whole points numpy reads.
TEST_F(runsBeingWrittenWalk, AnAsciiRunCutAnywhereSaysItIsStillBeingWritten) {
  ASSERT_TRUE(simulate(kAnalyses[0].circuit, "whole.raw", true)) << readBytes(path("ngspice.log"));
  const std::string text = uncountedRaw(readBytes(path("whole.raw")));
  const size_t values = text.find("Values:\n");
  ASSERT_NE(values, std::string::npos);
  // Point 300 starts with its index, first in its line; a negative number
  // after it.
  const size_t point = text.find("\n300\t", values);
  ASSERT_NE(point, std::string::npos);
  const size_t negative = text.find("\t-", point);
  const size_t exponent = text.find("e-", point);
  ASSERT_NE(negative, std::string::npos);
  ASSERT_NE(exponent, std::string::npos);
  const std::vector<std::pair<std::string, size_t>> cuts{{"after_header.raw", values + 8},
                                                         {"after_point.raw", point + 1},
                                                         {"inside_index.raw", point + 3},
                                                         {"after_sign.raw", negative + 2},
                                                         {"inside_exponent.raw", exponent + 2}};
  std::string count = kReaders;
  for (const auto& [name, size] : cuts) {
    writeBytes(path(name), text.substr(0, size));
    count += "plots, inside = raw(r'" + path(name) + "')\nprint(len(plots[0][1]))\n";
  }
  const std::vector<double> whole = pythonNumbers(count);
  ASSERT_EQ(whole.size(), cuts.size());
  ASSERT_NO_FATAL_FAILURE(start());
  for (size_t k = 0; k < cuts.size(); ++k) {
    SCOPED_TRACE(cuts[k].first);
    EXPECT_EQ(server.ask("open_file " + path(cuts[k].first)), "1");
    EXPECT_TRUE(logged("The raw file \"" + path(cuts[k].first) + "\" is still being written: " +
                       std::to_string(int(whole[k])) + " points read."))
        << logText();
  }
}

// A file still being written that the viewer has read and that has not
// grown since: opened again, it answers as its reload does, 1, and says it
// is still being written.
TEST_F(runsBeingWrittenWalk, AFileStillBeingWrittenOpenedAgainAnswersAsItsReload) {
  ASSERT_NO_FATAL_FAILURE(start());
  const int whole = stopPartWay(kAnalyses[0], "again.raw", false);
  ASSERT_GT(whole, 0) << "ngspice was not stopped part-way";
  const std::string line = "The raw file \"" + path("again.raw") + "\" is still being written: " +
                           std::to_string(whole) + " points read.";
  EXPECT_EQ(server.ask("open_file " + path("again.raw")), "1");
  EXPECT_EQ(server.ask("reload_file again.raw"), "1");
  const size_t said = logText().size();
  EXPECT_EQ(server.ask("open_file " + path("again.raw")), "1");
  EXPECT_TRUE(programEventually([&] { return logText().find(line, said) != std::string::npos; }, kChangeWait))
      << logText();
}

// An initial-conditions export of v(out), of ifft(fft(v(out))), which is
// complex, and of its real part named back: ngspice reads one node set of
// v(out) and one of v(back), each at the export's x, 0, where v(out) holds
// what numpy reads; the complex curve gets none, and the log says why.
TEST_F(runsBeingWrittenWalk, AnInitialConditionsExportSaysTheComplexCurveGetsNone) {
  ASSERT_TRUE(simulate(kAnalyses[0].circuit, "tran.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  ASSERT_EQ(server.ask("add_plot I analog 0 1"), "0 \"I\"");
  ASSERT_EQ(server.ask("add_curve_to_plot_by_name I tran.raw v(out) 0"), "0") << logText();
  const std::string twice = R"(ifft(fft(waveform(\"tran.raw\",\"v(out)\"), 256)))";
  ASSERT_EQ(server.ask("add_algebraic_curve_to_plot I " + inQuotes(twice)), "0") << logText();
  ASSERT_EQ(server.ask("add_algebraic_curve_to_plot I " + inQuotes("back = real(" + twice + ")")), "0") << logText();
  ASSERT_EQ(server.ask("export_as_data I " + path("I.ic")), "0") << logText();
  EXPECT_TRUE(logged("The curve \"graph\" is complex, which no node set holds; it gets no initial condition."))
      << logText();

  writeBytes(path("ic.cir"),
             "* ic check\nR1 out 0 1k\nR2 back 0 1k\n.include I.ic\n.op\n.control\nlisting e\n.endc\n.end\n");
  const std::string listing = "cd '" + folder.string() + "' && ngspice -b ic.cir > ic.log 2>&1";
  ASSERT_GE(std::system(listing.c_str()), 0);
  EXPECT_EQ(pythonOutput(kReaders + "import re\n"
                         "sets = re.findall(r'\\.nodeset\\s+v\\((\\w+)\\)\\s*=\\s*(\\S+)', open(r'" + path("ic.log") +
                         "').read(), re.I)\n"
                         "(plots, _) = raw(r'" + path("tran.raw") + "')\n"
                         "names, a = plots[0]\n"
                         "if sorted(n.lower() for n, v in sets) != ['back', 'out']: print(f'ngspice reads {sets}')\n"
                         "elif float(dict(sets)['out']) != a[0, names.index('v(out)')]: print(f'v(out) is {sets}')\n"
                         "print('read')\n"),
            "read\n");
}

// Curves of the calculator on a plot of a transient: v(out) of the file of
// one run, by its section "tran.raw", doubled, is plotted and exports
// numpy's values doubled; v(out) of the AC run of a file of two runs, by
// its section "runs.raw - ac", likewise on a plot of its own. "2+3" and
// "nosuchname*2", which have no time axis, are refused with the plot's
// reason, and a curve or a section that is not there is named in the line
// of the refusal.
TEST_F(runsBeingWrittenWalk, CurvesOfTheCalculatorArePlottedOrRefusedWithTheReason) {
  ASSERT_TRUE(simulate(kAnalyses[0].circuit, "tran.raw", false)) << readBytes(path("ngspice.log"));
  writeBytes(path("runs.cir"),
             "* two runs\nV1 in 0 SIN(0 1 1k) AC 1\nR1 in out 1k\nC1 out 0 100n\n.control\n"
             "tran 10u 2m\nwrite runs.raw\nset appendwrite\nac dec 10 10 1meg\nwrite runs.raw\n.endc\n.end\n");
  const std::string runs = "cd '" + folder.string() + "' && ngspice -b runs.cir > runs.log 2>&1";
  ASSERT_GE(std::system(runs.c_str()), 0);
  ASSERT_NE(readBytes(path("runs.raw")).find("AC Analysis"), std::string::npos) << readBytes(path("runs.log"));
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  ASSERT_EQ(server.ask("open_file " + path("runs.raw")), "0") << logText();
  ASSERT_EQ(server.ask("add_plot P analog 0 1"), "0 \"P\"");
  ASSERT_EQ(server.ask("add_plot A analog 0 1"), "0 \"A\"");

  const std::string doubled = R"(add_algebraic_curve_to_plot P "waveform(\"tran.raw\",\"v(out)\")*2")";
  ASSERT_EQ(server.ask(doubled), "0") << logText();
  const std::string ac = R"(add_algebraic_curve_to_plot A "waveform(\"runs.raw - ac\",\"v(out)\")*2")";
  ASSERT_EQ(server.ask(ac), "0") << logText();
  ASSERT_EQ(server.ask("export_as_data P " + path("P.csv")), "0") << logText();
  ASSERT_EQ(server.ask("export_as_data A " + path("A.csv")), "0") << logText();
  EXPECT_EQ(pythonOutput(kReaders + "(plots, _), (runs, _) = raw(r'" + path("tran.raw") + "'), raw(r'" +
                         path("runs.raw") + "')\n"
                         "for csv_, (names, a) in ((r'" + path("P.csv") + "', plots[0]), (r'" + path("A.csv") +
                         "', runs[1])):\n"
                         "    compare(csv_, a[:, 0], 2 * a[:, names.index('v(out)')])\n"
                         "print('compared')\n"),
            "compared\n");

  // A constant the plot refuses takes the next name, graph_1; a name the
  // calculator does not know makes no curve.
  const std::vector<std::pair<std::string, std::string>> refused{
      {"2+3", "The curve \"graph_1\" in section \"Post Processing - P\" could not be plotted: the x axis of the plot "
              "\"P\" holds s, the curve's x undefined."},
      {"nosuchname*2", "The name \"nosuchname\" names no curve, function or number."}};
  for (const auto& [expression, reason] : refused) {
    SCOPED_TRACE(expression);
    const std::string command = "add_algebraic_curve_to_plot P " + inQuotes(expression);
    EXPECT_EQ(server.ask(command), "1");
    EXPECT_TRUE(logged("Interactive Mode: the command \"" + command + "\" failed: ")) << logText();
    EXPECT_TRUE(logged(reason)) << logText();
  }
  const std::vector<std::pair<std::string, std::string>> missing{
      {R"(waveform(\"tran.raw\",\"v(nosuch)\")*2)", "\"v(nosuch)\""},
      {R"(waveform(\"runs.raw - op\",\"v(out)\")*2)", "\"runs.raw - op\""}};
  for (const auto& [expression, named] : missing) {
    SCOPED_TRACE(expression);
    const std::string command = "add_algebraic_curve_to_plot P " + inQuotes(expression);
    EXPECT_EQ(server.ask(command), "1");
    const std::string start = "Interactive Mode: the command \"" + command + "\" failed: ";
    EXPECT_TRUE(programEventually(
        [&] {
          const std::string text = logText();
          const size_t at = text.find(start);
          return at != std::string::npos && text.find(named, at + start.size()) < text.find('\n', at);
        },
        kChangeWait))
        << logText();
  }
}

// A server that ends each command with a blank line (a line feed, a
// carriage return and line feed, blanks and a tab), in the command's
// packet and in a packet of its own: each command gets its one answer, in
// order; a blank line that holds a carriage return or blanks is answered
// 0, an empty one (a line feed after a line feed) gets none, so the
// command after them gets its own.
TEST_F(runsBeingWrittenWalk, ACommandEndedByABlankLineGetsItsAnswerAndTheBlankLineItsOwn) {
  ASSERT_TRUE(simulate(kAnalyses[0].circuit, "tran.raw", false)) << readBytes(path("ngspice.log"));
  const std::string names =
      pythonOutput(kReaders + "plots, _ = raw(r'" + path("tran.raw") + "')\nprint(' '.join(plots[0][0]))\n");
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("open_file " + path("tran.raw") + "\n"), "0") << logText();

  std::vector<std::pair<std::string, std::string>> exchanges{
      {"get_section_number_of_curves tran.raw", "0 \"4\""},
      {"get_section_x_unit tran.raw", "0 \"Second\""},
      {"get_curve_name tran.raw 4", "1"}};
  std::vector<std::string> curves;
  for (size_t at = 0, end; (end = names.find_first_of(" \n", at)) != std::string::npos; at = end + 1)
    curves.push_back(names.substr(at, end - at));
  ASSERT_EQ(curves.size(), 4u) << names;
  for (size_t k = 0; k < curves.size(); ++k)
    exchanges.push_back({"get_curve_name tran.raw " + std::to_string(k), "0 " + inQuotes(curves[k])});

  const std::vector<std::string> blanks{"\n", "\r\n", " \t \r\n"};
  for (size_t k = 0; k < exchanges.size(); ++k) {
    const auto& [command, answer] = exchanges[k];
    SCOPED_TRACE(command);
    const std::string& blank = blanks[k % blanks.size()];
    const bool answered = blank.size() > 1;
    // The command and its blank line in one packet, then in two; a viewer
    // still busy answers 2 and has not taken the command, which goes again.
    for (const bool onePacket : {true, false}) {
      std::string reply;
      for (int attempt = 0; attempt < 100 && (reply.empty() || reply == "2"); ++attempt) {
        if (onePacket) {
          ASSERT_TRUE(server.send(command + "\n" + blank));
        } else {
          ASSERT_TRUE(server.send(command + "\n"));
          ASSERT_TRUE(server.send(blank));
        }
        reply = server.answer();
        if (answered) {
          EXPECT_EQ(server.answer(), "0") << "the blank line after the command";
        }
      }
      EXPECT_EQ(reply, answer) << (onePacket ? "one packet" : "two packets");
    }
  }
  // An empty line, then a line of a blank and one of a tab and a carriage
  // return.
  ASSERT_TRUE(server.send("\n \n\t\r\n"));
  EXPECT_EQ(server.answer(), "0");
  EXPECT_EQ(server.answer(), "0");
  EXPECT_EQ(server.ask(exchanges.back().first), exchanges.back().second);
}

}  // namespace
}  // namespace ox3::test::runsBeingWrittenWalkTest
