/*
 * Writes small PWF databases with cOxPWFDataBase, or exports one from an ngspice run, reads them
 * back through cCurvePlotParser and checks the sections, curves and log lines that result. Parsing
 * fills the model with sections and point counts, while the values come from disk later through
 * loadDataFromDb, so several tests change the file between those two steps. The fixture holds the
 * path, model and parser that a test's write, parse and reload share. The later tests cut files at
 * chosen lengths, end the writer early or keep it open, to tell a full read from a partial one and
 * from a failure.
 */
#include "waveform/readers/cCurvePlotParserPWF.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <thread>

#include "tests/support/oxTestLoggerSink.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pwf/cPWFInterfaceRecords.h"

namespace {

using namespace ox3;

using DataBase = cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;

// Initializes the whole record before setting the two numbers, so its other fields hold defined
// contents. Real curves pass one argument and get an imaginary part of 0.
pwf_data_value_type value(double re, double im = 0.0) {
  pwf_data_value_type v;
  pwf_initialize_value(&v);
  v.mDoubleRealValue = re;
  v.mDoubleImagValue = im;
  return v;
}

// Sets text and number whatever the code is; a caller passes a filler for the one its property
// does not use, such as "" for the run index.
pwf_property_type property(pwf_property_code_type code, const char* text, double number) {
  pwf_property_type p;
  pwf_initialize_property(&p);
  p.mPropertyCode = code;
  p.mStringValue = text;
  p.mDoubleValue = number;
  return p;
}

// GoogleTest builds a new fixture for each test, so directory, model and parser start fresh. A
// failed ASSERT inside writeFile leaves that helper alone, and the calling test runs on.
class PwfReaderTest : public ::testing::Test {
 protected:
  // Section "tran": sweep time (s) of n points, v(out) = 2t (V), i(c1)
  // complex (A), and |v(out)| as an expression of curve 1.
  void writeFile(unsigned n, bool secondSweep = false) {
    // Opening for writing starts the document over, which lets a test call writeFile twice on the
    // same path to replace its contents.
    DataBase db;
    ASSERT_EQ(db.openFileWrite(path), pwf_ok);
    uint64_t s = 0, v = 0, i = 0, section = 0, index = 0;
    // The types come first because createCurve takes the index that createType hands back.
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), s), pwf_ok);
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), v), pwf_ok);
    ASSERT_EQ(db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_i, pwf_format_double_complex, 0), i), pwf_ok);
    ASSERT_EQ(db.createSection(pwf_1::cPWFInterfaceSection("tran"), section), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_analysis_type, "tran", 1e-125)), pwf_ok);
    // The fraction is there to be dropped: 3.7 must come back as step index 3, not rounded to 4.
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_run_index, "", 3.7)), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, property(pwf_property_parameter, "temp", 27.0)), pwf_ok);
    // The last argument 1 marks a sweep: curves created with it are read into mSweepVariables,
    // those without it into mVariables.
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("time", int(s), 1), index), pwf_ok);
    if (secondSweep) {
      ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("vg", int(v), 1), index), pwf_ok);
    }
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("v(out)", int(v)), index), pwf_ok);
    ASSERT_EQ(db.createCurve(section, pwf_1::cPWFInterfaceCurve("i(c1)", int(i)), index), pwf_ok);
    // Position of v(out) among the section's curves: 1 after "time", or 2 when "vg" stands between
    // them. The values below are addressed by these positions, so the order of the createCurve
    // calls must match.
    const uint64_t first = secondSweep ? 2 : 1;
    pwf_1::cPWFInterfaceCurve magnitude("mag", int(v));
    // Kind 4 reads back as conversion_magnitude. The index here counts the sweeps too, unlike
    // derivationSource in the model.
    magnitude.mExpression.mExpressionKind = 4;
    magnitude.mExpression.mExpressionIndex = int(first);
    ASSERT_EQ(db.createCurve(section, magnitude, index), pwf_ok);
    // Adds one point to each stored curve per pass, so their lengths stay equal. "mag" gets no
    // values, since it is derived from v(out).
    for (unsigned k = 0; k < n; ++k) {
      ASSERT_EQ(db.addCurveValues(section, 0, value(k * 1e-6)), pwf_ok);
      if (secondSweep) {
        ASSERT_EQ(db.addCurveValues(section, 1, value(1.0)), pwf_ok);
      }
      ASSERT_EQ(db.addCurveValues(section, first, value(2e-6 * k)), pwf_ok);
      // k is unsigned and is converted before the minus sign: for k = 7 this gives -7, where -k
      // would wrap to a huge positive number.
      ASSERT_EQ(db.addCurveValues(section, first + 1, value(k, -double(k))), pwf_ok);
    }
    ASSERT_EQ(db.releaseAll(), pwf_ok);
    ASSERT_EQ(db.closeFile(), pwf_ok);
  }

  // Must stay declared before path, whose initializer uses it; members are initialized in the
  // order of their declaration.
  test::oxTestTempDirectory dir{"pwfreader"};
  std::string path = (dir / "run.pwf").string();
  cCurvePlotDataFile file;
  cCurvePlotParser parser;
};

