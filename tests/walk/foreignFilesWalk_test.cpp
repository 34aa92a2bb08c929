// What other tools write, opened in the program's waveform viewer as an
// engineer opens it and exported back: ngspice's nested DC sweep as ASCII
// and binary raw files, pandas tables in three of their dialects, a raw
// file cut short by head -c, and files no reader takes. Judged by what
// numpy and pandas read from the tools' own files, the answers a command
// server of the user's own gets, the viewer's log and the marks and lines
// of the bar over the viewer's page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::foreignFilesWalkTest {
namespace {

// Two sources on a resistor network, swept as the engineer sweeps them:
// V1 over eleven steps inside each of V2's four.
const std::string kNestedSweep =
    "* nested dc sweep\n"
    "V1 a 0 1\n"
    "V2 b 0 1\n"
    "R1 a c 1k\n"
    "R2 c b 2k\n"
    "R3 c 0 3k\n"
    ".dc V1 0 5 0.5 V2 0 3 1\n"
    ".end\n";
constexpr int kPoints = 11 * 4;

// The reading side of every comparison, in Python: numpy reads a raw file
// as its bytes say, and the viewer's CSV export is read with its header's
// trailing " [unit]" taken off each name. compare() prints one line per
// difference, nothing when the export holds the tool's names and values
// (15 digits: a relative error of at most 1e-14; NaN where the tool wrote
// none, infinities as they are).
const std::string kReaders = kRawParts + R"(import csv, math, re
import numpy as np

def raw(path):
    lines, binary, data = raw_parts(open(path, 'rb').read())
    nv = int(next(l for l in lines if l.startswith('No. Variables:')).split(':')[1])
    k = lines.index('Variables:')
    names = [lines[k + 1 + j].split()[1] for j in range(nv)]
    if binary:
        a = np.frombuffer(data[:len(data) // (8 * nv) * 8 * nv], dtype=np.float64).reshape(-1, nv)
    else:
        t = data.split()
        n = len(t) // (nv + 1)
        a = np.array([float(x) for x in t[:n * (nv + 1)]]).reshape(n, nv + 1)[:, 1:]
    return names, a

def exported(path):
    with open(path, newline='') as f:
        rows = [r for r in csv.reader(f) if r]
    names = [re.sub(r' \[[^\]]*\]$', '', h) for h in rows[0]]
    cells = [[float(c) if c.strip() else math.nan for c in r] for r in rows[1:]]
    return names, np.array(cells, dtype=float).reshape(len(cells), len(names))

def compare(path, columns):
    try:
        names, data = exported(path)
    except Exception as e:
        print(f'{path}: not read back: {e}')
        return
    if sorted(names) != sorted(n for n, _ in columns):
        print(f'{path}: the header names {names}, the tool wrote {[n for n, _ in columns]}')
    for name, want in columns:
        if name not in names:
            continue
        got = data[:, names.index(name)]
        if len(got) != len(want):
            print(f'{path}: {len(got)} rows of "{name}", the tool wrote {len(want)}')
            continue
        with np.errstate(invalid='ignore'):
            same = (np.isnan(got) & np.isnan(want)) | (got == want) | (np.abs(got - want) <= 1e-14 * np.abs(want))
        if not same.all():
            i = int(np.argmin(same))
            print(f'{path}: row {i} of "{name}" holds {got[i]!r}, the tool wrote {want[i]!r}')
)";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Pixels of one colour that touch one another, side by side or corner to
// corner: where they lie, how many they are and how wide they run in their
// top and bottom rows.
struct cMarkShape {
  cScreenRect place;
  size_t pixels = 0;
  int topSpan = 0, bottomSpan = 0;
};

// Which of the pixels are in the bar marks' orange red, within 60 in each
// channel.
std::vector<char> markColoured(const std::vector<unsigned>& pixels) {
  constexpr unsigned kMarkColour = 0x0E33ED;  // 0x00BBGGRR
  constexpr int kNear = 60;
  std::vector<char> marked(pixels.size());
  for (size_t i = 0; i < pixels.size(); ++i) {
    bool near = true;
    for (int shift : {0, 8, 16})
      near = near && std::abs(int((pixels[i] >> shift) & 0xFF) - int((kMarkColour >> shift) & 0xFF)) <= kNear;
    marked[i] = near ? 1 : 0;
  }
  return marked;
}

// The marked pixels that touch the one at (x, y) and each other, taken out
// of `marked` (rows of `width`).
std::vector<std::pair<int, int>> takeTouching(std::vector<char>& marked, int width, int x, int y) {
  const int height = int(marked.size() / size_t(width));
  std::vector<std::pair<int, int>> taken, next{{x, y}};
  marked[size_t(y) * size_t(width) + size_t(x)] = 0;
  while (!next.empty()) {
    const std::pair<int, int> at = next.back();
    next.pop_back();
    taken.push_back(at);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = at.first + dx, ny = at.second + dy;
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        char& unseen = marked[size_t(ny) * size_t(width) + size_t(nx)];
        if (unseen == 0) continue;
        unseen = 0;
        next.push_back({nx, ny});
      }
  }
  return taken;
}

// The shape of those pixels, placed on the screen from `origin`.
cMarkShape shapeOf(const std::vector<std::pair<int, int>>& points, const cScreenRect& origin) {
  int top = points.front().second, bottom = top, leftmost = points.front().first, rightmost = leftmost;
  for (const auto& [x, y] : points) {
    top = std::min(top, y), bottom = std::max(bottom, y);
    leftmost = std::min(leftmost, x), rightmost = std::max(rightmost, x);
  }
  const auto span = [&](int row) {
    int from = rightmost, to = leftmost;
    for (const auto& [x, y] : points)
      if (y == row) from = std::min(from, x), to = std::max(to, x);
    return to - from + 1;
  };
  return {{origin.x + leftmost, origin.y + top, rightmost - leftmost + 1, bottom - top + 1}, points.size(), span(top),
          span(bottom)};
}

// The shapes the bar marks' orange red makes in the region's pixels, in no
// order.
std::vector<cMarkShape> markShapes(const cScreenRect& region, const std::vector<unsigned>& pixels) {
  if (region.width <= 0 || pixels.size() != size_t(region.width) * size_t(region.height)) return {};
  std::vector<char> marked = markColoured(pixels);
  std::vector<cMarkShape> shapes;
  for (size_t i = 0; i < marked.size(); ++i)
    if (marked[i] != 0)
      shapes.push_back(shapeOf(takeTouching(marked, region.width, int(i % size_t(region.width)),
                                            int(i / size_t(region.width))),
                               region));
  return shapes;
}

class foreignFilesWalk : public cViewerCommandWalk {
 protected:
  foreignFilesWalk() : cViewerCommandWalk("oxwalkforeign", "numpy, pandas", "numpy or pandas") {}

