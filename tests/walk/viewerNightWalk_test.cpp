// A night of a user who scripts the viewer from a command server of his
// own: raw files of ngspice cut at every kind of byte and opened, half of
// the lines ended with CR LF; exports between two cursors read back with
// numpy and scipy; pages made as the dialogue starts, before the viewer is
// on screen, and used once it is; calculator curves of x and of names the
// calculator does not know; a per-file option naming a file by its
// section. Judged by the answers, the viewer's log and the written files.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::viewerNightWalkTest {
namespace {

// Titles long enough that the first 70 bytes hold only the Title and Date
// lines.
const std::string kTransient =
    "* a transient of one rc stage for a night of cuts\nV1 in 0 SIN(0 1 1k)\nR1 in out 1k\nC1 out 0 100n\n"
    ".tran 10u 5m\n.end\n";
const std::string kNestedSweep =
    "* a nested dc sweep of two sources for a night of cuts\nV1 a 0 1\nV2 b 0 1\nR1 a out 1k\nR2 b out 2k\n"
    "R3 out 0 3k\n.dc V1 0 1 0.1 V2 0 2 1\n.end\n";

// cut(path) prints where each kind of cut lies in a raw file of ngspice
// (one plot, its header counting its points) and the whole points numpy
// counts in its first bytes: "<cut> <bytes> <points> <counted>", points -1
// for a cut inside the header. The nested sweep's third kind lies inside
// the second run of its outer source (11 points a run).
const std::string kCuts = kRawParts + R"(import re
def cut(path):
    b = open(path, 'rb').read()
    lines, binary, values = raw_parts(b)
    start = len(b) - len(values)
    head = b[:start].decode()
    nv = int(re.search(r'No. Variables:\s*(\d+)', head).group(1))
    count = int(re.search(r'No. Points:\s*(\d+)', head).group(1))
    size = 8 * nv
    def whole(n):
        body = b[start:n]
        if binary:
            return len(body) // size
        return len(body[:body.rfind(b'\n') + 1].split()) // (nv + 1)
    def point(k):
        if binary:
            return start + k * size
        lines = b[start:].split(b'\n')
        return start + sum(len(l) + 1 for l in lines[:k * nv])
    cuts = [('title', 60), ('date', 61), ('date_end', 70), ('no_point', start),
            ('inside_point', point(2) + 3), ('between_points', point(2)), ('inside_sweep', point(16) + 5)]
    for name, n in cuts:
        print(name, n, -1 if n < start else whole(n), count)
)";

// rows(raw, csv-like file kinds) prints what differs between an export and
// numpy's rows of v(out) and v(in) between the two cursors' x: the samples
// nearest 1 ms and 2 ms.
const std::string kRows = R"(import csv, re, numpy as np, scipy.io
def want(raw):
    b = open(raw, 'rb').read()
    k = b.find(b'Binary:\n')
    head = b[:k].decode()
    nv = int(re.search(r'No. Variables:\s*(\d+)', head).group(1))
    names = re.findall(r'^\s*\d+\s+(\S+)\s+\S+', head.split('Variables:')[-1], re.M)
    a = np.frombuffer(b[k + 8:], dtype=np.float64).reshape(-1, nv)
    t = a[:, 0]
    lo, hi = t[np.argmin(abs(t - 1e-3))], t[np.argmin(abs(t - 2e-3))]
    rows = (t >= lo) & (t <= hi)
    return np.column_stack([t[rows], a[rows, names.index('v(out)')], a[rows, names.index('v(in)')]])
def same(kind, got, w):
    got = np.asarray(got, dtype=float)
    if got.shape != w.shape:
        print(f'{kind}: {got.shape} cells, numpy has {w.shape} between the cursors')
    elif (abs(got - w) > 1e-12 * abs(w) + 1e-300).any():
        print(f'{kind}: the values differ from numpy')
