// Picks of tools, menu entries and side-bar buttons: an event id becomes
// a forward action and a call-back action, both queued as commands.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"

using namespace zeruZarurereCommandNumber;

using namespace zeruZarurereActionNumber;

namespace {

// An id that sends one fixed forward or call-back action and nothing else.
struct wxZeruZarurereBarsFixedPick {
  long id;
  unsigned forward;
  unsigned callBack;
};

const wxZeruZarurereBarsFixedPick wxZeruZarurereBarsFixedPicks[] = {
    {13404, 0, act_exit},
    {13405, act_open_file, 0},
    {13406, act_reload_all, 0},
    {13407, cmd_split_vertically, 0},
    {13408, cmd_split_horizontally, 0},
    {13409, act_show_layout, act_show_page_layout},
    {13410, cmd_zoom_in, 0},
    {13411, cmd_zoom_out, 0},
    {13412, cmd_zoom_x, 0},
    {13413, cmd_zoom_y, 0},
    {13414, cmd_unzoom, 0},
    {13415, act_next_view_port, 0},
    {13416, act_previous_view_port, 0},
    {13417, act_toggle_rulers, 0},
    {13418, act_show_browser, act_show_browser_panel},
    {13419, act_reserved_71, 0},
    {13420, act_show_log_file, 0},
    {13421, act_show_preferences, 0},
    {13423, act_maximize_plot, 0},
    {13424, act_minimize_plot, 0},
    {13427, act_close_all, 0},
    {13428, cmd_cut_curve, 0},
    {13429, cmd_copy_curve, 0},
    {13430, cmd_paste_curve, 0},
    {13431, cmd_remove_curve, 0},
    {13432, cmd_select_all_curves, 0},
    {13433, cmd_undo, 0},
    {13434, cmd_redo, 0},
    {13436, 0, act_show_page_parameters},
    {13437, act_close_current_tab, 0},
    {13438, act_close_all_tabs, 0},
    {13439, act_close_other_tabs, 0},
    {13440, act_close_plot, 0},
    {13442, act_close_other_plots, 0},
    {13464, cmd_move_up, 0},
    {13465, cmd_move_down, 0},
    {13466, cmd_move_left, 0},
    {13467, cmd_move_right, 0},
    {13468, act_show_measurements, act_show_measurements_panel},
    {13471, act_clear_rulers, 0},
    {13476, act_show_browser_setup, act_show_browser_panel},
    {13479, 0, act_execute_command_file_dialog},
    {13480, 0, act_disable_file_reloading},
    {13481, 0, act_reenable_file_reloading},
    {13482, act_show_text_editor, 0},
    {13485, 0, act_attach_button},
    {13486, 0, act_detach_button},
    {13506, cmd_add_text_annotation_to_plot, 0},
    {13507, act_edit_x_axis_label, 0},
    {13508, act_edit_y1_axis_label, 0},
    {13509, act_edit_y2_axis_label, 0},
    {13510, act_make_annotations_permanent, 0},
    {13511, act_clear_all_annotations, 0},
    {wxZeruZarurereBars::idExportJpg, act_export_page_as_jpg, 0},
    {wxZeruZarurereBars::idExportPng, act_export_page_as_png, 0},
    {wxZeruZarurereBars::idExportTif, act_export_page_as_tif, 0},
    {wxZeruZarurereBars::idExportBmp, act_export_page_as_bmp, 0},
    {wxZeruZarurereBars::idExportSvg, act_export_page_as_svg, 0},
    {wxZeruZarurereBars::idExportData, act_export_data_dialog, 0},
};

// Heads of menus and pop-ups: handled, nothing sent.
const long wxZeruZarurereBarsMenuHeads[] = {13422, 13444, 13445, 13447, 13469, 13472, 13473, 13477, 14000, 14100};

// An annotation mode: the range of the page's annotation state that means
// it is active (the first value is what setting it writes) and the action.
struct wxZeruZarurereBarsAnnotationPick {
  long id;
  uint32_t first;
  uint32_t last;
  unsigned forward;
};

const wxZeruZarurereBarsAnnotationPick wxZeruZarurereBarsAnnotationPicks[] = {
    {13501, 1, 2, act_annotate_value},
    {13502, 3, 4, act_annotate_curve_name},
    {13503, 31, 34, act_annotate_compare_curves},
    {13504, 5, 6, act_annotate_tangent_line},
    {13505, 7, 10, act_annotate_linear_interpolation},
    {13512, 11, 14, act_annotate_spline_interpolation},
    {13513, 15, 18, act_annotate_polynomial_interpolation},
    {13514, 19, 22, act_annotate_compare_same_curve},
    {13515, 35, 38, act_annotate_dx_curves},
    {13516, 39, 42, act_annotate_dy_curves},
    {13517, 23, 26, act_annotate_dx_same_curve},
    {13518, 27, 30, act_annotate_dy_same_curve},
};

}  // namespace

