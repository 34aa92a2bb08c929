/*
 * Exports small in-memory tables through wxTreeGridExport into string streams and compares either
 * the exact text or what an independent reader makes of it. A test fills a table client, loads it
 * into a test geometry, adjusts that geometry (hidden columns, groups, row permutation) and then
 * calls exportColumns. Where quoting or markup matters, the output goes to a temporary file that
 * Python's csv module or xmllint reads in a child process, so escaping is judged by a real parser.
 * Cell values are taken from the client at export time, which lets a test edit client.rows after
 * load and export again from the same grid.
 */
#include "gui/treegrid/wxTreeGridExport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/treegrid/treeGridTestSupport.h"
#include "tests/support/oxTestPython.h"
#include "tests/support/oxTestTempDirectory.h"

using ox3::test::treeGridTableClient;
using ox3::test::treeGridTestGeometry;

namespace {

// Returns what the command writes to standard output. The exit status is dropped and a pipe that
// cannot be opened gives an empty string, so callers have to judge by the text alone.
std::string runCommand(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char chunk[512];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) out.append(chunk, n);
    pclose(pipe);
  }
  return out;
}

// The rows Python's csv module reads from the text, fields as they come.
std::vector<std::vector<std::string>> readBackCsv(const ox3::test::oxTestTempDirectory& dir, const std::string& text,
                                                  char delimiter, char quote) {
  const auto data = dir / "export.csv";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the command below opens it. Binary mode keeps the line breaks exactly as exported.
  std::ofstream(data, std::ios::binary) << text;
  const auto script = dir / "read.py";
  std::ofstream(script) << "import csv, sys\n"
                           "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                           "    rows = list(csv.reader(f, delimiter=sys.argv[2], quotechar=sys.argv[3]))\n"
                           "sys.stdout.write('\\x1e'.join('\\x1f'.join(r) for r in rows))\n";
  // Single quotes keep the shell from acting on delimiters and quote characters such as ; | and ".
  // A single quote itself therefore cannot be passed as either of them.
  const std::string out = runCommand(std::string(ox3::test::kPython) + " '" + script.string() + "' '" +
                                     data.string() + "' '" + std::string(1, delimiter) + "' '" +
                                     std::string(1, quote) + "'");
  std::vector<std::vector<std::string>> rows;
  std::stringstream lines(out);
  std::string line;
  // Rows are split at 0x1E and fields at 0x1F, the characters the script joins them with. Commas,
  // quotes and line breaks inside a cell thus survive, and "line\nbreak" comes back as one field.
  while (std::getline(lines, line, '\x1e')) {
    rows.emplace_back();
    std::stringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\x1f')) rows.back().push_back(field);
    // getline yields nothing after a final separator, so the last empty field is added by hand.
    // The row "a b", "", "" arrives as "a b" and two separators: the loop finds two fields and
    // this line supplies the third.
    if (!line.empty() && line.back() == '\x1f') rows.back().push_back("");
    // A row with one empty field arrives as an empty line, in which the field loop finds nothing.
    if (line.empty()) rows.back().push_back("");
  }
  return rows;
}

// The cells xmllint reads from the HTML, row after row.
std::vector<std::string> readBackHtmlCells(const ox3::test::oxTestTempDirectory& dir, const std::string& html) {
  // Cells come back as one flat list without row boundaries, and their text is still markup: an
  // ampersand would read "&amp;". The parsing relies on each cell standing on a line of its own,
  // so a cell with a line break in it would be skipped.
  const auto file = dir / "export.html";
  std::ofstream(file, std::ios::binary) << html;
  // The HTML parser lowers tag names, which is why //td finds the exported <TD>. Parser messages
  // are discarded here so that they cannot mix with the cells.
  std::stringstream lines(runCommand("xmllint --html --xpath '//td' '" + file.string() + "' 2>/dev/null"));
  std::vector<std::string> cells;
  const std::string open = "<td>", close = "</td>";
  for (std::string line; std::getline(lines, line);) {
    // An empty cell is printed as a self-closing tag. The size check in the other branch keeps the
    // length passed to substr from wrapping below zero.
    if (line == "<td/>") cells.emplace_back();
    else if (line.rfind(open, 0) == 0 && line.size() >= open.size() + close.size())
      cells.push_back(line.substr(open.size(), line.size() - open.size() - close.size()));
  }
  return cells;
}

// Each row tries one hazard of separated text: a space, quote characters, a line break, the
// separator inside a text and inside a number, and "-" in either kind of column. The boolean
// column holds "x" throughout, yet the export is expected to leave it empty.
treeGridTableClient mixedTable() {
  return treeGridTableClient(
      {"Name", "Value", "On"}, {treeGridVirtual::type_text, treeGridVirtual::type_real, treeGridVirtual::type_boolean},
      {{"plain", "1234.5", "x"}, {"a b", "-", "x"}, {"say \"hi\"", "0.25", "x"}, {"line\nbreak", "7", "x"},
       {"x,y", "1,234.5", "x"}, {"-", "2", "x"}});
}

}  // namespace