TEST_F(PwfReaderTest, CurvesRecordTheirPositionAndLoadTheirValuesOnFirstUse) {
  writeFile(100);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
  EXPECT_EQ(s.name(), "tran");
  EXPECT_EQ(s.getDbType(), fileDbSupport::db_pwf);
  EXPECT_EQ(s.mAnalysisType, curvePlotDataSection::tran);
  // The run index 3.7 written by writeFile, cut to a whole number.
  EXPECT_EQ(s.mStepIndex, 3u);
  ASSERT_EQ(s.mSweepVariables.size(), 1u);
  ASSERT_EQ(s.mVariables.size(), 3u);
  cCurvePlotVariable& v = s.mVariables[0];
  EXPECT_EQ(v.getUnitIdentifier(), curvePlotDataType::volt);
  // dbSize is the number of points in the file, known from the parse; size() counts the values in
  // memory and stays 0 until loadDataFromDb runs.
  EXPECT_EQ(v.dbSize, 100u);
  ASSERT_EQ(v.blockStarts.size(), 1u);
  EXPECT_EQ(v.blockEnds[0], 1u);
  EXPECT_EQ(v.size(), 0u);  // nothing read at parse time
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  ASSERT_EQ(v.size(), 100u);
  // Exact comparison is meant: writeFile computed 2e-6 * k in double for k = 99, and the file must
  // return the same bits.
  EXPECT_EQ(v.doubleValues()[99], 2e-6 * 99);
  cCurvePlotVariable& i = s.mVariables[1];
  ASSERT_EQ(i.getDataType(), curvePlotProperties::data_double_complex);
  ASSERT_EQ(i.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(i.doubleComplexValues()[7].re, 7.0);
  EXPECT_EQ(i.doubleComplexValues()[7].im, -7.0);
  // The expression curve derives from v(out), counted without the sweep.
  EXPECT_EQ(s.mVariables[2].derivationConversion, derivedCurveFunction::conversion_magnitude);
  // writeFile named curve 1; with the one sweep taken off, that is variable 0.
  EXPECT_EQ(s.mVariables[2].derivationSource, 0u);
  EXPECT_TRUE(s.mVariables[2].blockStarts.empty());
  std::vector<curvePlotProperties::cProperty> steps;
  // Of the section's three properties just the parameter "temp" is a step parameter; analysis type
  // and run index went into members of the section.
  s.computeListOfStepParameters(steps);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].name, "temp");
}

TEST_F(PwfReaderTest, TwoSweepsNeedSweepMatricesSwitchedOn) {
  writeFile(4, true);
  // The refused parse must leave no section behind, because the same model takes the second parse
  // below and its section is looked up at index 0.
  EXPECT_NE(parser.parse(file, path, curvePlotParser::pwf), rc_ok);
  EXPECT_EQ(file.sectionCount, 0u);
  parser.setFlagParseSweepMatrices(true);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::pwf), rc_ok);
  const cCurvePlotDataSection& s = *file.getDataSectionFromIndex(0);
  EXPECT_EQ(s.mSweepVariables.size(), 2u);
  // With two sweeps v(out) becomes a matrix over both, though the file stores it as a plain list
  // of doubles.
  EXPECT_EQ(s.mVariables.at(0).getDataType(), curvePlotProperties::data_double_sweep_matrix);
}

