// A signal engineer's results in the program's waveform viewer, checked as
// that engineer checks them: ngspice's nested DC sweep (5 steps of V1
// inside each of 3 of V2, ASCII and binary) folded into one sweep matrix,
// browsed, plotted by name, by index and as an n-dimensional cut, exported
// to CSV and MAT; the inverse FFT of a sine's FFT; dB, phase and angle of
// an AC sweep; and an export that has no row to write. Every figure is
// judged by what numpy and scipy read from ngspice's own files, the names
// and units by the export's header, the refusals by the viewer's log.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::viewerResultsWalkTest {
namespace {

// V1 over five steps inside each of V2's three: 15 points, v(b) constant
// over each run of V1.
const std::string kNestedSweep =
    "* nested dc sweep\n"
    "V1 a 0 1\n"
    "V2 b 0 1\n"
    "R1 a c 1k\n"
    "R2 c b 2k\n"
    "R3 c 0 3k\n"
    ".dc V1 0 4 1 V2 0 2 1\n"
    ".end\n";

// Ten periods of a 1 MHz sine of 0.95 V, on ngspice's own time steps.
const std::string kSine =
    "* sine\n"
    "V1 sig 0 SIN(0 0.95 1e6)\n"
    "R1 sig 0 1k\n"
    ".tran 1n 10u\n"
    ".end\n";

// A first-order low pass swept from 1 kHz to 10 MHz.
const std::string kLowPass =
    "* low pass\n"
    "V1 in 0 AC 1\n"
    "R1 in out 1k\n"
    "C1 out 0 1n\n"
    ".ac dec 10 1k 10meg\n"
    ".end\n";

// The reading side, in Python: a raw file as its bytes say (real or
// complex, ASCII or binary), the viewer's CSV export as a header of
// (name, unit) and a matrix of rows, and same(), which prints what differs
// and nothing when the two agree to a relative 1e-12 (an absolute `floor`
// for values that ought to be zero).
const std::string kReaders = kRawParts + R"(import csv, math, re
import numpy as np

def raw(path):
    lines, binary, data = raw_parts(open(path, 'rb').read())
    complex_ = 'complex' in next(l for l in lines if l.startswith('Flags:'))
    nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
    k = lines.index('Variables:')
    names = [lines[k + 1 + j].split()[1] for j in range(nv)]
    kinds = [lines[k + 1 + j].split()[2] for j in range(nv)]
    if binary:
        kind = np.complex128 if complex_ else np.float64
        size = np.dtype(kind).itemsize * nv
        a = np.frombuffer(data[:len(data) // size * size], dtype=kind).reshape(-1, nv)
    else:
        t = data.split()
        n = len(t) // (nv + 1)
        cells = [t[i * (nv + 1) + 1 + j] for i in range(n) for j in range(nv)]
        if complex_:
            a = np.array([complex(*map(float, c.split(b','))) for c in cells]).reshape(n, nv)
        else:
            a = np.array([float(c) for c in cells]).reshape(n, nv)
    return names, kinds, a

def exported(path):
    with open(path, newline='') as f:
        rows = [r for r in csv.reader(f) if r]
    header = []
    for h in rows[0]:
        m = re.match(r'^(.*) \[([^\]]*)\]$', h)
        header.append((m.group(1), m.group(2)) if m else (h, ''))
    cells = [[float(c) if c.strip() else math.nan for c in r] for r in rows[1:]]
    return header, np.array(cells, dtype=float).reshape(len(cells), len(header))

def same(what, got, want, floor=0.0):
    got, want = np.asarray(got), np.asarray(want)
    if got.shape != want.shape:
        print(f'{what}: {got.shape} values, numpy reads {want.shape}')
        return
    bad = np.abs(got - want) > np.maximum(1e-12 * np.abs(want), floor)
    if bad.any():
        i = int(np.argmax(bad.ravel()))
        print(f'{what}: value {i} is {got.ravel()[i]!r}, numpy reads {want.ravel()[i]!r}')
)";

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

class viewerResultsWalk : public cViewerCommandWalk {
 protected:
  viewerResultsWalk() : cViewerCommandWalk("oxwalkresults", "numpy, scipy.io", "numpy or scipy") {}

  // The program with the command dialogue to the user's server, up to its
  // main window, exporting 15 digits of every curve.
  void start() {
    ASSERT_NO_FATAL_FAILURE(launch());
    converse();
  }

  // A page of its own for one plot; empty when it came.
  std::string newPage(const std::string& page, const std::string& kind = "analog") {
    const std::string reply = server.ask("add_plot " + page + " " + kind + " 0 1");
    return reply == "0 " + inQuotes(page) ? "" : "add_plot " + page + " answered " + reply;
  }
  // An expression of the calculator on a page of its own; empty when it
  // was plotted.
  std::string plotExpression(const std::string& page, const std::string& expression) {
    if (std::string failed = newPage(page); !failed.empty()) return failed;
    std::string escaped;
    for (char c : expression) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    if (server.ask("add_algebraic_curve_to_plot " + page + " " + inQuotes(escaped)) != "0")
      return expression + " was not plotted:\n" + logText();
    return {};
  }
  // The same, exported there.
  std::string exportExpression(const std::string& page, const std::string& expression, const std::string& file) {
    if (std::string failed = plotExpression(page, expression); !failed.empty()) return failed;
    if (server.ask("export_as_data " + page + " " + path(file)) != "0") return "no export of " + page + ":\n" + logText();
    return {};
  }

};

// Each file reads as one section of two sweep variables and three cuts;
// get_curve_name names the sweep variables and then every cut of every
// curve under its complete name, in the order by-index plotting takes
// them. All twelve cuts plotted by index export the file's 60 values; the
// n-dimensional cuts along either variable, and a cut plotted by its name,
// export their rows; a spreadsheet of every curve exports all 15 points
// to MAT; an index past the cuts and a sweep index past its values are
// refused with the reason.
TEST_F(viewerResultsWalk, ANestedSweepFoldsAndEveryCutPlotsAndExportsAsNumpyReadsIt) {
  ASSERT_TRUE(simulate(kNestedSweep, "nest_ascii.raw", true)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kNestedSweep, "nest_bin.raw", false)) << readBytes(path("ngspice.log"));
  start();

  // numpy's reading: the columns of the raw file, the outer sweep the one
  // constant over each run of the inner, and the cuts' names in the fold's
  // order (the curves after the sweep variables, each over its cuts).
  const std::string fold = kReaders +
                           "names, kinds, a = raw(r'" + path("nest_ascii.raw") + "')\n"
                           "A = a.reshape(3, 5, len(names))\n"
                           "inner, outer = names.index('v(v-sweep)'), names.index('v(b)')\n"
                           "curves = [j for j in range(len(names)) if j not in (inner, outer)]\n"
                           "unit = {'voltage': 'V', 'current': 'A'}\n";
  const std::string listing = pythonOutput(fold +
                                           "print(names[outer]); print(names[inner])\n"
                                           "for j in curves:\n"
                                           "    for o in range(3): print(f'{names[j]} vs {names[inner]} - "
                                           "{names[outer]}={A[o, 0, outer]:g}')\n");
  std::vector<std::string> expected;
  for (size_t at = 0, end; (end = listing.find('\n', at)) != std::string::npos; at = end + 1)
    expected.push_back(listing.substr(at, end - at));
  ASSERT_EQ(expected.size(), 14u) << listing;

  std::string compare = fold;
  for (const std::string raw : {"nest_ascii.raw", "nest_bin.raw"}) {
    SCOPED_TRACE(raw);
    const std::string stem = raw.substr(5, 3);
    ASSERT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
    ASSERT_EQ(sectionsNamed(raw), 1) << "the nested sweep is not one section";
    EXPECT_EQ(server.askCount("get_section_number_of_sweep_variables " + raw), 2);
    EXPECT_EQ(server.askCount("get_section_number_of_cuts " + raw), 3);
    std::vector<std::string> names;
    for (int k = 0; k < 40; ++k) {
      const std::string reply = server.ask("get_curve_name " + raw + " " + std::to_string(k));
      if (reply == "1") break;
      names.push_back(answerText(reply));
    }
    EXPECT_EQ(names, expected);
    EXPECT_TRUE(logged("The curve number 14 was not found in section \"" + raw + "\".")) << logText();

    // Every cut by its index on one plot: one column per cut over the
    // inner sweep, each the five rows numpy reads in its run.
    ASSERT_EQ(newPage("X" + stem), "");
    for (int k = 2; k < 14; ++k)
      ASSERT_EQ(server.ask("add_curve_to_plot_by_index X" + stem + " " + raw + " " + std::to_string(k) + " 0"), "0")
          << names[size_t(k)] << "\n" << logText();
    EXPECT_EQ(server.ask("add_curve_to_plot_by_index X" + stem + " " + raw + " 14 0"), "1");
    EXPECT_TRUE(logged("The curve 14 in section \"" + raw + "\" was not found.")) << logText();
    ASSERT_EQ(server.ask("export_as_data X" + stem + " " + path(stem + "_cuts.csv")), "0") << logText();
    compare += "h, d = exported(r'" + path(stem + "_cuts.csv") + "')\n"
               "want = [(names[inner], unit[kinds[inner]])] + [(f'{names[j]} - {names[outer]}={o}', unit[kinds[j]]) "
               "for j in curves for o in range(3)]\n"
               "if h != want: print(f'" + stem + " cuts: the header says {h}, the file holds {want}')\n"
               "same('" + stem + " cuts x', d[:, 0], A[0, :, inner])\n"
               "same('" + stem + " cuts', d[:, 1:], np.column_stack([A[o, :, j] for j in curves for o in range(3)]), "
               "1e-18)\n";

    // v(c) along the outer sweep at the third inner step, along the inner
    // at the third outer step, and its second cut by name.
    const std::vector<std::vector<std::string>> cuts{
        {"Y" + stem, "add_n_dimensional_curve_to_plot_by_index Y" + stem + " " + raw + " 3 [1,0] [0,2] 0",
         "'v(b)'", "A[:, 2, names.index('v(c)')]"},
        {"Z" + stem, "add_n_dimensional_curve_to_plot_by_index Z" + stem + " " + raw + " 3 [0,1] [2,0] 0",
         "'v(v-sweep)'", "A[2, :, names.index('v(c)')]"},
        {"N" + stem, "add_curve_to_plot_by_name N" + stem + " " + raw + " " + inQuotes(expected[6]) + " 0",
         "'v(v-sweep)'", "A[1, :, names.index('v(c)')]"}};
    for (const std::vector<std::string>& cut : cuts) {
      SCOPED_TRACE(cut[1]);
      ASSERT_EQ(newPage(cut[0]), "");
      ASSERT_EQ(server.ask(cut[1]), "0") << logText();
      const std::string csv = path(cut[0] + ".csv");
      ASSERT_EQ(server.ask("export_as_data " + cut[0] + " " + csv), "0") << logText();
      compare += "h, d = exported(r'" + csv + "')\n"
                 "if h != [(" + cut[2] + ", 'V'), ('v(c)', 'V')]: print(f'" + cut[0] + ": the header says {h}')\n"
                 "same('" + cut[0] + "', d[:, 1], " + cut[3] + ")\n";
    }
    EXPECT_EQ(server.ask("add_n_dimensional_curve_to_plot_by_index Y" + stem + " " + raw + " 3 [0,1] [5,0] 0"), "1");
    EXPECT_TRUE(logged("The sweep index 5 of \"v(b)\" is not below its 3 values.")) << logText();

    // The whole fold on a spreadsheet, written as MATLAB level 5: every
    // curve over all 15 points, the outer sweep first.
    const std::string page = "S" + stem;
    ASSERT_EQ(newPage(page, "spreadsheet"), "");
    ASSERT_EQ(server.ask("add_curve_to_plot_by_name " + page + " " + raw + " \"*\" 0"), "0") << logText();
    const std::string mat = path(page + ".mat");
    ASSERT_EQ(server.ask("export_as_data " + page + " " + mat), "0") << logText();
    compare += "import scipy.io\n"
               "m = scipy.io.loadmat(r'" + mat + "')\n"
               "order = [outer, inner] + curves\n"
               "got = [str(n[0]) for n in m['curve_names'].ravel()]\n"
               "if got != [names[j] for j in order]: print(f'" + page + ": the names are {got}')\n"
               "got = [str(u[0]) for u in m['curve_units'].ravel()]\n"
               "if got != [unit[kinds[j]] for j in order]: print(f'" + page + ": the units are {got}')\n"
               "same('" + page + "', m['curve_data'], a[:, order], 1e-18)\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");
}

// ifft(fft(x)) of ngspice's sine gives back x resampled on the FFT's 4096
// points (its real part, to 1e-12 of numpy's interpolation; its imaginary
// part zero); db, phase and angle of an AC sweep export numpy's values
// under units of what they are, never "V"; and a product the calculator
// leaves unevaluated is no export: the export fails with its reason, no
// file is written and no line says it was.
TEST_F(viewerResultsWalk, IfftOfFftGivesXBackDecibelsAndPhaseSayTheirUnitsAndNoRowsIsNoExport) {
  ASSERT_TRUE(simulate(kSine, "sine.raw", false)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kLowPass, "lowpass.raw", false)) << readBytes(path("ngspice.log"));
  start();
  ASSERT_EQ(server.ask("open_file " + path("sine.raw")), "0") << logText();
  ASSERT_EQ(server.ask("open_file " + path("lowpass.raw")), "0") << logText();

