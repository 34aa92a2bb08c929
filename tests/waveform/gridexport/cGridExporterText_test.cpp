// CSV and HTML tables read back by Python's csv module and html.parser.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/waveform/gridexport/gridExportTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/gridexport/cGridExporter.h"

namespace {

using namespace ox3;
using ox3::test::pythonLines;
using ox3::test::readWholeFile;

using Rows = std::vector<std::string>;

// Exports grids as CSV and HTML tables and compares what comes back with the cells that went in.
// Tests fill data sections or parse a file into a model, add the curves to the grid, call build()
// and write to a file; Python then splits that file into rows, which are compared as lines of
// fields joined by a bar. Where quoting, escaping or line ends matter, the raw bytes are compared
// as well, because a parser hides them. Options and grid are shared by the exports of one test, so
// a repeated export must clear the grid before adding curves again.
struct cGridTextExport : ox3::test::cGridWriterFixture {
  // Every record as its fields joined by "|".
  Rows csvRows(const std::string& file, const std::string& delimiter = ",") {
    // Opening with newline='' leaves the line ends to the csv module, as it requires. An empty
    // field shows as two bars side by side, or as a bar at the end of the row.
    return pythonLines("import csv\n"
                       "for row in csv.reader(open('" + file + "', newline=''), delimiter='" + delimiter + "'):\n"
                       "  print('|'.join(row))\n");
  }
  // The text of every cell, one table row per line.
  Rows htmlRows(const std::string& file) {
    // The parser gives tag names in lower case and resolves character references, so "&lt;"
    // arrives as "<". Text may come in several pieces and is therefore appended; outside a cell
    // s.cell is None, which drops the title and the line breaks between tags.
    return pythonLines("from html.parser import HTMLParser\n"
                       "class P(HTMLParser):\n"
                       "  def __init__(s):\n"
                       "    super().__init__(); s.rows=[]; s.cell=None\n"
                       "  def handle_starttag(s,t,a):\n"
                       "    if t=='tr': s.rows.append([])\n"
                       "    if t=='td': s.cell=''\n"
                       "  def handle_endtag(s,t):\n"
                       "    if t=='td': s.rows[-1].append(s.cell); s.cell=None\n"
                       "  def handle_data(s,d):\n"
                       "    if s.cell is not None: s.cell+=d\n"
                       "p=P(); p.feed(open('" + file + "', encoding='utf-8').read())\n"
                       "for r in p.rows: print('|'.join(r))\n");
  }
  bool writeCsv(const std::string& file) {
    // Binary mode keeps the platform from changing line ends. The stream closes when the helper
    // returns, so the file is complete before a test reads it.
    std::ofstream out(file, std::ios::binary);
    cWriter writer(data.root, options, grid);
    return writer.exportToCsv(out);
  }
  bool writeHtml(const std::string& file) {
    std::ofstream out(file, std::ios::binary);
    cWriter writer(data.root, options, grid);
    return writer.exportToHtml(out);
  }
  // A section of four rows: a real curve whose name holds quotes, texts
  // with the separator and the delimiter, a complex curve; and a second
  // section with one row between them.
  void fill() {
    cCurvePlotDataSection& a = data.section("a");
    data.sweep(a, {0, 1e-3, 2e-3, 3e-3});
    // The NaN stands for a missing value in the second row and must come out as an empty cell.
    add(a, data.doubles(a, "say \"hi\"", {1, std::numeric_limits<double>::quiet_NaN(), 3.5, 4}));
    add(a, data.texts(a, "a<b>", {"x,y", "q\"r", "", "x&y"}));
    add(a, data.complexes(a, "z", {{1, 2}, {3, -4}, {0.5, 0}, {-1, 1}}));
    cCurvePlotDataSection& b = data.section("b");
    // 1.5e-3 lies between the second and third x of the other section, so the merged table has
    // five rows, and each row lacks the values of one section.
    data.sweep(b, {1.5e-3});
    add(b, data.doubles(b, "w", {7}));
    build();
  }
};

// Complex values are written bare, "(re,im)": they stay one field with a
// separator other than the comma.
TEST_F(cGridTextExport, CsvReadsBackFieldForField) {
  fill();
  // Differs on purpose from the options' precision, which is left at its default: the file shows
  // five decimals, and the grid must have its 2 again afterwards.
  grid.setPrecision(2);
  options.separator = ";";
  const std::string file = path("t.csv");
  ASSERT_TRUE(writeCsv(file));
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_csv);
  EXPECT_EQ(grid.getPrecision(), 2u);  // given back
  EXPECT_EQ(csvRows(file, ";"), (Rows{"time [s]|say \"hi\" [V]|a<b>|z [V]|w [V]",
                                 "0.00000e+00|1.00000e+00|x,y|(1.00000e+00,2.00000e+00)|",
                                 "1.00000e-03||q\"r|(3.00000e+00,-4.00000e+00)|",
                                 "1.50000e-03||||7.00000e+00",
                                 "2.00000e-03|3.50000e+00||(5.00000e-01,0.00000e+00)|",
                                 "3.00000e-03|4.00000e+00|x&y|(-1.00000e+00,1.00000e+00)|"}));
  // The csv reader removes delimiters, so the header is checked as bytes too: names are delimited
  // and a quote inside one is doubled.
  const std::string bytes = readWholeFile(file);
  EXPECT_EQ(bytes.substr(0, bytes.find('\n') + 1),
            "\"time [s]\";\"say \"\"hi\"\" [V]\";\"a<b>\";\"z [V]\";\"w [V]\"\r\n");
}

