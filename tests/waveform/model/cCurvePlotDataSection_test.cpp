/*
 * Builds sections in memory and checks how they name themselves, keep curves and properties, mark
 * changes on reload and convert their data. Sweeps hold x values shared by the curves; sparse
 * curves store positions into a sweep, while x/y curves carry their own x. Conversions therefore
 * have to keep sweep and curves in step, which several tests check by reading both afterwards.
 * Where a test pushes values, it sets mayGrow first. Tests whose conversions need new types work
 * on a cCurvePlotDataFile, which supplies the types and sections.
 */
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace ox3;
using namespace ox3::curvePlotProperties;
using namespace ox3::curvePlotDataSection;

TEST(cCurvePlotDataSectionTest, AnalysisKinds) {
  cCurvePlotDataSection section("sec", nullptr, 100);
  EXPECT_EQ(section.mAnalysisType, unknown_analysis);
  EXPECT_EQ(section.analysisTypeString(), "");
  EXPECT_EQ(section.mNextUniqueCurveNameIndex, 1u);
  EXPECT_EQ(stringToType("TRANSIENT"), tran);
  // The two directions are not symmetric: typeToString writes this name, but stringToType does not
  // take it back.
  EXPECT_EQ(stringToType("info.subcircuits"), unknown_analysis);
  EXPECT_EQ(typeToString(info_subcircuits), "info.subcircuits");
  // A value without a name gives an empty text, the same answer as for unknown_analysis.
  EXPECT_EQ(typeToString(static_cast<analysisType>(40)), "");
  EXPECT_TRUE(section.setAnalysisType("Ext"));
  EXPECT_EQ(section.mAnalysisType, extract);
  // A failed call does not keep the former type: extract is replaced by unknown_analysis.
  EXPECT_FALSE(section.setAnalysisType("nothing"));
  EXPECT_EQ(section.mAnalysisType, unknown_analysis);
}

TEST(cCurvePlotDataSectionTest, CompleteNames) {
  cFileDbSupport file("sim");
  cCurvePlotDataSection section("sec", file, 100);
  section.mShowSectionName = section.mShowAnalysisType = true;
  section.mAnalysisType = tran;
  section.mAlterIndex = 2;
  section.mStepIndex = 3;
  section.mAdditionalDifferentiatorIndex = 1;
  // Parts are joined by " - " in a fixed order: file, section, analysis type, alter, run, and the
  // differentiator in parentheses.
  EXPECT_EQ(section.completeName(false), "sim - sec - tran - alter 2 - run 3 - (1)");
  section.pushBackStepParameter("vdd", 1.5);
  section.pushBackStepParameter("t", 2.0);
  // With true, the step parameters take the place of "run 3"; addRunParametersToName below can
  // write both.
  EXPECT_EQ(section.completeName(true), "sim - sec - tran - alter 2 - vdd = 1.5,t = 2 - (1)");
  std::ostringstream both;
  section.addRunParametersToName(both, true, true);
  EXPECT_EQ(both.str(), "run 3, vdd = 1.5,t = 2");
  EXPECT_EQ(section.completeName({false, false, false, false, false}, false), "");
  // With just the differentiator asked for, the plain word "section" stands in front of it, not
  // this section's name "sec".
  EXPECT_EQ(section.completeName({false, false, false, false, true}, false), "section - (1)");
  EXPECT_EQ(section.completeName({true, false, true, false, false}, false), "sim - sec - alter 2");
  // The fifth flag is left out here and acts as true, since completeName(false) ends in the
  // differentiator.
  EXPECT_EQ(section.completeName({true, true, true, true}, false), section.completeName(false));

  cCurvePlotDataSection bare("", nullptr, 101);
  bare.mShowAnalysisType = true;
  // Empty parts do not suppress the separator. The calls after this one show that a null file is
  // allowed and gives db_none, an empty name and false.
  EXPECT_EQ(bare.completeName(false), " - ");
  EXPECT_EQ(bare.getDbType(), fileDbSupport::db_none);
  EXPECT_EQ(bare.fileName(), "");
  EXPECT_FALSE(bare.getFlagReloaded());

  cCurvePlotDataSection odd("x", nullptr, 102);
  odd.mStepIndex = 1;
  odd.addProperty(property_temperature, 27.0);
  // mStepParameters holds indices into the section's own property entries, so 0 means the
  // temperature added just above. That entry contributes no text, and "run 1" does not step in for
  // it, so the name ends after the separator.
  odd.mStepParameters.push_back(0);
  EXPECT_EQ(odd.completeName(true), "x - ");
}