TEST_F(PwfReaderTest, AFileReplacedOnDiskReloadsIntoTheSameSection) {
  writeFile(10);
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::by_extension), rc_ok);
  cCurvePlotDataSection* section = file.getDataSectionFromIndex(0);
  // Loads the 10 old values first, so that the reload meets a curve that already holds data.
  ASSERT_EQ(section->mVariables[0].loadDataFromDb(nullptr), rc_ok);
  writeFile(25);
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok);
  ASSERT_EQ(file.sectionCount, 1u);
  // The address must survive the reload, since callers may keep pointers to a section; the test
  // itself goes on using this one.
  EXPECT_EQ(file.getDataSectionFromIndex(0), section);
  cCurvePlotVariable& v = section->mVariables.at(0);
  EXPECT_EQ(v.name, "v(out)");
  EXPECT_FALSE(v.checkMustClose());
  // The new point count is there right after the reload; the 25 values follow with the load below.
  EXPECT_EQ(v.dbSize, 25u);
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(v.size(), 25u);
}

// A file written over in place by another document (its bytes read at the
// old record offsets would be another run's), or cut below its records, is
// not read as its sections: the curve asked for then fails with the data
// model's line and one line that says what changed, each once. Read again,
// the other document loads.
TEST_F(PwfReaderTest, AFileRewrittenInPlaceOrCutIsNotReadAsItsSections) {
  writeFile(300);
  // Keeps both documents as bytes, so a case can put either one back without running the writer
  // again. Their 300 and 231 points make them differ in content and length.
  const std::string other = test::readBytes(path);
  writeFile(231);
  const std::string first = test::readBytes(path);
  test::oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  // The curves log through this logger and the parser through its own callback; both end in the
  // one sink, so the counts below cover the two.
  cOxLogger logger(7);
  logger.setLoggerCallBack(&sink);
  const struct {
    const char* change;
    std::string bytes;
    std::string why;
  } cases[] = {{"another document", other, "has another creation stamp at byte 26 than it was read with"},
               {"cut", first.substr(0, first.size() / 2),
                "holds " + std::to_string(first.size() / 2) + " bytes, fewer than the "}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // Restores the first document, because the case before left the path changed.
    test::writeBytes(path, first);
    cCurvePlotDataFile model;
    ASSERT_EQ(parser.parse(model, path, curvePlotParser::by_extension), rc_ok);
    cCurvePlotDataSection& s = *model.getDataSectionFromIndex(0);
    // Loads one curve before the change, so the section is known to be readable and the later
    // failure comes from the new bytes.
    ASSERT_EQ(s.mVariables[0].loadDataFromDb(&logger, s, 0, false), rc_ok);
    test::writeBytes(path, c.bytes);
    // Drops the lines of parse and first load, which would upset the counts below.
    sink.messages.clear();
    cCurvePlotVariable& later = s.mVariables[1];
    // Asks twice: both tries must fail and leave the curve empty, but the reason may be logged
    // just once. Hence one text at level 3 and two failure lines further down.
    for (int again = 0; again < 2; ++again) {
      EXPECT_EQ(later.loadDataFromDb(&logger, s, 1, false), rc_failed);
      EXPECT_EQ(later.size(), 0u);
    }
    // A cut names the records' end, which lies within the file's last page.
    const std::vector<std::string> said = sink.textsAt(3);
    ASSERT_EQ(said.size(), 1u) << sink.all();
    const std::string line = "The file \"" + path + "\" changed since it was read: it " + c.why;
    // Compares the start of the line alone, as the line for a cut goes on with a byte count that
    // is not known beforehand.
    EXPECT_EQ(said[0].substr(0, line.size()), line);
    if (c.bytes != other) {
      const std::string end = said[0].substr(line.size());
      // Takes the leading digits and stops at the blank. Building the text again from the number
      // then checks the rest of the line.
      const uint64_t records = std::stoull(end);
      EXPECT_EQ(end, std::to_string(records) + " its values were read from.");
      EXPECT_LE(records, first.size());
      // Adding 1024 on the left avoids an unsigned subtraction that would wrap for a file under
      // 1024 bytes. With a size of 5000, counts from 3977 to 5000 pass.
      EXPECT_GT(records + 1024, first.size());
    } else {
      EXPECT_EQ(said[0], line + ".");
    }
    EXPECT_EQ(sink.count("cCurvePlotVariable::loadDataFromDb failed for curve " + later.name), 2) << sink.all();
    // A cut file cannot be read back whole, so the reload is tried with the complete other
    // document alone.
    if (c.bytes != other) continue;
    std::vector<cFileDbSupport*> affected;
    ASSERT_EQ(parser.reloadFile(model, path, "", affected), rc_ok) << sink.all();
    cCurvePlotVariable& v = model.getDataSectionFromIndex(0)->mVariables.at(0);
    ASSERT_EQ(v.loadDataFromDb(&parser), rc_ok) << sink.all();
    ASSERT_EQ(v.size(), 300u);
    EXPECT_EQ(v.doubleValues()[299], 2e-6 * 299);
  }
}