TEST_F(cGridTextExport, CsvSettingsShapeTheFile) {
  fill();
  options.separator = ";";
  // With the apostrophe as delimiter, the double quotes inside names and texts are ordinary
  // characters and are no longer doubled.
  options.textDelimiter = "'";
  options.flagLineFeedOnly = true;
  options.precision = 3;
  // Even with interpolation on, the NaN at 1e-3 stays an empty field, and so does the last column,
  // whose single point lies beyond both rows.
  options.flagInterpolateMissingValues = true;
  // The limit counts data rows; the header line comes on top of it.
  options.maxNumberOfRows = 2;
  const std::string file = path("s.csv");
  ASSERT_TRUE(writeCsv(file));
  const std::string bytes = readWholeFile(file);
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_EQ(bytes, "'time [s]';'say \"hi\" [V]';'a<b>';'z [V]';'w [V]'\n"
                   "0.000e+00;1.000e+00;'x,y';(1.000e+00,2.000e+00);\n"
                   "1.000e-03;;'q\"r';(3.000e+00,-4.000e+00);\n");
}

// Rows before the x start are left out; the first row after the stop ends
// the table, whatever follows it.
TEST_F(cGridTextExport, TheXRangeSkipsAndStops) {
  cCurvePlotDataSection& s = data.section("r");
  // 6 is the first x past the stop and ends the table, so the 4 after it is left out although it
  // lies inside the range.
  data.sweep(s, {1, 2, 3, 6, 4});
  add(s, data.doubles(s, "v", {10, 20, 30, 60, 40}));
  build();
  options.exportStart = 2;
  options.exportStop = 5;
  options.flagLineFeedOnly = true;
  options.precision = 1;
  const std::string file = path("r.csv");
  ASSERT_TRUE(writeCsv(file));
  EXPECT_EQ(csvRows(file), (Rows{"time [s]|v [V]", "2.0e+00|2.0e+01", "3.0e+00|3.0e+01"}));
  // The same options serve both formats, which must cut the range alike.
  ASSERT_TRUE(writeHtml(path("r.html")));
  EXPECT_EQ(htmlRows(path("r.html")), (Rows{"time [s]|v [V]", "2.0e+00|2.0e+01", "3.0e+00|3.0e+01"}));
}