TEST(cCurvePlotDataSectionTest, MarksCountersAndReloadBits) {
  cFileDbSupport file("f", fileDbSupport::db_tool_box);
  cCurvePlotDataSection section("s", file, 100);
  // At zero the counter refuses to go down and stays at 0 instead of turning negative.
  EXPECT_FALSE(section.decrementReferenceCounter());
  EXPECT_EQ(section.mReferenceCounter, 0);
  // With no variables the answer is true, so it does not prove that there is something to close.
  EXPECT_TRUE(section.checkAllVariablesMustClose());
  EXPECT_FALSE(section.clearCurvesInToolBoxSection());
  section.setReloadNewSection(true);
  // The new-section mark is set beforehand, so the 55 below is the state after both calls.
  section.initForReload(false);
  EXPECT_EQ(section.mReloadFlags, 55u);
  section.setFlagReloaded(true);
  EXPECT_EQ(section.mReloadFlags, 55u);
  // Not a mirror of the call with true: true left the bits at 55, false wipes them all. The
  // must-close mark is still set afterwards, so it does not depend on these bits.
  section.setFlagReloaded(false);
  EXPECT_EQ(section.mReloadFlags, 0u);
  EXPECT_TRUE(section.checkMustClose());
  section.setFlagMustClose(false);
  EXPECT_FALSE(section.checkSomethingChanged());
  // A changed value alone does not make checkSomethingChanged true here.
  section.setReloadValueChanged(true);
  EXPECT_FALSE(section.checkSomethingChanged());
  section.setReloadFlag(33, true);  // bit 1: variables added
  EXPECT_TRUE(section.checkReloadVariablesAdded());

  cCurvePlotDataType doubles("v", data_double, curvePlotDataType::volt);
  section.addVariable(&doubles, "a");
  // One referenced curve is enough to make the section count as referred to and to keep its curves
  // from being cleared, although the section's own counter is 0. Once the count is back at 0, the
  // clearing succeeds and empties mVariables.
  section.mVariables[0].referenceCount = 1;
  EXPECT_TRUE(section.checkIsReferedTo());
  EXPECT_FALSE(section.clearCurvesInToolBoxSection());
  section.mVariables[0].referenceCount = 0;
  EXPECT_TRUE(section.clearCurvesInToolBoxSection());
  EXPECT_TRUE(section.mVariables.empty());
}

TEST(cCurvePlotDataSectionTest, CurvesNamesAndProperties) {
  cCurvePlotDataType doubles("v", data_double, curvePlotDataType::volt);
  cCurvePlotDataSection section("s", nullptr, 100);
  // A free name comes back unchanged and uses up no number.
  EXPECT_EQ(section.generateUniqueCurveName("v"), "v");
  EXPECT_EQ(section.mNextUniqueCurveNameIndex, 1u);
  EXPECT_EQ(section.addVariable(&doubles, "v"), 0u);
  EXPECT_EQ(section.addVariable(&doubles, "v_1"), 1u);
  // "v" and "v_1" are both taken, so the search goes from 1 to 2. The counter then stands at 3,
  // one past the number given out.
  EXPECT_EQ(section.generateUniqueCurveName("v"), "v_2");
  EXPECT_EQ(section.mNextUniqueCurveNameIndex, 3u);
  // A miss creates the sweep: the first call adds index 0 and the second finds it again. The last
  // argument is part of the match, so the same name with 0 instead of 1 makes a second sweep.
  EXPECT_EQ(section.findSweepVariable(&doubles, "time", 1), 0u);
  EXPECT_EQ(section.findSweepVariable(&doubles, "time", 1), 0u);
  EXPECT_EQ(section.findSweepVariable(&doubles, "time", 0), 1u);

  cCurvePlotProperties none;
  // An empty list creates no record, so callers of getCurvePropertyPtr must expect null.
  section.addCurveProperties(0, none);
  EXPECT_EQ(section.getCurvePropertyPtr(0), nullptr);
  cCurvePlotProperties some;
  some.addProperty(property_color, std::string("red"));
  section.addCurveProperties(0, some);
  cCurvePlotProperties* record = section.getCurvePropertyPtr(0);
  ASSERT_NE(record, nullptr);
  // Enough additions to make the curve container grow well past its first size; the pointer taken
  // above must still be the curve's record.
  for (int i = 0; i < 40; ++i) section.addVariable(&doubles, "more");
  EXPECT_EQ(section.getCurvePropertyPtr(0), record);  // records survive the curves' growth
  EXPECT_EQ(section.mVariables[0].findProperty(property_color)->text, "red");
  // Removing empties the record but leaves it in place, so the old pointer can still be read.
  // After clearCurveProperties the curve has no record, and the old pointer is not used again.
  section.removeCurveProperties(0);
  EXPECT_EQ(record->getNbOfProperties(), 0u);
  section.clearCurveProperties();
  EXPECT_EQ(section.getCurvePropertyPtr(0), nullptr);

  section.pushBackStepParameter("a", 1.0);
  section.pushBackStepParameter("b", std::string("x"));
  std::vector<cProperty> listed;
  // The list is appended to, not replaced: two parameters listed twice give 4. A caller reusing a
  // vector has to clear it first.
  section.computeListOfStepParameters(listed);
  section.computeListOfStepParameters(listed);
  EXPECT_EQ(listed.size(), 4u);
  // Setting replaces the old parameters and also takes their entries out of the section's
  // properties. Of "a", "b" and "c" just "c" is left, hence one property in all.
  section.setStepParameters({{"c", 3.0}});
  ASSERT_EQ(section.mStepParameters.size(), 1u);
  EXPECT_EQ(section.entries[section.mStepParameters[0]].name, "c");
  EXPECT_EQ(section.getNbOfProperties(), 1u);
}