TEST_F(PwfReaderTest, NotAPwfFileFails) {
  // The temporary stream is destroyed at the end of the statement, so the text is on disk before
  // the reader opens the file.
  std::ofstream(path) << "not a waveform database\n";
  // Calls the reader directly, leaving out the parser's choice of a format.
  cCurvePlotParserPWF reader(file, parser);
  EXPECT_EQ(reader.parseFile(path), rc_failed);
  EXPECT_EQ(file.sectionCount, 0u);
}

// A transient and an AC analysis from ngspice, exported as one PWF file.
std::string exportedNgspiceRun(const test::oxTestTempDirectory& dir) {
  // The first line, "rc", is the title SPICE expects there. The .tran and .ac lines give the two
  // sections the caller counts.
  const std::string circuit =
      "rc\nv1 in 0 pulse(0 1 0 1u 1u 1m 2m) ac 1\nr1 in out 1k\nc1 out 0 1u\n"
      ".tran 10u 2m\n.ac dec 10 1 1meg\n.end\n";
  // A failing step returns an empty string, which the caller's check of whole turns into a test
  // failure.
  if (!test::runNgspice(dir, circuit, "run.raw", false)) return {};
  cCurvePlotDataFile root;
  cCurvePlotParser parser;
  if (parser.parse(root, (dir / "run.raw").string(), curvePlotParser::by_extension) != rc_ok) return {};
  cCurveFileExporterCommonOptions options;
  options.exportFileName = (dir / "all.pwf").string();
  options.exportFormat = curveFileExporterCommon::export_pwf;
  cCurveFileExporter converter;
  if (converter.exportAll(root, options) != rc_ok) return {};
  return test::readBytes(options.exportFileName);
}

// A file cut anywhere is never a success: what its records still hold is a
// partial read, with every curve kept complete, else a failure. Either
// says once that the file is cut short and what it lacks: the bytes its
// records take, or, cut before the contents list that says where they
// lie, the bytes that list begins with.
TEST_F(PwfReaderTest, AFileCutShortIsAPartialReadOrAFailure) {
  // The identification record, then the first contents page.
  constexpr size_t kFirstContentsEnd = 34 + 1024;
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  const std::string whole = exportedNgspiceRun(dir);
  ASSERT_FALSE(whole.empty());
  {
    // Reads the uncut file first: it must load fully with two sections, so that what fails below
    // is due to the cuts.
    cCurvePlotDataFile back;
    cCurvePlotParser reader;
    ASSERT_EQ(reader.parse(back, (dir / "all.pwf").string(), curvePlotParser::pwf), rc_ok);
    ASSERT_EQ(back.sectionCount, 2u);
  }
  // One byte short of the end, 6 bytes past the 34-byte identification record, and one byte short
  // of the first contents page, which ends at 34 + 1024 = 1058.
  std::vector<size_t> cuts{whole.size() - 1, 40, 1057};
  // Runs through 5, 12 and so on up to 96 percent, 14 cuts, which makes 17 in total. Multiplying
  // before dividing matters in whole numbers, as 5 / 100 would be 0.
  for (unsigned percent = 5; percent < 100; percent += 7) cuts.push_back(whole.size() * percent / 100);
  unsigned partial = 0;
  for (const size_t cut : cuts) {
    SCOPED_TRACE(cut);
    const std::string name = (dir / ("cut" + std::to_string(cut) + ".pwf")).string();
    test::writeBytes(name, whole.substr(0, cut));
    cCurvePlotDataFile back;
    cCurvePlotParser reader;
    test::oxTestLoggerSink sink;
    reader.setLoggerCallBack(&sink);
    const returnCode result = reader.parse(back, name, curvePlotParser::pwf);
    EXPECT_FALSE(sink.has(1, "The pwf file \"" + name + "\" was parsed succesfully.")) << sink.all();
    const std::string cutShort = "The pwf file \"" + name + "\" is cut short: it holds " + std::to_string(cut);
    // Below 1058 bytes the expected line names that minimum, since the total is not yet readable;
    // from there on it must name the full size of the uncut file.
    EXPECT_EQ(sink.count(cut < kFirstContentsEnd ? cutShort + " bytes, fewer than the " +
                                                       std::to_string(kFirstContentsEnd) +
                                                       " its identification and contents list begin with."
                                                 : cutShort + " of the " + std::to_string(whole.size()) +
                                                       " bytes its records take."),
              1)
        << sink.all();
    // A failure must leave the model empty, not half filled.
    if (result == rc_failed) {
      EXPECT_EQ(back.sectionCount, 0u);
      continue;
    }
    ASSERT_EQ(result, rc_partly_parsed);
    EXPECT_TRUE(sink.has(4, "The pwf file \"" + name + "\" was parsed only partially .")) << sink.all();
    ++partial;
    ASSERT_GE(back.sectionCount, 1u);
    for (unsigned k = 0; k < back.sectionCount; ++k) {
      cCurvePlotDataSection& s = *back.getDataSectionFromIndex(k);
      ASSERT_EQ(s.mSweepVariables.size(), 1u);
      ASSERT_FALSE(s.mVariables.empty());
      ASSERT_EQ(s.mSweepVariables[0].loadDataFromDb(nullptr), rc_ok);
      // A kept curve has as many points as its sweep; a shorter one would mean that the cut went
      // through its values unnoticed.
      for (cCurvePlotVariable& v : s.mVariables) {
        ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok) << v.name;
        EXPECT_EQ(v.size(), s.mSweepVariables[0].size()) << v.name;
      }
    }
  }
  // The transient's records lie before the AC analysis: most cuts keep it.
  EXPECT_GE(partial, 8u);
}