// Same data as the CSV test, but here no separator is involved, so the comma inside a complex
// value or a text needs no care; only markup characters do.
TEST_F(cGridTextExport, HtmlReadsBackCellForCell) {
  fill();
  options.precision = 2;
  const std::string file = path("t.html");
  ASSERT_TRUE(writeHtml(file));
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_html);
  EXPECT_EQ(htmlRows(file), (Rows{"time [s]|say \"hi\" [V]|a<b>|z [V]|w [V]",
                                  "0.00e+00|1.00e+00|x,y|(1.00e+00,2.00e+00)|",
                                  "1.00e-03||q\"r|(3.00e+00,-4.00e+00)|",
                                  "1.50e-03||||7.00e+00",
                                  "2.00e-03|3.50e+00||(5.00e-01,0.00e+00)|",
                                  "3.00e-03|4.00e+00|x&y|(-1.00e+00,1.00e+00)|"}));
  // The parser has already undone the escapes, so only the bytes show that "<", ">" and "&" were
  // written as references.
  const std::string bytes = readWholeFile(file);
  EXPECT_NE(bytes.find("<TD>a&lt;b&gt;</TD>\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("<TD>x&amp;y</TD>\r\n"), std::string::npos);
}

// The two formats differ for a grid without curves: CSV reports failure and writes no byte, HTML
// succeeds with a complete page whose table has one row without cells.
TEST_F(cGridTextExport, AnEmptyGrid) {
  const std::string file = path("e.csv");
  EXPECT_FALSE(writeCsv(file));
  EXPECT_TRUE(log.has(5, "No data to export."));
  EXPECT_EQ(readWholeFile(file), "");
  options.flagLineFeedOnly = true;
  ASSERT_TRUE(writeHtml(path("e.html")));
  EXPECT_EQ(readWholeFile(path("e.html")),
            "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\n<HTML>\n<HEAD>\n"
            "<META HTTP-EQUIV=\"CONTENT-TYPE\" CONTENT=\"text/html; charset=utf-8\">\n<TITLE></TITLE>\n"
            "<META NAME=\"GENERATOR\" CONTENT=\"Marnel VantorWave\">\n</HEAD>\n<BODY>\n<TABLE COLS=0 BORDER=1>\n"
            "<TBODY>\n<TR>\n</TR>\n</TBODY>\n</TABLE>\n</BODY>\n</HTML>\n");
}

// A one-section grid of awkward values, read from its arrays, gives the
// bytes printf's texts make at every precision: exact sweep texts, real and
// single-precision curves (NaN an empty field), a complex curve as one
// delimited "(re,im)" field (with it and without it, when whole rows are
// written at once), and, with a separator numbers are written with, every
// number delimited.
TEST_F(cGridTextExport, CsvBytesAreThoseOfPrintf) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  // The sweep rises strictly and has 13 values, as many as each curve. 9.9999996 carries into a
  // new power of ten at six decimals, and 2.5e-5 + 1e-12 needs more digits than low precisions
  // give.
  const std::vector<double> x = {-1e300, -2.5, -1e-300, -0.0, 1e-300, 1e-9, 2.5e-5 + 1e-12, 0.125, 1.0 / 3.0, 1.0,
                                 9.9999996, 1e22, 1e300};
  // Holds both zeros, both infinities, the smallest and the lowest double, and rounding cases: 9.5
  // is an exact tie at precision 0, while 0.95 is stored slightly below its decimal value and
  // gives 9e-01.
  const std::vector<double> y = {-0.0, 0.0, 1e-300, 1e300, nan, inf, -inf, 0.5, 9.5, 0.95, 5e-324,
                                 -1.7976931348623157e308, 99999.95};
  // Floats are printed after widening to double, so 0.1f shows its own digits,
  // 1.00000001490116119e-01 at precision 17. 16777217 does not fit a float and is stored as
  // 16777216.
  const std::vector<float> f = {0.1f,   -0.0f,       1e-38f, 3e38f,    1.5f, 2.5f, -7.125f,
                                1e-45f, 16777217.0f, 0.3f,   1.0f / 3, 0,    9.95f};
  std::vector<std::pair<double, double>> z;
  // The real part is y three rows further on and the imaginary part is y negated, so the NaN of y
  // meets a number in both places: as real part in row 1 and as imaginary part in row 4.
  for (size_t k = 0; k < x.size(); ++k) z.emplace_back(y[(k + 3) % y.size()], -y[k]);
  cCurvePlotDataSection& s = data.section("awkward");
  data.sweep(s, x);
  const unsigned curves[] = {data.doubles(s, "y", y), data.floats(s, "f", f), data.complexes(s, "z", z)};
  auto printed = [](double value, unsigned precision) {
    char text[64];
    // snprintf returns the length, which becomes the length of the string; the longest text here,
    // 25 characters for the lowest double at precision 17, fits the buffer.
    return std::string(text, std::snprintf(text, sizeof text, "%.*e", static_cast<int>(precision), value));
  };
  // Without the complex curve every column is read from its array.
  for (const bool complexCurve : {true, false}) {
    // The data stay as they are and only the choice of curves changes, so the grid is emptied
    // before they are added again.
    grid.clear(true);
    for (const unsigned curve : curves)
      if (complexCurve || curve != curves[2]) add(s, curve);
    build();
    // With "e" as separator the exponent of each finite number holds the separator, which forces
    // delimiters; with the comma only the complex fields need them.
    for (const char* separator : {",", "e"}) {
      for (unsigned precision = 0; precision <= 17; ++precision) {
        options.separator = separator;
        options.precision = precision;
        // Delimits a text only if it contains the separator or a quote. None of the fields passed
        // in holds a quote, so nothing has to be doubled.
        auto field = [&](const std::string& text) {
          return text.find_first_of(std::string(separator) + "\"") == std::string::npos ? text : "\"" + text + "\"";
        };
        std::string expected = std::string("\"time [s]\"") + separator + "\"y [V]\"" + separator + "\"f [V]\"" +
                               (complexCurve ? std::string(separator) + "\"z [V]\"" : std::string()) + "\r\n";
        for (size_t k = 0; k < x.size(); ++k) {
          std::string sweep = printed(x[k], precision);
          // A sweep value gets more digits until its text reads back as the same double: 0.125
          // gives 1.2e-01 at precision 1, which is not equal, and then 1.25e-01. Precision 17 is
          // more than any double needs. Curve values are not extended in this way.
          for (unsigned more = precision + 1; more <= 17 && std::strtod(sweep.c_str(), nullptr) != x[k]; ++more)
            sweep = printed(x[k], more);
          const auto& [re, im] = z[k];
          // One NaN part is enough to make the whole complex value a dash, whereas a missing real
          // value is an empty field.
          const std::string complex =
              std::isnan(re) || std::isnan(im) ? "-" : "(" + printed(re, precision) + "," + printed(im, precision) + ")";
          expected += field(sweep) + separator + (std::isnan(y[k]) ? "" : field(printed(y[k], precision))) + separator +
                      field(printed(f[k], precision)) +
                      (complexCurve ? std::string(separator) + field(complex) : std::string()) + "\r\n";
        }
        const std::string file = path("awkward.csv");
        ASSERT_TRUE(writeCsv(file));
        // Stops at the first of the 72 combinations that differs and names its settings, since the
        // files are overwritten in turn.
        ASSERT_EQ(readWholeFile(file), expected)
            << "precision " << precision << ", separator " << separator << ", complex curve " << complexCurve;
      }
    }
  }
}

