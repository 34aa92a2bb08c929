#include "app/embedding/cZelDidIvovWrapper.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "app/embedding/zelEmbeddedStatusText.h"
#include "base/cBaseInfoCommon.h"
#include "base/cExceptions.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "base/text/cOxUtf8Text.h"

namespace {

// Six significant digits, no trailing zeros, a '.' whatever the locale.
std::string zelDidIvovNumber(double value) {
  std::ostringstream out;
  out.imbue(std::locale::classic());
  out << value;
  return out.str();
}

std::string zelDidIvovQuoted(const std::string& text) { return "\"" + text + "\""; }

// SQLite's reason why the settings file there cannot be read: it does not
// open, or its table of contents is there but does not read; empty when it
// reads (whether it holds the viewer's records is the viewer's to say).
std::string zelSettingsUnreadableReason(const std::string& file) {
  ox3::cDataBaseInterface store;
  try {
    store.open(file, ox3::sqliteDataBaseInterface::flagReadOnly);
    const bool unreadable = store.checkContentsUnreadable();
    const std::string reason = store.lastFailure();
    store.close();
    if (!unreadable) return std::string();
    return reason.empty() ? std::string("its table of contents cannot be read") : reason;
  } catch (const std::exception& error) {
    return ox3::settingsSaveFailure::reasonOf(store, error);
  }
}

}  // namespace

cZelDidIvovWrapper::cZelDidIvovWrapper(cZelGuiMainData& data, cZelVirtual& page) : mMainData(data), mPage(page) {}

void cZelDidIvovWrapper::setFlags(bool callbacksRegistered, bool dataPluginRegistered, bool topLevel) {
  mFlagCallbacksRegistered = callbacksRegistered;
  mFlagDataPluginRegistered = dataPluginRegistered;
  mFlagTopLevel = topLevel;
}

// --- settings ---

// The viewer is created without its automatic saving, which would refuse
// these two commands. A first start has no file yet: there is nothing to
// read and nothing went wrong, so the viewer is not asked to read one.
// A file SQLite cannot read is not handed to the viewer: its refusal would
// read as a command the user gave, without SQLite's reason. A file of 0
// bytes is an empty store: a first start, whose settings are written into it.
bool cZelDidIvovWrapper::readViewerSettings() {
  if (!viewerSettingsExist()) return false;
  const std::string file = viewerSettingsFileName();
  const std::string reason = file.empty() ? std::string() : zelSettingsUnreadableReason(file);
  if (!reason.empty()) {
    // SQLite's reason goes to standard error with the program's words at
    // once; the viewer's log is not open yet.
    mUnreadableSettingsFile = file;
    mUnreadableSettingsReason = reason;
    std::cerr << cZelGuiMainData::settingsUnreadableText(file, reason, "The viewer") << std::endl;
    return false;
  }
  return cmdStd("read_configuration_file") == ox3::rc_ok;
}

void cZelDidIvovWrapper::sayUnreadableSettings() {
  if (mUnreadableSettingsFile.empty()) return;
  const std::string file = std::exchange(mUnreadableSettingsFile, std::string());
  const std::string reason = std::exchange(mUnreadableSettingsReason, std::string());
  // Said as the viewer's read_configuration_file says a file it cannot
  // load, on its log and the Messages page: its warning, then why as the
  // command's failure, an error, which a log file at its default level
  // keeps too.
  const std::pair<int, std::string> lines[] = {
      {severity_warning, "Could not load configuration at " + file + "."},
      {severity_error, "The file \"" + file + "\" cannot be read (" + reason + ")."},
  };
  for (const auto& [severity, line] : lines)
    cmdStd("show_logger_message " + std::to_string(severity) + " " + zelDidIvovQuoted(line));
}

bool cZelDidIvovWrapper::viewerSettingsExist() {
  const std::string file = viewerSettingsFileName();
  if (file.empty()) return true;
  std::error_code unknown;
  if (!std::filesystem::exists(file, unknown)) return static_cast<bool>(unknown);
  // A file of 0 bytes is an empty store, which the first start fills.
  const bool empty = std::filesystem::is_regular_file(file, unknown) && std::filesystem::file_size(file, unknown) == 0;
  return !empty || unknown;
}

// The viewer answers a host with a name that is no UTF-8 escaped; the file
// it takes at its start is the home's, whose bytes the program knows, so
// under a home such as "M\xfcller" the file is found where it lies.
std::string cZelDidIvovWrapper::viewerSettingsFileName() {
  std::string file;
  if (cmdStd("get_configuration_file_name", file) != ox3::rc_ok) return std::string();
  const std::string home = ox3::getConfigFileName(std::string(), std::string());
  if (file != home && file == ox3::oxUtf8Text::escapeInvalid(home)) return home;
  return file;
}