  const std::string sine = "waveform(\"sine.raw\",\"v(sig)\")";
  ASSERT_EQ(exportExpression("F", "ifft(fft(" + sine + ",4096),4096)", "back.csv"), "");
  std::string compare = kReaders +
                        "names, kinds, a = raw(r'" + path("sine.raw") + "')\n"
                        "t, v = a[:, 0], a[:, names.index('v(sig)')]\n"
                        "h, d = exported(r'" + path("back.csv") + "')\n"
                        "if [n for n, _ in h][1:] != ['Re(graph)', 'Im(graph)']: print(f'back: the header says {h}')\n"
                        "if h[1][1] != 'V': print(f'back: the unit is {h[1][1]}, the file says V')\n"
                        "N = 4096\n"
                        "same('back x', d[:, 0], t[0] + np.arange(N) * (t[-1] - t[0]) / (N + 1), 1e-24)\n"
                        "x = np.interp(d[:, 0], t, v)\n"
                        "same('back re', d[:, 1], np.fft.ifft(np.fft.fft(x)).real, 1e-12)\n"
                        "same('back im', d[:, 2], np.zeros(N), 1e-12)\n";

  const std::string out = "waveform(\"lowpass.raw\",\"v(out)\")";
  const std::vector<std::vector<std::string>> functions{{"db", "20 * np.log10(np.abs(v))", "db"},
                                                        {"phase", "np.angle(v)", "rad"},
                                                        {"angle", "np.degrees(np.angle(v))", "deg"}};
  compare += "names, kinds, a = raw(r'" + path("lowpass.raw") + "')\n"
             "f, v = a[:, 0].real, a[:, names.index('v(out)')]\n";
  for (const std::vector<std::string>& function : functions) {
    SCOPED_TRACE(function[0]);
    const std::string csv = function[0] + ".csv";
    ASSERT_EQ(exportExpression("A" + function[0], function[0] + "(" + out + ")", csv), "");
    compare += "h, d = exported(r'" + path(csv) + "')\n"
               "if len(h) != 2 or not h[1][1].lower().startswith('" + function[2] + "'): "
               "print(f'" + function[0] + ": the header says {h}')\n"
               "same('" + function[0] + " x', d[:, 0], f)\n"
               "same('" + function[0] + "', d[:, 1], " + function[1] + ", 1e-12)\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");

  ASSERT_EQ(plotExpression("E", "fft(" + sine + ",4096)*hann(4096)"), "");
  const std::string empty = path("empty.csv");
  EXPECT_EQ(server.ask("export_as_data E " + empty), "1");
  EXPECT_TRUE(logged("Failed to export to file \"" + empty + "\" (\"graph\" has no values on the plot's x axis)."))
      << logText();
  EXPECT_FALSE(std::filesystem::exists(empty)) << readBytes(empty);
  EXPECT_EQ(logText().find("Exported data to file \"" + empty + "\""), std::string::npos) << logText();
}

}  // namespace
}  // namespace ox3::test::viewerResultsWalkTest
