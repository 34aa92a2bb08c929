/*
 * Checks the logic plots share: which curves are admitted, how a complex curve gains a missing
 * part, how the plot's own section of computed curves is created and counted, and what is reported
 * to the page. A plotsRecordingPage stands behind each cPlotWidgetCommon object and keeps the
 * actions and calls it receives, so most checks read those two logs in order. Its onAction hook
 * plays the viewer, either inspecting state while an action is under way or answering it through
 * handled. Tests that need simulated curves are skipped when ngspice is not available.
 */
#include "viewer/plots/cPlotWidgetCommon.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"

namespace {

namespace kinds = ox3::curvePlotProperties;
using ox3::derivedCurveFunction::conversion_angle;
using ox3::derivedCurveFunction::conversion_imaginary;
using ox3::derivedCurveFunction::conversion_magnitude;
using ox3::derivedCurveFunction::conversion_none;
using ox3::derivedCurveFunction::conversion_real;

TEST(cPlotWidgetCommonTest, AdmittedKindsAreTheRealComplexLogicAndDiscreteOnes) {
  const std::vector<std::pair<unsigned, bool>> cases = {
      {kinds::data_float, true},
      {kinds::data_double_complex, true},
      {kinds::data_double_sweep_matrix, true},
      {kinds::parameterized_float_complex, true},
      {kinds::double_algebraic, true},
      {kinds::sparse_logic_vector, true},
      {kinds::sparse_discrete, true},
      {kinds::discrete, true},
      {kinds::float_vector, false},
      {kinds::double_vector, false},
      {kinds::data_uint32_string_sweep_matrix, false},
      {kinds::sparse_double, false},
      {kinds::struct_scalar_double, false},
      {kinds::parameterized_discrete, false},
      {0, false},
  };
  // Names that look related do not share a result: sparse_discrete and discrete pass while
  // parameterized_discrete does not, and sparse_logic_vector passes while sparse_double does not.
  // Kind 0 is refused as well.
  for (const auto& [kind, admitted] : cases)
    EXPECT_EQ(cPlotWidgetCommon::checkCurveCanBePlotted(kind), admitted) << kind;
}

// Plots on ngspice data with a page that records its call-backs.
class cPlotWidgetCommonNgspiceTest : public ox3::test::plotDrawingFixture {
 protected:
  ox3::test::plotsRecordingPage page{&root};
};

// A curve over nested sweeps is refused when judged against its section alone, yet admitted when
// one sweep variable is named with it. An empty description is admitted too, so a true result does
// not prove that there is a curve.
TEST_F(cPlotWidgetCommonNgspiceTest, AdmissionLooksAtTheSweepItIsGiven) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ox3::cCurvePlotDataSection* matrix = simulate(ox3::test::curvesNestedDcCircuit, "dc.raw");
  ASSERT_NE(tran, nullptr);
  ASSERT_NE(matrix, nullptr);
  cPlotWidgetCommon common(guiRoot(), configuration, page);
  EXPECT_TRUE(common.checkCurveCanBePlotted(tran->mVariables[1], *tran));
  EXPECT_TRUE(common.checkCurveCanBePlotted(wxCurveDescription(tran, 1)));
  EXPECT_TRUE(common.checkCurveCanBePlotted(wxCurveDescription()));
  ASSERT_GE(matrix->mSweepVariables.size(), 2u);
  const ox3::cCurvePlotVariable& curve = matrix->mVariables.back();
  EXPECT_FALSE(common.checkCurveCanBePlotted(curve, *matrix));
  EXPECT_TRUE(common.checkCurveCanBePlotted(curve, matrix->mSweepVariables[0], *matrix));
}

