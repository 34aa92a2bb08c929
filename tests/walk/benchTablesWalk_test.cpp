// A bench's numeric tables, as numpy and pandas write them, opened in the
// program's waveform viewer over the command dialogue from a folder whose
// name holds a blank and an umlaut, plotted whole and exported with every
// digit a double holds: a table of short decimals and exponents of both
// signs, the same table with CRLF line ends, a table of 70 columns, a ';'
// table with decimal commas, and a table with empty cells and a text among
// its numbers whose last row has no line end. Tables of some MB, so that
// their rows are read a window and a block at a time; each export is judged
// against pandas' reading of the table itself, bit for bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::benchTablesWalkTest {
namespace {

// Where the bench keeps its tables.
const std::string kBenchFolder = "Mess daten K\xC3\xBCvette";

// The writing side, in Python: each table from one seeded generator, so
// that every run opens the same bytes.
const std::string kWriters = R"(import numpy as np, pandas as pd
rng = np.random.default_rng(20270103)
rows = 30000

def signed(count):
    return rng.standard_normal(count) * 10.0 ** rng.uniform(-4, 4, count)

def bench():
    table = pd.DataFrame({'time': np.arange(rows) * 1e-6})
    for k in range(1, 10):
        table[f'ch{k}'] = signed(rows)
    return table

def write_bench(path, ending):
    table = bench()
    formats = ['%.6f'] + ['%.6f' if k % 2 else '%.5e' for k in range(1, 10)]
    with open(path, 'w', newline='') as out:
        out.write(','.join(table.columns) + ending)
        np.savetxt(out, table.values, fmt=formats, delimiter=',', newline=ending)

write_bench(folder + '/bench.csv', '\n')
write_bench(folder + '/bench_crlf.csv', '\r\n')

wide = pd.DataFrame({'x': np.arange(2000) * 0.001})
for k in range(1, 70):
    wide[f'sig_{k:02d}'] = np.round(signed(2000), 5)
wide.to_csv(folder + '/wide.csv', index=False)

german = pd.DataFrame({'Zeit': np.arange(rows) * 0.01, 'Spannung': np.round(signed(rows), 4),
                       'Strom': np.round(signed(rows) * 1e-3, 9)})
german.to_csv(folder + '/german.csv', sep=';', decimal=',', index=False)

lines = open(folder + '/bench.csv').read().split('\n')[:-1]
for row in rng.choice(np.arange(2, len(lines)), 40, replace=False):
    cells = lines[row].split(',')
    cells[rng.integers(1, len(cells))] = ''
    lines[row] = ','.join(cells)
cells = lines[len(lines) // 2].split(',')
cells[3] = 'overload'
lines[len(lines) // 2] = ','.join(cells)
open(folder + '/holes.csv', 'w').write('\n'.join(lines))
print('written')
)";

// The reading side: compare(export, want) prints one line for the first
// cell of each table that differs from pandas' frame `want`, nothing when
// the export holds its names (a trailing " [unit]" taken off on both sides),
// its rows and its cells: texts as they are, numbers as the same double, an
// empty cell where pandas reads none.
const std::string kReaders = R"(import math, re
import pandas as pd

def bare(name):
    return re.sub(r' \[[^\]]*\]$', '', name)

def compare(export, want):
    got = pd.read_csv(export, dtype=str, keep_default_na=False)
    names, wanted = [bare(n) for n in got.columns], [bare(n) for n in want.columns]
    if names != wanted or len(got) != len(want):
        print(f'{export}: {len(got)} rows of {names}, pandas reads {len(want)} rows of {wanted}')
        return
    for j, name in enumerate(wanted):
        for i, (cell, value) in enumerate(zip(got.iloc[:, j], want.iloc[:, j])):
            if isinstance(value, str):
                try:
                    same = cell == value or float(cell) == float(value)
                except ValueError:
                    same = False
            elif math.isnan(value):
                same = cell == ''
            else:
                try:
                    same = float(cell) == value
                except ValueError:
                    same = False
            if not same:
                print(f'{export}: row {i} of "{name}" holds {cell!r}, pandas reads {value!r}')
                return

exact = dict(float_precision='round_trip')
)";

struct cBenchTable {
  std::string file, reading;
};

const std::vector<cBenchTable> kTables{
    {"bench.csv", "pd.read_csv(src, **exact)"},
    {"bench_crlf.csv", "pd.read_csv(src, **exact)"},
    {"wide.csv", "pd.read_csv(src, **exact)"},
    {"german.csv", "pd.read_csv(src, sep=';', decimal=',', **exact)"},
    // A finished file may lack its last line end; its text stays a text
    // and its empty cells stay empty.
    {"holes.csv", "pd.read_csv(src, **exact)"},
};

class benchTablesWalk : public cViewerCommandWalk {
 protected:
  benchTablesWalk() : cViewerCommandWalk("oxwalkbench", "numpy, pandas", "numpy or pandas", opens::tables_only) {}

  std::string benchPath(const std::string& name) const { return path(kBenchFolder + "/" + name); }
};

TEST_F(benchTablesWalk, EveryTableExportsTheNamesRowsAndDoublesPandasReads) {
  std::filesystem::create_directories(benchPath(""));
  ASSERT_EQ(pythonOutput("folder = " + pythonBytesLiteral(benchPath("")) + ".decode()\n" + kWriters), "written\n");
  launch();
  converse();
  ASSERT_EQ(server.ask("set_option export_precision 17"), "0");
  ASSERT_EQ(server.ask("set_option export_only_visible 0"), "0");

  std::string compare = kReaders;
  for (size_t k = 0; k < kTables.size(); ++k) {
    const cBenchTable& table = kTables[k];
    SCOPED_TRACE(table.file);
    markLog();
    ASSERT_EQ(server.ask("open_file " + quoted(benchPath(table.file))), "0") << logText();
    EXPECT_TRUE(logged("was parsed succesfully")) << logText();
    ASSERT_EQ(exportSection(table.file, "B" + std::to_string(k), "spreadsheet", benchPath("export_" + table.file)),
              "");
    compare += "src = " + pythonBytesLiteral(benchPath(table.file)) + ".decode()\n";
    compare += "compare(" + pythonBytesLiteral(benchPath("export_" + table.file)) + ".decode(), " + table.reading + ")\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");

  // The column with a text among its numbers is a column of texts: the
  // spreadsheet shows it, an analog plot refuses it and says why.
  ASSERT_EQ(server.ask("add_plot A analog"), "0 \"A\"");
  markLog();
  EXPECT_NE(server.ask("add_curve_to_plot_by_name A \"holes.csv\" \"ch3\" 0"), "0");
  EXPECT_TRUE(logged("The curve \"ch3\" in section \"holes.csv\" could not be plotted: it holds texts, not numbers."))
      << logText();
}

}  // namespace
}  // namespace ox3::test::benchTablesWalkTest
