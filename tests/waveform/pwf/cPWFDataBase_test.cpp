/*
 * Writes sections, curves and properties to waveform files in a temporary directory and reads them
 * back, through a second database object or a decoder from the test support. Data runs from plain
 * records through the database into per-curve buffers, which go to the file as blocks when they
 * fill and when the section is released. The writing order matters: open the file, create types,
 * then a section, its sweep curve before other curves, then values, then release. The later tests
 * alter counts, cut the file short or leave sections open, and check which return code and which
 * cleared fields the reader gives.
 */
#include "waveform/pwf/cPWFDataBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/oxTestFiles.h"
#include "tests/support/oxTestTempDirectory.h"
#include "tests/waveform/pwf/pwfDecoderTestSupport.h"
#include "waveform/pwf/cOxPWFDataBaseTypes.h"

namespace pwf_1 {
namespace {

using DataBase = cPWFDataBase<ox3::cOxPWFFile, ox3::cOxPWFStringTable, ox3::cOxPWFVariable>;
using ox3::test::cPwfDecoder;

// The record keeps the caller's pointer in mName and copies no text, so the name must outlive the
// record; the callers pass string literals. An xAxis of -1 means that no axis type was given,
// which lets createCurve find one itself for a parameterized format.
pwf_curve_type curveRecord(const char* name, int type, unsigned sweep = 0, int xAxis = -1) {
  pwf_curve_type c;
  pwf_initialize_curve(&c);
  c.mName = name;
  c.mTypeIndex = type;
  c.mFlagSweepVariable = sweep;
  c.mXAxisTypeIndex = xAxis;
  return c;
}

// Sets only the real part after initialization, so every other field, the data format included,
// keeps its initial value. The string case further down has to set mDataFormat itself to get a
// mismatch.
pwf_data_value_type one(double v) {
  pwf_data_value_type value;
  pwf_initialize_value(&value);
  value.mDoubleRealValue = v;
  return value;
}

// Each test gets a fixture object of its own and with it a new temporary directory, so the shared
// default name "a.pwf" never collides between tests.
class PwfDataBase : public ::testing::Test {
 protected:
  std::string path(const std::string& name = "a.pwf") const { return (mDir / name).string(); }
  // A writer's file: section "tran" with a sweep "time" and "v(out)" of n
  // doubles each, a section property and a curve property.
  void writeTran(DataBase& db, uint64_t n) {
    // A failed ASSERT returns from this helper only, not from the calling test, and needs the void
    // return type.
    ASSERT_EQ(db.openFileWrite(path()), pwf_ok);
    uint64_t seconds = 0, volts = 0, section = 0, time = 0, out = 0;
    // Indices are handed out in creation order from 0: seconds is 0, volts is 1, and likewise
    // "time" is curve 0 and "v(out)" is curve 1. The tests use these numbers directly, so the
    // order of the calls here must stay.
    ASSERT_EQ(db.createType(cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), seconds), pwf_ok);
    ASSERT_EQ(db.createType(cPWFInterfaceVarType(pwf_unit_v, pwf_format_double, 0), volts), pwf_ok);
    ASSERT_EQ(db.createSection(cPWFInterfaceSection("tran"), section), pwf_ok);
    ASSERT_EQ(db.addSectionProperty(section, cPWFInterfaceProperty("temp", "", 27.0)), pwf_ok);
    // The sweep has to come first: createCurve refuses a sweep once the section holds an ordinary
    // curve.
    ASSERT_EQ(db.createCurve(section, curveRecord("time", int(seconds), 1), time), pwf_ok);
    ASSERT_EQ(db.createCurve(section, curveRecord("v(out)", int(volts)), out), pwf_ok);
    ASSERT_EQ(db.addCurveProperty(section, out, cPWFInterfaceProperty("node", "out", 1e-125)), pwf_ok);
    for (uint64_t i = 0; i < n; ++i) {
      // Values alternate between the two curves, so both buffers fill in the same round and their
      // blocks interleave in the file. Reading must therefore follow each curve's own block list.
      ASSERT_EQ(db.addCurveValues(section, time, one(1e-9 * double(i))), pwf_ok);
      ASSERT_EQ(db.addCurveValues(section, out, one(0.5 * double(i))), pwf_ok);
    }
  }

