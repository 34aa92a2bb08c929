#ifndef OX_TESTS_VIEWER_PLOTS_PLOTPAGESTESTSUPPORT_H
#define OX_TESTS_VIEWER_PLOTS_PLOTPAGESTESTSUPPORT_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/backend/gtkOxTopWidget.h"
#include "tests/gui/backend/xTestSupport.h"
#include "tests/viewer/drawing/drawingTestSupport.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

namespace ox3::test {

// The host tab as a page sees it: records the call-back actions and the
// switching of interactive mode; `answer` may mark an action done.
class plotPageRecordingHost : public wxZeruZarurereWidgetVirtual {
 public:
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override {
    actions.push_back(action.type);
    if (answer) answer(action);
  }
  void zeruZarurereVirtualDisableInteractiveMode(bool disable) override {
    interactive.push_back(disable ? "off" : "on");
  }
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override {
    status.push_back(std::to_string(severity) + " " + text + detail);
    return true;
  }
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string&, unsigned percent,
                                      bool) override {
    progress.push_back(text + " " + std::to_string(percent));
    return true;
  }
  std::vector<unsigned> actions;
  std::vector<std::string> interactive;
  std::vector<std::string> status;
  std::vector<std::string> progress;
  std::function<void(wxZeruZarurereAction&)> answer;
};

// A shown top window of 800 x 600 holding one page of the given kind, its
// application root logging into `sink`.
template <class Page>
class plotPageFixture : public plotDrawingFixture {
 protected:
  plotPageRecordingHost host;
  gtkOxTopWidget* top = nullptr;
  Page* page = nullptr;

  void SetUp() override {
    plotDrawingFixture::SetUp();
    if (IsSkipped()) return;
    configuration.minimumPlotWidth = 100;
    configuration.minimumPlotHeight = 80;
    configuration.dataFile = &root;
    guiRoot().setLoggerCallBack(&sink);
    top = new gtkOxTopWidget(guiRoot(), nullptr, 800, 600);
    page = new Page(top, configuration, host, 0, 0, 800, 600, "plot 1");
    top->setContents("Page", page);
    if constexpr (requires(Page& p) { p.createPlotCommon(); }) page->createPlotCommon();
    gtk_widget_show_all(top->getGtkWidget());
    ASSERT_TRUE(gtkPumpUntil([&] { return page->checkWidgetIsShown(); }));
  }
  void TearDown() override {
    delete top;
    gtkTestDrain();
  }
  void settle() { gtkPumpFor(50); }
  // Curve k of the section into the plot, in one colour.
  void plotCurve(wxSinglePlotWidgetImpl& plot, cCurvePlotDataSection* section, unsigned k, unsigned colour) {
    wxCurveDescription d(section, k, plainStyle(colour));
    ASSERT_TRUE(plot.addToPlot(d));
  }
};

}  // namespace ox3::test

#endif  // OX_TESTS_VIEWER_PLOTS_PLOTPAGESTESTSUPPORT_H
