// A lab's tables opened in the program's waveform viewer one after another,
// as a user opens them over the command dialogue, and exported back: a text
// column over several files, a column empty on every row, a first row short
// of a cell, a last row without its line end inside a quoted line break, a
// text column holding '-', numbers with unit prefixes, a German table with
// ';' and decimal commas, and names with units in brackets. Each export is
// judged by what pandas reads from the table itself, every name and cell.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/walk/viewerWalkTestSupport.h"

namespace ox3::test::labTablesWalkTest {
namespace {

// The reading side, in Python: compare(export, want) prints one line for
// the first cell of each column that differs from pandas' frame `want`,
// nothing when the export holds its names (a trailing " [unit]" taken off
// on both sides) and its cells: texts as they are, numbers to 15 digits,
// an empty cell where pandas reads none.
const std::string kReaders = R"(import math, re
import pandas as pd

def bare(name):
    return re.sub(r' \[[^\]]*\]$', '', name)

def compare(export, want):
    try:
        got = pd.read_csv(export, dtype=str, keep_default_na=False)
    except Exception as e:
        print(f'{export}: not read back: {e}')
        return
    names, wanted = [bare(n) for n in got.columns], [bare(n) for n in want.columns]
    if names != wanted or len(got) != len(want):
        print(f'{export}: {len(got)} rows of {names}, pandas reads {len(want)} rows of {wanted}')
        return
    for j, name in enumerate(wanted):
        for i, (cell, value) in enumerate(zip(got.iloc[:, j], want.iloc[:, j])):
            if isinstance(value, str):
                same = cell == value
            elif math.isnan(value):
                same = cell == ''
            else:
                try:
                    number = float(cell)
                except ValueError:
                    number = math.nan
                same = number == value or abs(number - value) <= 1e-14 * abs(value)
            if not same:
                print(f'{export}: row {i} of "{name}" holds {cell!r}, pandas reads {value!r}')
                break
)";

// A table as the lab's tool wrote it and how pandas reads what it means:
// an expression of `src`, the path of `twin` where the table's numbers
// are written in a form pandas does not read.
struct cTableCase {
  std::string file, text, reading, twin;
};

const std::vector<cTableCase> kTables{
    // A column empty on every row holds no curve; the next one holds its own values.
    {"empty_column.csv", "a,b,c,d\n1,,2,3\n3,,4,5\n", "pd.read_csv(src).dropna(axis=1, how='all')", ""},
    // The first row of values sets the columns: the cells beyond them are
    // left out, and the Messages page says so.
    {"short_first_row.csv", "a,b,c\n1,2\n3,4,5\n", "pd.read_csv(src)[['a', 'b']]", ""},
    // A finished file may lack its last line end, also inside a quoted text
    // that holds a line break.
    {"quoted_end.csv", "time,volts,note\n1,5,a\n2,6,\"b\nc\"", "pd.read_csv(src)", ""},
    // A text column's '-' is read as a text; the spreadsheet's export
    // writes a "-" cell empty, as the grid shows a cell without a value.
    {"dash.csv", "time,volts,note\n1,5,-\n2,6,x\n3,7,-\n", "pd.read_csv(src, na_values=['-'])", ""},
    {"prefixes.csv", "time,v\n1,1a\n2,3f\n3,2k\n4,5m\n", "pd.read_csv(src, float_precision='round_trip')",
     "time,v\n1,1e-18\n2,3e-15\n3,2e3\n4,5e-3\n"},
    {"german.csv", "Zeit [s];Spannung [V]\n0,5;1,5\n1,0;2,25\n1,5;-3,125\n",
     "pd.read_csv(src, sep=';', decimal=',', float_precision='round_trip')", ""},
    {"units.csv", "time [s],volts [V],current [mA]\n0,1.5,2\n1,2.5,3\n",
     "pd.read_csv(src, float_precision='round_trip')", ""},
    // Without a blank before the brackets the unit goes from the name just the same.
    {"tight_units.csv", "time[s],volts[V]\n0,1.5\n1,2.5\n",
     "pd.read_csv(src, float_precision='round_trip').rename(columns=lambda n: n.split('[')[0])", ""},
};

// A text column in several files: 400 distinct texts in all, each file's
// own.
constexpr int kTextFiles = 4;
constexpr int kTextRows = 100;

class labTablesWalk : public cViewerCommandWalk {
 protected:
  labTablesWalk() : cViewerCommandWalk("oxwalktables", "pandas", "pandas", opens::tables_only) {}

