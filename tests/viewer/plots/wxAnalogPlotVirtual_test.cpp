/*
 * Pins what a page gets from wxAnalogPlotVirtual when it adds nothing to the required overrides:
 * calls go through a base reference to a stub page, and both the results and the arguments passed
 * by reference are checked. Two smaller tests show that clearing a scroll record leaves its stored
 * views alone, and count how often a refused-drop effect reports its end.
 */
#include "viewer/plots/wxAnalogPlotVirtual.h"

#include <gtest/gtest.h>

#include <string>

#include "viewer/plots/wxRefusedDragAndDropEffect.h"

namespace {

// A page with nothing but the operations every page must have.
class analogPlotVirtualMinimalPage : public wxAnalogPlotVirtual {
 public:
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override { lastAction = action.type; }
  void analogPlotVirtualDisableInteractiveMode(bool) override {}
  void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl*) override {}
  void analogPlotVirtualShowAnalogPlotProperties(wxSinglePlotWidgetImpl*) override {}
  void analogPlotVirtualTriggerEvent(int) override {}
  void analogPlotVirtualStatusBarMessage(unsigned, const std::string&, const std::string&) override {}
  void analogPlotVirtualLogProgress(const std::string&, const std::string&, unsigned, bool) override {}
  unsigned analogPlotVirtualGetNumberOfPlotWindows() override { return 1; }
  void analogPlotVirtualSetCursorPosition(const std::string&) override {}
  void analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl*) override {}
  void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl*) override {}
  void analogPlotVirtualActivelySetActiveWindow() override {}
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const override {
    return zeruZarurereWidgetVirtual::analog;
  }
  void analogPlotVirtualCurveHighlighted(const wxCurveDescription&, bool) override {}
  void analogPlotVirtualCurveUnhighlighted(const wxCurveDescription&, bool) override {}
  void analogPlotVirtualCurveActivated(const wxCurveDescription&, bool) override {}
  ox3::cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string&) override { return nullptr; }
  unsigned lastAction = 0;
};

TEST(wxAnalogPlotVirtualTest, DefaultsAllowEverythingAndLockNothing) {
  analogPlotVirtualMinimalPage page;
  wxAnalogPlotVirtual& virtualPage = page;
  EXPECT_EQ(virtualPage.analogPlotVirtualGetNumberOfAllowedCurves(nullptr), -1);
  EXPECT_TRUE(virtualPage.analogPlotVirtualCheckIfPlotCanBeClosed(nullptr));
  EXPECT_FALSE(virtualPage.analogPlotVirtualMaximizeWindow(nullptr));
  EXPECT_FALSE(virtualPage.analogPlotVirtualMinimizeWindow(nullptr));
  EXPECT_FALSE(virtualPage.analogPlotVirtualMaximizeOrMinimizeWindow(nullptr));
  EXPECT_FALSE(virtualPage.analogPlotVirtualCheckIfPlotIsConnected(nullptr));
  EXPECT_FALSE(virtualPage.analogPlotVirtualConnectPlotIfPossible(nullptr, 1));

  // Each output starts from a set value, so a default that wrote to its arguments before returning
  // false would be caught by the checks after the call.
  bool compatible = true, logX = true;
  std::string label = "s";
  double scale = 3.0;
  EXPECT_FALSE(virtualPage.analogPlotVirtualCheckIfXAxisTypeIsLocked(nullptr, 4, compatible, logX, label, scale));
  EXPECT_TRUE(compatible && logX);
  EXPECT_EQ(label, "s");
  EXPECT_EQ(scale, 3.0);
  EXPECT_FALSE(virtualPage.analogPlotVirtualCheckIfXAxisTypeIsLocked(nullptr));

  // One preset would not do: with out starting at true alone, a default that set it to true would
  // pass as one that leaves it untouched.
  for (bool preset : {false, true}) {
    bool out = preset;
    EXPECT_TRUE(virtualPage.analogPlotVirtualCheckIfXAxisShouldBeUnzoomed(nullptr, out));
    EXPECT_EQ(out, preset);
  }

  // A false result does not mean a disabled menu: the five entry flags of a fresh activation are
  // still set afterwards and no extra entries have been added.
  singlePlotWidgetImpl::wxContextMenuActivation activation;
  EXPECT_FALSE(virtualPage.analogPlotVirtualGetContextMenuActivation(nullptr, activation));
  EXPECT_TRUE(activation.flagLogXAxisEntry && activation.flagComplexRepresentationEntry &&
              activation.flagCloseOtherPlotsEntry && activation.flagViewerEntry &&
              activation.flagRemoveOtherCurvesEntry);
  EXPECT_TRUE(activation.extraEntries.empty());

  // The number goes to an overload in the base, which reaches the stub's override as an action of
  // type 182. The stub's own override hides that overload, so the call has to go through
  // virtualPage, not page.
  virtualPage.zeruZarurereVirtualCallBackAction(182u);
  EXPECT_EQ(page.lastAction, 182u);
}

TEST(wxAnalogPlotVirtualTest, ScrollInfoClearKeepsTheViews) {
  analogPlotVirtual::cScrollInfo info;
  EXPECT_EQ(info.xView.valuePerPixel, 1.0);
  EXPECT_EQ(info.y2View.logOffset, 1.0);
  info.flagTakeXView = info.flagTakeYViews = info.flagTakeXAxisLine = true;
  // These two marks would be lost if clear() rebuilt the whole record; it has to drop the three
  // take flags and nothing of the views.
  info.xView.minValue = 2.5;
  info.y1View.axisPosition = 40;
  info.clear();
  EXPECT_FALSE(info.flagTakeXView || info.flagTakeYViews || info.flagTakeXAxisLine);
  EXPECT_EQ(info.xView.minValue, 2.5);
  EXPECT_EQ(info.y1View.axisPosition, 40);
}

class refusedDragAndDropEffectCounter : public wxRefusedDragAndDropEffect {
 public:
  void refusedDragAndDropEffectVirtualSignalEffectIsComplete() override { ++completions; }
  int completions = 0;
};

TEST(wxAnalogPlotVirtualTest, RefusedDropEffectCompletesOncePerCall) {
  refusedDragAndDropEffectCounter source;
  // No event loop runs here, so the completion has to be signalled inside the call itself.
  source.drawRefusedDnDEffect(10, 20, nullptr);
  EXPECT_EQ(source.completions, 1);
  // The count stands at 1 before these three calls and at 2 after them: drawing and a timer tick
  // add nothing, the new refused drop adds one.
  source.drawEffect();
  source.notifiedFromTimer();
  source.drawRefusedDnDEffect(0, 0, nullptr);
  EXPECT_EQ(source.completions, 2);
}

}  // namespace
