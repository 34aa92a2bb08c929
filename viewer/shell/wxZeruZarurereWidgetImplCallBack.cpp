// The top widget's call-back entry with pasted and dropped buffers, and the
// roads of a command to the dispatcher: the GUI thread's own entry, the
// hand-over from any other thread, the run of the command queue and the
// XML command buffers.
#include <chrono>
#include <exception>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "gui/framework/cOxClipboardDataObject.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurvesLoadedTogether.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "viewer/shell/zeruZarurereWindowType.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/tables/cDidIvovXmlParser.h"

using namespace zeruZarurereCommandNumber;

using namespace zeruZarurereActionNumber;

namespace {

// The external drag-and-drop target of XML curve lists and command buffers.
constexpr const char* callBackXmlFormat = "marnel/didIvovXml";

// A word of a command line: in double quotes, so blanks stay inside it.
std::string callBackQuoted(const std::string& word) { return "\"" + word + "\""; }

// A curve named by section, curve and file, as add_curve_to_plot names it.
struct callBackNamedCurve {
  std::string section;
  std::string curve;
  std::string file;
};

// The named curves of the open sections, read in one pass per section
// before they are added one command at a time; held while `held` lives.
void callBackLoadNamedCurves(ox3::cCurvePlotDataFile& dataFile, const std::vector<callBackNamedCurve>& named,
                             std::list<wxCurvesLoadedTogether>& held, ox3::cOxLogger& logger) {
  std::map<ox3::cCurvePlotDataSection*, std::vector<unsigned>> wanted;
  for (const callBackNamedCurve& curve : named) {
    std::vector<ox3::cCurvePlotDataSection*> sections;
    dataFile.getAllDataSectionFromName(curve.section, curve.file, true, sections);
    for (ox3::cCurvePlotDataSection* section : sections)
      wanted[section].push_back(section->findVariableIndex(curve.curve));
  }
  for (auto& [section, indices] : wanted) held.emplace_back(*section, indices, &logger);
}

// The curves of an XML curve list that a drop or paste adds.
std::vector<callBackNamedCurve> callBackListedCurves(ox3::cDidIvovXmlParser& parser) {
  std::vector<callBackNamedCurve> named;
  for (unsigned n = 0; n < parser.mCurves.size(); ++n) {
    const int index = parser.findSectionIndexForCurve(n);
    if (index < 0 || size_t(index) >= parser.mSections.size()) continue;
    const auto& curve = parser.mCurves[n];
    const std::string& file = parser.mSections[size_t(index)].mFile;
    if (!curve.mName.empty() && !file.empty()) named.push_back({curve.mSectionName, curve.mName, file});
  }
  return named;
}

// The curves of the add_curve_to_plot commands that stand in a row from
// `first` on.
template <class Iterator>
std::vector<callBackNamedCurve> callBackQueuedCurves(Iterator first, Iterator end) {
  std::vector<callBackNamedCurve> named;
  for (; first != end && first->actionNumber() == cmd_add_curve_to_plot; ++first)
    named.push_back({first->sectionName, first->curveName, first->fileName});
  return named;
}

}  // namespace

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  auto internal = [this](wxZeruZarurereAction&& sent) { executeAction(sent); };
  const unsigned number = action.actionNumber();
  switch (number) {
    case act_close_marked:
    case act_redraw_after_reload:
    case act_update_legend: executeActionInNotebook(action); return;
    case act_editor_may_be_removed: insertCommandEvent(eventRemoveTextEditor); return;
    case act_editor_may_exit: insertCommandEvent(eventExitConfirmed); return;
    case act_editor_page_close_requested: insertCommandEvent(eventCloseTextEditorAsking); return;
    case act_menu_activation_changed:
      updateSidebarGridMenu(configuration.menuActivationFlags);
      break;
    case act_disable_file_reloading: setFlagEnableReload(false); break;
    case act_reenable_file_reloading: setFlagEnableReload(true); break;
    case act_close_marked_files: closeMarkedFiles(); return;
    case act_query_active_tab: action.handled = false; return;
    case act_add_style_to_clipboard_curves:
    case act_add_style_to_clipboard_curves_all:
      addStyleToClipboardCurves(number == act_add_style_to_clipboard_curves_all);
      return;
    case act_apply_browser_filter_rules:
      if (browserPage != nullptr) browserPage->applyBrowserFilterRules();
      return;
    case act_notify_host: notifyHost(); return;
    case act_choose_colour: chooseColour(action); return;
    case act_reserved_200:
    case act_reserved_201: return;
    case act_raise_sidebar: raiseSideBar(); return;
    case act_enable_keyboard_shortcuts:
    case act_disable_keyboard_shortcuts:
      enableKeyboardShortcuts(number == act_enable_keyboard_shortcuts);
      return;
    case act_close_configuration_later: insertCommandEvent(eventCloseConfiguration); return;
    case act_configuration_applied: configurationApplied(); return;
    case act_configuration_was_changed: configurationChanged(); break;
    case act_notebook_page_added:
    case act_notebook_page_removed:
    case act_notebook_page_reattached:
    case act_notebook_page_detached: updateSidebarNotebookButton(); break;
    case act_notebook_page_changed:
      currentNotebookPageChanged(int(action.getIntArgument(0)));
      break;
    case act_layout_split_vertically:
    case act_layout_split_horizontally:
    case act_layout_maximize_current_plot:
    case act_layout_minimize_current_plot:
    case act_layout_maximize_cell:
    case act_layout_close_cell:
    case act_layout_clear_cell:
    case act_layout_close_other_cells: executeLayoutPick(action); return;
    case act_content_laid_out: refreshPageLayout(); return;
    case act_request_close_all: internal(wxZeruZarurereAction(false, act_close_all)); return;
    case act_request_reload_all: internal(wxZeruZarurereAction(false, act_reload_all)); return;
    case act_reload_marked_files: reloadMarkedFiles(); return;
    case act_plot_clipboard_curves_in_active_window:
      zeruZarurereVirtualPlotClipboardCurvesInActiveWindow();
      return;
    case act_check_x_axis_unit:
    case act_check_x_axis_unit_in_spreadsheet: setCheckXAxisUnit(action); return;
    case act_clear_temporary_annotations_of_plot:
      if (!action.plotName.empty())
        internal(wxZeruZarurereAction(action.plotName, act_clear_temporary_annotations));
      return;
    case act_show_page_parameters: showPageParameters(); break;
    case act_query_popup_menu_shown:
      action.flagFound = true;
      action.flagArgument = checkPopupMenuIsShown(true);
      return;
    case act_update_page_parameters:
      if (pageParametersPage != nullptr) pageParametersPage->updateProperties(false);
      return;
    case act_drop_on_notebook:
    case act_drop_on_page:
    case act_paste_on_notebook:
    case act_drop_on_plot:
    case act_paste_on_plot:
    case act_drop_without_plotting:
    case act_paste_without_plotting:
      if (!takePasteOrDrop(action)) return;
      break;
    case act_reloaded_curves_changed:
      internal(wxZeruZarurereAction(true, act_redraw_after_reload));
      return;
    case act_update_browser: updateBrowser(); return;
    case act_update_browser_section:
      if (action.objectPointer != nullptr)
        updateBrowserSection(*static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer));
      return;
    case act_plot_curve:
      action.handled = plotCurve(action.getStringArgument(0), action.getStringArgument(1), action.plotName,
                                 action.flagArgument, std::string());
      return;
    case act_set_curve_style: executeActionSetCurveStyle(action); return;
    case act_show_hidden_tool_widget:
      if (toolBar != nullptr) toolBar->showHiddenWidget(action.flagArgument);
      return;
    case act_annotate_section:
      showAnnotateSectionDialog(static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer));
      return;
    case act_iterate_section:
      showIterateSectionDialog(static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer));
      return;
    case act_save_configuration_later: startSaveToConfigurationTimer(false); return;
    case act_request_clear_garbage:
      internal(wxZeruZarurereAction(false, act_clear_garbage));
      return;
    case act_query_bars_detached:
      if (checkBarsDetached()) action.handled = true;
      return;
    case act_browser_button_state_0:
    case act_browser_button_state_1:
    case act_browser_button_state_2:
      configuration.browserButtonState = int(number - act_first_browser_button_state);
      enableOrDisableBrowserButton();
      return;
    case act_show_plot_properties: refreshMeasurements(); return;
    default: break;
  }
  host.zeruZarurereVirtualCallBackAction(action);
  if (!action.handled && number >= act_first_paste_or_drop && number <= act_last_paste_or_drop &&
      executeCustomerSpecificActionReceivedPasteOrDrop(action))
    action.handled = true;
}

