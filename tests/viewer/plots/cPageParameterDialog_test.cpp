/*
 * Follows parameter settings along their way: from a dialog's panel through numbered actions to
 * the page, and from a settings record into a plot. The fixture supplies the page, a recording
 * host and the shared configuration. Two records compete, one in the configuration and one in the
 * page, and the host's reply to action 190 decides which one counts. A modal dialog blocks its
 * caller, so tests that show one queue their steps with gtkTestLater first and look at the results
 * after it has closed.
 */
#include "viewer/plots/cPageParameterDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/viewer/plots/plotPagesTestSupport.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/plots/wxAnalogPlotDrawWidgetImpl.h"
#include "viewer/plots/wxPostProcessPlugin.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

namespace {

using pageParameterDialogTest = ox3::test::plotPageFixture<wxAnalogPlotDrawWidgetImpl>;

TEST_F(pageParameterDialogTest, ShellTitleSizeAndRelayedActions) {
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  auto* parent = new gtkOxTopWidget(guiRoot(), nullptr, 300, 500);
  parent->resizeWidget(0, 0, 300, 500);
  struct {
    unsigned number;
    bool closes;
  } const cases[] = {{62, true}, {61, true}, {135, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    ox3::cPageParameterDialog dialog(parent, configuration, *page);
    int w = 0, h = 0;
    dialog.contents->getWidgetMinimumSize(w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 250);
    ASSERT_NE(dialog.getDialogWindow(), nullptr);
    EXPECT_STREQ(gtk_window_get_title(GTK_WINDOW(dialog.getDialogWindow())), "Parameters");
    // Drops what the host recorded so far, so the emptiness check for 62 covers this dialog run
    // alone.
    host.actions.clear();
    wxZeruZarurereAction action(std::string(), c.number);
    bool closedByAction = false;
    // Must be queued before showDialogModal, which returns only once the dialog is closed. A null
    // dialog window shows that the action closed it. For 135 the window is still there, so the
    // step closes it itself, or the modal loop would go on.
    ox3::test::gtkTestLater(50, [&] {
      dialog.contents->zeruZarurereVirtualForwardAction(action);
      closedByAction = dialog.getDialogWindow() == nullptr;
      if (!closedByAction) dialog.contents->closeDialog();
    });
    dialog.showDialogModal();
    EXPECT_EQ(closedByAction, c.closes);
    if (c.number == 135) {
      EXPECT_EQ(action.getStringArgument(0), "plot 1") << "the page answered";
    }
    if (c.number == 62) {
      EXPECT_TRUE(host.actions.empty());
    }
  }
  // Call-backs go to the page, which hands them to its host.
  ox3::cPageParameterDialog dialog(parent, configuration, *page);
  // The dialog is not shown here: a call-back is relayed synchronously and needs no modal loop.
  host.actions.clear();
  dialog.contents->zeruZarurereVirtualCallBackAction(183u);
  EXPECT_EQ(host.actions, std::vector<unsigned>{183});
  delete parent;
}

TEST_F(pageParameterDialogTest, PlotTakesOverThePageSwitches) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* ac = simulate(ox3::test::curvesAcCircuit, "ac.raw");
  ASSERT_NE(ac, nullptr);
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  wxSinglePlotWidgetImpl* plot = page->plotWindows.front();
  plotCurve(*plot, ac, 1, ox3::test::red);
  ASSERT_TRUE(plot->getDataSize() > 0 && plot->curves[0].checkCurveIsComplex());
  // Hidden first, so that a visible legend further down can only come from the applied flags.
  plot->showLegend(false);
  const std::vector<bool> before = plot->gridFlags;

  zeruZarurereClipBoard::cMenuActivationFlags flags;
  flags.gridLines.assign(8, true);
  flags.flagLogarithmicXAxis = true;
  flags.flagLegendShown = true;
  const auto magnitude = ox3::derivedCurveFunction::conversion_magnitude;
  flags.complexConversion = magnitude;
  plot->applyPageParameterChanges(flags);
  EXPECT_EQ(plot->gridFlags, before) << "eight flags carry no grid settings";
  EXPECT_TRUE(plot->xAxis.flagLogarithmic);
  EXPECT_TRUE(plot->legend.checkIfLegendIsShown());
  EXPECT_EQ(plot->complexRepresentation, magnitude);

  // Nine entries are taken over as a whole. The alternating pattern would expose a shifted or
  // partly copied list, and the logarithmic flag returns to false to show that applying also
  // switches settings off.
  flags.gridLines = {true, false, true, false, true, false, true, false, true};
  flags.flagLogarithmicXAxis = false;
  plot->applyPageParameterChanges(flags);
  EXPECT_EQ(plot->gridFlags, flags.gridLines);
  EXPECT_FALSE(plot->xAxis.flagLogarithmic);
}

// "Apply Changes" of the side bar's panel reaches the page as action 61: the
// active plot takes the viewer's record, or the page's own while detached.
TEST_F(pageParameterDialogTest, AppliedParametersReachTheActivePlot) {
  OX_SKIP_WITHOUT_NGSPICE();
  ox3::cCurvePlotDataSection* tran = simulate(ox3::test::curvesTransientCircuit, "tran.raw");
  ASSERT_NE(tran, nullptr);
  page->createPlotWidget(800, 600, "plot 1");
  settle();
  wxSinglePlotWidgetImpl* plot = page->plotWindows.front();
  plotCurve(*plot, tran, 1, ox3::test::red);
  page->setActiveWindowAnalog(plot, true, true, true);
  plot->showLegend(false);
  ASSERT_FALSE(plot->legend.checkIfLegendIsShown());

  // A reference, not a copy: the edits below change the very record the page reads when action 61
  // arrives.
  zeruZarurereClipBoard::cMenuActivationFlags& shared = configuration.menuActivationFlags;
  shared.gridLines.assign(9, false);
  shared.flagLegendShown = true;
  wxZeruZarurereAction apply(false, 61);
  page->executeAction(apply);
  settle();
  EXPECT_TRUE(plot->legend.checkIfLegendIsShown());
  EXPECT_EQ(plot->gridFlags, shared.gridLines);

  // Detached, the page's own record holds.
  host.answer = [](wxZeruZarurereAction& action) {
    if (action.type == 190) action.handled = true;
  };
  // The two records now differ only in the legend flag. The viewer's still says shown, so a hidden
  // legend proves that the page's own record was used.
  page->menuActivationFlags = shared;
  page->menuActivationFlags.flagLegendShown = false;
  page->executeAction(apply);
  settle();
  EXPECT_FALSE(plot->legend.checkIfLegendIsShown());
}

using pageParameterOpenerTest = ox3::test::plotPageFixture<wxPostProcessPlugin>;

// The page opens its dialog over the record of the place that shows it:
// its own while detached, the viewer's while current; with the parameters
// kept in the side bar it asks the viewer instead. "Apply" hands the
// panel's record to the viewer.
TEST_F(pageParameterOpenerTest, PageOpensTheDialogOverTheRightRecord) {
  page->createProcessPlugin(99, 0);
  settle();
  // Different window types make the dialog title reveal its record: 1 gives "Analog Plot
  // Parameters", 3 gives "Spreadsheet Parameters".
  configuration.menuActivationFlags.windowType = 1;
  page->menuActivationFlags.windowType = 3;
  struct {
    bool inPage, detached;
    const char* title;
  } const cases[] = {{true, false, "Analog Plot Parameters"},
                     {true, true, "Spreadsheet Parameters"},
                     {false, false, nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.detached ? "detached" : c.inPage ? "current" : "side bar");
    configuration.postProcessParametersInPage = c.inPage;
    // The round before may have applied true into this record, so each round starts from false.
    configuration.menuActivationFlags.flagLogarithmicXAxis = false;
    host.actions.clear();
    host.answer = [&](wxZeruZarurereAction& action) {
      if (action.type == 190) action.handled = c.detached;
      if (action.type == 188) action.handled = true;
    };
    std::string shownTitle;
    bool shown = false;
    // Runs inside the modal loop when a dialog opens. In the side bar case there is none, and the
    // early return leaves shown false.
    ox3::test::gtkTestLater(50, [&] {
      ox3::cPageParameterDialog* dialog = page->parameterDialog;
      if (dialog == nullptr) return;
      shown = true;
      shownTitle = gtk_window_get_title(GTK_WINDOW(dialog->getDialogWindow()));
      ASSERT_NE(dialog->contents->panel, nullptr);
      dialog->contents->panel->grid->flags.flagLogarithmicXAxis = true;
      wxZeruZarurereAction apply(false, 61);
      dialog->contents->zeruZarurereVirtualForwardAction(apply);
    });
    EXPECT_TRUE(page->showPostProcessParameters());
    EXPECT_EQ(page->parameterDialog, nullptr);
    EXPECT_EQ(shown, c.title != nullptr);
    if (c.title != nullptr) {
      EXPECT_EQ(shownTitle, c.title);
      EXPECT_TRUE(configuration.menuActivationFlags.flagLogarithmicXAxis) << "applied into the viewer's record";
    } else {
      // No modal loop ran in this case, so the 50 ms step is still pending. Pumping for 100 ms
      // lets it run while the locals it captured by reference are still alive.
      ox3::test::gtkPumpFor(100);
      EXPECT_EQ(std::count(host.actions.begin(), host.actions.end(), 248u), 1);
    }
  }
  // The last answer refers to the loop variable, which is gone, so it is dropped before the page's
  // teardown could call it.
  host.answer = nullptr;
}

}  // namespace
