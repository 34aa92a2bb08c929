/*
 * Runs the TecPlot ASCII reader on small texts and checks the sections, columns and return codes
 * it gives. The first three tests go through read(), which writes the text to a temporary file and
 * parses it into the fixture's data file; values() then copies one column out as doubles. The
 * first variable of a zone becomes the sweep, so curve 0 is the second name in the text. Refused
 * input must leave the data file without a section.
 */
#include "waveform/readers/cCurvePlotParserTecPlotAscii.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/tables/tablesTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class TecPlotAsciiTest : public ::testing::Test {
 protected:
  returnCode read(const std::string& text) {
    const std::string path = (dir / "out.dat").string();
    writeFile(path, text);
    cCurvePlotParserTecPlotAscii reader(file, options);
    return reader.parseFile(path);
  }
  // A negative curve number picks the sweep. The section pointer is used unchecked, so callers
  // assert the section count first; a curve past the list throws through at().
  std::vector<double> values(unsigned section, int curve) {
    const cCurvePlotDataSection& s = *file.getDataSectionFromIndex(section);
    const cCurvePlotVariable& v = curve < 0 ? s.mSweepVariables.at(0) : s.mVariables.at(curve);
    return std::vector<double>(v.doubleValues(), v.doubleValues() + v.size());
  }

  oxTestTempDirectory dir{"tecplot"};
  cCurvePlotDataFile file;
  // Used in two ways: as the options of a reader built by hand and, in the last test, as the
  // driver that picks the reader.
  cCurvePlotParser options;
};

TEST_F(TecPlotAsciiTest, SimulatorOutputEndsAtTheEndMarker) {
  // The row of nines after the end line would be a fourth point; three expected values per column
  // show it is not read.
  ASSERT_EQ(read(" TITLE = \" Xyce data, rc.cir \"\n"
                 " VARIABLES = \"TIME\" \n"
                 " \"V(OUT)\" \n"
                 " \"I(V1)\" \n"
                 " DATASETAUXDATA TIME = \"12:00:00 PM\"\n"
                 " ZONE F=POINT T=\" Xyce data\" \n"
                 "0.000000e+00  0.000000e+00 -1.0e-3\n"
                 "1.000000e-05  9.950166e-03 -9.9e-4\n"
                 "2.000000e-05  1.980133e-02 -9.8e-4\n"
                 "End of Xyce(TM) Simulation\n"
                 "9 9 9\n"),
            rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  const cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
  EXPECT_EQ(s.getDbType(), fileDbSupport::db_tecplot);
  EXPECT_EQ(s.mSweepVariables.at(0).name, "TIME");
  ASSERT_EQ(s.mVariables.size(), 2u);
  EXPECT_EQ(s.mVariables[0].name, "V(OUT)");
  EXPECT_EQ(values(0, -1), (std::vector<double>{0.0, 1e-5, 2e-5}));
  EXPECT_EQ(values(0, 1), (std::vector<double>{-1e-3, -9.9e-4, -9.8e-4}));
}

TEST_F(TecPlotAsciiTest, AnyCaseCommasCommentsTextRecordsAndTwoZones) {
  // The first zone spreads the point (2, 20) over two lines with a comment between. The second has
  // five numbers for two variables: the sweep gets 5, 6 and 7, and the curve must still reach
  // three values although the last is absent.
  ASSERT_EQ(read("title = plain\n"
                 "Text X=10, Y=20 T=\"note\"\n"
                 "variables = \"x\", \"y\"  # names\n"
                 "FileType = FULL\n"
                 "zone t=\"first\", datapacking=POINT\n"
                 "1, 10,\n2 # comment\n 20\n"
                 "text x=1 y=2\n"
                 "Zone F=point\n"
                 "5 50 6 60 7\n"),
            rc_ok);
  ASSERT_EQ(file.sectionCount, 2u);
  EXPECT_EQ(values(0, 0), (std::vector<double>{10, 20}));
  EXPECT_EQ(values(1, -1), (std::vector<double>{5, 6, 7}));
  EXPECT_EQ(values(1, 0).size(), 3u);
}

TEST_F(TecPlotAsciiTest, UnreadableZonesAndHeaders) {
  // The codes tell two cases apart: rc_file_format_recognized when the declarations were
  // understood but no zone gave data, rc_parser_error when a record is refused or no zone follows
  // the variables.
  struct cCase {
    const char* text;
    returnCode code;
  } cases[] = {
      // Block packing and a zone naming no packing give no data.
      {"variables = \"a\" \"b\"\nzone f=block\n1 2 3 4\nzone t=\"x\"\n1 2\n", rc_file_format_recognized},
      // One variable gives no data.
      {"variables = \"a\"\nzone f=point\n1 2 3\n", rc_file_format_recognized},
      {"variables = \"a\" \"b\"\nfiletype = partial\nzone f=point\n1 2\n", rc_parser_error},
      {"colours = \"a\"\nzone f=point\n1 2\n", rc_parser_error},
      {"variables = \"a\" \"b\"\n", rc_parser_error},
  };
  for (const cCase& c : cases) {
    EXPECT_EQ(read(c.text), c.code) << c.text;
    EXPECT_EQ(file.sectionCount, 0u) << c.text;
  }
}

// A file that cannot be mapped is read whole instead; a read that fails
// there (a directory of the name) is a refusal, not an exception out of
// the reader.
TEST_F(TecPlotAsciiTest, ADirectoryOfTheNameIsRefused) {
  std::filesystem::create_directory(dir / "run.dat");
  cCurvePlotParserTecPlotAscii reader(file, options);
  EXPECT_NE(reader.parseFile((dir / "run.dat").string()), rc_ok);
  EXPECT_EQ(file.sectionCount, 0u);
}

TEST_F(TecPlotAsciiTest, DriverTakesTheDatExtension) {
  // The upper-case extension must select the same reader as ".dat" would.
  const std::string path = (dir / "run.DAT").string();
  writeFile(path, "VARIABLES = \"t\" \"v\"\nZONE F=POINT\n0 1\n1 2\n");
  ASSERT_EQ(options.parse(file, path, curvePlotParser::by_extension), rc_ok);
  EXPECT_EQ(file.sectionCount, 1u);
}

}  // namespace
