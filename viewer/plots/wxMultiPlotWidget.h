#ifndef OX_VIEWER_PLOTS_WXMULTIPLOTWIDGET_H
#define OX_VIEWER_PLOTS_WXMULTIPLOTWIDGET_H

#include <list>
#include <string>
#include <vector>

#include "base/cOxThread.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/templates/cOxWidget.h"
#include "viewer/plots/wxAnalogPlotVirtual.h"
#include "viewer/plots/wxRefusedDragAndDropEffect.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"

class gtkOxDrawableBitmap;
class wxCurveStyle;
class wxSinglePlotWidgetImpl;
class wxZeruZarurereConfiguration;

namespace ox3 {
class cCurvePlotDataSection;
class cPageParameterDialog;
}

// The base of every notebook page that shows plots: it owns the page's
// plots (in creation order, the order of every loop over them), keeps the
// active one, answers the part of wxAnalogPlotVirtual every page needs by
// forwarding to its host tab, executes the page-level actions, and owns
// the page's post-process section (one reference while set) and a worker
// thread "postProcess" that only startThread starts.
//
// The configuration and the host outlive the page. Plots are destroyed
// with their call-backs switched off first; the worker is interrupted
// before the plots go and joined on destruction. A plot shows its close
// button only while the page has 2 or more plots visible to the sizer and
// flagCloseButtonsAllowed is set. GUI thread only, but for executeThread.
class wxMultiPlotWidget : public cOxScrolledWidget<gtkOxWidget>,
                          public wxAnalogPlotVirtual,
                          public singlePlotWidgetImpl::wxTrueDropTargetVirtual {
 public:
  using wxAnalogPlotVirtual::zeruZarurereVirtualCallBackAction;

  wxZeruZarurereConfiguration& viewerConfiguration;
  wxZeruZarurereWidgetVirtual& host;
  std::list<wxSinglePlotWidgetImpl*> plotWindows;
  ox3::cCurvePlotDataSection* pagePostProcessSection = nullptr;
  wxSinglePlotWidgetImpl* activePlot = nullptr;
  std::string pageName;
  ox3::cOxThreadLauncher<wxMultiPlotWidget> postProcessWorker{"postProcess"};
  unsigned fftSymbolCounter = 0;
  int plotMinimumWidth = 300;
  int plotMinimumHeight = 200;
  bool flagCloseButtonsAllowed = true;
  // The page's own record, shown instead of the viewer's while the host
  // tab is detached from the notebook.
  zeruZarurereClipBoard::cMenuActivationFlags menuActivationFlags;
  // Set only during the dialog's modal run.
  ox3::cPageParameterDialog* parameterDialog = nullptr;

  wxMultiPlotWidget(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration, wxZeruZarurereWidgetVirtual& host,
                    int x, int y, int width, int height, const std::string& name);
  ~wxMultiPlotWidget() override;

  // ---- plots
  // A plot of this page, appended to plotWindows but to no sizer; from the
  // second plot on it takes the first plot's legend type (6 becomes 1).
  wxSinglePlotWidgetImpl* createSinglePlotAnalog(int x, int y, int width, int height);
  // Appends the plot (once), names it for the page kind when it has no
  // name, hands it the page's section; the close buttons follow the count.
  void insertSinglePlot(wxSinglePlotWidgetImpl* plot, zeruZarurereWidgetVirtual::window_type kind);
  // Removes the list entries only; nothing is destroyed.
  void eraseSinglePlot(wxSinglePlotWidgetImpl* plot);
  // True when no plot shows a curve.
  bool checkIsEmpty() const;
  wxSinglePlotWidgetImpl* getActiveOrFirstWindow() const;
  // The target name empty or the page's; else, as asked, any plot's or a
  // visible plot's name. Exact comparison.
  bool checkIfPlotNameCorresponds(const wxZeruZarurereAction& action, bool anyPlot, bool visiblePlot) const;
  bool checkPlotIsVisibleToSizer(const wxSinglePlotWidgetImpl* plot) const;
  wxSinglePlotWidgetImpl* findPlot(const std::string& plotName) const;

  // ---- activation
  void setActiveWindowCommon(wxSinglePlotWidgetImpl* plot);
  // The host tab became active (true) or inactive.
  virtual void setActiveWindow(bool active);
  // The first visible plot under (x, y) becomes active: true; else the
  // active (or first) plot is activated again: false.
  bool activelySetActiveWindowImpl(int x, int y);
  bool activelySetActiveWindowImpl();
  void clearActiveWindow();
  bool zoomBoxPlotWindow(const std::string& plotName, const std::vector<double>& box, bool percent);
  bool makePlotVisibleCommon(const std::string& plotName);

  // ---- naming, clearing and tear-down
  void setMultiPlotWindowName(const std::string& name);
  void clearAllCurves();
  // Plot call-backs off, curves cleared, plots destroyed, lists emptied.
  void clearAllPlots();
  void disableChildCallbacks();
  // While the worker runs only the curves are cleared (false).
  bool multiPlotTabCloses(bool destroyPlots);
  void resetPostProcessSectionPtr();
  void activatePlotWindowCloseButtons(bool show);
  void activatePlotWindowCloseButtons();

  // ---- post-process section: null without a data file
  ox3::cCurvePlotDataSection* createNewToolBoxSectionImpl();
  ox3::cCurvePlotDataSection* createNewToolBoxSection(const std::string& name);
  ox3::cCurvePlotDataSection* getMultiPlotCommonPostProcessSectionPtr();
  void attributeUniqueNameToToolBoxSection(ox3::cCurvePlotDataSection* section, const std::string& name);
  // FFT pages only: one of the configured post-process styles, keeping
  // the colours.
  void adaptCurveStyleForPostProcess(wxCurveStyle& style, bool symbols);

  // ---- worker
  void startThread(bool first);
  void executeThread(unsigned job) { postProcessPlotWidgetVirtualPostProcessInThread(job); }
  bool checkWorkerIsRunning() const { return postProcessWorker.getThreadState() == ox3::oxThread::thread_running; }

  // ---- export as an image. SVG and GIF are not written.
  enum image_format_type : int {
    image_format_none = 0,  // none preset
    image_format_jpeg = 1,
    image_format_png = 2,
    image_format_bmp = 3,
    image_format_tiff = 4,
    image_format_svg = 5,
    image_format_gif = 6,
    image_format_from_extension = 7,
  };
  // The visible plots in their on-screen arrangement; true when written.
  bool exportAsImage(int format, std::string fileName);
  bool exportAsImage(gtkOxWidget* parent, int format, std::string& fileName,
                     const std::list<wxSinglePlotWidgetImpl*>& plots, ox3::cOxLogger& logger);
  // The name to write (asked for in a file dialog when empty), with the
  // format's extension; empty when the export cannot go on. A name
  // without directory lies in the working directory.
  std::string openExportDialogIfNecessary(gtkOxWidget* parent, int& format, std::string fileName,
                                          ox3::cOxLogger& logger);
  bool exportImage(gtkOxDrawableBitmap& image, int format, const std::string& fileName, ox3::cOxLogger& logger);

  // ---- page parameters
  // In the page-parameter dialog when the configuration keeps them with
  // the page, else in the viewer's side bar (248); true.
  bool showPostProcessParameters();
  // The modal dialog over the page's own record while the tab is detached,
  // over the viewer's while the tab is the current one, else empty. A
  // second call during the modal run does nothing.
  void showPostProcessParametersInDialogImpl();

  // ---- menu state
  // The record cleared, then filled from the plot (nothing more for null).
  void setMenuActivationFlagsCommon(wxSinglePlotWidgetImpl* plot, zeruZarurereClipBoard::cMenuActivationFlags& flags);
  // Into the page's own record while the tab is detached, else into the
  // viewer's while the tab is the current one; a changed (or forced)
  // record raises call-back act_menu_activation_changed.
  void updateGridMenu(bool force, const zeruZarurereClipBoard::cMenuActivationFlags& flags);
  void updateGridMenu(bool force, const zeruZarurereClipBoard::cMenuActivationFlags& flags,
                      zeruZarurereClipBoard::cMenuActivationFlags& stored);

  // ---- page actions; true when the number was handled here
  bool executeActionCommon(wxZeruZarurereAction& action);

  // ---- page interface
  virtual void postProcessPlotWidgetVirtualExecuteAction(wxZeruZarurereAction& action) = 0;
  virtual bool postProcessPlotWidgetVirtualTabCloses() = 0;
  virtual void postProcessPlotWidgetVirtualRecomputePostProcess(bool) = 0;
  virtual void postProcessPlotWidgetVirtualPostProcessInThread(unsigned job) = 0;
  virtual void postProcessPlotWidgetVirtualHandleNewlyAddedCurves(unsigned, unsigned, bool) {}
  virtual void postProcessPlotWidgetVirtualShowPostProcessParametersInDialog() {
    showPostProcessParametersInDialogImpl();
  }
  virtual void setFlagOriginalPlotIsShown(bool) {}

  bool trueDropTargetVirtualHandleDropToTarget() override { return false; }
  bool analogPlotVirtualMaximizeOrMinimizeWindow(wxSinglePlotWidgetImpl* plot) override;
  void analogPlotVirtualDisableInteractiveMode(bool disable) override;
  void analogPlotVirtualShowAnalogPlotProperties(wxSinglePlotWidgetImpl* plot) override;
  // A new curve whose colour a curve of the page already shows takes the
  // first colour of the list that no curve of the page shows.
  void analogPlotVirtualAdjustCurveStyleForNewCurve(wxSinglePlotWidgetImpl* plot, wxCurveDescription& curve) override;
  void analogPlotVirtualStatusBarMessage(unsigned severity, const std::string& message,
                                         const std::string& detail) override;
  void analogPlotVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                    bool interruptible) override;
  unsigned analogPlotVirtualGetNumberOfPlotWindows() override;
  void analogPlotVirtualSetCursorPosition(const std::string& text) override;
  void analogPlotVirtualCloseAllOtherChildWindows(wxSinglePlotWidgetImpl* keep) override;
  void analogPlotVirtualCloseChildWindow(wxSinglePlotWidgetImpl*) override {}
  void analogPlotVirtualActivelySetActiveWindow() override { activelySetActiveWindowImpl(); }
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  void analogPlotVirtualCurveHighlighted(const wxCurveDescription& curve, bool exclusive) override;
  void analogPlotVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool exclusive) override;
  ox3::cCurvePlotDataSection* analogPlotVirtualCreateNewToolBoxSection(const std::string& name) override;
  void analogPlotVirtualCurveActivated(const wxCurveDescription& curve, bool flag) override;
  void analogPlotVirtualTriggerEvent(int) override {}

  void on_display() override;
  bool on_mouseWheel(int delta) override;
  // Arrows move the plot under the mouse (or scroll the page), space
  // cycles the active plot's zoom-box style, paging keys scroll; other
  // keys go to the viewer. Always consumed.
  bool on_keyDown(oxSystemSettings::key_code_type code, const std::string& text) override;
  bool on_keyUp(oxSystemSettings::key_code_type code, const std::string& text, bool flag) override;
  void on_contextMenuShown(bool) override {}
  void destroyWidget(bool = true);
};

#endif  // OX_VIEWER_PLOTS_WXMULTIPLOTWIDGET_H
