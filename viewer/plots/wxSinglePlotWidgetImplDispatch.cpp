/*
 * Carries out numbered viewer actions on one plot. executeAction offers the action to three
 * switches in turn (window actions, curve commands, annotations), and the first one with a
 * matching case ends the search. Their return value says only that the number is known here;
 * whether the work succeeded travels in action.handled. Some cases set that flag themselves, and
 * for most commands executeAction sets it afterwards. The helpers at the end do the jobs that need
 * more than one call, and those that change the view mark the plot buffer before they ask for a
 * redraw.
 */
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxSinglePlotWidgetImpl.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

// showAllGridLines sizes gridFlags by grid_nb_flags, so an action added to the grid range without
// a matching flag stops the build here. Both ends count: a range from 10 to 15 needs 15 - 10 + 1 =
// 6 flags.
static_assert(singlePlotWidgetImpl::grid_nb_flags == act_last_grid_line - act_first_grid_line + 1,
              "one grid flag per grid action");

// The legend's move methods report whether anything moved, and a move that changed nothing costs
// no redraw. updateLegendLayout passes true to get the redraw in any case.
void wxSinglePlotWidgetImpl::legendScrolled(bool moved) {
  if (!moved) return;
  plotBuffer.setAddedCurve();
  eventuallyRedraw(false, true);
}

namespace {

// The commands of the viewer's language whose outcome the plot reports
// itself: an undo or redo without a step, a scale factor of no known unit, an
// annotation or an algebraic curve that could not be made.
bool singlePlotCommandAnswersItself(unsigned n) {
  // The second half is a range test, so a command numbered between the two ends is covered without
  // being named. Such a command gets no automatic success and has to set action.handled in its own
  // case.
  return n == cmd_undo || n == cmd_redo || n == cmd_set_plot_axis_scale_factor ||
         (n >= cmd_add_curve_annotation_to_plot && n <= cmd_add_algebraic_curve_to_plot);
}

}  // namespace

// A command of the viewer's language answers 0 only when the handled flag
// comes back set. The plot that carries a command out sets it, so a command
// that names no existing plot still fails; the few commands that can fail on
// an existing plot set it themselves on success.
bool wxSinglePlotWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  // False means that no switch knows the number; the action's flags are then left as they came.
  if (!executeActionCase(action)) return false;
  const unsigned n = action.actionNumber();
  // The flag is only ever raised here. cmd_undo with no step to undo keeps the false its case
  // stored, because it counts among the commands that answer for themselves, and actions numbered
  // below act_first_command keep what their case left.
  if (n >= zeruZarurereAction::act_first_command && !singlePlotCommandAnswersItself(n)) action.handled = true;
  return true;
}

bool wxSinglePlotWidgetImpl::executeActionCase(wxZeruZarurereAction& action) {
  // The || stops at the first switch that knows the number, so an action runs in one switch at
  // most. A number given a case in two of them would reach only the earlier one.
  return executePlotWindowAction(action) || executeCurveCommand(action) || executeAnnotationAction(action);
}

