/*
 * Drives a plot widget through tool starts, presses, menu entries, commands and GTK dialogs, then
 * compares the annotation lists and stage numbers that result. Tests that need a curve call
 * plotOutput(), which simulates a circuit and makes v(out) curve 0; many expected values come from
 * numpy, so they do not rest on the plot's own arithmetic. A tool test runs in a set order:
 * addAnnotation starts the tool, toolTipAnnotationPress keeps the point found, mouseX and mouseY
 * are set, and startToolTipCounter evaluates the tool again. A dialog test must schedule its
 * answer before the call that opens the dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/gui/gtkTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "tests/viewer/plots/plotsTestSupport.h"
#include "tests/viewer/plots/shownPlotTestSupport.h"
#include "base/cOxLogger.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

namespace {

using namespace singlePlotWidgetImpl;
using singlePlotWidgetAnnotations::wxAnnotation;
namespace annotationKinds = singlePlotWidgetAnnotations;

// A shown plot of 500 x 300 pixels over x 0 ... 10 and y 0 ... 5 on a
// recording page whose tool-box sections live in the fixture's data.
class singlePlotAnnotationsFixture : public ox3::test::shownSinglePlotFixture<500, 300> {
 protected:
  void SetUp() override {
    ox3::test::plotDrawingFixture::SetUp();
    // GTEST_SKIP inside the base SetUp returns from that function alone, so this one has to stop
    // by itself before it works on a plot that was not set up.
    if (IsSkipped()) return;
    configuration.dataFile = &root;
    // Messages logged through the configuration land in sink, where
    // CommandsAnnotateTheNamedCurveAndWarnWhenTheyCannot looks for the warning text.
    configuration.logger.setLoggerCallBack(&sink);
    showPlot("Annotation plot");
    // A fatal assertion inside showPlot ends showPlot but not its caller. Without this check the
    // axis ranges would be set on a plot that is not shown.
    if (HasFatalFailure()) return;
    showTenByFive();
  }
  // The transient run of the RC low pass with v(out) plotted; its index
  // in the plot is 0.
  ox3::cCurvePlotDataSection* plotOutput() {
    // The function returns a pointer, and gtest's ASSERT macros need a void function, so failures
    // come back as nullptr. Callers turn that into a failure with ASSERT_NE before they use the
    // plot.
    ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
    if (tran == nullptr) return nullptr;
    const unsigned out = tran->findVariableIndex("v(out)");
    // A name that is not found shows as an index that is not below the size, so this comparison is
    // the "not found" test. The same comparison is made on computed curves further down.
    if (out >= tran->mVariables.size()) return nullptr;
    wxCurveDescription d(tran, out, ox3::test::plainStyle(ox3::test::red));
    // The size check guarantees that v(out) is curve 0, the index the tests pass to
    // executeAddCurveAnnotation and read in plot->curves.
    if (!plot->addToPlot(d) || plot->curves.size() != 1) return nullptr;
    // SetUp left the x axis at 0 ... 10. On 500 pixels a time of 5e-4 would then lie 0.025 pixels
    // from the start, so the tests could not point at places on the curve. The axes have to be
    // fitted to the data first.
    plot->unzoom(false);
    return tran;
  }
  // The flags keep their defaults, which makes the entry a pending one without highlight. A test
  // that needs a permanent or highlighted annotation sets the flag itself.
  static wxAnnotation textAt(double x, double y, const std::string& text) {
    return wxAnnotation(annotationKinds::annotation_text, {x, y}, text);
  }
};

// The ranges join without gap or overlap from 1 to 42, so a stage number belongs to one tool.
// Two-stage tools search and then have their point. Four-stage tools do this twice: for the
// same-curve dy tool 27 seeks the first point, 28 has it, 29 seeks the second and 30 has it.
// Inserting a stage shifts the later numbers, which other tests here compare directly.
TEST_F(singlePlotAnnotationsFixture, EachToolTestHoldsExactlyOnItsRange) {
  struct cTool {
    bool (*test)(unsigned);
    unsigned first, last;
  };
  const std::vector<cTool> tools = {
      {&wxSinglePlotWidgetImpl::checkValueAnnotationIsActive, 1, 2},
      {&wxSinglePlotWidgetImpl::checkNameAnnotationIsActive, 3, 4},
      {&wxSinglePlotWidgetImpl::checkTangentLineAnnotationIsActive, 5, 6},
      {&wxSinglePlotWidgetImpl::checkLinearInterpolationAnnotationIsActive, 7, 10},
      {&wxSinglePlotWidgetImpl::checkSplineInterpolationAnnotationIsActive, 11, 14},
      {&wxSinglePlotWidgetImpl::checkPolynomialInterpolationAnnotationIsActive, 15, 18},
      {&wxSinglePlotWidgetImpl::checkCompareSameCurveAnnotationIsActive, 19, 22},
      {&wxSinglePlotWidgetImpl::checkMeasureDxSameCurveAnnotationIsActive, 23, 26},
      {&wxSinglePlotWidgetImpl::checkMeasureDySameCurveAnnotationIsActive, 27, 30},
      {&wxSinglePlotWidgetImpl::checkCompareAnnotationIsActive, 31, 34},
      {&wxSinglePlotWidgetImpl::checkMeasureDxAnnotationIsActive, 35, 38},
      {&wxSinglePlotWidgetImpl::checkMeasureDyAnnotationIsActive, 39, 42},
  };
  for (const cTool& tool : tools) {
    // 0, which stands for no tool, and 43 to 45 lie outside the twelve ranges, so a test function
    // that reaches too far at either end is noticed.
    for (unsigned kind = 0; kind <= 45; ++kind) {
      EXPECT_EQ(tool.test(kind), kind >= tool.first && kind <= tool.last) << tool.first << " at " << kind;
    }
  }
}

// The unhighlight commands clear the curve they name, or with argument 0
// set every curve of the plot; a description of no curve of the plot
// changes nothing.
TEST_F(singlePlotAnnotationsFixture, UnhighlightCommandsClearTheNamedCurveOrAll) {
  using namespace zeruZarurereCommandNumber;
  ASSERT_NE(plotOutput(), nullptr);
  // A reference into the vector stays valid here because no curve is added or removed in this
  // test. It lets the checks see the flag change in place.
  wxSinglePlotWidgetData& curve = plot->curves[0];
  // The last parameter becomes doubleArguments[0]. With 0 the command is limited to the curve in
  // the description, and with 1 it reaches the curve although the description passed is empty.
  auto command = [&](unsigned number, const wxCurveDescriptionBase& description, double all) {
    wxZeruZarurereAction action(false, number);
    action.curveDescription = description;
    action.doubleArguments = {all};
    return plot->executeAction(action);
  };
  const wxCurveDescriptionBase output = curve.curveDescription;
  ASSERT_TRUE(command(cmd_highlight_curve_in_plot_by_index, output, 0));
  ASSERT_TRUE(curve.flagRealHighlighted);
  // The action returns true although no curve matched, so the return value says nothing about
  // whether a highlight changed. That is why the flag is tested separately after each command.
  EXPECT_TRUE(command(cmd_unhighlight_curve_in_plot_by_index, wxCurveDescriptionBase(), 0));
  EXPECT_TRUE(curve.flagRealHighlighted);
  EXPECT_TRUE(command(cmd_unhighlight_curve_in_plot_by_id_and_index, output, 0));
  EXPECT_FALSE(curve.flagRealHighlighted);

  // The previous command cleared the highlight. It has to be set again, or the last check would
  // pass without the command doing anything.
  ASSERT_TRUE(command(cmd_highlight_curve_in_plot_by_index, output, 0));
  EXPECT_TRUE(command(cmd_unhighlight_n_dimensional_curve_in_plot_by_index, wxCurveDescriptionBase(), 1));
  EXPECT_FALSE(curve.flagRealHighlighted);
}

TEST_F(singlePlotAnnotationsFixture, ActionsStartToolsAtTheMiddlePointAndStopThem) {
  // Action 48 with its flag: the linear interpolation tool at the middle of
  // the plot area, two thirds up from the x axis line.
  wxZeruZarurereAction start(false, 48, true);
  EXPECT_TRUE(plot->executeAction(start));
  // The axis positions are pixels, with y growing upwards from the x axis line. The division comes
  // before the doubling and the order matters: with b = 61, (300 - 61) / 3 = 79 and y = 61 + 158 =
  // 219, while doubling first would give 61 + 478 / 3 = 220.
  const int l = plot->y2Axis.axisPosition, b = plot->xAxis.axisPosition;
  EXPECT_EQ(plot->mouseX, l + (width - l) / 2);
  EXPECT_EQ(plot->mouseY, b + ((height - b) / 3) * 2);
  EXPECT_TRUE(wxSinglePlotWidgetImpl::checkLinearInterpolationAnnotationIsActive(plot->toolTipAnnotationType));
  // Without a picked point nothing is kept, the stage included.
  const unsigned stage = plot->toolTipAnnotationType;
  plot->makePendingAnnotationsPermanent();
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), stage);
  EXPECT_EQ(plot->getNumberOfAnnotations(), 0);
  // The same action off only ends the tool.
  plot->addAnnotation(48, 100, 100, false);
  EXPECT_EQ(plot->toolTipAnnotationType, tooltip_annotation_none);
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_none);
  // The context menu's entry starts a tool where the mouse was.
  plot->mouseX = 321, plot->mouseY = 123;
  plot->onMenuImpl(1692);
  EXPECT_TRUE(wxSinglePlotWidgetImpl::checkMeasureDxSameCurveAnnotationIsActive(plot->toolTipAnnotationType));
  // Entry 1640 is the way out for a tool started from the menu: the stage returns to none.
  plot->onMenuImpl(1640);
  EXPECT_EQ(plot->toolTipAnnotationType, tooltip_annotation_none);
}

TEST_F(singlePlotAnnotationsFixture, TextCommandAddsAPermanentLabelCentredOnThePoint) {
  // The last check of this test waits for the label to be painted, and that depends on this plot
  // being the active one. Draining the event queue afterwards lets the activation take effect
  // before the label is added.
  plot->setActiveWindow();
  ox3::test::gtkTestDrain();
  wxZeruZarurereAction text(false, 434, true);
  // The argument holds a backslash and the letter n, 13 characters in all. The command turns the
  // pair into one line break, so the stored text has 12.
  text.setStringArgument("first\\nsecond", 0);
  EXPECT_TRUE(plot->executeAction(text));
  ASSERT_EQ(plot->y1Annotations.size(), 1u);
  const wxAnnotation& stored = plot->y1Annotations[0];
  EXPECT_EQ(stored.type, annotationKinds::annotation_text);
  EXPECT_EQ(static_cast<const std::string&>(stored.text), "first\nsecond");
  EXPECT_TRUE(stored.flagPermanent);
  // Centred: shifted by half the text extent the widget measures.
  plot->setWidgetFont(configuration.annotationFont);
  int w = 0, h = 0;
  plot->getWidgetTextExtent("first\nsecond", w, h);
  const int l = plot->y2Axis.axisPosition, b = plot->xAxis.axisPosition;
  const int x = l + (width - l) / 2, y = b + ((height - b) / 3) * 2;
  ASSERT_EQ(stored.dataPoints.size(), 2u);
  // The stored point is the upper left corner of the text, in pixels. For a label of 40 x 30
  // centred on (270, 220) it is (250, 235), y being added because it grows upwards.
  EXPECT_EQ(stored.dataPoints[0], x - w / 2);
  EXPECT_EQ(stored.dataPoints[1], y + h / 2);
  EXPECT_EQ(plot->getNumberOfAnnotations(), 1);
  EXPECT_EQ(plot->getNumberOfPendingAnnotations(), 0);
  // The active plot paints the new label (measuring it on the way).
  EXPECT_TRUE(ox3::test::gtkPumpUntil([&] { return plot->y1Annotations[0].textWidth > 0; }));
}

TEST_F(singlePlotAnnotationsFixture, PlotListsReplaceEqualEntriesAndClearPendingOnes) {
  wxAnnotation a = textAt(10, 20, "a"), b = textAt(30, 40, "b"), c = textAt(50, 60, "c");
  a.flagPermanent = b.flagPermanent = c.flagPermanent = true;
  for (const wxAnnotation& each : {a, b, c}) plot->annotate(false, each);
  // The copy has the type, point and text of a and differs in its two flags alone. It still counts
  // as equal, so annotate drops the old entry and appends the new one: a, b, c becomes b, c, a.
  wxAnnotation again = a;
  again.flagPermanent = false;
  again.flagHighlighted = true;
  plot->annotate(false, again);
  ASSERT_EQ(plot->y1Annotations.size(), 3u);
  EXPECT_EQ(static_cast<const std::string&>(plot->y1Annotations.back().text), "a");
  EXPECT_FALSE(plot->y1Annotations.back().flagPermanent);
  EXPECT_TRUE(plot->y1Annotations.back().flagHighlighted);

  // Only permanent: nothing changes, highlights stay.
  wxAnnotation d = textAt(70, 80, "d");
  d.flagPermanent = true;
  d.flagHighlighted = true;
  // The first argument chooses the list: true stores in y2Annotations, false in y1Annotations.
  plot->annotate(true, d);
  // The re-added a was the one pending entry left. With it permanent the unforced clear finds
  // nothing to remove, returns false and leaves the highlights alone.
  plot->y1Annotations.back().flagPermanent = true;
  EXPECT_FALSE(plot->clearAnnotations(false));
  EXPECT_TRUE(plot->y2Annotations[0].flagHighlighted);
  // A pending entry before a highlighted permanent one: it goes, and the
  // later one loses its highlight.
  plot->y1Annotations[0].flagPermanent = false;
  EXPECT_TRUE(plot->clearAnnotations(false));
  // The pending b is gone, c and a remain. Once something was removed, the highlight is dropped in
  // both lists, so d in y2Annotations loses it as well although no entry of that list was removed.
  EXPECT_EQ(plot->y1Annotations.size(), 2u);
  EXPECT_FALSE(plot->y1Annotations.back().flagHighlighted);
  EXPECT_FALSE(plot->y2Annotations[0].flagHighlighted);

  // A highlight request past the curves goes to the plot lists, by part.
  plot->highlightAnnotation(7, true, false, textAt(1, 2, "e"));
  ASSERT_EQ(plot->y2Annotations.size(), 2u);
  EXPECT_TRUE(plot->y2Annotations.back().flagHighlighted);
  // A forced removal takes a permanent entry, an unforced one keeps it.
  plot->clearAnnotation(true, d, false);
  EXPECT_EQ(plot->y2Annotations.size(), 2u);
  // d still carries flagHighlighted while its stored twin lost it above, and the entry is found
  // all the same, since the flags take no part in the comparison. What stays in the list is e.
  plot->clearAnnotation(true, d, true);
  EXPECT_EQ(plot->y2Annotations.size(), 1u);
  wxZeruZarurereAction clear(false, 440);
  // At this point y1Annotations still holds the permanent c and a, so action 440 has to remove
  // permanent entries too for the count to reach 0.
  plot->executeAction(clear);
  EXPECT_EQ(plot->getNumberOfAnnotations(), 0);
}

TEST_F(singlePlotAnnotationsFixture, RulerAnnotationsBecomePlotAnnotationsWhenMadePermanent) {
  plot->mouseRuler.xLabel = wxAnnotation(annotationKinds::annotation_integer_y_point, {2.0, 100.0}, "ruler");
  plot->mouseRuler.flagActive = true;
  EXPECT_EQ(plot->getNumberOfPendingAnnotations(), 0);  // no curves hold its copies
  wxZeruZarurereAction permanent(false, 40);
  plot->executeAction(permanent);
  ASSERT_EQ(plot->y1Annotations.size(), 1u);
  EXPECT_TRUE(plot->y1Annotations[0].flagPermanent);
  EXPECT_EQ(static_cast<const std::string&>(plot->y1Annotations[0].text), "ruler");
  // The label is moved, not copied: the plot's list receives it and the ruler's own slot falls
  // back to type none, so the same label does not exist twice.
  EXPECT_EQ(plot->mouseRuler.xLabel.type, annotationKinds::annotation_none);
}

TEST_F(singlePlotAnnotationsFixture, HitTestsFindTheTopmostAnnotationInItsBox) {
  // Two overlapping plot annotations: the entry of y2Annotations wins, and
  // y2Annotations are tested against the first y axis.
  plot->annotate(false, textAt(200, 200, "under"));
  plot->annotate(true, textAt(200, 200, "over"));
  // Labels are measured while drawing.
  plot->y2Annotations[0].textWidth = plot->y1Annotations[0].textWidth = 40;
  plot->y2Annotations[0].textHeight = plot->y1Annotations[0].textHeight = 16;
  int left = 0, bottom = 0, right = 0, top = 0;
  plot->y2Annotations[0].getBBox(left, bottom, right, top, plot->xAxis, plot->y1Axis);
  ASSERT_LT(left, right);
  ASSERT_LT(bottom, top);
  struct cPoint {
    int x, y;
    bool hit;
  };
  // The box includes its left and bottom edge and excludes its right and top edge. For a box from
  // x = 200 to 240, the pixels 200 and 239 hit and 240 does not.
  for (const cPoint& p : std::vector<cPoint>{{left, bottom, true},
                                             {right - 1, top - 1, true},
                                             {right, bottom, false},
                                             {left, top, false},
                                             {left - 1, bottom, false}}) {
    // Resetting the source makes the check below meaningful: a 3 left from the previous point
    // would otherwise look like a fresh hit.
    plot->currentAnnotationSource = -1;
    EXPECT_EQ(plot->onMotionCheckIsOverAnnotation(p.x, p.y, width, height), p.hit) << p.x << "," << p.y;
    if (!p.hit) continue;
    EXPECT_EQ(plot->mousePosition, mouse_position_plot_annotation);
    // Source 3 means the plot's own lists. Other tests here use 0 for a curve's annotations and 1
    // for the fixed ruler.
    EXPECT_EQ(plot->currentAnnotationSource, 3);
    // One index runs over both lists, so y2Annotations[0] gets the size of y1Annotations added: 1
    // + 0 = 1.
    EXPECT_EQ(plot->currentAnnotationIndex, 1u);  // y1 first, then y2
  }
  // A highlighted one below wins over the one drawn above it.
  plot->y1Annotations[0].flagHighlighted = true;
  ASSERT_TRUE(plot->onMotionCheckIsOverAnnotation(left, bottom, width, height));
  EXPECT_EQ(plot->currentAnnotationIndex, 0u);
  // Nothing while an annotation moves or when the configuration says so.
  plot->moveBoxActive = true;
  EXPECT_FALSE(plot->onMotionCheckIsOverAnnotation(left, bottom, width, height));
  plot->moveBoxActive = false;
  configuration.annotationsMovable = false;
  EXPECT_FALSE(plot->onMotionCheckIsOverAnnotation(left, bottom, width, height));
  configuration.annotationsMovable = true;

  // The menu's removal and highlight act on the recorded annotation; a
  // record past the lists acts on nothing.
  ASSERT_TRUE(plot->onMotionCheckIsOverAnnotation(left, bottom, width, height));
  plot->onMenuImpl(1652);
  EXPECT_FALSE(plot->y1Annotations[0].flagHighlighted);
  plot->onMenuImpl(1631);
  ASSERT_EQ(plot->y1Annotations.size(), 0u);
  // With y1Annotations empty, the one remaining entry is y2Annotations[0] at index 0, so 1 is just
  // past the end. Entry 1631 (remove) and entry 1650 (make permanent) must both leave the lists as
  // they are.
  plot->currentAnnotationIndex = 1;
  plot->onMenuImpl(1631);
  plot->onMenuImpl(1650);
  ASSERT_EQ(plot->y2Annotations.size(), 1u);
  EXPECT_FALSE(plot->y2Annotations[0].flagPermanent);
}

TEST_F(singlePlotAnnotationsFixture, MenuOnARulerAnnotationEmptiesOrKeepsIt) {
  plot->fixedRuler.xLabel = wxAnnotation(annotationKinds::annotation_integer_y_point, {2.0, 100.0}, "fixed");
  plot->fixedRuler.flagActive = true;
  // The record is set by hand in place of a hit test. Source 1 makes the menu entries below act on
  // the label of the fixed ruler.
  plot->currentAnnotationSource = 1;
  plot->onMenuImpl(1651);
  EXPECT_TRUE(plot->fixedRuler.xLabel.flagHighlighted);
  plot->onMenuImpl(1650);
  ASSERT_EQ(plot->y1Annotations.size(), 1u);
  EXPECT_TRUE(plot->y1Annotations[0].flagPermanent);
  // The highlight set through entry 1651 travels with the label when entry 1650 moves it to the
  // plot's list.
  EXPECT_TRUE(plot->y1Annotations[0].flagHighlighted);
  EXPECT_EQ(plot->fixedRuler.xLabel.type, annotationKinds::annotation_none);
  plot->fixedRuler.xLabel = wxAnnotation(annotationKinds::annotation_integer_y_point, {2.0, 100.0}, "again");
  plot->onMenuImpl(1631);
  EXPECT_EQ(plot->fixedRuler.xLabel.type, annotationKinds::annotation_none);
  // Removing the label empties the slot but does not switch the ruler off.
  EXPECT_TRUE(plot->fixedRuler.flagActive);
}

TEST_F(singlePlotAnnotationsFixture, ContextMenuTitlesAreCutAtThirtyCharactersOrTheFirstLine) {
  const std::string forty(40, 'w'), thirty(30, 't');
  struct cTitle {
    std::string text, title;
  };
  // The title is the first line, cut at 30 characters, with " ..." added once if either cut took
  // something away. Exactly 30 characters stay whole. Forty characters with a second line lose
  // text in both ways and still get one " ...", and an empty first line leaves nothing but the
  // dots.
  for (const cTitle& c : std::vector<cTitle>{{"abc\ndef", "abc ..."},
                                             {forty, std::string(30, 'w') + " ..."},
                                             {thirty, thirty},
                                             {forty + "\nx", std::string(30, 'w') + " ..."},
                                             {"\nsecond", " ..."},
                                             {"", ""}}) {
    EXPECT_EQ(wxSinglePlotWidgetImpl::annotationContextMenuTitle(c.text), c.title) << c.text;
  }
}

TEST_F(singlePlotAnnotationsFixture, CommandsAnnotateTheNamedCurveAndWarnWhenTheyCannot) {
  // Without ngspice there is no transient run to annotate, so the test is skipped instead of
  // reported as a failure.
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = plotOutput();
  ASSERT_NE(tran, nullptr);
  const std::string section = plot->curves[0].curveDescription.postProcessDescription.sectionName(false);
  wxZeruZarurereAction byName(false, 435);
  // The strings are, in order, section name, variable name, kind and label. The number is the x
  // value at which the point is placed; no y value is passed.
  byName.pushStringArguments({section, "v(out)", "Point", "here"});
  byName.doubleArguments = {5e-4};
  plot->executeAction(byName);
  EXPECT_TRUE(byName.handled);
  ASSERT_EQ(plot->curves[0].realAnnotations.size(), 1u);
  EXPECT_TRUE(plot->curves[0].realAnnotations[0].flagPermanent);
  EXPECT_FALSE(plot->curves[0].realAnnotations[0].flagHighlighted);

  // By id and index: the index counts the sweep variable first.
  const long long id = plot->curves[0].curveDescription.postProcessDescription.getSectionId();
  // The command's index is the curve's own index moved up by the number of sweep variables. With
  // curveIndex 2 and one sweep variable it is 3, and index - 1 = 2 names a neighbour that is not
  // plotted.
  const long long index = plot->curves[0].curveDescription.postProcessDescription.curveIndex +
                          static_cast<long long>(tran->mSweepVariables.size());
  wxZeruZarurereAction byId(false, 436);
  byId.intArguments = {id, index};
  // The kind is accepted as "Point" and in this lower-case form, where the ending "_imag" sends
  // the annotation to imagAnnotations instead of realAnnotations.
  byId.pushStringArguments({"point_imag", "there"});
  byId.doubleArguments = {7e-4};
  plot->executeAction(byId);
  EXPECT_TRUE(byId.handled);
  EXPECT_EQ(plot->curves[0].imagAnnotations.size(), 1u);
  wxZeruZarurereAction wrongIndex(false, 436);
  wrongIndex.intArguments = {id, index - 1};
  wrongIndex.pushStringArguments({"point", "nowhere"});
  wrongIndex.doubleArguments = {7e-4};
  plot->executeAction(wrongIndex);
  // handled tells whether the plot took the command. It has to stay false here because no curve of
  // this plot has that index.
  EXPECT_FALSE(wrongIndex.handled);

  // Values that make no annotation: a warning, nothing marked done.
  wxZeruZarurereAction empty(false, 438);
  // The kind is valid but no numbers come with it, so there are no values from which to build the
  // annotation.
  empty.pushStringArguments({section, "v(out)", "Rise Time", "none"});
  plot->executeAction(empty);
  EXPECT_FALSE(empty.handled);
  EXPECT_NE(sink.all().find("Failed to create annotation."), std::string::npos) << sink.all();
  EXPECT_EQ(plot->getNumberOfAnnotations(), 2);

  // A text with double quotes, written into a command line as the embedding
  // program writes it (each quote after a backslash), is the text placed.
  for (const std::string text : {"Status changed to \"Ramping Down\".", "\"U0\" of \"plot 1\" reads \"\""}) {
    SCOPED_TRACE(text);
    std::string escaped;
    // A quote becomes a backslash and a quote, so "U0" is written as \"U0\". Other characters pass
    // through unchanged, which is enough because the two texts contain no backslash of their own.
    for (char c : text) escaped += c == '"' ? std::string("\\\"") : std::string(1, c);
    wxZeruZarurereCommand line;
    // Parsing reports to a logger of its own, so its messages do not mix with the warnings
    // collected in sink.
    ox3::cOxLogger dropped;
    // The order is plot title, section id, index, kind, text and x value. The two blanks before
    // the quoted text are part of the test: they must not be read as an extra empty argument.
    const std::string command = "add_curve_annotation_to_plot_by_id_and_index \"plot 1\" " + std::to_string(id) + " " +
                                std::to_string(index) + " point  \"" + escaped + "\" 6e-4";
    ASSERT_TRUE(line.parseCommandString(command, dropped)) << line.failureReason;
    plot->executeAction(line);
    EXPECT_TRUE(line.handled) << line.failureReason;
    ASSERT_FALSE(plot->curves[0].realAnnotations.empty());
    EXPECT_EQ(plot->curves[0].realAnnotations.back().text, text);
  }

  wxZeruZarurereAction clear(false, 437);
  clear.pushStringArguments({section, "v(out)"});
  // The count of 0 afterwards shows that the real and the imaginary list of the named curve are
  // both emptied, permanent entries included.
  plot->executeAction(clear);
  EXPECT_EQ(plot->getNumberOfAnnotations(), 0);
}

// The computed curve of an interpolation annotation sampled at xs.
std::vector<double> singlePlotAnnotationCurveSamples(ox3::cCurvePlotDataSection& section, const std::string& name,
                                                     double from, double to, double step, std::vector<double>& xs) {
  std::vector<double> ys;
  // First the curve is evaluated for the wanted range and step, then its data vectors are fetched.
  // On failure an empty vector is returned and xs keeps its old content, so callers check the size
  // of the result before they look at xs.
  if (!section.updateAlgebraicCurveValues(name, from, to, step, false, 0)) return ys;
  ox3::cCurvePlotVariable& curve = section.mVariables[section.findVariableIndex(name)];
  double *xd = nullptr, *yd = nullptr;
  float *xf = nullptr, *yf = nullptr;
  ox3::double_complex* ydc = nullptr;
  ox3::float_complex* yfc = nullptr;
  unsigned n = 0;
  ox3::derivedCurveFunction::value_monotony_type monotony{};
  curve.computeDataVectorsParameterized(xd, xf, yd, yf, ydc, yfc, n, monotony);
  // The fetch offers double, float and complex vectors, and just the real double pair is used
  // here. If the curve comes in another form these pointers stay null and the result is empty.
  if (xd == nullptr || yd == nullptr) return ys;
  // The numbers are copied, so what the caller compares does not change when the section computes
  // its curves again.
  xs.assign(xd, xd + n);
  ys.assign(yd, yd + n);
  return ys;
}

std::string singlePlotAnnotationList(const std::vector<double>& v) {
  std::ostringstream text;
  // 17 significant digits are enough to read a double back unchanged, so numpy works on the same
  // numbers as the plot. The stream's default of 6 would use up the 1e-9 tolerances by rounding
  // alone. The comma left after the last number is valid in a Python list.
  text.precision(17);
  text << "[";
  for (double d : v) text << d << ",";
  text << "]";
  return text.str();
}

TEST_F(singlePlotAnnotationsFixture, InterpolationAnnotationsComputeTheirCurvesInThePlotSection) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  ASSERT_TRUE(plot->executeAddCurveAnnotation(0, "Linear Interpolation", "", false, {2e-4, 5e-4, 8e-4}));
  ASSERT_NE(plot->postProcessSection, nullptr);
  ox3::cCurvePlotDataSection& section = *plot->postProcessSection;
  ASSERT_LT(section.findVariableIndex("annotation"), section.mVariables.size());
  // This is a copy on purpose. The next annotation is appended to the same vector, which may move
  // its elements and leave a reference dangling, and linear is used again after that.
  const wxAnnotation linear = plot->curves[0].realAnnotations.back();
  EXPECT_EQ(linear.getCurveIndex(), section.findVariableIndex("annotation"));
  // The browser hears of the new curve.
  EXPECT_TRUE(std::any_of(page.actions.begin(), page.actions.end(),
                          [](const wxZeruZarurereAction& a) { return a.actionNumber() == 261; }));

  std::vector<double> points;
  // The picked points are x, y pairs from entry 3 on. Three points give nine entries, with x at 3,
  // 5 and 7 and y at 4, 6 and 8, so both loops must start at the right offset or x and y change
  // places.
  for (size_t i = 3; i + 1 < linear.dataPoints.size(); i += 2) points.push_back(linear.dataPoints[i]);
  std::vector<double> values;
  for (size_t i = 4; i < linear.dataPoints.size(); i += 2) values.push_back(linear.dataPoints[i]);
  ASSERT_EQ(points.size(), 3u);
  // The picked y values are the curve's values, as ngspice wrote them.
  const ox3::test::rawPlot raw = decoded("tran.raw");
  const auto out = std::find(raw.names.begin(), raw.names.end(), "v(out)");
  ASSERT_NE(out, raw.names.end());
  // np.interp takes the wanted x values, then the known x and y values. raw.values[0] is the sweep
  // variable, here the time, and v(out) is found by its name because its position in the raw file
  // is not fixed.
  const std::vector<double> onCurve = ox3::test::pythonNumbers(
      "import numpy as np\nprint(' '.join(repr(float(v)) for v in np.interp(" + singlePlotAnnotationList(points) +
      ", " + singlePlotAnnotationList(raw.values[0]) + ", " +
      singlePlotAnnotationList(raw.values[static_cast<size_t>(out - raw.names.begin())]) + ")))\n");
  ASSERT_EQ(onCurve.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(values[i], onCurve[i], 1e-9);

  std::vector<double> xs;
  // The sampled range ends at the outermost picked points. np.interp holds the end values constant
  // outside its points, so samples beyond them would not test the interpolation. A step of 1e-5
  // over 6e-4 gives about 60 samples, well above the lower bound of 10.
  std::vector<double> ys = singlePlotAnnotationCurveSamples(section, "annotation", 2e-4, 8e-4, 1e-5, xs);
  ASSERT_GE(ys.size(), 10u);
  const std::vector<double> expected = ox3::test::pythonNumbers(
      "import numpy as np\nprint(' '.join(repr(float(v)) for v in np.interp(" + singlePlotAnnotationList(xs) + ", " +
      singlePlotAnnotationList(points) + ", " + singlePlotAnnotationList(values) + ")))\n");
  ASSERT_EQ(expected.size(), ys.size());
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], expected[i], 1e-9) << xs[i];

  // A second one gets a curve of its own; a polynomial through the points.
  ASSERT_TRUE(plot->executeAddCurveAnnotation(0, "polynomial_interpolation", "", false, {1e-4, 4e-4, 9e-4}));
  const wxAnnotation poly = plot->curves[0].realAnnotations.back();
  ASSERT_EQ(poly.type, annotationKinds::annotation_polynomial_interpolation);
  const unsigned polyIndex = poly.getCurveIndex();
  ASSERT_LT(polyIndex, section.mVariables.size());
  EXPECT_NE(polyIndex, linear.getCurveIndex());
  const std::string polyName = section.mVariables[polyIndex].name;
  // The plain name "annotation" is taken by the first curve, so the second gets a name that starts
  // with "annotation_".
  EXPECT_EQ(polyName.rfind("annotation_", 0), 0u) << polyName;
  points.clear(), values.clear();
  for (size_t i = 3; i + 1 < poly.dataPoints.size(); i += 2) {
    points.push_back(poly.dataPoints[i]);
    values.push_back(poly.dataPoints[i + 1]);
  }
  ys = singlePlotAnnotationCurveSamples(section, polyName, 1e-4, 9e-4, 2e-5, xs);
  ASSERT_GE(ys.size(), 10u);
  // Degree len(x) - 1, here 2, makes the polynomial pass through the three points exactly.
  // Dividing by 1e-3 turns 1e-4 ... 9e-4 into 0.1 ... 0.9, so the squares do not shrink to around
  // 1e-8 and the fit stays well conditioned. The sample positions need the same division, or the
  // coefficients would not belong to them.
  const std::vector<double> fitted =
      ox3::test::pythonNumbers("import numpy as np\nx=np.array(" + singlePlotAnnotationList(points) + ")\ny=np.array(" +
                               singlePlotAnnotationList(values) +
                               ")\nc=np.polyfit(x/1e-3, y, len(x)-1)\nprint(' '.join(repr(float(v)) for v "
                               "in np.polyval(c, np.array(" +
                               singlePlotAnnotationList(xs) + ")/1e-3)))\n");
  ASSERT_EQ(fitted.size(), ys.size());
  for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(ys[i], fitted[i], 1e-7) << xs[i];

  // Another kind changes nothing; a recomputation keeps name and index.
  wxAnnotation point(annotationKinds::annotation_point, {1e-4, 0.1}, "p");
  const size_t count = section.mVariables.size();
  // A point has no computed curve. The call counts as a success all the same and adds no variable
  // to the section.
  EXPECT_TRUE(plot->createOrUpdatePostProcessCurveForAnnotation(plot->curves[0], point, false));
  EXPECT_EQ(section.mVariables.size(), count);
  wxAnnotation& stored = plot->curves[0].realAnnotations.back();
  // The stored annotation already refers to a computed curve, and that curve is updated. A new
  // variable for every recomputation would make the section grow and the index change.
  EXPECT_TRUE(plot->createOrUpdatePostProcessCurveForAnnotation(plot->curves[0], stored, false));
  EXPECT_EQ(section.mVariables.size(), count);
  EXPECT_EQ(stored.getCurveIndex(), polyIndex);
}

TEST_F(singlePlotAnnotationsFixture, PastedAnnotationsGetTheirOwnComputedCurve) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  ASSERT_TRUE(plot->executeAddCurveAnnotation(0, "Spline Interpolation", "s", false, {2e-4, 5e-4, 8e-4}));
  // Copied by value, since the next line empties the curve's list, permanent entries included.
  const std::vector<wxAnnotation> copied = plot->curves[0].realAnnotations;
  plot->curves[0].clearAnnotations(true);
  const size_t before = plot->postProcessSection->mVariables.size();
  plot->copyAnnotationsToCurveData(plot->curves[0], copied, false);
  ASSERT_EQ(plot->curves[0].realAnnotations.size(), 1u);
  EXPECT_EQ(plot->curves[0].realAnnotations[0].type, annotationKinds::annotation_spline_interpolation);
  EXPECT_EQ(plot->postProcessSection->mVariables.size(), before + 1);
  // The copied annotation still carries the index of the old computed curve. It must be replaced
  // by the index of the newly appended one, which equals the former count; otherwise two
  // annotations would share one curve, and editing one would change the other.
  EXPECT_EQ(plot->curves[0].realAnnotations[0].getCurveIndex(), before);
}

TEST_F(singlePlotAnnotationsFixture, RestingOnACurveShowsItsNameAndThePointValues) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  configuration.useScaleFactorsInAnnotations = false;
  const double x = 5e-4;
  const std::vector<double> point =
      ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.5)))\n");  // RC = 1 ms
  ASSERT_EQ(point.size(), 1u);
  ox3::test::cXTestClient pointer;
  if (!pointer.valid()) GTEST_SKIP() << "no X display";
  // The tip names what lies under the real pointer only.
  ASSERT_TRUE(pointerTo(pointer, static_cast<int>(plot->xAxis.valueToPixel(x)),
                        static_cast<int>(plot->y1Axis.valueToPixel(point[0]))));
  ASSERT_EQ(plot->mousePosition, mouse_position_plot);
  ASSERT_TRUE(plot->showToolTip());
  const wxAnnotation& tip = plot->toolTipAnnotation;
  EXPECT_EQ(tip.type, annotationKinds::annotation_text);
  const std::string text = tip.text;
  // The tip has the curve's name on its first line and "(x,y)" on the second, so the two parts are
  // checked separately.
  const size_t lineEnd = text.find('\n');
  ASSERT_NE(lineEnd, std::string::npos) << text;
  EXPECT_NE(text.substr(0, lineEnd).find("v(out)"), std::string::npos) << text;
  double tx = 0, ty = 0;
  ASSERT_EQ(std::sscanf(text.c_str() + lineEnd + 1, "(%lf,%lf)", &tx, &ty), 2) << text;
  EXPECT_NEAR(tx, x, 2e-5);  // within a few pixels
  EXPECT_NEAR(ty, point[0], 0.02);
  // Scale factors multiply and append their unit text.
  configuration.useScaleFactorsInAnnotations = true;
  // A factor of 1000 with the prefix "m" shows 5e-4 as 0.5m. Both are set directly on the axis,
  // which makes the expected text independent of how the axis would choose its scale.
  plot->xAxis.labelScaleFactor = 1000;
  plot->xAxis.unitPrefix = "m";
  ASSERT_TRUE(plot->showToolTip());
  const std::string scaled = plot->toolTipAnnotation.text;
  double sx = 0;
  ASSERT_EQ(std::sscanf(scaled.c_str() + scaled.find('\n') + 1, "(%lfm,", &sx), 1) << scaled;
  // The mouse has not moved since the first tip, so the same point is shown and the tolerance can
  // be much tighter than the one against the theoretical value.
  EXPECT_NEAR(sx, tx * 1000, 1e-6);
  // sscanf counts the number it converted even if the "m," after it does not match, so the unit
  // text needs this check of its own.
  EXPECT_NE(scaled.find("m,"), std::string::npos) << scaled;
  // Nothing near the mouse, or tool tips off: none.
  plot->mouseY = plot->xAxis.axisPosition + 200;
  EXPECT_FALSE(plot->showToolTip());
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_none);
}

TEST_F(singlePlotAnnotationsFixture, ToolsFollowTheMouseAndPressesFixTheirAnnotations) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  // The conversion to int drops the fraction, so the pixel may lie slightly beside the curve. The
  // tools accept that, as they look for a curve near the mouse.
  const auto pixelOf = [&](double x, double y) {
    return std::pair<int, int>(static_cast<int>(plot->xAxis.valueToPixel(x)),
                               static_cast<int>(plot->y1Axis.valueToPixel(y)));
  };
  const std::vector<double> v =
      ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.3)), repr(1 - np.exp(-0.7)))\n");
  ASSERT_EQ(v.size(), 2u);
  // Value tool: found at once, a press keeps a permanent point.
  auto [px, py] = pixelOf(3e-4, v[0]);
  plot->addAnnotation(43, px, py, true);
  // The search runs inside addAnnotation: the tool starts on the curve and is already at stage 2,
  // point found, when the call returns.
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 2u);
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_point);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  ASSERT_EQ(plot->curves[0].realAnnotations.size(), 1u);
  EXPECT_TRUE(plot->curves[0].realAnnotations[0].flagPermanent);
  // Away from the curve: "no value defined", and a press ends the tool.
  plot->mouseY = plot->xAxis.axisPosition + 230;
  // startToolTipCounter evaluates the running tool at mouseX and mouseY. Setting these members and
  // calling it therefore stands in for a mouse motion.
  plot->startToolTipCounter();
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 1u);
  EXPECT_EQ(static_cast<const std::string&>(plot->toolTipAnnotation.text), "no value defined");
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  EXPECT_EQ(plot->toolTipAnnotationType, tooltip_annotation_none);

  // Same-curve dy: first point fixed, second found, a press adds a delta
  // and starts over.
  plot->addAnnotation(52, px, py, true);
  // The stages run 28, 29, 30 and then 27. The first press pins the first point, the moved mouse
  // finds the second, and the second press stores the delta and leaves the tool ready for another
  // measurement.
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 28u);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 29u);
  std::tie(plot->mouseX, plot->mouseY) = pixelOf(7e-4, v[1]);
  plot->startToolTipCounter();
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 30u);
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_delta);
  const std::string label = plot->toolTipAnnotation.text;
  EXPECT_EQ(label.rfind("dx: ", 0), 0u) << label;
  EXPECT_NE(label.find("\ndy: "), std::string::npos) << label;
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 27u);
  EXPECT_EQ(plot->curves[0].realAnnotations.size(), 2u);
  EXPECT_EQ(plot->curves[0].realAnnotations.back().type, annotationKinds::annotation_delta);

  // Same-curve dx: a second point at the first one's x is not accepted.
  plot->addAnnotation(51, px, py, true);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 25u);
  // The mouse still stands where the first point was taken, so the distance in x would be 0. The
  // tool stays at 25, searching for the second point, and does not go on to 26.
  plot->startToolTipCounter();
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 25u);
  EXPECT_EQ(static_cast<const std::string&>(plot->toolTipAnnotation.text), "no value defined");
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_delta_x);
  // Escape ends it without an annotation.
  plot->escapePressedAction();
  EXPECT_EQ(plot->toolTipAnnotationType, tooltip_annotation_none);
  // The two are the value point and the dy delta from above. The dx measurement was unfinished and
  // left nothing.
  EXPECT_EQ(plot->curves[0].realAnnotations.size(), 2u);
}

TEST_F(singlePlotAnnotationsFixture, NameAndTangentToolsAndASecondPointOffTheCurve) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  configuration.useScaleFactorsInAnnotations = false;
  // v(out) = 1 - exp(-t / RC) with RC = 1 ms, and its slope at 0.5 ms.
  const std::vector<double> v = ox3::test::pythonNumbers(
      "import numpy as np\nprint(repr(1 - np.exp(-0.5)), repr(np.exp(-0.5) / 1e-3))\n");
  ASSERT_EQ(v.size(), 2u);
  // The mouse moved to the point (x, y) while the tool runs.
  const auto followTo = [&](double x, double y) {
    plot->mouseX = static_cast<int>(plot->xAxis.valueToPixel(x));
    plot->mouseY = static_cast<int>(plot->y1Axis.valueToPixel(y));
    plot->startToolTipCounter();
  };
  const int px = static_cast<int>(plot->xAxis.valueToPixel(5e-4));
  const int py = static_cast<int>(plot->y1Axis.valueToPixel(v[0]));
  // Name tool: the curve's name at the point.
  plot->addAnnotation(46, px, py, true);
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 4u);
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_point);
  EXPECT_NE(static_cast<const std::string&>(plot->toolTipAnnotation.text).find("v(out)"), std::string::npos);
  plot->escapePressedAction();
  // Tangent tool: a tangent line with the slope as its text and last value.
  plot->addAnnotation(47, px, py, true);
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 6u);
  // A reference to the widget's member, not a snapshot: after a further evaluation of the tool it
  // shows the new content.
  const wxAnnotation& tangent = plot->toolTipAnnotation;
  EXPECT_EQ(tangent.type, annotationKinds::annotation_tangent);
  ASSERT_EQ(tangent.dataPoints.size(), 3u);
  // Three percent, about 18 of 606.5, leaves room for the whole-pixel mouse position and for the
  // slope being taken from simulated points.
  EXPECT_NEAR(tangent.dataPoints[2], v[1], 0.03 * v[1]);
  // The text is rounded for display, so it is compared with the stored slope within 0.6 and not
  // for equality.
  EXPECT_NEAR(std::stod(static_cast<const std::string&>(tangent.text)), tangent.dataPoints[2], 1e-3 * v[1]);
  // Away from the curve it goes back to its search.
  followTo(5e-4, 0.95);
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 5u);
  EXPECT_EQ(static_cast<const std::string&>(plot->toolTipAnnotation.text), "no value defined");
  plot->escapePressedAction();
  // Compare with no second curve near the mouse: the mouse gives the
  // second point, the kind stays the measurement's.
  plot->addAnnotation(44, px, py, true);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 33u);
  followTo(2e-4, 0.8);
  // At (2e-4, 0.8) the mouse is far from v(out) and there is no other curve, so the tool does not
  // reach 34, where the second point is found.
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 33u);
  const wxAnnotation& delta = plot->toolTipAnnotation;
  EXPECT_EQ(delta.type, annotationKinds::annotation_delta_reference);
  EXPECT_EQ(static_cast<const std::string&>(delta.text), "no value defined");
  ASSERT_GE(delta.dataPoints.size(), 4u);
  // Entries 2 and 3 are the second point. Both sides come from the same pixel through the same
  // axis, which is why the tolerance can be this small.
  EXPECT_NEAR(delta.dataPoints[2], plot->xAxis.pixelToValue(plot->mouseX), 1e-12);
  EXPECT_NEAR(delta.dataPoints[3], plot->y1Axis.pixelToValue(plot->mouseY), 1e-12);
  plot->escapePressedAction();
  EXPECT_EQ(plot->toolTipAnnotationType, tooltip_annotation_none);
}

TEST_F(singlePlotAnnotationsFixture, MeasurementsBetweenTwoCurvesKeepTheFirstCurve) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = plotOutput();
  ASSERT_NE(tran, nullptr);
  wxCurveDescription input(tran, tran->findVariableIndex("v(in)"), ox3::test::plainStyle(ox3::test::red));
  ASSERT_TRUE(plot->addToPlot(input));
  ASSERT_EQ(plot->curves.size(), 2u);
  // The axes are fitted again after the second curve was added, so that v(in) at 1 lies inside the
  // plot area and can be pointed at.
  plot->unzoom(false);
  // v(in) stands at 1 after its 1 us rise; v(out) charges with RC = 1 ms.
  const std::vector<double> v = ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.3)))\n");
  ASSERT_EQ(v.size(), 1u);
  plot->addAnnotation(44, static_cast<int>(plot->xAxis.valueToPixel(3e-4)),
                      static_cast<int>(plot->y1Axis.valueToPixel(v[0])), true);
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 32u);
  // At 0.3 ms v(out) is about 0.26 and v(in) is 1, so the curve near the mouse is clearly the
  // first one.
  EXPECT_EQ(plot->toolTipCurveIndex, 0u);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 33u);
  plot->mouseX = static_cast<int>(plot->xAxis.valueToPixel(7e-4));
  plot->mouseY = static_cast<int>(plot->y1Axis.valueToPixel(1.0));
  plot->startToolTipCounter();
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 34u);
  EXPECT_EQ(plot->toolTipCurveIndex, 1u);
  const wxAnnotation& delta = plot->toolTipAnnotation;
  EXPECT_EQ(delta.type, annotationKinds::annotation_delta_reference);
  // The start values 9 and true are wrong on purpose, so the checks pass only if the call really
  // writes both results.
  unsigned first = 9;
  bool firstImaginary = true;
  ASSERT_TRUE(delta.getReferenceCurveInfo(first, firstImaginary));
  EXPECT_EQ(first, 0u);
  EXPECT_FALSE(firstImaginary);
  EXPECT_NEAR(delta.dataPoints[3], 1.0, 1e-6);
  // The next motion still measures from the first curve's point.
  plot->mouseY = static_cast<int>(plot->y1Axis.valueToPixel(0.9999));
  plot->startToolTipCounter();
  ASSERT_TRUE(plot->toolTipAnnotation.getReferenceCurveInfo(first, firstImaginary));
  EXPECT_EQ(first, 0u);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 31u);
  // The delta is stored with the curve of its second point and refers back to curve 0 through its
  // reference information. Code that removes or reorders curves has to keep both in mind.
  ASSERT_EQ(plot->curves[1].realAnnotations.size(), 1u);
  EXPECT_EQ(plot->curves[1].realAnnotations[0].type, annotationKinds::annotation_delta_reference);
}

TEST_F(singlePlotAnnotationsFixture, InterpolationToolKeepsItsPointsWhenItEnds) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  const std::vector<double> v =
      ox3::test::pythonNumbers("import numpy as np\nprint(repr(1 - np.exp(-0.2)), repr(1 - np.exp(-0.6)))\n");
  ASSERT_EQ(v.size(), 2u);
  const int x0 = static_cast<int>(plot->xAxis.valueToPixel(2e-4)),
            y0 = static_cast<int>(plot->y1Axis.valueToPixel(v[0]));
  plot->addAnnotation(48, x0, y0, true);
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 8u);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 9u);
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_linear_interpolation);
  plot->mouseX = static_cast<int>(plot->xAxis.valueToPixel(6e-4));
  plot->mouseY = static_cast<int>(plot->y1Axis.valueToPixel(v[1]));
  plot->startToolTipCounter();
  ASSERT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 10u);
  // Three leading entries and two x, y pairs: 3 + 2 * 2 = 7.
  EXPECT_EQ(plot->toolTipAnnotation.dataPoints.size(), 7u);
  EXPECT_TRUE(plot->toolTipAnnotationPress());
  // Unlike the dy tool, which returns to its first stage, the interpolation goes back to seeking
  // the next point. It can collect more points until the tool is ended.
  EXPECT_EQ(static_cast<unsigned>(plot->toolTipAnnotationType), 9u);
  // Ending the tool keeps the annotation with its computed curve.
  plot->cancelAnnotrationDrawing();
  ASSERT_EQ(plot->curves[0].realAnnotations.size(), 1u);
  const wxAnnotation& kept = plot->curves[0].realAnnotations[0];
  EXPECT_EQ(kept.type, annotationKinds::annotation_linear_interpolation);
  EXPECT_TRUE(kept.flagPermanent);
  ASSERT_NE(plot->postProcessSection, nullptr);
  EXPECT_LT(kept.getCurveIndex(), plot->postProcessSection->mVariables.size());
  EXPECT_EQ(plot->toolTipAnnotation.type, annotationKinds::annotation_none);
}

// ---- the text dialog, driven through GTK

// What the dialog shows, read from its GTK widgets; then Ok or Cancel.
struct singlePlotAnnotationDialogSeen {
  // The title also serves as a signal: it stays empty until the dialog has been read, and
  // AxisTitleDialogSetsTheTitleByHand waits for it to be filled.
  std::string title, text;
  // checked and checkEnabled mean something only when checkBox is true; for a dialog without the
  // box they keep their false defaults.
  bool checkBox = false, checked = false, checkEnabled = false;
  // Counts the combo boxes. comboTexts holds their active entries in the order in which the widget
  // tree is walked, with an empty string where nothing is active.
  int choices = 0;
  std::vector<std::string> comboTexts;
};

void singlePlotAnnotationDialogCollect(GtkWidget* widget, singlePlotAnnotationDialogSeen& seen,
                                       std::vector<GtkWidget*>& buttons, GtkWidget*& textView, GtkWidget*& check) {
  // The order of the tests matters. A GTK check button is also a button and would end up among the
  // push buttons if they were tested first. Buttons, text views and combo boxes are containers as
  // well, so the container test comes last and the walk does not descend into their inner widgets.
  if (GTK_IS_CHECK_BUTTON(widget)) {
    seen.checkBox = true;
    seen.checked = gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget)) != FALSE;
    seen.checkEnabled = gtk_widget_is_sensitive(widget) != FALSE;
    check = widget;
    return;
  }
  if (GTK_IS_BUTTON(widget)) {
    buttons.push_back(widget);
    return;
  }
  if (GTK_IS_TEXT_VIEW(widget)) {
    textView = widget;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(widget));
    GtkTextIter a, b;
    gtk_text_buffer_get_bounds(buffer, &a, &b);
    gchar* t = gtk_text_buffer_get_text(buffer, &a, &b, FALSE);
    seen.text = t;
    // The text returned by the buffer is a fresh allocation that belongs to the caller, as is the
    // combo box text below. g_free accepts the null that a combo box without an active entry
    // gives.
    g_free(t);
    return;
  }
  if (GTK_IS_COMBO_BOX(widget)) {
    ++seen.choices;
    gchar* t = gtk_combo_box_get_active_text(GTK_COMBO_BOX(widget));
    seen.comboTexts.push_back(t != nullptr ? t : "");
    g_free(t);
    return;
  }
  if (GTK_IS_CONTAINER(widget)) {
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    for (GList* c = children; c != nullptr; c = c->next) {
      singlePlotAnnotationDialogCollect(GTK_WIDGET(c->data), seen, buttons, textView, check);
    }
    // The list is owned here, the widgets in it are not, so just the list is released. The
    // pointers collected in buttons, textView and check stay usable while the dialog exists.
    g_list_free(children);
  }
}

// Answers the next dialog: optionally types text at the end, toggles the
// box, then presses the button with the label.
void singlePlotAnnotationDialogAnswer(singlePlotAnnotationDialogSeen& seen, const std::string& append, bool toggle,
                                      const std::string& press, int scheme = -1, int insert = -1) {
  // The call that opens a dialog does not return before the dialog is closed, so the answer has to
  // run from a timer inside the dialog's own event loop. seen is captured by reference and must
  // outlive the timer, while the strings are copied because the arguments may be temporaries.
  ox3::test::gtkTestLater(300, [&seen, append, toggle, press, scheme, insert] {
    GList* windows = gtk_window_list_toplevels();
    for (GList* w = windows; w != nullptr; w = w->next) {
      // The toplevel list also holds the plot's window and may hold dialogs that are not on
      // screen; neither is to be answered.
      if (!GTK_IS_DIALOG(w->data) || !gtk_widget_get_visible(GTK_WIDGET(w->data))) continue;
      seen.title =
          gtk_window_get_title(GTK_WINDOW(w->data)) != nullptr ? gtk_window_get_title(GTK_WINDOW(w->data)) : "";
      std::vector<GtkWidget*> buttons;
      GtkWidget* textView = nullptr;
      GtkWidget* check = nullptr;
      // The state is read before anything is typed, toggled or selected, so seen describes the
      // dialog as it opened.
      singlePlotAnnotationDialogCollect(GTK_WIDGET(w->data), seen, buttons, textView, check);
      if (textView != nullptr && !append.empty()) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(textView));
        GtkTextIter end;
        gtk_text_buffer_get_end_iter(buffer, &end);
        gtk_text_buffer_insert(buffer, &end, append.c_str(), -1);
      }
      if (toggle && check != nullptr) gtk_button_clicked(GTK_BUTTON(check));
      if (scheme >= 0 || insert >= 0) {
        std::vector<GtkWidget*> combos;
        // The lambda calls itself to walk the tree, which needs a named std::function captured by
        // reference.
        std::function<void(GtkWidget*)> find = [&](GtkWidget* widget) {
          if (GTK_IS_COMBO_BOX(widget)) {
            combos.push_back(widget);
          } else if (GTK_IS_CONTAINER(widget)) {
            GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
            for (GList* c = children; c != nullptr; c = c->next) find(GTK_WIDGET(c->data));
            g_list_free(children);
          }
        };
        find(GTK_WIDGET(w->data));
        // The combo boxes are told apart by position: the first offers texts to insert and the
        // last the interpolation scheme. A change in the dialog's layout would have to be followed
        // here.
        if (!combos.empty() && insert >= 0) gtk_combo_box_set_active(GTK_COMBO_BOX(combos.front()), insert);
        if (!combos.empty() && scheme >= 0) gtk_combo_box_set_active(GTK_COMBO_BOX(combos.back()), scheme);
        // Handlers triggered by the selections run before the button is pressed, so Ok sees their
        // effect.
        ox3::test::gtkTestDrain();
      }
      for (GtkWidget* b : buttons) {
        const gchar* label = gtk_button_get_label(GTK_BUTTON(b));
        if (label != nullptr && press == label) {
          gtk_button_clicked(GTK_BUTTON(b));
          // The click may close the dialog and take its widgets with it, so the remaining buttons
          // are not touched.
          break;
        }
      }
    }
    g_list_free(windows);
  });
}

TEST_F(singlePlotAnnotationsFixture, TextDialogEditsNewAndPendingAnnotations) {
  // A new text annotation: empty text, box ticked and enabled, no choices.
  singlePlotAnnotationDialogSeen seen;
  singlePlotAnnotationDialogAnswer(seen, "typed", false, "Ok");
  // The empty text is what brings up the dialog. With a text, as in
  // TextCommandAddsAPermanentLabelCentredOnThePoint, the label is placed directly.
  plot->addAnnotation(434, 200, 150, true, "");
  EXPECT_EQ(seen.title, "Edit Annotation");
  EXPECT_EQ(seen.text, "");
  EXPECT_TRUE(seen.checkBox);
  EXPECT_TRUE(seen.checked);
  EXPECT_TRUE(seen.checkEnabled);
  EXPECT_EQ(seen.choices, 0);
  ASSERT_EQ(plot->y1Annotations.size(), 1u);
  EXPECT_EQ(static_cast<const std::string&>(plot->y1Annotations[0].text), "typed");
  EXPECT_TRUE(plot->y1Annotations[0].flagPermanent);
  // The pointer to the edited record is valid during the dialog only. Kept longer, it could point
  // to an entry that has since been moved or removed.
  EXPECT_EQ(plot->editedAnnotation, nullptr);

  // Cancelled with an empty text: nothing added.
  singlePlotAnnotationDialogSeen cancelled;
  singlePlotAnnotationDialogAnswer(cancelled, "ignored", false, "Cancel");
  plot->addAnnotation(434, 250, 150, true, "");
  EXPECT_EQ(cancelled.title, "Edit Annotation");
  EXPECT_EQ(plot->y1Annotations.size(), 1u);
  // The discarded label is not left as the edited record.
  EXPECT_EQ(plot->editedAnnotation, nullptr);

  // A permanent one: box ticked and disabled, stays permanent.
  plot->currentAnnotationSource = 3;
  plot->currentAnnotationIndex = 0;
  singlePlotAnnotationDialogSeen permanent;
  singlePlotAnnotationDialogAnswer(permanent, "!", false, "Ok");
  plot->editAnnotationText(nullptr);
  EXPECT_EQ(permanent.text, "typed");
  EXPECT_TRUE(permanent.checked);
  EXPECT_FALSE(permanent.checkEnabled);
  EXPECT_EQ(static_cast<const std::string&>(plot->y1Annotations[0].text), "typed!");
  EXPECT_TRUE(plot->y1Annotations[0].flagPermanent);

  // A pending one whose box is cleared stays pending.
  plot->y1Annotations[0].flagPermanent = false;
  singlePlotAnnotationDialogSeen pending;
  singlePlotAnnotationDialogAnswer(pending, "", true, "Ok");
  plot->editAnnotationText(nullptr);
  // The box opens ticked although the annotation is pending, so Ok alone would make it permanent.
  // The toggle in the answer clears it, and that keeps the annotation pending.
  EXPECT_TRUE(pending.checked);
  EXPECT_TRUE(pending.checkEnabled);
  EXPECT_FALSE(plot->y1Annotations[0].flagPermanent);
  // Reloading was suspended while each dialog was open and allowed again.
  const auto count = [&](unsigned n) {
    return std::count_if(page.actions.begin(), page.actions.end(),
                         [n](const wxZeruZarurereAction& a) { return a.actionNumber() == n; });
  };
  // Four dialogs were opened, the cancelled one among them. Equal counts show that each suspension
  // was followed by a release, on Cancel as well.
  EXPECT_EQ(count(182), 4);
  EXPECT_EQ(count(183), 4);
}

// The axis title dialog: opened by action, menu entry and a double click
// on the title; Ok sets that title by hand, Cancel changes nothing.
TEST_F(singlePlotAnnotationsFixture, AxisTitleDialogSetsTheTitleByHand) {
  plot->editAxisLabel("Time", "Volts", "");
  // The flags are set to true first, so that the change to false after Ok and the unchanged true
  // after Cancel can both be observed.
  plot->flagAutoXAxisLabel = plot->flagAutoY1AxisLabel = true;
  const auto title = [&](unsigned axis) -> std::string {
    return axis == 0 ? plot->xAxisLabel : axis == 1 ? plot->y1AxisLabel : plot->y2AxisLabel;
  };

  singlePlotAnnotationDialogSeen byAction;
  singlePlotAnnotationDialogAnswer(byAction, " [s]", false, "Ok");
  wxZeruZarurereAction edit(false, 24);
  plot->executeAction(edit);
  EXPECT_EQ(byAction.title, "Edit X Axis Label");
  EXPECT_EQ(byAction.text, "Time");
  EXPECT_FALSE(byAction.checkBox);
  EXPECT_EQ(title(0), "Time [s]");
  EXPECT_FALSE(plot->flagAutoXAxisLabel);
  // -1 means that no axis title is being edited, since 0 is a valid axis.
  EXPECT_EQ(plot->editedAxisLabel, -1);

  singlePlotAnnotationDialogSeen byMenu;
  singlePlotAnnotationDialogAnswer(byMenu, "!", false, "Cancel");
  plot->on_commandEvent(1633);
  EXPECT_EQ(byMenu.title, "Edit Y Axis Label");
  EXPECT_EQ(title(1), "Volts");
  EXPECT_TRUE(plot->flagAutoY1AxisLabel);

  // A double click on the x title asks for the dialog through the event
  // queue; find a pixel of the title by the plot's own hit test.
  int width = 0, height = 0;
  plot->getWidgetSize(width, height);
  int hitX = -1, hitY = -1;
  // These calls count y from the top of the widget, so the x title lies in the last rows, whereas
  // mouseY grows upwards. The scan covers the lowest 30 rows and stops at the first hit on axis 0.
  for (int y = height - 1; y >= height - 30 && hitX < 0; --y) {
    for (int x = 0; x < width; ++x) {
      // 9 is no axis, so a hit counts only if the test has written 0 into it.
      unsigned axis = 9;
      if (plot->checkAxisLabelWasHit(x, y, axis) && axis == 0) {
        hitX = x;
        hitY = y;
        break;
      }
    }
  }
  ASSERT_GE(hitX, 0);
  singlePlotAnnotationDialogSeen byClick;
  singlePlotAnnotationDialogAnswer(byClick, "", false, "Ok");
  plot->mousePosition = singlePlotWidgetImpl::mouse_position_x_axis;
  plot->on_doubleLeftDown(hitX, hitY);
  // The double click merely queues the request and the dialog opens later, so the loop has to be
  // run until the answer has filled the title, for 3 seconds at the most.
  ox3::test::gtkPumpUntil([&] { return !byClick.title.empty(); }, 3000);
  EXPECT_EQ(byClick.title, "Edit X Axis Label");
  EXPECT_EQ(byClick.text, "Time [s]");

  // No fourth axis: no dialog, nothing suspended.
  const auto count = [&](unsigned n) {
    return std::count_if(page.actions.begin(), page.actions.end(),
                         [n](const wxZeruZarurereAction& a) { return a.actionNumber() == n; });
  };
  const auto suspended = count(182);
  plot->editAxisLabel(3u);
  EXPECT_EQ(count(182), suspended);
  // The three suspensions belong to the dialogs opened by action, menu entry and double click; the
  // refused axis 3 added none.
  EXPECT_EQ(count(182), 3);
  EXPECT_GE(count(183), 3);
}

TEST_F(singlePlotAnnotationsFixture, TextDialogChangesTheInterpolationScheme) {
  OX_SKIP_WITHOUT_NGSPICE();
  ASSERT_NE(plotOutput(), nullptr);
  ASSERT_TRUE(plot->executeAddCurveAnnotation(0, "Spline Interpolation", "s", false, {2e-4, 5e-4, 8e-4}));
  const unsigned index = plot->curves[0].realAnnotations[0].getCurveIndex();
  // Source 0 with curve 0, index 0 and the imaginary flag off names realAnnotations[0] of the
  // first curve, as a hit test on its label would.
  plot->currentAnnotationSource = 0;
  plot->currentAnnotationCurve = 0;
  plot->currentAnnotationIndex = 0;
  plot->flagCurrentAnnotationImaginary = false;
  // "Linear Extrapolation" chosen and Ok: the kind changes, the computed
  // curve is recomputed in place.
  // The second offered text (b = 1) is added at the end of the text.
  singlePlotAnnotationDialogSeen seen;
  singlePlotAnnotationDialogAnswer(seen, "", false, "Ok", 3, 1);
  plot->editAnnotationText(nullptr);
  ASSERT_GT(plot->annotationDialogData.texts.size(), 5u);
  // annotationDialogData keeps the offered texts after the dialog has closed, so the inserted text
  // can be compared with the very entry that was offered.
  EXPECT_EQ(static_cast<const std::string&>(plot->curves[0].realAnnotations[0].text),
            "s" + static_cast<const std::string&>(plot->annotationDialogData.texts[5]));
  ASSERT_GE(seen.comboTexts.size(), 2u);  // insert text, scheme
  EXPECT_EQ(seen.comboTexts[0], "Insert Text");
  // The texts were read before the answer chose entry 3, so the scheme that was in force when the
  // dialog opened is still shown here.
  EXPECT_EQ(seen.comboTexts.back(), "Spline Interpolation");
  ASSERT_EQ(plot->curves[0].realAnnotations.size(), 1u);
  EXPECT_EQ(plot->curves[0].realAnnotations[0].type, annotationKinds::annotation_linear_extrapolation);
  // The offered pairs name the curve.
  const auto& texts = plot->annotationDialogData.texts;
  EXPECT_NE(std::find(texts.begin(), texts.end(), ox3::cOxString("Simple Curve Name")), texts.end());
  // The index is the one from before the dialog, which shows that the existing variable was
  // recomputed and that no second curve was appended.
  EXPECT_EQ(plot->curves[0].realAnnotations[0].getCurveIndex(), index);
}

// The value label that follows the pointer, in an annotation font larger
// than the axis font: its text lies inside its box, none above the frame.
TEST_F(singlePlotAnnotationsFixture, ThePointerValueLabelLiesInsideItsBox) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::test::cXTestClient x;
  if (!x.valid()) GTEST_SKIP() << "no X display";
  // Set before the label is drawn, since the test is about the annotation font and not the smaller
  // axis font determining the size of the box.
  configuration.annotationFont = "Sans 24";
  ASSERT_NE(plotOutput(), nullptr);
  ASSERT_TRUE(pointerTo(x, static_cast<int>(plot->xAxis.valueToPixel(5e-4)),
                        static_cast<int>(plot->y1Axis.valueToPixel(0.39))));
  ASSERT_EQ(plot->mousePosition, mouse_position_plot);
  ASSERT_TRUE(plot->showToolTip());
  // The label must have reached the screen before it is read back, so the event loop runs for half
  // a second first.
  ox3::test::gtkPumpFor(500);
  int sx = 0, sy = 0;
  plot->getWidgetScreenPosition(sx, sy);
  const std::vector<unsigned> p = x.screenArea(sx, sy, width, height);
  ASSERT_EQ(p.size(), size_t(width) * height);
  // The pixels are stored row by row from the top, so row 0 is the upper edge here, the reverse of
  // mouseY.
  auto at = [&](int column, int row) { return p[size_t(row) * width + column]; };
  // Red is the lowest byte of a pixel, then green, then blue: 0x0000FF counts as red. Light needs
  // all three above 160, which picks out the label's text against the background.
  auto red = [](unsigned c) { return (c & 0xFF) > 150 && ((c >> 8) & 0xFF) < 80 && ((c >> 16) & 0xFF) < 80; };
  auto light = [](unsigned c) { return (c & 0xFF) > 160 && ((c >> 8) & 0xFF) > 160 && ((c >> 16) & 0xFF) > 160; };
  // The frame by its bottom edge, the last row with a long run of the
  // curve's red (the text may cross the top edge), then up its left side.
  int bottom = -1, from = 0, to = 0;
  for (int row = height - 1; row >= 0 && bottom < 0; --row) {
    for (int column = 0, run = 0; column < width; ++column) {
      // A pixel that is not red sets the run back to 0. When it reaches 100 at column 199, the
      // left end is 199 - 100 + 1 = 100, and the loop below extends the right end as far as the
      // red goes.
      run = red(at(column, row)) ? run + 1 : 0;
      if (run >= 100) {
        bottom = row;
        to = column;
        from = column - run + 1;
        while (to + 1 < width && red(at(to + 1, row))) ++to;
        break;
      }
    }
  }
  ASSERT_GT(bottom, 0) << "no label frame";
  int top = bottom;
  while (top > 0 && red(at(from, top - 1))) --top;
  // The rows down to top - 15 are read below. With a smaller top the row would become negative
  // and, converted to size_t, index far outside the picture.
  ASSERT_GT(top, 15);
  ASSERT_GT(bottom - top, 20);
  int above = 0, inside = 0;
  // The two columns next to either side edge are left out, so that blended pixels of the frame are
  // not counted as text.
  for (int column = from + 2; column < to - 1; ++column) {
    for (int row = top - 15; row < top; ++row) above += light(at(column, row)) ? 1 : 0;
    for (int row = top + 1; row < bottom; ++row) inside += light(at(column, row)) ? 1 : 0;
  }
  EXPECT_EQ(above, 0);
  // This keeps the check above it honest: with no text drawn at all, nothing would stick out above
  // the frame either.
  EXPECT_GT(inside, 50);
}

}  // namespace
