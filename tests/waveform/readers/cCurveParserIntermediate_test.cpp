/*
 * Tests the layer between file readers and the curve model, above all reloading, where old
 * sections and curves are refilled in place instead of being created again. A reader makes a
 * section current, lists its variables as indices in mReloadFillOrder, turns these into pointers
 * in mFillOrder and pushes values through them. On a reload the old sections wait, marked for
 * closing, in mSectionsToReload; finding a section or curve again takes its mark away, and what
 * stays marked has vanished from the file. The data lives in root, so it outlasts the layer that
 * read it.
 */
#include "waveform/readers/cCurveParserIntermediate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "base/cExceptions.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;

// A reader's side of the layer: one section of curves filled row by row,
// the first name being the sweep.
class cCurveParserIntermediateTest : public ::testing::Test {
 protected:
  cCurvePlotDataFile root;
  cCurvePlotParserOptions options;
  // Initialized from root, so root must be declared before it.
  const cCurvePlotDataType* real = root.addType("v", data_double, curvePlotDataType::volt);

  void readSection(cCurveParserIntermediate& layer, const std::string& name, const std::vector<std::string>& curves,
                   const std::vector<std::vector<double>>& rows) {
    // Drops the order and the search start left from the section before.
    layer.clearReloadFillOrder();
    if (layer.mFlagReload)
      layer.findExistingDataSectionOrCreateNewOne(name, layer.mFileName);
    else
      layer.createNewDataSection(name, layer.mFileName);
    layer.mDataSection->setName(name);
    // On a reload this keeps the existing sweep variable, which is then refilled.
    layer.mDataSection->mSweepVariables.resize(1);
    layer.mDataSection->mSweepVariables[0].setType(real);
    layer.mDataSection->mSweepVariables[0].name = curves[0];
    // Order entries number the sweep variables first and the curves after them, so 0 is the sweep
    // here and the first curve is 1.
    layer.appendToReloadFillOrder(0);
    for (size_t i = 1; i < curves.size(); ++i) layer.pushVariableToFillOrder(real, curves[i]);
    // Comes after the last curve is added, because it turns the indices into pointers to the
    // variables. The buffers get room for exactly these rows and may not grow.
    layer.createFillOrderFromReloadFillOrder(false, static_cast<unsigned>(rows.size()));
    for (const auto& row : rows)
      for (size_t k = 0; k < row.size(); ++k) layer.mFillOrder[k]->pushBackValue(row[k]);
  }

  std::vector<cCurvePlotDataSection*> sectionsOf(const std::string& file) {
    std::vector<cCurvePlotDataSection*> list;
    unsigned marked = 0;
    root.getListOfAssociatedSections(root.findDbSupportPtr(file), list, true, marked);
    return list;
  }

  // The reload entry of a reader: the old sections, marked, in order.
  void startReload(cCurveParserIntermediate& layer, const std::string& file) {
    // Must run before readSection, which picks the reuse path by this flag.
    layer.mFlagReload = true;
    layer.mFileName = file;
    layer.mSectionsToReload = sectionsOf(file);
    // Puts the closing mark on each old section; the tests check where it is taken off.
    for (auto* section : layer.mSectionsToReload) section->initForReload(true);
  }
};