// --- registration ---

void cZelDidIvovWrapper::registerAllCallbackFunctions() {
  if (!mFlagCallbacksRegistered) {
    registerWidgetCallbackFunctions();
    registerCallbackFunctions();
    mFlagCallbacksRegistered = true;
  }
  if (!mFlagDataPluginRegistered) {
    _ox_wp_plugin_functions_type table{};
    table.version = 1;
    if (mMainData.getCurveData().initialize(&table) && registerWaveformParserPlugin(&table) == 0) {
      mFlagDataPluginRegistered = true;
      openPluginFile();
    }
  }
  sendPlotOptions();
}

void cZelDidIvovWrapper::sendPlotOptions() {
  if (mFlagPlotOptionsUnsent) return;
  mFlagPlotOptionsUnsent = true;
  whenViewerFree([this] {
    mFlagPlotOptionsUnsent = false;
    // The time plots of an analog page share their x range and cursors, so
    // that the channels of one recording read side by side; a user who
    // disconnects a page gets each plot's own range back.
    cmdStd("set_option auto_connect_plots 1");
    cmdStd("set_option minimum_analog_plot_height 120");
    cmdStd("set_option draw_delta_labels 0");
    return cmdStd("set_option use_graph_instead_of_plot 1");
  });
}

std::optional<int> cZelDidIvovWrapper::whenViewerFree(std::function<int()> step) {
  if (mWaitingSteps.empty() && checkCommandsRunNow()) return step();
  mWaitingSteps.push_back(std::move(step));
  return std::nullopt;
}

void cZelDidIvovWrapper::sendWaitingSteps() {
  while (!mWaitingSteps.empty() && checkCommandsRunNow()) {
    const std::function<int()> step = std::move(mWaitingSteps.front());
    mWaitingSteps.pop_front();
    step();
  }
}

void cZelDidIvovWrapper::sendProgramCommand(const std::string& line) {
  whenViewerFree([this, line] { return cmdStd(line); });
}

bool cZelDidIvovWrapper::unregisterDataPlugin() {
  _ox_wp_plugin_functions_type table{};
  table.version = 1;
  return mMainData.getCurveData().initialize(&table) && unregisterWaveformParserPlugin(&table) == 0;
}

void cZelDidIvovWrapper::withdrawAll() {
  if (mFlagCallbacksRegistered) {
    unregisterWidgetCallbackFunctions();
    gtkDidIvovWrapperImpl::unregisterCallbackFunctions();
    mFlagCallbacksRegistered = false;
  }
  if (mFlagDataPluginRegistered && unregisterDataPlugin()) mFlagDataPluginRegistered = false;
}

void cZelDidIvovWrapper::unregisterCallbackFunctions() { withdrawAll(); }

void cZelDidIvovWrapper::openPluginFile() {
  std::string name;
  {
    ox3::cZelCurveData& plugin = mMainData.getCurveData();
    ox3::cOxScopedLock lock(plugin.mutex());
    name = plugin.fakeFileNameLocked();
  }
  whenViewerFree([this, name] {
    cmdOpenFileStd(name);
    cmdStd("set_option incremental_file_reload " + zelDidIvovQuoted(name) + " 1");
    return cmdStd("set_option file_can_be_closed_by_user " + zelDidIvovQuoted(name) + " 0");
  });
}

void cZelDidIvovWrapper::topLevelChanged(bool topLevel) {
  whenViewerFree([this] { return cmdCreatePlotIfEmpty(); });
  if (topLevel != mFlagTopLevel) mFlagTopLevel = topLevel;
}

// --- actions from the page ---

void cZelDidIvovWrapper::showDeviceCurve(cZelAction& action, unsigned int unit) {
  long long section = 0, index = 0;
  if (!action.getIntArgument(section, 0) || !action.getIntArgument(index, 1) || section == 0) return;
  const std::string plot = action.getStringArgument(0);
  whenViewerFree([this, plot, section, index, unit] {
    cmdAddCurveToPlotByIdAndIndex(plot, static_cast<uint32_t>(section), static_cast<uint32_t>(index), false);
    cmdStd("set_plot_axis_scale_factor " + zelDidIvovQuoted(plot) + " V 1.0");
    static const char* const factors[] = {"1.0", "1e-3", "1e-6", "1e-9"};
    if (unit < 4) return cmdStd("set_plot_axis_scale_factor " + zelDidIvovQuoted(plot) + " A " + factors[unit]);
    return 0;
  });
}

