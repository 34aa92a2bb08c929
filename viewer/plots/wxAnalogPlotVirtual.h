#ifndef OX_VIEWER_PLOTS_WXANALOGPLOTVIRTUAL_H
#define OX_VIEWER_PLOTS_WXANALOGPLOTVIRTUAL_H

#include <string>
#include <vector>

#include "gui/framework/cOxMenuEntry.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "viewer/shell/zeruZarurereWindowType.h"

class wxCurveDescription;
class wxSinglePlotWidgetAxis;
class wxSinglePlotWidgetImpl;

namespace ox3 {
class cCurvePlotDataSection;
}

namespace analogPlotVirtual {

// One axis mapping as a plot hands it to the plots connected to it: the
// first eight fields of the axis, with the axis's defaults.
struct cAxisView {
  bool flagLogarithmic = false;
  double valuePerPixel = 1.0;
  double pixelPerValue = 1.0;
  double minValue = 0.0;
  double logOffset = 1.0;
  int axisPosition = 0;
  double originPixel = 0.0;
  double maxValue = 0.0;
};

// The view of the axis as the plots connected to its plot take it over.
cAxisView axisView(const wxSinglePlotWidgetAxis& axis);

// What a scrolled or zoomed plot reports: its three views and which of
// them the receiving plots take over.
struct cScrollInfo {
  bool flagTakeXView = false;
  bool flagTakeYViews = false;
  bool flagTakeXAxisLine = false;
  cAxisView xView;
  cAxisView y1View;
  cAxisView y2View;

  // The three flags false; the views stay.
  void clear() { flagTakeXView = flagTakeYViews = flagTakeXAxisLine = false; }
};

}  // namespace analogPlotVirtual

namespace singlePlotWidgetImpl {

// What a page allows in its plots' context menus. Extra entries, when
// there are any, open the plot's main context menu in their order.
struct wxContextMenuActivation {
  bool flagLogXAxisEntry = true;
  bool flagComplexRepresentationEntry = true;
  bool flagCloseOtherPlotsEntry = true;
  // Passed on unchanged into the viewer's menu activation flags.
  bool flagViewerEntry = true;
  bool flagRemoveOtherCurvesEntry = true;
  std::vector<ox3::cOxMenuEntry> extraEntries;
};

}  // namespace singlePlotWidgetImpl

// The page as its plots see it. A plot keeps a plain reference to it and
// calls it only while its flagPageCallBacks is set; the page outlives its
// plots. Operations a page may ignore have harmless defaults: no curve
// limit (-1), closing allowed, no maximising, no locked x axis, no
// connection, the context-menu defaults. GUI thread only.
//
// Calling orders the plots keep: activation is SetActiveWindow, then
// ShowAnalogPlotProperties; a modal dialog is wrapped in
// act_disable_file_reloading and act_reenable_file_reloading; adding a curve asks GetNumberOfAllowedCurves, ConnectPlotIfPossible,
// CheckIfXAxisTypeIsLocked, AdjustCurveStyleForNewCurve in that order.
class wxAnalogPlotVirtual : public wxZeruZarurereWidgetVirtualMinimum {
 public:
  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;
  virtual ~wxAnalogPlotVirtual() = default;