TEST_F(cCurveParserIntermediateTest, ReloadReusesSectionsAndCurvesInPlace) {
  {
    cCurveParserIntermediate layer(root, options);
    layer.mFileName = "f.raw";
    readSection(layer, "tran", {"time", "a", "b", "c"}, {{0, 1, 2, 3}, {1, 4, 5, 6}});
    readSection(layer, "ac", {"freq", "x"}, {{1, 7}});
    EXPECT_EQ(&layer.dbSupport(), root.findDbSupportPtr("f.raw"));
  }
  const auto before = sectionsOf("f.raw");
  ASSERT_EQ(before.size(), 2u);
  // Kept as an address, to show that the reload fills this very object and not an equal one.
  const cCurvePlotVariable* b = &before[0]->mVariables[1];

  // Unchanged file with one section more: old sections in order, no new
  // curve, the values refilled into the same objects.
  cCurveParserIntermediate layer(root, options);
  startReload(layer, "f.raw");
  // One row more than before, and 9 in place of 6, so values left from the first read would be
  // noticed.
  readSection(layer, "tran", {"time", "a", "b", "c"}, {{0, 1, 2, 3}, {1, 4, 5, 9}, {2, 0, 0, 0}});
  EXPECT_EQ(layer.mDataSection, before[0]);
  EXPECT_FALSE(before[0]->checkReloadNewSection());
  // The curves came in their old order, and each one found moved the start on by one.
  EXPECT_EQ(layer.mClosingVariableStart, 3u);
  readSection(layer, "ac", {"freq", "x"}, {{1, 7}});
  EXPECT_EQ(layer.mDataSection, before[1]);
  readSection(layer, "noise", {"freq", "n"}, {{1, 2}});
  // No old section was left for "noise", so it is created and flagged as new.
  EXPECT_TRUE(layer.mDataSection->checkReloadNewSection());
  EXPECT_TRUE(layer.mSectionsToReload.empty());

  // Three and not four, since "time" is a sweep variable.
  ASSERT_EQ(before[0]->mVariables.size(), 3u);
  EXPECT_EQ(&before[0]->mVariables[1], b);
  EXPECT_EQ(before[0]->mVariables[2].size(), 3u);
  EXPECT_EQ(before[0]->mVariables[2].doubleValues()[1], 9.0);
  EXPECT_EQ(before[0]->mSweepVariables[0].doubleValues()[2], 2.0);
  for (const auto& curve : before[0]->mVariables) EXPECT_FALSE(curve.checkMustClose());
}

TEST_F(cCurveParserIntermediateTest, VanishedCurvesAndSectionsStayMarked) {
  {
    cCurveParserIntermediate layer(root, options);
    layer.mFileName = "g.raw";
    readSection(layer, "s1", {"t", "a", "b", "c", "d"}, {{0, 1, 2, 3, 4}});
    readSection(layer, "s2", {"t", "z"}, {{0, 1}});
  }
  const auto before = sectionsOf("g.raw");
  cCurveParserIntermediate layer(root, options);
  startReload(layer, "g.raw");
  layer.clearReloadFillOrder();
  layer.findExistingDataSectionOrCreateNewOne("s1", "g.raw");
  // The result is the index among the section's curves, without the sweep variables.
  EXPECT_EQ(layer.pushVariableToFillOrder(real, "a"), 0u);
  EXPECT_EQ(layer.mClosingVariableStart, 1u);
  // "b" vanished: the start stays at it while "c" and "d" are still found.
  EXPECT_EQ(layer.pushVariableToFillOrder(real, "c"), 2u);
  EXPECT_EQ(layer.mClosingVariableStart, 1u);
  EXPECT_EQ(layer.pushVariableToFillOrder(real, "d"), 3u);
  // "e" did not exist, so it goes behind the four old curves and carries no closing mark.
  EXPECT_EQ(layer.pushVariableToFillOrder(real, "e"), 4u);
  EXPECT_TRUE(before[0]->mVariables[1].checkMustClose());
  EXPECT_FALSE(before[0]->mVariables[4].checkMustClose());
  // The file lost its second section: it stays listed and marked.
  ASSERT_EQ(layer.mSectionsToReload.size(), 1u);
  EXPECT_EQ(layer.mSectionsToReload[0], before[1]);
  EXPECT_TRUE(before[1]->checkMustClose());
}