void wxZeruZarurereWidgetImpl::notifyHost() {
  wxZeruZarurereAction notice(false, act_host_notice);
  host.zeruZarurereVirtualCallBackAction(notice);
}

void wxZeruZarurereWidgetImpl::chooseColour(wxZeruZarurereAction& action) {
  unsigned colour = unsigned(action.getIntArgument(0));
  if (!openColourDialog(colour, colour)) return;
  action.setIntArgument(colour, 0);
  action.handled = true;
}

void wxZeruZarurereWidgetImpl::configurationApplied() {
  wxZeruZarurereAction changed(false, act_configuration_was_changed);
  zeruZarurereVirtualCallBackAction(changed);
  insertCommandEvent(eventCloseConfiguration);
}

void wxZeruZarurereWidgetImpl::executeLayoutPick(const wxZeruZarurereAction& pick) {
  const unsigned number = pick.actionNumber();
  if (number == act_layout_split_vertically || number == act_layout_split_horizontally) {
    wxZeruZarurereAction split(false, number == act_layout_split_vertically ? cmd_split_vertically
                                                                             : cmd_split_horizontally);
    executeAction(split);
    return;
  }
  if (number == act_layout_maximize_current_plot || number == act_layout_minimize_current_plot) {
    wxZeruZarurereAction size(false, number == act_layout_maximize_current_plot ? act_maximize_plot
                                                                                : act_minimize_plot);
    executeAction(size);
    return;
  }
  wxZeruZarurereAction cell(false, number == act_layout_maximize_cell ? act_maximize_or_minimize_cell
                                                                      : number - act_layout_close_cell + act_close_cell);
  cell.intArguments.assign(1, pick.getIntArgument(0));
  executeAction(cell);
}

