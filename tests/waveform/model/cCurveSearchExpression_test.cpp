/*
 * Searches an in-memory data file with text expressions and checks which curves are found and what
 * is logged. A test fills the file through addSection and then calls search, which evaluates the
 * expression for the candidates of one section, or of the whole file if the section is null. A
 * match is a pair of section identifier and candidate index. Logged texts gather in the sink, so a
 * test can also demand silence or exactly one message.
 */
#include "waveform/model/cCurveSearchExpression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {
namespace {

class cCollectingSink : public cOxLoggerCallBack {
 public:
  void loggerCallBackVirtualLogMessage(unsigned, const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

using match_list = cCurveSearchExpression::match_list;

class cCurveSearchExpressionTest : public ::testing::Test {
 protected:
  void SetUp() override { logger.setLoggerCallBack(&sink); }
  // Two sweep variables and three curves.
  cCurvePlotDataSection* addSection(const std::string& name, const std::vector<std::string>& curves) {
    cCurvePlotDataSection* section = file.addDataSection(name, name + ".csv");
    const cCurvePlotDataType* time = file.addType("t", curvePlotProperties::data_double, curvePlotDataType::dataUnit(2));
    const cCurvePlotDataType* volt = file.addType("v", curvePlotProperties::data_double, "V");
    // Each section gets the same two sweeps, which take the candidate indices 0 and 1. Curve k of
    // the list therefore has the index k + 2.
    section->addSweepVariable(time, "time", 0);
    section->addSweepVariable(time, "temperature", 0);
    for (const std::string& curve : curves) section->addVariable(volt, curve);
    return section;
  }
  match_list search(const std::string& text, const cCurvePlotDataSection* section = nullptr) {
    // The list starts with a leftover entry, so the tests also show that a search replaces old
    // content, even when it finds nothing.
    match_list matches{{1, 1}};
    cCurveSearchExpression::findMatchingCurves(logger, file, section, text, matches);
    return matches;
  }
  cCurvePlotDataFile file;
  cOxLogger logger;
  cCollectingSink sink;
};

TEST_F(cCurveSearchExpressionTest, EmptyRootFindsNothingQuietly) {
  EXPECT_TRUE(search("prop_variable_name =~ \"v.*\"").empty());
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(cCurveSearchExpressionTest, CandidatesAreNumberedSweepsFirst) {
  cCurvePlotDataSection* first = addSection("s1", {"v1", "c2", "v3"});
  cCurvePlotDataSection* second = addSection("s2", {"v10", "x"});
  const uint32_t a = first->mIdentifier, b = second->mIdentifier;
  // In s1 the order is time, temperature, v1, c2, v3, hence 2 and 4 for the names in v; v10 comes
  // third in s2 and gets 2.
  EXPECT_EQ(search("prop_variable_name =~ \"v[0-9]+\""), (match_list{{a, 2}, {a, 4}, {b, 2}}));
  EXPECT_EQ(search("prop_variable_name =~ \"c2\""), (match_list{{a, 3}}));
  EXPECT_EQ(search("prop_variable_name =~ \"t.*\"", second), (match_list{{b, 0}, {b, 1}}));
  EXPECT_EQ(search("prop_section_name !~ \".*s1.*\""), (match_list{{b, 0}, {b, 1}, {b, 2}, {b, 3}}));
  EXPECT_EQ(search("prop_variable_y_axis_unit =~ \"V\"", first), (match_list{{a, 2}, {a, 3}, {a, 4}}));
  // One element from the first identifier to the first section's, two to the second's.
  const std::string bySection = "[0, 7][size([" + std::to_string(a) + ":prop_section_identifier])]";
  // Indices count from one here: a size of 1 picks the 0, which is no match, and a size of 2 picks
  // the 7, as a nonzero value counts as one. This needs the two identifiers to be consecutive.
  EXPECT_EQ(search(bySection), (match_list{{b, 0}, {b, 1}, {b, 2}, {b, 3}}));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(cCurveSearchExpressionTest, SyntaxErrorIsReportedOnce) {
  // Five sections of three candidates would log fifteen messages if the failure were reported per
  // candidate.
  for (int i = 0; i < 5; ++i) addSection("s" + std::to_string(i), {"v"});
  EXPECT_TRUE(search("prop_variable_name =~").empty());
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Failed to parse search expression."});
}

TEST_F(cCurveSearchExpressionTest, SelfNamedCurveEndsWithoutMatch) {
  addSection("s", {"prop_variable_name", "prop_section_name"});
  // For the first curve the value of prop_variable_name is that very text, so looking it up leads
  // back to itself. The search has to end, and neither curve is found although the pattern fits
  // both names.
  EXPECT_TRUE(search("prop_variable_name =~ \"prop.*\"").empty());
}

// The pattern is evaluated once per candidate in one calculator, so a
// pattern that stores a bigger copy of itself each time must stop at the
// calculator's bounds on the second candidate.
TEST_F(cCurveSearchExpressionTest, SelfAssigningPatternEndsWithoutMatch) {
  cCurvePlotDataSection* section = addSection("s1", {"v1", "v2"});
  EXPECT_TRUE(search("a=-x=a=y=a").empty());
  // A new search works normally afterwards, so nothing of the stopped evaluation carries over.
  EXPECT_EQ(search("prop_variable_name =~ \"v2\""), (match_list{{section->mIdentifier, 3}}));
}

TEST_F(cCurveSearchExpressionTest, NameMatchAgreesWithTheFullEvaluation) {
  // Brackets make the tree go through the evaluator for every candidate.
  addSection("s1", {"v1", "prop_section_name", "prop_variable_name", "V2", "unset"});
  addSection("s2", {"prop_variable_y_axis_unit", "v3"});
  for (const std::string text :
       {"prop_variable_name =~ \"v[0-9]+\"", "prop_variable_name !~ \"v[0-9]+\"", "PROP_VARIABLE_NAME =~ \"V2\"",
        "prop_variable_name =~ \"(\"", "prop_variable_name =~ \"s.*\"", "prop_variable_name !~ \"prop.*\"",
        "unset =~ \"un.*\"", "prop_variable_y_axis_unit =~ \"V\"", "prop_section_name =~ \".*s2.*\""}) {
    SCOPED_TRACE(text);
    // The two ways are compared with each other, not with a fixed list, which also covers the
    // unbalanced pattern, the upper-case property name and curves named like a property.
    EXPECT_EQ(search(text), search("(" + text + ")"));
  }
}

}  // namespace
}  // namespace ox3
