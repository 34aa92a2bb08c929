#ifndef OX_VIEWER_PLOTS_WXANALOGPLOTDRAWWIDGETIMPL_H
#define OX_VIEWER_PLOTS_WXANALOGPLOTDRAWWIDGETIMPL_H

#include <string>
#include <vector>

#include "viewer/plots/wxAnalogWidgetCommon.h"

// The analog page (window kind analog): a grid of plots that splits into more rows and
// columns up to the configured maxima, its plots connected on a shared x
// axis when the configuration asked for it at creation. Action 9 spreads
// dropped curves over plots, growing the grid towards a square.
class wxAnalogPlotDrawWidgetImpl : public wxAnalogWidgetCommon {
 public:
  using wxAnalogWidgetCommon::wxAnalogWidgetCommon;
  ~wxAnalogPlotDrawWidgetImpl() override;

  // The first plot, width x height, named name.
  void createPlotWidget(unsigned width, unsigned height, const std::string& name);
  // One more row (columns): false beyond the maximum; with reuseEmpty a
  // page of one empty plot answers true unchanged. The first new plot is
  // named name when given, the others get generated names; all new names
  // go to newNames.
  bool splitHorizontally(const std::string& name, bool reuseEmpty, std::vector<std::string>& newNames);
  bool splitVertically(const std::string& name, bool reuseEmpty, std::vector<std::string>& newNames);
  // A column while there are more rows than columns, else a row; true when
  // the grid grew.
  bool splitHowever(const std::string& name, std::vector<std::string>& newNames);
  bool canSplitHorizontally();
  bool canSplitVertically();
  wxSinglePlotWidgetImpl* addSinglePlot(int x, int y, int width, int height) {
    return addSinglePlotAnalog(x, y, width, height);
  }
  bool plotSingleCurve(const std::string& plotName, wxCurveDescription& curve) {
    return plotSingleCurveAnalog(plotName, curve);
  }
  void setActiveWindowSimplePlot(wxSinglePlotWidgetImpl* plot);
  void setActiveWindow(bool active) override;
  bool executeAction(wxZeruZarurereAction& action);

  void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) override { setActiveWindowSimplePlot(plot); }
  void postProcessPlotWidgetVirtualExecuteAction(wxZeruZarurereAction& action) override { executeAction(action); }
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const override {
    return zeruZarurereWidgetVirtual::analog;
  }
  bool analogPlotVirtualConnectPlotIfPossible(wxSinglePlotWidgetImpl* plot, int xAxisKey) override {
    return connectPlotIfPossibleAnalog(plot, xAxisKey);
  }

 private:
  // Puts a new plot of the page into the grid and names it.
  wxSinglePlotWidgetImpl* addSplitPlot(const std::string& name, std::vector<std::string>& newNames, int cell);
  // Offers act_plot_clipboard_curves to the plots from `first` on; true
  // when one took it.
  bool offerDrop(wxZeruZarurereAction& action, std::vector<wxSinglePlotWidgetImpl*> plots, bool& emptyPlotSeen);
  // Offers act_plot_clipboard_curves to the active plot, the others, then
  // to plots split off for it; curves no plot took are reported as not
  // plotted.
  void executeDropAction(wxZeruZarurereAction& action);
  void placeDrop(wxZeruZarurereAction& action);
  void reportUnplacedDrop();
};

// The bus page (window kind analog_connected): one column of plots, all in one connected group,
// growing by one plot of the minimum plot height per split.
class wxAnalogBusPlotWidgetImpl : public wxAnalogWidgetCommon {
 public:
  using wxAnalogWidgetCommon::wxAnalogWidgetCommon;
  ~wxAnalogBusPlotWidgetImpl() override;

  void createBusPlot(int width, int height, const std::string& name);
  wxSinglePlotWidgetImpl* addSinglePlot(int x, int y, int width, int height);
  bool splitHorizontally(const std::string& name, bool reuseEmpty, std::vector<std::string>& newNames);
  bool canSplitHorizontally();
  bool plotSingleCurve(const std::string& plotName, wxCurveDescription& curve) {
    return plotSingleCurveAnalog(plotName, curve);
  }
  void setActiveWindowBusPlot(wxSinglePlotWidgetImpl* plot);
  void setActiveWindow(bool active) override;
  bool executeAction(wxZeruZarurereAction& action);

  void analogPlotVirtualSetActiveWindow(wxSinglePlotWidgetImpl* plot) override;
  void postProcessPlotWidgetVirtualExecuteAction(wxZeruZarurereAction& action) override { executeAction(action); }
  zeruZarurereWidgetVirtual::window_type analogPlotVirtualGetPlotWindowType() const override {
    return zeruZarurereWidgetVirtual::analog_connected;
  }

 private:
  void joinFirstConnection(wxSinglePlotWidgetImpl* plot);
};

#endif  // OX_VIEWER_PLOTS_WXANALOGPLOTDRAWWIDGETIMPL_H