void wxZeruZarurereWidgetImpl::refreshPageLayout() {
  if (pageLayoutPage == nullptr) return;
  wxZeruZarurereAction refresh(false, act_refresh_page_layout);
  pageLayoutPage->executeAction(refresh);
}

void wxZeruZarurereWidgetImpl::setCheckXAxisUnit(const wxZeruZarurereAction& action) {
  (action.actionNumber() == act_check_x_axis_unit ? configuration.checkXAxisUnit
                                                  : configuration.checkXAxisUnitInSpreadsheet) = action.flagArgument;
  wxZeruZarurereAction activate(false, act_set_active_window);
  executeAction(activate);
}

bool wxZeruZarurereWidgetImpl::takePasteOrDrop(wxZeruZarurereAction& action) {
  bool forwardToHost = false;
  executeActionReceivedPasteOrDrop(action, forwardToHost);
  return forwardToHost;
}

bool wxZeruZarurereWidgetImpl::checkBarsDetached() const {
  return (sideBar != nullptr && !sideBar->checkParentWidgetCorresponds()) ||
         (browserPage != nullptr && !browserPage->checkParentWidgetCorresponds());
}

void wxZeruZarurereWidgetImpl::refreshMeasurements() {
  if (measurementsPage == nullptr) return;
  wxZeruZarurereAction refresh(false, act_refresh_measurements);
  measurementsPage->executeAction(refresh);
}