// Sets a size and writes no values; the matrix arithmetic below needs nothing but the counts.
void fillSweep(cCurvePlotDataSection& section, unsigned sweep, unsigned count) {
  section.mSweepVariables[sweep].setSize(count);
}

TEST(cCurvePlotDataSectionTest, SweepMatrixArithmetic) {
  cCurvePlotDataType doubles("x", data_double, curvePlotDataType::second);
  cCurvePlotDataSection section("s", nullptr, 100);
  section.addSweepVariable(&doubles, "a", 0);
  EXPECT_EQ(section.computeNbOfCutsPerCurve(), 1u);
  section.addSweepVariable(&doubles, "b", 0);
  fillSweep(section, 0, 4);
  fillSweep(section, 1, 3);
  // The last sweep in the order runs along the curve and the others select a cut. With sizes 4 and
  // 3 and order {0, 1} there are 4 cuts of 3 points.
  EXPECT_EQ(section.computeNbOfCutsPerCurve({0, 1}), 4u);
  unsigned product = 0;
  // Curve 2 starts after two blocks of 4 cuts, and cut 3 is added: 2 * 4 + 3 = 11. product returns
  // the 4 cuts per curve.
  EXPECT_EQ(section.computeSweepMatrixCurveIndex(2, {0, 1}, {3, 0}, product), 11u);
  EXPECT_EQ(product, 4u);
  std::vector<unsigned> cut;
  EXPECT_TRUE(section.computeSweepIndicesForCut(3, {0, 1}, cut));
  EXPECT_EQ(cut, (std::vector<unsigned>{3, 0}));
  // Valid cuts are 0 to 3. A cut beyond them returns false and leaves zeros, not the indices of
  // the former call, so the result must be checked before cut is used.
  EXPECT_FALSE(section.computeSweepIndicesForCut(4, {0, 1}, cut));
  EXPECT_EQ(cut, (std::vector<unsigned>{0, 0}));

  cCurvePlotDataSection three("t", nullptr, 101);
  for (unsigned size : {2u, 5u, 7u}) {
    std::string name(1, 's');
    name.append(std::to_string(size));
    fillSweep(three, three.addSweepVariable(&doubles, name, 0), size);
  }
  // The sweeps have sizes 2, 5 and 7. Sweep 2 is last and runs along the curve, which leaves 5 * 2
  // = 10 cuts.
  EXPECT_EQ(three.computeNbOfCutsPerCurve({1, 0, 2}), 10u);
  // The indices are listed by sweep number, not by place in the order. Sweep 0, next to the last
  // in the order, varies fastest: 3 * 2 + 1 = 7. The way back gives 7 / 2 = 3 for sweep 1 and the
  // remainder 1 for sweep 0.
  EXPECT_EQ(three.computeSweepMatrixCurveIndex(0, {1, 0, 2}, {1, 3, 0}, product), 7u);
  EXPECT_TRUE(three.computeSweepIndicesForCut(7, {1, 0, 2}, cut));
  EXPECT_EQ(cut, (std::vector<unsigned>{1, 3, 0}));
}

