/*
 * Exercises the converter that stands in front of all the writers. openFile activates a streaming
 * writer by its format name, and sections then reach every active writer as they fill up or end,
 * either through a converter of the test's own or through the one inside the root. exportAll is
 * the other way: it writes a whole root as PWF in one call. The tests check which files appear,
 * that the writers agree on point counts and names, and what remains after a failure.
 */
#include "waveform/exporter/cCurveFileExporter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/exporter/exporterTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using kind = curvePlotProperties::data_type;
namespace fs = std::filesystem;

class cCurveFileExporterTest : public ::testing::Test {
 protected:
  oxTestTempDirectory dir{"oxconverter"};
  cCurvePlotDataFile root;

  std::string at(const std::string& name) const { return (dir / name).string(); }
  // A capacity above the number of times gives a section whose buffers are not yet full, which is
  // what holds back exportIfNecessary.
  cCurvePlotDataSection& transient(const std::vector<double>& t, unsigned capacity = 0) {
    cCurvePlotDataSection& s = addSweptSection(root, "tran", curvePlotDataSection::tran, "time",
                                               curvePlotDataType::second, t, capacity);
    addCurve(root, s, "v(out)", kind::data_double, curvePlotDataType::volt, std::vector<double>(t.size(), 1.5));
    return s;
  }
};

