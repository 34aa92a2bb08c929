// Picks of tools, menu entries and side-bar buttons: an event id becomes
// a forward action and a call-back action, both queued as commands.
#include <algorithm>
#include <iterator>

#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereBarsId;
using namespace zeruZarurereCommandNumber;

namespace {

// An id that sends one fixed forward or call-back action and nothing else.
struct wxZeruZarurereBarsFixedPick {
  // Ids are looked up by a linear search that stops at the first match, so a second row with the
  // same id would never be used.
  long id;
  unsigned forward;
  // Zero in either action column means that nothing goes out in that direction, because
  // sendPickedActions skips an action whose number is 0.
  unsigned callBack;
};

// Most rows fill one column; bar_browser fills both, so a single pick queues act_show_browser
// forward and then act_show_browser_panel as call-back. A row for an id that pickWithOwnStep
// handles would never be reached, since that step runs first.
const wxZeruZarurereBarsFixedPick wxZeruZarurereBarsFixedPicks[] = {
    {bar_exit, 0, act_exit},
    {bar_open_file, act_open_file, 0},
    {bar_reload_all_files, act_reload_all, 0},
    {bar_split_page_vertically, cmd_split_vertically, 0},
    {bar_split_page_horizontally, cmd_split_horizontally, 0},
    {bar_page_layout, act_show_layout, act_show_page_layout},
    {bar_zoom_in, cmd_zoom_in, 0},
    {bar_zoom_out, cmd_zoom_out, 0},
    {bar_zoom_x, cmd_zoom_x, 0},
    {bar_zoom_y, cmd_zoom_y, 0},
    {bar_unzoom, cmd_unzoom, 0},
    {bar_next_view_port, act_next_view_port, 0},
    {bar_previous_view_port, act_previous_view_port, 0},
    {bar_cursor_mode_tool, act_toggle_rulers, 0},
    {bar_browser, act_show_browser, act_show_browser_panel},
    {bar_reserved_71, act_reserved_71, 0},
    {bar_message_logger, act_show_log_file, 0},
    {bar_configuration, act_show_preferences, 0},
    {bar_maximize_plot, act_maximize_plot, 0},
    {bar_minimize_plot, act_minimize_plot, 0},
    {bar_close_all_files, act_close_all, 0},
    {bar_cut_selected_curves, cmd_cut_curve, 0},
    {bar_copy_selected_curves, cmd_copy_curve, 0},
    {bar_paste_curves, cmd_paste_curve, 0},
    {bar_remove_selected_curves, cmd_remove_curve, 0},
    {bar_select_all_curves, cmd_select_all_curves, 0},
    {bar_undo, cmd_undo, 0},
    {bar_redo, cmd_redo, 0},
    {bar_show_page_parameters, 0, act_show_page_parameters},
    {bar_close_current_page, act_close_current_tab, 0},
    {bar_close_all_pages, act_close_all_tabs, 0},
    {bar_close_all_other_pages, act_close_other_tabs, 0},
    {bar_close_current_plot, act_close_plot, 0},
    {bar_close_other_plots, act_close_other_plots, 0},
    {bar_scroll_up, cmd_move_up, 0},
    {bar_scroll_down, cmd_move_down, 0},
    {bar_scroll_left, cmd_move_left, 0},
    {bar_scroll_right, cmd_move_right, 0},
    {bar_show_measurement_window, act_show_measurements, act_show_measurements_panel},
    {bar_remove_cursors, act_clear_rulers, 0},
    {bar_browser_setup, act_show_browser_setup, act_show_browser_panel},
    {bar_execute_command_file, 0, act_execute_command_file_dialog},
    {bar_disable_file_reloading, 0, act_disable_file_reloading},
    {bar_reenable_file_reloading, 0, act_reenable_file_reloading},
    {bar_text_editor, act_show_text_editor, 0},
    {bar_attach, 0, act_attach_button},
    {bar_floating, 0, act_detach_button},
    {bar_annotate_text, cmd_add_text_annotation_to_plot, 0},
    {bar_edit_x_axis_label, act_edit_x_axis_label, 0},
    {bar_edit_y_axis_label, act_edit_y1_axis_label, 0},
    {bar_edit_second_y_axis_label, act_edit_y2_axis_label, 0},
    {bar_make_annotations_permanent, act_make_annotations_permanent, 0},
    {bar_remove_annotations, act_clear_all_annotations, 0},
    {wxZeruZarurereBars::idExportJpg, act_export_page_as_jpg, 0},
    {wxZeruZarurereBars::idExportPng, act_export_page_as_png, 0},
    {wxZeruZarurereBars::idExportTif, act_export_page_as_tif, 0},
    {wxZeruZarurereBars::idExportBmp, act_export_page_as_bmp, 0},
    {wxZeruZarurereBars::idExportSvg, act_export_page_as_svg, 0},
    {wxZeruZarurereBars::idExportData, act_export_data_dialog, 0},
};

// Heads of menus and pop-ups: handled, nothing sent.
const long wxZeruZarurereBarsMenuHeads[] = {
    bar_close_pages_menu, bar_head_13444, bar_head_13445, bar_grid_menu,     bar_head_13469,
    bar_head_13472,       bar_head_13473, bar_head_13477, bar_new_page_menu, bar_recent_files_menu,
};

using zeruZarurereClipBoard::cMenuActivationFlags;

// An annotation mode: how the page's annotation state tells it is active,
// how a pick sets it, and the action the pick sends.
struct wxZeruZarurereBarsAnnotationPick {
  long id;
  // Member function pointers let one piece of code in pickFromTables serve every mode; they are
  // called on menuFlags.
  bool (cMenuActivationFlags::*active)() const;
  // Only sets this mode; the caller clears all modes beforehand, so at most one stays active.
  void (cMenuActivationFlags::*activate)();
  unsigned forward;
};

// The check and set functions of a row must belong to the same mode. If they differed, a second
// pick would not see the mode as active and could not switch it off.
const wxZeruZarurereBarsAnnotationPick wxZeruZarurereBarsAnnotationPicks[] = {
    {bar_annotate_value, &cMenuActivationFlags::checkValueAnnotationIsActive,
     &cMenuActivationFlags::setValueAnnotationIsActive, act_annotate_value},
    {bar_annotate_curve_name, &cMenuActivationFlags::checkNameAnnotationIsActive,
     &cMenuActivationFlags::setNameAnnotationIsActive, act_annotate_curve_name},
    {bar_annotate_compare_curves, &cMenuActivationFlags::checkCompareAnnotationIsActive,
     &cMenuActivationFlags::setCompareAnnotationIsActive, act_annotate_compare_curves},
    {bar_annotate_tangent_line, &cMenuActivationFlags::checkTangentLineAnnotationIsActive,
     &cMenuActivationFlags::setTangentLineAnnotationIsActive, act_annotate_tangent_line},
    {bar_annotate_linear_interpolation, &cMenuActivationFlags::checkLinearInterpolationAnnotationIsActive,
     &cMenuActivationFlags::setLinearInterpolationAnnotationIsActive, act_annotate_linear_interpolation},
    {bar_annotate_spline_interpolation, &cMenuActivationFlags::checkSplineInterpolationAnnotationIsActive,
     &cMenuActivationFlags::setSplineInterpolationAnnotationIsActive, act_annotate_spline_interpolation},
    {bar_annotate_polynomial_interpolation, &cMenuActivationFlags::checkPolynomialInterpolationAnnotationIsActive,
     &cMenuActivationFlags::setPolynomialInterpolationAnnotationIsActive, act_annotate_polynomial_interpolation},
    {bar_annotate_compare_same_curve, &cMenuActivationFlags::checkCompareSameCurveAnnotationIsActive,
     &cMenuActivationFlags::setCompareSameCurveAnnotationIsActive, act_annotate_compare_same_curve},
    {bar_annotate_dx_curves, &cMenuActivationFlags::checkMeasureDxAnnotationIsActive,
     &cMenuActivationFlags::setMeasureDxAnnotationIsActive, act_annotate_dx_curves},
    {bar_annotate_dy_curves, &cMenuActivationFlags::checkMeasureDyAnnotationIsActive,
     &cMenuActivationFlags::setMeasureDyAnnotationIsActive, act_annotate_dy_curves},
    {bar_annotate_dx_same_curve, &cMenuActivationFlags::checkMeasureDxSameCurveAnnotationIsActive,
     &cMenuActivationFlags::setMeasureDxSameCurveAnnotationIsActive, act_annotate_dx_same_curve},
    {bar_annotate_dy_same_curve, &cMenuActivationFlags::checkMeasureDySameCurveAnnotationIsActive,
     &cMenuActivationFlags::setMeasureDySameCurveAnnotationIsActive, act_annotate_dy_same_curve},
};

// Works for any array whose rows have an id field. The array is taken by reference so that its
// length is kept and std::end can be used on it.
template <typename Table>
auto wxZeruZarurereBarsFindPick(const Table& table, long id) {
  const auto* pick = std::find_if(std::begin(table), std::end(table), [id](const auto& row) { return row.id == id; });
  // The result points into the table itself and is null for an unknown id, which lets callers test
  // and use it in one if condition.
  return pick != std::end(table) ? pick : nullptr;
}

// The action switches what the pick's entry shows: its flag is the
// opposite of the current state.
void wxZeruZarurereBarsToggle(wxZeruZarurereAction& action, unsigned number, bool current) {
  action.type = number;
  // Example: with the legend shown, current is true and the action carries false, which asks for
  // it to be hidden.
  action.flagArgument = !current;
}

}  // namespace