// Many rows, checked by value against what Python parses.
TEST_F(cGridTextExport, CsvNumbersMatchTheirValues) {
  cCurvePlotDataSection& s = data.section("n");
  std::vector<double> x, y;
  for (int i = 0; i < 100; ++i) {
    x.push_back(i * 1e-6);
    // The factor runs through 1e-3 to 1e3 with a period of seven rows, so neighbouring values
    // differ widely in exponent.
    y.push_back(std::sin(i * 0.37) * std::pow(10.0, i % 7 - 3));
  }
  data.sweep(s, x);
  add(s, data.doubles(s, "y", y));
  build();
  options.precision = 12;
  options.maxNumberOfRows = 60;
  const std::string file = path("n.csv");
  ASSERT_TRUE(writeCsv(file));
  // The first number printed is the count of data rows, followed by x and y in turn, hence the
  // indices 1 + 2i and 2 + 2i below.
  const std::vector<double> read = ox3::test::pythonNumbers(
      "import csv\nrows=list(csv.reader(open('" + file + "', newline='')))\nprint(len(rows)-1)\n"
      "for r in rows[1:]: print(float(r[0]), float(r[1]))\n");
  ASSERT_EQ(read.size(), 1u + 2 * 60);
  EXPECT_EQ(read[0], 60);
  for (int i = 0; i < 60; ++i) {
    // The tolerance is relative. In row 0 both values are 0 and so is the tolerance, which asks
    // for an exact zero.
    EXPECT_NEAR(read[1 + 2 * i], x[i], x[i] * 1e-11);
    EXPECT_NEAR(read[2 + 2 * i], y[i], std::fabs(y[i]) * 1e-11);
  }
}

