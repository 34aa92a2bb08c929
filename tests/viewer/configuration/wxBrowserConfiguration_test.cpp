/*
 * Checks how the browser configuration orders its levels, keeps its filter rules and stores
 * itself. Rules come either from data sections merged in or from direct filter calls, and are then
 * asked whether a run parameter or sweep value passes. Filtering goes through position maps, which
 * link a parameter's place in the data to the index of its rule. Of all this, the level order and
 * a reserved word are stored; references for those bytes are built by Python, apart from the
 * serializer under test.
 */
#include "viewer/configuration/wxBrowserConfiguration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "tests/viewer/configuration/configurationRecordsTestSupport.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/model/cCurvePlotDataType.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using browserConfiguration::wxFilterRules;

// Stands for a missing number: bounds that are not set hold it, and the checks pass it as the
// imaginary part of a real value.
const double browserTestNan = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> browserTestNames(const std::vector<wxFilterRules>& list) {
  std::vector<std::string> names;
  for (const wxFilterRules& rule : list) names.push_back(rule.mName);
  return names;
}

// Writes each value as its text followed by "+" if accepted or "-" if refused, so a whole rule
// compares in one line: {"1-", "2+"}.
std::vector<std::string> browserTestValues(const wxFilterRules& rule) {
  std::vector<std::string> texts;
  for (const auto& value : rule.mValues) texts.push_back(value.first + (value.second ? "+" : "-"));
  return texts;
}

// Sections built in memory in one data-file root.
struct browserTestData {
  // Declared before root and so destroyed after it, which keeps the type alive as long as the
  // sections that were given its address.
  cCurvePlotDataType volts{"v", curvePlotProperties::data_double, curvePlotDataType::volt};
  cCurvePlotDataFile root;
  unsigned identifier = 1;

  cCurvePlotDataSection& section(const std::vector<std::pair<std::string, double>>& runParameters,
                                 const std::vector<std::pair<std::string, std::vector<double>>>& sweeps) {
    // The counter gives each section its own name and number, starting with "s1" and 1.
    root.sections.emplace_back("s" + std::to_string(identifier), nullptr, identifier);
    ++identifier;
    cCurvePlotDataSection& s = root.sections.back();
    for (const auto& [name, value] : runParameters) s.pushBackStepParameter(name, value);
    for (const auto& [name, values] : sweeps) {
      const unsigned i = s.addSweepVariable(&volts, name, 0);
      s.mSweepVariables[i].mayGrow = true;
      for (double v : values) s.mSweepVariables[i].pushBackValue(v);
    }
    return s;
  }
};

