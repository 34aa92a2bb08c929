/*
 * Exercises the curve value iterators of the access object, from defining a handle through
 * reading, writing and repositioning to release. Most tests build a section through the fixture or
 * through the access object, ask for an iterator by section id and variable index, and judge it by
 * return codes and by the values left in the section. A handle keeps one cursor that reads, writes
 * and jumps share, so the order of the calls inside a test matters. Struct curves made from raw
 * bytes cover records whose stored lengths disagree with the data. The last test compares
 * iterators with ngspice output that numpy reads independently.
 */
#include "waveform/pluginHost/cOxWaveformParserInterfaceIterator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <utility>

#include "tests/waveform/pluginHost/accessTestSupport.h"
#include "tests/waveform/readers/ngspiceTestSupport.h"

namespace {

using namespace ox3;
using cAccessIterator = test::cAccessFixture;

struct cRead {
  int result;
  int position;
  _ox_wp_value_type x;
  _ox_wp_value_type y;
};

// The records start zeroed and the position starts at -1, so a read that fills nothing in cannot
// pass for a good one on values left from an earlier call.
cRead readNext(cOxWaveformParserInterface& access, void* iterator) {
  cRead r{};
  r.position = -1;
  r.result = access.curveValueIteratorReadNext(iterator, &r.position, &r.x, &r.y);
  return r;
}

// The type tag and the value field have to agree, since the tag tells the receiver which field to
// look at; the remaining fields stay zero.
_ox_wp_value_type real(double value) {
  _ox_wp_value_type v{};
  v.data_type = ox_wp_data_double;
  v.real_value = value;
  return v;
}

TEST_F(cAccessIterator, ReadsSweepValuesAsXAndCurveValuesAsY) {
  cCurvePlotDataSection& s = readSection({0, 0.5, 1}, {{10, 20, 30}});
  // Index 0 is the sweep when a section has one, so its first curve is 1. In the sections built
  // below without a sweep, the first curve is 0.
  void* iterator = access.curveValueIteratorDefine(id(s), 1);
  ASSERT_NE(iterator, nullptr);
  for (int i = 0; i < 3; ++i) {
    const cRead r = readNext(access, iterator);
    ASSERT_EQ(r.result, 0);
    // A read reports the index of the pair it returned: 0, 1, 2 for the three points. A write
    // reports the index after the pair instead.
    EXPECT_EQ(r.position, i);
    EXPECT_EQ(r.x.data_type, ox_wp_data_double);
    EXPECT_EQ(r.x.real_value, 0.5 * i);
    EXPECT_EQ(r.y.data_type, ox_wp_data_double);
    EXPECT_EQ(r.y.real_value, 10.0 * (i + 1));
  }
  // The end is a lasting state: a second read past the last value gives the same code and does not
  // wrap around to the start.
  EXPECT_EQ(readNext(access, iterator).result, ox_wp_bad_index);
  EXPECT_EQ(readNext(access, iterator).result, ox_wp_bad_index);
  EXPECT_EQ(access.curveValueIteratorGoToBeginning(iterator), 0);
  EXPECT_EQ(readNext(access, iterator).y.real_value, 10);
  double x = 0, y = 0;
  // The double variant moves the same cursor as the record variant. The read before it took index
  // 0, so this one returns index 1, the pair 0.5 and 20.
  EXPECT_EQ(access.curveValueIteratorReadNextDouble(iterator, &x, &y), 0);
  EXPECT_EQ(x, 0.5);
  EXPECT_EQ(y, 20);
  // An open iterator holds a reference on its curve. Release has to drop it on the curve and leave
  // none on the sweep either.
  EXPECT_EQ(s.mVariables[0].referenceCount, 1);
  EXPECT_EQ(access.curveValueIteratorRelease(iterator), 0);
  EXPECT_EQ(s.mVariables[0].referenceCount, 0);
  EXPECT_EQ(s.mSweepVariables[0].referenceCount, 0);
}

// With no sweep in the section, x is computed as start + index * step: 1 + 0 * 0.5 = 1, then 1.5,
// then 2. The option is set before the iterator is defined.
TEST_F(cAccessIterator, GeneratesXFromStartAndStepWhenAsked) {
  const int built = access.addSection();
  _ox_wp_prop_type start{}, step{}, option{};
  start.prop_type = ox_wp_prop_section_x_start, start.data_type = ox_wp_data_double, start.real_value = 1;
  step.prop_type = ox_wp_prop_section_x_step, step.data_type = ox_wp_data_double, step.real_value = 0.5;
  ASSERT_EQ(access.addSectionProperty(built, &start), 0);
  ASSERT_EQ(access.addSectionProperty(built, &step), 0);
  option.prop_type = ox_wp_prop_parser_option_generate_sweep_variable, option.data_type = ox_wp_data_int;
  option.int_value = 1;
  ASSERT_EQ(access.setOption(&option), 0);
  cCurvePlotDataSection& s = *access.getSectionFromId(built);
  const unsigned k = s.addVariable(root.addType("v", curvePlotProperties::data_double, curvePlotDataType::volt), "v");
  s.mVariables[k].mayGrow = true;
  for (double value : {5.0, 6.0, 7.0}) s.mVariables[k].pushBackValue(value);
  // This section has no sweep variable to occupy index 0, so the index addresses the curve itself.
  void* iterator = access.curveValueIteratorDefine(built, 0);
  for (double expected : {1.0, 1.5, 2.0}) {
    const cRead r = readNext(access, iterator);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.x.real_value, expected);
  }
}