// Turns one event id into at most two queued actions. True means the id was recognised, even if
// nothing is sent, as for a menu head; false leaves the id to the caller.
bool wxZeruZarurereBars::handleCommandEventEmittedFromSidebar(long id) {
  wxZeruZarurereAction forward(false, 0);
  wxZeruZarurereAction back(false, 0);
  // The order matters: the range step has no upper limit and accepts every id from its lowest
  // range start upwards, so ids with their own meaning must be found before it. A step that
  // answers false has left both actions untouched, so the next one starts with empty actions.
  if (!pickWithOwnStep(id, forward) && !pickFromTables(id, forward, back) && !pickFromRanges(id, forward)) return false;
  sendPickedActions(forward, back);
  return true;
}

bool wxZeruZarurereBars::pickWithOwnStep(long id, wxZeruZarurereAction& forward) {
  // The state is only read here. Picks in this step leave menuFlags as it is; it changes when the
  // page's record is copied in by updateSidebarGridMenu.
  const cMenuActivationFlags& f = menuFlags;
  auto toggle = [&forward](unsigned number, bool current) { wxZeruZarurereBarsToggle(forward, number, current); };
  switch (id) {
    case wxSidebarWidget::closeUnlessMouseOverCommand:
      // The action stays empty, so nothing is sent, and the id counts as handled even without a
      // side bar.
      if (sideBar != nullptr) sideBar->closeSideBar(false, true);
      break;
    case bar_new_analog_plot_page:
      forward = wxZeruZarurereAction(act_new_page, (long long)zeruZarurereWidgetVirtual::analog);
      break;
    case bar_new_spreadsheet_page:
      forward = wxZeruZarurereAction(act_new_page, (long long)zeruZarurereWidgetVirtual::spreadsheet);
      break;
    case bar_connect_plots: toggle(act_connect_plots, f.flagPlotsConnected); break;
    // Two separate actions exist for this switch, so the state selects the action number instead
    // of setting its flag.
    case bar_maximize_current_plot: forward.type = f.flagPlotMaximized ? act_minimize_plot : act_maximize_plot; break;
    case bar_logarithmic_x_axis: toggle(act_enable_log_x_axis, f.flagLogarithmicXAxis); break;
    case bar_show_legend: toggle(act_show_legend, f.flagLegendShown); break;
    case bar_check_x_axis_unit_in_plots:
      // This setting belongs to the viewer configuration and not to the page, so it is flipped
      // here at once; the action sent afterwards does not carry the new value.
      viewerConfiguration.checkXAxisUnit = !viewerConfiguration.checkXAxisUnit;
      forward.type = act_set_active_window;
      break;
    case bar_split_complex_curves: toggle(act_split_complex_curves, f.flagSplitComplexCurves); break;
    case bar_check_x_axis_unit_in_spreadsheets:
      viewerConfiguration.checkXAxisUnitInSpreadsheet = !viewerConfiguration.checkXAxisUnitInSpreadsheet;
      forward.type = act_set_active_window;
      break;
    case bar_invert_rows_and_columns: toggle(act_invert_table_grid, f.flagInvertRowsAndColumns); break;
    case bar_interpolate_missing_values: toggle(act_interpolate_missing_values, f.flagInterpolateMissingValues); break;
    case bar_repeat_values_in_expander: toggle(act_repeat_values_in_expander, f.flagRepeatValuesInExpander); break;
    case bar_auto_scroll_mode: toggle(act_enable_auto_scroll, f.flagAutoScroll); break;
    case bar_activate_cursor_mode: toggle(act_activate_rulers, f.flagCursorMode); break;
    // The grid state comes from the bars' own gridShown member, not from menuFlags like the other
    // toggles.
    case bar_show_grid: toggle(act_show_all_grid_lines, gridShown); break;
    default: return false;
  }
  return true;
}