  ox3::test::oxTestTempDirectory mDir{"oxpwfdb"};
};

// Checks the file twice: first with the decoder, so that a matching mistake in writer and reader
// cannot hide, then with a second database object.
TEST_F(PwfDataBase, WrittenFileDecodesIndependentlyAndReadsBack) {
  {
    DataBase db;
    writeTran(db, 300);
    // Writes the values still waiting in memory and completes section 0. The second section is
    // left unreleased on purpose, so closeFile has to bring it into the file.
    ASSERT_EQ(db.releaseSection(0), pwf_ok);
    uint64_t second = 0, c = 0;
    ASSERT_EQ(db.createSection(cPWFInterfaceSection("ac"), second), pwf_ok);
    ASSERT_EQ(db.createCurve(second, curveRecord("f", 0, 1), c), pwf_ok);
    ASSERT_EQ(db.addCurveValues(second, c, one(1e3)), pwf_ok);
    ASSERT_EQ(db.closeFile(), pwf_ok);
  }
  const cPwfDecoder file(path());
  EXPECT_TRUE(file.complete);
  ASSERT_EQ(file.sections.size(), 2u);
  const cPwfDecoder::cSection& tran = file.sections.at(0);
  EXPECT_TRUE(tran.complete);
  EXPECT_EQ(file.name(tran.name), "tran");
  EXPECT_EQ(tran.sweeps, 1u);
  EXPECT_EQ(tran.properties, 1u);
  ASSERT_EQ(tran.curves.size(), 2u);
  EXPECT_EQ(file.name(tran.curves[1].name), "v(out)");
  EXPECT_EQ(tran.curves[1].count, 300u);
  EXPECT_EQ(tran.curves[1].properties, 1u);
  // 1024-byte blocks of 128 doubles as they fill, the rest at the release.
  ASSERT_EQ(tran.curves[1].blocks.size(), 3u);
  EXPECT_EQ(tran.curves[1].blocks[0].count, 128u);
  // 300 values make two full blocks of 128, and 300 - 256 = 44 are left for the release.
  EXPECT_EQ(tran.curves[1].blocks[2].count, 44u);
  const std::vector<double> volts = file.doubles(tran.curves[1]);
  ASSERT_EQ(volts.size(), 300u);
  for (size_t i = 0; i < volts.size(); ++i) ASSERT_EQ(volts[i], 0.5 * double(i));
  EXPECT_EQ(file.name(file.sections.at(1).name), "ac");
  EXPECT_EQ(file.typeFormats, (std::vector<uint64_t>{3, 3}));

  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  EXPECT_EQ(reader.getNumberOfSections(), 2u);
  EXPECT_EQ(reader.getNumberOfTypes(), 2u);
  pwf_section_type section;
  ASSERT_EQ(reader.getSection(0, section), pwf_ok);
  EXPECT_STREQ(section.mName, "tran");
  EXPECT_EQ(reader.getNumberOfCurves(0), 2u);
  EXPECT_EQ(reader.getNumberOfSweepCurves(0), 1u);
  pwf_curve_type curve;
  ASSERT_EQ(reader.getCurve(0, 1, curve), pwf_ok);
  EXPECT_STREQ(curve.mName, "v(out)");
  EXPECT_EQ(curve.mNbOfValues, 300u);
  EXPECT_EQ(curve.mFlagSweepVariable, 0u);
  EXPECT_EQ(curve.mXAxisTypeIndex, -1);
  pwf_property_type property;
  ASSERT_EQ(reader.getSectionProperty(0, 0, property), pwf_ok);
  EXPECT_STREQ(property.mName, "temp");
  EXPECT_EQ(property.mDoubleValue, 27.0);
  ASSERT_EQ(reader.getCurveProperty(0, 1, 0, property), pwf_ok);
  EXPECT_STREQ(property.mStringValue, "out");
  // The curve has one property, so index 1 is one past the end. This code lets a caller loop until
  // it appears without asking for a count first.
  EXPECT_EQ(reader.getCurveProperty(0, 1, 1, property), pwf_end_of_vector);
  pwf_data_value_type values;
  ASSERT_EQ(reader.getCurveValues(0, 1, values), pwf_ok);
  ASSERT_EQ(values.mNbOfValues, 300u);
  // The three blocks come back as one continuous vector in the order written, so index 128 is the
  // first value of the second block.
  for (unsigned i = 0; i < 300; ++i) ASSERT_EQ(values.mDoubleYVector[i], 0.5 * double(i));
  EXPECT_EQ(reader.getCurveDataFormat(0, 1), pwf_format_double);
  // This call returns a format and has no return code, so a curve index past the end can only show
  // as pwf_format_none.
  EXPECT_EQ(reader.getCurveDataFormat(0, 2), pwf_format_none);
  EXPECT_EQ(reader.releaseSection(0), pwf_ok);
  EXPECT_EQ(reader.releaseAll(), pwf_ok);
  uint64_t index = 0;
  EXPECT_EQ(reader.createSection(cPWFInterfaceSection("x"), index), pwf_file_not_writable);
}

// Uses 127 values, one short of a full block, so that a single further value triggers the write.
// It also pins what a section accepts and gives out before and after its release.
TEST_F(PwfDataBase, PendingValuesBecomeOneBlockWhenTheyFillTheBuffer) {
  DataBase db;
  writeTran(db, 127);
  const uint64_t before = db.getFileSize();
  ASSERT_EQ(db.addCurveValues(0, 1, one(1.0)), pwf_ok);
  // The value makes 128 doubles of 8 bytes, exactly 1024 bytes, and the file grows by that block
  // alone. The 127 values of curve 0 stay in memory.
  EXPECT_EQ(db.getFileSize(), before + 1024);
  pwf_data_value_type text;
  pwf_initialize_value(&text);
  // The curve's type holds doubles, so a string value is refused, and the unchanged file size
  // shows that nothing was written for it.
  text.mDataFormat = pwf_format_string;
  text.mStringValue = "no";
  EXPECT_EQ(db.addCurveValues(0, 1, text), pwf_error_occurred);
  EXPECT_EQ(db.getFileSize(), before + 1024);
  pwf_data_value_type values;
  // Values cannot be read back while the section is still being written, even though one full
  // block is already in the file.
  EXPECT_EQ(db.getCurveValues(0, 1, values), pwf_bad_index);
  ASSERT_EQ(db.releaseSection(0), pwf_ok);
  EXPECT_TRUE(db.sectionTable().sectionRecordIndices()[0].getFlagComplete());
  ASSERT_EQ(db.getCurveValues(0, 1, values), pwf_ok);
  EXPECT_EQ(values.mNbOfValues, 128u);
  uint64_t index = 0;
  // Release is final: the section takes no further curves, values or properties, although the file
  // itself is still open for writing.
  EXPECT_EQ(db.createCurve(0, curveRecord("late", 0), index), pwf_error_occurred);
  EXPECT_EQ(db.addCurveValues(0, 1, one(2.0)), pwf_error_occurred);
  EXPECT_EQ(db.addCurveProperty(0, 1, cPWFInterfaceProperty("p", "", 1.0)), pwf_error_occurred);
}

// Covers the rules createCurve applies to types, axis types, sweep order and section indices. The
// two parameterized types get indices 0 and 1, and the plain double type gets 2.
TEST_F(PwfDataBase, CurveDefinitionsAreChecked) {
  DataBase db;
  uint64_t index = 0, section = 0, dd = 0, ff = 0, dbl = 0;
  EXPECT_EQ(db.createSection(cPWFInterfaceSection("s"), section), pwf_file_not_open);
  ASSERT_EQ(db.openFileWrite(path()), pwf_ok);
  ASSERT_EQ(db.createType(cPWFInterfaceVarType(pwf_unit_v, pwf_format_double_parameterized_double, 0), dd), pwf_ok);
  ASSERT_EQ(db.createType(cPWFInterfaceVarType(pwf_unit_v, pwf_format_float_parameterized_float, 0), ff), pwf_ok);
  ASSERT_EQ(db.createType(cPWFInterfaceVarType(pwf_unit_s, pwf_format_double, 0), dbl), pwf_ok);
  // The initialized record gets no name, and the section reads back with an empty text instead of
  // a null pointer.
  pwf_section_type unnamed;
  pwf_initialize_section(&unnamed);
  ASSERT_EQ(db.createSection(unnamed, section), pwf_ok);
  pwf_section_type got;
  ASSERT_EQ(db.getSection(section, got), pwf_ok);
  EXPECT_STREQ(got.mName, "");

  // The format needs an axis type and the record gives none, so createCurve adds one at index 3.
  // The second curve finds that type again, which keeps the count at 4.
  ASSERT_EQ(db.createCurve(section, curveRecord("a", int(dd)), index), pwf_ok);
  EXPECT_EQ(db.getNumberOfTypes(), 4u);  // the named type "x" of doubles
  ASSERT_EQ(db.createCurve(section, curveRecord("b", int(dd)), index), pwf_ok);
  EXPECT_EQ(db.getNumberOfTypes(), 4u);
  pwf_curve_type curve;
  ASSERT_EQ(db.getCurve(section, 1, curve), pwf_ok);
  EXPECT_EQ(curve.mXAxisTypeIndex, 3);

  // The type table holds indices 0 to 3 at this point, so 4 is the first index past it. The last
  // three records ask for a wrong axis format, a missing axis type and a missing curve type.
  struct {
    pwf_curve_type record;
    pwf_return_code_type code;
  } cases[] = {
      {curveRecord("sweep after curve", int(dbl), 1), pwf_error_occurred},
      {curveRecord("float over double axis", int(ff), 0, int(dbl)), pwf_inconsistent_type_definition},
      {curveRecord("axis past the table", int(ff), 0, 4), pwf_bad_index},
      {curveRecord("type past the table", 4), pwf_bad_index},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(db.createCurve(section, c.record, index), c.code) << c.record.mName;
    // A refused curve must leave nothing behind, so the section keeps the two curves made above.
    EXPECT_EQ(db.getNumberOfCurves(section), 2u) << c.record.mName;
  }
  EXPECT_EQ(db.createCurve(section + 1, curveRecord("c", 0), index), pwf_bad_index);
  // The low 32 bits equal a valid section index. Cutting the index to 32 bits before the range
  // check would reach that section instead of failing.
  EXPECT_EQ(db.createCurve(section | (uint64_t{1} << 32), curveRecord("c", 0), index), pwf_bad_index);
  EXPECT_EQ(db.getCurveDataFormat(section, 9), pwf_format_none);
}

// Opens the file for reading while the writer still has it open. Sections are released as 2, then
// 1, and 0 never is, so completeness has to be tracked for each section and not as a count from
// the front.
TEST_F(PwfDataBase, ReaderSeesSectionsTheWriterHasNotCompleted) {
  DataBase writer;
  ASSERT_EQ(writer.openFileWrite(path()), pwf_ok);
  uint64_t index = 0;
  for (const char* name : {"s0", "s1", "s2"})
    ASSERT_EQ(writer.createSection(cPWFInterfaceSection(name), index), pwf_ok);
  ASSERT_EQ(writer.releaseSection(2), pwf_ok);
  ASSERT_EQ(writer.releaseSection(1), pwf_ok);

  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ASSERT_EQ(reader.getNumberOfSections(), 3u);
  const auto& entries = reader.sectionTable().sectionRecordIndices();
  EXPECT_FALSE(entries[0].getFlagComplete());
  EXPECT_TRUE(entries[1].getFlagComplete());
  pwf_return_code_type code = pwf_ok;
  // An incomplete section gives a null pointer plus a code, and the attempt adds nothing to the
  // list of loaded sections.
  EXPECT_EQ(reader.getDataSectionPtr(0, code), nullptr);
  EXPECT_EQ(code, pwf_empty_record);
  EXPECT_EQ(reader.sectionTable().sections().size(), 0u);
  pwf_section_type section;
  // Section 2 is loaded on request, without a prior readDataBase and although section 0 before it
  // is incomplete.
  ASSERT_EQ(reader.getSection(2, section), pwf_ok);
  EXPECT_STREQ(section.mName, "s2");
}

TEST_F(PwfDataBase, EmptyFileHasNoSections) {
  { DataBase db; ASSERT_EQ(db.openFileWrite(path()), pwf_ok); }
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  // The writer went out of scope without closeFile, and the file is still readable. Having no
  // sections counts as success, and asking for curves of the absent section 0 gives 0.
  EXPECT_EQ(reader.readDataBase(), pwf_ok);
  EXPECT_EQ(reader.getNumberOfSections(), 0u);
  EXPECT_EQ(reader.getNumberOfCurves(0), 0u);
}

// Counts a damaged or hostile file states are checked before they allocate
// or hand out values.
TEST_F(PwfDataBase, CountsFromTheFileAreChecked) {
  {
    DataBase db;
    writeTran(db, 200);
    pwf_return_code_type code = pwf_ok;
    auto& variables = db.getDataSectionPtr(0, code)->variables();
    // Each curve has 128 values in a block and 72 waiting. Saving them first puts all 200 in
    // blocks, so the counts set next contradict what the file really holds.
    db.saveValuesToFile(variables[0]);
    db.saveValuesToFile(variables[1]);
    variables[0].mNbOfValues = uint64_t{1} << 32;  // more than the blocks hold
    variables[1].mNbOfValues = 150;                // fewer than the blocks hold
    ASSERT_EQ(db.releaseSection(0), pwf_ok);
    // Forged index records: sections 2^20, 2^59 and 2^60 in a file of
    // kilobytes.
    for (int shift : {20, 59, 60}) {
      // A size computed from such an index can wrap around in 64 bits: 2^60 entries of 16 bytes
      // come to 2^64, which is 0. The limit therefore has to be checked before multiplying.
      DataBase::Info forged(uint64_t{1} << shift);
      forged.setFlagComplete(true);
      ASSERT_EQ(db.write(forged, db.contents().newSectionIndexRecord()), pwf_ok);
    }
  }
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  // The forged records make the overall read fail, but the real section 0 stays reachable for the
  // checks below.
  EXPECT_EQ(reader.readDataBase(), pwf_reading_failed);
  // One position per index record; the refused ones stay cleared.
  ASSERT_EQ(reader.getNumberOfSections(), 4u);
  for (uint64_t i = 1; i < 4; ++i)
    EXPECT_FALSE(reader.sectionTable().sectionRecordIndices()[i].getFlagComplete());
  pwf_curve_type curve;
  // The call fails and clears the count, yet still fills in the name, so a caller can tell which
  // curve is damaged.
  EXPECT_EQ(reader.getCurve(0, 0, curve), pwf_error_occurred);
  EXPECT_EQ(curve.mNbOfValues, 0u);
  EXPECT_STREQ(curve.mName, "time");
  pwf_data_value_type values;
  EXPECT_EQ(reader.getCurveValues(0, 0, values), pwf_reading_failed);
  EXPECT_EQ(values.mNbOfValues, 0u);
  // A count below the stored 200 is refused just like one above it; the reader does not hand out
  // the first 150 values.
  EXPECT_EQ(reader.getCurveValues(0, 1, values), pwf_reading_failed);
  EXPECT_EQ(values.mNbOfValues, 0u);
}

// Steps through the file in strides of 37 bytes, starting with an empty file. Opening may fail and
// curves may be unreadable, but a read that reports success must deliver all 150 values, not just
// the 128 of the first block.
TEST_F(PwfDataBase, FileCutAnywhereEndsCleanly) {
  {
    DataBase db;
    writeTran(db, 150);
  }
  const std::string whole = ox3::test::readWholeFile(path());
  ASSERT_GT(whole.size(), 3000u);
  for (size_t cut = 0; cut < whole.size(); cut += 37) {
    {
      std::ofstream out(path("cut.pwf"), std::ios::binary | std::ios::trunc);
      out.write(whole.data(), static_cast<std::streamsize>(cut));
    }
    DataBase reader;
    if (reader.openFileRead(path("cut.pwf")) != pwf_ok) continue;
    for (uint64_t s = 0; s < reader.getNumberOfSections(); ++s)
      for (uint64_t c = 0; c < reader.getNumberOfCurves(s); ++c) {
        pwf_data_value_type values;
        if (reader.getCurveValues(s, c, values) == pwf_ok) {
          ASSERT_EQ(values.mNbOfValues, 150u) << cut;
        }
      }
  }
}

// The dumps print to standard output, so it is captured around them. Section 0 is still open in
// the writer and appears with an empty name, because the reader cannot load the name "open" from
// it; index 5 lies past the two sections.
TEST_F(PwfDataBase, DumpsNameWhatTheyCannotLoad) {
  DataBase writer;
  ASSERT_EQ(writer.openFileWrite(path()), pwf_ok);
  uint64_t index = 0;
  ASSERT_EQ(writer.createSection(cPWFInterfaceSection("open"), index), pwf_ok);
  ASSERT_EQ(writer.createSection(cPWFInterfaceSection("done"), index), pwf_ok);
  ASSERT_EQ(writer.releaseSection(1), pwf_ok);
  DataBase reader;
  ASSERT_EQ(reader.openFileRead(path()), pwf_ok);
  ::testing::internal::CaptureStdout();
  reader.printSectionTableIndices();
  reader.printSectionTable(false);
  reader.printSectionTable(5, false);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("partial sec 0 == data section \"\""), std::string::npos) << out;
  EXPECT_NE(out.find("completed sec 1 == data section \"done\""), std::string::npos) << out;
  EXPECT_NE(out.find(" --- could not be loaded -- "), std::string::npos) << out;
}

}  // namespace
}  // namespace pwf_1