void cZelDidIvovWrapper::setSlidingPlot(const std::string& plot) {
  // The program's settings as they are when the step is given.
  const std::string window = zelDidIvovNumber(mMainData.mViewerUserZoomTimeout) + " " +
                             zelDidIvovNumber(mMainData.mViewerAutoZoomInterval);
  const std::string symbol = mMainData.mFlagShowSymbols ? "automatic" : "\"no symbol\"";
  whenViewerFree([this, plot, window, symbol] {
    cmdClearPlot(plot);
    cmdStd("define_sliding_plot_window " + zelDidIvovQuoted(plot) + " " + window);
    cmdStd("set_curve_style * * x " + symbol + " -1 -1 -1 -1 x " + symbol + " -1 -1 -1");
    return cmdStd("set_option make_curve_style_changes_global " + zelDidIvovQuoted(plot) + " 1");
  });
}

bool cZelDidIvovWrapper::executeAction(cZelAction& action) {
  const std::string plot = action.getStringArgument(0);
  switch (action.type) {
    case zel::act_close_requested:
      if (!askToExit()) action.handled = true;
      return false;
    case zel::act_closing:
      // The program's end is its own act: the session ends whatever holds
      // the viewer's commands, and the viewer's settings are written.
      endSession();
      withdrawAll();
      return false;
    case zel::act_selection_reset:
    case zel::act_configuration_changed: registerAllCallbackFunctions(); return true;
    case zel::act_viewer_open_file: whenViewerFree([this] { return cmdShowFileOpenDialog(); }); return false;
    case zel::act_close_plot: whenViewerFree([this, plot] { return cmdClosePlot(plot); }); return false;
    case zel::act_create_plot:
      registerAllCallbackFunctions();
      sendPlotRequest(plot, static_cast<int32_t>(action.getIntArgument(0)));
      return false;
    case zel::act_create_3d_plot:
      registerAllCallbackFunctions();
      whenViewerFree([this, plot] { return cmdCreate3dPlot(plot); });
      return false;
    case zel::act_split_plot: splitPlot(action); return false;
    case zel::act_minimize_plot: sendProgramCommand("minimize_plot " + zelDidIvovQuoted(plot)); return false;
    case zel::act_maximize_plot: sendProgramCommand("maximize_plot " + zelDidIvovQuoted(plot)); return false;
    case zel::act_viewer_command: {
      // A line that waits for the viewer is taken: it runs in its turn.
      const std::optional<int> code = whenViewerFree([this, plot] { return cmdStd(plot); });
      if (code.value_or(0) != 0) return false;
      action.handled = true;
      return true;
    }
    case zel::act_viewer_open_plugin_file: openPluginFile(); return false;
    case zel::act_update_tick: sendWaitingSteps(); return false;
    case zel::act_plot_device_curve: showDeviceCurve(action, mMainData.mUnitImeas); return false;
    case zel::act_plot_device_curve_type_1:
      showDeviceCurve(action, mMainData.mUnitImeasType1);
      return false;
    case zel::act_clear_plot: whenViewerFree([this, plot] { return cmdClearPlot(plot); }); return false;
    case zel::act_sliding_plot: setSlidingPlot(plot); return false;
    case zel::act_unzoom_plot: whenViewerFree([this, plot] { return cmdUnzoomPlot(plot); }); return false;
    case zel::act_linear_x_axis: sendProgramCommand("set_x_axis_type " + zelDidIvovQuoted(plot) + " linear"); return false;
    case zel::act_sliding_window:
      sendProgramCommand("define_sliding_plot_window " + zelDidIvovQuoted(plot) + " 20.0 60.0");
      return false;
    case zel::act_annotate_curve: return annotateCurve(action);
    case zel::act_clear_annotations:
      whenViewerFree([this, plot] { return cmdClearAnnotationsInPlot(plot); });
      return true;
    default: return false;
  }
}

// A request the viewer refuses goes unanswered and would take the page of
// the next one: it becomes pending only when it goes, in its turn among
// the program's steps.
void cZelDidIvovWrapper::sendPlotRequest(const std::string& plot, int requester) {
  ++mUnsentPlotRequests;
  whenViewerFree([this, plot, requester] {
    --mUnsentPlotRequests;
    // The viewer refuses a second plot of a name with an error line the
    // user did not cause; the plot asked for is there.
    if (checkPlotExists(plot)) return static_cast<int>(ox3::rc_ok);
    mPendingPlotRequests.push_back(requester);
    sendLegendPlacement();
    return cmdCreateAnalogPlot(plot, true, false);
  });
}

bool cZelDidIvovWrapper::checkPlotExists(const std::string& plot) {
  if (plot.empty()) return false;
  int plots = 0;
  if (cmdStd("get_number_of_plots", plots) != ox3::rc_ok) return false;
  for (int index = 0; index < plots; ++index) {
    std::string name;
    if (cmdStd("get_plot_name " + std::to_string(index), name) == ox3::rc_ok && name == plot) return true;
  }
  return false;
}

