/*
 * Feeds hand-built numbered actions and key presses to the viewer and checks the pages, log
 * settings and host messages that result. Most tests call executeAction and then read the answer
 * back from the same action record: its handled flag, its string arguments or its curve
 * description. Forwarded actions and bound keys may finish only once the GTK loop has run, so
 * those tests pump it before they count pages. The viewer, its notebook, the configuration and the
 * recording host come from the fixture, and host.reset() precedes the steps whose messages are
 * checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/viewer/shell/shellTestSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;

class shellActionsWallClockTest : public shellFixture {};

TEST_F(shellActionsWallClockTest, PageKindZeroMakesNoPageAndOthersDo) {
  wxZeruZarurereAction none(false, 128);
  none.setIntArgument(0, 0);
  viewer->executeAction(none);
  // Checked before the next action, so that the single page counted below can only come from kind
  // 3.
  EXPECT_TRUE(book().pages().empty());
  wxZeruZarurereAction table(false, 128);
  table.setIntArgument(3, 0);
  viewer->executeAction(table);
  ASSERT_EQ(book().pages().size(), 1u);
  EXPECT_TRUE(book().checkCurrentDrawAreaType(zeruZarurereWidgetVirtual::spreadsheet));

  std::string created;
  // The kind "unclear" is refused through the return value. On success the last argument receives
  // the name of the new page.
  EXPECT_FALSE(viewer->newTabInteractive(zeruZarurereWidgetVirtual::unclear, "x", created));
  EXPECT_TRUE(viewer->newTabInteractive(zeruZarurereWidgetVirtual::analog, "named page", created));
  EXPECT_EQ(created, "named page");
}

TEST_F(shellActionsWallClockTest, LogFileSeveritiesAreClampedAndAFileThatCannotBeOpenedIsRefused) {
  struct {
    std::vector<double> value;
    // Without a value the level is 3. A value is cut to a whole number and held within 0 to 6: 6.9
    // gives 6, 12.0 gives 6 and -2.0 gives 0. The last row must stay last, because the level 4 it
    // leaves behind is what the refused file is checked against below.
    unsigned level;
  } cases[] = {{{}, 3}, {{-2.0}, 0}, {{6.9}, 6}, {{7.0}, 6}, {{12.0}, 6}, {{4.5}, 4}};
  for (const auto& row : cases) {
    wxZeruZarurereAction action(false, 348, path("viewer.log"));
    action.doubleArguments = row.value;
    viewer->executeAction(action);
    EXPECT_TRUE(action.handled);
    EXPECT_EQ(viewer->getFileLevel(), row.level);
    EXPECT_TRUE(viewer->checkFileLoggerIsEnabled());
  }
  host.reset();
  const std::string bad = path("no/such/folder/viewer.log");
  // This action carries no level, so a successful open would have set 3, as in the first row
  // above. Finding 4 afterwards shows that the refusal came before any change.
  wxZeruZarurereAction action(false, 348, bad);
  viewer->executeAction(action);
  EXPECT_FALSE(action.handled);
  EXPECT_EQ(viewer->getFileLevel(), 4u) << "the log that was open keeps its level";
  const auto errors = host.logged(3);
  ASSERT_FALSE(errors.empty());
  // rfind with position 0 is a test for the start of the text; the path and reason that follow are
  // not compared.
  EXPECT_EQ(errors.back().rfind("Could not open file \"", 0), 0u);
}

TEST_F(shellActionsWallClockTest, SectionQuestionsAndCurveIndicesCountTheSweepFirst) {
  if (!ngspiceAvailable()) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_TRUE(simulate(shellTransientCircuit("rc", "10u"), "q.raw"));
  ASSERT_TRUE(openBatch({path("q.raw")}));
  cCurvePlotDataSection& section = viewer->dataFile.sections.front();
  const std::string complete = section.completeName(false);

  // Actions 357 and 358 take the section's complete name and answer in stringArguments, as text
  // and not as a number. An unknown name leaves the action unhandled.
  wxZeruZarurereAction cuts(false, 357, complete);
  viewer->executeAction(cuts);
  EXPECT_TRUE(cuts.handled);
  EXPECT_EQ(cuts.stringArguments, std::vector<std::string>{"1"});
  wxZeruZarurereAction sweeps(false, 358, complete);
  viewer->executeAction(sweeps);
  EXPECT_EQ(sweeps.stringArguments, std::vector<std::string>{"1"});
  wxZeruZarurereAction missing(false, 357, "no such section");
  viewer->executeAction(missing);
  EXPECT_FALSE(missing.handled);

  host.reset();
  // Action 410 is given mName, not the complete name. Index 0 is the sweep and is refused with a
  // message at level 6; the curves follow from 1, so index 2 is mVariables[1].
  wxZeruZarurereAction sweep(false, 410, section.mName);
  sweep.setIntArgument(0, 0);
  viewer->executeAction(sweep);
  const auto debug = host.logged(6);
  EXPECT_NE(std::find(debug.begin(), debug.end(), "Invalid curve index."), debug.end());
  wxZeruZarurereAction curve(false, 410, section.mName);
  curve.setIntArgument(2, 0);
  viewer->executeAction(curve);
  EXPECT_EQ(curve.curveDescription.getCurvePlotVariablePtr(), &section.mVariables[1]);
  curve.curveDescription.invalidate();
}

TEST_F(shellActionsWallClockTest, QueueMarkedActionsRunAheadOfOrdinaryCommands) {
  // While reload is off the viewer is not ready, so the arriving action stays in the queue, where
  // its place can be seen.
  viewer->flagReloadEnabled = false;
  wxZeruZarurereCommand marked;
  marked.type = 500;
  marked.flagQueueAsCommand = true;
  wxZeruZarurereCommand ordinary;
  ordinary.type = 501;
  viewer->commandQueue = {marked, ordinary};
  wxZeruZarurereAction arriving(false, 502);
  arriving.flagQueueAsCommand = true;
  viewer->zeruZarurereVirtualForwardAction(arriving);
  std::vector<unsigned> order;
  for (const auto& command : viewer->commandQueue) order.push_back(command.actionNumber());
  // A marked action goes behind the marked ones already there and ahead of the first ordinary
  // command: 500, 501 becomes 500, 502, 501.
  EXPECT_EQ(order, (std::vector<unsigned>{500, 502, 501}));
  // Emptied before the flags are set back, so that these made-up records are not run once the
  // viewer is ready.
  viewer->commandQueue.clear();
  viewer->flagReloadEnabled = true;
  viewer->flagQueueReleased = true;

  // Arriving at an empty queue while ready, it runs at the next event.
  wxZeruZarurereAction page(false, 128);
  page.setIntArgument(1, 0);
  page.flagQueueAsCommand = true;
  viewer->zeruZarurereVirtualForwardAction(page);
  // Even a ready viewer does not run the action inside the forwarding call; the page appears only
  // when the loop turns.
  EXPECT_TRUE(book().pages().empty());
  EXPECT_TRUE(gtkPumpUntil([&] { return book().pages().size() == 1; }));
}

TEST_F(shellActionsWallClockTest, KeysBecomeTextsAndBindingsWinOverFixedKeys) {
  using oxSystemSettings::key_code_type;
  // A key with a name of its own ignores the modifiers, so code 5 is "Left" with all three set.
  // Code 0 falls back on the typed text with the modifiers in front. Code 13 gives nothing
  // although a text is passed, and an empty text gives no bare modifier prefix.
  EXPECT_EQ(wxZeruZarurereWidgetImpl::keyText(key_code_type(5), "", true, true, true), "Left");
  EXPECT_EQ(wxZeruZarurereWidgetImpl::keyText(key_code_type(22), "", false, false, false), "Esc");
  EXPECT_EQ(wxZeruZarurereWidgetImpl::keyText(key_code_type(13), "x", false, false, true), "");
  EXPECT_EQ(wxZeruZarurereWidgetImpl::keyText(key_code_type(0), "o", true, true, true), "Shift+Alt+Ctrl+o");
  EXPECT_EQ(wxZeruZarurereWidgetImpl::keyText(key_code_type(0), "", false, false, true), "");

  // The binding is written "M" and the key arrives as "m"; they match regardless of case.
  configuration.keyBinding(27) = "M";
  viewer->on_keyDown(key_code_type(0), "m");
  EXPECT_EQ(book().getNbOfNotebookPages(), 1) << "the binding shows the message logger";

  book().clear();
  book().actionCloseAllTabs();
  configuration.keyBindingsEnabled = false;
  // The tabs were closed without running the loop, so the key's effect is measured against the
  // count at this point and not against zero.
  const int before = book().getNbOfNotebookPages();
  viewer->on_keyDown(key_code_type(0), "m");
  EXPECT_EQ(book().getNbOfNotebookPages(), before);
  configuration.keyBindingsEnabled = true;
}

// A bound key makes its command's page, whether the binding names the
// plot page's kind or an action that shows a page (no plot: unclear).
TEST_F(shellActionsWallClockTest, BoundKeysMakeThePageOfTheirCommand) {
  using oxSystemSettings::key_code_type;
  using namespace zeruZarurereConfiguration;
  const struct {
    key_binding_type binding;
    zeruZarurereWidgetVirtual::window_type kind;
  } cases[] = {
      {key_new_analog_plot_page, zeruZarurereWidgetVirtual::analog},
      {key_new_connected_analog_plots_page, zeruZarurereWidgetVirtual::analog_connected},
      {key_new_spreadsheet_page, zeruZarurereWidgetVirtual::spreadsheet},
      {key_show_configuration, zeruZarurereWidgetVirtual::unclear},
  };
  for (const auto& c : cases) {
    book().actionCloseAllTabs();
    // The old page must be gone first, or the wait for one page below could be met by the page of
    // the previous round.
    ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfNotebookPages() == 0; }));
    // Back to the defaults in each round, so that "J" does not stay bound to the previous row's
    // command as well.
    configuration.setDefaultKeyBindings(false);
    configuration.keyBinding(c.binding) = "J";
    viewer->on_keyDown(key_code_type(0), "j");
    ASSERT_TRUE(gtkPumpUntil([&] { return book().getNbOfNotebookPages() == 1; })) << c.binding;
    const wxZeruZarurereViewerNotebook& shown = book();
    wxCurveDrawWidget* page = shown.getDrawArea(0);
    if (c.kind == zeruZarurereWidgetVirtual::unclear) {
      EXPECT_EQ(page, nullptr) << c.binding;
      // There is no draw area to ask for its kind here, and the null pointer must not reach the
      // check below.
      continue;
    }
    ASSERT_NE(page, nullptr) << c.binding;
    EXPECT_EQ(page->curveDrawWidgetVirtualGetPlotWindowType(), c.kind) << c.binding;
  }
}

TEST_F(shellActionsWallClockTest, HostActionsAreRenumberedForTheHost) {
  host.reset();
  wxZeruZarurereAction show(false, 365);
  viewer->executeAction(show);
  wxZeruZarurereAction close(false, 367);
  close.doubleArguments = {1.0};
  viewer->executeAction(close);
  wxZeruZarurereAction front(false, 471);
  viewer->executeAction(front);
  // Actions 365, 367 and 471 arrive at the host as 230, 284 and 304, once each.
  EXPECT_EQ(host.count(230), 1u);
  EXPECT_EQ(host.count(284), 1u);
  EXPECT_EQ(host.count(304), 1u);
}

}  // namespace