TEST(wxBrowserConfigurationTest, LevelOrderLookupsAndMoves) {
  wxBrowserConfiguration c;
  EXPECT_EQ(c.mGroupPriorities, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7}));
  // Position 8 is past the end: the number falls back to 7, the bottom level, while the text
  // lookups give an empty string.
  EXPECT_EQ(c.getGroupPriority(8), 7u);
  EXPECT_EQ(c.getGroupPriorityAsString(8), "");
  EXPECT_EQ(c.getGroupPriorityAsString(4), "Section run index or parameter");
  EXPECT_EQ(c.browserPriorityToString(8u), "");
  // Case is ignored but the text must otherwise match in full; one trailing space is enough for
  // the not-found value 0xFFFFFFFF.
  EXPECT_EQ(c.findGroupPriority("CURVE NAME"), 7u);
  EXPECT_EQ(c.findGroupPriority("Curve name "), 0xFFFFFFFFu);
  EXPECT_EQ(c.findGroupPriority("additional SWEEP variable value"), 6u);

  // The ends of the list and a position outside it refuse to move, and the order must still be the
  // standard one afterwards.
  EXPECT_FALSE(c.moveGroupPriorityUp(0));
  EXPECT_FALSE(c.moveGroupPriorityDown(7));
  EXPECT_FALSE(c.moveGroupPriorityUp(8));
  EXPECT_TRUE(c.checkPrioritiesAreStandard());
  EXPECT_TRUE(c.moveGroupPriorityDown(0));
  EXPECT_EQ(c.mGroupPriorities, (std::vector<unsigned>{1, 0, 2, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(c.checkFileNameIsTopPriority());
  EXPECT_TRUE(c.checkCurveNameIsBottomPriority());
  // Swaps the last two levels, so the order is now 1, 0, 2, 3, 4, 5, 7, 6 and the curve name is no
  // longer at the bottom.
  EXPECT_TRUE(c.moveGroupPriorityUp(7));
  EXPECT_FALSE(c.checkCurveNameIsBottomPriority());

  // With no levels at all, moves and checks must answer false instead of reading a first or last
  // element.
  c.mGroupPriorities.clear();
  EXPECT_FALSE(c.moveGroupPriorityDown(0));
  EXPECT_FALSE(c.checkFileNameIsTopPriority());
  EXPECT_FALSE(c.checkCurveNameIsBottomPriority());
}

TEST(wxBrowserConfigurationTest, SettingAnItemOrderFromNames) {
  struct orderCase {
    std::vector<std::string> before, names, after;
    bool result;
  };
  // Named rules come first in the order given, unknown names get new rules, and the rest follow in
  // their old order: a, b, c with names b, x gives b, x, a, c. A repeated name counts once, and an
  // empty list changes nothing and returns false.
  const orderCase cases[] = {
      {{"a", "b", "c"}, {"b", "x"}, {"b", "x", "a", "c"}, true},
      {{"a", "b"}, {"b", "b"}, {"b", "a"}, true},
      {{"a", "b"}, {}, {"a", "b"}, false},
      {{}, {"p", "q"}, {"p", "q"}, true},
  };
  for (const orderCase& k : cases) {
    wxBrowserConfiguration c;
    for (const auto& name : k.before) c.mRunParameters.emplace_back(name);
    // Only the first rule gets bounds, which makes it possible to see below that they travelled
    // with its name and did not stay at position 0.
    if (!c.mRunParameters.empty()) c.mRunParameters.front().mBounds.set({1.0, 2.0});
    EXPECT_EQ(c.setRunParameterOrder(k.names), k.result);
    EXPECT_EQ(browserTestNames(c.mRunParameters), k.after);
    // A rule moves whole, bounds included; a new one accepts everything.
    for (const wxFilterRules& rule : c.mRunParameters) {
      const bool first = !k.before.empty() && rule.mName == k.before.front();
      EXPECT_EQ(std::isnan(rule.mBounds.mMinReal), !first) << rule.mName;
      EXPECT_TRUE(rule.mAllAccepted);
    }
  }
  wxBrowserConfiguration c;
  c.mSweepVariables = {wxFilterRules("u"), wxFilterRules("v"), wxFilterRules("w")};
  EXPECT_FALSE(c.moveSweepVariableUp(0));
  EXPECT_FALSE(c.moveSweepVariableDown(2));
  // From u, v, w the first move gives v, u, w, and moving position 2 up then gives v, w, u.
  EXPECT_TRUE(c.moveSweepVariableDown(0));
  EXPECT_TRUE(c.moveSweepVariableUp(2));
  EXPECT_EQ(browserTestNames(c.mSweepVariables), (std::vector<std::string>{"v", "w", "u"}));
}

TEST(wxBrowserConfigurationTest, MergeKeepsKnownRulesAddsNewAndDropsVanished) {
  browserTestData data;
  data.section({{"temp", 27.0}, {"vdd", 1.0}}, {{"time", {0.0}}});
  data.section({{"vdd", 2.0}}, {{"time", {0.0}}});
  wxBrowserConfiguration c;
  // "vdd" is in the data and has to survive with its bounds and its refused "1"; "old" and "gone"
  // are not and must disappear. "temp" is new and goes after the rules already held.
  c.mRunParameters = {wxFilterRules("vdd"), wxFilterRules("old")};
  c.mRunParameters[0].mBounds.set({0.5, 1.5});
  c.mRunParameters[0].addParameterFilter("1", false);
  c.mSweepVariables = {wxFilterRules("gone")};

  c.insertSweepVariables(data.root);
  EXPECT_EQ(browserTestNames(c.mRunParameters), (std::vector<std::string>{"vdd", "temp"}));
  EXPECT_EQ(c.mRunParameters[0].mBounds.mMaxReal, 1.5);
  // A text already held keeps its flag.
  EXPECT_EQ(browserTestValues(c.mRunParameters[0]), (std::vector<std::string>{"1-", "2+"}));
  EXPECT_EQ(browserTestValues(c.mRunParameters[1]), (std::vector<std::string>{"27+"}));
  // Single-sweep sections add no sweep-variable rule.
  EXPECT_TRUE(c.mSweepVariables.empty());

  // Clearing empties the value lists and their index but leaves the rules and their bounds;
  // removing drops the rules themselves.
  c.clearRules();
  EXPECT_TRUE(c.mRunParameters[0].mValues.empty());
  EXPECT_TRUE(c.mRunParameters[0].mValueIndex.empty());
  EXPECT_EQ(c.mRunParameters[0].mBounds.mMinReal, 0.5);
  c.removeAllRules();
  EXPECT_TRUE(c.mRunParameters.empty());
}

TEST(wxBrowserConfigurationTest, MergeTakesEverySweepOfAMatrixSectionAndSkipsOtherProperties) {
  browserTestData data;
  cCurvePlotDataSection& s = data.section({}, {{"v1", {0.0, 0.5}}, {"v2", {1.0, 2.0, 3.0}}});
  // Only run parameters with a name count.
  s.mStepParameters.push_back(s.addProperty(curvePlotProperties::property_temperature, 27.0));
  s.pushBackStepParameter("", 1.0);
  // An index with no matching entry in the section. Like the temperature property and the empty
  // name above, it must be passed over without creating a rule.
  s.mStepParameters.push_back(9999);
  wxBrowserConfiguration c;
  c.mSweepVariables = {wxFilterRules("v2")};
  // Refuses what is not listed, so the accepted "1+", "2+" and "3+" below come from the merge
  // itself.
  c.mSweepVariables[0].setAll(false);
  c.insertSweepVariables(data.root);
  EXPECT_EQ(browserTestNames(c.mSweepVariables), (std::vector<std::string>{"v2", "v1"}));
  EXPECT_TRUE(c.mRunParameters.empty());
  // Merged values are accepted whatever the "All" box says.
  EXPECT_EQ(browserTestValues(c.mSweepVariables[0]), (std::vector<std::string>{"1+", "2+", "3+"}));
  EXPECT_FALSE(c.mSweepVariables[0].mAllAccepted);
  EXPECT_EQ(browserTestValues(c.mSweepVariables[1]), (std::vector<std::string>{"0+", "0.5+"}));

  // The one-section merge removes nothing.
  browserTestData other;
  // This section has neither v1 nor v2, yet both rules must outlive the merge, unlike with a whole
  // data file, where missing names are dropped.
  cCurvePlotDataSection& lone = other.section({{"vdd", 3.3}}, {});
  c.insertSweepVariables(lone);
  EXPECT_EQ(browserTestNames(c.mSweepVariables), (std::vector<std::string>{"v2", "v1"}));
  EXPECT_EQ(browserTestValues(c.mRunParameters.at(0)), (std::vector<std::string>{"3.3+"}));

  // One mark per rule already held. The merge marks vdd, skips the empty name and grows the list
  // with a second mark when it adds temp.
  std::vector<bool> runSeen(c.mRunParameters.size(), false);
  c.insertRunParameters({{"vdd", 1234567.0}, {"", 1.0}, {"temp", 0.1}}, runSeen);
  EXPECT_EQ(runSeen, (std::vector<bool>{true, true}));
  // Values become texts with six significant digits, so 1234567 turns into "1.23457e+06". Values
  // that differ only beyond that share one filter entry.
  EXPECT_EQ(browserTestValues(c.mRunParameters[0]), (std::vector<std::string>{"3.3+", "1.23457e+06+"}));
  EXPECT_EQ(browserTestNames(c.mRunParameters), (std::vector<std::string>{"vdd", "temp"}));
}

TEST(wxBrowserConfigurationTest, StoredRecordIsTheLevelOrderAndTheReservedWord) {
  wxBrowserConfiguration c;
  c.mGroupPriorities = {1, 0, 2, 3, 4, 5, 6, 7};
  c.mReserved = 5;
  c.mRunParameters.emplace_back("not stored");
  const std::string expected = pythonBytes(
      "import struct\n"
      "b = struct.pack('<IIQI', 12, 19, 8, 18) + struct.pack('<8I', 1, 0, 2, 3, 4, 5, 6, 7)"
      " + struct.pack('<II', 18, 5)\n"
      "print(*b)");
  // 20 bytes of list header, 8 * 4 bytes of levels and 8 bytes for the tagged reserved word. The
  // check also stops the test if Python printed nothing.
  ASSERT_EQ(expected.size(), 60u);
  cDataBaseSerializer out;
  c.serialize(out);
  EXPECT_EQ(out.getBufferAsString(), expected);

  wxBrowserConfiguration back;
  // Raised beforehand to show that a successful read lowers it.
  back.mFlagToBeSaved = true;
  cDataBaseSerializer in;
  loadSerializer(in, expected);
  in.serializing = true;  // deserialize picks the direction itself
  back.deserialize(in);
  EXPECT_EQ(back.mGroupPriorities, c.mGroupPriorities);
  EXPECT_EQ(back.mReserved, 5u);
  EXPECT_FALSE(back.mFlagToBeSaved);
  EXPECT_EQ(back.getDbType(), 37u);
}

// A stored order that is not a permutation of 0-7 would index the browser's
// level tables out of range: it is a failed read, with the defaults back
// and the record due for saving.
TEST(wxBrowserConfigurationTest, StoredOrderThatIsNoPermutationIsAFailedRead) {
  // One value out of range, one value twice, a list too short, an empty one, and one too long that
  // still contains all eight levels.
  const char* const orders[] = {
      "[0, 1, 2, 3, 4, 5, 6, 9]",
      "[0, 1, 2, 3, 4, 5, 7, 7]",
      "[7, 0, 1]",
      "[]",
      "[0, 1, 2, 3, 4, 5, 6, 7, 0]",
  };
  for (const char* order : orders) {
    const std::string bytes = pythonBytes(std::string("import struct\no = ") + order +
                                          "\nb = struct.pack('<IIQI', 12, 19, len(o), 18)"
                                          " + struct.pack('<%dI' % len(o), *o) + struct.pack('<II', 18, 0)\n"
                                          "print(*b)");
    // Without this, a Python run that printed nothing would also make the read throw, and the test
    // would pass for the wrong reason.
    ASSERT_FALSE(bytes.empty());
    wxBrowserConfiguration c;
    // Starts from a non-standard order, so finding the standard one after the exception proves it
    // was put back.
    c.mGroupPriorities = {1, 0, 2, 3, 4, 5, 6, 7};
    cDataBaseSerializer in;
    loadSerializer(in, bytes);
    EXPECT_THROW(c.deserialize(in), cSerializerException) << order;
    EXPECT_EQ(c.mGroupPriorities, (std::vector<unsigned>{0, 1, 2, 3, 4, 5, 6, 7})) << order;
    EXPECT_TRUE(c.mFlagToBeSaved) << order;
  }
  // A wrong tag fails the same way.
  wxBrowserConfiguration c;
  cDataBaseSerializer in;
  // Tag 11 marks a text, while the stored order begins with the list tag 12.
  loadSerializer(in, pythonBytes("import struct\nprint(*struct.pack('<II', 11, 0))"));
  EXPECT_THROW(c.deserialize(in), cSerializerException);
  EXPECT_TRUE(c.mFlagToBeSaved);
  EXPECT_TRUE(c.checkPrioritiesAreStandard());
}

TEST(wxBrowserFilterRulesTest, NumericBounds) {
  struct boundsCase {
    std::vector<double> bounds;
    double real, imaginary;
    bool passes;
  };
  // Limits are inclusive and NaN passes. Reversed limits mean "outside": {3, 1} accepts 0.5, 1, 3
  // and 4 but refuses 2. A single number sets no limit. Four numbers bound the real and the
  // imaginary part, so {0, 1, 5, 6} refuses 0.5 with 7, whereas three leave the imaginary part
  // without an upper limit. A fifth is ignored.
  const boundsCase cases[] = {
      {{1, 3}, 1, 0, true},       {{1, 3}, 2, 0, true},           {{1, 3}, 3, 0, true},
      {{1, 3}, 0.999, 0, false},  {{1, 3}, 3.5, 0, false},        {{1, 3}, browserTestNan, 0, true},
      {{3, 1}, 0.5, 0, true},     {{3, 1}, 1, 0, true},           {{3, 1}, 3, 0, true},
      {{3, 1}, 4, 0, true},       {{3, 1}, 2, 0, false},          {{1}, -100, 0, true},
      {{}, 1e300, 0, true},       {{0, 1, 5, 6}, 0.5, 5.5, true}, {{0, 1, 5, 6}, 0.5, 7, false},
      {{0, 1, 5}, 0.5, 7, true},  {{0, 1, 5, 6, 0}, 0.5, 6, true},
  };
  for (const boundsCase& k : cases) {
    browserConfiguration::wxNumericalFilter f;
    f.set(k.bounds);
    EXPECT_EQ(f.checkVerifiesRule(k.real, k.imaginary), k.passes) << k.bounds.size() << " " << k.real;
  }
  browserConfiguration::wxNumericalFilter f;
  f.set({1, 2, 3, 4, 5});
  EXPECT_EQ(f.mMaxImaginary, 4.0);
  // An empty list takes the earlier limits away rather than leaving them in force.
  f.set({});
  EXPECT_TRUE(std::isnan(f.mMinReal) && std::isnan(f.mMaxReal) && std::isnan(f.mMinImaginary) &&
              std::isnan(f.mMaxImaginary));
}

TEST(wxBrowserFilterRulesTest, DiscreteValuesAndTheWholeTest) {
  wxFilterRules rule("vdd");
  EXPECT_FALSE(rule.addParameterFilter("", true));
  EXPECT_TRUE(rule.addParameterFilter("1", false));
  // Adding does not overwrite: the first flag given to a text stays. Changing it is the job of
  // setParameterFilter, which in turn refuses a text the rule does not hold.
  EXPECT_FALSE(rule.addParameterFilter("1", true));
  EXPECT_EQ(browserTestValues(rule), (std::vector<std::string>{"1-"}));
  EXPECT_FALSE(rule.setParameterFilter("2", true));
  EXPECT_EQ(rule.mValues.size(), 1u);
  rule.addParameterFilter(std::vector<double>{0, 5});
  // Both tests must agree. "1" lies within 0 to 5 but is refused by its flag, "2" is not listed
  // and lies within, and "7" is not listed but lies outside.
  EXPECT_FALSE(rule.checkVerifiesRule("1", 1, browserTestNan));
  EXPECT_TRUE(rule.checkVerifiesRule("2", 2, browserTestNan));
  EXPECT_FALSE(rule.checkVerifiesRule("7", 7, browserTestNan));

  rule.clearFilterRule(false);
  EXPECT_TRUE(rule.checkVerifiesRule("1", 1, browserTestNan));
  EXPECT_EQ(rule.mBounds.mMaxReal, 5.0);
  // With "All" off, a text that is not listed is refused even though 1 lies within the bounds.
  rule.setAll(false);
  EXPECT_FALSE(rule.mAllAccepted);
  EXPECT_FALSE(rule.checkVerifiesRule("1", 1, browserTestNan));
  // The full clear also removes the bounds and turns "All" on again, so 100 passes.
  rule.clearFilterRule(true);
  EXPECT_TRUE(rule.mAllAccepted);
  EXPECT_TRUE(std::isnan(rule.mBounds.mMaxReal));
  EXPECT_TRUE(rule.checkVerifiesRule("1", 100, browserTestNan));

  wxBrowserConfiguration c;
  // At this level a missing rule or value is created, unlike in the rule's own setParameterFilter.
  // The second call changes the flag of the same entry, leaving "2+", and an empty text creates
  // the rule without a value.
  EXPECT_TRUE(c.setParameterFilter("vdd", "2", false));
  EXPECT_TRUE(c.setParameterFilter("vdd", "2", true));
  EXPECT_TRUE(c.setParameterFilter("temp", "", true));
  EXPECT_EQ(browserTestNames(c.mRunParameters), (std::vector<std::string>{"vdd", "temp"}));
  EXPECT_EQ(browserTestValues(c.mRunParameters[0]), (std::vector<std::string>{"2+"}));
  EXPECT_TRUE(c.mRunParameters[1].mValues.empty());
  EXPECT_TRUE(c.setSweepVariableFilter("v1", std::vector<double>{0, 1}));
  EXPECT_EQ(c.mSweepVariables.at(0).mBounds.mMaxReal, 1.0);
}

TEST(wxBrowserFilterRulesTest, ChecksThroughPositionMaps) {
  wxBrowserConfiguration c;
  // Rule 0 becomes vdd, refusing "1.5", and rule 1 becomes temp, bounded to 0 to 50.
  c.setParameterFilter("vdd", "1.5", false);
  c.setParameterFilter("temp", std::vector<double>{0, 50});
  c.setSweepVariableFilter("v1", "0.5", false);

  const std::vector<std::pair<std::string, double>> parameters = {{"temp", 27}, {"vdd", 1.5}};
  // The map sends temp to rule 1, where 27 fits, and vdd to rule 9, which does not exist and so
  // cannot refuse it.
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(parameters, {1, 9}, 0));
  EXPECT_FALSE(c.checkVerifiesParameterFilterRules(parameters, {1, 0}, 1));
  EXPECT_FALSE(c.checkVerifiesParameterFilterRules(parameters, {1, 0}));
  // The map is shorter than the parameter list, so vdd has no rule to meet and is accepted.
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(parameters, {1}));
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(parameters, {1, 0}, 2));
  EXPECT_FALSE(c.checkVerifiesParameterFilterRules({{"temp", 99}}, {1}, 0));
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(std::vector<std::pair<std::string, double>>{},
                                                  std::vector<unsigned>{}));

  // Position 0 leads to rule 0, which refuses "0.5". A position past the map, or a map entry
  // without a rule, lets the value pass, as does the unlisted 0.7.
  EXPECT_FALSE(c.checkVerifiesSweepFilterRules("0.5", {0}, 0));
  EXPECT_TRUE(c.checkVerifiesSweepFilterRules("0.5", {0}, 1));
  EXPECT_TRUE(c.checkVerifiesSweepFilterRules("0.5", {3}, 0));
  EXPECT_TRUE(c.checkVerifiesSweepFilterRules("0.7", 0.7, browserTestNan, {0}, 0));

  browserTestData data;
  cCurvePlotDataSection& s = data.section({{"temp", 27.0}, {"vdd", 1.5}}, {});
  // The first list picks run parameters of the section and the second maps them to rules. Picking
  // vdd too makes the check fail, while position 7 has no parameter and is skipped.
  EXPECT_FALSE(c.checkVerifiesParameterFilterRules(s, {0, 1}, {1, 0}));
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(s, {0}, {1, 0}));
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(s, {0, 7}, {1, 0}));
  // Here the rule index is given directly: rule 0 refuses the 1.5 of vdd, and index 2 is past the
  // last rule, so it passes.
  EXPECT_FALSE(c.checkVerifiesParameterFilterRules(s.entries[s.mStepParameters[1]], 0));
  EXPECT_TRUE(c.checkVerifiesParameterFilterRules(s.entries[s.mStepParameters[1]], 2));
}

}  // namespace