TEST_F(cCurveFileExporterTest, WritersOpenByFormat) {
  cCurveFileExporter converter;
  // The rows share one converter, so their order matters: "CSV" meets the file opened by "csv",
  // and the later PSF rows meet the log opened by "PSF".
  const struct {
    const char* format;
    const char* name;
    returnCode result;
    const char* created;
  } cases[] = {{"HTML", "page.html", rc_failed, nullptr},
               {"tmf", "t.tmf", rc_failed, nullptr},
               {"csv", "out.txt", rc_ok, "out.csv"},
               {"CSV", "other.txt", rc_ok, nullptr},  // the open file is kept
               {"spice3ascii", "run.raw", rc_ok, "run.spi3asc"},
               {"Spice3", "run.raw", rc_ok, "run.spi3"},
               {"cou", "run", rc_ok, "run.cou"},
               {"PSF", "psf", rc_ok, "psf/logFile"},
               {"psffloat", "psf2", rc_ok, nullptr},  // the log stays with the first PSF writer
               {"psfascii", "psf3", rc_ok, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    // Counting every entry below the folder also catches files made in the wrong place or under an
    // unexpected name.
    const size_t before = std::distance(fs::recursive_directory_iterator(dir.path()), {});
    EXPECT_EQ(converter.openFile(at(c.name), c.format), c.result);
    const size_t after = std::distance(fs::recursive_directory_iterator(dir.path()), {});
    if (c.created != nullptr) {
      EXPECT_TRUE(fs::exists(dir / c.created));
    } else {
      // The two later PSF formats add exactly one entry, their folder, with no log inside. A
      // refused format and the second CSV add none.
      EXPECT_EQ(after, before + (c.result == rc_ok && std::string(c.format) != "CSV" ? 1 : 0));
    }
  }
  // PWF is no streaming format and is refused here; exportAll writes it.
  EXPECT_EQ(converter.openFile(at("x"), curveFileExporterCommon::export_pwf), rc_failed);
  EXPECT_TRUE(fs::exists(dir / "psf2"));
  EXPECT_EQ(fs::file_size(dir / "out.csv"), 0u);
  EXPECT_EQ(converter.activateFileOutput(at("a.b/out"), "csv"), rc_ok);  // still the first file
  EXPECT_FALSE(fs::exists(dir / "a.b"));
}

// The root reports the end of its last section to its converter when it
// adds the next one; the streaming writers then complete that section.
TEST_F(cCurveFileExporterTest, SectionsStreamThroughTheRootsConverter) {
  ASSERT_EQ(root.exporter.openFile(at("run"), "spice3ascii"), rc_ok);
  ASSERT_EQ(root.exporter.openFile(at("psf"), "psfascii"), rc_ok);
  // Not full yet: nothing is handed over.
  cCurvePlotDataSection& s = transient({0, 1e-9}, 4);
  EXPECT_EQ(root.exporter.exportIfNecessary(s), rc_nothing_to_do);
  // Opening creates the file but writes nothing, not even a header, until a section is handed
  // over.
  EXPECT_EQ(fs::file_size(dir / "run.spi3asc"), 0u);
  // With 4 values the buffers reach their capacity, and the same call that did nothing before now
  // exports.
  fillValues(s.mSweepVariables[0], std::vector<double>{0, 1e-9, 2e-9, 3e-9}, 4);
  fillValues(s.mVariables[0], std::vector<double>{1, 2, 3, 4});
  EXPECT_EQ(root.exporter.exportIfNecessary(s), rc_ok);
  EXPECT_NE(readFileBytes(at("run.spi3asc")).find("No. Points: 4 "), std::string::npos);
  // The reader empties the buffers after a hand-over; the section ends
  // when the next one is added.
  fillValues(s.mSweepVariables[0], std::vector<double>{4e-9}, 4);
  fillValues(s.mVariables[0], std::vector<double>{5});
  root.addDataSection("next", "/nonexistent/next.raw");
  // The one point still in the buffers is added to the 4 already written, without any direct call
  // to the writers.
  EXPECT_NE(readFileBytes(at("run.spi3asc")).find("No. Points: 5 "), std::string::npos);
  const std::string psf = readFileBytes(at("psf/timeSweep1"));
  EXPECT_NE(psf.find("\"time\" 4.00000e-09\n\"group\" 5.00000\n"), std::string::npos) << psf;
  // The closing END shows that the PSF section was completed and not merely written to.
  EXPECT_EQ(psf.substr(psf.size() - 4), "END\n");
  // A section without sweep or curves has nothing to hand over and must not raise an error.
  cCurvePlotDataSection empty(std::string("e"), nullptr, 1);
  EXPECT_EQ(root.exporter.exportIfNecessary(empty), rc_nothing_to_do);
}

TEST_F(cCurveFileExporterTest, PsfWritersShareOneLog) {
  cCurveFileExporter converter;
  ASSERT_EQ(converter.openFile(at("a"), "psf"), rc_ok);
  ASSERT_EQ(converter.openFile(at("b"), "psfascii"), rc_ok);
  cCurvePlotDataSection& s = transient({0, 1e-9});
  converter.finishExportingOfDataSection(s);
  // The test does not fix which PSF writer is called first. Either order will do, as long as the
  // names are shared out so that one gets timeSweep1 and the other timeSweep2.
  const bool binaryFirst = fs::exists(dir / "a" / "timeSweep1");
  EXPECT_TRUE(fs::exists(dir / (binaryFirst ? "a" : "b") / "timeSweep1"));
  EXPECT_TRUE(fs::exists(dir / (binaryFirst ? "b" : "a") / "timeSweep2"));
  // The log stays in the folder of the writer opened first and holds the entries of both.
  EXPECT_FALSE(fs::exists(dir / "b" / "logFile"));
  const std::string log = readFileBytes(at("a/logFile"));
  EXPECT_NE(log.find("\"timeSweep1\" \"analysisInst\" (\n\"tran\"\n"), std::string::npos);
  EXPECT_NE(log.find("\"timeSweep2\" \"analysisInst\" (\n\"tran\"\n"), std::string::npos);
}

// Every streaming writer hands over only the points that the sweep and
// every curve hold; a float curve is read as floats.
TEST_F(cCurveFileExporterTest, AShortCurveLimitsEveryWriter) {
  cCurvePlotDataSection& s = transient({0, 1e-9, 2e-9, 3e-9});
  // The sweep and v(out) hold 4 points, the float curve 2, so each writer has to stop after 2.
  addCurve(root, s, "v(short)", kind::data_float, curvePlotDataType::volt, std::vector<float>{0.5f, 0.25f});
  {
    cCurveFileExporter converter;
    for (const char* format : {"spice3ascii", "cou", "psfascii", "psf"}) {
      ASSERT_EQ(converter.openFile(at(std::string("out_") + format), format), rc_ok) << format;
    }
    converter.finishExportingOfDataSection(s);
  }  // the COU file ends with its converter
  EXPECT_NE(readFileBytes(at("out_spice3ascii.spi3asc")).find("No. Points: 2 "), std::string::npos);
  EXPECT_EQ(doubleLEAt(readFileBytes(at("out_cou.cou")), 264 + 328 + 48), 2.0);
  // The two PSF writers take the names in the order they are called.
  const bool asciiFirst = fs::exists(dir / "out_psfascii" / "timeSweep1");
  const std::string psf = readFileBytes(at(asciiFirst ? "out_psfascii/timeSweep1" : "out_psfascii/timeSweep2"));
  // END follows directly on the point at 1e-9, so the third and fourth points were left out.
  EXPECT_NE(psf.find("\"time\" 1.00000e-09\n\"group\" 1.50000\n0.250000\nEND\n"), std::string::npos) << psf;
  const std::string bin = readFileBytes(at(asciiFirst ? "out_psf/timeSweep2" : "out_psf/timeSweep1"));
  const size_t points = bin.find("PSF sweep points");
  ASSERT_NE(points, std::string::npos);
  // The searched text is 16 characters long, and the big-endian count stands right behind it.
  EXPECT_EQ(wordBEAt(bin, points + 16), 2u);
}

TEST_F(cCurveFileExporterTest, AWriterWhoseOpeningThrowsStaysInactive) {
  cCurveFileExporter converter;
  // The folder "missing" does not exist. This failure comes as an exception, while an unknown
  // format gives rc_failed.
  EXPECT_THROW(converter.openFile(at("missing/run"), "cou"), cCurveFileExporterException);
  // Not active: the section reaches no writer, which would refuse it for
  // want of a file.
  converter.finishExportingOfDataSection(transient({0}));
  // The failed attempt does not count as an open file, so the same format can be opened again and
  // then takes a section.
  EXPECT_EQ(converter.openFile(at("run"), "cou"), rc_ok);
  converter.finishExportingOfDataSection(transient({0}));
}

TEST_F(cCurveFileExporterTest, ExportAllWritesPwf) {
  transient({0, 1e-9, 2e-9});
  cCurveFileExporterCommonOptions options;
  options.exportFileName = at("all.pwf");
  cCurveFileExporter converter;
  options.exportFormat = curveFileExporterCommon::export_csv;
  // A format other than PWF is refused before a file is made.
  EXPECT_EQ(converter.exportAll(root, options), rc_failed);
  EXPECT_FALSE(fs::exists(dir / "all.pwf"));
  options.exportFormat = curveFileExporterCommon::export_pwf;
  EXPECT_EQ(converter.exportAll(root, options), rc_ok);
  options.exportFileName = at("again.pwf");
  // Unlike openFile, a second call with the same converter writes a new file, and the root still
  // has all its values for it.
  EXPECT_EQ(converter.exportAll(root, options), rc_ok);
  options.exportFileName = at("no/such/dir.pwf");
  // A folder that does not exist gives a return code here and no exception.
  EXPECT_EQ(converter.exportAll(root, options), rc_failed);
  for (const char* name : {"all.pwf", "again.pwf"}) {
    cCurvePlotDataFile back;
    cCurvePlotParser parser;
    ASSERT_EQ(parser.parse(back, at(name), curvePlotParser::pwf), rc_ok) << name;
    cCurvePlotVariable& v = back.getDataSectionFromIndex(0)->mVariables.at(0);
    EXPECT_EQ(v.getUnitIdentifier(), curvePlotDataType::volt);
    ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
    EXPECT_EQ(v.doubleValues()[2], 1.5);
  }
}

// A disk that fills up while the file is written gives failure, the
// error, and no file left behind.
TEST_F(cCurveFileExporterTest, ExportAllThatCannotWriteLeavesNoFile) {
  // As 8-byte doubles the sweep alone takes 160000 bytes, beyond the limit of 65536.
  std::vector<double> t(20000);
  for (size_t k = 0; k < t.size(); ++k) t[k] = k * 1e-9;
  transient(t);
  const std::string path = at("full.pwf");
  const int code = runWithFileSizeLimit(65536, [&] {
    // The options refer to the sink by its address, so it is declared first and outlives them and
    // the converter.
    oxTestLoggerSink sink;
    cCurveFileExporterCommonOptions options;
    options.setLoggerCallBack(&sink);
    options.exportFormat = curveFileExporterCommon::export_pwf;
    options.exportFileName = path;
    cCurveFileExporter converter;
    // The codes tell the failures apart: 1 for a wrong result, 2 for a missing log message, 3 for
    // a file left behind.
    if (converter.exportAll(root, options) != rc_failed) return 1;
    if (!sink.has(3, "Failed to write the file \"" + path + "\".")) return 2;
    return fs::exists(path) ? 3 : 0;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
