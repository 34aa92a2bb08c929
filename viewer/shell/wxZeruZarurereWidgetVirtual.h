#ifndef OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H
#define OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H

#include <list>
#include <string>
#include <vector>

#include "gui/framework/oxSystemSettingsTypes.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/curves/wxCurveStyle.h"
#include "viewer/shell/zeruZarurereWindowType.h"

class gtkOxWidget;
class wxSinglePlotWidgetImpl;
class wxEyePlot;
struct _ox_wp_access_functions_type;
namespace ox3 {
class cCurvePlotDataSection;
}
namespace singlePlotWidgetAnnotations {
class wxAnnotation;
}

// The smallest call-back interface: hand an action record to the owner.
// Plots, the spreadsheet and the section dialogs report through it.
class wxZeruZarurereWidgetVirtualMinimum {
 public:
  virtual void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) = 0;
  // An action that carries nothing but its number (flag false).
  void zeruZarurereVirtualCallBackAction(unsigned int number) {
    wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
    zeruZarurereVirtualCallBackAction(action);
  }
};

// The call-back interface between the layers of the viewer: a part calls
// its owner through it. Defaults do nothing.
class wxZeruZarurereWidgetVirtual : public wxZeruZarurereWidgetVirtualMinimum {
 public:
  using wxZeruZarurereWidgetVirtualMinimum::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction&) override {}
  virtual ~wxZeruZarurereWidgetVirtual() = default;

  // Execute an action on behalf of a child (the top widget may queue it).
  virtual void zeruZarurereVirtualForwardAction(wxZeruZarurereAction&) {}
  // A key a child did not consume; the owner's key handler answers.
  virtual bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type, const std::string&) { return false; }
  virtual bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type, const std::string&, bool) {
    return false;
  }
  // The active plot and its sibling plots for the measurement panel.
  virtual void zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl*,
                                                           const std::list<wxSinglePlotWidgetImpl*>&) {}
  virtual void zeruZarurereVirtualShowEyePlotProperties(wxEyePlot*) {}

  // --- highlighting: a curve of the active plots, or a curve given by
  // section, curve index and sweep indices in every plot page ---
  virtual void zeruZarurereVirtualHighlightCurve(unsigned, bool, bool) {}
  virtual void zeruZarurereVirtualHighlightCurve(ox3::cCurvePlotDataSection*, unsigned, const std::vector<unsigned>&,
                                                 bool) {}
  virtual void zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                            const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualClearHighlighting() {}
  virtual void zeruZarurereVirtualClearCurveHighlighting(ox3::cCurvePlotDataSection*, unsigned,
                                                         const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualClearCurveHighlightingFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                                    const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection*, unsigned,
                                                            const std::vector<unsigned>&, bool) {}
  virtual void zeruZarurereVirtualClearHighlighting(unsigned, bool) {}
  virtual void zeruZarurereVirtualHighlightAnnotation(const wxSinglePlotWidgetImpl*, unsigned, bool, bool,
                                                      const singlePlotWidgetAnnotations::wxAnnotation&) {}
  virtual void zeruZarurereVirtualClearAnnotation(const wxSinglePlotWidgetImpl*, unsigned, bool, bool,
                                                  const singlePlotWidgetAnnotations::wxAnnotation&, bool) {}

  // --- curve styles, by section, curve index, permutation and sweep indices ---
  virtual wxCurveStyle zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection*, unsigned,
                                                        const std::vector<unsigned>&, const std::vector<unsigned>&) {
    return wxCurveStyle();
  }
  virtual void zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection*, unsigned, const std::vector<unsigned>&,
                                                const std::vector<unsigned>&, const wxCurveStyle&) {}

  // A page of this kind became active (0: none).
  virtual void zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::window_type) {}
  virtual void zeruZarurereVirtualPlotClipboardCurvesInActiveWindow() {}
  virtual void zeruZarurereVirtualSetCursorPosition(const std::string&) {}

  // Make the page that holds the widget the current tab.
  virtual void zeruZarurereVirtualSetActiveTab(gtkOxWidget*) {}
  // Whether the page that holds the widget is the current tab.
  virtual bool zeruZarurereVirtualCheckIsActiveTab(gtkOxWidget*) { return true; }
  virtual void zeruZarurereVirtualActivateStatusBar(bool) {}
  // A status message: severity (1 information ... 7), a text that may
  // hold "%%" and the detail that replaces it. GUI thread.
  virtual bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                                   const std::string& detail) {
    (void)severity, (void)text, (void)detail;
    return false;
  }
  // The same from a worker thread: stored and shown later by the GUI thread.
  virtual bool zeruZarurereVirtualStatusBarMessageFromThread(unsigned severity, const std::string& text,
                                                             const std::string& detail) {
    (void)severity, (void)text, (void)detail;
    return false;
  }
  // Progress on the GUI thread: text, detail, percentage (100 ends the
  // display), whether the Interrupt button is shown.
  virtual bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                              bool interruptButton) {
    (void)text, (void)detail, (void)percent, (void)interruptButton;
    return false;
  }
  virtual void zeruZarurereVirtualSetBrowserActive(bool) {}
  // A page highlighted, unhighlighted or activated a curve.
  virtual void zeruZarurereVirtualCurveHighlighted(const wxCurveDescription&, bool) {}
  virtual void zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription&, bool) {}
  virtual void zeruZarurereVirtualCurveActivated(const wxCurveDescription&, bool) {}
  // Curve properties changed: redraw.
  virtual void curvePropertiesChanged() {}
  // The full name of a curve; empty by default.
  virtual std::string getCurveName(ox3::cCurvePlotDataSection*, unsigned) { return std::string(); }
  virtual void zeruZarurereVirtualReloadAllFiles() {}
  virtual void zeruZarurereVirtualCloseMarkedSections() {}
  virtual void zeruZarurereVirtualSetApplicationBusy(bool, bool) {}
  virtual void zeruZarurereVirtualDisableInteractiveMode(bool) {}
  // The sections and curve indices a curve name denotes; the lists stay
  // as they were by default.
  virtual void computeSectionIdentifiers(const std::string&, std::list<ox3::cCurvePlotDataSection*>&,
                                         std::list<unsigned>&) {}
  // Fill the access table of the data model (the host answers).
  virtual bool zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(_ox_wp_access_functions_type&) {
    return false;
  }

  // Progress from any thread: text, detail, percentage, whether an
  // interrupt button is shown. True when the owner took it.
  virtual bool zeruZarurereVirtualLogProgressFromThread(const std::string& text, const std::string& detail,
                                                        unsigned percent, bool interruptButton) {
    (void)text, (void)detail, (void)percent, (void)interruptButton;
    return false;
  }
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREWIDGETVIRTUAL_H
