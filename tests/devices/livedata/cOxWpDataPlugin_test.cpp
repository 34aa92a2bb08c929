/*
 * Tests the store in which device threads leave live curves for a viewer to read. Samples go
 * through a section into the ring buffer of a curve, and the viewer copies them out through a
 * table of function pointers that the plug-in fills. The first tests drive sections directly, in
 * two layouts: curves with x values of their own, and curves that share one axis held as variable
 * 0. The later ones go through the table with file and section handles. Methods ending in Locked
 * are called here with a mutex held, while those beginning with lockAnd are called without taking
 * one first. Two tests run device threads against a release or a reading viewer.
 */
#include "devices/livedata/cOxWpDataPlugin.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devices/livedata/oxWpDataPluginFunctions.h"

namespace {

using Samples = std::vector<std::pair<double, double>>;
// NaN compares unequal to itself, so the expected samples need the isnan test in sameSamples to
// match.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The variable's samples in time order, read the way the viewer reads them.
Samples readBack(cOxWpDataSection& section, unsigned int index) {
  // One lock spans the count and the copy, so a push from another thread cannot change the number
  // of samples between them. Reading has a side effect as well: the copy marks the samples as
  // taken, which handedOverSamplesLocked() reports later.
  ox3::cOxScopedLock lock(section.mutex());
  const cOxWpDataVariable& variable = section.variables().at(index);
  const unsigned int n = variable.getNumberOfValues();
  std::vector<double> buffer(2 * n + 1);
  Samples samples;
  if (n == 0) return samples;
  // A curve with its own x is copied as all x values followed by all y values. With three samples
  // the x values sit at 0 to 2 and the y values at 3 to 5.
  if (variable.hasOwnXValues()) {
    EXPECT_EQ(0, section.copyVariableDataLocked(index, ox_wp_data_double_parameterized_double, buffer.data(),
                                                2 * n * sizeof(double)));
    for (unsigned int i = 0; i < n; ++i) samples.emplace_back(buffer[i], buffer[n + i]);
  } else {
    EXPECT_EQ(0, section.copyVariableDataLocked(index, ox_wp_data_double, buffer.data(), n * sizeof(double)));
    // A curve on the common axis brings no x along, so 0.0 stands in for it. Expected samples of
    // such curves must therefore be written with x 0; the times are read from variable 0, as its y
    // values.
    for (unsigned int i = 0; i < n; ++i) samples.emplace_back(0.0, buffer[i]);
  }
  return samples;
}

// Compares exactly, without a tolerance, which works because the tests push and read back the same
// doubles. Two NaN y values count as equal, but a NaN x would match nothing.
bool sameSamples(const Samples& a, const Samples& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const bool yEqual = a[i].second == b[i].second || (std::isnan(a[i].second) && std::isnan(b[i].second));
    if (a[i].first != b[i].first || !yEqual) return false;
  }
  return true;
}

TEST(cOxWpDataRingBufferTest, KeepsTheNewestSamplesInTimeOrder) {
  struct Case {
    unsigned int capacity;
    int pushes;  // values 1 .. pushes
    std::vector<double> expected;
  };
  // Seven pushes into three places leave 5, 6 and 7 with the ring wrapped twice. Capacity 1 has
  // its oldest and newest in the same place, and capacity 0 must accept pushes and keep nothing.
  const Case cases[] = {
      {3, 0, {}},
      {3, 2, {1, 2}},
      {3, 3, {1, 2, 3}},
      {3, 4, {2, 3, 4}},
      {3, 7, {5, 6, 7}},
      {1, 5, {5}},
      {0, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", pushes " << c.pushes);
    cOxWpDataRingBuffer<double> buffer;
    buffer.resize(c.capacity);
    for (int v = 1; v <= c.pushes; ++v) buffer.push(v);
    // The room is one larger than the expected count, so a buffer that holds a sample too many
    // returns a larger count instead of being cut to fit. It also keeps the target non-empty when
    // nothing is expected.
    std::vector<double> inOrder(c.expected.size() + 1, -1);
    EXPECT_EQ(c.expected.size(), buffer.copyInOrder(inOrder.data(), static_cast<unsigned int>(inOrder.size())));
    inOrder.resize(c.expected.size());
    EXPECT_EQ(c.expected, inOrder);
    // An empty buffer has no oldest or newest sample to ask for.
    if (!c.expected.empty()) {
      EXPECT_EQ(c.expected.front(), buffer.oldest());
      EXPECT_EQ(c.expected.back(), buffer.newest());
    }
  }
}

// Gives every test a new plug-in, so sections and curves do not carry over from one test to the
// next. Within a test they do, because the helpers find a section or curve of the same name again
// instead of making a second one.
class cOxWpDataSectionTest : public testing::Test {
 protected:
  cOxWpDataSection& separateSection(const std::string& name = "module") {
    return *plugin.lockAndFindOrPushSection(name);
  }
  // The switch to a common axis comes before the first curve is added. The axis then takes index 0
  // and the first curve gets index 1, where a section with separate x values would start its
  // curves at 0.
  cOxWpDataSection& commonXSection(const std::string& name = "crate") {
    cOxWpDataSection& section = *plugin.lockAndFindOrPushSection(name);
    ox3::cOxScopedLock lock(section.mutex());
    section.setSeparateXValuesLocked(false);
    return section;
  }
  // Returns the index that the push calls expect. Asking again for a known name gives the old
  // index, as the common axis test checks with "Pterm".
  unsigned int addVariable(cOxWpDataSection& section, const std::string& name, unsigned int samples) {
    ox3::cOxScopedLock lock(section.mutex());
    return section.findOrPushVariableLocked(name, samples);
  }

  cOxWpDataPlugin plugin;
};