def rows(raw, stem):
    w = want(raw)
    same('csv', [[float(c) for c in r] for r in list(csv.reader(open(stem + '.csv')))[1:] if r], w)
    cells = [[re.sub(r'<[^>]+>', '', c).strip() for c in re.findall(r'<TD[^>]*>(.*?)</TD>', tr, re.S | re.I)]
             for tr in re.findall(r'<TR[^>]*>(.*?)</TR>', open(stem + '.html').read(), re.S | re.I)]
    same('html', [[float(c) for c in r] for r in cells if r and re.match(r'^[-+0-9.eE]+$', r[0])], w)
    same('mat', scipy.io.loadmat(stem + '.mat')['curve_data'], w)
    sources = re.findall(r'^\S+ \S+ \S+ pwl \((.*?)\)', open(stem + '.pwl').read(), re.M | re.S)
    pairs = [np.array([float(x) for x in re.findall(r'[-+]?[0-9][-+0-9.e]*', s.replace('\n+', ' '))]).reshape(-1, 2)
             for s in sources]
    same('pwl', np.column_stack([pairs[0][:, 0], pairs[0][:, 1], pairs[1][:, 1]]) if len(pairs) == 2 else [], w)
    vcd = open(stem + '.vcd').read().split('$enddefinitions $end')[1]
    times = [int(x) * 1e-15 for x in re.findall(r'^#(\d+)', vcd, re.M)]
    ids = re.findall(r'^\$var real 64 (\S) (\S+) \$end', open(stem + '.vcd').read(), re.M)
    values = {n: [float(x) for x in re.findall(r'^r(\S+) ' + re.escape(i) + '$', vcd, re.M)] for i, n in ids}
    # The VCD's times are whole femtoseconds.
    got = np.column_stack([times, values['v(out)'], values['v(in)']])
    if got.shape != w.shape or (abs(got[:, 0] - w[:, 0]) > 1e-15).any() or (abs(got[:, 1:] - w[:, 1:]) > 1e-14 * abs(w[:, 1:])).any():
        print(f'vcd: {got.shape} rows or values differ from numpy {w.shape}')
)";

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// What a step of the night must leave as it found it: the walk's files
// open and the names of the pages. The program adds sections of its own
// live data as they come, and the viewer keeps the calculator's sections
// that the last export used.
struct cViewerState {
  std::set<std::string> files, pages;
};

class viewerNightWalk : public cViewerCommandWalk {
 protected:
  viewerNightWalk() : cViewerCommandWalk("oxwalknight", "numpy, scipy.io", "numpy or scipy") {}

  void start() {
    ASSERT_NO_FATAL_FAILURE(launch());
    converse();
  }
  // An analog page of that name in front, which the step closes as it ends.
  std::string addPlot(const std::string& plot) {
    made_.insert(plot);
    return server.ask("add_plot " + plot + " analog 1 1");
  }
  // A plot of v(out) and v(in) of the transient on a page of its own in
  // front, once its cursor can be set: the viewer is on screen.
  void plotInFront(const std::string& plot) {
    ASSERT_EQ(addPlot(plot), "0 " + inQuotes(plot));
    ASSERT_EQ(server.ask("add_curve_to_plot_by_name " + plot + " tran.raw v(out) 0"), "0") << logText();
    ASSERT_EQ(server.ask("add_curve_to_plot_by_name " + plot + " tran.raw v(in) 0"), "0") << logText();
    ASSERT_TRUE(programEventually([&] { return server.ask("set_cursor " + plot + " 0.001") == "0"; }, kChangeWait))
        << logText();
  }
  // The reason of the failure line of `command`, empty when there is none.
  std::string reason(const std::string& command) {
    const std::string text = logText(), start = "Interactive Mode: the command \"" + command + "\" failed: ";
    const size_t at = text.find(start);
    if (at == std::string::npos) return {};
    return text.substr(at + start.size(), text.find('\n', at) - at - start.size());
  }

  // --- steps on one program ---

