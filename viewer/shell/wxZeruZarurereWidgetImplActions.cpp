#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurveOfIndex.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

namespace {

// The section a command's section word names, by the rule every command
// follows (complete name, file name, unique short file name, plain name),
// or null.
ox3::cCurvePlotDataSection* wxZeruZarurereWidgetImplSectionByName(ox3::cCurvePlotDataFile& data,
                                                                  const std::string& name) {
  return data.getDataSectionPtrFromName(name);
}

// findKeyBinding's answer for a key bound to no command.
constexpr unsigned keyNotBound = 1000;

// The page kind a bound command makes, or unclear.
zeruZarurereWidgetVirtual::window_type keyBindingPageKind(unsigned binding) {
  using namespace zeruZarurereConfiguration;
  switch (binding) {
    case key_new_analog_plot_page: return zeruZarurereWidgetVirtual::analog;
    case key_new_connected_analog_plots_page: return zeruZarurereWidgetVirtual::analog_connected;
    case key_new_spreadsheet_page: return zeruZarurereWidgetVirtual::spreadsheet;
    default: return zeruZarurereWidgetVirtual::unclear;
  }
}

// The action of a bound command; 0 for the commands a key leaves alone.
unsigned keyBindingAction(unsigned binding) {
  using namespace zeruZarurereConfiguration;
  switch (binding) {
    case key_reload_all_files: return act_reload_all;
    case key_split_page_vertically: return cmd_split_vertically;
    case key_split_page_horizontally: return cmd_split_horizontally;
    case key_page_layout: return act_show_layout;
    case key_close_current_plot: return act_close_plot;
    case key_maximize_current_plot: return act_maximize_or_minimize_plot;
    case key_show_legend: return act_toggle_legend;
    case key_logarithmic_x_axis: return act_toggle_log_x_axis;
    case key_logarithmic_y_axis: return act_toggle_log_y_axis;
    case key_zoom_in: return cmd_zoom_in;
    case key_zoom_out: return cmd_zoom_out;
    case key_zoom_x: return cmd_zoom_x;
    case key_zoom_y: return cmd_zoom_y;
    case key_zoom_fit: return cmd_zoom_fit;
    case key_unzoom: return cmd_unzoom;
    case key_previous_view_port: return act_previous_view_port;
    case key_next_view_port: return act_next_view_port;
    case key_auto_scroll_mode: return act_toggle_auto_scroll;
    case key_activate_cursor_mode: return act_toggle_rulers;
    case key_toolbox: return act_new_calculator_page;
    case key_show_message_logger: return act_show_log_file;
    case key_show_configuration: return act_show_preferences;
    default: return 0;
  }
}

// The curve commands of the control keys.
unsigned controlKeyAction(const std::string& text) {
  static const std::pair<const char*, unsigned> keys[] = {
      {"ctrl+z", cmd_undo},      {"ctrl+y", cmd_redo},       {"ctrl+a", cmd_select_all_curves},
      {"ctrl+x", cmd_cut_curve}, {"ctrl+c", cmd_copy_curve}, {"ctrl+v", cmd_paste_curve},
  };
  for (const auto& [key, number] : keys)
    if (text == key) return number;
  return 0;
}

}  // namespace

void wxZeruZarurereWidgetImpl::executeActionInNotebook(wxZeruZarurereAction& action) {
  if (nativeNotebook != nullptr) nativeNotebook->executeAction(action);
  if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->executeAction(action);
}

void wxZeruZarurereWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  if (configuration.updatesSuspended) return;
  switch (action.actionNumber()) {
    case act_show_layout: showLayout(); return;
    case act_close_all: insertCommandEvent(eventCloseAll); return;
    case act_show_browser:
    case act_show_browser_setup:
      showBrowser();
      if (browserPage != nullptr) browserPage->executeAction(action);
      return;
    case act_reserved_71:
    case act_reserved_77:
    case act_reserved_92: return;
    case act_show_measurements: showMeasurements(); return;
    case act_set_browser_item_order:
    case act_set_browser_run_parameter_filter:
    case act_set_browser_run_parameter_number_filter:
    case act_set_browser_run_parameter_order:
    case act_set_browser_sweep_variable_filter:
    case act_set_browser_sweep_variable_number_filter:
    case act_set_browser_sweep_variable_order:
    case cmd_set_browser_default_item_order:
    case opt_show_browser_header:
      if (browserPage != nullptr) browserPage->executeAction(action);
      return;
    case act_invert_measurements_grid:
    case act_invert_statistics_grid:
    case act_invert_eye_diagram_grid:
      if (measurementsPage != nullptr) measurementsPage->executeAction(action);
      return;
    case act_reload_all: reloadAll(); return;
    case act_open_file: openFile(); return;
    case act_open_recent_file:
      addToFilesToOpen(configuration.getLastOpenedFiles(unsigned(action.getIntArgument(0))));
      checkForToFilesToOpen(true);
      return;
    case act_new_calculator_page: newCalculatorTab(); return;
    case act_new_page: newTabOfKind(action); return;
    case act_set_no_command_line_mode:
      // The logger's threshold has no setter; the mode travels to the
      // message-log page.
      configuration.noCommandLineMode = action.flagArgument;
      break;
    case act_tool_bar_resized: toolBarResized(); return;
    case act_tool_bar_shown: toolBarShown(); return;
    case act_set_min_sizes: setMinSizesForSizer(true); return;
    case act_enable_status_bar: enableStatusBar(action.flagArgument); return;
    case act_redraw: break;
    case act_clipboard_changed:
    case act_clipboard_emptied: updatePasteMenuEntry(); return;
    case cmd_didivov_components_were_reparented:
      configuration.rebuildBarsPending = true;
      rebuildLayout();
      break;
    case cmd_paste_curve:
      if (sideBar != nullptr && sideBar->checkMouseIsOverWidget())
        action.type = act_paste_from_sidebar;
      break;
    case cmd_set_log_file_name: setLogFileName(action); return;
    case cmd_get_section_number_of_cuts:
    case cmd_get_section_number_of_sweep_variables: answerSectionCount(action); return;
    case cmd_show: callBackAs(action, act_show_viewer); return;
    case cmd_hide: callBackAs(action, act_hide_viewer); return;
    case cmd_close:
      callBackAs(action, action.getDoubleArg(0, 0.0) != 0.0 ? act_close_viewer_forced : act_close_viewer);
      return;
    case cmd_highlight_curve_in_plot_by_index:
    case cmd_unhighlight_curve_in_plot_by_index:
    case cmd_highlight_curve_in_plot_by_id_and_index:
    case cmd_unhighlight_curve_in_plot_by_id_and_index:
    case cmd_remove_curve_from_plot_by_index:
    case cmd_remove_n_dimensional_curve_from_plot_by_index:
    case cmd_highlight_n_dimensional_curve_in_plot_by_index:
    case cmd_unhighlight_n_dimensional_curve_in_plot_by_index: curveAction(action); return;
    case cmd_show_control_panel: passToHostAs(action, act_show_control_panel); return;
    case cmd_show_command_logger: passToHostAs(action, act_show_command_logger); return;
    case cmd_enable_command_logger: enableCommandLogger(action); return;
    case cmd_bring_window_to_front: passToHostAs(action, act_bring_window_to_front); return;
    case cmd_load_available_plugins: action.handled = registerAvailablePlugins(); return;
    case cmd_load_plugin: action.handled = registerPlugin(action.getStringArgument(0)); return;
    case cmd_unload_plugin: action.handled = unregisterPlugin(action.getStringArgument(0)); return;
    case cmd_show_file_open_dialog: openFileDialog(); return;
    case opt_enable_text_editor:
    case opt_show_view_port_buttons:
    case opt_show_new_plot_page_button:
    case opt_show_change_shown_page_button:
    case opt_show_split_page_buttons:
    case opt_enable_browser_configuration:
    case opt_show_execute_command_file_button:
    case opt_show_exit_button:
    case opt_show_detach_button:
    case opt_show_attach_button: showOrHideTool(action); return;
    case opt_time_zone:
    case opt_utc_offset: setTimeOption(action); return;
    case opt_incremental_file_reload:
    case opt_file_can_be_closed_by_user: setFileReloadOption(action); return;
    case opt_minimum_analog_plot_height:
      configuration.minimumPlotHeight = action.getIntArgument(0);
      return;
    case opt_minimum_analog_plot_width:
      configuration.minimumPlotWidth = action.getIntArgument(0);
      return;
    default: break;
  }
  executeActionInNotebook(action);
  if (action.actionNumber() == cmd_copy_curve) updatePasteMenuEntry();
}

