/*
 * Checks that an HTML table turns into a data section, by two routes fed with the same page. One
 * writes the page to disk, lets the general parser choose the reader by extension, then reloads
 * the grown file. The other hands text straight to the HTML reader, whose section takes its name
 * and type from the import route instead of a file.
 */
#include "waveform/readers/cCurvePlotParserHtmlData.h"

#include <gtest/gtest.h>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;

// The first column becomes the sweep and the second the only curve, with three points. The
// fractions are exact in binary, so the tests can compare doubles with EXPECT_EQ.
const char* const page =
    "<!DOCTYPE html>\n<html><body><table>\n"
    "<tr><td>time</td><td>v(out)</td></tr>\n"
    "<tr><td>0</td><td>0.5</td></tr>\n"
    "<tr><td>1</td><td>0.75</td></tr>\n"
    "<tr><td>2</td><td>0.875</td></tr>\n"
    "</table></body></html>\n";

TEST(HtmlDataTest, FileTableBecomesASectionOfKind46AndReloadsIntoIt) {
  oxTestTempDirectory dir("html");
  const std::string path = (dir / "table.html").string();
  writeFile(path, page);
  cCurvePlotDataFile file;
  cCurvePlotParser parser;
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  cCurvePlotDataSection* section = file.getDataSectionFromIndex(0);
  EXPECT_EQ(section->getDbType(), fileDbSupport::db_html);
  ASSERT_EQ(section->mVariables.size(), 1u);
  EXPECT_EQ(section->mSweepVariables.at(0).name, "time");
  EXPECT_EQ(section->mVariables[0].name, "v(out)");
  ASSERT_EQ(section->mVariables[0].size(), 3u);
  EXPECT_EQ(section->mVariables[0].doubleValues()[2], 0.875);

  std::string grown = page;
  // The row goes in ahead of the closing tag, so it becomes the fourth point, index 3.
  grown.insert(grown.find("</table>"), "<tr><td>3</td><td>0.9375</td></tr>\n");
  writeFile(path, grown);
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  // The same address means the reload filled the existing section, so pointers held to it stay
  // usable.
  EXPECT_EQ(file.getDataSectionFromIndex(0), section);
  ASSERT_EQ(section->mVariables[0].size(), 4u);
  EXPECT_EQ(section->mVariables[0].doubleValues()[3], 0.9375);
}

TEST(HtmlDataTest, TextGivesAnImportSectionAndTextWithoutTableAddsNone) {
  cCurvePlotDataFile file;
  cCurvePlotParser options;
  options.setImportParameters("Import", "Dropped", 7);
  cCurvePlotParserHtmlData reader(file, options);
  ASSERT_EQ(reader.parseString(page), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  EXPECT_EQ(file.getDataSectionFromIndex(0)->name(), "Dropped 7");
  EXPECT_EQ(file.getDataSectionFromIndex(0)->getDbType(), fileDbSupport::db_tool_box);

  // This reader shares the model that already holds one section, so a count still at 1 shows the
  // failed parse left nothing behind.
  cCurvePlotParserHtmlData other(file, options);
  const returnCode code = other.parseString("<html><body><p>no table</p></body></html>");
  EXPECT_NE(code, rc_ok);
  EXPECT_EQ(file.sectionCount, 1u);
  // A one-row single-column table is refused by the copy: 16.
  cCurvePlotParserHtmlData single(file, options);
  EXPECT_EQ(single.parseString("<table><tr><td>5</td></tr></table>"), rc_file_format_recognized);
}

}  // namespace