  cViewerState state() {
    cViewerState now;
    for (int section = server.askCount("get_number_of_sections") - 1; section >= 0; --section) {
      const std::string name = answerText(server.ask("get_section_name " + std::to_string(section)));
      const std::string file = answerText(server.ask("get_section_file_name " + inQuotes(name)));
      if (file.rfind(folder.string(), 0) == 0) now.files.insert(file);
    }
    for (int page = server.askCount("get_number_of_plots") - 1; page >= 0; --page)
      now.pages.insert(answerText(server.ask("get_plot_name " + std::to_string(page))));
    return now;
  }
  // A line that puts back an option the step set; sent as the step ends,
  // whether it passed or not, the last first.
  void undoOnLeaving(std::string command) { undo_.push_back(std::move(command)); }
  // Walks one step and leaves the viewer as the step found it: its undo
  // lines, then every file and page closed. False, naming the step and
  // what it left, when the viewer is not left so: a later step would meet
  // it.
  bool walkStep(const char* name, void (viewerNightWalk::*step)()) {
    SCOPED_TRACE(name);
    const cViewerState found = state();
    markLog();
    made_.clear();
    (this->*step)();
    for (auto line = undo_.rbegin(); line != undo_.rend(); ++line) EXPECT_EQ(server.ask(*line), "0") << *line;
    undo_.clear();
    const std::string closed = server.ask("close_all");
    const std::string what = whatIsLeft(found, closed);
    if (what.empty()) return true;
    ADD_FAILURE() << "the step " << name << " did not leave the viewer as it found it: " << what
                  << "the steps after it are not walked\n"
                  << logText();
    return false;
  }

  // What the step left of what it opened, empty when the viewer is as the
  // step found it.
  std::string whatIsLeft(const cViewerState& found, const std::string& closed) {
    const cViewerState left = state();
    std::string files, pages;
    for (const std::string& file : left.files)
      if (found.files.count(file) == 0) files += " \"" + file + "\"";
    for (const std::string& page : left.pages)
      if (made_.count(page) != 0 && found.pages.count(page) == 0) pages += " \"" + page + "\"";
    std::string what;
    if (closed != "0") what += "close_all answered " + closed + "; ";
    if (!files.empty()) what += "its files" + files + " are open; ";
    if (!pages.empty()) what += "its pages" + pages + " are open; ";
    return what;
  }

  // The steps in order, until one does not leave the viewer as it found it.
  void walkTheSteps() {
    const std::vector<std::pair<const char*, void (viewerNightWalk::*)()>> steps{
        {"ARunCutAtEveryKindOfByteSaysWhatItHoldsAndOpensOnceWhole", &viewerNightWalk::cutsSayWhatTheyHold},
        {"ExportsBetweenTwoCursorsHoldOnlyTheirRows", &viewerNightWalk::exportsBetweenTwoCursors},
        {"TheCalculatorPlotsAnExpressionOfXAndRefusesAnUnknownNameByName",
         &viewerNightWalk::calculatorOfXAndUnknownNames},
        {"AFileOptionThatIsNotSetSaysWhy", &viewerNightWalk::fileOptionsNotSet}};
    for (const auto& [name, step] : steps)
      if (!walkStep(name, step)) break;
  }
  void cutsSayWhatTheyHold();
  void exportsBetweenTwoCursors();
  void calculatorOfXAndUnknownNames();
  void fileOptionsNotSet();

 private:
  std::vector<std::string> undo_;
  std::set<std::string> made_;
};