// The function's result, changed and index have to be read together. True with changed false means
// the parts are already shown, true with changed true means a free part was filled in, and false
// may still leave index on the curve that could not take the request.
TEST_F(cPlotWidgetCommonNgspiceTest, AShownComplexCurveTakesAMissingPartOrRefuses) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  cPlotWidgetCommon common(guiRoot(), configuration, page);
  wxCurveStyle requested = ox3::test::plainStyle(ox3::test::red);
  requested.realLineWidth = 3;
  const wxCurveDescription description(ac, 2, requested);
  common.curves.push_back(plotData(ac, 1, ox3::test::plainStyle(ox3::test::blue)));
  common.curves.push_back(plotData(ac, 2, ox3::test::plainStyle(ox3::test::blue)));

  // Seeded with values the first call must overwrite: changed has to become false and index has to
  // move from 9 to 1, the position of variable 2 in curves.
  bool changed = true;
  unsigned index = 9;
  EXPECT_TRUE(common.checkIfPlotAlreadyExists(description, conversion_real, conversion_imaginary, changed, index, 2));
  EXPECT_FALSE(changed);
  EXPECT_EQ(index, 1u);
  // Beyond the limit the curve is not seen.
  EXPECT_FALSE(common.checkIfPlotAlreadyExists(description, conversion_real, conversion_imaginary, changed, index, 1));
  EXPECT_EQ(index, 1u);

  // The curve now shows its real part only. A request for magnitude and angle does not fit beside
  // it, so the call refuses although the curve is found at index 1.
  common.curves[1].setImagConversion(conversion_none);
  EXPECT_FALSE(common.checkIfPlotAlreadyExists(description, conversion_magnitude, conversion_angle, changed, index, 2));
  EXPECT_FALSE(changed);
  EXPECT_EQ(index, 1u);

  // Now only the imaginary part is shown, so the real slot is free. The request fills it and
  // brings its own line width of 3 along, where the stored curve had the plain style.
  common.curves[1].setRealConversion(conversion_none);
  common.curves[1].setImagConversion(conversion_imaginary);
  common.addedCurves();
  EXPECT_TRUE(common.checkIfPlotAlreadyExists(description, conversion_real, conversion_none, changed, index, 2));
  EXPECT_TRUE(changed);
  EXPECT_EQ(common.curves[1].realConversion, conversion_real);
  EXPECT_EQ(common.curves[1].curveDescription.curveStyle.realLineWidth, 3);
  // The undo entry describes just the added half: its real conversion is set, while the imaginary
  // one is none although the curve goes on showing that part.
  ASSERT_EQ(common.undoEntries.back().data().size(), 1u);
  EXPECT_EQ(common.undoEntries.back().data()[0].imagConversion, conversion_none);
  EXPECT_EQ(common.undoEntries.back().data()[0].realConversion, conversion_real);
}

