// The top widget's call-back entry with pasted and dropped buffers, and the
// roads of a command to the dispatcher: the GUI thread's own entry, the
// hand-over from any other thread, the run of the command queue and the
// XML command buffers.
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
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/curves/wxCurvesLoadedTogether.h"
#include "viewer/decorations/wxAnnotation.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/model/cCurvePlotDataSection.h"
#include "waveform/tables/cDidIvovXmlParser.h"

namespace {

constexpr unsigned callBackExecuteCommandFile = 316;
constexpr unsigned callBackOpenFile = 350;
constexpr unsigned callBackAddCurveToPlot = 400;
constexpr unsigned callBackAddCurveAnnotation = 435;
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
                             std::list<wxCurvesLoadedTogether>& held) {
  std::map<ox3::cCurvePlotDataSection*, std::vector<unsigned>> wanted;
  for (const callBackNamedCurve& curve : named) {
    std::vector<ox3::cCurvePlotDataSection*> sections;
    dataFile.getAllDataSectionFromName(curve.section, curve.file, true, sections);
    for (ox3::cCurvePlotDataSection* section : sections)
      wanted[section].push_back(section->findVariableIndex(curve.curve));
  }
  for (auto& [section, indices] : wanted) held.emplace_back(*section, indices);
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
  for (; first != end && first->actionNumber() == callBackAddCurveToPlot; ++first)
    named.push_back({first->sectionName, first->curveName, first->fileName});
  return named;
}

}  // namespace

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  auto internal = [this](wxZeruZarurereAction&& sent) { executeAction(sent); };
  const unsigned number = action.actionNumber();
  switch (number) {
    case 67:
    case 68:
    case 86: executeActionInNotebook(action); return;
    case 162: insertCommandEvent(2284); return;
    case 163: insertCommandEvent(2285); return;
    case 164: insertCommandEvent(2286); return;
    case 180: updateSidebarGridMenu(configuration.menuActivationFlags); break;
    case 182: setFlagEnableReload(false); break;
    case 183: setFlagEnableReload(true); break;
    case 186: closeMarkedFiles(); return;
    case 188: action.handled = false; return;
    case 193:
    case 194: addStyleToClipboardCurves(number == 194); return;
    case 195:
      if (browserPage != nullptr) browserPage->applyBrowserFilterRules();
      return;
    case 196: {
      wxZeruZarurereAction notice(false, 197);
      host.zeruZarurereVirtualCallBackAction(notice);
      return;
    }
    case 199: {
      unsigned colour = unsigned(action.getIntArgument(0));
      if (openColourDialog(colour, colour)) {
        action.setIntArgument(colour, 0);
        action.handled = true;
      }
      return;
    }
    case 200:
    case 201: return;
    case 204: raiseSideBar(); return;
    case 205:
    case 206: enableKeyboardShortcuts(number == 205); return;
    case 207: insertCommandEvent(2275); return;
    case 208: {
      wxZeruZarurereAction changed(false, 209);
      zeruZarurereVirtualCallBackAction(changed);
      insertCommandEvent(2275);
      return;
    }
    case 209: configurationChanged(); break;
    case 210:
    case 211:
    case 213:
    case 214: updateSidebarNotebookButton(); break;
    case 212: currentNotebookPageChanged(int(action.getIntArgument(0))); break;
    case 217:
    case 218: internal(wxZeruZarurereAction(false, number == 217 ? 483 : 484)); return;
    case 219:
    case 220: internal(wxZeruZarurereAction(false, number == 219 ? 30 : 31)); return;
    case 221:
    case 245:
    case 246:
    case 247: {
      wxZeruZarurereAction sent(false, number == 221 ? 33 : number - 208);
      sent.intArguments.assign(1, action.getIntArgument(0));
      executeAction(sent);
      return;
    }
    case 222:
      if (pageLayoutPage != nullptr) {
        wxZeruZarurereAction refresh(false, 137);
        pageLayoutPage->executeAction(refresh);
      }
      return;
    case 223: internal(wxZeruZarurereAction(false, 66)); return;
    case 224: internal(wxZeruZarurereAction(false, 98)); return;
    case 225: reloadMarkedFiles(); return;
    case 226: zeruZarurereVirtualPlotClipboardCurvesInActiveWindow(); return;
    case 227:
    case 228:
      (number == 227 ? configuration.checkXAxisUnit : configuration.checkXAxisUnitInSpreadsheet) =
          action.flagArgument;
      internal(wxZeruZarurereAction(false, 20));
      return;
    case 229:
      if (!action.plotName.empty()) internal(wxZeruZarurereAction(action.plotName, 42));
      return;
    case 248: showPageParameters(); break;
    case 249:
      action.flagFound = true;
      action.flagArgument = checkPopupMenuIsShown(true);
      return;
    case 250:
      if (pageParametersPage != nullptr) pageParametersPage->updateProperties(false);
      return;
    case 251:
    case 252:
    case 253:
    case 254:
    case 255:
    case 256:
    case 257: {
      bool forwardToHost = false;
      executeActionReceivedPasteOrDrop(action, forwardToHost);
      if (!forwardToHost) return;
      break;
    }
    case 259: internal(wxZeruZarurereAction(true, 68)); return;
    case 260: updateBrowser(); return;
    case 261:
      if (action.objectPointer != nullptr)
        updateBrowserSection(*static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer));
      return;
    case 265:
      action.handled = plotCurve(action.getStringArgument(0), action.getStringArgument(1), action.plotName,
                                 action.flagArgument, std::string());
      return;
    case 269: executeActionSetCurveStyle(action); return;
    case 270:
      if (toolBar != nullptr) toolBar->showHiddenWidget(action.flagArgument);
      return;
    case 308: showAnnotateSectionDialog(static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer)); return;
    case 309: showIterateSectionDialog(static_cast<ox3::cCurvePlotDataSection*>(action.objectPointer)); return;
    case 273: startSaveToConfigurationTimer(false); return;
    case 277: internal(wxZeruZarurereAction(false, 171)); return;
    case 278:
      if ((sideBar != nullptr && !sideBar->checkParentWidgetCorresponds()) ||
          (browserPage != nullptr && !browserPage->checkParentWidgetCorresponds()))
        action.handled = true;
      return;
    case 285:
    case 286:
    case 287:
      configuration.browserButtonState = int(number - 285);
      enableOrDisableBrowserButton();
      return;
    case 295:
      if (measurementsPage != nullptr) {
        wxZeruZarurereAction refresh(false, 170);
        measurementsPage->executeAction(refresh);
      }
      return;
    default: break;
  }
  host.zeruZarurereVirtualCallBackAction(action);
  if (!action.handled && number >= 251 && number <= 257 && executeCustomerSpecificActionReceivedPasteOrDrop(action))
    action.handled = true;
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
  if (plotName == "*" && configuration.pasteDropPageKind != 0) {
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
    record.type = callBackOpenFile;
    record.fileName = section.mFile;
    // The text a recording writes when the command runs from the queue.
    record.commandText = "open_file " + callBackQuoted(section.mFile);
    executeCommandImpl(record, false);
  }
  if (!plotCurves) return true;
  std::list<wxCurvesLoadedTogether> loaded;
  callBackLoadNamedCurves(dataFile, callBackListedCurves(parser), loaded);
  for (unsigned n = 0; n < parser.mCurves.size(); ++n) {
    const int index = parser.findSectionIndexForCurve(n);
    if (index < 0 || size_t(index) >= parser.mSections.size()) continue;
    const auto& curve = parser.mCurves[n];
    const auto& section = parser.mSections[size_t(index)];
    if (curve.mName.empty() || section.mFile.empty()) continue;
    record.clear();
    record.type = callBackAddCurveToPlot;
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
      record.type = callBackAddCurveAnnotation;
      record.plotName = plotName;
      record.stringArguments = {curve.mSectionName, curve.mName, annotation.mType, annotation.mText};
      // Kinds 14 to 19 take one number of each coordinate pair.
      const int kind = int(singlePlotWidgetAnnotations::wxAnnotation::getTypeFromString(annotation.mType));
      const bool firstOfPairs = kind >= 14 && kind <= 19;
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

int wxZeruZarurereWidgetImpl::runRecordedCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  // Marked once written, so the queued copy is not written again when it
  // finally runs.
  if (command.actionNumber() != callBackExecuteCommandFile) configuration.printCommandOnce(command);
  configuration.flagRecordingEnabled = false;
  const int result = executeCommandImpl(command, asyncFileRead);
  configuration.flagRecordingEnabled = true;
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommand(wxZeruZarurereCommand& command, bool asyncFileRead) {
  const int result = runRecordedCommand(command, asyncFileRead);
  if (result != ox3::rc_queued) lastStatus = ox3::returnCode(result);
  return result;
}

int wxZeruZarurereWidgetImpl::executeCommandFromThread(wxZeruZarurereCommand& command, bool asyncFileRead) {
  if (globalTimer().compareThreadId()) return executeCommand(command, asyncFileRead);
  // The slot holds one command: callers wait here for their turn, so each
  // gets its own record back. The GUI thread never takes this lock.
  std::scoped_lock caller(handOverCallerMutex);
  ox3::cOxScopedLock lock(commandMutex);
  commandFromThread = command;
  handOverStatus = ox3::rc_undefined_status;
  handOverAsync = asyncFileRead;
  while (handOverStatus == ox3::rc_undefined_status) {
    insertThreadEvent(2274);
    commandCondition.waitForCondition(lock);
  }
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
  while (handOverStatus == ox3::rc_undefined_status) {
    insertThreadEvent(2274);
    commandCondition.waitForCondition(lock);
  }
  return handOverStatus;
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
    if (next->actionNumber() != callBackAddCurveToPlot) {
      loaded.clear();
      inRow = false;
    } else if (!inRow) {
      callBackLoadNamedCurves(dataFile, callBackQueuedCurves(next, commandQueue.end()), loaded);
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