// x values of a logic-vector curve are merged into the sweep in one pass.
TEST(cCurvePlotDataSectionTest, LogicVectorIndexesTheSweep) {
  cCurvePlotDataType doubles("x", data_double, curvePlotDataType::second);
  cCurvePlotDataType logic("bus", sparse_logic_vector, curvePlotDataType::logic_state, 2);
  cCurvePlotDataSection section("s", nullptr, 100);
  section.addSweepVariable(&doubles, "time", 0);
  section.mSweepVariables[0].mayGrow = true;
  section.mSweepVariables[0].pushBackValues({0, 1, 2});
  const unsigned curve = section.addVariable(&logic, "bus");
  section.mVariables[curve].mayGrow = true;
  for (double x : {0.5, 2.0, 3.0}) section.mVariables[curve].pushBackSparseValueVectorPair(x, "01", 2);
  cCurvePlotDataType sparseLogic("l", ox3::curvePlotProperties::sparse_logic, curvePlotDataType::logic_state);
  const unsigned other = section.addVariable(&sparseLogic, "l");
  section.mVariables[other].mayGrow = true;
  // This curve refers to the sweep by position and is filled before the conversion, so its
  // positions must move along when x values are inserted.
  section.mVariables[other].pushBackSparseValuePair<unsigned char>(0, '0');
  section.mVariables[other].pushBackSparseValuePair<unsigned char>(2, '1');
  ASSERT_TRUE(section.convertParameterizedDataToSparse(curve));
  const double* sweep = section.mSweepVariables[0].doubleValues();
  // 0.5 and 3 are new and 2 is already there, so three x values make the sweep grow by two, and it
  // stays sorted without duplicates.
  EXPECT_EQ(std::vector<double>(sweep, sweep + 5), (std::vector<double>{0, 0.5, 1, 2, 3}));
  const unsigned long long expected[] = {1, 3, 4};
  for (unsigned i = 0; i < 3; ++i) {
    unsigned long long position;
    // An item is an 8-byte position followed by two state characters, 10 bytes in all. Item 1 thus
    // starts at byte 10, which is not aligned for an 8-byte integer, so the bytes are copied out.
    std::memcpy(&position, section.mVariables[curve].data + i * 10, 8);
    EXPECT_EQ(position, expected[i]);
  }
  unsigned long long position = 0;
  unsigned char value = 0;
  section.mVariables[other].getSparseValuePair(1, position, value);
  // Inserting 0.5 ahead of it moved position 2 to 3; the 3 added at the end moved nothing.
  EXPECT_EQ(position, 3u);  // still the x value 2

  cCurvePlotDataSection empty("e", nullptr, 101);
  empty.addSweepVariable(&doubles, "time", 0);
  // Starts with a leftover entry, so that finding it empty afterwards shows the call resets the
  // list. Values that fill an empty sweep are not reported as inserted.
  std::vector<unsigned> inserted{9};
  cCurvePlotVariable fresh(nullptr, &logic, "b");
  fresh.mayGrow = true;
  for (double x : {1.0, 2.0, 4.0}) fresh.pushBackSparseValueVectorPair(x, "10", 2);
  EXPECT_TRUE(empty.convertDoubleParameterizedLogicVectorToSparse(fresh, empty.mSweepVariables[0], inserted));
  EXPECT_TRUE(inserted.empty());
  EXPECT_EQ(empty.mSweepVariables[0].doubleValues()[2], 4.0);

  cCurvePlotDataType discrete("d", sparse_discrete, curvePlotDataType::no_unit);
  const unsigned d = section.addVariable(&discrete, "d");
  section.mVariables[d].mayGrow = true;
  section.mVariables[d].pushBackSparseValuePair<unsigned char>(2, 7);
  // The sweep now has 5 values, so its last position is 4. The curve ends at 2 and gets a second
  // item with the same value 7 at position 4. The next call finds the end covered, adds nothing
  // and still returns true.
  EXPECT_TRUE(section.duplicateLastValueIfNecessary(section.mVariables[d]));
  EXPECT_TRUE(section.duplicateLastValueIfNecessary(section.mVariables[d]));
  EXPECT_EQ(section.mVariables[d].size(), 2u);
  section.mVariables[d].getSparseValuePair(1, position, value);
  EXPECT_EQ(position, 4u);
  EXPECT_EQ(value, 7);
}

