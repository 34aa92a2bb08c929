// What the viewer benchmarks share: the GTK root of the run and a page that
// takes every call of its plots and answers nothing.
#ifndef OX_BENCH_VIEWERBENCHSUPPORT_H
#define OX_BENCH_VIEWERBENCHSUPPORT_H

#include <gtk/gtk.h>

#include <string>

#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"

namespace oxBench {

// One root for the run: it is the process's system settings and timer.
inline gtkApplicationRoot& viewerRoot() {
  // Function-local statics are set up in the order control reaches them, so GTK is initialised
  // once, on the first call, before the root below is constructed.
  static const bool initialised = [] {
    int argc = 0;
    char** argv = nullptr;
    // Without a display gtk_init_check returns FALSE where gtk_init would end the process, so
    // callers can test for the display themselves, as handOverViewer does.
    return gtk_init_check(&argc, &argv) != FALSE;
  }();
  // A static whose constructor calls viewerRoot(), such as the measurement bench, finishes after
  // this root and is therefore destroyed before it.
  static gtkApplicationRoot instance;
  (void)initialised;
  return instance;
}

// The page holds no state, but cMeasurementBench hands it to its plot by reference, so it is
// declared ahead of the top widget and outlives it.
class cNullPlotPage : public wxAnalogPlotVirtual {
 public:
  // The action goes back unchanged, so flagFound keeps the value its sender gave it.
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction&) override {}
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
  // No section is made, so the caller gets null and nothing to own.
  ox3::cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string&) override { return nullptr; }
};

}  // namespace oxBench

#endif  // OX_BENCH_VIEWERBENCHSUPPORT_H