bool wxZeruZarurereBars::handleCommandEventEmittedFromSidebar(long id) {
  wxZeruZarurereAction forward(false, 0);
  wxZeruZarurereAction back(false, 0);
  const zeruZarurereClipBoard::cMenuActivationFlags& f = menuFlags;
  bool handled = true;
  auto toggle = [&](unsigned number, bool current) {
    forward.type = number;
    forward.flagArgument = !current;
  };
  switch (id) {
    case 1028:
      if (sideBar != nullptr) sideBar->closeSideBar(false, true);
      break;
    case 13425:
      forward = wxZeruZarurereAction(act_new_page, (long long)zeruZarurereWidgetVirtual::analog);
      break;
    case 13426:
      forward =
          wxZeruZarurereAction(act_new_page, (long long)zeruZarurereWidgetVirtual::spreadsheet);
      break;
    case 13435: toggle(act_connect_plots, f.flagPlotsConnected); break;
    case 13441: forward.type = f.flagPlotMaximized ? act_minimize_plot : act_maximize_plot; break;
    case 13443: toggle(act_enable_log_x_axis, f.flagLogarithmicXAxis); break;
    case 13446: toggle(act_show_legend, f.flagLegendShown); break;
    case 13457:
      viewerConfiguration.checkXAxisUnit = !viewerConfiguration.checkXAxisUnit;
      forward.type = act_set_active_window;
      break;
    case 13458: toggle(act_split_complex_curves, f.flagSplitComplexCurves); break;
    case 13459:
      viewerConfiguration.checkXAxisUnitInSpreadsheet = !viewerConfiguration.checkXAxisUnitInSpreadsheet;
      forward.type = act_set_active_window;
      break;
    case 13460: toggle(act_invert_table_grid, f.flagInvertRowsAndColumns); break;
    case 13461: toggle(act_interpolate_missing_values, f.flagInterpolateMissingValues); break;
    case 13462: toggle(act_repeat_values_in_expander, f.flagRepeatValuesInExpander); break;
    case 13463: toggle(act_enable_auto_scroll, f.flagAutoScroll); break;
    case 13470: toggle(act_activate_rulers, f.flagCursorMode); break;
    case 13478: toggle(act_show_all_grid_lines, gridShown); break;
    default: handled = false; break;
  }
  if (!handled) {
    handled = true;
    if (id >= 13448 && id <= 13456) {
      const size_t k = size_t(id - 13448);
      // Fewer than nine grid flags: the page has no grid to read, so the
      // pick turns its line on.
      toggle(unsigned(act_first_grid_line + k), f.gridLines.size() >= 9 && f.gridLines[k]);
    } else if (const auto* fixed = std::find_if(std::begin(wxZeruZarurereBarsFixedPicks),
                                                std::end(wxZeruZarurereBarsFixedPicks),
                                                [id](const auto& pick) { return pick.id == id; });
               fixed != std::end(wxZeruZarurereBarsFixedPicks)) {
      forward.type = fixed->forward;
      back.type = fixed->callBack;
    } else if (const auto* mode = std::find_if(std::begin(wxZeruZarurereBarsAnnotationPicks),
                                               std::end(wxZeruZarurereBarsAnnotationPicks),
                                               [id](const auto& pick) { return pick.id == id; });
               mode != std::end(wxZeruZarurereBarsAnnotationPicks)) {
      const bool active = menuFlags.annotationState >= mode->first && menuFlags.annotationState <= mode->last;
      menuFlags.setNoAnnotationIsActive();
      if (!active) menuFlags.annotationState = mode->first;
      toggle(mode->forward, active);
    } else if (std::find(std::begin(wxZeruZarurereBarsMenuHeads), std::end(wxZeruZarurereBarsMenuHeads), id) !=
               std::end(wxZeruZarurereBarsMenuHeads)) {
      // A head opens its menu and sends nothing.
    } else if (id >= 17701) {
      for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
        if (book != nullptr) book->switchToNotebookTab(int(id - 17701));
    } else if (id >= idFirstPluginEntry) {
      const auto& plugins = viewerConfiguration.plugins;
      bool found = false;
      for (size_t p = 0; p < plugins.size() && !found; ++p) {
        for (size_t e = 0; e < plugins[p].mMenuEntries.size() && !found; ++e) {
          if (plugins[p].mMenuEntries[e].mCommandId != id) continue;
          forward = wxZeruZarurereAction(act_new_plugin_page, (long long)p, (long long)e);
          found = true;
        }
      }
    } else if (id >= idFirstRecentFile) {
      forward = wxZeruZarurereAction(act_open_recent_file, (long long)(id - idFirstRecentFile));
    } else if (id >= 14001) {
      forward = wxZeruZarurereAction(act_new_page, (long long)(id - idNewPageMenu));
    } else if (id >= idComplexRepresentationMenu) {
      const long i = id - idComplexRepresentationMenu;
      using zeruZarurereConfiguration::complexRepresentations;
      const long long conversion = i < 8 ? (long long)complexRepresentations[i].conversion : 1;
      forward = wxZeruZarurereAction(act_set_complex_representation, conversion);
    } else {
      return false;
    }
  }
  if (forward.actionNumber() != 0) {
    forward.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualForwardAction(forward);
  }
  if (back.actionNumber() != 0) {
    back.flagQueueAsCommand = true;
    callback.zeruZarurereVirtualCallBackAction(back);
  }
  return true;
}