// A table read and exported: a text column's "-" is a text and is written,
// cell for cell as pandas reads the table, while a real column's missing
// value stays empty, whatever kind of text column holds the "-".
TEST_F(cGridTextExport, ATextColumnsDashIsWrittenAndARealColumnsMissingValueStaysEmpty) {
  std::string table = "t,mode,label,tag,v\n";
  // The three text columns differ in kind: mode repeats three values, label is different in each
  // row, and tag alternates between two texts. Row 9 has a dash in tag and an empty v, so both
  // rules meet in one row.
  for (int r = 0; r < 24; ++r) {
    const std::string mode = r % 3 == 1 ? "-" : (r % 3 ? "on" : "off");
    const std::string label = r == 5 ? "-" : "n" + std::to_string(r);
    const std::string tag = r % 7 == 2 ? "-" : "ab";
    table += std::to_string(r) + "," + mode + "," + label + "," + tag + "," + (r == 9 ? "" : std::to_string(r * 0.5)) +
             "\n";
  }
  // The temporary stream closes at the end of the statement, so the parser finds the whole table.
  std::ofstream(path("dash.csv"), std::ios::binary) << table;
  cCurvePlotDataFile model;
  cCurvePlotParser reader;
  ASSERT_EQ(reader.parse(model, path("dash.csv"), curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection& section = *model.getDataSectionFromIndex(0);
  // The first column, t, has become the sweep variable, which leaves four curves.
  ASSERT_EQ(section.mVariables.size(), 4u);
  for (unsigned k = 0; k < section.mVariables.size(); ++k) add(section, k);
  build();
  ASSERT_TRUE(writeCsv(path("out.csv")));
  const auto rows = [](const std::string& file) {
    // Reading as text with keep_default_na off stops pandas from turning empty cells into NaN or
    // reformatting numbers. r[1:] drops the sweep column, which the export writes in its own
    // number format.
    return pythonLines("import pandas as pd\n"
                       "for r in pd.read_csv('" + file + "', dtype=str, keep_default_na=False).itertuples(index=False):\n"
                       "  print('|'.join(r[1:]))\n");
  };
  Rows expected = rows(path("dash.csv")), written = rows(path("out.csv"));
  ASSERT_EQ(expected.size(), 24u);
  // The export writes the reals with its precision.
  for (std::string& row : expected) row.erase(row.rfind('|') + 1);
  for (std::string& row : written) row.erase(row.rfind('|') + 1);
  EXPECT_EQ(written, expected);
  const Rows whole = csvRows(path("out.csv"));
  ASSERT_EQ(whole.size(), 25u);
  // Index 0 is the header, so row 9 of the table is entry 10; a lone bar at its end means that v
  // is empty.
  EXPECT_EQ(whole[10].substr(whole[10].rfind('|')), "|");
}

// The viewer's own CSV export read back: its column names carry the units
// ("time [s]", "v(out) [V]"), which the reader takes as units again, so the
// curves keep their names, the values are those pandas reads from the
// export, and a second export of what was read is the first byte for byte.
TEST_F(cGridTextExport, OwnCsvReadsBackUnderItsNamesAndExportsTheSame) {
  if (!ox3::test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  ASSERT_TRUE(ox3::test::runNgspice(dir,
                                    "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m)\nr1 in out 1k\nc1 out 0 1u\n"
                                    ".tran 20u 1m\n.end\n",
                                    "rc.raw", true));
  options.precision = 15;
  // Used for the simulated and the re-read model alike. It clears the grid first; otherwise the
  // second export would also hold the curves of the first.
  auto exportAll = [&](cCurvePlotDataFile& model, const std::string& file) {
    grid.clear(true);
    cCurvePlotDataSection& section = *model.getDataSectionFromIndex(0);
    for (unsigned k = 0; k < section.mVariables.size(); ++k) add(section, k);
    build();
    return writeCsv(file);
  };
  cCurvePlotDataFile simulated, exported;
  cCurvePlotParser reader;
  ASSERT_EQ(reader.parse(simulated, path("rc.raw"), curvePlotParser::by_extension), rc_ok);
  const std::string first = path("first.csv"), second = path("second.csv");
  ASSERT_TRUE(exportAll(simulated, first));
  EXPECT_EQ(csvRows(first).front(), "time [s]|v(in) [V]|v(out) [V]|i(v1) [A]");

  ASSERT_EQ(reader.parse(exported, first, curvePlotParser::by_extension), rc_ok);
  const cCurvePlotDataSection& section = *exported.getDataSectionFromIndex(0);
  // The unit in brackets has left the name and moved to the unit field: "time [s]" is read as time
  // in seconds.
  EXPECT_EQ(section.mSweepVariables.at(0).name, "time");
  EXPECT_EQ(section.mSweepVariables[0].getUnitIdentifier(), curvePlotDataType::second);
  ASSERT_EQ(section.mVariables.size(), 3u);
  const std::vector<std::pair<std::string, curvePlotDataType::dataUnit>> expected{
      {"v(in)", curvePlotDataType::volt}, {"v(out)", curvePlotDataType::volt}, {"i(v1)", curvePlotDataType::ampere}};
  for (unsigned k = 0; k < 3; ++k) {
    EXPECT_EQ(section.mVariables[k].name, expected[k].first);
    EXPECT_EQ(section.mVariables[k].getUnitIdentifier(), expected[k].second);
    // Looking up the bare name must lead back to the same index, so the bracketed unit is no part
    // of the key.
    EXPECT_EQ(section.findVariableIndex(expected[k].first), k);
  }
  // The round_trip option makes pandas convert as Python's float does, and repr prints enough
  // digits to restore the double, so the values can be compared for equality without a tolerance.
  const std::vector<double> pandas = ox3::test::pythonNumbers(
      "import pandas as pd\n"
      "for x in pd.read_csv('" + first + "', float_precision='round_trip')['v(out) [V]']: print(repr(float(x)))\n");
  ASSERT_EQ(pandas.size(), section.mVariables[1].size());
  for (size_t p = 0; p < pandas.size(); ++p) ASSERT_EQ(section.mVariables[1].doubleValues()[p], pandas[p]) << p;

  ASSERT_TRUE(exportAll(exported, second));
  // Comparing bytes covers what the checks above leave out: the other curves' values, the header
  // and the number format.
  EXPECT_EQ(readWholeFile(second), readWholeFile(first));
}

}  // namespace
