#ifndef OX_VIEWER_PLOTS_WXANALOGWIDGETCOMMON_H
#define OX_VIEWER_PLOTS_WXANALOGWIDGETCOMMON_H

#include <string>
#include <vector>

#include "viewer/plots/wxAnalogWidgetConnection.h"
#include "viewer/plots/wxMultiPlotWidget.h"

class cOxBoxSizer;

// The part of the analog and bus pages whose plots lie in a grid sizer
// (cells row by row): adding plots into the first empty cell, closing one
// plot later in the GUI thread (closePlotEvent) with its empty row or
// column, closing all others, maximising one plot and restoring the grid,
// forwarding the plots' notifications to the x-axis connection under a
// re-entry guard, and the page actions that address plots by cell or name.
//
// A plot's own close button closes it only when the page has 2 or more
// plots and either its row or its column holds no other plot with curves;
// a close by name (closePlotAlone) takes that plot alone. GUI thread only.
class wxAnalogWidgetCommon : public wxMultiPlotWidget, public wxAnalogWidgetConnection {
 public:
  static constexpr long closePlotEvent = 112;

  bool flagPlotMaximised = false;
  bool flagConnectPlots = false;
  // Cleared while a plot's notification is passed to the connection.
  bool flagConnectionCallsEnabled = true;
  wxSinglePlotWidgetImpl* plotToClose = nullptr;

  using wxMultiPlotWidget::wxMultiPlotWidget;
  ~wxAnalogWidgetCommon() override;

  // The grid sizer of 1 x 1, the page colours.
  void createPlotCommon();
  void defineScrollBarColours();

  // ---- plots in the grid
  wxSinglePlotWidgetImpl* addSinglePlotAnalog(int x, int y, int width, int height);
  bool plotSingleCurveAnalog(const std::string& plotName, wxCurveDescription& curve);
  // Hidden, cleared and deleted; the caller removes it from the list and
  // the sizer.
  void destroyPlotWindowAnalog(wxSinglePlotWidgetImpl* plot);
  void closeChildWindowAnalog();
  // Closes that plot of the page at once, whatever its curves, with its
  // row or column when no other plot stands there; the other plots stay.
  // Nothing for a plot of another page or the page's only plot.
  bool closePlotAlone(wxSinglePlotWidgetImpl* plot);
  wxSinglePlotWidgetImpl* findPlotWindowForSizerIndex(unsigned cell) const;
  void closeWindow(unsigned cell);
  void clearWindow(unsigned cell);
  void closeOtherWindows(unsigned cell);
  void maximizeOrMinimizeWindow(unsigned cell);
  void closeAllOtherChildWindowsAnalog(wxSinglePlotWidgetImpl* keep, cOxBoxSizer* sizer);
  void updateMinMaxButtons();
  void hideAll(wxSinglePlotWidgetImpl* keep);
  void showAll();
  // Cell index of a plot from its position: rows of cellHeight, columns
  // of cellWidth, rounded to the nearest cell.
  static unsigned computeSizerPosition(const wxSinglePlotWidgetImpl& plot, int cellWidth, int cellHeight, unsigned rows,
                                       unsigned columns);
  // plotWindows in grid order when every cell got exactly one plot; a page
  // or grid too small to have cells of a pixel changes nothing.
  void sortPlotsAnalog(int pageWidth, int pageHeight, unsigned rows, unsigned columns);
  wxSinglePlotWidgetImpl* getWindowUnderMouse(int x, int y) const;
  wxSinglePlotWidgetImpl* getWindowUnderMouse() const;

  // ---- connection
  bool connectPlotIfPossibleAnalog(wxSinglePlotWidgetImpl* plot, int xAxisKey);
  void connectAllPlotsAnalog();
  void destroyCommon();