bool wxZeruZarurereBars::pickFromTables(long id, wxZeruZarurereAction& forward, wxZeruZarurereAction& back) {
  if (id >= bar_first_grid_line && id <= bar_last_grid_line) {
    // The range test above guarantees a difference that is not negative, so the conversion to
    // size_t cannot wrap.
    pickGridLine(size_t(id - bar_first_grid_line), forward);
  } else if (const auto* fixed = wxZeruZarurereBarsFindPick(wxZeruZarurereBarsFixedPicks, id)) {
    forward.type = fixed->forward;
    back.type = fixed->callBack;
  } else if (const auto* mode = wxZeruZarurereBarsFindPick(wxZeruZarurereBarsAnnotationPicks, id)) {
    // The state must be read before the next line clears it, since both the new state and the flag
    // sent depend on it.
    const bool active = (menuFlags.*mode->active)();
    menuFlags.setNoAnnotationIsActive();
    // Picking the active mode again leaves no mode set. Example: with the value mode active,
    // picking the tangent line clears the first, sets the second and sends true; picking the
    // tangent line once more clears it and sends false.
    if (!active) (menuFlags.*mode->activate)();
    wxZeruZarurereBarsToggle(forward, mode->forward, active);
  } else if (std::find(std::begin(wxZeruZarurereBarsMenuHeads), std::end(wxZeruZarurereBarsMenuHeads), id) ==
             std::end(wxZeruZarurereBarsMenuHeads)) {
    return false;
  }
  // A head opens its menu and sends nothing.
  return true;
}