// A writer that ended without closing its file (its server gone with it)
// leaves a partial file; while the writer still serves the file, the
// file reads as its server tells.
TEST_F(PwfReaderTest, AFileWhoseWriterStoppedEarlyIsPartialWhileAServedOneIsNot) {
  // Returns a bool instead of asserting, because it also runs in the forked child, whose failures
  // reach the parent through the exit status alone.
  const auto writeSection = [](DataBase& db) {
    uint64_t s = 0, v = 0, section = 0, index = 0;
    if (db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), s) != pwf_ok) return false;
    if (db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), v) != pwf_ok) return false;
    if (db.createSection(pwf_1::cPWFInterfaceSection("tran"), section) != pwf_ok) return false;
    if (db.createCurve(section, pwf_1::cPWFInterfaceCurve("time", int(s), 1), index) != pwf_ok) return false;
    if (db.createCurve(section, pwf_1::cPWFInterfaceCurve("v(out)", int(v)), index) != pwf_ok) return false;
    for (unsigned k = 0; k < 300; ++k) {
      if (db.addCurveValues(section, 0, value(k * 1e-6)) != pwf_ok) return false;
      if (db.addCurveValues(section, 1, value(0.5 * k)) != pwf_ok) return false;
    }
    return db.releaseSection(section) == pwf_ok;
  };
  const pid_t child = ::fork();
  if (child == 0) {
    // _exit ends the process without running destructors, so this database is not closed on the
    // way out and the file stays as an interrupted writer leaves it.
    DataBase db;
    const bool written = db.openFileWrite(path) == pwf_ok && writeSection(db);
    ::_exit(written ? 0 : 1);  // no close: the writer stops early
  }
  int status = 0;
  // Waiting for the child makes sure that its process, and with it the server, is gone before the
  // file is parsed.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The exit status has a meaning only if the child ended by exiting, so WIFEXITED is tested
  // first.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The section was released with its 300 points, yet the read counts as partial because the file
  // was not closed.
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::pwf), rc_partly_parsed);
  ASSERT_EQ(file.sectionCount, 1u);
  cCurvePlotVariable& v = file.getDataSectionFromIndex(0)->mVariables.at(0);
  ASSERT_EQ(v.loadDataFromDb(nullptr), rc_ok);
  EXPECT_EQ(v.size(), 300u);

  const std::string live = (dir / "live.pwf").string();
  DataBase writer;
  ASSERT_EQ(writer.openFileWrite(live), pwf_ok);
  // Polls for at most 500 * 5 ms = 2.5 s until the server is published; the assertion after the
  // loop reports a timeout.
  for (int i = 0; i < 500 && !writer.server().checkIsPublished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(writer.server().checkIsPublished());
  ASSERT_TRUE(writeSection(writer));
  cCurvePlotDataFile followed;
  cCurvePlotParser follower;
  // This file is not closed either. What differs from the case above is the living writer, and so
  // the result is a full read.
  EXPECT_EQ(follower.parse(followed, live, curvePlotParser::pwf), rc_ok);
  EXPECT_EQ(followed.sectionCount, 1u);
}