// A transient and a nested sweep, binary and ASCII, cut inside the first
// header (only Title and Date), right after Binary:/Values:, inside a
// point, between points and inside the second run of the outer sweep: each
// open answers 1 with the line its cut calls for and the whole points
// numpy counts, a header cut leaving no section; the whole file then opens
// with 0. Every other line ends with CR LF, and each gets its one answer.
void viewerNightWalk::cutsSayWhatTheyHold() {
  const std::vector<std::pair<std::string, const std::string*>> runs{
      {"tran", &kTransient}, {"nest", &kNestedSweep}};
  std::vector<std::string> files;
  std::string count = kCuts;
  for (const auto& [name, circuit] : runs)
    for (const bool ascii : {false, true}) {
      const std::string raw = name + (ascii ? "_ascii.raw" : "_binary.raw");
      ASSERT_TRUE(simulate(*circuit, raw, ascii)) << readBytes(path("ngspice.log"));
      files.push_back(raw);
      count += "cut(r'" + path(raw) + "')\n";
    }
  const std::string found = pythonOutput(count);
  ASSERT_FALSE(found.empty());
  std::istringstream lines(found);
  const size_t sections = state().files.size();
  size_t opened = 0;
  for (size_t file = 0; file < files.size(); ++file) {
    const std::string bytes = readBytes(path(files[file]));
    const bool sweep = files[file].rfind("nest", 0) == 0;
    for (int k = 0; k < 7; ++k) {
      std::string kind;
      size_t size = 0;
      int points = 0, counted = 0;
      lines >> kind >> size >> points >> counted;
      ASSERT_TRUE(lines) << found;
      if (kind == "inside_sweep" && !sweep) continue;
      const std::string cut = kind + "_" + files[file];
      SCOPED_TRACE(cut);
      writeBytes(path(cut), bytes.substr(0, size));
      const std::string end = (k % 2 == 0) ? "" : "\r";
      EXPECT_EQ(server.ask("open_file " + path(cut) + end), "1");
      std::string line = "The raw file \"" + path(cut) + "\" ";
      if (points < 0)
        line += "cannot be read: the header ends before its Values/Binary line.";
      else if (points == 0)
        line += "cannot be read: 0 of " + std::to_string(counted) + " points read.";
      else
        line += "is cut short: " + std::to_string(points) + " of " + std::to_string(counted) + " points read";
      EXPECT_TRUE(logged(line)) << logText();
      if (points > 0) ++opened;
      // The program's live sections come as its module answers, so the
      // count itself is only asked, and the walk's own files are counted.
      EXPECT_GE(server.askCount("get_number_of_sections" + end), 0);
      EXPECT_EQ(state().files.size(), sections + opened);
    }
    EXPECT_EQ(server.ask("open_file " + path(files[file]) + "\r"), "0") << logText();
    EXPECT_EQ(state().files.size(), sections + ++opened);
  }
}

// Two cursors and export_only_interval: every export holds only the rows
// between them, as numpy reads them from ngspice's file; the .ic's x is
// the second cursor's. An .ic of a page whose only curve is complex
// answers 1 and writes no file.
void viewerNightWalk::exportsBetweenTwoCursors() {
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  ASSERT_EQ(server.ask("set_option export_only_interval 1"), "0");
  undoOnLeaving("set_option export_only_interval 0");
  ASSERT_NO_FATAL_FAILURE(plotInFront("P"));
  ASSERT_EQ(server.ask("set_cursor P 0.002"), "0") << logText();
  for (const char* kind : {"csv", "html", "mat", "pwl", "vcd", "ic"})
    ASSERT_EQ(server.ask("export_as_data P " + path(std::string("P.") + kind)), "0") << logText();
  EXPECT_EQ(pythonOutput(kRows + "rows(r'" + path("tran.raw") + "', r'" + path("P") +
                         "')\n"
                         "import re\n"
                         "x = float(re.search(r'created for x = (\\S+)', open(r'" + path("P.ic") + "').read()).group(1))\n"
                         "if abs(x / want(r'" + path("tran.raw") + "')[-1, 0] - 1) > 1e-14: print(f'the .ic is for x = {x}')\n"
                         "print('read')\n"),
            "read\n");

  ASSERT_EQ(addPlot("C"), "0 \"C\"");
  const std::string twice = R"(ifft(fft(waveform(\"tran.raw\",\"v(out)\"), 256)))";
  ASSERT_EQ(server.ask("add_algebraic_curve_to_plot C " + inQuotes(twice)), "0") << logText();
  EXPECT_EQ(server.ask("export_as_data C " + path("C.ic")), "1");
  EXPECT_TRUE(logged("Failed to export the spice initial conditions file \"" + path("C.ic") + "\" (nothing to export)."))
      << logText();
  EXPECT_FALSE(std::filesystem::exists(folder / "C.ic"));
}