TEST_F(cPlotWidgetCommonNgspiceTest, OwnSectionIsReferencedAndComputedCurvesReachTheViewer) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  ox3::cCurvePlotDataSection* own = nullptr;
  {
    // The inner scope ends the object's life before the test does, so that the release of its last
    // section can be checked afterwards.
    cPlotWidgetCommon common(guiRoot(), configuration, page);
    common.plotName = "Analog 1";
    EXPECT_EQ(common.createPostProcessSectionPtr(), nullptr);  // no data root yet
    // Both conditions are needed: a data file in the configuration and page call-backs switched
    // on. With either one missing the result is null.
    configuration.dataFile = &root;
    common.flagPageCallBacks = false;
    EXPECT_EQ(common.createPostProcessSectionPtr(), nullptr);
    common.flagPageCallBacks = true;
    own = common.createPostProcessSectionPtr();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(page.calls.back(), "toolBox Analog 1");
    EXPECT_EQ(own->mReferenceCounter, 1);
    // A second request returns the section already held instead of asking the page for another.
    EXPECT_EQ(common.createPostProcessSectionPtr(), own);

    own->setFlagMustClose(true);
    common.vetoProcessSectionClosing();
    EXPECT_FALSE(own->checkMustClose());

    // A curve of the own section recomputed in place, then a new one.
    const unsigned index = own->addVariable(tran->mVariables[1].type, "plot_1");
    bool reloadedWhileTold = false;
    // Samples the reload mark during action 259, because it is set only while the page is being
    // told and is cleared again by the time the call returns.
    page.onAction = [&](wxZeruZarurereAction& action) {
      if (action.type == 259) reloadedWhileTold = own->mVariables[index].checkWasReloaded();
    };
    // The first argument acts as the number of variables before the computation. With the curve at
    // position 0 the section holds one variable: passing 1 means nothing was added and gives 259,
    // while passing 0 below means the section grew and gives 261 followed by 265.
    common.postProcessCurveAddedOrUpdated(index + 1, "plot_1", "");
    ASSERT_EQ(page.actions.size(), 1u);
    EXPECT_EQ(page.actions[0].type, 259u);
    EXPECT_TRUE(reloadedWhileTold);
    EXPECT_FALSE(own->mVariables[index].checkWasReloaded());

    common.postProcessCurveAddedOrUpdated(index, "plot_1", "Analog 2");
    ASSERT_EQ(page.actions.size(), 3u);
    EXPECT_EQ(page.actions[1].type, 261u);
    EXPECT_EQ(page.actions[1].objectPointer, own);
    EXPECT_EQ(page.actions[2].type, 265u);
    EXPECT_EQ(page.actions[2].plotName, "Analog 2");
    EXPECT_EQ(page.actions[2].getStringArgument(0), own->completeName(false));
    EXPECT_EQ(page.actions[2].getStringArgument(1), "plot_1");

    // Switching sections moves the reference: the old section drops to 0 and the new one rises to
    // 1.
    common.setPostProcessSectionPtr(tran);
    EXPECT_EQ(own->mReferenceCounter, 0);
    EXPECT_EQ(tran->mReferenceCounter, 1);
  }
  EXPECT_EQ(tran->mReferenceCounter, 0);
  configuration.dataFile = nullptr;
}

TEST_F(cPlotWidgetCommonNgspiceTest, StyleChangesReachThePageAndTheStoredStyle) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  cPlotWidgetCommon common(guiRoot(), configuration, page);
  // Symbol 3, real width 4 and imaginary width 2 differ from each other, so each can be recognised
  // at its place among the action's arguments.
  wxCurveStyle style = ox3::test::plainStyle(0x00FF00);
  style.realLineWidth = 4;
  style.imagLineWidth = 2;
  style.realSymbol = curveStyle::symbol_type(3);
  const wxCurveDescription description(tran, 2, style);

  common.styleChangedCommon(description);
  EXPECT_EQ(page.calls.back(), "styleChanged");
  EXPECT_TRUE(page.actions.empty());

  common.flagGlobalStyleChanges = true;
  common.styleChangedCommon(description);
  ASSERT_EQ(page.actions.size(), 1u);
  // Refers into page.actions, so it must not be used after the next recorded action, which may
  // reallocate the vector.
  const wxZeruZarurereAction& global = page.actions[0];
  EXPECT_EQ(global.type, 269u);
  EXPECT_EQ(global.objectPointer, tran);
  ASSERT_EQ(global.intArguments.size(), 9u);
  EXPECT_EQ(global.intArguments[0], 2);
  EXPECT_EQ(global.intArguments[2], 3);
  EXPECT_EQ(global.intArguments[3], 4);
  EXPECT_EQ(global.intArguments[4], 0x00FF00);
  EXPECT_EQ(global.intArguments[7], 2);

  common.adjustGlobalCurveStyle(description);
  ASSERT_EQ(page.actions.size(), 2u);
  // The short form has five arguments and describes the real part only. Its third one stays 0
  // although the style carries symbol 3.
  EXPECT_EQ(page.actions[1].intArguments, (std::vector<int64_t>{2, 0, 0, 4, 0x00FF00}));

  // flagGlobalStyleChanges is still true here, so this switch alone holds back the global actions
  // and the count stays at 2.
  common.flagPageCallBacks = false;
  common.styleChangedCommon(description);
  common.adjustGlobalCurveStyle(description);
  EXPECT_EQ(page.actions.size(), 2u);
}

}  // namespace