// A file its writer still extends grows and has its last contents block
// and, at its close, its completeness written again in place: the curves
// read before load as they did, and those of a section written since load
// after the reload that reads it.
TEST_F(PwfReaderTest, AFileItsWriterStillExtendsLoadsAsItGrows) {
  // Name and slope tell the two sections apart: their last values are 0.5 * 299 = 149.5 and 2.0 *
  // 299 = 598, so reading the wrong section's records would show.
  const auto writeSection = [](DataBase& db, const char* name, double slope) {
    uint64_t s = 0, v = 0, section = 0, index = 0;
    if (db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), s) != pwf_ok) return false;
    if (db.createType(pwf_1::cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), v) != pwf_ok) return false;
    if (db.createSection(pwf_1::cPWFInterfaceSection(name), section) != pwf_ok) return false;
    if (db.createCurve(section, pwf_1::cPWFInterfaceCurve("time", int(s), 1), index) != pwf_ok) return false;
    if (db.createCurve(section, pwf_1::cPWFInterfaceCurve("v(out)", int(v)), index) != pwf_ok) return false;
    for (unsigned k = 0; k < 300; ++k) {
      if (db.addCurveValues(section, 0, value(k * 1e-6)) != pwf_ok) return false;
      if (db.addCurveValues(section, 1, value(slope * k)) != pwf_ok) return false;
    }
    return db.releaseSection(section) == pwf_ok;
  };
  test::oxTestLoggerSink sink;
  parser.setLoggerCallBack(&sink);
  DataBase writer;
  ASSERT_EQ(writer.openFileWrite(path), pwf_ok);
  for (int i = 0; i < 500 && !writer.server().checkIsPublished(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ASSERT_TRUE(writer.server().checkIsPublished());
  ASSERT_TRUE(writeSection(writer, "first", 0.5));
  ASSERT_EQ(parser.parse(file, path, curvePlotParser::pwf), rc_ok) << sink.all();
  ASSERT_EQ(file.sectionCount, 1u);
  // Releases the curve before loading it, so that a call tests the file as it is now and not
  // values left from an earlier load.
  const auto loads = [&](unsigned section, double slope) {
    cCurvePlotDataSection& s = *file.getDataSectionFromIndex(section);
    cCurvePlotVariable& v = s.mVariables.at(0);
    v.releaseDb();
    if (v.loadDataFromDb(&parser, s, 0, false) != rc_ok || v.size() != 300u) return false;
    return v.doubleValues()[299] == slope * 299;
  };
  EXPECT_TRUE(loads(0, 0.5)) << sink.all();
  ASSERT_TRUE(writeSection(writer, "second", 2.0));
  // The file has grown but the model has not been reloaded: the first section must still load from
  // the positions it was parsed with.
  EXPECT_TRUE(loads(0, 0.5)) << sink.all();
  std::vector<cFileDbSupport*> affected;
  ASSERT_EQ(parser.reloadFile(file, path, "", affected), rc_ok) << sink.all();
  // Must hold before loads(1, ...) below, which dereferences the section at index 1 without a
  // check.
  ASSERT_EQ(file.sectionCount, 2u);
  EXPECT_TRUE(loads(1, 2.0)) << sink.all();
  ASSERT_EQ(writer.closeFile(), pwf_ok);
  EXPECT_TRUE(loads(0, 0.5)) << sink.all();
  EXPECT_TRUE(loads(1, 2.0)) << sink.all();
  // The sink was not cleared since the start, so this covers the whole run. Level 3 is where a
  // changed file is reported, and growth by its own writer must not count as such a change.
  EXPECT_TRUE(sink.textsAt(3).empty()) << sink.all();
}

}  // namespace