bool wxZeruZarurereWidgetImpl::executeActionReceivedPasteOrDrop(wxZeruZarurereAction& action, bool& forwardToHost) {
  forwardToHost = false;
  bool plotCurves = true;
  std::string plotName, kind;
  if (!receivedPasteOrDropDefineFlags(action, plotCurves, plotName, kind)) return false;
  const std::string data = action.getStringArgument(0);
  const std::string format = action.getStringArgument(1);
  auto openNamedFiles = [&] {
    std::list<std::string> names;
    if (!ox3::cOxFilePath::parseStringDefiningFileNames(data, names)) return false;
    addToFilesToOpen(names);
    checkForToFilesToOpen(true);
    return true;
  };
  if (format == callBackXmlFormat) return executeXmlCommand(data, plotName, plotCurves, forwardToHost);
  if (cOxClipboardDataObject::checkIsFileNameFormat(format)) {
    openNamedFiles();
    return true;
  }
  std::vector<std::string> names;
  if (cOxClipboardDataObject::checkIsHtmlFormat(format)) {
    parseDroppedString(data, names, kind);
  } else if (cOxClipboardDataObject::checkIsStringFormat(format)) {
    bool commandLines = false;
    if (executeXmlCommand(data, plotName, plotCurves, commandLines)) {
      forwardToHost = commandLines;
      return true;
    }
    if (openNamedFiles()) return true;
    if (!parseDroppedString(data, names, kind) || names.empty()) {
      // Neither XML, file names nor waveform data: the host may know it.
      forwardToHost = true;
      return false;
    }
  } else {
    forwardToHost = true;
    return true;
  }
  if (!plotCurves || plotName.empty() || names.empty()) return true;
  if (plotName == "*" && configuration.pasteDropPageKind != zeruZarurereWidgetVirtual::unclear) {
    const auto pageKind = zeruZarurereWidgetVirtual::window_type(configuration.pasteDropPageKind);
    if (nativeNotebook != nullptr) nativeNotebook->newTabFromMenu(pageKind);
    if (reducedNotebook != nullptr && reducedNotebook != nativeNotebook) reducedNotebook->newTabFromMenu(pageKind);
    on_childWidgetInserted();
  }
  for (const std::string& name : names) plotCurve(name, "*", plotName, false, std::string());
  return true;
}