void cZelDidIvovWrapper::sendLegendPlacement() {
  if (mFlagLegendPlacementSent) return;
  // A viewer that still starts takes the line and sets it later itself.
  const int code = cmdStd("set_option legend_position \"No Legend\"");
  mFlagLegendPlacementSent = code == ox3::rc_ok || code == ox_wp_queued;
}

// The requester reads the new plot's name from the action as soon as it
// returns, so the split cannot wait with the program's other steps: it
// goes after them, or not at all while the viewer is held.
void cZelDidIvovWrapper::splitPlot(cZelAction& action) {
  const std::string plot = action.getStringArgument(0);
  sendWaitingSteps();
  if (!mWaitingSteps.empty() || !checkCommandsRunNow()) {
    const std::string text = "The plot \"" + plot +
                             "\" is not split now: a command file or a command dialogue holds the viewer's "
                             "commands; ask for the two plots again once it has ended.";
    onLoggerMessage(severity_warning, text);
    onStatusBarMessage(severity_warning, text);
    return;
  }
  cmdStd("enable_plot_window_close_button " + zelDidIvovQuoted(plot) + " 0");
  std::string text;
  cmdStd("split_horizontally " + zelDidIvovQuoted(plot), text);
  action.setStringReturnValue(text, 0);
  action.handled = true;
}

bool cZelDidIvovWrapper::annotateCurve(cZelAction& action) {
  long long section = 0, index = 0, milliseconds = 0;
  if (!action.getIntArgument(section, 0) || !action.getIntArgument(index, 1) ||
      !action.getIntArgument(milliseconds, 2))
    return false;
  const std::string plot = action.getStringArgument(0), text = action.getStringArgument(1);
  const std::optional<int> code = whenViewerFree([this, plot, text, section, index, milliseconds] {
    return cmdAddCurveAnnotationToPlotByIdAndIndex(plot, static_cast<uint32_t>(section), static_cast<uint32_t>(index),
                                                   text, static_cast<double>(milliseconds) * 0.001);
  });
  // Only a code of 0 means the viewer placed the annotation; one that
  // waits is not placed yet.
  return code == 0;
}

// --- what the viewer reports ---

void cZelDidIvovWrapper::raise(cZelAction& action) { mPage.zelVirtualCallBack(action); }

bool cZelDidIvovWrapper::askToExit() {
  if (getDidIvovWidget() == nullptr) return true;
  // A viewer that a command file holds takes no question and holds nothing
  // back; asking would only leave a refused command in the log.
  if (!checkCommandsRunNow()) return true;
  // "close 0": the viewer's close that asks about unsaved editor text.
  return mExitQuestion.ask([this] { return cmdClose(false); });
}

void cZelDidIvovWrapper::onCloseButtonActivated() {
  if (mExitQuestion.takeAgreement()) return;
  cZelAction action(zel::act_viewer_close_request);
  raise(action);
}

void cZelDidIvovWrapper::onAttachButtonActivated() {
  cZelAction action(zel::act_viewer_attach_request);
  raise(action);
}

void cZelDidIvovWrapper::onDetachButtonActivated() {
  cZelAction action(zel::act_viewer_detach_request);
  raise(action);
}

void cZelDidIvovWrapper::onLoggerMessage(int severity, const std::string& text) {
  using eFate = cZelEmbeddedErrorPairs::eFate;
  if (mErrorPairs.take(cZelEmbeddedErrorPairs::eReport::log, severity, text) == eFate::drop) return;
  cZelAction action(zel::act_log_message_request, text, static_cast<long long>(severity));
  raise(action);
}

void cZelDidIvovWrapper::onStatusBarMessage(int severity, const std::string& text) {
  using eFate = cZelEmbeddedErrorPairs::eFate;
  const eFate fate = mErrorPairs.take(cZelEmbeddedErrorPairs::eReport::statusBar, severity, text);
  cZelAction action(zel::act_status_message_request,
                    zelEmbeddedStatusText("Vantor Wave", severity, text),
                    static_cast<long long>(severity));
  if (fate == eFate::showOnly) action.intArguments.push_back(zel::status_message_shown_only);
  raise(action);
}

void cZelDidIvovWrapper::onTabCtrlPageAdded(const char* name, GtkWidget* page) {
  if (name == nullptr || page == nullptr) return;
  cZelAction action(zel::act_plot_created_request, std::string(name));
  // The viewer's own tabs are no plot page: a request keeps waiting for one.
  const std::string_view label(name);
  const bool ownTab = label == "Text Editor" || label == "Message Logger" || label == "Configure";
  if (!mPendingPlotRequests.empty() && !ownTab) {
    action.intArguments.push_back(mPendingPlotRequests.front());
    mPendingPlotRequests.pop_front();
  }
  action.mContext = page;
  raise(action);
}