  // A line of the viewer comes up on a bar in the lower right of the
  // program's window, over the viewer's page, for two seconds: the
  // program's bar, and at times the viewer's own above it. A warning shows
  // a triangle and an error a cross (in a circle on the viewer's bar) left
  // of the text, all in one orange red. Nothing else there is drawn in it
  // while no curve is plotted but a few pixels of the stop sign on the
  // viewer's Interrupt button, shown below the viewer's line while a file
  // is read and for the bar's two seconds after: the program's bar, over
  // the viewer's, may leave them in sight beside its own mark, in its rows.
  enum class markKind { kWarning, kError };
  struct cBarMark {
    cScreenRect place;
    markKind kind;
  };
  // The marks shown, top to bottom, each the mark-coloured pixels that
  // touch one another: a triangle is narrow in its top row and as wide as
  // it is in its bottom row; a cross is as wide at its top, a circle narrow
  // at both.
  std::vector<cBarMark> barMarks() {
    const cScreenRect frame = user.geometry(main);
    const cScreenRect corner{frame.x + frame.width / 4, frame.y + frame.height * 3 / 4, frame.width * 3 / 4,
                             frame.height / 4};
    std::vector<cBarMark> marks;
    for (const cMarkShape& shape : markShapes(corner, user.area(corner))) {
      if (shape.pixels < kMarkPixels) continue;
      const int width = shape.place.width;
      const bool warning = shape.topSpan * 2 < width && shape.bottomSpan * 5 >= width * 4;
      marks.push_back({shape.place, warning ? markKind::kWarning : markKind::kError});
    }
    std::sort(marks.begin(), marks.end(), [](const cBarMark& a, const cBarMark& b) {
      return std::make_pair(a.place.y, a.place.x) < std::make_pair(b.place.y, b.place.x);
    });
    return marks;
  }
  // The lines of text on the bar right of its mark.
  size_t barTextLines(const cScreenRect& mark) {
    const cScreenRect frame = user.geometry(main);
    const int x = mark.x + mark.width + 4;
    return user.textLines({x, mark.centreY() - kTwoLines / 2, frame.x + frame.width - 4 - x, kTwoLines}).size();
  }
  // Waits until a bar shows a mark of that kind beside that many lines of
  // text at least: a refusal's reason, what the reader tried and found,
  // takes two (the bare "Failed to parse file" with the walk's file fits on
  // one).
  bool barShows(markKind kind, size_t lines) {
    return programEventually(
        [&] {
          for (const cBarMark& mark : barMarks())
            if (mark.kind == kind && barTextLines(mark.place) >= lines) return true;
          return false;
        },
        kChangeWait);
  }
  bool barWithoutMark() {
    return programEventually([&] { return barMarks().empty(); }, kChangeWait);
  }
  static constexpr size_t kMarkPixels = 100;
  static constexpr int kTwoLines = 44;