// The calculator on a plot of the transient: an expression of x is a curve
// of the plot's x and exports 3*sin(2*x)+1 of numpy's times; a name that
// is no curve, function or number is refused naming it, Arabic-Indic
// digits too.
void viewerNightWalk::calculatorOfXAndUnknownNames() {
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  ASSERT_NO_FATAL_FAILURE(plotInFront("P"));
  for (const auto& [expression, name] :
       std::vector<std::pair<std::string, std::string>>{{"١٫٥*2", "١٫٥"}, {"nosuchname*2", "nosuchname"}}) {
    const std::string command = "add_algebraic_curve_to_plot P " + inQuotes(expression);
    EXPECT_EQ(server.ask(command), "1");
    EXPECT_TRUE(logged("The name \"" + name + "\" names no curve, function or number.")) << logText();
  }
  ASSERT_EQ(addPlot("X"), "0 \"X\"");
  ASSERT_EQ(server.ask("add_curve_to_plot_by_name X tran.raw v(out) 0"), "0") << logText();
  const std::string ofX = "add_algebraic_curve_to_plot X \"3*sin(2*x)+1\"";
  EXPECT_EQ(server.ask(ofX), "0") << reason(ofX);
  const std::string exported = "export_as_data X " + path("X.csv");
  ASSERT_EQ(server.ask(exported), "0") << reason(exported);
  EXPECT_EQ(pythonOutput("import csv, numpy as np\n"
                         "rows = np.array([[float(c) for c in r] for r in list(csv.reader(open(r'" + path("X.csv") +
                         "')))[1:] if r])\n"
                         "if rows.shape[1] != 3 or (abs(rows[:, 2] - (3 * np.sin(2 * rows[:, 0]) + 1)) > 1e-9).any():\n"
                         "    print(f'the curve of x is not 3*sin(2*x)+1: {rows[:3]}')\n"
                         "print('read')\n"),
            "read\n");
}

// A per-file option names the file by its section, as reload_file does,
// or by a name no open file has: it is set, or the failure says why and
// names the file.
void viewerNightWalk::fileOptionsNotSet() {
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  // A file the user may not close stays through close_all.
  undoOnLeaving("set_option file_can_be_closed_by_user " + path("tran.raw") + " 1");
  for (const std::string option : {"incremental_file_reload", "file_can_be_closed_by_user"}) {
    EXPECT_EQ(server.ask("set_option " + option + " " + path("tran.raw") + " 0"), "0") << logText();
    for (const std::string file : {"tran.raw", "nosuch.raw"}) {
      const std::string command = "set_option " + option + " " + file + " 0";
      if (server.ask(command) == "0") continue;
      EXPECT_NE(reason(command).find(file), std::string::npos) << reason(command);
    }
  }
}

// Pages made as the dialogue starts, while the program still brings its
// viewer on screen: once the viewer is on screen (a page made later takes
// its cursor), they are laid out too, so their cursor is set and their
// image exported. Only a program just started shows it: it walks alone.
TEST_F(viewerNightWalk, APageMadeAsTheDialogueStartsIsLaidOutOnceTheViewerIsOnScreen) {
  ASSERT_TRUE(simulate(kTransient, "tran.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(start());
  ASSERT_EQ(server.ask("open_file " + path("tran.raw")), "0") << logText();
  ASSERT_EQ(server.ask("add_plot E analog"), "0 \"E\"");
  ASSERT_EQ(server.ask("add_curve_to_plot_by_name E tran.raw v(out) 0"), "0") << logText();
  ASSERT_NO_FATAL_FAILURE(plotInFront("P"));
  EXPECT_EQ(server.ask("set_cursor E 0.001"), "0") << reason("set_cursor E 0.001");
  const std::string image = "export_page_as_png E " + path("E.png");
  EXPECT_EQ(server.ask(image), "0") << reason(image);
  EXPECT_TRUE(std::filesystem::exists(folder / "E.png"));
}

// The rest of the night on one program: each step starts where the one
// before left the viewer, as it found it.
TEST_F(viewerNightWalk, TheStepsOfTheNightShareOneProgram) {
  ASSERT_TRUE(simulate(kTransient, "tran.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_NO_FATAL_FAILURE(start());
  walkTheSteps();
}

}  // namespace
}  // namespace ox3::test::viewerNightWalkTest