// Position-x curves take the values of the single sweep as their own x;
// the sweep goes only when no other curve needs it.
TEST(cCurvePlotDataSectionTest, SparseCurvesBecomeXYCurves) {
  cCurvePlotDataFile root;
  const cCurvePlotDataType* doubles = root.addType("v", data_double, curvePlotDataType::volt);
  const cCurvePlotDataType* seconds = root.addType("t", data_double, curvePlotDataType::second);
  // Each call adds another section with two sparse curves over the same three x values. The dense
  // curve, if wanted, is added after the conversions and so keeps depending on the sweep.
  auto section = [&](bool withDense) {
    cCurvePlotDataSection* s = root.addDataSection("s", "f");
    s->addSweepVariable(seconds, "time", 0);
    s->mSweepVariables[0].mayGrow = true;
    s->mSweepVariables[0].pushBackValues({0.5, 1.5, 2.5});
    for (int k = 0; k < 2; ++k) {
      const unsigned i = s->addVariable(doubles, "v" + std::to_string(k));
      s->mVariables[i].mayGrow = true;
      s->mVariables[i].pushBackValues({10.0 + k, 20, 30});
      EXPECT_TRUE(s->mVariables[i].convertToSparseCurve(root, 100));
    }
    if (withDense) s->addVariable(doubles, "dense");
    return s;
  };
  cCurvePlotDataSection* all = section(false);
  ASSERT_TRUE(all->convertSparseVariablesToParameterizedVariables(root));
  EXPECT_TRUE(all->mSweepVariables.empty());
  EXPECT_EQ(all->mVariables[1].getDataType(), parameterized_double);
  EXPECT_EQ(all->mVariables[1].xType, seconds);
  // The x values stand together at the front of the buffer, so index 2 is the third x, 2.5, and
  // not a y value.
  EXPECT_EQ(all->mVariables[1].values<double>()[2], 2.5);

  cCurvePlotDataSection* mixed = section(true);
  ASSERT_TRUE(mixed->convertSparseVariablesToParameterizedVariables(root));
  EXPECT_EQ(mixed->mSweepVariables.size(), 1u);
  EXPECT_EQ(mixed->mVariables[0].getDataType(), parameterized_double);

  cCurvePlotDataSection* two = section(false);
  // With a second sweep the call refuses and leaves the curves in their sparse type, not half
  // converted.
  two->addSweepVariable(seconds, "other", 0);
  EXPECT_FALSE(two->convertSparseVariablesToParameterizedVariables(root));
  EXPECT_EQ(two->mVariables[0].getDataType(), data_type(36));

  // Integer kinds become real for sweeps and curves alike.
  cCurvePlotDataSection* integers = root.addDataSection("i", "f");
  integers->addSweepVariable(root.addType("n", data_type(11), curvePlotDataType::second), "n", 0);
  integers->addVariable(root.addType("c", data_type(9), curvePlotDataType::volt), "c");
  integers->convertIntVariablesToReal(root);
  EXPECT_EQ(integers->mSweepVariables[0].getDataType(), data_double);
  EXPECT_EQ(integers->mVariables[0].getDataType(), data_double);
}