TEST_F(cAccessIterator, WritesPairsAppendingAndOverwriting) {
  const int built = access.addSection();
  access.addCurve(built);
  void* iterator = access.curveValueIteratorDefine(built, 0);
  ASSERT_NE(iterator, nullptr);
  int position = -1;
  const _ox_wp_value_type x0 = real(0), y0 = real(10), x1 = real(1), y1 = real(11);
  // On return the position is that of the next pair, so writing index 0 gives 1 and writing index
  // 1 gives 2.
  EXPECT_EQ(access.curveValueIteratorWriteNext(iterator, &position, &x0, &y0), 0);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(access.curveValueIteratorWriteNext(iterator, &position, &x1, &y1), 0);
  EXPECT_EQ(position, 2);
  // Going back to 0 turns the next write into an overwrite: y at index 0 changes from 10 to 99 and
  // the position comes back as 1, not 3.
  EXPECT_EQ(access.curveValueIteratorGoToPosition(iterator, 0), 0);
  const _ox_wp_value_type y2 = real(99);
  EXPECT_EQ(access.curveValueIteratorWriteNext(iterator, &position, &x0, &y2), 0);
  EXPECT_EQ(position, 1);
  _ox_wp_value_type integer{};
  integer.data_type = ox_wp_data_int;
  // An x tagged as an integer does not fit a curve written with doubles, and a null position is no
  // more acceptable; both calls return 1.
  EXPECT_EQ(access.curveValueIteratorWriteNext(iterator, &position, &integer, &y0), 1);
  EXPECT_EQ(access.curveValueIteratorWriteNext(iterator, nullptr, &x0, &y0), 1);
  EXPECT_EQ(access.curveValueIteratorRelease(iterator), 0);
  // Released, the buffer is compact again: x values, then y values.
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 0), 99);
  // The cursor stood at index 1 during the two refused writes, which carried y = 10. Finding 11
  // here shows that they stored nothing.
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 1), 11);
}

// The general release must do the same compaction as releasing a single iterator, or the values
// read by index afterwards would not be the y values 10 and 11.
TEST_F(cAccessIterator, ReleasingEverythingLeavesWrittenPairsCompact) {
  const int built = access.addSection();
  access.addCurve(built);
  void* iterator = access.curveValueIteratorDefine(built, 0);
  int position = 0;
  const _ox_wp_value_type x0 = real(0), y0 = real(10), x1 = real(1), y1 = real(11);
  access.curveValueIteratorWriteNext(iterator, &position, &x0, &y0);
  access.curveValueIteratorWriteNext(iterator, &position, &x1, &y1);
  EXPECT_EQ(access.releaseAllCurvesAndIterators(), 0);
  // After the general release the handle is unknown and gives 1. A handle released on its own
  // still answers 0 to a second release, as the test below checks.
  EXPECT_EQ(access.curveValueIteratorRelease(iterator), 1);
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 0), 10);
  EXPECT_EQ(access.getVariableDataDouble(built, 0, 1), 11);
}