// True means that the number has a case here, even if the case did nothing: act_find_plot with
// another plot's name returns true and leaves both flags alone.
bool wxSinglePlotWidgetImpl::executePlotWindowAction(wxZeruZarurereAction& action) {
  const unsigned n = action.actionNumber();
  const bool flag = action.flagArgument;
  const auto found = [&] { action.flagFound = action.handled = true; };
  switch (n) {
    case act_show_legend: showLegend(flag); break;
    case act_toggle_legend: showLegend(!legend.checkIfLegendIsShown()); break;
    case act_activate_rulers: activateRulersImpl(flag); break;
    case act_toggle_rulers: activateRulersImpl(!flagRulersActive); break;
    case act_clear_rulers: clearRulers(); break;
    case act_drop_curves:
    case act_drop_curves_in_plot:
    case act_plot_clipboard_curves:
      // Assigned rather than merged: one refused entry makes both flags false, even if other
      // entries were taken. The flag argument asks for the plot to be cleared before the entries
      // are added.
      action.flagFound = action.handled = plotDragAndDropEntries(flag);
      break;
    case act_find_plot:
    case act_find_page:
      // A plot with another name doesn't reset the flags, so a hit already recorded in the action
      // survives.
      if (action.plotName == plotName) found();
      break;
    case act_rename:
      // An empty new name is ignored and leaves both flags as they were, so a plot can't lose its
      // name this way.
      if (!action.getStringArgument(1).empty()) {
        setName(action.getStringArgument(1));
        found();
      }
      break;
    case act_escape_pressed: escapePressedAction(); break;
    case act_next_zoom_box_style: incrementZoomBoxStyle(); break;
    case act_set_active_window: setActiveWindow(); break;
    case act_edit_x_axis_label:
    case act_edit_y1_axis_label:
    // The distance from act_first_axis_label selects the axis, so the numbers of these label
    // actions have to keep their order.
    case act_edit_y2_axis_label: editAxisLabel(n - act_first_axis_label); break;
    case act_enable_auto_scroll: performEnableAutoScrollAction(flag); break;
    case act_toggle_auto_scroll: performEnableAutoScrollAction(!flagMouseAutoScroll); break;
    case act_maximize_plot:
      // Maximizing and minimizing are the page's work. Without page callbacks nothing happens and
      // action.handled keeps its earlier value.
      if (flagPageCallBacks) action.handled = page.analogPlotVirtualMaximizeWindow(this);
      break;
    case act_minimize_plot:
      if (flagPageCallBacks) action.handled = page.analogPlotVirtualMinimizeWindow(this);
      break;
    case act_close_plot:
    case act_close_this_plot: closeThisPlotImpl(); break;
    case act_close_other_plots:
      if (flagPageCallBacks) page.analogPlotVirtualCloseAllOtherChildWindows(this);
      break;
    case act_export_data: action.handled = exportDataByCommand(); break;
    case act_export_data_dialog:
    case cmd_show_export_as_data_dialog: exportDataDialog(); break;
    case act_configuration_changed: configurationChanged(); break;
    case act_close_marked: closeAllThatIsMarked(); break;
    case act_redraw_after_reload: redrawAfterReload(); break;
    case act_redraw_complete_buffer: redrawCompleteBuffer(); break;
    case act_set_complex_representation:
      changeComplexCurveRepresentation(static_cast<unsigned>(action.getIntArgument(0)));
      break;
    case act_update_legend: updateLegendLayout(); break;
    case act_legend_shift_tab: legendScrolled(legend.moveShiftTab()); break;
    case act_legend_tab: legendScrolled(legend.moveTab()); break;
    case act_tab_closes: letGoWhenTabCloses(); break;
    case act_query_has_focus: action.handled = checkWidgetHasFocus(); break;
    case act_enable_log_x_axis: action.handled = setXAxisType(flag); break;
    case act_toggle_log_x_axis: action.handled = enableLogXAxis(!xAxis.flagLogarithmic); break;
    case act_show_all_grid_lines: showAllGridLines(flag); break;
    case act_make_plot_visible:
      if (action.plotName == plotName) {
        found();
        setActiveWindow();
      }
      break;
    case act_clear_plot:
      clear();
      action.handled = true;
      break;
    case act_redraw: eventuallyRedraw(false, true); break;
    // Sent down by the viewer, its curve description naming the section
    // that objectPointer names: a stored style whose fields in integer
    // argument 0 the curves shown here take. A plot's own report of a
    // style, going up, names no such curve.
    case act_set_curve_style:
      // The null test matters: without it, an action with no objectPointer would match a
      // description whose section is null as well, and the style would be applied.
      if (action.objectPointer != nullptr &&
          action.objectPointer == action.curveDescription.postProcessDescription.section)
        takeStoredCurveStyle(action.curveDescription, unsigned(action.getIntArgument(0)));
      break;
    default: return false;
  }
  return true;
}