bool wxZeruZarurereWidgetImpl::executeXmlCommand(const std::string& xml, const std::string& plotName, bool plotCurves,
                                                 bool& hasCommandLines) {
  hasCommandLines = false;
  ox3::cDidIvovXmlParser parser;
  if (!parser.parseXmlString(xml)) return false;
  hasCommandLines = !parser.mCommandLines.empty();
  wxZeruZarurereCommand record;
  for (const auto& section : parser.mSections) {
    if (section.mFile.empty()) continue;
    record.clear();
    record.type = cmd_open_file;
    record.fileName = section.mFile;
    // The text a recording writes when the command runs from the queue.
    record.commandText = "open_file " + callBackQuoted(section.mFile);
    executeCommandImpl(record, false);
  }
  if (!plotCurves) return true;
  std::list<wxCurvesLoadedTogether> loaded;
  callBackLoadNamedCurves(dataFile, callBackListedCurves(parser), loaded, logger());
  for (unsigned n = 0; n < parser.mCurves.size(); ++n) {
    const int index = parser.findSectionIndexForCurve(n);
    if (index < 0 || size_t(index) >= parser.mSections.size()) continue;
    const auto& curve = parser.mCurves[n];
    const auto& section = parser.mSections[size_t(index)];
    if (curve.mName.empty() || section.mFile.empty()) continue;
    record.clear();
    record.type = cmd_add_curve_to_plot;
    record.sectionName = curve.mSectionName;
    record.curveName = curve.mName;
    record.plotName = plotName;
    record.flagValue = false;
    record.fileName = section.mFile;
    record.commandText = "add_curve_to_plot " + callBackQuoted(curve.mSectionName) + " " +
                         callBackQuoted(curve.mName) + " " + callBackQuoted(plotName) + " 0 " +
                         callBackQuoted(section.mFile);
    executeCommandImpl(record, false);
    for (const auto& annotation : curve.mAnnotations) {
      record.clear();
      record.type = cmd_add_curve_annotation_to_plot;
      record.plotName = plotName;
      record.stringArguments = {curve.mSectionName, curve.mName, annotation.mType, annotation.mText};
      // The inter- and extrapolations take one number of each coordinate
      // pair.
      const bool firstOfPairs = singlePlotWidgetAnnotations::wxAnnotation::checkIsInterpolation(
          singlePlotWidgetAnnotations::wxAnnotation::getTypeFromString(annotation.mType));
      std::ostringstream text;
      text.precision(17);
      text << "add_curve_annotation_to_plot " << callBackQuoted(plotName) << ' ' << callBackQuoted(curve.mSectionName)
           << ' ' << callBackQuoted(curve.mName) << ' ' << callBackQuoted(annotation.mType) << ' '
           << callBackQuoted(annotation.mText);
      for (size_t i = 0; i < annotation.mData.size(); i += firstOfPairs ? 2 : 1) {
        record.doubleArguments.push_back(annotation.mData[i]);
        text << ' ' << annotation.mData[i];
      }
      record.commandText = text.str();
      executeCommandImpl(record, false);
    }
  }
  return true;
}

