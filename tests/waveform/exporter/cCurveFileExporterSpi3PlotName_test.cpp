/*
 * Checks that the plot name carries the analysis kind of a spice3 section, first through the name
 * lookup alone and then through a file that is written and parsed again. The round trip runs once
 * for each form of the file and takes the path from the list given to the writer, which adds its
 * own extension.
 */
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>

#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporterSpi3.h"
#include "waveform/readers/spice3PlotNames.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;
using curvePlotDataSection::analysisType;

TEST(spice3PlotNames, KindsComeFromSimulatorAndOwnSectionNames) {
  // The whole name has to match: blanks around " AC " and its capitals do no harm, but "tran1"
  // with its number is unknown.
  const std::pair<const char*, analysisType> cases[] = {
      {"Transient Analysis", curvePlotDataSection::tran},
      {"AC Analysis", curvePlotDataSection::ac},
      {"tran", curvePlotDataSection::tran},
      {" AC ", curvePlotDataSection::ac},
      {"dc", curvePlotDataSection::dc},
      {"op", curvePlotDataSection::op},
      {"noise", curvePlotDataSection::noise},
      {"tf", curvePlotDataSection::transfer_function},
      {"tran1", curvePlotDataSection::unknown_analysis},
      {"Waveform Data", curvePlotDataSection::unknown_analysis},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(spice3PlotNames::kindOfPlotName(text), expected) << text;
}

// A section is written under its own name, and the program's own short
// section names read back with their kind, in both forms of the file.
TEST(cCurveFileExporterSpi3PlotName, TheSectionsNameIsThePlotNameAndReadsBackWithItsKind) {
  oxTestTempDirectory dir{"oxspi3name"};
  for (const bool binary : {false, true}) {
    SCOPED_TRACE(binary ? "binary" : "ascii");
    // A fresh root in each round keeps the section of the ASCII round out of the binary one.
    cCurvePlotDataFile root;
    cCurvePlotDataSection& s = addSweptSection(root, "tran", curvePlotDataSection::tran, "time",
                                               curvePlotDataType::second, {0, 1e-7, 2e-7});
    addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, std::vector<double>{1, 2, 3});
    std::list<std::string> names;
    const std::unique_ptr<cCurveFileExporterSpi3Ascii> writer = spi3Writer(binary, names);
    ASSERT_EQ(writer->open((dir / (binary ? "own-bin" : "own-ascii")).string()), rc_ok);
    writer->finishSection(s);
    writer->close();
    const std::string bytes = readFileBytes(names.back());
    EXPECT_NE(bytes.find("\nPlotname: tran\n"), std::string::npos) << bytes.substr(0, 200);

    cCurvePlotDataFile again;
    cCurvePlotParser reader;
    // The format is named outright, so the result does not depend on how the parser treats the
    // extension.
    ASSERT_EQ(reader.parse(again, names.back(), curvePlotParser::nutmeg), rc_ok);
    ASSERT_EQ(again.sectionCount, 1u);
    // The new root knows nothing of the section that was written, so the kind has to come out of
    // the file, where the plot name is "tran".
    EXPECT_EQ(again.getDataSectionFromIndex(0)->mAnalysisType, curvePlotDataSection::tran);
  }
}

}  // namespace
