#ifndef OX_VIEWER_SHELL_WXCURVEDRAWWIDGET_H
#define OX_VIEWER_SHELL_WXCURVEDRAWWIDGET_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxCustomStatusBarImpl;
class wxZeruZarurereConfiguration;

// One page of the viewer's notebook: it holds one content widget (plots,
// spreadsheet or a plug-in page), answers the actions that concern the
// page itself and passes the rest down to its content; upward it passes
// the content's call-backs to the notebook, but only while it is alive
// (complete and not being removed), and status, progress and plot
// properties only while it is the current page.
//
// The page-kind template (wxCurveDrawWidgetImpl) makes the content and
// supplies the six pure operations. The content is a child widget and
// goes with the widget tree; the call-back (the notebook) and the
// configuration outlive the page. GUI thread only.
class wxCurveDrawWidget : public gtkOxWidget,
                          public wxZeruZarurereWidgetVirtual,
                          public wxSidebarWidgetVirtual,
                          public wxCustomStatusBarVirtual {
 public:
  wxCurveDrawWidget(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                    wxZeruZarurereWidgetVirtual& callBack, int x, int y, int width, int height);
  ~wxCurveDrawWidget() override = default;
  wxCurveDrawWidget(const wxCurveDrawWidget&) = delete;
  wxCurveDrawWidget& operator=(const wxCurveDrawWidget&) = delete;

  // --- the page kind's share ---
  virtual void curveDrawWidgetVirtualSetActiveWindow(bool active) = 0;
  virtual void curveDrawWidgetVirtualSetActiveTab() = 0;
  virtual void curveDrawWidgetVirtualExecuteAction(wxZeruZarurereAction& action) = 0;
  virtual zeruZarurereWidgetVirtual::window_type curveDrawWidgetVirtualGetPlotWindowType() const = 0;
  virtual bool curveDrawWidgetVirtualCheckIsEmpty() const = 0;
  virtual std::string curveDrawWidgetVirtualGetName() const = 0;
  virtual void curveDrawWidgetVirtualHighlightAnnotationInActiveWindow(
      const wxSinglePlotWidgetImpl*, unsigned int, bool, bool, const singlePlotWidgetAnnotations::wxAnnotation&) {}
  virtual void curveDrawWidgetVirtualClearAnnotationInActiveWindow(const wxSinglePlotWidgetImpl*, unsigned int,
                                                                   bool, bool,
                                                                   const singlePlotWidgetAnnotations::wxAnnotation&,
                                                                   bool) {}
  virtual bool curveDrawWidgetVirtualZoomBoxPlotWindow(const std::string&, const std::vector<double>&, bool) {
    return false;
  }
  virtual bool curveDrawWidgetVirtualSetCursorPlotWindow(const std::string&, double, bool) { return false; }
  // What closing the plot of a name asks of this page.
  enum class plot_close_outcome {
    not_here,      // no plot of that name, nor the page
    plot_closed,   // the page closed that plot and keeps its others
    page_goes,     // the page's only plot, or the page itself: the notebook removes it
    shared_page,   // a plug-in's page of several plots: none is closed alone
    page_of_others,  // the name of a plot page whose plots have other names
  };
  virtual plot_close_outcome curveDrawWidgetVirtualClosePlotWindow(const std::string& name) = 0;
  virtual bool curveDrawWidgetVirtualHighlightCurveInActiveWindow(unsigned int, bool, bool) { return false; }
  virtual void curveDrawWidgetVirtualClearHighlightingInActiveWindow() {}
  virtual void curveDrawWidgetVirtualClearHighlightingInActiveWindow(unsigned int, bool) {}
  virtual void curveDrawWidgetVirtualHighlightCurveInAllWindows(wxCurveDescriptionBase&, bool) {}
  virtual void curveDrawWidgetVirtualClearCurveHighlightingInAllWindows(wxCurveDescriptionBase&, bool) {}
  virtual bool curveDrawWidgetVirtualSplitVertically(const std::string&, bool, std::vector<std::string>&) {
    return false;
  }
  virtual bool curveDrawWidgetVirtualSplitHorizontally(const std::string&, bool, std::vector<std::string>&) {
    return false;
  }

  // --- forwarding upward (alive; the first three also only when current) ---
  // A page detached into a window of its own also says a status message on
  // its own line there: the viewer's status bar, and the program's when the
  // viewer is embedded, are in another window than the one the user works in.
  void zeruZarurereVirtualSetCursorPosition(const std::string& text) override;
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override;
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool interruptButton) override;
  void zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl* plot,
                                                   const std::list<wxSinglePlotWidgetImpl*>& plots) override;
  void zeruZarurereVirtualSetApplicationBusy(bool busy, bool flag) override;
  void zeruZarurereVirtualDisableInteractiveMode(bool disable) override;
  void zeruZarurereVirtualSetActiveTab(gtkOxWidget* widget) override;
  bool zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget* widget) override;
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override { callBackAction(action); }
  bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string& text) override;
  bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string& text, bool) override;
  void zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool flag) override;
  void zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool flag) override;
  void zeruZarurereVirtualCurveActivated(const wxCurveDescription& curve, bool flag) override;
  void zeruZarurereVirtualShowEyePlotProperties(wxEyePlot* plot) override;
  void zeruZarurereVirtualCloseMarkedSections() override;
  bool zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(_ox_wp_access_functions_type& table) override;

  // --- wxSidebarWidgetVirtual: the page has no side bar of its own yet ---
  void sidebarWidgetVirtualIndicatorEntered() override {}
  void sidebarWidgetVirtualIndicatorMoved() override {}
  void sidebarWidgetVirtualIndicatorClicked() override {}
  void sidebarWidgetVirtualIndicatorClicked(unsigned) override {}
  void sidebarWidgetVirtualResized() override { layoutDrawWidget(); }
  void sidebarWidgetVirtualResizing() override {}
  void sidebarWidgetVirtualCloseButtonHit() override {}
  void sidebarWidgetVirtualPermanentButtonHit() override {}
  void sidebarWidgetVirtualStyleChanged() override { layoutDrawWidget(); }
  void sidebarWidgetVirtualTemporaryButtonHit() override {}
  void sidebarWidgetVirtualPageChanged() override {}
  void sidebarWidgetVirtualSidebarShown(bool) override {}

  // --- events ---
  void on_size(int width, int height) override { layoutDrawWidget(width, height); }
  bool on_keyDown(oxSystemSettings::key_code_type code, const std::string& text) override {
    return zeruZarurereVirtualOnKeyDown(code, text);
  }
  bool on_keyUp(oxSystemSettings::key_code_type code, const std::string& text, bool flag) override {
    return zeruZarurereVirtualOnKeyUp(code, text, flag);
  }
  // The ids of the page's own tools.
  static constexpr long toolAttach = 8922;
  static constexpr long toolMeasurements = 8923;
  static constexpr long toolPageParameters = 8924;
  static constexpr long toolPageLayout = 8925;
  static constexpr long toolPreviousViewPort = 8926;
  static constexpr long toolNextViewPort = 8927;
  static constexpr long toolCursorMode = 8928;
  static constexpr long toolSplitVertically = 8930;
  static constexpr long toolSplitHorizontally = 8931;
  // The tool commands: attach, view ports, cursor mode, splits and
  // exports run the page's actions.
  void on_commandEvent(long id) override;
  bool boxSizerVirtualCheckParentWidgetCorresponds() const override { return flagParentWidgetCorresponds; }

  // --- the page's own tool bar, shown while the page floats or when asked ---
  // Made on first use with the tools the page kind allows; never on a
  // plug-in page.
  void showToolBar();
  void hideToolBar();
  bool checkToolBarIsShown() const;

  // --- page state, set by the notebook ---
  void layoutDrawWidget();
  void layoutDrawWidget(int width, int height);
  void setFlagActiveNotebookPage(bool active);
  // False when the value is already set.
  bool setFlagHasBeenDetachedFromNotebook(bool detached);
  void setFlagParentWidgetCorresponds(bool corresponds);
  // The upward path of one action (alive pages only, except the commands
  // a plug-in page runs while it is built).
  void callBackAction(wxZeruZarurereAction& action);

  wxZeruZarurereConfiguration& confData;
  wxZeruZarurereWidgetVirtual* callBack;
  wxSidebarWidgetConfiguration sidebarConfiguration;
  gtkOxWidget* contentWidget = nullptr;
  // An oxBitmapButtonBar, a child of the page.
  gtkOxWidget* toolBar = nullptr;
  bool flagPageIsAlive = false;
  bool flagActiveNotebookPage = false;
  bool flagHasBeenDetachedFromNotebook = false;
  bool flagParentWidgetCorresponds = true;
  // The line of the page's own window while detached; a child of the page,
  // made with the first message said there.
  wxCustomStatusBarImpl* detachedStatusBar = nullptr;

  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override;

 private:
  bool alive() const { return flagPageIsAlive && callBack != nullptr; }
  bool sayInDetachedWindow(unsigned severity, const std::string& text, const std::string& detail);
  void placeDetachedStatusBar();
  // The tool-bar half of the upward path; true when the page handled it.
  bool handleWithToolBar(wxZeruZarurereAction& action);
  void runAction(unsigned number);
};

#endif  // OX_VIEWER_SHELL_WXCURVEDRAWWIDGET_H