// Sweeps generated from a start and a step: from given values, and from
// what the section and its curves say.
TEST(cCurvePlotDataSectionTest, GeneratedSweeps) {
  cCurvePlotDataFile root;
  const cCurvePlotDataType* doubles = root.addType("t", data_double, curvePlotDataType::second);
  cCurvePlotDataSection* section = root.addDataSection("s", "f");
  // A start that is not a number is accepted and reads back as 0. The return value is the index of
  // the sweep.
  EXPECT_EQ(section->updateOrCreateArtSweepVariable(doubles, "time", NAN, 1.0, 10), 0);
  ASSERT_EQ(section->mSweepVariables.size(), 1u);
  const cCurvePlotSweepVariable& sweep = section->mSweepVariables[0];
  EXPECT_EQ(sweep.name, "time");
  EXPECT_EQ(sweep.dbSize, 10u);
  EXPECT_EQ(int(sweep.localDbType), 37);
  double start = 0, step = 0;
  sweep.getXStartAndStepOrDefault(start, step);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(step, 1.0);

  // The same name updates sweep 0 with the new start and step. The values are then read through
  // the section again, not through the reference taken before this call.
  section->updateOrCreateArtSweepVariable(doubles, "time", 5.0, 0.5, 4);
  section->mSweepVariables[0].getXStartAndStepOrDefault(start, step);
  EXPECT_EQ(start, 5.0);
  EXPECT_EQ(step, 0.5);

  // Two curves with different steps disagree: nothing changes.
  cCurvePlotDataSection* disagreeing = root.addDataSection("d", "f");
  for (double curveStep : {1.0, 2.0}) {
    const unsigned i = disagreeing->addVariable(doubles, "c");
    cCurvePlotProperties list;
    list.addProperty(property_x_start, 0.0);
    list.addProperty(property_x_step, curveStep);
    disagreeing->addCurveProperties(i, list);
    // Start and size are equal for both curves, so the steps 1 and 2 are the one thing that
    // differs. The call returns -1 and creates no sweep.
    disagreeing->mVariables[i].setDbSize(7);
  }
  EXPECT_EQ(disagreeing->updateOrCreateArtSweepVariable(root), -1);
  EXPECT_TRUE(disagreeing->mSweepVariables.empty());

  // Different x names without starts and steps: the trivial sweep "x".
  cCurvePlotDataSection* named = root.addDataSection("n", "f");
  for (const char* xName : {"freq", "time"}) {
    const unsigned i = named->addVariable(doubles, "c");
    cCurvePlotProperties list;
    list.addProperty(property_x_name, std::string(xName));
    named->addCurveProperties(i, list);
    named->mVariables[i].setDbSize(i == 0 ? 5 : 9);
  }
  std::string xName, xUnit;
  named->mVariables[0].properties->getXNameAndUnit(xName, xUnit);
  // Makes sure the stored name can be read back; otherwise the fallback to "x" could also come
  // from names that were never found.
  ASSERT_EQ(xName, "freq");
  EXPECT_EQ(named->updateOrCreateArtSweepVariable(root), 0);
  ASSERT_EQ(named->mSweepVariables.size(), 1u);
  EXPECT_EQ(named->mSweepVariables[0].name, "x");
  // The sizes are 5 and 9; the sweep takes the larger, so it is long enough for both curves.
  EXPECT_EQ(named->mSweepVariables[0].dbSize, 9u);
  EXPECT_EQ(named->mSweepVariables[0].getDataType(), data_double);
}

// Extremes of what is in memory: closing items are passed by.
TEST(cCurvePlotDataSectionTest, ExtremesOfLoadedCurves) {
  cCurvePlotDataType doubles{"v", data_double, curvePlotDataType::volt};
  cCurvePlotDataType pairs{"p", parameterized_double, curvePlotDataType::volt};
  cCurvePlotDataSection section{"s", nullptr, 100};
  section.addSweepVariable(&doubles, "time", 0);
  section.mSweepVariables[0].mayGrow = true;
  section.mSweepVariables[0].pushBackValues({0, 1, 2});
  for (const char* name : {"a", "closing"}) {
    const unsigned i = section.addVariable(&doubles, name);
    section.mVariables[i].mayGrow = true;
    section.mVariables[i].pushBackValues({3, -1, 2});
  }
  // Index 1 is the curve "closing". It has the same values as "a", so its empty extremes below are
  // due to this mark alone, which has to be set before the computation.
  section.mVariables[1].setFlagMustClose(true);
  const unsigned xy = section.addVariable(&pairs, "xy");
  section.mVariables[xy].mayGrow = true;
  // The numbers are pairs of x and y: (2, 5) and (1, 6). The monotony of such a curve is that of
  // its x, which falls from 2 to 1 while y rises.
  section.mVariables[xy].pushBackParameterizedValues({2, 5, 1, 6});
  section.computeMinMaxValuesOfLoadedCurves();
  EXPECT_EQ(section.mSweepVariables[0].getMaxYValue(), 2.0);
  EXPECT_EQ(section.mSweepVariables[0].monotony, derivedCurveFunction::monotony_strictly_increasing);
  EXPECT_EQ(section.mVariables[0].getMinYValue(), -1.0);
  EXPECT_TRUE(section.mVariables[1].minMaxValues.empty());
  EXPECT_EQ(section.mVariables[xy].monotony, derivedCurveFunction::monotony_strictly_decreasing);
}

}  // namespace