namespace {

class cPlotWidgetCommonAlgebraicTest : public ox3::test::plotDrawingFixture {
 protected:
  ox3::test::plotsRecordingPage page{&root};
};

// One object handles all expressions in turn, so the action indices build on each other: the
// broken one sends nothing, "a = 2*x" gives entries 0 and 1, and "a = 3*x" continues at entry 2.
TEST_F(cPlotWidgetCommonAlgebraicTest, ExpressionsOfXBecomeAlgebraicCurvesOfTheOwnSection) {
  guiRoot().setLoggerCallBack(&sink);
  cPlotWidgetCommon common(guiRoot(), configuration, page);
  common.plotName = "Analog 4";
  configuration.dataFile = &root;
  // The viewer answers the plotting request (265) as its plot took the
  // curve or not.
  bool plotTakes = true;
  page.onAction = [&](wxZeruZarurereAction& action) {
    if (action.type == 265u) action.handled = plotTakes;
  };

  wxZeruZarurereAction broken(true, 439u, "a = (2 *");
  EXPECT_FALSE(common.executeAddAlgebraicCurveAction(broken));
  EXPECT_TRUE(sink.has(3, "Syntax error in expression.")) << sink.all();
  EXPECT_FALSE(broken.handled);

  wxZeruZarurereAction named(true, 439u, "a = 2*x");
  ASSERT_TRUE(common.executeAddAlgebraicCurveAction(named)) << sink.all();
  EXPECT_TRUE(named.handled);
  ox3::cCurvePlotDataSection* own = common.postProcessSection;
  ASSERT_NE(own, nullptr);
  ASSERT_EQ(own->mVariables.size(), 1u);
  EXPECT_EQ(own->mVariables[0].name, "a");
  EXPECT_EQ(own->mVariables[0].getDataType(), kinds::double_algebraic);
  ASSERT_EQ(page.actions.size(), 2u);
  EXPECT_EQ(page.actions[0].type, 261u);
  EXPECT_EQ(page.actions[1].type, 265u);
  EXPECT_EQ(page.actions[1].plotName, "Analog 4");
  EXPECT_EQ(page.actions[1].getStringArgument(1), "a");

  // The same name again is recomputed in place; an unnamed one is "plot".
  wxZeruZarurereAction again(true, 439u, "a = 3*x");
  ASSERT_TRUE(common.executeAddAlgebraicCurveAction(again)) << sink.all();
  EXPECT_EQ(own->mVariables.size(), 1u);
  EXPECT_EQ(page.actions[2].type, 259u);
  wxZeruZarurereAction unnamed(true, 439u, "sin(x)");
  ASSERT_TRUE(common.executeAddAlgebraicCurveAction(unnamed)) << sink.all();
  ASSERT_EQ(own->mVariables.size(), 2u);
  EXPECT_EQ(page.actions.back().getStringArgument(1), own->mVariables[1].name);
  // rfind with position 0 can match only at the start, so this tests for the prefix "plot" and
  // leaves the rest of the name open.
  EXPECT_EQ(own->mVariables[1].name.rfind("plot", 0), 0u);

  // A curve the plot does not take is no success: the command fails with
  // the reason the viewer logged.
  plotTakes = false;
  wxZeruZarurereAction refused(true, 439u, "cos(x)");
  EXPECT_FALSE(common.executeAddAlgebraicCurveAction(refused));
  EXPECT_FALSE(refused.handled);
  EXPECT_EQ(page.actions.back().type, 265u);

  wxZeruZarurereAction empty(true, 439u, "");
  EXPECT_FALSE(common.executeAddAlgebraicCurveAction(empty));
  // The hook refers to plotTakes, which is destroyed before common because it was declared later.
  // Clearing it keeps anything sent during common's destruction from reaching a dead variable.
  page.onAction = nullptr;
  guiRoot().setLoggerCallBack(nullptr);
  configuration.dataFile = nullptr;
}

}  // namespace