TEST_F(cCurveParserIntermediateTest, SectionFormsByKindAndPosition) {
  cCurveParserIntermediate first(root, options);
  first.mFileName = "k.pwf";
  first.createNewDataSection("a", "k.pwf")->mAnalysisType = curvePlotDataSection::tran;
  first.createNewDataSection("b", "k.pwf")->mAnalysisType = curvePlotDataSection::ac;
  const auto old = sectionsOf("k.pwf");

  cCurveParserIntermediate layer(root, options);
  startReload(layer, "k.pwf");
  // The property tells the lookup forms apart: finding by position keeps it, finding by name and
  // kind clears it below.
  old[1]->addProperty(property_temperature, 27.0);
  // False means that an old section was reused. The position decides here, not the name, and the
  // list keeps its length, unlike in the other forms.
  EXPECT_FALSE(layer.findExistingDataSectionOrCreateNewOne(1, "x", "k.pwf"));
  EXPECT_EQ(layer.mDataSection, old[1]);
  EXPECT_FALSE(old[1]->checkMustClose());
  EXPECT_EQ(layer.mSectionsToReload.size(), 2u);
  EXPECT_EQ(old[1]->entries.size(), 1u);  // the positional form keeps properties
  // A position past the list leaves no section current, rather than the one found before.
  layer.findExistingDataSection(5);
  EXPECT_EQ(layer.mDataSection, nullptr);
  // Position 2 is one past the two old sections, so a new one is made.
  EXPECT_TRUE(layer.findExistingDataSectionOrCreateNewOne(2, "c", "k.pwf"));
  EXPECT_TRUE(layer.mDataSection->checkReloadNewSection());

  // No section is called "x"; the one of kind ac is taken and leaves the list.
  EXPECT_FALSE(layer.findExistingDataSectionOrCreateNewOne("x", "k.pwf", curvePlotDataSection::ac));
  EXPECT_EQ(layer.mDataSection, old[1]);
  EXPECT_TRUE(old[1]->entries.empty());
  // There is no section of kind dc, so the one still waiting is reused although its kind is tran.
  EXPECT_FALSE(layer.findExistingDataSectionOrCreateNewOne(root.findDbSupport("k.pwf"), curvePlotDataSection::dc));
  EXPECT_EQ(layer.mDataSection, old[0]);
  // With the list used up a section is created, but this form does not flag it as new.
  EXPECT_TRUE(layer.findExistingDataSectionOrCreateNewOne(root.findDbSupport("k.pwf"), curvePlotDataSection::dc));
  EXPECT_FALSE(layer.mDataSection->checkReloadNewSection());

  // Only when no section is current, and the record takes the kind.
  cCurveParserIntermediate again(root, options);
  startReload(again, "k.pwf");
  again.createNewDataSectionIfItDoesNotExist("a", "k.pwf", fileDbSupport::db_nutmeg_ascii);
  EXPECT_EQ(again.mDataSection, sectionsOf("k.pwf")[0]);
  EXPECT_EQ(root.findDbSupport("k.pwf").dbType, fileDbSupport::db_nutmeg_ascii);
  cCurvePlotDataSection* current = again.mDataSection;
  // A section is current already, so the call changes nothing, even though the name is another.
  again.createNewDataSectionIfItDoesNotExist("b", "k.pwf", fileDbSupport::db_nutmeg_ascii);
  EXPECT_EQ(again.mDataSection, current);

  cCurveParserIntermediate fresh(root, options);
  fresh.createNewDataSectionIfItDoesNotExist("t", "tool", fileDbSupport::db_tool_box);
  EXPECT_TRUE(fresh.mDataSection->checkReloadNewSection());
  // The new section stands at the front of root's list, ahead of the older ones from k.pwf.
  EXPECT_EQ(&root.sections.front(), fresh.mDataSection);
}