TEST_F(cAccessIterator, ReleasedAndUnknownHandlesAreRefused) {
  cCurvePlotDataSection& s = readSection({0, 1, 2, 3, 4}, {{1, 2, 3, 4, 5}});
  void* sweep = access.curveValueIteratorDefine(id(s), 0);
  ASSERT_NE(sweep, nullptr);
  EXPECT_EQ(access.curveValueIteratorGoToPosition(sweep, -1), 1);
  // With five values, positions 0 to 5 are accepted. Position 5 is the end itself, so the jump
  // succeeds and the read after it reports the end, while 6 and -1 are refused.
  EXPECT_EQ(access.curveValueIteratorGoToPosition(sweep, 5), 0);
  EXPECT_EQ(readNext(access, sweep).result, ox_wp_bad_index);
  EXPECT_EQ(access.curveValueIteratorGoToPosition(sweep, 6), 1);
  EXPECT_EQ(access.curveValueIteratorRelease(sweep), 0);
  // Releasing twice is harmless and returns 0, yet reading through the released handle fails with
  // 1.
  EXPECT_EQ(access.curveValueIteratorRelease(sweep), 0);
  EXPECT_EQ(readNext(access, sweep).result, 1);
  // The address of a local variable stands for a pointer that no define call returned; reads and
  // release have to answer it with 1 and a log message.
  int local = 0;
  EXPECT_EQ(readNext(access, &local).result, 1);
  EXPECT_EQ(access.curveValueIteratorRelease(&local), 1);
  double x, y;
  EXPECT_EQ(access.curveValueIteratorReadNextDouble(&local, &x, &y), 1);
  EXPECT_TRUE(logged("Bad iterator pointer."));
  // One sweep and one curve make 0 and 1 the valid indices, so 2 is the first one past the end.
  EXPECT_EQ(access.curveValueIteratorDefine(id(s), 2), nullptr);
  EXPECT_EQ(access.curveValueIteratorDefine(id(s), -1), nullptr);
}

// A struct curve of varying field sizes whose values come from a file: the
// lengths inside are not to be trusted.
struct cStructCurve : cAccessIterator {
  // Builds a struct type of a string followed by a double and fills a curve of that type with the
  // given bytes. Each call adds a section of its own, so a test can call it repeatedly and earlier
  // data does not mix with the new. Index 0 is the curve, as no sweep is added.
  void* define(const std::vector<char>& bytes) {
    const cCurvePlotDataType* text = root.addStructMemberType("label", "label", curvePlotProperties::scalar_string,
                                                              curvePlotDataType::text_unit, "");
    const cCurvePlotDataType* value = root.addStructMemberType("value", "value", curvePlotProperties::scalar_double,
                                                               curvePlotDataType::volt, "");
    const cCurvePlotDataType* type = root.addType("record", curvePlotProperties::struct_scalar,
                                                  curvePlotDataType::undefined_unit,
                                                  std::vector<const cCurvePlotDataType*>{text, value});
    const int built = access.addSection();
    cCurvePlotDataSection& s = *access.getSectionFromId(built);
    cCurvePlotVariable& curve = s.mVariables[s.addVariable(type, "r")];
    curve.mayGrow = true;
    // Bytes go in one by one because the record has no fixed size: the place of the double depends
    // on the length stored ahead of the text.
    for (char c : bytes) curve.pushBackValue(c);
    return access.curveValueIteratorDefine(built, 0);
  }
  // Lays out an 8-byte length, the text without a terminator, then the 8 bytes of the double. The
  // length is a separate argument so that it can contradict the text. With "ab" the double starts
  // at offset 10, which is not aligned, hence memcpy rather than a typed store.
  static std::vector<char> textThenDouble(uint64_t length, const std::string& text, double number) {
    std::vector<char> bytes(8 + text.size() + 8);
    std::memcpy(bytes.data(), &length, 8);
    std::memcpy(bytes.data() + 8, text.data(), text.size());
    std::memcpy(bytes.data() + 8 + text.size(), &number, 8);
    return bytes;
  }
};

TEST_F(cStructCurve, ReadsFieldsWithTheirNames) {
  void* iterator = define(textThenDouble(2, "ab", 1.5));
  ASSERT_NE(iterator, nullptr);
  cRead r = readNext(access, iterator);
  ASSERT_EQ(r.result, 0);
  EXPECT_STREQ(r.y.string_value, "ab");
  // For a struct, x is a string instead of a sweep value. Each read steps over one field, so this
  // single record takes two reads before the end.
  EXPECT_EQ(r.x.data_type, ox_wp_data_string);
  r = readNext(access, iterator);
  ASSERT_EQ(r.result, 0);
  EXPECT_EQ(r.y.data_type, ox_wp_data_double);
  EXPECT_EQ(r.y.real_value, 1.5);
  EXPECT_EQ(readNext(access, iterator).result, ox_wp_bad_index);
}

TEST_F(cStructCurve, LengthsPastTheValuesEndTheReadCleanly) {
  // The buffer has 18 bytes, 10 of them after the length. 1000 is plainly too long, 11 is too long
  // by one byte, and ~0 wraps when 8 is added to it, giving 7, so a bound check on the sum alone
  // would let it through.
  const uint64_t lengths[] = {1000, ~0ull, 11};
  for (uint64_t length : lengths) {
    void* iterator = define(textThenDouble(length, "ab", 1.5));
    ASSERT_NE(iterator, nullptr);
    EXPECT_EQ(readNext(access, iterator).result, 1) << length;
    // The jump to the second field is accepted, but the read still fails, because the start of
    // that field follows from the bad length.
    EXPECT_EQ(access.curveValueIteratorGoToPosition(iterator, 1), 0);
    EXPECT_EQ(readNext(access, iterator).result, 1) << length;
  }
}