void wxZeruZarurereBars::pickGridLine(size_t line, wxZeruZarurereAction& forward) {
  const std::vector<bool>& lines = menuFlags.gridLines;
  constexpr size_t gridLines = size_t(bar_last_grid_line - bar_first_grid_line + 1);
  // Fewer than nine grid flags: the page has no grid to read, so the pick
  // turns its line on.
  wxZeruZarurereBarsToggle(forward, unsigned(act_first_grid_line + line), lines.size() >= gridLines && lines[line]);
}

// Each test checks only a lower bound and relies on the higher ranges having been ruled out above
// it. A new range must therefore be inserted by the size of its first id, or it would swallow the
// ids of another.
bool wxZeruZarurereBars::pickFromRanges(long id, wxZeruZarurereAction& forward) {
  if (id >= bar_first_shown_page) {
    // Both notebooks are switched to the same tab index, and no action is sent. Example:
    // bar_first_shown_page + 2 selects tab 2.
    for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
      if (book != nullptr) book->switchToNotebookTab(int(id - bar_first_shown_page));
  } else if (id >= bar_first_plugin_entry) {
    pickPluginEntry(id, forward);
  } else if (id >= bar_first_recent_file) {
    // The action carries the position in the recent files list, not the name: the id
    // bar_first_recent_file + 3 opens position 3.
    forward = wxZeruZarurereAction(act_open_recent_file, (long long)(id - bar_first_recent_file));
  } else if (id >= bar_first_new_page) {
    forward = wxZeruZarurereAction(act_new_page, (long long)(id - bar_new_page_menu));
  } else if (id >= bar_first_complex_representation) {
    const long i = id - bar_first_complex_representation;
    using zeruZarurereConfiguration::complexRepresentations;
    // Only the offered representations are looked up in the table; the remaining ids up to the
    // next range get conversion_none, which also keeps the index within the offered count.
    const long long conversion = i < bar_offered_complex_representations
                                     ? (long long)complexRepresentations[i].conversion
                                     : (long long)ox3::derivedCurveFunction::conversion_none;
    forward = wxZeruZarurereAction(act_set_complex_representation, conversion);
  } else {
    return false;
  }
  return true;
}

// Searches all entries of all plug-ins for the command id. If none carries it, the action stays
// empty, yet the pick still counts as handled because pickFromRanges returns true.
void wxZeruZarurereBars::pickPluginEntry(long id, wxZeruZarurereAction& forward) {
  const auto& plugins = viewerConfiguration.plugins;
  for (size_t p = 0; p < plugins.size(); ++p) {
    for (size_t e = 0; e < plugins[p].mMenuEntries.size(); ++e) {
      if (plugins[p].mMenuEntries[e].mCommandId != id) continue;
      // The action names the entry by its list positions, not by its command id: the second entry
      // of the third plug-in goes out as 2 and 1.
      forward = wxZeruZarurereAction(act_new_plugin_page, (long long)p, (long long)e);
      return;
    }
  }
}

// Takes the actions by non-const reference because it marks them for queueing before handing them
// over. Forward goes first, so its command is queued ahead of the call-back's.
void wxZeruZarurereBars::sendPickedActions(wxZeruZarurereAction& forward, wxZeruZarurereAction& back) {
  if (forward.actionNumber() != 0) {
    forward.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualForwardAction(forward);
  }
  if (back.actionNumber() != 0) {
    back.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualCallBackAction(back);
  }
}