TEST_F(cCurveParserIntermediateTest, FillOrderBuilders) {
  cCurveParserIntermediate layer(root, options);
  layer.mFileName = "m";
  cCurvePlotDataSection* section = layer.createNewDataSection("s", "m");
  layer.createFillOrderFromReloadFillOrder(true, 4, 3);  // empty order: nothing to check
  EXPECT_TRUE(layer.mFillOrder.empty());
  section->mSweepVariables.resize(2);
  // Entered in reverse, to show that mFillOrder follows this order and not that of the section.
  layer.appendToReloadFillOrder(1);
  layer.appendToReloadFillOrder(0);
  // Both entries name sweep variables, which the default last argument does not accept. The
  // exception leaves mFillOrder empty.
  EXPECT_THROW(layer.createFillOrderFromReloadFillOrder(false, 2), cLoggedException);
  EXPECT_TRUE(layer.mFillOrder.empty());
  // k beyond the entries: every entry names a sweep variable.
  layer.createFillOrderFromReloadFillOrder(false, 2, 2);
  ASSERT_EQ(layer.mFillOrder.size(), 2u);
  EXPECT_EQ(layer.mFillOrder[0], &section->mSweepVariables[1]);
  EXPECT_EQ(layer.mFillOrder[0]->getAllocatedSize(), 2u);
  EXPECT_FALSE(layer.mFillOrder[0]->mayGrow);

  layer.clearReloadFillOrder();
  // Unlike pushVariableToFillOrder this does not add the curve to the order. It returns 0, and the
  // two sweep variables in front make that entry 2.
  const unsigned a = layer.findOrCreateClosingNextVariable(real, "a");
  layer.appendToReloadFillOrder(2 + a);
  layer.appendToReloadFillOrder(0);
  layer.createFillOrderFromReloadFillOrderMatrix(false, 3, true);
  EXPECT_EQ(layer.mFillOrder[0], &section->mVariables[0]);
  EXPECT_EQ(layer.mFillOrder[1], &section->mSweepVariables[0]);
  // A full buffer that may not grow drops; n = 0 keeps the memory.
  for (double v : {1.0, 2.0, 3.0, 4.0}) layer.mFillOrder[0]->pushBackValue(v);
  EXPECT_EQ(layer.mFillOrder[0]->size(), 3u);
  layer.createFillOrderFromReloadFillOrderMatrix(true, 0, true);
  // The values are gone while the room for 3 stays, and the buffer may now grow.
  EXPECT_EQ(layer.mFillOrder[0]->size(), 0u);
  EXPECT_EQ(layer.mFillOrder[0]->getAllocatedSize(), 3u);
  EXPECT_TRUE(layer.mFillOrder[0]->mayGrow);

  section->mSweepVariables.clear();
  // The order {2, 0} was made for two sweep variables and is refused now that there are none.
  EXPECT_THROW(layer.createFillOrderFromReloadFillOrderMatrix(true, 0, true), cLoggedException);
  // Without sweep variables the numbering starts with the curves, so 0 is the first curve.
  layer.mReloadFillOrder = {0};
  layer.createFillOrderFromReloadFillOrderMatrix(true, 0, false);
  EXPECT_EQ(layer.mFillOrder[0], &section->mVariables[0]);
}

TEST_F(cCurveParserIntermediateTest, ReloadFillOrderEdits) {
  cCurveParserIntermediate layer(root, options);
  layer.mReloadFillOrder = {0, 3, 4};
  layer.insertToReloadFillOrder(5, 1);
  EXPECT_EQ(layer.mReloadFillOrder, (std::vector<uint32_t>{0, 5, 4, 5}));
  layer.mReloadFillOrder = {0, 3, 4};
  // Position 3 equals the length, so the value is appended.
  layer.insertToReloadFillOrder(7, 3);
  EXPECT_EQ(layer.mReloadFillOrder, (std::vector<uint32_t>{0, 3, 4, 7}));

  layer.mReloadFillOrder = {0, 2};
  // The answer says whether the value was appended: 0 is taken a second time, while 2, already
  // listed, is not.
  EXPECT_TRUE(layer.pushBackToReloadFillOrder(0));
  EXPECT_FALSE(layer.pushBackToReloadFillOrder(2));
  EXPECT_EQ(layer.mReloadFillOrder, (std::vector<uint32_t>{0, 2, 0}));
  EXPECT_TRUE(layer.checkIsInReloadFillOrder(0));
  // Clearing also resets the start, so that the curve search in the next section begins at its
  // first curve.
  layer.mClosingVariableStart = 4;
  layer.clearReloadFillOrder();
  EXPECT_TRUE(layer.mReloadFillOrder.empty());
  EXPECT_EQ(layer.mClosingVariableStart, 0u);
}