void wxZeruZarurereWidgetImpl::toolBarResized() {
  setMinSizesForSizer(false);
  wxZeruZarurereAction layout(act_enable_layout, 1LL);
  executeActionInNotebook(layout);
}

void wxZeruZarurereWidgetImpl::toolBarShown() {
  wxZeruZarurereAction layout(act_enable_layout, 0LL);
  executeActionInNotebook(layout);
  setMinSizesForSizer(false);
}

void wxZeruZarurereWidgetImpl::enableStatusBar(bool enable) {
  if (statusBar == nullptr) return;
  configuration.enableStatusBar = enable;
  statusBar->setFlagEnable(enable);
}

void wxZeruZarurereWidgetImpl::callBackAs(wxZeruZarurereAction& action, unsigned number) {
  action.type = number;
  zeruZarurereVirtualCallBackAction(action);
}

void wxZeruZarurereWidgetImpl::passToHostAs(wxZeruZarurereAction& action, unsigned number) {
  action.type = number;
  host.zeruZarurereVirtualCallBackAction(action);
}

void wxZeruZarurereWidgetImpl::setTimeOption(const wxZeruZarurereAction& action) {
  if (action.actionNumber() == opt_time_zone) {
    configuration.setTimeZone(action.getStringArgument(0));
  } else {
    if (action.doubleArguments.empty()) return;
    configuration.utcOffset = action.doubleArguments[0];
  }
  configuration.rebuildBarsPending = true;
  rebuildLayout();
  updateConfigurationGrid();
}

void wxZeruZarurereWidgetImpl::newCalculatorTab() {
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(zeruZarurereWidgetVirtual::calculator);
  on_childWidgetInserted();
}

void wxZeruZarurereWidgetImpl::newTabOfKind(wxZeruZarurereAction& action) {
  const auto kind = zeruZarurereWidgetVirtual::window_type(action.getIntArgument(0));
  if (kind == zeruZarurereWidgetVirtual::unclear) return;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(kind);
  on_childWidgetInserted();
}

