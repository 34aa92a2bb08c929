#ifndef OX_VIEWER_PLOTS_CPLOTWIDGETCOMMON_H
#define OX_VIEWER_PLOTS_CPLOTWIDGETCOMMON_H

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/drawing/wxSinglePlotWidgetData.h"
#include "viewer/plots/singlePlotWidgetImplTypes.h"
#include "viewer/plots/wxPlotWidgetButtonBar.h"
#include "viewer/plots/wxSinglePlotWidgetUndoBuffer.h"
#include "waveform/values/derivedCurveFunction.h"

class gtkApplicationRoot;
class gtkOxWidget;
class wxAnalogPlotVirtual;
class wxCurveDescription;
class wxCurveStyle;
class wxZeruZarurereAction;
class wxZeruZarurereConfiguration;

namespace ox3 {
class cCurvePlotDataSection;
class cCurvePlotVariable;
class cWaveformExpression;
class cWaveformExpressionEvaluator;
}  // namespace ox3

namespace singlePlotWidgetImpl {
class wxTrueDropTargetVirtual;
}

// The part of a single plot that is about its curves and not about
// drawing: the plotted curves (their index is the curve index everywhere
// in the plot), the button bar, the undo buffer, the page and
// configuration links, the plot name and the plot's own section for
// computed curves. It decides which curves a plot can show, finds a curve
// already shown (or one that can take a missing complex part), reports
// style changes and computed curves upward.
//
// The page, the configuration and the application root must outlive it.
// While postProcessSection is set the plot holds one reference on it,
// given back when it is replaced or the plot goes; the section itself
// stays with the data model. Nothing reaches the page while
// flagPageCallBacks is false. GUI thread only.
class cPlotWidgetCommon : public wxPlotWidgetButtonBar, public wxSinglePlotWidgetUndoBuffer<wxSinglePlotWidgetData> {
 public:
  using complex_data_conversion_type = ox3::derivedCurveFunction::complex_data_conversion_type;

  wxZeruZarurereConfiguration& viewerConfiguration;
  bool flagPageCallBacks = true;
  wxAnalogPlotVirtual& page;
  gtkApplicationRoot& applicationRoot;
  std::string plotName;
  bool flagActiveWindow = false;
  std::vector<wxSinglePlotWidgetData> curves;
  ox3::cCurvePlotDataSection* postProcessSection = nullptr;
  singlePlotWidgetImpl::cursor_type plotCursor = singlePlotWidgetImpl::plot_cursor_arrow;
  singlePlotWidgetImpl::mouse_position_type mousePosition = singlePlotWidgetImpl::mouse_position_none;
  // Cleared by a paste that keeps the plot's curves, so its failures are
  // reported once from the undo buffer's flags.
  bool flagReportAdmissionFailures = true;
  // 1: the press hit a curve or legend entry; 3: a drag found nothing.
  uint32_t flagCurvePressed = 0;
  // Not owned; no plot of this system sets it.
  singlePlotWidgetImpl::wxTrueDropTargetVirtual* trueDropTarget = nullptr;
  complex_data_conversion_type complexRepresentation = ox3::derivedCurveFunction::conversion_real_and_imaginary;
  uint32_t maxAlgebraicVariables = 1;
  // A style change also changes the curve's stored style (act_set_curve_style).
  bool flagGlobalStyleChanges = false;

  cPlotWidgetCommon(gtkApplicationRoot& root, wxZeruZarurereConfiguration& configuration, wxAnalogPlotVirtual& page);
  cPlotWidgetCommon(const cPlotWidgetCommon&) = delete;
  cPlotWidgetCommon& operator=(const cPlotWidgetCommon&) = delete;
  ~cPlotWidgetCommon();

  // ---- admission
  // Real, complex, sweep-matrix, parameterized, algebraic, logic and
  // discrete kinds.
  static bool checkCurveCanBePlotted(unsigned kind);
  // Against the section's only sweep variable, which must be float or
  // double; an algebraic curve of more than maxAlgebraicVariables
  // variables logs "Too many variables in algebraic expression.".
  bool checkCurveCanBePlotted(const ox3::cCurvePlotVariable& curve, const ox3::cCurvePlotDataSection& section);
  // Against the given sweep variable; a struct member passes only when
  // its source is a double struct or a logic vector.
  bool checkCurveCanBePlotted(const ox3::cCurvePlotVariable& curve, const ox3::cCurvePlotVariable& sweep,
                              const ox3::cCurvePlotDataSection& section);
  // A description whose curve cannot be resolved passes.
  bool checkCurveCanBePlotted(const wxCurveDescription& description);
  // Why the checks above refuse the curve, in the words a command's failure
  // gives after its colon ("its x \"x\" holds texts, not numbers"); sweep
  // null stands for the section's own. Empty when they would admit it.
  std::string curveRefusal(const ox3::cCurvePlotVariable& curve, const ox3::cCurvePlotVariable* sweep,
                           const ox3::cCurvePlotDataSection& section) const;

