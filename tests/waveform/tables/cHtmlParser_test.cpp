/*
 * Reads small HTML texts with cHtmlParser and checks the result code and the table of cells in
 * tempData(), addressed by row and column from 0. For two documents pythonCells gives a second
 * opinion: Python's html.parser reads the same text, and its cell texts are compared with mText
 * one by one. Other tests cover how a declared column count shapes the rows and which code each
 * kind of input returns. The last one looks up attributes in a hand-filled htmlParser::cTag.
 */
#include "waveform/tables/cHtmlParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"

namespace ox3 {
namespace {

using csvParserTempData::col_complex;
using csvParserTempData::col_real;
using csvParserTempData::col_string;
using csvParserTempData::col_undefined;

class HtmlParserTest : public ::testing::Test {
 protected:
  // Each parser in the fixture's tests is built on this logger; as a fixture member it outlives
  // them.
  cOxLogger logger;
  test::oxTestTempDirectory scratch;

  // The cells as Python's html.parser sees them: td texts, rows split by tr.
  std::vector<std::string> pythonCells(const std::string& html) {
    test::writeFile(scratch / "t.html", html);
    // The file's path is spliced between two raw strings. html.parser hands over tag names in
    // lower case, so "td" also matches TD. With convert_charrefs off, character references do not
    // reach handle_data and would be missing from the texts, so the documents compared here
    // contain none.
    const std::string program = R"(
from html.parser import HTMLParser
class P(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=False)
        self.cell = None; self.out = []
    def handle_starttag(self, tag, attrs):
        if tag == "td": self.cell = ""
    def handle_endtag(self, tag):
        if tag == "td": self.out.append(self.cell.strip()); self.cell = None
    def handle_data(self, data):
        if self.cell is not None: self.cell += data
p = P(); p.feed(open(")" + (scratch / "t.html").string() + R"(").read())
print("\n".join(p.out))
)";
    std::istringstream lines(test::runPython(scratch.path(), program));
    std::vector<std::string> cells;
    // Each output line is one cell, so a cell text must not contain a line end. An empty last cell
    // still arrives as an empty line and is counted.
    for (std::string l; std::getline(lines, l);) cells.push_back(l);
    return cells;
  }
};

TEST_F(HtmlParserTest, FragmentWithNumbersTextsAndNan) {
  const std::string html =
      "<table><tr><td>1</td><td>2,5</td></tr><tr><td>x</td><td>nan</td></tr></table>";
  cHtmlParser parser(logger);
  ASSERT_EQ(parser.parseHtmlString(html), 0);
  const cCsvParserTempData& t = parser.tempData();
  ASSERT_EQ(t.getNbOfCols(), 2u);
  // After the read mRowIndex is the number of finished rows, not the index of the last one.
  EXPECT_EQ(t.mRowIndex, 2u);
  EXPECT_EQ(t.getDataEntry(0, 0).mReal, 1.0);
  EXPECT_EQ(t.getDataEntry(0, 1).mReal, 2.5);
  EXPECT_EQ(t.getDataEntry(1, 0).mType, col_string);
  EXPECT_EQ(t.getDataEntry(1, 0).mText, "x");
  // "nan" is a number to the parser, so the cell is col_real and not a text like "x".
  EXPECT_TRUE(std::isnan(t.getDataEntry(1, 1).mReal));
  EXPECT_EQ(t.getDataEntry(1, 1).mType, col_real);
  const std::vector<std::string> python = pythonCells(html);
  ASSERT_EQ(python.size(), 4u);
  // The flat index i becomes row i / 2 and column i % 2, so 3 is row 1, column 1. mText keeps the
  // cell as written: "2,5" stays so although mReal is 2.5.
  for (unsigned i = 0; i < 4; ++i) EXPECT_EQ(t.getDataEntry(i / 2, i % 2).mText, python[i]);
}

TEST_F(HtmlParserTest, OwnExportReadsBackWithItsDeclaredWidth) {
  const std::string html =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\n<HTML>\n<HEAD><META "
      "NAME=\"generator\" CONTENT=\"x\"><TITLE>t</TITLE></HEAD>\n<BODY>\n<TABLE COLS=2 "
      "BORDER=1>\n<TBODY>\n<TR><TD>x</TD><TD>y</TD></TR>\n<TR><TD>0</TD><TD>1.5</TD></TR>\n"
      "<TR><TD>1</TD><TD>(1,2)</TD></TR>\n<TR><TD>-</TD><TD></TD></TR>\n</TBODY>\n</TABLE>\n"
      "</BODY>\n</HTML>\n";
  test::writeFile(scratch / "export.html", html);
  cHtmlParser parser(logger);
  ASSERT_EQ(parser.parseHtmlFile((scratch / "export.html").string()), 0);
  const cCsvParserTempData& t = parser.tempData();
  ASSERT_EQ(t.getNbOfCols(), 2u);
  EXPECT_EQ(t.mRowIndex, 4u);
  EXPECT_EQ(t.getDataEntry(0, 0).mText, "x");
  // Inside parentheses the comma separates the real from the imaginary part, so "(1,2)" is 1 and
  // 2, not the decimal 1.2.
  EXPECT_EQ(t.getDataEntry(2, 1).mType, col_complex);
  EXPECT_EQ(t.getDataEntry(2, 1).mImag, 2.0);
  // A dash stands for a NaN value, while the empty cell beside it has no type at all.
  EXPECT_TRUE(std::isnan(t.getDataEntry(3, 0).mReal));
  EXPECT_EQ(t.getDataEntry(3, 1).mType, col_undefined);
  const std::vector<std::string> python = pythonCells(html);
  ASSERT_EQ(python.size(), 8u);
  for (unsigned i = 0; i < 8; ++i) EXPECT_EQ(t.getDataEntry(i / 2, i % 2).mText, python[i]) << i;
}

TEST_F(HtmlParserTest, DeclaredWidthPadsAndCutsRows) {
  cHtmlParser parser(logger);
  ASSERT_EQ(parser.parseHtmlString("<table cols=\"3\"><tr><td>1</td><td>2</td></tr>"
                                   "<tr><td>1</td><td>2</td><td>3</td><td>4</td></tr>"
                                   "<tr><td>5</td><td>6</td></tr></table>"),
            0);
  const cCsvParserTempData& t = parser.tempData();
  // The rows hold 2, 4 and 2 cells against a declared 3. The first is padded to 3, the second cut
  // to 3, and the last stays at 2 without padding: 3 + 3 + 2 = 8.
  EXPECT_EQ(t.mEntries.size(), 8u);
  EXPECT_EQ(t.getDataEntry(0, 2).mType, col_undefined);
  EXPECT_EQ(t.getDataEntry(1, 2).mReal, 3.0);
  EXPECT_EQ(t.getDataEntry(2, 1).mReal, 6.0);
}

TEST_F(HtmlParserTest, AnImpossibleDeclaredWidthIsIgnored) {
  cHtmlParser parser(logger);
  ASSERT_EQ(parser.parseHtmlString("<table cols=\"1e12\"><tr><td>1</td><td>2</td></tr>"
                                   "<tr><td>3</td><td>4</td></tr></table>"),
            0);
  // With the declaration dropped, the width comes from the cells themselves.
  EXPECT_EQ(parser.tempData().getNbOfCols(), 2u);
  EXPECT_EQ(parser.tempData().getDataEntry(1, 1).mReal, 4.0);
}

// A declared width is a hint: a few bytes never make room for a wide table.
TEST_F(HtmlParserTest, ADeclaredWidthIsHeldToWhatTheTextCanHold) {
  const std::string empty = "<TABLE COLS=422888></TABLE>";
  // The parser is built inside the measured call, so all its allocations count towards the growth.
  const long growth = test::peakGrowthKiB([&] {
    cHtmlParser parser(logger);
    parser.parseHtmlString(empty);
  });
  // A negative growth has to stop the test here, as it would pass the upper bound below unnoticed.
  ASSERT_GE(growth, 0);
  // The figures are in KiB, so the bound is 64 MiB.
  EXPECT_LT(growth, 64 * 1024);
  cHtmlParser parser(logger);
  ASSERT_EQ(parser.parseHtmlString(empty), 0);
  EXPECT_LE(parser.tempData().getNbOfCols(), 2u);
  EXPECT_EQ(parser.tempData().mEntries.size(), 0u);
  // A wide declaration over rows that are there still pads them.
  cHtmlParser wide(logger);
  // The cell of 20000 characters makes the text long enough for 5000 columns to be believed.
  ASSERT_EQ(wide.parseHtmlString("<table cols=\"5000\"><tr><td>1</td><td>2</td></tr><tr><td>" +
                                 std::string(20000, 'x') + "</td></tr></table>"),
            0);
  EXPECT_EQ(wide.tempData().getNbOfCols(), 5000u);
  EXPECT_EQ(wide.tempData().getDataEntry(0, 1).mReal, 2.0);
  // Column 4999 is the last one declared, so the first row was padded over its full width.
  EXPECT_EQ(wide.tempData().getDataEntry(0, 4999).mType, col_undefined);
}

TEST_F(HtmlParserTest, ResultCodes) {
  // The cell 1<br>2 comes twice: in a full document with a doctype it gives 16, as a bare table 3.
  // A heading before the table or a missing body also gives 16, and a second table of another
  // width does no harm.
  struct cCase {
    const char* html;
    int result;
  } cases[] = {
      {"<!DOCTYPE html><html><head></head></html>", 16},
      {"<!DOCTYPE html><html><body><h1>t</h1><table><tr><td>1</td></tr></table></body></html>",
       16},
      {"<!DOCTYPE html><html><body><table><tr><td>1<br>2</td></tr></table></body></html>", 16},
      {"<table><tr><td>1<br>2</td></tr></table>", 3},
      {"no markup at all", 3},
      {"<html><body><table><tr><td>1</td></tr></table><table><tr><td>2</td><td>3</td></tr>"
       "</table></body></html>",
       0},
  };
  for (const cCase& c : cases) {
    cHtmlParser parser(logger);
    EXPECT_EQ(parser.parseHtmlString(c.html), c.result) << c.html;
  }
  cHtmlParser parser(logger);
  EXPECT_EQ(parser.parseHtmlFile((scratch / "missing.html").string()), 4);
}

TEST(HtmlTag, AttributesReadAsNumbersOrTexts) {
  htmlParser::cTag tag;
  tag.mAttributes.emplace_back("cols", cCsvParserTempDataEntry(3.0, std::string()));
  tag.mAttributes.emplace_back("border", cCsvParserTempDataEntry(std::string("thin")));
  EXPECT_EQ(tag.getFirstAttributeName(), "cols");
  // An index past the last attribute gives an empty name.
  EXPECT_EQ(tag.getAttributeName(5), "");
  EXPECT_EQ(tag.getAttributeDoubleValue("cols"), 3.0);
  // A text value reads as NaN, and so does a name that is not found. Names are compared with case,
  // so "COLS" misses "cols".
  EXPECT_TRUE(std::isnan(tag.getAttributeDoubleValue("border")));
  EXPECT_TRUE(std::isnan(tag.getAttributeDoubleValue("COLS")));
}

}  // namespace
}  // namespace ox3
