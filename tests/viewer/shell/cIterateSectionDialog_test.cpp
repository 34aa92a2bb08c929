/*
 * Runs the section dialogs against a real ngspice result inside a started viewer. One test builds
 * the iterate dialog directly and sends it button events, comparing the shown curve, the position
 * and the enabled buttons after the steps. The other sends actions to the viewer and lets a timer
 * close each modal dialog from inside its own main loop. Both count host actions 182 and 183,
 * which bracket the time a dialog is open, so the host's records are cleared beforehand.
 */
#include <gtest/gtest.h>

#include <string>

#include "gui/backend/gtkOxEdit.h"
#include "gui/widgets/cOxButtonBar.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "tests/viewer/shell/shellTestSupport.h"
#include "viewer/shell/cIterateSectionDialog.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace {

using namespace ox3;
using namespace ox3::test;
using iterateContents = iterateSectionDialog::cTextEdit;

// Whether the dialog's button of that id can be pressed.
bool iterateSectionButtonEnabled(iterateContents& contents, long id) {
  gtkOxButton* button = contents.buttonBar->findButton(id);
  return button != nullptr && gtk_widget_is_sensitive(button->getGtkWidget());
}

class shellSectionDialogsWallClockTest : public shellFixture {
 protected:
  // A section of the RC run whose curves are the first `count` ones.
  cCurvePlotDataSection* runSection() {
    if (!ngspiceAvailable()) return nullptr;
    if (!simulate(shellTransientCircuit("rc dialog", "10u"), "rc.raw")) return nullptr;
    if (!openBatch({path("rc.raw")})) return nullptr;
    // The pointer is borrowed from the viewer's data model; callers must not delete it.
    return &viewer->dataFile.sections.front();
  }
  // The text shown and the four stepping buttons, as one string.
  static std::string state(iterateContents& contents) {
    std::string shown = contents.valueText()->getText();
    // Each button adds two characters in the order start, previous, next, end, so the first of
    // several curves ends in " - - + +".
    for (long id : {iterateContents::startButton, iterateContents::previousButton, iterateContents::nextButton,
                    iterateContents::endButton})
      shown += iterateSectionButtonEnabled(contents, id) ? " +" : " -";
    return shown;
  }
};

TEST_F(shellSectionDialogsWallClockTest, TheIterateDialogStepsThroughTheCurvesOfASection) {
  cCurvePlotDataSection* section = runSection();
  if (section == nullptr) GTEST_SKIP() << "ngspice is not installed";
  ASSERT_EQ(section->mVariables.size(), 3u);
  const int references = section->mReferenceCounter;
  host.reset();
  {
    // The inner scope destroys the dialog before the last checks, which expect the section's
    // reference given back and action 183 sent.
    cIterateSectionDialog dialog(viewer, configuration, section, *viewer);
    iterateContents& contents = *dialog.contents();
    EXPECT_EQ(section->mReferenceCounter, references + 1);
    EXPECT_EQ(host.count(182), 1u) << "reloading pauses while the dialog is open";
    EXPECT_EQ(contents.defaultButtonId, iterateContents::nextButton);

    const std::string first = "name = " + section->mVariables[contents.getCurveIndex()].name;
    EXPECT_EQ(state(contents), first + " - - + +");
    // A condition is read but not evaluated: steps stay one curve long.
    contents.conditionEdit()->setText("v > 0.5");
    contents.on_commandEvent(iterateContents::nextButton);
    EXPECT_EQ(contents.getPosition(), 1u);
    EXPECT_EQ(state(contents), "name = " + section->mVariables[contents.getCurveIndex()].name + " + + + +");
    contents.on_commandEvent(iterateContents::nextButton);
    EXPECT_EQ(contents.getPosition(), 2u);
    // The last eight characters are the four button marks, so this compares them without the curve
    // name.
    EXPECT_EQ(state(contents).substr(state(contents).size() - 8), " + + - -");
    contents.on_commandEvent(iterateContents::nextButton);
    EXPECT_EQ(contents.getPosition(), 2u) << "no step past the last curve";
    contents.on_commandEvent(iterateContents::previousButton);
    EXPECT_EQ(contents.getPosition(), 1u);
    contents.on_commandEvent(iterateContents::endButton);
    EXPECT_EQ(contents.getPosition(), 2u);
    contents.on_commandEvent(iterateContents::startButton);
    EXPECT_EQ(state(contents), first + " - - + +");
    EXPECT_EQ(host.count(183), 0u);
  }
  EXPECT_EQ(section->mReferenceCounter, references);
  EXPECT_EQ(host.count(183), 1u);
}

TEST_F(shellSectionDialogsWallClockTest, CallBacksOpenTheDialogsModallyAndCloseEndsThem) {
  cCurvePlotDataSection* section = runSection();
  if (section == nullptr) GTEST_SKIP() << "ngspice is not installed";
  struct {
    unsigned action;
    const char* title;
  } const cases[] = {{309, "Iterate Over Data Section"}, {308, "Annotate Data Section To Schematic"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    host.reset();
    // Serves as the timer's result and also as the key by which the timer is removed, so it must
    // outlive the timer.
    std::string seenTitle;
    // Close the dialog from inside its modal run, once its window is up.
    guint timer = g_timeout_add(
        200,
        [](gpointer data) -> gboolean {
          auto* title = static_cast<std::string*>(data);
          GList* windows = gtk_window_list_toplevels();
          for (GList* it = windows; it != nullptr; it = it->next) {
            GtkWindow* window = GTK_WINDOW(it->data);
            // Skips the fixture's own window, which is not modal, and untitled windows, since a
            // std::string cannot be assigned from null.
            if (!gtk_window_get_modal(window) || gtk_window_get_title(window) == nullptr) continue;
            *title = gtk_window_get_title(window);
            gtk_widget_destroy(GTK_WIDGET(window));
            break;
          }
          g_list_free(windows);
          // True keeps the timer running, so it looks again every 200 ms until a dialog was found;
          // after that it removes itself.
          return title->empty();
        },
        &seenTitle);
    wxZeruZarurereAction open(false, c.action);
    open.objectPointer = section;
    // Returns only once the modal dialog has ended, so the timer has to be installed before this
    // call.
    viewer->zeruZarurereVirtualCallBackAction(open);
    // Removal by data pointer copes with a timer that already ended itself. If no dialog appeared,
    // it stops the timer from writing to a string that is gone.
    g_source_remove_by_user_data(&seenTitle);
    (void)timer;
    EXPECT_EQ(seenTitle, c.title);
    EXPECT_EQ(host.count(182), 1u);
    EXPECT_EQ(host.count(183), 1u);
    EXPECT_TRUE(gtkPumpUntil([&] { return ready(); })) << "reloading is on again";
  }
  // No section, no dialog.
  host.reset();
  // The objectPointer is left unset here, and the count of 182 staying at zero shows that no
  // dialog opened.
  wxZeruZarurereAction none(false, 309);
  viewer->zeruZarurereVirtualCallBackAction(none);
  EXPECT_EQ(host.count(182), 0u);
}

}  // namespace
