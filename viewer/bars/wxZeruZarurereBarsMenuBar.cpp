// The bars' share of the menu bar: eight menus with their entries and the
// shortcuts taken from the key bindings.
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/framework/cOxMenuEntry.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using namespace zeruZarurereBarsId;
using namespace zeruZarurereConfiguration;

namespace {

// addMenuImpl turns each kind into one push call on the bar. Its switch has no default, so a kind
// added here without a case there compiles, but its rows are passed over without a sign. The sub_
// kinds go into a sub-menu, the others into the menu itself.
enum class wxZeruZarurereBarsRowKind { menu, plain, check, separator, sub_menu, sub_check, sub_separator };

// One row of the menu tree, in bar order. A label taken from a key binding
// has binding >= 0; its shortcut comes later from the binding.
struct wxZeruZarurereBarsMenuRow {
  // Decides which of the other fields count: a separator reads none of them, a menu head reads the
  // label and the id only.
  wxZeruZarurereBarsRowKind kind;
  // Null for separators and for rows whose text comes from a key binding. addMenuImpl maps null to
  // an empty string, because building a std::string from a null pointer is undefined.
  const char* label;
  // Signed, unlike the keys in wxZeruZarurereBarsShortcutBindings, because -1 stands for "no
  // binding". The test is >= 0, so a key of value 0 would still count as a binding.
  int binding;
  // Fixed shortcut text, never null in the table. An empty text does not mean that the entry ends
  // up without a shortcut: setMenuShortcuts may give it one by its id.
  const char* shortcut;
  // The key by which everything after the build finds the entry again: shortcuts, enabling,
  // checks. Separators carry 0, which is not read.
  long id;
  // Reaches the bar for plain entries and sub-menu heads only; a number put into a check row would
  // have no effect.
  unsigned image;
};

// The push calls name no parent, so the position of a row alone decides where it lands: entries
// follow their menu row, sub_ rows follow their sub_menu row, and the next row without sub_ is
// back in the menu. The grid rows are grouped by axis while their ids run by line type, so the row
// order must not be used to find a grid flag: "Coarse X Axis Grid" is the second line listed, but
// its flag index is 13451 - 13448 = 3. Sub-menu rows with no sub_ rows after them are filled at
// run time.
const wxZeruZarurereBarsMenuRow wxZeruZarurereBarsMenuRows[] = {
    {wxZeruZarurereBarsRowKind::menu, "File", -1, "", bar_file_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Open File", -1, "CTRL+O", bar_open_file, 6},
    {wxZeruZarurereBarsRowKind::plain, "Execute Command File", -1, "", bar_execute_command_file, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Recently Opened", -1, "", bar_recent_files_menu, 7},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_reload_all_files, "", bar_reload_all_files, 8},
    {wxZeruZarurereBarsRowKind::plain, "Close All Files", -1, "", bar_close_all_files, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Exit", -1, "CTRL+Q", bar_exit, 5},

    {wxZeruZarurereBarsRowKind::menu, "Edit", -1, "", bar_edit_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Cut Selected Curves", -1, "CTRL+X", bar_cut_selected_curves, 0},
    {wxZeruZarurereBarsRowKind::plain, "Copy Selected Curves", -1, "CTRL+C", bar_copy_selected_curves, 0},
    {wxZeruZarurereBarsRowKind::plain, "Paste Curves", -1, "CTRL+V", bar_paste_curves, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Selected Curves", -1, "DEL", bar_remove_selected_curves, 0},
    {wxZeruZarurereBarsRowKind::plain, "Select All Curves", -1, "CTRL+A", bar_select_all_curves, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Undo", -1, "CTRL+Z", bar_undo, 0},
    {wxZeruZarurereBarsRowKind::plain, "Redo", -1, "CTRL+Y", bar_redo, 0},

    {wxZeruZarurereBarsRowKind::menu, "Page", -1, "", bar_page_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_new_analog_plot_page, "", bar_new_analog_plot, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_new_connected_analog_plots_page, "", bar_new_connected_analog_plots,
     0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_new_spreadsheet_page, "", bar_new_spreadsheet, 0},
    {wxZeruZarurereBarsRowKind::plain, "Show Page Parameters", -1, "", bar_show_page_parameters, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Current Page", -1, "", bar_close_current_page, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close All Pages", -1, "", bar_close_all_pages, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close All Other Pages", -1, "", bar_close_all_other_pages, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_page_layout, "", bar_page_layout, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_split_page_vertically, "", bar_split_page_vertically, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, key_split_page_horizontally, "", bar_split_page_horizontally, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Connect Plots", -1, "", bar_connect_plots, 0},

    {wxZeruZarurereBarsRowKind::menu, "Plot", -1, "", bar_plot_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Current Plot", -1, "", bar_close_current_plot, 0},
    {wxZeruZarurereBarsRowKind::check, "Maximize Current Plot", -1, "", bar_maximize_current_plot, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Other Plots", -1, "", bar_close_other_plots, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Logarithmic X Axis", -1, "", bar_logarithmic_x_axis, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Show Legend", -1, "", bar_show_legend, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Grid", -1, "", bar_grid_menu, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Show Grid", -1, "", bar_show_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "X Axis Zero Line", -1, "", bar_x_axis_zero_line, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse X Axis Grid", -1, "", bar_coarse_x_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine X Axis Grid", -1, "", bar_fine_x_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Y Axis Zero Line", -1, "", bar_y_axis_zero_line, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse Y Axis Grid", -1, "", bar_coarse_y_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine Y Axis Grid", -1, "", bar_fine_y_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Second Y Axis Zero Line", -1, "", bar_second_y_axis_zero_line, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse Second Y Axis Grid", -1, "", bar_coarse_second_y_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine Second Y Axis Grid", -1, "", bar_fine_second_y_axis_grid, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Complex Curve Representation", -1, "", bar_complex_representation_menu, 0},
    {wxZeruZarurereBarsRowKind::check, "Check X Axis Unit", -1, "", bar_check_x_axis_unit_in_plots, 0},

    {wxZeruZarurereBarsRowKind::menu, "Spreadsheet", -1, "", bar_spreadsheet_menu, 0},
    {wxZeruZarurereBarsRowKind::check, "Split Complex Curves", -1, "", bar_split_complex_curves, 0},
    {wxZeruZarurereBarsRowKind::check, "Check X Axis Unit", -1, "", bar_check_x_axis_unit_in_spreadsheets, 0},
    {wxZeruZarurereBarsRowKind::check, "Invert Rows and Columns", -1, "", bar_invert_rows_and_columns, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Interpolate Missing Values", -1, "", bar_interpolate_missing_values, 0},
    {wxZeruZarurereBarsRowKind::check, "Repeat Values in Expander", -1, "", bar_repeat_values_in_expander, 0},

    {wxZeruZarurereBarsRowKind::menu, "View", -1, "", bar_view_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Unzoom", -1, "", bar_unzoom, 17},
    {wxZeruZarurereBarsRowKind::plain, "Zoom In", -1, "", bar_zoom_in, 18},
    {wxZeruZarurereBarsRowKind::plain, "Zoom Out", -1, "", bar_zoom_out, 19},
    {wxZeruZarurereBarsRowKind::plain, "Zoom X", -1, "", bar_zoom_x, 22},
    {wxZeruZarurereBarsRowKind::plain, "Zoom Y", -1, "", bar_zoom_y, 23},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Previous View Port", -1, "", bar_previous_view_port, 21},
    {wxZeruZarurereBarsRowKind::plain, "Next View Port", -1, "", bar_next_view_port, 20},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Auto Scroll Mode", -1, "", bar_auto_scroll_mode, 0},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Up", -1, "UP", bar_scroll_up, 89},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Down", -1, "DOWN", bar_scroll_down, 86},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Left", -1, "LEFT", bar_scroll_left, 87},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Right", -1, "RIGHT", bar_scroll_right, 88},

    {wxZeruZarurereBarsRowKind::menu, "Measurement", -1, "", bar_measurement_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Show Measurement Window", -1, "", bar_show_measurement_window, 0},
    {wxZeruZarurereBarsRowKind::check, "Activate Cursor Mode", -1, "", bar_activate_cursor_mode, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Cursors", -1, "", bar_remove_cursors, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Add Annotation", -1, "", bar_annotation_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Make Annotations Permanent", -1, "", bar_make_annotations_permanent, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Annotations", -1, "", bar_remove_annotations, 0},

    {wxZeruZarurereBarsRowKind::menu, "Tools", -1, "", bar_tools_menu, 0},
    {wxZeruZarurereBarsRowKind::plain, "Browser", -1, "", bar_browser, 37},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Text Editor", -1, "", bar_text_editor, 38},
    {wxZeruZarurereBarsRowKind::plain, "Message Logger", -1, "", bar_message_logger, 28},
    {wxZeruZarurereBarsRowKind::plain, "Configuration", -1, "", bar_configuration, 39},
};

// Key binding -> entry, in the order the shortcuts are set. The new
// calculator page has no menu-bar entry.
const std::pair<unsigned, long> wxZeruZarurereBarsShortcutBindings[] = {
    {key_reload_all_files, bar_reload_all_files},
    {key_new_analog_plot_page, bar_new_analog_plot},
    {key_new_connected_analog_plots_page, bar_new_connected_analog_plots},
    {key_new_spreadsheet_page, bar_new_spreadsheet},
    {key_new_calculator_page, bar_new_calculator_page},
    {key_split_page_vertically, bar_split_page_vertically},
    {key_split_page_horizontally, bar_split_page_horizontally},
    {key_page_layout, bar_page_layout},
    {key_zoom_x, bar_zoom_x},
    {key_zoom_y, bar_zoom_y},
    {key_unzoom, bar_unzoom},
    {key_zoom_in, bar_zoom_in},
    {key_zoom_out, bar_zoom_out},
    {key_previous_view_port, bar_previous_view_port},
    {key_next_view_port, bar_next_view_port},
    {key_auto_scroll_mode, bar_auto_scroll_mode},
    {key_activate_cursor_mode, bar_activate_cursor_mode},
    {key_show_browser, bar_browser},
    {key_show_message_logger, bar_message_logger},
    {key_show_configuration, bar_configuration},
};

}  // namespace

// Builds in three steps: the fixed rows, then the sub-menus with computed entries, then the
// shortcuts. The entries go to the bar passed in, but setMenuShortcuts works on the menuBar
// member, so a caller has to pass that same bar, as addMenuToMenubar does.
void wxZeruZarurereBars::addMenuImpl(gtkOxMenuBar& bar) {
  for (const wxZeruZarurereBarsMenuRow& row : wxZeruZarurereBarsMenuRows) {
    // A binding wins over the label. The "reload all files" row, for example, has a null label and
    // key_reload_all_files, so its text is what getString returns for that key and the null is
    // never looked at.
    const std::string label =
        row.binding >= 0
            ? zeruZarurereConfiguration::cConfigData::getString(
                  zeruZarurereConfiguration::key_binding_type(row.binding))
            : std::string(row.label != nullptr ? row.label : "");
    switch (row.kind) {
      case wxZeruZarurereBarsRowKind::menu: bar.pushMenu(label, row.id); break;
      // Rows with a bound key pass an empty shortcut here; the real one follows in
      // setMenuShortcuts.
      case wxZeruZarurereBarsRowKind::plain: bar.pushMenuEntryId(row.image, label, row.shortcut, row.id); break;
      // Only the entry is made here. Whether it is checked is decided later from the page's flags
      // or the configuration, in updateSidebarGridMenu.
      case wxZeruZarurereBarsRowKind::check: bar.pushCheckableMenuEntry(label, row.shortcut, row.id); break;
      case wxZeruZarurereBarsRowKind::separator: bar.pushSeparator(); break;
      // Pushes the head alone. Its lines come from the sub_ rows that follow or, if there are
      // none, from code that fills the sub-menu by its id.
      case wxZeruZarurereBarsRowKind::sub_menu: bar.pushSubMenuId(row.image, label, row.id); break;
      case wxZeruZarurereBarsRowKind::sub_check: bar.pushCheckableSubMenuEntry(label, row.shortcut, row.id); break;
      case wxZeruZarurereBarsRowKind::sub_separator: bar.pushSubMenuSeparator(); break;
    }
  }
  // The table holds just the head of "Complex Curve Representation". The choices are collected in
  // this entry list and handed over by menu id, which is why this comes after the loop that pushes
  // the heads.
  ox3::cOxMenuEntry complex;
  viewerConfiguration.createComplexCurveRepresentationChoiceMenu(complex, unsigned(idComplexRepresentationMenu),
                                                                 viewerConfiguration.plotComplexRepresentation, true);
  bar.setMenuEvents(idComplexRepresentationMenu, complex);
  // "Add Annotation" is also only a head in the table. Its entries belong to that menu alone, so
  // later changes to them have to go through the menu, as wxZeruZarurereBarsEnableRunTimeEntry
  // does.
  createAnnotationMenu(bar, false);
  // Last, because shortcuts are assigned by entry id and by now the table's entries and the
  // run-time sub-menus are in place.
  setMenuShortcuts();
}

// Asks the configuration for every binding at each call instead of keeping a copy. Entries need no
// binding in their menu row to be served: "Zoom X" has a fixed label and binding -1, yet gets its
// key here through bar_zoom_x. Fixed shortcuts such as CTRL+O are not in the list and are left
// alone.
void wxZeruZarurereBars::setMenuShortcuts() {
  // The bars can exist without a menu bar; then there is nothing to set.
  if (menuBar == nullptr) return;
  for (const auto& [binding, id] : wxZeruZarurereBarsShortcutBindings)
    menuBar->setMenuShortcut(viewerConfiguration.keyBinding(binding), id);
}

// The order counts: the entries must exist before they can be shown, hidden, enabled or checked,
// and the keyboard is switched on at the end, when the entry states have been set.
void wxZeruZarurereBars::addMenuToMenubar() {
  if (menuBar == nullptr) return;
  addMenuImpl(*menuBar);
  showOrHideOnMenuBar();
  // Cleared before the refresh below, which reads menuFlags, so that a new menu bar does not start
  // with the states of a page shown earlier.
  menuFlags.clearMenuActivationFlags();
  // Despite its name this refreshes the states of all the menus, the tools and the side-bar pages,
  // not just the grid sub-menu.
  updateSidebarGridMenu();
  menuBar->enableKeyboardShortcuts(true);
}