  // ---- mouse zone and pointer
  // Stores the zone; button zones and legend buttons set the widget's
  // hover label, other zones stop it. A null widget only stores.
  void setMousePosition(gtkOxWidget* widget, singlePlotWidgetImpl::mouse_position_type position);
  // The button under (x, y upward) as the zone (mouse_position_plot off
  // the buttons); true when a button is there.
  bool adaptMousePositionFromButtonBar(gtkOxWidget* widget, int x, int y, int width, int height);
  using wxPlotWidgetButtonBar::adaptMousePositionFromButtonBar;
  // Applies the pointer unless it is the one already applied; kinds of 12
  // or more are only recorded.
  void setPlotCursor(gtkOxWidget* widget, singlePlotWidgetImpl::cursor_type cursor, unsigned rulerType);

  // ---- the plotted curves; indices are not checked
  bool checkIsEmpty() const { return curves.empty(); }
  wxSinglePlotWidgetData& getPlotData(int n) { return curves[static_cast<size_t>(n)]; }
  const wxSinglePlotWidgetData& getPlotData(int n) const { return curves[static_cast<size_t>(n)]; }
  wxCurveDescription& getPlotDescription(int n) { return curves[static_cast<size_t>(n)].curveDescription; }
  const wxCurveDescription& getPlotDescription(int n) const { return curves[static_cast<size_t>(n)].curveDescription; }
  // True when one of the first `limit` curves shows the description with
  // the conversions (primary, secondary; 1 none) or could take the
  // missing part, which it then takes with the description's style half
  // (changed true, recorded in the undo step under construction). index:
  // the curve found, or the number of curves visited. False also when the
  // first curve showing the description has both channels in other use.
  bool checkIfPlotAlreadyExists(const wxCurveDescription& description, complex_data_conversion_type primary,
                                complex_data_conversion_type secondary, bool& changed, unsigned& index, unsigned limit);
  // With the conversions a new curve would get: the split of
  // complexRepresentation for a complex curve, (3, 1) for a real one.
  bool checkIfPlotAlreadyExists(const wxCurveDescription& description, unsigned limit);

  // ---- the plot's own section
  // Asks the page for a section named plotName when there is none, the
  // configuration has loaded data and call-backs are on; may stay null.
  ox3::cCurvePlotDataSection* createPostProcessSectionPtr();
  void setPostProcessSectionPtr(ox3::cCurvePlotDataSection* section);
  // Closing marked data never closes the plot's own section.
  void vetoProcessSectionClosing();
  void clearCurvesInPostProcessToolBoxSection() {}
  void pm() {}

  // ---- styles
  // The page is told; with flagGlobalStyleChanges the viewer also gets
  // act_set_curve_style with the whole style.
  void styleChangedCommon(const wxCurveDescription& description);
  // Action 269 with the real width and colour only.
  void adjustGlobalCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curveIndex, const wxCurveStyle& style);
  void adjustGlobalCurveStyle(const wxCurveDescription& description);

  // ---- computed curves
  // A curve appended at firstNewIndex: act_update_browser_section (browser refresh); else
  // the curve named curveName was recomputed: act_reloaded_curves_changed while it is
  // marked reloaded. A target plot name adds act_plot_curve (plot it there);
  // false when that plot did not take the curve, whose refusal the viewer
  // has logged.
  bool postProcessCurveAddedOrUpdated(unsigned firstNewIndex, const std::string& curveName,
                                      const std::string& targetPlotName);
  // String argument 0 evaluated into a curve of postProcessSection: a
  // curve result is stored under its left-hand name (or a new "plot_<n>" /
  // "graph_<n>"), anything else becomes an algebraic curve of x. On
  // success the action is handled, firstNewIndex is the section's curve
  // count before and curveName the curve's name. Failures log "Syntax
  // error in expression.", "The expression evaluation failed." or "Failed
  // to define algebraic curve from expression." (or the evaluator's own)
  // and answer false.
  bool executeAddAlgebraicCurveActionCommon(wxZeruZarurereAction& action, unsigned& firstNewIndex,
                                            std::string& curveName);
  // The same, then the viewer learns of the curve and plots it here; a
  // curve this plot refuses leaves the action unhandled, so the command
  // fails with the plot's reason.
  bool executeAddAlgebraicCurveAction(wxZeruZarurereAction& action);
  // Evaluates the expression with its results going into the section, over
  // the configuration's data file; "The expression evaluation failed." and
  // false when the evaluator refuses it.
  bool evaluateIntoSection(ox3::cWaveformExpressionEvaluator& evaluator, ox3::cWaveformExpression& expression,
                           ox3::cCurvePlotDataSection* section);
  // The algebraic curve of x that an expression which gave no curve
  // defines in the section, under the name of its left-hand side or a
  // generated one; a name left that is neither x nor a curve of the
  // evaluator is refused ("The name "…" names no curve, function or
  // number."), as is a failed definition.
  bool defineCurveOfX(const ox3::cWaveformExpressionEvaluator& evaluator, const ox3::cWaveformExpression& parsed,
                      const ox3::cWaveformExpression& evaluated, ox3::cCurvePlotDataSection& section,
                      std::string& curveName);
 private:
  // An algebraic curve of x shown here takes the x of the plot's curves,
  // their name and unit, so the plot takes it as a curve of its own x.
  void takePlotX(ox3::cCurvePlotVariable& curve) const;
  void passToPage(wxZeruZarurereAction& action);
};

#endif  // OX_VIEWER_PLOTS_CPLOTWIDGETCOMMON_H