TEST_F(cOxWpDataSectionTest, ThinningKeepsFirstAndLastPointOfAnEqualRun) {
  struct Case {
    const char* what;
    unsigned int capacity;
    Samples pushed;
    Samples kept;
  };
  // A sample replaces the newest one when its y equals that of the two before it and its time does
  // not go back. In "run of four" 3 replaces 2 and 4 replaces 3, leaving 1 and 4. In "run across
  // the wrap" 4 and 5 push out 1 and 2, then 6 replaces 5. In "set back in a run" 25 lies before
  // 30 and is appended, then 26 replaces 25.
  const Case cases[] = {
      {"run of four", 10, {{1, 5}, {2, 5}, {3, 5}, {4, 5}}, {{1, 5}, {4, 5}}},
      {"run broken", 10, {{1, 5}, {2, 5}, {3, 6}}, {{1, 5}, {2, 5}, {3, 6}}},
      {"NaN never thinned", 10, {{1, kNaN}, {2, kNaN}, {3, kNaN}}, {{1, kNaN}, {2, kNaN}, {3, kNaN}}},
      // After the wrap the newest and the one before it straddle slot 0.
      {"run across the wrap", 3, {{1, 1}, {2, 5}, {3, 5}, {4, 6}, {5, 6}, {6, 6}}, {{3, 5}, {4, 6}, {6, 6}}},
      // A clock set back: every sample keeps the time it was read at, and
      // a run's end never moves back to an earlier time: the sample read
      // after the step starts a run of its own; only the ring's capacity
      // lets the oldest go.
      {"clock set back", 10, {{10, 1}, {20, 2}, {30, 3}, {15, 4}, {16, 5}},
       {{10, 1}, {20, 2}, {30, 3}, {15, 4}, {16, 5}}},
      {"set back in a run", 10, {{10, 5}, {20, 5}, {30, 5}, {25, 5}, {26, 5}}, {{10, 5}, {30, 5}, {26, 5}}},
      {"set back before all", 4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {0.5, 9}},
       {{3, 3}, {4, 4}, {5, 5}, {0.5, 9}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case text serves as the section name, so each case starts on an empty curve of its own
    // capacity.
    cOxWpDataSection& section = separateSection(c.what);
    const unsigned int index = addVariable(section, "v", c.capacity);
    for (const auto& [x, y] : c.pushed) section.lockAndPushDataAndReduce(index, x, y);
    EXPECT_TRUE(sameSamples(c.kept, readBack(section, index)));
  }
}

// A time server sets the clock back an hour, and later forward to where
// it was: a curve keeps every sample at the time it was read at, as the
// data logger stamps it, so its samples after the step back lie left of
// the older ones and the step forward leaves a jump. Its oldest and newest
// x stay the first and the last pushed. A curve of its own x, pushed plain
// or thinned, and a common axis alike.
TEST_F(cOxWpDataSectionTest, ACurveKeepsEverySampleAtItsReadingTimeAcrossClockSteps) {
  constexpr double kHour = 3600;
  // Near 1.7e9 a double still resolves far less than a microsecond, and the times here are whole
  // seconds, so the exact comparisons below hold.
  constexpr double t0 = 1.7e9;
  // One reading a second; the clock goes back after the third and forward
  // again after the fifth.
  const std::vector<double> pushed = {t0, t0 + 1, t0 + 2, t0 + 3 - kHour, t0 + 4 - kHour, t0 + 5, t0 + 6};
  // Nothing may be dropped or moved, so the expected times are the pushed ones themselves.
  const std::vector<double>& kept = pushed;
  Samples expected;
  for (size_t i = 0; i < kept.size(); ++i) expected.emplace_back(kept[i], double(i));

  // The y values are the running numbers 0 to 6, all different, so thinning finds no equal run and
  // both ways of pushing must give the same curve.
  for (const bool thinned : {false, true}) {
    SCOPED_TRACE(thinned ? "thinned" : "plain");
    cOxWpDataSection& section = separateSection(thinned ? "thinned" : "plain");
    const unsigned int index = addVariable(section, "Vmeas[0]", 100);
    for (size_t i = 0; i < pushed.size(); ++i) {
      if (thinned) {
        section.lockAndPushDataAndReduce(index, pushed[i], double(i));
      } else {
        section.lockAndPushData(index, pushed[i], double(i));
      }
    }
    EXPECT_TRUE(sameSamples(expected, readBack(section, index))) << testing::PrintToString(readBack(section, index));
    // Taken only after readBack, which locks the same mutex itself.
    ox3::cOxScopedLock lock(section.mutex());
    double first = 0, last = 0;
    // Despite the name these are the ends in push order. The smallest time pushed is t0 + 3 -
    // 3600, that is t0 - 3597, yet the first value must be t0 and the last t0 + 6.
    ASSERT_TRUE(section.variables()[index].getMinMaxXLocked(first, last));
    EXPECT_EQ(kept.front(), first);
    EXPECT_EQ(kept.back(), last);
  }

  cOxWpDataSection& common = commonXSection();
  const unsigned int first = addVariable(common, "Pterm", 100);
  const unsigned int second = addVariable(common, "Paux", 100);
  // Both curves are pushed at every time, but the axis must take the time once. If the second
  // curve added to it too, the axis would hold 14 entries instead of 7 and no longer line up with
  // the values.
  for (size_t i = 0; i < pushed.size(); ++i) {
    common.lockAndPushData(first, pushed[i], double(i));
    common.lockAndPushData(second, pushed[i], -double(i));
  }
  Samples axis, values, others;
  for (size_t i = 0; i < kept.size(); ++i) {
    axis.emplace_back(0.0, kept[i]);
    values.emplace_back(0.0, double(i));
    others.emplace_back(0.0, -double(i));
  }
  // The axis is read like any other plain curve, with the times as its y values.
  EXPECT_TRUE(sameSamples(axis, readBack(common, 0))) << testing::PrintToString(readBack(common, 0));
  EXPECT_TRUE(sameSamples(values, readBack(common, first)));
  EXPECT_TRUE(sameSamples(others, readBack(common, second)));
}

TEST_F(cOxWpDataSectionTest, CommonAxisGrowsWithTheFirstCurveOnly) {
  cOxWpDataSection& section = commonXSection();
  // Index 0 already belongs to the axis, which appears without being asked for.
  EXPECT_EQ(1u, addVariable(section, "Pterm", 10));
  EXPECT_EQ(2u, addVariable(section, "Paux", 10));
  EXPECT_EQ(1u, addVariable(section, "Pterm", 10));
  {
    ox3::cOxScopedLock lock(section.mutex());
    ASSERT_EQ(3u, section.getNumberOfVariables());
    EXPECT_EQ("time", section.variables()[0].name());
    for (const cOxWpDataVariable& v : section.variables()) EXPECT_EQ(ox_wp_data_double, v.dataType());
  }
  section.lockAndPushData(1, 10.0, 1.5);
  section.lockAndPushData(2, 10.0, 2.5);
  section.lockAndPushDataAndReduce(1, 11.0, 1.5);  // no thinning on a common axis
  // Three pushes, but two axis entries: 10 and 11 came with the first curve, and the push to the
  // second at 10 added none. Thinning is left out because replacing a sample in one curve would
  // shift it against the shared axis.
  EXPECT_TRUE(sameSamples({{0, 10}, {0, 11}}, readBack(section, 0)));
  EXPECT_TRUE(sameSamples({{0, 1.5}, {0, 1.5}}, readBack(section, 1)));

  double x = -1, y = -1;
  // The x comes from the newest axis entry, not from the time given with the value. The second
  // curve was last pushed at 10 and still reports 11.
  EXPECT_TRUE(section.lockAndGetLastValue(2, x, y));
  EXPECT_EQ(11.0, x);
  EXPECT_EQ(2.5, y);
  // Clears one curve and leaves the axis alone. A false result therefore does not mean that x is
  // untouched: it still receives the newest axis time.
  section.lockAndClearData(2);
  x = y = -1;
  EXPECT_FALSE(section.lockAndGetLastValue(2, x, y));
  EXPECT_EQ(11.0, x);  // the axis still answers

  // Units of a curve also become the units of the axis.
  section.lockAndSetVariableUnits(1, ox_wp_time_stamp, ox_wp_watt);
  ox3::cOxScopedLock lock(section.mutex());
  EXPECT_EQ(ox_wp_time_stamp, section.variables()[0].xUnit());
  // The y values of the axis are times, so its y unit must follow the x unit of the curve as well.
  EXPECT_EQ(ox_wp_time_stamp, section.variables()[0].yUnit());
  EXPECT_EQ(ox_wp_watt, section.variables()[1].yUnit());
}

// What the viewer took at its last copy: how many of the samples held,
// oldest first, for a curve of its own x and one of the common axis; a
// sample read after a clock set back, whose time lies before those taken,
// is not taken until the next copy; a clear leaves nothing taken.
TEST_F(cOxWpDataSectionTest, TheSamplesTheViewerTookAreCountedUntilTheValuesAreCleared) {
  // Takes the lock for the one question and lets it go again, since the pushes and readBack in
  // between lock for themselves.
  const auto taken = [](cOxWpDataSection& section, unsigned int index) {
    ox3::cOxScopedLock lock(section.mutex());
    return section.variables()[index].handedOverSamplesLocked();
  };
  cOxWpDataSection& own = separateSection();
  const unsigned int v = addVariable(own, "Vmeas[0]", 8);
  EXPECT_EQ(0u, taken(own, v));
  for (int t = 1; t <= 3; ++t) own.lockAndPushData(v, t, 10 * t);
  EXPECT_EQ(0u, taken(own, v)) << "nothing copied yet";
  (void)readBack(own, v);
  own.lockAndPushData(v, 4, 40);
  EXPECT_EQ(3u, taken(own, v)) << "a value pushed after the copy is not taken";
  // The sample at 2.5 is pushed after the copy but lies before the last time taken, 3. Counting by
  // time alone would report it as taken; the count must stay at 3.
  own.lockAndPushData(v, 2.5, 25);
  EXPECT_EQ(3u, taken(own, v)) << "the clock stepped back";
  (void)readBack(own, v);
  EXPECT_EQ(5u, taken(own, v));
  // Eight pushes into a ring of eight replace all five samples that the viewer took, so the count
  // falls to 0 although the ring is full.
  for (int t = 5; t <= 12; ++t) own.lockAndPushData(v, t, 10 * t);
  EXPECT_EQ(0u, taken(own, v)) << "every sample taken has left the ring";
  own.lockAndClearData();
  EXPECT_EQ(0u, taken(own, v));

  cOxWpDataSection& common = commonXSection();
  const unsigned int p = addVariable(common, "Pterm", 8);
  common.lockAndPushData(p, 10.0, 1.5);
  common.lockAndPushData(p, 11.0, 1.5);
  (void)readBack(common, p);
  EXPECT_EQ(2u, taken(common, p));
  // Copying a curve counts for that curve alone. The viewer must copy variable 0 as well before
  // its samples count as taken.
  EXPECT_EQ(0u, taken(common, 0)) << "the axis was not read";
}

TEST_F(cOxWpDataSectionTest, LastValueRangeAndReplace) {
  cOxWpDataSection& section = separateSection();
  const unsigned int index = addVariable(section, "Vmeas[0]", 4);
  double x = -1, y = -1;
  EXPECT_FALSE(section.lockAndGetLastValue(index, x, y));
  // An index past the last variable gives false, the same answer as an empty curve.
  EXPECT_FALSE(section.lockAndGetLastValue(index + 1, x, y));
  for (int t = 1; t <= 6; ++t) section.lockAndPushData(index, t, 10 * t);
  // Replacing keeps the number of samples. After six pushes into four places the ring holds 3 to
  // 6, and only the 6 with its 60 becomes 6.5 with 99, so the range below still starts at 3 and
  // 30.
  section.lockAndReplaceLastValue(index, 6.5, 99);
  EXPECT_TRUE(section.lockAndGetLastValue(index, x, y));
  EXPECT_EQ(6.5, x);
  EXPECT_EQ(99, y);

  ox3::cOxScopedLock lock(section.mutex());
  const cOxWpDataVariable& variable = section.variables()[index];
  double first = 0, last = 0;
  EXPECT_TRUE(variable.getMinMaxXLocked(first, last));
  EXPECT_EQ(3, first);
  EXPECT_EQ(6.5, last);
  EXPECT_TRUE(variable.getMinMaxYLocked(first, last));
  EXPECT_EQ(30, first);
  EXPECT_EQ(99, last);
}

TEST_F(cOxWpDataSectionTest, ClearAndResizeKeepStorageUntilAskedOtherwise) {
  cOxWpDataSection& section = separateSection();
  const unsigned int index = addVariable(section, "v", 3);
  for (int t = 0; t < 5; ++t) section.lockAndPushData(index, t, t);
  // Without an index this clears every curve of the section. The ring keeps its capacity of 3, so
  // the device can go on pushing under the same index.
  section.lockAndClearData();
  {
    ox3::cOxScopedLock lock(section.mutex());
    EXPECT_EQ(0u, section.variables()[index].getNumberOfValues());
    EXPECT_EQ(3u, section.variables()[index].getCapacity());
  }
  // Fills the ring past its end a second time, which shows that the clear also reset the position
  // at which the next sample is written.
  for (int t = 0; t < 5; ++t) section.lockAndPushData(index, t, t);
  EXPECT_TRUE(sameSamples({{2, 2}, {3, 3}, {4, 4}}, readBack(section, index)));

  // Reaches curves that already exist. Their samples are lost in the change, but the index stays
  // valid.
  plugin.lockAndSetGlobalBufferSize(5);
  {
    ox3::cOxScopedLock lock(section.mutex());
    EXPECT_EQ(5u, plugin.getGlobalBufferSize());
    EXPECT_EQ(0u, section.variables()[index].getNumberOfValues());
    EXPECT_EQ(5u, section.variables()[index].getCapacity());
  }
  for (int t = 0; t < 5; ++t) section.lockAndPushData(index, t, t);
  EXPECT_EQ(5u, readBack(section, index).size());
}

TEST_F(cOxWpDataSectionTest, CopiesValuesByTypeIntoTheGivenRoom) {
  cOxWpDataSection& section = separateSection();
  const unsigned int index = addVariable(section, "v", 8);
  section.lockAndPushData(index, 1, 10);
  section.lockAndPushData(index, 2, 20);
  ox3::cOxScopedLock lock(section.mutex());

  // Room for two doubles is room for one sample, though two are held. The copy succeeds with the
  // oldest sample, x in the first half of the room and y in the second.
  double pair[2] = {0, 0};
  EXPECT_EQ(0, section.copyVariableDataLocked(index, ox_wp_data_double_parameterized_double, pair, sizeof pair));
  EXPECT_EQ(1, pair[0]);   // first x
  EXPECT_EQ(10, pair[1]);  // first y

  // The -7 marks show whether a refused call wrote anything before it returned.
  double untouched[2] = {-7, -7};
  struct Refused {
    unsigned int index;
    ox_wp_data_type type;
    void* target;
    unsigned int bytes;
  };
  // A request is refused for a type other than that of the curve, an index past the end, no target
  // or no room. The size given with the null target is large enough for one sample, so the missing
  // target alone must cause that refusal.
  const Refused refused[] = {
      {index, ox_wp_data_double, untouched, sizeof untouched},  // type 9 from a type-15 curve
      {index, ox_wp_data_float, untouched, sizeof untouched},
      {index + 1, ox_wp_data_double_parameterized_double, untouched, sizeof untouched},
      {index, ox_wp_data_double_parameterized_double, nullptr, 16},
      {index, ox_wp_data_double_parameterized_double, untouched, 0},
  };
  for (const Refused& r : refused) {
    EXPECT_EQ(1, section.copyVariableDataLocked(r.index, r.type, r.target, r.bytes));
  }
  EXPECT_EQ(-7, untouched[0]);
  EXPECT_EQ(-7, untouched[1]);
}

// A closed section stays listed while a section the viewer has given no
// identifier yet is listed beside it, so that the viewer never hands the
// leaving section's record, and its curve numbers, to the newcomer; the
// file reads as changed meanwhile. The reload after the viewer has
// numbered them all removes it.
TEST_F(cOxWpDataSectionTest, ClosedSectionIsReplacedAndRemovedOnAReloadThatBringsNoNewcomer) {
  cOxWpDataSection* first = plugin.lockAndFindOrPushSection("a");
  cOxWpDataSection* second = plugin.lockAndFindOrPushSection("b");
  EXPECT_EQ(first, plugin.lockAndFindOrPushSection("a"));
  // A new section has identifier 0 until the viewer numbers it. Both old sections get one here, so
  // that the section made after the close is the only newcomer.
  first->setSectionIdentifier(100);  // as the viewer numbers them
  second->setSectionIdentifier(101);
  // Closing frees the name: the next search for "a" skips the closed section and makes another,
  // while the first pointer stays usable for the checks below.
  first->lockAndCloseSection();
  cOxWpDataSection* again = plugin.lockAndFindOrPushSection("a");
  EXPECT_NE(first, again);

  ox3::cOxScopedLock lock(plugin.mutex());
  cOxWpDataFile& file = plugin.files().front();
  // Reading this property has an effect, since it normally lowers the flag. A second call thus
  // tells a flag raised once from one that is held up, as by a listed closed section.
  const auto changed = [&] {
    _ox_wp_prop_type prop{};
    EXPECT_EQ(0, file.getFileProperty(2, &prop));
    EXPECT_EQ(ox_wp_prop_file_changed, prop.prop_type);
    return prop.int_value;
  };
  // The replacement stands at the end of the list and not in the place of the closed section. The
  // null is the answer for the index behind the last one.
  const std::vector<const cOxWpDataSection*> all = {first, second, again, nullptr};
  EXPECT_EQ(0, file.reloadFile());
  for (int i = 0; i < 4; ++i) EXPECT_EQ(all[size_t(i)], file.getSectionHandle(i)) << "kept beside the newcomer " << i;
  EXPECT_EQ(1, changed());
  EXPECT_EQ(1, changed()) << "a closed section listed keeps the file changed";

  // With the newcomer numbered, no section is waiting for an identifier, so this reload may drop
  // the closed one and the others move up by one.
  again->setSectionIdentifier(102);
  EXPECT_EQ(0, file.reloadFile());
  EXPECT_EQ(second, file.getSectionHandle(0));
  EXPECT_EQ(again, file.getSectionHandle(1));
  EXPECT_EQ(nullptr, file.getSectionHandle(2));
  // Takes down whatever the reload raised, with the answer left open. The check after it then
  // shows that nothing holds the flag up any more.
  changed();
  EXPECT_EQ(0, changed());
}

TEST_F(cOxWpDataSectionTest, VariableCountAndPlainVariables) {
  cOxWpDataSection& section = separateSection();
  const unsigned int vmeas = addVariable(section, "Vmeas[0]", 8);
  section.lockAndPushData(vmeas, 1, 10);
  {
    ox3::cOxScopedLock lock(section.mutex());
    // A variable pushed with an explicit type keeps it, even in a section whose curves have x
    // values of their own.
    EXPECT_EQ(ox_wp_data_double, section.pushVariable("time", ox_wp_data_double).dataType());
    // Two variables exist, so two more are appended. They have no name, the default type of the
    // section and no room for samples.
    section.setNumberOfVariables(4);
    ASSERT_EQ(4u, section.getNumberOfVariables());
    EXPECT_EQ("time", section.variables()[1].name());
    const cOxWpDataVariable& appended = section.variables()[3];
    EXPECT_EQ("", appended.name());
    EXPECT_EQ(ox_wp_data_double_parameterized_double, appended.dataType());
    EXPECT_EQ(0u, appended.getCapacity());
    EXPECT_EQ(1u, section.variables()[vmeas].getNumberOfValues());  // growing keeps the curves

    double untouched = -7;
    // This copy is for plain double curves. A curve with its own x is refused and the target stays
    // as it was.
    EXPECT_EQ(1, section.copyVariableDataDouble(vmeas, &untouched, 1));
    EXPECT_EQ(-7, untouched);
    section.setNumberOfVariables(1);
    EXPECT_EQ(1u, section.getNumberOfVariables());
  }
  // Indices past the cut do nothing.
  section.lockAndPushData(2, 1, 1);
  double x = 0, y = 0;
  EXPECT_FALSE(section.lockAndGetLastValue(2, x, y));
  EXPECT_TRUE(section.lockAndGetLastValue(vmeas, x, y));
}

TEST_F(cOxWpDataSectionTest, ErrorMessagesAndFileNamesReachThePlugin) {
  cOxWpDataSection& section = separateSection();
  ox3::cOxScopedLock lock(plugin.mutex());
  cOxWpDataFile& file = section.file();
  // A message set on a section or a file shows up at the plug-in, and a later one takes the place
  // of the earlier.
  section.setErrorMessage("section broke");
  EXPECT_STREQ("section broke", plugin.getErrorMessage());
  file.setErrorMessage("file broke");
  EXPECT_EQ("file broke", plugin.errorMessage());

  file.setFileName("elsewhere");
  // A null name must leave an empty one and not keep "elsewhere".
  file.setFileName(static_cast<const char*>(nullptr));
  EXPECT_EQ("", file.fileName());

  // Nothing to pop or release in an empty list; a stranger is refused.
  cOxWpDataPlugin empty;
  cOxWpDataFile& stranger = empty.pushFileLocked("x");
  // Called twice, so that at least the second call meets an empty list whatever the file started
  // with. The same goes for popFile below.
  stranger.popSection();
  stranger.popSection();
  EXPECT_TRUE(stranger.sections().empty());
  // The file belongs to the other plug-in, so this one answers 1 and leaves it alone.
  EXPECT_EQ(1, plugin.releaseFile(&stranger));
  EXPECT_EQ(1, plugin.releaseFile(nullptr));
  empty.popFile();
  empty.popFile();
  EXPECT_TRUE(empty.files().empty());
  EXPECT_EQ(0, empty.releaseAllFiles());
}

// A device thread keeps pushing into its section while the plug-in lets go
// of it: the section leaves the plug-in's lists and loses its curves, and
// the device's later pushes land nowhere (the sanitizer watches the memory).
TEST(cOxWpDataReleaseTest, DeviceKeepsPushingWhileItsSectionIsReleased) {
  struct Case {
    const char* what;
    std::function<void(cOxWpDataPlugin&, cOxWpDataFile&, cOxWpDataSection&)> release;
    bool fileListed;     // the file record is still parsed afterwards
    bool sectionListed;  // the device's section is still a handle of it
  };
  // The ways of letting go differ in what stays listed. The first three take the file away,
  // popSection leaves the file without the device's section, and setNumberOfVariables(0) leaves
  // both but takes the curves. In all of them the device's pointer must stay usable.
  const Case cases[] = {
      {"releaseFile", [](cOxWpDataPlugin& p, cOxWpDataFile& f, cOxWpDataSection&) { EXPECT_EQ(0, p.releaseFile(&f)); },
       false, false},
      {"releaseAllFiles", [](cOxWpDataPlugin& p, cOxWpDataFile&, cOxWpDataSection&) { EXPECT_EQ(0, p.releaseAllFiles()); },
       false, false},
      {"popFile", [](cOxWpDataPlugin& p, cOxWpDataFile&, cOxWpDataSection&) { p.popFile(); }, false, false},
      {"popSection", [](cOxWpDataPlugin&, cOxWpDataFile& f, cOxWpDataSection&) { f.popSection(); }, true, false},
      {"setNumberOfVariables", [](cOxWpDataPlugin&, cOxWpDataFile&, cOxWpDataSection& s) { s.setNumberOfVariables(0); },
       true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cOxWpDataPlugin plugin;
    _ox_wp_plugin_functions_type table{};
    table.version = 1;
    // The version must be set before this call, as a table of version 0 is refused.
    ASSERT_TRUE(plugin.initialize(&table));
    {
      ox3::cOxScopedLock lock(plugin.mutex());
      // parser_parse_file compares against this name, so without it the table could not find the
      // file below.
      plugin.setFakeFileNameLocked("hv_control");
    }
    // Made before the device's section so that the device's is the last one, which popSection
    // removes. It also has to survive that case at index 0.
    cOxWpDataSection* other = plugin.lockAndFindOrPushSection("other");
    cOxWpDataSection* device = plugin.lockAndFindOrPushSection("device");
    unsigned int index = 0;
    {
      ox3::cOxScopedLock lock(device->mutex());
      index = device->findOrPushVariableLocked("Vmeas[0]", 64);
    }

    std::atomic<int> pushes{0};
    std::atomic<bool> stop{false};
    std::thread thread([&] {
      double x = 0, y = 0;
      // Runs until told to stop, so that pushes and reads are in progress before, during and after
      // the release.
      for (int i = 1; !stop.load(); ++i) {
        device->lockAndPushData(index, i, -i);
        device->lockAndPushDataAndReduce(index, i + 0.5, -i);
        device->lockAndGetLastValue(index, x, y);
        ++pushes;
      }
    });
    auto waitForPushes = [&](int count) {
      while (pushes.load() < count) std::this_thread::yield();
    };
    // Waiting for 500 rounds makes sure the thread is at work before the release starts. The 500
    // awaited afterwards prove that it went on pushing into the section it had lost.
    waitForPushes(500);
    {
      ox3::cOxScopedLock lock(plugin.mutex());
      c.release(plugin, device->file(), *device);
    }
    waitForPushes(pushes.load() + 500);
    stop = true;
    // After the join no push can come between the checks below.
    thread.join();

    double x = 0, y = 0;
    // Holds in every case: the curve is gone, so none of the later pushes was stored, even where
    // the section itself is still listed.
    EXPECT_FALSE(device->lockAndGetLastValue(index, x, y));
    void* file = table.parser_parse_file(table.context, "hv_control");
    EXPECT_EQ(c.fileListed, file != nullptr);
    if (file != nullptr) {
      EXPECT_EQ(other, table.get_section_handle(table.context, file, 0));
      EXPECT_EQ(c.sectionListed ? device : nullptr, table.get_section_handle(table.context, file, 1));
    }
    // The device's next start gets a fresh section with real storage.
    cOxWpDataSection* fresh = plugin.lockAndFindOrPushSection("device");
    // Only a section that is still listed is found again by name. In the other four cases the
    // search makes a new one, and the device must move over to it.
    EXPECT_EQ(c.sectionListed, fresh == device);
    ox3::cOxScopedLock lock(plugin.mutex());
    // In the setNumberOfVariables case this adds the curve again to the old section, which must
    // get its full 64 places.
    EXPECT_EQ(64u, fresh->variables().at(fresh->findOrPushVariableLocked("Vmeas[0]", 64)).getCapacity());
    if (!c.sectionListed) {
      EXPECT_TRUE(device->isClosedLocked());
      // A closed section still accepts a new curve and returns a valid index, but gives it no
      // storage, so a late device costs no buffer.
      EXPECT_EQ(0u, device->variables().at(device->findOrPushVariableLocked("Imeas[0]", 64)).getCapacity());
    }
  }
}

// ------------------------------------------------------- function table

class cOxWpDataPluginTableTest : public testing::Test {
 protected:
  void SetUp() override {
    table.version = 1;
    ASSERT_TRUE(plugin.initialize(&table));
    {
      ox3::cOxScopedLock lock(plugin.mutex());
      plugin.setFakeFileNameLocked("hv_control");
    }
    module = plugin.lockAndFindOrPushSection("module");
    ox3::cOxScopedLock lock(module->mutex());
    vmeas = module->findOrPushVariableLocked("Vmeas[0]", 16);
    imeas = module->findOrPushVariableLocked("Imeas[0]", 16);
  }

  // One property read the way the host reads it: into a cleared record.
  _ox_wp_prop_type fileProperty(void* file, int index) {
    _ox_wp_prop_type prop{};
    // Starts from a type that none of the checks expects. A test that looks for ox_wp_prop_invalid
    // thus passes only if the call wrote it.
    prop.prop_type = ox_wp_prop_string;
    table.parser_get_file_property(table.context, file, index, &prop);
    return prop;
  }
  _ox_wp_prop_type sectionProperty(void* file, void* section, int index) {
    _ox_wp_prop_type prop{};
    prop.prop_type = ox_wp_prop_string;
    table.get_section_property(table.context, file, section, index, &prop);
    return prop;
  }
  _ox_wp_prop_type variableProperty(void* file, void* section, int variable, int index) {
    _ox_wp_prop_type prop{};
    prop.prop_type = ox_wp_prop_string;
    table.get_variable_property(table.context, file, section, variable, index, &prop);
    return prop;
  }

  cOxWpDataPlugin plugin;
  _ox_wp_plugin_functions_type table{};
  cOxWpDataSection* module = nullptr;
  unsigned int vmeas = 0;
  unsigned int imeas = 0;
};

TEST_F(cOxWpDataPluginTableTest, InitializeFillsSlotsZeroToFourteenOnly) {
  _ox_wp_plugin_functions_type refused{};
  refused.version = 0;
  // Points at the record itself as a mark: a refused table must come back with its fields
  // unchanged.
  refused.reserved = &refused;
  EXPECT_FALSE(plugin.initialize(&refused));
  EXPECT_EQ(0, refused.version);
  EXPECT_EQ(&refused, refused.reserved);
  EXPECT_FALSE(plugin.initialize(nullptr));

  _ox_wp_plugin_functions_type newer{};
  // Fills every slot with a non-null pattern, so a slot reads as null below only if initialize()
  // wrote the null.
  std::memset(&newer, 0xff, sizeof newer);
  newer.version = 2;
  ASSERT_TRUE(plugin.initialize(&newer));
  // A host that offers version 2 is told that the plug-in speaks version 1.
  EXPECT_EQ(1, newer.version);
  EXPECT_EQ(&plugin, newer.context);
  EXPECT_NE(nullptr, newer.get_plugin_property);
  EXPECT_NE(nullptr, newer.copy_variable_data);
  EXPECT_EQ(nullptr, newer.get_variable_data_pointers);
  EXPECT_EQ(nullptr, newer.variable_value_iterator_define);
  EXPECT_EQ(nullptr, newer.variable_value_iterator_release);
  EXPECT_EQ(nullptr, newer.variable_value_iterator_read_next);
  EXPECT_EQ(nullptr, newer.get_exporter_property);
  EXPECT_EQ(nullptr, newer.exporter_open_file);
  EXPECT_EQ(nullptr, newer.exporter_close_file);
  EXPECT_EQ(nullptr, newer.exporter_set_option);
  EXPECT_EQ(nullptr, newer.exporter_define_section_property);
  EXPECT_EQ(nullptr, newer.exporter_define_curve_property);
  EXPECT_EQ(nullptr, newer.reserved);
  EXPECT_EQ(nullptr, newer.exporter_write_data_row);
}

TEST_F(cOxWpDataPluginTableTest, PluginPropertiesAndParse) {
  struct Expected {
    int index;
    _ox_wp_prop_enum_type id;
    const char* text;
  };
  // An index past the last property, or a negative one, is answered with the invalid type. The
  // host can therefore count up until it meets that mark.
  const Expected expected[] = {
      {0, ox_wp_prop_plugin_handled_extension, "*"},
      {1, ox_wp_prop_plugin_name, "Data Parser Plugin"},
      {2, ox_wp_prop_invalid, nullptr},
      {-1, ox_wp_prop_invalid, nullptr},
  };
  for (const Expected& e : expected) {
    _ox_wp_prop_type prop{};
    prop.prop_type = ox_wp_prop_string;
    table.get_plugin_property(table.context, e.index, &prop);
    EXPECT_EQ(e.id, prop.prop_type) << e.index;
    if (e.text) {
      EXPECT_EQ(ox_wp_data_string, prop.data_type);
      EXPECT_STREQ(e.text, prop.string_value);
    }
  }
  EXPECT_STREQ("", table.get_error_message(table.context));
  EXPECT_EQ(nullptr, table.get_error_message(nullptr));
  // Both calls report success but leave the file in place, as the parse after them still finds it.
  EXPECT_EQ(0, table.release(table.context));
  EXPECT_EQ(0, table.parser_release_all_files(table.context));

  void* file = table.parser_parse_file(table.context, "hv_control");
  ASSERT_NE(nullptr, file);
  // The handle is the address of the file object, which is why handles can be compared with
  // plug-in objects throughout these tests.
  EXPECT_EQ(&plugin.files().front(), file);
  EXPECT_EQ(nullptr, table.parser_parse_file(table.context, "data_logger"));
  EXPECT_EQ(nullptr, table.parser_parse_file(table.context, nullptr));
  EXPECT_EQ(nullptr, table.parser_parse_file(nullptr, "hv_control"));
}

TEST_F(cOxWpDataPluginTableTest, FileAndSectionPropertiesWithTheirChangedFlags) {
  void* file = table.parser_parse_file(table.context, "hv_control");
  EXPECT_EQ(ox_wp_prop_file_data_base_access, fileProperty(file, 0).prop_type);
  EXPECT_EQ(1, fileProperty(file, 0).int_value);
  EXPECT_EQ(ox_wp_prop_file_number_of_sections, fileProperty(file, 1).prop_type);
  EXPECT_EQ(1, fileProperty(file, 1).int_value);
  // Reading the changed flag lowers it, so the same call gives 1 and then 0. A push into any
  // section of the file raises it again, here from the module.
  EXPECT_EQ(1, fileProperty(file, 2).int_value);
  EXPECT_EQ(0, fileProperty(file, 2).int_value);
  module->lockAndPushData(vmeas, 1, 2);
  EXPECT_EQ(1, fileProperty(file, 2).int_value);
  EXPECT_EQ(ox_wp_prop_invalid, fileProperty(file, 3).prop_type);

  void* section = table.get_section_handle(table.context, file, 0);
  // A section handle is the section's own address, and an index outside the list gives null.
  ASSERT_EQ(module, section);
  EXPECT_EQ(nullptr, table.get_section_handle(table.context, file, 1));
  EXPECT_EQ(nullptr, table.get_section_handle(table.context, file, -1));

  struct Expected {
    int index;
    _ox_wp_prop_enum_type id;
    int64_t value;
  };
  const Expected expected[] = {
      {0, ox_wp_prop_section_number_of_sweep_variables, 0},
      {1, ox_wp_prop_section_total_number_of_variables, 2},
      {4, ox_wp_prop_section_identifier, 0},
      {5, ox_wp_prop_invalid, 0},
  };
  for (const Expected& e : expected) {
    const _ox_wp_prop_type prop = sectionProperty(file, section, e.index);
    EXPECT_EQ(e.id, prop.prop_type) << e.index;
    if (e.id != ox_wp_prop_invalid) {
      EXPECT_EQ(e.value, prop.int_value) << e.index;
    }
  }
  EXPECT_STREQ("module", sectionProperty(file, section, 2).string_value);
  {
    ox3::cOxScopedLock lock(module->mutex());
    module->setChangedLocked(false);
  }
  // The section's flag runs the other way from the file's. After it was set to false the first
  // read gives 0, and that read leaves it raised, so the next gives 1.
  EXPECT_EQ(0, sectionProperty(file, section, 3).int_value);
  EXPECT_EQ(1, sectionProperty(file, section, 3).int_value);

  _ox_wp_prop_type id{};
  id.prop_type = ox_wp_prop_section_identifier;
  // An identifier has to come as an integer. The same record marked as a double is refused, and
  // the next call differs in the type alone.
  id.data_type = ox_wp_data_double;
  id.int_value = 42;
  EXPECT_EQ(1, table.set_section_property(table.context, file, section, &id));
  id.data_type = ox_wp_data_int;
  EXPECT_EQ(0, table.set_section_property(table.context, file, section, &id));
  EXPECT_EQ(42, sectionProperty(file, section, 4).int_value);
}

TEST_F(cOxWpDataPluginTableTest, VariablePropertiesAndValues) {
  module->lockAndSetVariableUnits(vmeas, ox_wp_time_stamp, ox_wp_volt);
  // A unit may also be given as text instead of one of the enumerated units; property 5 then
  // answers with a string. No x unit is set here, so property 7 of this curve falls back to that
  // of the section.
  module->lockAndSetVariableUnits(imeas, ox_wp_no_unit, std::string("nA"));
  {
    ox3::cOxScopedLock lock(module->mutex());
    module->setSectionXUnitLocked(ox_wp_seconds);
  }
  // Twenty pushes into 16 places leave the times 4 to 19 with the values 104 to 119.
  for (int t = 0; t < 20; ++t) module->lockAndPushData(vmeas, t, 100 + t);

  void* file = table.parser_parse_file(table.context, "hv_control");
  void* section = table.get_section_handle(table.context, file, 0);

  EXPECT_STREQ("Vmeas[0]", variableProperty(file, section, vmeas, 0).string_value);
  struct Expected {
    int variable;
    int index;
    _ox_wp_prop_enum_type id;
    int64_t value;
  };
  const Expected expected[] = {
      {static_cast<int>(vmeas), 1, ox_wp_prop_variable_sweep_variable, 0},
      {static_cast<int>(vmeas), 2, ox_wp_prop_variable_data_type, ox_wp_data_double_parameterized_double},
      {static_cast<int>(vmeas), 3, ox_wp_prop_variable_number_of_values, 16},
      {static_cast<int>(vmeas), 4, ox_wp_prop_variable_string_data_size, 0},
      {static_cast<int>(vmeas), 5, ox_wp_prop_variable_y_axis_unit, ox_wp_volt},
      {static_cast<int>(vmeas), 7, ox_wp_prop_variable_x_axis_unit, ox_wp_time_stamp},
      {static_cast<int>(imeas), 7, ox_wp_prop_variable_x_axis_unit, ox_wp_seconds},
      {static_cast<int>(imeas), 3, ox_wp_prop_variable_number_of_values, 0},
      {static_cast<int>(vmeas), 11, ox_wp_prop_invalid, 0},
      {2, 0, ox_wp_prop_invalid, 0},
      {-1, 0, ox_wp_prop_invalid, 0},
  };
  for (const Expected& e : expected) {
    const _ox_wp_prop_type prop = variableProperty(file, section, e.variable, e.index);
    EXPECT_EQ(e.id, prop.prop_type) << e.variable << "/" << e.index;
    if (e.id != ox_wp_prop_invalid) {
      EXPECT_EQ(ox_wp_data_int, prop.data_type);
      EXPECT_EQ(e.value, prop.int_value) << e.variable << "/" << e.index;
    }
  }
  const _ox_wp_prop_type unitText = variableProperty(file, section, imeas, 5);
  EXPECT_EQ(ox_wp_data_string, unitText.data_type);
  EXPECT_STREQ("nA", unitText.string_value);
  EXPECT_STREQ("", variableProperty(file, section, vmeas, 8).string_value);
  EXPECT_STREQ("solid_line", variableProperty(file, section, vmeas, 9).string_value);
  EXPECT_STREQ("no_symbol", variableProperty(file, section, vmeas, 10).string_value);
  // The changed flag of a curve falls when it is read, as that of the file does.
  EXPECT_EQ(1, variableProperty(file, section, vmeas, 6).int_value);
  EXPECT_EQ(0, variableProperty(file, section, vmeas, 6).int_value);

  // Room for 16 samples: x in the first 16 places, y in the other 16.
  std::vector<double> values(32);
  EXPECT_EQ(0, table.copy_variable_data(table.context, file, section, vmeas, ox_wp_data_double_parameterized_double,
                                        values.data(), 32 * sizeof(double)));
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(4 + i, values[i]);
    EXPECT_EQ(104 + i, values[16 + i]);
  }
  EXPECT_EQ(1, table.copy_variable_data(table.context, file, section, vmeas, ox_wp_data_double, values.data(),
                                        32 * sizeof(double)));
  EXPECT_EQ(1, table.copy_variable_data(table.context, file, section, 9, ox_wp_data_double_parameterized_double,
                                        values.data(), 32 * sizeof(double)));
}

TEST_F(cOxWpDataPluginTableTest, ForeignAndNullHandlesAreRefused) {
  void* file = table.parser_parse_file(table.context, "hv_control");
  cOxWpDataPlugin other;
  // The section has the same name as the one in the tested plug-in, so the refusals below must
  // come from comparing handles and not names.
  cOxWpDataSection* stranger = other.lockAndFindOrPushSection("module");
  void* strangerFile = &other.files().front();
  double buffer[4];
  _ox_wp_prop_type prop{};

  EXPECT_EQ(nullptr, table.get_section_handle(table.context, strangerFile, 0));
  EXPECT_EQ(nullptr, table.get_section_handle(table.context, nullptr, 0));
  EXPECT_EQ(1, table.parser_get_file_property(table.context, strangerFile, 0, &prop));
  // A refusal also fills in the record, so a host that looks at the type and not at the result
  // still sees that there is no answer.
  EXPECT_EQ(ox_wp_prop_invalid, prop.prop_type);
  EXPECT_EQ(1, table.parser_get_file_property(table.context, file, 0, nullptr));
  EXPECT_EQ(1, table.parser_get_file_property(nullptr, file, 0, &prop));
  EXPECT_EQ(1, table.get_section_property(table.context, file, stranger, 0, &prop));
  EXPECT_EQ(1, table.get_variable_property(table.context, file, stranger, 0, 0, &prop));
  EXPECT_EQ(1, table.copy_variable_data(table.context, file, stranger, 0, ox_wp_data_double_parameterized_double,
                                        buffer, sizeof buffer));
  EXPECT_EQ(1, table.parser_reload_file(table.context, strangerFile));
  EXPECT_EQ(1, table.parser_release_file(table.context, strangerFile));
  EXPECT_EQ(1, table.parser_release_file(table.context, nullptr));
}

TEST_F(cOxWpDataPluginTableTest, ClosedFileAnswersOnlyItsClosedMark) {
  void* file = table.parser_parse_file(table.context, "hv_control");
  // Closing changes what the file says about itself: the closed mark takes the place of property
  // 0, the others become invalid, and a reload is refused.
  plugin.files().front().lockAndMarkFileAsClosed();
  EXPECT_EQ(ox_wp_prop_file_closed, fileProperty(file, 0).prop_type);
  EXPECT_EQ(1, fileProperty(file, 0).int_value);
  EXPECT_EQ(ox_wp_prop_invalid, fileProperty(file, 1).prop_type);
  EXPECT_EQ(1, table.parser_reload_file(table.context, file));
  // Its device still holds the section and keeps pushing into it.
  EXPECT_EQ(module, table.get_section_handle(table.context, file, 0));
  module->lockAndPushData(vmeas, 1, 2);
  double x = 0, y = 0;
  EXPECT_TRUE(module->lockAndGetLastValue(vmeas, x, y));
}

TEST_F(cOxWpDataPluginTableTest, ReleasedFileKeepsItsSectionsForTheDevices) {
  void* file = table.parser_parse_file(table.context, "hv_control");
  EXPECT_EQ(1, fileProperty(file, 2).int_value);
  EXPECT_EQ(0, fileProperty(file, 2).int_value);
  // Releasing through the table differs from releaseFile() of the plug-in, which drops the file.
  // Here the file and its sections stay, so a second release succeeds too.
  EXPECT_EQ(0, table.parser_release_file(table.context, file));
  module->lockAndPushData(vmeas, 7, 70);
  EXPECT_EQ(0, table.parser_release_file(table.context, file));

  EXPECT_EQ(file, table.parser_parse_file(table.context, "hv_control"));
  // The flag had been read down to 0 before the release, so a 1 means that the viewer learns of
  // the change when it comes back.
  EXPECT_EQ(1, fileProperty(file, 2).int_value);
  void* section = table.get_section_handle(table.context, file, 0);
  EXPECT_EQ(module, section);
  // The one sample is the push made between the two releases, into the same curve as before.
  EXPECT_EQ(1, variableProperty(file, section, vmeas, 3).int_value);
}

TEST_F(cOxWpDataPluginTableTest, RenamedSectionIsFoundByItsNewName) {
  void* file = table.parser_parse_file(table.context, "hv_control");
  const _ox_wp_prop_type before = sectionProperty(file, module, 2);
  {
    ox3::cOxScopedLock lock(module->mutex());
    module->setNameLocked("ZOZ - 4711");
  }
  EXPECT_STREQ("module", before.string_value);  // handed-out text outlives the rename
  EXPECT_STREQ("ZOZ - 4711", sectionProperty(file, module, 2).string_value);
  EXPECT_EQ(module, plugin.lockAndFindOrPushSection("ZOZ - 4711"));
  // The old name is free again, so the search makes a second section instead of returning the
  // renamed one.
  EXPECT_NE(module, plugin.lockAndFindOrPushSection("module"));
}

// Device threads push into their sections while the viewer walks the table
// the way its host does, releases the file and parses it again.
TEST_F(cOxWpDataPluginTableTest, DeviceThreadsPushWhileTheViewerReadsAndReleases) {
  constexpr int kThreads = 4;
  constexpr int kPushes = 20000;
  constexpr unsigned int kCapacity = 64;
  std::vector<std::pair<cOxWpDataSection*, unsigned int>> curves;
  for (int d = 0; d < kThreads; ++d) {
    cOxWpDataSection* section = plugin.lockAndFindOrPushSection("device " + std::to_string(d));
    ox3::cOxScopedLock lock(section->mutex());
    curves.emplace_back(section, section->findOrPushVariableLocked("Vmeas[0]", kCapacity));
  }
  std::atomic<int> running{kThreads};
  std::vector<std::thread> devices;
  for (int d = 0; d < kThreads; ++d) {
    devices.emplace_back([&, d] {
      // Copies the section pointer and index out of the list. The thread number is captured by
      // value because the loop variable changes and ends while the thread still runs.
      auto [section, index] = curves[d];
      for (int i = 1; i <= kPushes; ++i) section->lockAndPushData(index, i, -i);
      --running;
    });
  }

  int passes = 0;
  bool ordered = true;
  // Makes at least three passes, even if the devices have finished before the first one ends.
  while (running.load() > 0 || passes < 3) {
    ++passes;
    void* file = table.parser_parse_file(table.context, "hv_control");
    ASSERT_NE(nullptr, file);
    // Walks without asking for the counts: a null handle ends the sections, an invalid property
    // type ends the variables.
    for (int s = 0;; ++s) {
      void* section = table.get_section_handle(table.context, file, s);
      if (section == nullptr) break;
      for (int v = 0;; ++v) {
        const _ox_wp_prop_type count = variableProperty(file, section, v, 3);
        if (count.prop_type == ox_wp_prop_invalid) break;
        // Sized for the largest curve. The two curves of the fixture's own section are visited as
        // well, but they hold no samples and so add nothing to the check.
        std::vector<double> values(2 * kCapacity);
        if (table.copy_variable_data(table.context, file, section, v, ox_wp_data_double_parameterized_double,
                                     values.data(), values.size() * sizeof(double)) != 0) {
          continue;
        }
        // A copy is one consistent snapshot: x rises by one, y mirrors it.
        for (unsigned int i = 0; i + 1 < count.int_value && i + 1 < kCapacity; ++i) {
          ordered = ordered && values[i + 1] == values[i] + 1 && values[kCapacity + i] == -values[i];
        }
      }
    }
    EXPECT_EQ(0, table.parser_release_file(table.context, file));
  }
  // The last samples are checked only after every thread has ended.
  for (std::thread& t : devices) t.join();
  EXPECT_TRUE(ordered);

  for (auto [section, index] : curves) {
    const Samples samples = readBack(*section, index);
    // Of 20000 pushes the newest 64 remain, with x from 19937 to 20000. The releases during the
    // run must not have cost any of them.
    ASSERT_EQ(kCapacity, samples.size());
    EXPECT_EQ(kPushes, samples.back().first);
    EXPECT_EQ(-kPushes, samples.back().second);
  }
}

}  // namespace