  void write(const std::string& name, const std::string& text) {
    std::ofstream(path(name), std::ios::binary) << text;
  }
};

// The text files are opened one after another and exported once all are
// open, so that each file's texts are read back after the later files'
// came; every other table is opened, plotted whole and exported. pandas
// reads from each table what its export holds.
TEST_F(labTablesWalk, EveryTableExportsTheNamesAndCellsPandasReads) {
  for (int f = 0; f < kTextFiles; ++f) {
    std::string text = "time,volts,note\n";
    for (int r = 0; r < kTextRows; ++r)
      text += std::to_string(r) + "," + std::to_string(f * 1000 + r) + ",file" + std::to_string(f) + "_line" +
              std::to_string(r) + "\n";
    write("text" + std::to_string(f) + ".csv", text);
  }
  for (const cTableCase& table : kTables) {
    write(table.file, table.text);
    if (!table.twin.empty()) write("plain_" + table.file, table.twin);
  }
  launch();
  converse();

  std::string compare = kReaders;
  for (int f = 0; f < kTextFiles; ++f)
    ASSERT_EQ(server.ask("open_file " + path("text" + std::to_string(f) + ".csv")), "0") << logText();
  for (int f = 0; f < kTextFiles; ++f) {
    const std::string table = "text" + std::to_string(f) + ".csv";
    ASSERT_EQ(exportSection(table, "T" + std::to_string(f), "analog", path("export_" + table)), "") << table;
    compare += "compare(r'''" + path("export_" + table) + "''', pd.read_csv(r'''" + path(table) + "'''))\n";
  }
  for (size_t k = 0; k < kTables.size(); ++k) {
    const cTableCase& table = kTables[k];
    SCOPED_TRACE(table.file);
    ASSERT_EQ(server.ask("open_file " + path(table.file)), "0") << logText();
    ASSERT_EQ(exportSection(table.file, "C" + std::to_string(k), "analog", path("export_" + table.file)), "");
    compare += "src = r'''" + path(table.twin.empty() ? table.file : "plain_" + table.file) + "'''\n";
    compare += "compare(r'''" + path("export_" + table.file) + "''', " + table.reading + ")\n";
  }
  compare += "print('compared')\n";
  EXPECT_EQ(pythonOutput(compare), "compared\n");

  // A unit in brackets is the curve's unit, not part of its name.
  EXPECT_EQ(server.ask("get_curve_name \"german.csv\" 1"), "0 \"Spannung\"");
  EXPECT_EQ(server.ask("get_curve_name \"units.csv\" 1"), "0 \"volts\"");
  EXPECT_EQ(server.ask("get_curve_name \"tight_units.csv\" 1"), "0 \"volts\"");
}

// A table whose first column holds texts gives no x a plot draws over: the
// plotting command fails, and its line in the log says why.
TEST_F(labTablesWalk, ACurveOverTextsIsRefusedWithItsReason) {
  write("labels.csv", "x,y_0\na,1\nb,2\nc,3\n");
  launch();
  converse();
  ASSERT_EQ(server.ask("open_file " + path("labels.csv")), "0") << logText();
  ASSERT_EQ(server.ask("add_plot E1 analog"), "0 \"E1\"");
  EXPECT_NE(server.ask("add_curve_to_plot_by_name E1 \"labels.csv\" \"y_0\" 0"), "0");
  EXPECT_TRUE(logged("The curve \"y_0\" in section \"labels.csv\" could not be plotted: its x \"x\" holds texts, "
                     "not numbers."))
      << logText();
}

}  // namespace
}  // namespace ox3::test::labTablesWalkTest