TEST_F(cCurveParserIntermediateTest, StepIndices) {
  cCurveParserIntermediate layer(root, options);
  EXPECT_EQ(layer.getOrCreateStepIndex("temp", 27), 0u);
  EXPECT_EQ(layer.getOrCreateStepIndex("temp", 27), 0u);
  // Values are compared exactly, so even a tiny difference makes a step of its own.
  EXPECT_EQ(layer.getOrCreateStepIndex("temp", 27.0000001), 1u);
  // A list with one pair is the same step as the name and value form.
  EXPECT_EQ(layer.getOrCreateStepIndex({{"temp", 27}}), 0u);
  EXPECT_EQ(layer.getOrCreateStepIndex({{"a", 1}, {"b", 2}}), 2u);
  // The order of the pairs is part of the step: the same two pairs swapped get a new index.
  EXPECT_EQ(layer.getOrCreateStepIndex({{"b", 2}, {"a", 1}}), 3u);
  EXPECT_EQ(layer.getOrCreateStepIndex({{"a", 1}, {"b", 2}}), 2u);
  // NaN is not equal to itself, so an earlier NaN step is never found and each call adds one.
  EXPECT_EQ(layer.getOrCreateStepIndex("n", std::nan("")), 4u);
  EXPECT_EQ(layer.getOrCreateStepIndex("n", std::nan("")), 5u);
  // Numbering starts again at 0, so indices handed out earlier no longer hold.
  layer.clear();
  EXPECT_EQ(layer.getOrCreateStepIndex("x", 1), 0u);
}

TEST_F(cCurveParserIntermediateTest, KeywordsAndComplexPairs) {
  const cCurveParserIntermediate layer(root, options);
  for (const char* s : {"no_symbol", "crosses", "histogram", "automatic", "right_triangles"})
    EXPECT_TRUE(layer.checkStringDefinesLineSymbol(s)) << s;
  EXPECT_FALSE(layer.checkStringDefinesLineSymbol("Crosses"));
  EXPECT_TRUE(layer.checkStringDefinesLineStyle("short_dashed_line"));
  EXPECT_FALSE(layer.checkStringDefinesLineStyle("short dashed line"));
  EXPECT_FALSE(layer.checkStringDefinesLineStyle("circles"));

  struct Colour { const char* text; bool colour; };
  // After '#' the length counts and not the digits: "#zzzzzz" passes with seven characters,
  // "#00ff0" fails with six. Colour names are case-sensitive.
  for (const Colour& c : {Colour{"#00ff00", true}, {"#zzzzzz", true}, {"#00ff0", false}, {"Red", false},
                          {"blue", true}})
    EXPECT_EQ(layer.checkStringDefinesColour(c.text), c.colour) << c.text;

  struct Pair { const char* re; const char* im; bool pairs; const char* name; };
  // The case of "re(" and "im(" is ignored, but the names inside must match exactly, so "Vout" and
  // "vout" do not pair. Two plain names pair when they differ only in case, and the first gives
  // the result. A missing ')' or the prefix "real(" fails.
  for (const Pair& p : {Pair{"RE(vout)", "Im(vout)", true, "vout"}, {"re(x)", "imag", false, ""},
                        {"x1", "X1", true, "x1"}, {"re(Vout)", "im(vout)", false, ""},
                        {"re(vout", "im(vout)", false, ""}, {"real(a)", "im(a)", false, ""}}) {
    std::string name = "untouched";
    EXPECT_EQ(layer.checkNamesDefineRealAndImagPartOfSameCurve(p.re, p.im, name), p.pairs) << p.re;
    // On failure the output name must keep what the caller had in it.
    EXPECT_EQ(name, p.pairs ? p.name : "untouched") << p.re;
  }
}

TEST_F(cCurveParserIntermediateTest, DoublePrecisionOfReloadSections) {
  cCurveParserIntermediate layer(root, options);
  // With no sections to reload the answer is true.
  EXPECT_TRUE(layer.checkReloadSectionsHaveDoublePrecision());
  const cCurvePlotDataType* single = root.addType("f", data_float, curvePlotDataType::volt);
  cCurvePlotDataSection* empty = layer.createNewDataSection("e", "d");
  cCurvePlotDataSection* floats = layer.createNewDataSection("f", "d");
  floats->addVariable(single, "a");
  floats->addVariable(single, "b");
  floats->addVariable(real, "c");
  // The section without curves does not settle the answer. The second one, with two float curves
  // ahead of a double one, makes it false.
  layer.mSectionsToReload = {empty, floats};
  EXPECT_FALSE(layer.checkReloadSectionsHaveDoublePrecision());
}

}  // namespace