// ngspice's nested DC sweep read through the access object, sweep
// matrices asked for as an embedding program's default asks, and without:
// folded, the section's outer sweep is the curve constant over each run,
// its inner sweep one run, and every curve counts the values its iterator
// reads, the file's values in its order; without, the file is one section
// of one sweep over every point. numpy reads the values from the file.
TEST_F(cAccessIterator, ANestedDcSweepCountsWhatItsIteratorsReadFoldedOrWhole) {
  if (!test::ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed (apt-get install ngspice)";
  test::oxTestTempDirectory files("nestedaccess");
  for (const bool ascii : {false, true}) {
    SCOPED_TRACE(ascii ? "ascii" : "binary");
    const std::string name = ascii ? "nested_ascii.raw" : "nested.raw";
    // v1 takes 11 values (0 to 5 by 0.5) for each of the 4 values of v2 (0 to 3 by 1), which makes
    // 44 points.
    ASSERT_TRUE(test::runNgspice(
        files, "nested dc\nv1 in 0 dc 0\nv2 b 0 dc 1\nr1 in a 1k\nr2 a b 2k\n.dc v1 0 5 0.5 v2 0 3 1\n.end\n", name,
        ascii));
    const std::string raw = (files / name).string();
    const std::vector<double> numpy = test::numpyRawValues(raw);
    // Two leading values come before six columns of 44 points, stored one column after another.
    // Column c at point i is therefore at 2 + c * 44 + i; column 4 at point 3 is at 181.
    ASSERT_EQ(numpy.size(), 2u + 44 * 6);
    // What one curve's iterator reads: its count, then x and y at each of
    // the file's points from `first` on (no x in a sweep matrix).
    auto expectReads = [&](int section, int variable, int count, size_t xColumn, size_t yColumn, size_t first,
                           bool folded) {
      SCOPED_TRACE(std::to_string(section) + " " + std::to_string(variable));
      _ox_wp_prop_type property{};
      property.prop_type = ox_wp_prop_variable_number_of_values;
      // A fatal assertion leaves just this lambda, so the remaining variables are still checked
      // after a failure.
      ASSERT_EQ(access.findCurveProperty(section, variable, &property), 0);
      EXPECT_EQ(property.int_value, count);
      void* iterator = access.curveValueIteratorDefine(section, variable);
      ASSERT_NE(iterator, nullptr);
      for (int i = 0; i < count; ++i) {
        const cRead r = readNext(access, iterator);
        ASSERT_EQ(r.result, 0) << i;
        // In the folded section a read leaves the type tag of x at 0, so x has no value to
        // compare.
        if (folded)
          EXPECT_EQ(r.x.data_type, 0) << i;
        else
          EXPECT_EQ(r.x.real_value, numpy[2 + xColumn * 44 + first + size_t(i)]) << i;
        EXPECT_EQ(r.y.real_value, numpy[2 + yColumn * 44 + first + size_t(i)]) << i;
      }
      EXPECT_EQ(readNext(access, iterator).result, ox_wp_bad_index);
      EXPECT_EQ(access.curveValueIteratorRelease(iterator), 0);
    };

    // The option has to be set before the file is read, because the section is laid out during
    // reading.
    ASSERT_EQ(access.setOption(577u, 1.0), 0);
    // Counts are relative because the second encoding runs on the same access object, which still
    // holds the sections of the first.
    const int before = access.getNumberOfSections();
    ASSERT_EQ(access.readFile(raw), rc_ok);
    ASSERT_EQ(access.getNumberOfSections(), before + 1);
    const int folded = access.getSectionId(before);
    // The sweeps v(b) and v(v-sweep), then v(in), v(b) (the outer sweep's
    // source, closing), v(a), i(v2), i(v1).
    for (const auto& [variable, column] : {std::pair{2, 1u}, {4, 3u}, {5, 4u}, {6, 5u}})
      expectReads(folded, variable, 44, 0, column, 0, true);

    ASSERT_EQ(access.setOption(577u, 0.0), 0);
    // The same bytes are read under a second path, and the folded section stays beside the new
    // one.
    std::filesystem::copy_file(raw, raw + ".runs.raw");
    ASSERT_EQ(access.readFile(raw + ".runs.raw"), rc_ok);
    // Without sweep matrices the nested sweep is one plot of every point,
    // as ngspice writes it.
    ASSERT_EQ(access.getNumberOfSections(), before + 2);
    // One sweep sits at index 0, as in the file, so index and column number now agree.
    for (int variable = 1; variable < 6; ++variable)
      expectReads(access.getSectionId(before + 1), variable, 44, 0, size_t(variable), 0, false);
  }
}

}  // namespace