int wxZeruZarurereWidgetImpl::runRecordedCommand(wxZeruZarurereCommand& command, bool asyncFileRead, bool ahead) {
  // Marked once written, so the queued copy is not written again when it
  // finally runs.
  if (command.actionNumber() != cmd_execute_command_file) configuration.printCommandOnce(command);
  configuration.flagRecordingEnabled = false;
  const int result = ahead ? dispatchAndReport(command, asyncFileRead) : executeCommandImpl(command, asyncFileRead);
  configuration.flagRecordingEnabled = true;
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  const int result = runRecordedCommand(command, asyncFileRead);
  if (result != ox3::rc_queued) lastStatus = ox3::returnCode(result);
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommandAhead(wxZeruZarurereCommand& command) {
  const int result = runRecordedCommand(command, false, true);
  if (result != ox3::rc_queued) lastStatus = ox3::returnCode(result);
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommandFromThread(wxZeruZarurereCommand& command, bool asyncFileRead) {
  if (globalTimer().compareThreadId()) {
    const int result = executeCommand(command, asyncFileRead);
    // A command carried out here that left the ready state (a file read
    // on this thread) gives it back before it answers: the next command
    // runs at once rather than wait for the event that would give it back.
    if (result != ox3::rc_queued && !flagEmptyingQueue && !(flagReloadEnabled && flagQueueReleased))
      enableReloadImpl();
    return result;
  }
  // The slot holds one command: callers wait here for their turn, so each
  // gets its own record back. The GUI thread never takes this lock.
  std::scoped_lock caller(handOverCallerMutex);
  ox3::cOxScopedLock lock(commandMutex);
  commandFromThread = command;
  handOverStatus = ox3::rc_undefined_status;
  handOverAsync = asyncFileRead;
  if (!awaitHandOver(lock)) return ox3::rc_timeout;
  command = commandFromThread;
  return handOverStatus;
}

int wxZeruZarurereWidgetImpl::executeJobFromThread(const std::function<int()>& job) {
  const auto run = [&job] {
    try {
      const int result = job();
      return result == ox3::rc_undefined_status ? int(ox3::rc_failed) : result;
    } catch (const std::exception&) {
      return int(ox3::rc_failed);
    }
  };
  if (globalTimer().compareThreadId()) return run();
  std::scoped_lock caller(handOverCallerMutex);
  ox3::cOxScopedLock lock(commandMutex);
  const std::function<int()> guarded = run;
  // Runs under the lock also when the caller is cancelled in its wait, so
  // the GUI thread never finds a job that lived on the caller's stack.
  struct cJobSlot {
    wxZeruZarurereWidgetImpl& widget;
    ~cJobSlot() {
      widget.jobFromThread = nullptr;
      if (widget.handOverStatus == ox3::rc_undefined_status) widget.handOverStatus = ox3::rc_failed;
    }
  } slot{*this};
  jobFromThread = &guarded;
  handOverStatus = ox3::rc_undefined_status;
  if (!awaitHandOver(lock)) return ox3::rc_timeout;
  return handOverStatus;
}

void wxZeruZarurereWidgetImpl::stopHandOvers() {
  flagHandOversStopped = true;
  // The GUI thread may end the session inside a hand-over, holding the
  // lock: the caller then sees the stop at its next look.
  ox3::cOxScopedTryLock lock(commandMutex);
  if (lock.acquired()) commandCondition.notifyOne();
}

bool wxZeruZarurereWidgetImpl::awaitHandOver(ox3::cOxScopedLock& lock) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(handOverPickUpSeconds);
  bool notified = true;
  while (handOverStatus == ox3::rc_undefined_status) {
    // The GUI thread runs a hand-over under the lock, so it has not
    // started this one: marked as answered, it never runs.
    if (flagHandOversStopped || std::chrono::steady_clock::now() >= giveUp) {
      handOverStatus = ox3::rc_timeout;
      return false;
    }
    if (notified) insertThreadEvent(threadRunHandedOver);
    notified = commandCondition.waitForConditionUntil(
        lock, ox3::cOxCondition::startDeadline(handOverStopCheckSeconds));
  }
  return true;
}

void wxZeruZarurereWidgetImpl::executeCommandFromThreadImpl() {
  ox3::cOxScopedLock lock(commandMutex);
  if (handOverStatus != ox3::rc_undefined_status) return;
  if (jobFromThread != nullptr) {
    handOverStatus = (*jobFromThread)();
    commandCondition.notifyOne();
    return;
  }
  const int result = runRecordedCommand(commandFromThread, handOverAsync);
  if (result == ox3::rc_queued) {
    handOverStatus = result;
  } else {
    lastStatus = ox3::returnCode(result);
    // 18 would read as still pending to the waiting caller.
    handOverStatus = result == ox3::rc_undefined_status ? int(ox3::rc_failed) : result;
  }
  commandCondition.notifyOne();
}

void wxZeruZarurereWidgetImpl::emptyCommandQueue() {
  if (flagEmptyingQueue) return;
  flagEmptyingQueue = true;
  auto next = commandQueue.begin();
  // The curves of a row of queued add_curve_to_plot commands are read
  // together when the row starts, and held until it ends.
  std::list<wxCurvesLoadedTogether> loaded;
  bool inRow = false;
  while (flagQueueReleased && !flagWaiting && next != commandQueue.end()) {
    if (next->actionNumber() != cmd_add_curve_to_plot) {
      loaded.clear();
      inRow = false;
    } else if (!inRow) {
      callBackLoadNamedCurves(dataFile, callBackQueuedCurves(next, commandQueue.end()), loaded, logger());
      inRow = true;
    }
    wxZeruZarurereCommand command = *next;
    // A menu pick runs as the command it was wrapped into, not queued again.
    command.flagQueueAsCommand = false;
    const auto following = commandQueue.erase(next);
    const bool last = following == commandQueue.end();
    // Queued menu picks and XML buffer lines carry no arrival record; a
    // command recorded when it arrived is not written a second time.
    const int result = runRecordedCommand(command, false);
    if (result == ox3::rc_queued) break;
    lastStatus = ox3::returnCode(result);
    if (last) break;
    next = following;
  }
  flagEmptyingQueue = false;
}
