/*
 * Checks the change records by which a reader learns what a writer has added: one record for the
 * database, holding table sizes and a list of section records with value counts and change
 * counters. The tests fill the public fields directly, ask the comparison methods what counts as
 * changed, and then compare the serialized bytes with a layout built by hand. Comparisons are not
 * symmetrical, and an unknown index has its own answer, so the order of the operands matters.
 */
#include "waveform/pwf/cOxPWFDataBaseChanges.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/waveform/pwf/pwfTestSupport.h"

namespace ox3 {
namespace {

using test::cPwfBytes;

// Sets only the value counts and change counters; the other fields keep their defaults. The
// counters may be fewer than the curves.
cOxPWFDataBaseSectionChanges section(std::vector<uint64_t> sizes, std::vector<uint64_t> changes = {}) {
  cOxPWFDataBaseSectionChanges s;
  s.mVariableSizes = std::move(sizes);
  s.mSpecialVariableChangeIndices = std::move(changes);
  return s;
}

TEST(PwfDataBaseChanges, CurveChecksAgainstOwnStateAndAgainstANewerRecord) {
  // Curve 0 has 5 values and counter 2, curve 1 has no values and no counter. The caller passes in
  // what it knows, and a changed answer brings those variables up to date.
  const cOxPWFDataBaseSectionChanges mine = section({5, 0}, {2});
  uint64_t size = 5, change = 2;
  EXPECT_FALSE(mine.checkCurveChanged(0, size, change));
  change = 1;
  EXPECT_TRUE(mine.checkCurveChanged(0, size, change));
  EXPECT_EQ(change, 2u);
  size = 4;
  EXPECT_TRUE(mine.checkCurveChanged(0, size, change));
  EXPECT_EQ(size, 5u);
  // A caller's counter of 7 above the record's 0 is no change, yet it is still overwritten with 0.
  size = 0, change = 7;
  EXPECT_FALSE(mine.checkCurveChanged(1, size, change));  // no counter: reads 0
  EXPECT_EQ(change, 0u);
  // Curve 2 does not exist, and this form answers changed; the form taking another record, below,
  // answers not changed and leaves the size alone.
  EXPECT_TRUE(mine.checkCurveChanged(2, size, change));

  // Equal records: a curve with values counts as changed, one without not.
  const cOxPWFDataBaseSectionChanges same = mine;
  EXPECT_TRUE(mine.checkCurveChanged(same, 0, size));
  EXPECT_EQ(size, 5u);
  EXPECT_FALSE(mine.checkCurveChanged(same, 1, size));
  size = 9;
  EXPECT_FALSE(mine.checkCurveChanged(same, 2, size));
  EXPECT_EQ(size, 9u);
}

TEST(PwfDataBaseChanges, CompleteRecordsAnswerChangedToCounts) {
  cOxPWFDataBaseSectionChanges s = section({1, 2});
  s.mNumberOfProperties = 3;
  EXPECT_FALSE(s.checkSectionNumberOfCurvesChanged(2));
  EXPECT_FALSE(s.checkSectionPropertiesChanged(3));
  EXPECT_TRUE(s.checkSectionNumberOfCurvesChanged(1));
  cOxPWFDataBaseSectionChanges other = section({7, 7});
  other.mNumberOfProperties = 3;
  // The value counts differ (1, 2 against 7, 7), but sections are compared here by their number of
  // curves and of properties, which agree.
  EXPECT_FALSE(s.checkSectionChanged(other));
  other.mNumberOfProperties = 2;
  EXPECT_TRUE(s.checkSectionChanged(other));
  EXPECT_TRUE(s.checkSectionChanged(section({7})));
  s.mFlagSectionIsComplete = true;
  EXPECT_TRUE(s.checkSectionNumberOfCurvesChanged(2));
  EXPECT_TRUE(s.checkSectionPropertiesChanged(3));
  // Once the section is complete even a comparison with itself answers changed.
  EXPECT_TRUE(s.checkSectionChanged(s));

  cOxPWFDataBaseChanges db;
  // Without a record for the section, the count is reported as changed, even for 0 curves, and the
  // section as not complete.
  EXPECT_TRUE(db.checkSectionNumberOfCurvesChanged(0, 0));
  EXPECT_FALSE(db.checkIfSectionIsComplete(0));
}

TEST(PwfDataBaseChanges, SizesCompareOneByOne) {
  cOxPWFDataBaseChanges a, b;
  a.mFileHeaderSize = a.mTypeTableSize = a.mContentsTableSize = a.mStringTableSize =
      a.mNumberOfSections = 4;
  b = a;
  EXPECT_TRUE(a.checkSizesEqualOrIncreased(b));
  for (uint64_t* field : {&b.mFileHeaderSize, &b.mTypeTableSize, &b.mContentsTableSize,
                          &b.mStringTableSize, &b.mNumberOfSections}) {
    // With one field of b at 5 against 4 in a, the answer is false; the field is put back so that
    // the next one is tested alone.
    ++*field;
    EXPECT_FALSE(a.checkSizesEqualOrIncreased(b));
    --*field;
  }
}

TEST(PwfDataBaseChanges, ChangeIndexGrowsTheRecords) {
  cOxPWFDataBaseChanges db;
  // On an empty record, section 3 needs four section records and curve 5 needs six counters; the
  // new ones in front stay 0.
  db.incrementSpecialVariableChangeIndex(3, 5);
  ASSERT_EQ(db.mSectionChanges.size(), 4u);
  EXPECT_EQ(db.mSectionChanges[3].mSpecialVariableChangeIndices,
            (std::vector<uint64_t>{0, 0, 0, 0, 0, 1}));
}

TEST(PwfDataBaseChanges, SerialFormMatchesTheLayout) {
  cOxPWFDataBaseChanges db;
  db.mFileHeaderSize = 1;
  db.mTypeTableSize = 2;
  db.mContentsTableSize = 300;
  db.mStringTableSize = 4;
  db.mNumberOfSections = 2;
  db.mSectionChanges = {section({7, 256}), section({}, {1})};
  db.mSectionChanges[0].mFlagSectionIsComplete = true;
  db.mSectionChanges[0].mSectionRecord = pwf_1::cPWFFileRecord(1058, 90);
  db.mSectionChanges[0].mSectionNameIndex = 3;
  db.mSectionChanges[1].mNumberOfProperties = 2;
  pwf_1::cPWFSerializer s;
  db.serialize(s, true);

  cPwfBytes expected;
  expected.integer(1).integer(2).integer(300).integer(4).integer(2).tag(1).integer(2);
  // The value 256 does not fit in one byte, so both counts take two, low byte first: 7 is 07 00
  // and 256 is 00 01. The explicit length 4 keeps the zero bytes in the string.
  expected.tag(201).flag(true).integer(3).tag(6).integer(2).raw(std::string("\x07\x00\x00\x01", 4));
  expected.tag(5).integer(0).integer(0).integer(1058).integer(90);
  // The second section is not complete, so its bytes end with the number of properties, and no
  // file record follows as it does in the first.
  expected.tag(201).flag(false).integer(0).tag(5).integer(0).tag(5).integer(1).raw("\x01").integer(2);
  EXPECT_EQ(test::hexBytes(std::string(s.data(), s.getBufferSize())), test::hexBytes(expected.data));

  cOxPWFDataBaseChanges back;
  // Starts with more sections than the data holds, to show that reading replaces the list and does
  // not leave old entries behind.
  back.mSectionChanges.resize(5);
  back.deserialize(s, true);
  ASSERT_EQ(back.mSectionChanges.size(), 2u);
  EXPECT_EQ(back.mContentsTableSize, 300u);
  EXPECT_EQ(back.mSectionChanges[0].mSectionRecord, pwf_1::cPWFFileRecord(1058, 90));
  EXPECT_EQ(back.mSectionChanges[0].mVariableSizes, (std::vector<uint64_t>{7, 256}));
  EXPECT_EQ(back.mSectionChanges[1].mNumberOfProperties, 2u);

  // A section element under another object tag is refused.
  std::string bytes(s.data(), s.getBufferSize());
  // Changes the first section's object tag, and nothing else, from 201 to 200.
  bytes[bytes.find(static_cast<char>(201))] = static_cast<char>(200);
  pwf_1::cPWFSerializer bad;
  bad.put(bytes.data(), bytes.size());
  EXPECT_THROW(back.deserialize(bad, true), pwf_1::PWFSerializer::cSerializerFailure);
}

}  // namespace
}  // namespace ox3