void wxZeruZarurereWidgetImpl::answerSectionCount(wxZeruZarurereAction& action) {
  ox3::cCurvePlotDataSection* section = wxZeruZarurereWidgetImplSectionByName(dataFile, action.getStringArgument(0));
  if (section == nullptr) {
    action.failureReason = "The section \"" + action.getStringArgument(0) + "\" was not found.";
    return;
  }
  unsigned count = 0;
  if (action.actionNumber() == cmd_get_section_number_of_cuts) {
    if (section->checkDefinesSweepMatrix()) {
      std::vector<unsigned> permutation;
      section->getDefaultSweepPermutationArray(permutation);
      count = section->computeNbOfCutsPerCurve(permutation);
    } else {
      count = 1;
    }
  } else {
    for (const auto& sweep : section->mSweepVariables)
      if (!sweep.checkMustClose()) ++count;
  }
  action.stringArguments.assign(1, std::to_string(count));
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::enableCommandLogger(wxZeruZarurereAction& action) {
  const bool enable = action.getDoubleArgAsBool(0, true);
  if (enable != configuration.enableCommandLogger) {
    configuration.enableCommandLogger = enable;
    showOrHideTools();
    if (!enable) setConsoleLogger(false, getConsoleLevel());
  }
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::showOrHideTool(wxZeruZarurereAction& action) {
  bool* settings[] = {&configuration.enableTextEditor,
                      &configuration.showViewPortButtons,
                      &configuration.showNewPlotPageButton,
                      &configuration.showChangeShownPageButton,
                      &configuration.showSplitPageButtons,
                      &configuration.showBrowserParameterization,
                      &configuration.showExecuteCommandFileButton,
                      &configuration.showExitButton,
                      &configuration.showDetachButton,
                      &configuration.showAttachButton};
  bool& setting = *settings[action.actionNumber() - opt_enable_text_editor];
  const bool value = action.getDoubleArgAsBool(0, true);
  if (value != setting) {
    setting = value;
    showOrHideTools();
  }
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::setFileReloadOption(wxZeruZarurereAction& action) {
  ox3::cFileDbSupport* file = dataFile.findDbSupportPtr(action.getStringArgument(0));
  const bool incremental = action.actionNumber() == opt_incremental_file_reload;
  if (file == nullptr) {
    logger().noclMsg(incremental ? "The command \"set_option_incremental_file_reload\" FAILED."
                                 : "The command \"set_option_file_can_be_closed_by_user\" FAILED.");
    return;
  }
  (incremental ? file->flagIncrementalFileReload : file->flagFileCanBeClosedByUser) =
      action.getDoubleArgAsBool(0, true);
}

void wxZeruZarurereWidgetImpl::setLogFileName(wxZeruZarurereAction& action) {
  int severity = 3;
  if (!action.doubleArguments.empty()) {
    const double value = std::trunc(action.doubleArguments[0]);
    severity = value < 0.0 ? 0 : value >= 7.0 ? 6 : int(value);
  }
  const std::string name = action.getStringArgument(0);
  // A name that fails keeps the log that was open, which then takes the
  // refusal too.
  action.handled = enableFileLogger(severity, name);
  if (!action.handled) logger().errorMsg("Could not open file \"" + name + "\" (" + getFileLoggerFailure() + ").");
}

void wxZeruZarurereWidgetImpl::curveAction(wxZeruZarurereAction& action) {
  const unsigned number = action.actionNumber();
  const bool byIdentifier = number == cmd_highlight_curve_in_plot_by_id_and_index ||
                            number == cmd_unhighlight_curve_in_plot_by_id_and_index;
  const bool nDimensional = number == cmd_remove_n_dimensional_curve_from_plot_by_index ||
                            number == cmd_highlight_n_dimensional_curve_in_plot_by_index ||
                            number == cmd_unhighlight_n_dimensional_curve_in_plot_by_index;
  ox3::cCurvePlotDataSection* section =
      byIdentifier ? dataFile.findSectionFromId(unsigned(action.getIntArgument(0)))
                   : dataFile.getDataSectionPtrFromName(action.getStringArgument(0));
  if (section == nullptr) return;
  const unsigned index = unsigned(action.getIntArgument(byIdentifier ? 1 : 0));
  // The arrays follow the index: each its count, then its entries.
  std::vector<unsigned> permutation, indices;
  if (nDimensional) {
    action.getIntegerVector(1, permutation);
    action.getIntegerVector(2 + unsigned(permutation.size()), indices);
  }
  const wxCurveOfIndex named(*section, index, permutation, indices);
  if (!named.found()) {
    logger().debugMsg("Invalid curve index.");
    const std::string sectionName = byIdentifier ? section->completeName(false) : action.getStringArgument(0);
    logger().errorMsg(named.refusal().empty() ? "The curve number " + std::to_string(index) +
                                                    " was not found in section \"" + sectionName + "\"."
                                              : named.refusal());
    return;
  }
  action.curveDescription.init(section, named.curve);
  if (!named.permutation.empty())
    action.curveDescription.postProcessDescription.initForSweepMatrix(named.permutation, named.cut);
  executeActionInNotebook(action);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) {
  // The parameters page edits a copy; the current record takes it before
  // the page applies it.
  if (action.actionNumber() == act_apply_page_parameters && pageParametersPage != nullptr)
    pageParametersPage->copyMenuActivation(configuration.menuActivationFlags);
  if (action.flagQueueAsCommand) {
    wxZeruZarurereCommand command;
    static_cast<wxZeruZarurereAction&>(command) = action;
    auto position = std::find_if(commandQueue.begin(), commandQueue.end(),
                                 [](const wxZeruZarurereCommand& queued) { return !queued.flagQueueAsCommand; });
    const bool atEnd = position == commandQueue.end();
    commandQueue.insert(position, command);
    if (atEnd && flagReloadEnabled) insertCommandEvent(eventEmptyCommandQueue);
    return;
  }
  executeAction(action);
}

// ---------------------------------------------------------------- keys

std::string wxZeruZarurereWidgetImpl::keyText(oxSystemSettings::key_code_type code, const std::string& typedText,
                                              bool shift, bool alt, bool ctrl) {
  switch (unsigned(code)) {
    case oxSystemSettings::key_left: return "Left";
    case oxSystemSettings::key_right: return "Right";
    case oxSystemSettings::key_up: return "Up";
    case oxSystemSettings::key_down: return "Down";
    case oxSystemSettings::key_space: return " ";
    case oxSystemSettings::key_delete: return "Del";
    case oxSystemSettings::key_return: return std::string();
    case oxSystemSettings::key_escape: return "Esc";
    default: break;
  }
  if (typedText.empty()) return std::string();
  std::string text;
  if (shift) text += "Shift+";
  if (alt) text += "Alt+";
  if (ctrl) text += "Ctrl+";
  return text + typedText;
}

bool wxZeruZarurereWidgetImpl::on_keyDown(oxSystemSettings::key_code_type code, const std::string& typedText) {
  bool left = false, right = false, ctrl = false, shift = false, alt = false;
  getMouseStatus(left, right, ctrl, shift, alt);
  std::string text = keyText(code, typedText, shift, alt, ctrl);
  if (text.empty()) return true;
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  if (text == "shift++") text = "+";
  if (text == "shift+-") text = "-";
  unsigned number = 0;
  const unsigned binding = configuration.findKeyBinding(text);
  if (binding != keyNotBound && configuration.keyBindingsEnabled) {
    if (const auto kind = keyBindingPageKind(binding); kind != zeruZarurereWidgetVirtual::unclear) {
      newTab(kind);
      return true;
    }
    if (binding == zeruZarurereConfiguration::key_show_browser) {
      showBrowser();
      return true;
    }
    number = keyBindingAction(binding);
  } else if (text == "ctrl+o") {
    number = act_open_file;
  } else if (text == "ctrl+q") {
    zeruZarurereVirtualCallBackAction(act_exit);
    return true;
  } else if (controlKeyAction(text) != 0) {
    number = controlKeyAction(text);
  } else if (text == "del") {
    number = cmd_remove_curve;
  } else if (text == "up" || text == "down" || text == "left" || text == "right") {
    number = text == "up"     ? cmd_move_up
             : text == "down" ? cmd_move_down
             : text == "left" ? cmd_move_left
                              : cmd_move_right;
  } else if (text == "esc") {
    if (sideBar != nullptr) sideBar->closeSideBar(true, false);
    wxZeruZarurereAction escape(true, act_escape_pressed);
    escape.flagUseWidgetUnderMouse = true;
    executeAction(escape);
    return true;
  }
  if (number == 0) return true;
  wxZeruZarurereAction action(false, wxZeruZarurereAction::act_type(number));
  action.flagUseWidgetUnderMouse = true;
  executeAction(action);
  return true;
}

// ---------------------------------------------------------------- small operations

void wxZeruZarurereWidgetImpl::newTab(zeruZarurereWidgetVirtual::window_type kind) {
  if (kind == zeruZarurereWidgetVirtual::unclear) return;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook})
    if (book != nullptr) book->newTabFromMenu(kind);
  on_childWidgetInserted();
}

bool wxZeruZarurereWidgetImpl::newTabInteractive(zeruZarurereWidgetVirtual::window_type kind, const std::string& name,
                                                 std::string& createdName) {
  if (kind == zeruZarurereWidgetVirtual::unclear) return false;
  for (wxZeruZarurereViewerNotebook* book : {reducedNotebook, nativeNotebook}) {
    if (book == nullptr) continue;
    if (book->newTabInteractive(kind, name, createdName) != nullptr) {
      on_childWidgetInserted();
      return true;
    }
  }
  return false;
}

void wxZeruZarurereWidgetImpl::showColourDialog(wxZeruZarurereAction& action) {
  const unsigned initial = unsigned(action.getIntArgument(0));
  unsigned colour = initial;
  if (!openColourDialog(initial, colour)) colour = initial;
  action.setIntArgument(colour, 0);
  action.handled = true;
}

bool wxZeruZarurereWidgetImpl::registerDataPlugin(const _ox_wp_plugin_functions_type* table) {
  return dataFile.registerPlugin(&logger(), table);
}

bool wxZeruZarurereWidgetImpl::unregisterDataPlugin(const _ox_wp_plugin_functions_type* table) {
  return dataFile.unregisterPlugin(&logger(), table);
}