  virtual void analogPlotVirtualDisableInteractiveMode(bool disable) = 0;
  virtual void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) = 0;
  // Null: no plot is active.
  virtual void analogPlotVirtualShowAnalogPlotProperties(wxSinglePlotWidgetImpl* plot) = 0;
  // Menu ids the plot does not handle itself.
  virtual void analogPlotVirtualTriggerEvent(int menuId) = 0;
  virtual void analogPlotVirtualStatusBarMessage(unsigned severity, const std::string& message,
                                                 const std::string& detail) = 0;
  virtual void analogPlotVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                            bool interruptible) = 0;
  virtual unsigned analogPlotVirtualGetNumberOfPlotWindows() = 0;
  virtual void analogPlotVirtualSetCursorPosition(const std::string& text) = 0;
  virtual void analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl* keep) = 0;
  virtual void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl* plot) = 0;
  // The plot under the mouse becomes the active one.
  virtual void analogPlotVirtualActivelySetActiveWindow() = 0;
  virtual void analogPlotVirtualCurveRemoved(wxSinglePlotWidgetImpl* plot) { (void)plot; }
  virtual bool analogPlotVirtualCheckIfPlotCanBeClosed(wxSinglePlotWidgetImpl* plot) {
    (void)plot;
    return true;
  }
  virtual zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const = 0;
  virtual bool analogPlotVirtualMaximizeWindow(wxSinglePlotWidgetImpl* plot) {
    (void)plot;
    return false;
  }
  virtual bool analogPlotVirtualMinimizeWindow(wxSinglePlotWidgetImpl* plot) {
    (void)plot;
    return false;
  }
  virtual bool analogPlotVirtualMaximizeOrMinimizeWindow(wxSinglePlotWidgetImpl* plot) {
    (void)plot;
    return false;
  }
  virtual void analogPlotVirtualStyleChanged(const wxCurveDescription& curve) { (void)curve; }
  // exclusive: the highlighting replaced all other highlighting.
  virtual void analogPlotVirtualCurveHighlighted(const wxCurveDescription& curve, bool exclusive) = 0;
  virtual void analogPlotVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool exclusive) = 0;
  virtual void analogPlotVirtualCurveActivated(const wxCurveDescription& curve, bool flag) = 0;
  virtual void analogPlotVirtualComplexCurveConversionChanged(wxSinglePlotWidgetImpl* plot, int conversion) {
    (void)plot, (void)conversion;
  }
  virtual void analogPlotVirtualPlotWasScrolled(wxSinglePlotWidgetImpl* plot, analogPlotVirtual::cScrollInfo& info,
                                                bool record) {
    (void)plot, (void)info, (void)record;
  }
  // ruler 0 the fixed ruler, 1 the mouse ruler.
  virtual void analogPlotVirtualRulerWasSet(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a, int b, int c,
                                            bool flag) {
    (void)plot, (void)ruler, (void)a, (void)b, (void)c, (void)flag;
  }
  virtual void analogPlotVirtualRulerWasCleared(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a, bool flag) {
    (void)plot, (void)ruler, (void)a, (void)flag;
  }
  // True when the plot's group locked its x-axis type; compatible then
  // tells whether xAxisKey is the group's key, the rest the locked type.
  // Unlocked: false, outputs untouched.
  virtual bool analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot, int xAxisKey, bool& compatible,
                                                         bool& logX, std::string& label, double& scaleFactor) const {
    (void)plot, (void)xAxisKey, (void)compatible, (void)logX, (void)label, (void)scaleFactor;
    return false;
  }
  virtual bool analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot) const {
    (void)plot;
    return false;
  }
  virtual bool analogPlotVirtualCheckIfPlotIsConnected(wxSinglePlotWidgetImpl* plot) const {
    (void)plot;
    return false;
  }
  // Widens x0 ... x1 to the x data of every plot connected to plot.
  virtual void analogPlotVirtualWidenToConnectedXData(const wxSinglePlotWidgetImpl* plot, double& x0,
                                                      double& x1) const {
    (void)plot, (void)x0, (void)x1;
  }
  virtual void analogPlotVirtualLockXAxisType(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey,
                                              const std::string& label, double scaleFactor) {
    (void)plot, (void)logX, (void)xAxisKey, (void)label, (void)scaleFactor;
  }
  virtual void analogPlotVirtualSwitchToLogXAxis(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey,
                                                 const std::string& label, double scaleFactor) {
    (void)plot, (void)logX, (void)xAxisKey, (void)label, (void)scaleFactor;
  }
  virtual void analogPlotVirtualCurvesWereCleared(wxSinglePlotWidgetImpl* plot) { (void)plot; }
  virtual void analogPlotVirtualSynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot, int position) {
    (void)plot, (void)position;
  }
  virtual void analogPlotVirtualSlidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl* plot, bool userZoom) {
    (void)plot, (void)userZoom;
  }
  virtual void analogPlotVirtualEntirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot) { (void)plot; }
  // xAxisKey: the curve's sweep-variable unit identifier.
  virtual bool analogPlotVirtualConnectPlotIfPossible(wxSinglePlotWidgetImpl* plot, int xAxisKey) {
    (void)plot, (void)xAxisKey;
    return false;
  }
  // True, out untouched: the plot decides itself.
  virtual bool analogPlotVirtualCheckIfXAxisShouldBeUnzoomed(wxSinglePlotWidgetImpl* plot, bool& out) {
    (void)plot, (void)out;
    return true;
  }
  // -1: no limit.
  virtual int analogPlotVirtualGetNumberOfAllowedCurves(wxSinglePlotWidgetImpl* plot) {
    (void)plot;
    return -1;
  }
  virtual void analogPlotVirtualAdjustCurveStyleForNewCurve(wxSinglePlotWidgetImpl* plot, wxCurveDescription& curve) {
    (void)plot, (void)curve;
  }
  // A section for curves the plot computes; null when none can be made.
  virtual ox3::cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string& name) = 0;
  // False, record untouched: the record's defaults apply.
  virtual bool analogPlotVirtualGetContextMenuActivation(
      const wxSinglePlotWidgetImpl* plot, singlePlotWidgetImpl::wxContextMenuActivation& activation) const {
    (void)plot, (void)activation;
    return false;
  }
};

#endif  // OX_VIEWER_PLOTS_WXANALOGPLOTVIRTUAL_H