  // ---- activation and actions
  void setActiveWindowAnalog(wxSinglePlotWidgetImpl* plot, bool canSplitHorizontally, bool canSplitVertically,
                             bool connectEntry);
  bool executeActionAnalog(wxZeruZarurereAction& action);
  // The active plot takes the parameters of the Page Parameters panel: the
  // page's own when its tab is detached, else the viewer's.
  void applyPageParametersToActivePlot();
  // Publishes what the plot allows while the tab is the current one or
  // detached; nothing for null.
  void updateMenuActivation(wxSinglePlotWidgetImpl* plot, bool canSplitHorizontally, bool canSplitVertically,
                            bool connectEntry, bool force);

  // ---- page interface
  void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl* plot) override;
  bool analogPlotVirtualMaximizeWindow(wxSinglePlotWidgetImpl* plot) override;
  bool analogPlotVirtualMinimizeWindow(wxSinglePlotWidgetImpl* plot) override;
  bool analogPlotVirtualMaximizeOrMinimizeWindow(wxSinglePlotWidgetImpl* plot) override;
  void analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl* keep) override;
  void analogPlotVirtualPlotWasScrolled(wxSinglePlotWidgetImpl* plot, analogPlotVirtual::cScrollInfo& info,
                                        bool record) override;
  void analogPlotVirtualRulerWasSet(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a, int b, int c,
                                    bool flag) override;
  void analogPlotVirtualRulerWasCleared(wxSinglePlotWidgetImpl* plot, unsigned ruler, int a, bool flag) override;
  bool analogPlotVirtualCheckIfPlotIsConnected(wxSinglePlotWidgetImpl* plot) const override;
  void analogPlotVirtualWidenToConnectedXData(const wxSinglePlotWidgetImpl* plot, double& x0,
                                              double& x1) const override {
    widenToConnectedXData(plot, x0, x1);
  }
  bool analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot, int xAxisKey, bool& compatible,
                                                 bool& logX, std::string& label, double& scaleFactor) const override;
  bool analogPlotVirtualCheckIfXAxisTypeIsLocked(wxSinglePlotWidgetImpl* plot) const override;
  void analogPlotVirtualLockXAxisType(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey, const std::string& label,
                                      double scaleFactor) override;
  void analogPlotVirtualSwitchToLogXAxis(wxSinglePlotWidgetImpl* plot, bool logX, int xAxisKey,
                                         const std::string& label, double scaleFactor) override;
  void analogPlotVirtualCurvesWereCleared(wxSinglePlotWidgetImpl* plot) override;
  void analogPlotVirtualSynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot, int position) override;
  void analogPlotVirtualSlidingWindowSetUserZoomAction(wxSinglePlotWidgetImpl* plot, bool userZoom) override;
  void analogPlotVirtualEntirelySynchronizeY1AxisPositions(wxSinglePlotWidgetImpl* plot) override;
  bool analogPlotVirtualCheckIfXAxisShouldBeUnzoomed(wxSinglePlotWidgetImpl* plot, bool& out) override;
  // A section of its own for every plot that asks; the page keeps none.
  ox3::cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string& name) override;
  bool postProcessPlotWidgetVirtualTabCloses() override { return multiPlotTabCloses(false); }
  // Stacked pages have no post-processing of their own to show.
  void postProcessPlotWidgetVirtualShowPostProcessParametersInDialog() override {}
  void postProcessPlotWidgetVirtualRecomputePostProcess(bool) override {}
  void postProcessPlotWidgetVirtualPostProcessInThread(unsigned) override {}

  void on_size(int width, int height) override;
  void on_scrolled(int x, int y) override;
  // closePlotEvent closes the plot a plot's close button named.
  void on_commandEvent(long id) override;
  void on_threadEvent(long id) override;
  void on_layoutComplete() override;

 private:
  // Runs a connection call with the guard cleared.
  template <class Call>
  void guarded(wxSinglePlotWidgetImpl* plot, Call&& call);
  void removePlotFromGrid(wxSinglePlotWidgetImpl* plot);
};

#endif  // OX_VIEWER_PLOTS_WXANALOGWIDGETCOMMON_H