bool wxSinglePlotWidgetImpl::executeCurveCommand(wxZeruZarurereAction& action) {
  const unsigned n = action.actionNumber();
  // The zoom cases pass f or its reciprocal for x and for the two y scales. With f = 2,
  // cmd_zoom_in passes 0.5 three times and cmd_zoom_out passes 2 three times, while cmd_zoom_x
  // leaves both y factors at 1.
  const double f = viewerConfiguration.zoomFactor;
  switch (n) {
    case cmd_remove_curve: removeSelectedCurves(); break;
    case cmd_copy_curve:
    case cmd_cut_curve: copySelectedCurvesToClipboard(false, n == cmd_cut_curve, true); break;
    case act_paste_from_sidebar:
    case cmd_paste_curve: executePasteAction(); break;
    case act_remove_curves_after_cut: removeCurvesAfterCutAndPasteOperation(false); break;
    case cmd_select_all_curves:
      selectAll();
      if (flagActiveWindow) setActiveWindow();
      break;
    case cmd_undo:
      // Asked before the step is performed, since afterwards the answer would concern the next
      // step. The same order holds for redo.
      action.handled = checkCanUndo();
      performUndoAction();
      break;
    case cmd_redo:
      action.handled = checkCanRedo();
      performRedoAction();
      break;
    // Each command below that moves or zooms the curves' view also calls
    // endUserZoomForSlidingWindow. The page, home and end commands scroll the legend instead and
    // don't.
    case cmd_move_left: moveLeft(), endUserZoomForSlidingWindow(); break;
    case cmd_move_right: moveRight(), endUserZoomForSlidingWindow(); break;
    case cmd_move_up: moveUp(), endUserZoomForSlidingWindow(); break;
    case cmd_move_down: moveDown(), endUserZoomForSlidingWindow(); break;
    case cmd_move_page_up: legendScrolled(legend.movePageUp()); break;
    case cmd_move_page_down: legendScrolled(legend.movePageDown()); break;
    case cmd_move_end: legendScrolled(legend.moveEnd()); break;
    case cmd_move_home: legendScrolled(legend.moveHome()); break;
    case cmd_zoom_x: zoomFactor(1 / f, 1, 1), endUserZoomForSlidingWindow(); break;
    case cmd_zoom_y: zoomFactor(1, 1 / f, 1 / f), endUserZoomForSlidingWindow(); break;
    case cmd_zoom_in: zoomFactor(1 / f, 1 / f, 1 / f), endUserZoomForSlidingWindow(); break;
    case cmd_zoom_out: zoomFactor(f, f, f), endUserZoomForSlidingWindow(); break;
    case cmd_zoom_fit:
    case cmd_unzoom: unzoom(true), endUserZoomForSlidingWindow(); break;
    // The result is stored because executeAction leaves this command's flag alone; a false here
    // reaches the caller as a failure.
    case cmd_set_plot_axis_scale_factor: action.handled = setAxisScaleFactor(action); break;
    case cmd_unhighlight_all_curves: unhighlightAllCurves(); break;
    case cmd_highlight_curve_in_plot_by_index:
    case cmd_highlight_curve_in_plot_by_id_and_index:
    case cmd_highlight_n_dimensional_curve_in_plot_by_index:
      highlightCurve(action.curveDescription, action.getDoubleArgAsBool(0, false));
      break;
    case cmd_unhighlight_curve_in_plot_by_index:
    case cmd_unhighlight_curve_in_plot_by_id_and_index:
    case cmd_unhighlight_n_dimensional_curve_in_plot_by_index: unhighlightCurveOfCommand(action); break;
    case cmd_remove_curve_from_plot_by_index:
    case cmd_remove_n_dimensional_curve_from_plot_by_index:
      updateAfterRemove(removeFromPlotImpl(action.curveDescription), false);
      break;
    case cmd_set_x_axis_label:
      // editAxisLabel takes all three labels at once, so the two that should stay are passed back
      // with their present text. Each of these cases clears the automatic flag of its own axis
      // only.
      editAxisLabel(action.getStringArgument(0), y1AxisLabel, y2AxisLabel);
      flagAutoXAxisLabel = false;
      break;
    case cmd_set_y1_axis_label:
      editAxisLabel(xAxisLabel, action.getStringArgument(0), y2AxisLabel);
      flagAutoY1AxisLabel = false;
      break;
    case cmd_set_y2_axis_label:
      editAxisLabel(xAxisLabel, y1AxisLabel, action.getStringArgument(0));
      flagAutoY2AxisLabel = false;
      break;
    case cmd_define_sliding_plot_window:
      defineSlidingWindow(action);
      action.handled = true;
      break;
    case opt_make_curve_style_changes_global:
      flagGlobalStyleChanges = action.getDoubleArgAsBool(0, true);
      action.handled = true;
      break;
    default: return false;
  }
  return true;
}

