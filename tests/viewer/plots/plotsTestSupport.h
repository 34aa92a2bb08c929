#ifndef OX_TESTS_VIEWER_PLOTS_PLOTSTESTSUPPORT_H
#define OX_TESTS_VIEWER_PLOTS_PLOTSTESTSUPPORT_H

#include <functional>
#include <string>
#include <vector>

#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3::test {

// A page that records what its plots tell it and answers with fixed
// values; tool-box sections are made in the given data model.
class plotsRecordingPage : public wxAnalogPlotVirtual {
 public:
  // Without a data file the page still records tool-box requests but answers them with null.
  explicit plotsRecordingPage(cCurvePlotDataFile* data = nullptr) : data_(data) {}

  // The copy is stored before onAction runs. What the hook changes, such as handled, therefore
  // reaches the caller but not the recorded entry.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    actions.push_back(action);
    if (onAction) onAction(action);
  }
  void analogPlotVirtualDisableInteractiveMode(bool disable) override {
    calls.push_back(disable ? "disable" : "enable");
  }
  void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl*) override { calls.push_back("setActive"); }
  void analogPlotVirtualShowAnalogPlotProperties(wxSinglePlotWidgetImpl* plot) override {
    calls.push_back(plot != nullptr ? "properties" : "noProperties");
  }
  void analogPlotVirtualTriggerEvent(int id) override { calls.push_back("trigger " + std::to_string(id)); }
  void analogPlotVirtualStatusBarMessage(unsigned severity, const std::string& message,
                                         const std::string& detail) override {
    calls.push_back("status " + std::to_string(severity) + " " + message + detail);
  }
  // Progress leaves no trace, so it cannot disturb tests that look at the last entry of calls.
  void analogPlotVirtualLogProgress(const std::string&, const std::string&, unsigned, bool) override {}
  unsigned analogPlotVirtualGetNumberOfPlotWindows() override { return plotWindows; }
  void analogPlotVirtualSetCursorPosition(const std::string& text) override { calls.push_back("cursor " + text); }
  void analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl*) override { calls.push_back("closeOthers"); }
  void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl*) override { calls.push_back("close"); }
  void analogPlotVirtualActivelySetActiveWindow() override { calls.push_back("activelySetActive"); }
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const override {
    return zeruZarurereWidgetVirtual::analog;
  }
  void analogPlotVirtualStyleChanged(const wxCurveDescription&) override { calls.push_back("styleChanged"); }
  // Neither the curve nor the flag is kept, so a test can tell that the notice came but not for
  // which curve.
  void analogPlotVirtualCurveHighlighted(const wxCurveDescription&, bool) override { calls.push_back("highlighted"); }
  void analogPlotVirtualCurveUnhighlighted(const wxCurveDescription&, bool) override {
    calls.push_back("unhighlighted");
  }
  void analogPlotVirtualCurveActivated(const wxCurveDescription&, bool) override { calls.push_back("activated"); }
  int analogPlotVirtualGetNumberOfAllowedCurves(wxSinglePlotWidgetImpl*) override { return allowedCurves; }
  // Recorded before the null check, so even a request that yields no section shows up as, for
  // example, "toolBox Analog 1".
  cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string& name) override {
    calls.push_back("toolBox " + name);
    return data_ == nullptr ? nullptr : data_->addDataSection(name, "");
  }

  // With two separate lists, the order between an action and a call cannot be recovered
  // afterwards.
  std::vector<wxZeruZarurereAction> actions;
  std::vector<std::string> calls;
  std::function<void(wxZeruZarurereAction&)> onAction;
  unsigned plotWindows = 1;
  int allowedCurves = -1;

 private:
  // Borrowed, not owned: the data file has to outlive each section request made through this page.
  cCurvePlotDataFile* data_;
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_PLOTS_PLOTSTESTSUPPORT_H