  // The names of the sections numbered from `first` on that begin with the
  // file's name: the program's live section may come between.
  std::vector<std::string> sectionsFrom(int first, const std::string& file) {
    const std::vector<std::string> all = sectionNames();
    std::vector<std::string> names;
    for (size_t k = size_t(std::max(first, 0)); k < all.size(); ++k)
      if (all[k].rfind(file, 0) == 0) names.push_back(all[k]);
    return names;
  }

  // Plots every curve of the section by the name the viewer gives it on a
  // page of its own and exports the page; what went wrong, empty when the
  // export was written.
  std::string exportSection(const std::string& section, const std::string& page, const std::string& csv) {
    const int curves = server.askCount("get_section_number_of_curves " + quoted(section));
    if (curves < 2) return "\"" + section + "\" counts " + std::to_string(curves) + " curves";
    if (server.ask("add_plot " + page + " analog 0 1") != "0 " + quoted(page)) return "no page " + page;
    // The first is the x the others are drawn over.
    for (int i = 1; i < curves; ++i) {
      const std::string curve = answerText(server.ask("get_curve_name " + quoted(section) + " " + std::to_string(i)));
      const std::string add = "add_curve_to_plot_by_name " + page + " " + quoted(section) + " " + quoted(curve) + " 0";
      if (curve.empty() || server.ask(add) != "0") return "\"" + add + "\" failed:\n" + logText();
    }
    if (server.ask("export_as_data " + page + " " + path(csv)) != "0") return "no export of " + page + ":\n" + logText();
    return {};
  }

};

// ngspice's nested sweep, written as ASCII and as binary, opens without
// sweep matrices as the one plot ngspice wrote (the fold into one sweep
// matrix, the viewer's default, is walked by the viewer's command tests);
// every curve is plotted by the name the viewer gives it, and the export
// holds the file's variables under their names with the values numpy
// reads in every row of the file. pandas tables with a byte-order mark and CRLF, with ';' and a
// decimal comma, with infinities and NaN written out or as empty cells,
// export the values pandas reads from them, under the names pandas reads.
// The viewer's own exports open again under their names and export again
// byte for byte.
TEST_F(foreignFilesWalk, EveryCurveOfANestedSweepAndOfPandasTablesExportsAsTheToolWroteIt) {
  ASSERT_TRUE(simulate(kNestedSweep, "nest_ascii.raw", true)) << readBytes(path("ngspice.log"));
  ASSERT_TRUE(simulate(kNestedSweep, "nest_bin.raw", false)) << readBytes(path("ngspice.log"));
  const std::string tables = pythonOutput(
      "import numpy as np, pandas as pd\n"
      "t = np.linspace(0, 1e-3, 201)\n"
      "d = pd.DataFrame({'time': t, 'v(out)': np.exp(-t / 2.2e-4) * np.cos(2e4 * t), 'i(r1)': 1e-3 * np.sin(3e4 * t) / 7})\n"
      "d.to_csv('" + path("bom.csv") + "', index=False, encoding='utf-8-sig', lineterminator='\\r\\n')\n"
      "d.loc[5, 'v(out)'] = np.nan\n"
      "d.loc[6, 'v(out)'] = np.inf\n"
      "d.loc[7, 'i(r1)'] = -np.inf\n"
      "d.loc[9, 'i(r1)'] = np.nan\n"
      "d.to_csv('" + path("semicolon.csv") + "', sep=';', decimal=',', index=False, na_rep='NaN')\n"
      "d.to_csv('" + path("gaps.csv") + "', index=False)\n"
      "print('written')\n");
  ASSERT_EQ(tables, "written\n") << "pandas wrote no tables";
  launch();
  converse();

  std::string compare = kReaders;
  ASSERT_EQ(server.ask("set_option parser_generate_sweep_matrices 0"), "0");
  for (const std::string raw : {"nest_ascii.raw", "nest_bin.raw"}) {
    SCOPED_TRACE(raw);
    const int before = server.askCount("get_number_of_sections");
    ASSERT_EQ(server.ask("open_file " + path(raw)), "0") << logText();
    const std::vector<std::string> plots = sectionsFrom(before, raw);
    ASSERT_EQ(plots.size(), 1u) << "the nested sweep is not one section";
    const std::string csv = raw.substr(0, raw.find('.')) + ".csv";
    ASSERT_EQ(exportSection(plots[0], "P" + raw.substr(5, 3), csv), "") << plots[0];
    compare += "names, a = raw('" + path(raw) + "')\n";
    compare += "if len(a) != " + std::to_string(kPoints) + ": print(f'numpy reads {len(a)} points')\n";
    compare += "compare('" + path(csv) + "', [(n, a[:, j]) for j, n in enumerate(names)])\n";
  }

  // pandas reads each table as its writer meant it, every number to the
  // double its text names.
  const std::vector<std::pair<std::string, std::string>> dialects{{"semicolon.csv", "sep=';', decimal=','"},
                                                                  {"bom.csv", "encoding='utf-8-sig'"},
                                                                  {"gaps.csv", "sep=','"}};
  for (const auto& [table, options] : dialects) {
    SCOPED_TRACE(table);
    ASSERT_EQ(server.ask("open_file " + path(table)), "0") << logText();
    const std::string csv = "export_" + table;
    ASSERT_EQ(exportSection(table, "T" + table.substr(0, 3), csv), "");
    compare += "import pandas as pd\nd = pd.read_csv('" + path(table) + "', float_precision='round_trip', " + options +
               ")\n";
    compare += "compare('" + path(csv) + "', [(n, d[n].to_numpy(dtype=float)) for n in d.columns])\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");

  // The viewer's own exports read back under their names and units, so
  // that a second export of each equals the first.
  for (const std::string own : {"nest_bin.csv", "export_gaps.csv"}) {
    SCOPED_TRACE(own);
    ASSERT_EQ(server.ask("open_file " + path(own)), "0") << logText();
    ASSERT_EQ(exportSection(own, "A" + own.substr(0, 4), "again_" + own), "");
    EXPECT_EQ(readBytes(path("again_" + own)), readBytes(path(own)));
  }
}

// An ngspice ASCII raw file cut short with head -c, once inside the last
// number of a point and once between two numbers of a point, and files no
// reader takes (random bytes named on the program's command line, a pandas
// table with a header and no row): every file shows its line on the bar
// over the viewer's page, the refusals with what the reader tried and
// found, the cut files that they were read only partly; and each cut file
// keeps the whole points before its cut, with the values numpy reads
// there and no corrupt last value.
TEST_F(foreignFilesWalk, ACutRawFileKeepsItsWholePointsAndAFileNotReadSaysWhyOnScreen) {
  ASSERT_TRUE(simulate(ngspiceRcCharge, "rc.raw", true)) << readBytes(path("ngspice.log"));
  // The point two thirds down the file, the byte six characters into its
  // last number and the byte after its second number.
  const std::vector<double> cut = pythonNumbers(
      kReaders + "names, a = raw('" + path("rc.raw") + "')\n"
                 "text = open('" + path("rc.raw") + "', 'rb').read()\n"
                 "start = text.index(b'Values:\\n') + 8\n"
                 "words = [m.span() for m in re.finditer(rb'\\S+', text[start:])]\n"
                 "p = len(a) * 2 // 3\n"
                 "first = p * (len(names) + 1)\n"
                 "print(p, len(a), start + words[first + len(names)][0] + 6, start + words[first + 2][1])\n");
  ASSERT_EQ(cut.size(), 4u) << "numpy did not read the raw file";
  const std::string whole = std::to_string(int(cut[0])) + " of " + std::to_string(int(cut[1])) + " points read";
  const std::vector<std::pair<std::string, long>> cuts{{"cut_number.raw", long(cut[2])},
                                                       {"cut_point.raw", long(cut[3])}};
  for (const auto& [name, bytes] : cuts) {
    const std::string line = "head -c " + std::to_string(bytes) + " '" + path("rc.raw") + "' > '" + path(name) + "'";
    ASSERT_EQ(std::system(line.c_str()), 0) << line;
  }
  ASSERT_EQ(pythonOutput("import numpy as np, pandas as pd\n"
                         "pd.DataFrame(columns=['time', 'v(out)']).to_csv('" + path("empty.csv") + "', index=False)\n"
                         "open('" + path("noise.bin") + "', 'wb').write(np.random.default_rng(7).bytes(4096))\n"
                         "print('written')\n"),
            "written\n");
  const std::string tried = "\": tried as raw, PWF, HTML and table; found ";

  // Opened from the command line, as the open dialog opens it.
  launch({"noise.bin"});
  EXPECT_TRUE(barShows(markKind::kError, 2)) << "nothing on screen says why noise.bin was not read";
  EXPECT_TRUE(logged("Failed to parse the file \"" + path("noise.bin") + tried + "bytes that are no text"))
      << logText();
  converse();
  EXPECT_TRUE(barWithoutMark()) << "the bar keeps its line";

  // Opened one by one, each with its own line on the bar.
  for (const auto& [name, bytes] : cuts) {
    SCOPED_TRACE(name);
    // The command's answer is its failure: the line says what was read.
    // The line stands on the bar for the bar's own two seconds, which may
    // be over before the answer comes on a loaded machine: the bar is
    // watched from the moment the command goes.
    std::future<std::string> opened =
        std::async(std::launch::async, [&, file = path(name)] { return server.ask("open_file " + file); });
    EXPECT_TRUE(barShows(markKind::kWarning, 1)) << "no warning on screen that " << name << " was read only partly";
    opened.get();
    EXPECT_TRUE(logged("The raw file \"" + path(name) + "\" is cut short: " + whole + ".")) << logText();
    EXPECT_TRUE(barWithoutMark()) << "the bar keeps its line";
  }
  EXPECT_EQ(server.ask("open_file " + path("empty.csv")), "1");
  EXPECT_TRUE(barShows(markKind::kError, 2)) << "nothing on screen says why empty.csv was not read";
  EXPECT_TRUE(logged("Failed to parse the file \"" + path("empty.csv") + tried + "no table: the header has no rows."))
      << logText();

  std::string compare = kReaders + "names, a = raw('" + path("rc.raw") + "')\n";
  for (const auto& [name, bytes] : cuts) {
    SCOPED_TRACE(name);
    const std::string stem = name.substr(0, name.find('.'));
    ASSERT_EQ(exportSection(name, stem, "export_" + stem + ".csv"), "");
    compare += "compare('" + path("export_" + stem + ".csv") + "', [(n, a[:" + std::to_string(int(cut[0])) +
               ", j]) for j, n in enumerate(names)])\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");
}

}  // namespace
}  // namespace ox3::test::foreignFilesWalkTest