bool wxSinglePlotWidgetImpl::executeAnnotationAction(wxZeruZarurereAction& action) {
  const unsigned n = action.actionNumber();
  switch (n) {
    case act_make_annotations_permanent: makeAnnotationsPermanent(); break;
    case act_clear_all_annotations: clearAnnotations(true); break;
    case act_clear_temporary_annotations: clearAnnotations(false); break;
    case cmd_add_curve_annotation_to_plot: executeAddCurveAnnotationAction(action, false); break;
    case cmd_add_curve_annotation_to_plot_by_id_and_index:
      executeAddCurveAnnotationActionByIdAndIndex(action, false);
      break;
    case cmd_clear_curve_annotations_in_plot: executeClearCurveAnnotationsAction(action); break;
    case cmd_add_highlighted_curve_annotation_to_plot:
      executeAddCurveAnnotationAction(action, true);
      break;
    case cmd_add_algebraic_curve_to_plot: executeAddAlgebraicCurveAction(action); break;
    case cmd_clear_annotations_in_plot:
      clearAnnotations(true);
      action.handled = true;
      break;
    default:
      // A range can't be a case label, so the annotation actions are tested here, after the labels
      // above have had their turn. Any other number returns false, and as this switch is asked
      // last, executeAction then returns false too.
      if ((n >= act_first_annotation && n <= act_last_annotation) || n == cmd_add_text_annotation_to_plot) {
        addAnnotationAtDefaultPoint(n, action.flagArgument, action.getStringArgument(0));
        action.handled = true;
        break;
      }
      return false;
  }
  return true;
}

void wxSinglePlotWidgetImpl::redrawCompleteBuffer() {
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
}

void wxSinglePlotWidgetImpl::updateLegendLayout() {
  int w = 0, h = 0;
  getWidgetSize(w, h);
  // The legend gets the height without the button bar: a widget 600 high with a bar of 30 leaves
  // 570.
  legend.update(w, h - getButtonBarHeight());
  legendScrolled(true);
  // Only a plot that is already active is activated again, so a new layout never takes the active
  // state from another plot.
  if (flagActiveWindow) setActiveWindow();
}

// The undo buffer is emptied last, so that any step clear() may record on the way is dropped with
// the rest.
void wxSinglePlotWidgetImpl::letGoWhenTabCloses() {
  clear();
  setPostProcessSectionPtr(nullptr);
  clearUndoBuffer();
}

void wxSinglePlotWidgetImpl::showAllGridLines(bool on) {
  // assign sets the size as well as the values, so afterwards there is one equal flag per grid
  // action, whatever the vector held before.
  gridFlags.assign(singlePlotWidgetImpl::grid_nb_flags, on);
  plotBuffer.setFullRedrawRequired();
  plotBuffer.setCompleteBufferFullRedrawRequired();
  eventuallyRedraw(false, true);
  if (flagActiveWindow) setActiveWindow();
}

// The false passed to clearAnnotations limits it to the temporary annotations; those made
// permanent stay.
void wxSinglePlotWidgetImpl::unhighlightAllCurves() {
  // The host hears it as a click beside the curves tells it: one
  // unhighlight without names, exclusive.
  clearHighlightingAll(true, true);
  if (flagPageCallBacks) page.analogPlotVirtualCurveHighlighted(wxCurveDescription(), true);
  clearAnnotations(false);
}

// With argument 0 set, the command names no single curve: an empty description is passed on with
// the same true flag that an exclusive highlight uses. Otherwise only the curve described is
// affected.
void wxSinglePlotWidgetImpl::unhighlightCurveOfCommand(const wxZeruZarurereAction& action) {
  if (action.getDoubleArgAsBool(0, false)) {
    highlightCurve(wxCurveDescriptionBase(), true);
    return;
  }
  unsigned index = 0;
  // index is used only after a successful search, so a description that matches no curve changes
  // nothing. A shown curve has separate highlight flags for its real and imaginary parts, hence
  // the two calls.
  if (findCurveIndex(action.curveDescription, index)) {
    clearHighlighting(index, false);
    clearHighlighting(index, true);
  }
}

void wxSinglePlotWidgetImpl::addAnnotationAtDefaultPoint(unsigned action, bool on, const std::string& text) {
  int width = 0, height = 0;
  getWidgetSize(width, height);
  const int left = y2Axis.axisPosition;
  // A legend on the right takes part of the width, so the usable area ends at its left edge; with
  // any other legend type it ends at the widget's.
  const int right = legend.legendType == wxSinglePlotWidgetLegend::legend_right ? legend.x0 : width;
  const int bottom = xAxis.axisPosition;
  // The point lies halfway across the plot area and two thirds of the way from the x axis position
  // to the full height. With left 60, right 660, bottom 40 and height 640 it is 60 + 300 = 360 and
  // 40 + 200 * 2 = 440.
  addAnnotation(action, left + (right - left) / 2, bottom + ((height - bottom) / 3) * 2, on, text);
}