TEST(wxTreeGridExportTest, TextExportReadsBackThroughPythonCsv) {
  ox3::test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  cOxSystemSettings settings;
  auto client = mixedTable();
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Numbers are written as the client gives them, so this grid's numbers
  // carry no thousands separator while "," separates.
  client.rows[4][1] = "1234.5";
  std::ostringstream out;
  // The range from -1e301 to 1e301 is wide enough to drop no row here, not even the one whose
  // number is "-".
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(out, false, false, export_text, false, ",", "\"", -1e301, 1e301));
  const std::vector<std::vector<std::string>> expected = {{"Name", "Value", "On"},   {"plain", "1234.5", ""},
                                                          {"a b", "", ""},           {"say \"hi\"", "0.25", ""},
                                                          {"line\nbreak", "7", ""}, {"x,y", "1234.5", ""},
                                                          {"", "2", ""}};
  EXPECT_EQ(readBackCsv(dir, out.str(), ',', '"'), expected) << out.str();

  // Decimal comma: the separator becomes ";", numbers change, texts do not.
  client.rows[4][1] = "1,234.5";
  // The text contains the quote character of the next export, so it reads back unchanged only if
  // the export escapes it.
  client.rows[0][0] = "it's |odd|";
  std::ostringstream comma;
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(comma, false, false, export_text, true, ",", "|", -1e301, 1e301));
  // The export was asked for "," but is read with ";", because a decimal comma would otherwise
  // split the numbers.
  const auto rows = readBackCsv(dir, comma.str(), ';', '|');
  ASSERT_EQ(rows.size(), 7u) << comma.str();
  EXPECT_EQ(rows[1], (std::vector<std::string>{"it's |odd|", "1234,5", ""}));
  // Row 0 is the header, so rows[5] is client row 4. In its number "1,234.5" the thousands comma
  // turns into a colon and the point into a comma, giving "1:234,5", while the comma in the text
  // "x,y" stays.
  EXPECT_EQ(rows[5], (std::vector<std::string>{"x,y", "1:234,5", ""}));
}

// A cell whose text is "-" stands for no value, in a text column as in a
// column of numbers: every format writes it empty, read back by the reader
// of that format. A text that only begins with "-" stays.
TEST(wxTreeGridExportTest, ADashCellIsWrittenEmptyInEveryFormat) {
  ox3::test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  cOxSystemSettings settings;
  treeGridTableClient client({"Name", "Value"}, {treeGridVirtual::type_text, treeGridVirtual::type_real},
                             {{"-", "1.5"}, {"plain", "-"}, {"- x", "2"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // The header comes first, then the cells row after row. Being flat, the list fits both readers,
  // as the HTML one reports no rows.
  const std::vector<std::string> expected = {"Name", "Value", "", "1.5", "plain", "", "- x", "2"};
  for (TreeGridExportFormatType format : {export_text, export_separated_text, export_html_page, export_html_table}) {
    SCOPED_TRACE(format);
    std::ostringstream out;
    ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(out, false, false, format, false, ",", "\"", -1e301, 1e301));
    std::vector<std::string> cells;
    if (format == export_html_page || format == export_html_table) {
      cells = readBackHtmlCells(dir, out.str());
    } else {
      for (const auto& row : readBackCsv(dir, out.str(), ',', '"')) cells.insert(cells.end(), row.begin(), row.end());
    }
    EXPECT_EQ(cells, expected) << out.str();
  }
}

TEST(wxTreeGridExportTest, HtmlIsWellFormedAndEscaped) {
  ox3::test::oxTestTempDirectory dir;
  ASSERT_TRUE(dir.ok());
  cOxSystemSettings settings;
  treeGridTableClient client({"R&D", "Value"}, {treeGridVirtual::type_text, treeGridVirtual::type_real},
                             {{"a<b", "1.5"}, {"data.csv", "-"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  std::ostringstream out;
  // With the decimal comma on, the number 1.5 has to become 1,5 while the point in the text
  // "data.csv" stays.
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(out, false, false, export_html_page, true, ",", "\"", -1e301, 1e301));
  const std::string html = out.str();
  EXPECT_NE(html.find("<TD>R&amp;D</TD>"), std::string::npos);
  EXPECT_NE(html.find("<TD>a&lt;b</TD>"), std::string::npos);
  EXPECT_NE(html.find("<TD>data.csv</TD>"), std::string::npos);
  EXPECT_NE(html.find("<TD>1,5</TD>"), std::string::npos);
  EXPECT_NE(html.find("<TABLE COLS=2 BORDER=1>"), std::string::npos);
  const auto file = dir / "export.html";
  std::ofstream(file) << html;
  // Standard error is merged into the pipe, so a single complaint from the parser makes the result
  // differ from the empty string.
  EXPECT_EQ(runCommand("xmllint --html --noout '" + file.string() + "' 2>&1"), "");
  // xmllint's own reading of the cells.
  const std::string cells = runCommand("xmllint --html --xpath '//td/text()' '" + file.string() + "' 2>/dev/null");
  // xmllint escapes text nodes again when it prints them, so the entity is expected here and not a
  // bare ampersand.
  EXPECT_NE(cells.find("R&amp;D"), std::string::npos) << cells;
  EXPECT_NE(cells.find("a&lt;b"), std::string::npos) << cells;
}

TEST(wxTreeGridExportTest, HiddenColumnsAreLeftOutInScreenOrder) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a", "b", "c"}, {treeGridVirtual::type_text, treeGridVirtual::type_text, treeGridVirtual::type_text},
                             {{"1", "2", "3"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  // Column b hidden, c moved before a.
  grid.effectiveToTotalCol = {2, 0};
  grid.nbOfEffectiveCols = 2;
  grid.setTotalColPermutation({1, 2, 0});
  std::ostringstream out;
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(out, false, false, export_text, false, ";", "\"", -1e301, 1e301));
  // Labels are quoted while these cells stay bare. With the decimal comma off, the separator is
  // used as passed.
  EXPECT_EQ(out.str(), "\"c\";\"a\"\n3;1\n");
}

TEST(wxTreeGridExportTest, RangesSelectionsLabelsAndCollapsedGroups) {
  cOxSystemSettings settings;
  treeGridTableClient client({"", ""}, {treeGridVirtual::type_real, treeGridVirtual::type_text},
                             {{"0.5", "a"}, {"2", "b"}, {"3", "c"}, {"9", "d"}, {"4", "e"}});
  treeGridTestGeometry grid(settings);
  grid.load(client);
  std::ostringstream ranged;
  // Descending bounds are accepted as a range: 5 and 1 keep the rows whose first column is 2, 3 or
  // 4 and drop 0.5 and 9. The rows keep their table order.
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(ranged, false, false, export_text, false, ",", "\"", 5, 1));
  EXPECT_EQ(ranged.str(), "2,b\n3,c\n4,e\n");  // no header line: every label is empty

  std::ostringstream none;
  // The first flag limits the export to selected columns. Nothing is selected, so the table has no
  // columns, but the call still succeeds and writes the skeleton.
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(none, true, false, export_html_table, false, ",", "\"", -1e301, 1e301));
  EXPECT_EQ(none.str().find("<TABLE COLS=0 BORDER=1>\n<TBODY>\n<TR>\n</TR>\n\n"), 0u);

  // The group covers rows 1 to 3 and is collapsed, the default of a new expander. As the first
  // expander, index 0, it names itself as its previousIdentical.
  wxTreeGridExpander e;
  e.totalPermutedRow = 1;
  e.nbRows = 3;
  e.previousIdentical = 0;
  grid.addExpander(e);
  std::ostringstream visible;
  // The second flag leaves out rows hidden in collapsed groups, here rows 2 and 3.
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(visible, false, true, export_text, false, ",", "\"", -1e301, 1e301));
  // The group's own row stays as the screen shows it (the cells up to the
  // group's column), its content goes.
  EXPECT_EQ(visible.str(), "0.5,a\n2,\n4,e\n");

  grid.rowPermutation.resize(2);  // shorter than the rows in play
  std::ostringstream refused;
  // The refusal has to come before the first write, so the caller's stream is still empty
  // afterwards.
  EXPECT_FALSE(wxTreeGridExport(grid, client).exportColumns(refused, false, false, export_text, false, ",", "\"", -1e301, 1e301));
  EXPECT_TRUE(refused.str().empty());
}

TEST(wxTreeGridExportTest, InvertedViewWritesOneLinePerColumn) {
  cOxSystemSettings settings;
  treeGridTableClient client({"a", "b"}, {treeGridVirtual::type_text, treeGridVirtual::type_real}, {{"x", "1"}, {"y", "2"}});
  client.rowLabels = {"r0", "r1"};
  treeGridTestGeometry grid(settings);
  // The flag is set before load, so the geometry is laid out for the inverted view from the start.
  grid.rowsAndColumnsInverted = true;
  grid.load(client);
  std::ostringstream out;
  ASSERT_TRUE(wxTreeGridExport(grid, client).exportColumns(out, false, false, export_text, false, ",", "\"", -1e301, 1e301));
  // Each data column becomes a line that starts with its quoted label, and the row labels form the
  // header. The header's first field is empty because it stands above the column labels.
  EXPECT_EQ(out.str(), ",\"r0\",\"r1\"\n\"a\",x,y\n\"b\",1,2\n");
  bool anyLabel = false;
  std::vector<unsigned> rows;
  EXPECT_EQ(wxTreeGridExport(grid, client).exportColumnsComputeNumberOfVisibleDataColumns(false, false, -1e301, 1e301,
                                                                                        anyLabel, rows),
            2u);
  // The flag went in as false, so the call itself must have found a label.
  EXPECT_TRUE(anyLabel);
}
