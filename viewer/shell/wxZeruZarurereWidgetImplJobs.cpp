/*
 * Runs the viewer's jobs on one worker thread and takes their results in on the GUI thread. The
 * launcher starts a job, the job leaves its outcome in shared fields or in the queue of parsed
 * files and raises an event, and on_threadEvent passes that event to the matching handler. A job
 * holds the data file's mutex for its whole run and takes waitMutex inside it, which guards the
 * outcome, so code that starts or joins a job must not hold waitMutex. The parse handler also
 * keeps a batch going by starting its next file.
 */
#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxParseFailureRelay.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/access/cCurvePlotParser.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

// ---------------------------------------------------------------- launcher

bool zeruZarurereWidget::wxZeruZarurereLauncher::create(wxZeruZarurereWidgetImpl* jobOwner, unsigned jobNumber) {
  // The previous job has to end first: it reads owner and job, which are overwritten below. This
  // also means that two jobs never overlap, and that the caller waits here for as long as the old
  // one runs.
  joinThread();
  owner = jobOwner;
  job = jobNumber;
  resultRaised = false;
  return createThread();
}

// Body of the worker thread. The data file stays locked until the job returns. An unknown job
// number ends without raising a result, so nothing would tell the GUI thread that it is over.
void zeruZarurereWidget::wxZeruZarurereLauncher::executeThread() {
  if (owner == nullptr) return;
  ox3::cOxScopedLock openFiles(owner->dataFile.mutex);
  switch (job) {
    case wxZeruZarurereWidgetImpl::jobParseFile:
      // The job gets its own copy of the name, so it does not depend on the launcher's field.
      owner->parseFileInThread(std::string(jobFileName));
      break;
    case wxZeruZarurereWidgetImpl::jobLoadClipboardCurves:
      owner->loadCurvesToClipBoardInThread();
      break;
    case wxZeruZarurereWidgetImpl::jobReloadMarkedFiles:
      owner->reloadMarkedFilesInThread(true);
      break;
    case wxZeruZarurereWidgetImpl::jobReloadFile:
      owner->reloadFileInThread(jobFileName, jobSecondFileName);
      break;
    case wxZeruZarurereWidgetImpl::jobStartup:
      // There is nothing to compute at startup; the event alone brings handleStartup to run on the
      // GUI thread.
      owner->raiseJobResult(wxZeruZarurereWidgetImpl::threadStartup);
      break;
    default: break;
  }
}

// The launcher is told before the event is queued, so it already knows when the GUI thread reacts
// to the event.
void wxZeruZarurereWidgetImpl::raiseJobResult(long event) {
  launcher.raisingResult();
  insertThreadEvent(event);
}

// Joins the worker before touching the file names, since a running job may still be reading them;
// the second join in create then finds nothing to wait for. Jobs that take no file leave the names
// as they were. Returns false if the thread could not be created, and then no result event will
// come.
bool wxZeruZarurereWidgetImpl::startJob(unsigned job, const std::string& fileName, const std::string& second) {
  launcher.joinThread();
  if (job == jobParseFile || job == jobReloadFile) {
    launcher.jobFileName = fileName;
    launcher.jobSecondFileName = second;
  }
  return launcher.create(this, job);
}

// ---------------------------------------------------------------- jobs

namespace {

// A kind beyond the page's choices names no separator the reader is given
// alone (Other wants its character), so the reader guesses.
ox3::csvParser::SepT tableSeparatorOf(unsigned kind) {
  // Depends on the order of the separator constants: everything up to and including
  // sep_tab_or_multiple_space is passed on, and the next higher kind already becomes
  // sep_automatic.
  return kind <= ox3::csvParser::sep_tab_or_multiple_space ? kind : ox3::csvParser::sep_automatic;
}

}  // namespace

// The page's separator and date order are for the files a user opens;
// dropped or pasted text keeps the guessed separator and the default
// order whatever the page chose.
void wxZeruZarurereWidgetImpl::setParserOptions(ox3::cCurvePlotParser& parser, bool forFile) {
  parser.setFlagMonitorReloadChangesInSections(true);
  parser.setLoggerCallBack(this);
  parser.setFlagParseSweepMatrices(configuration.parserGenerateSweepMatrices);
  parser.flagConvertToFloat = configuration.parserConvertToFloat;
  if (!forFile) return;
  parser.csvColumnSeparator = tableSeparatorOf(configuration.csvSeparatorKind);
  parser.timeStampConversion =
      static_cast<ox3::derivedCurveFunction::double_data_conversion_type>(configuration.dateFormat);
}

void wxZeruZarurereWidgetImpl::parseFileInThread(std::string name) {
  // Held until the event has been raised, so takeParsedFile cannot see a half-written outcome.
  ox3::cOxScopedLock wait(waitMutex);
  parseFileInThreadImpl(std::move(name));
  raiseJobResult(threadParseResult);
}

void wxZeruZarurereWidgetImpl::parseFileInThreadImpl(std::string name) {
  parseOneFile(std::move(name));
  // Each parse leaves one entry, also when it failed or had nothing to do. The next file of a
  // batch overwrites the single fields, so a result handled late must come from this queue.
  parsedFiles.push_back({currentFile, jobResult, jobFailure, jobWarning});
}

void wxZeruZarurereWidgetImpl::parseOneFile(std::string name) {
  ox3::cOxFilePath path(name);
  // An existing file is known from here on by the name the path object gives it, which is also the
  // name tested against the open files. A name that does not exist is kept as it was given and
  // goes to the parser, which reports the failure.
  if (path.exists()) name = path.name();
  currentFile = name;
  jobFailure.clear();
  jobWarning.clear();
  if (dataFile.checkIfFileHasAlreadyBeenOpened(name)) {
    // The user is told from here, which is why handleParseResult stays silent on rc_nothing_to_do.
    jobResult = ox3::rc_nothing_to_do;
    logger().warnMsg("The file " + name + " has already been opened !");
    zeruZarurereVirtualStatusBarMessageFromThread(2, "The file \"%%\" has already been opened.", name);
    return;
  }
  // Declared outside the try block, because its texts are read after the parser has gone, even
  // when the parse threw.
  wxParseFailureRelay relay(*this);
  try {
    ox3::cCurvePlotParser parser;
    setParserOptions(parser, true);
    // Must follow setParserOptions, which installs the widget itself as the receiver. In the other
    // order the relay would hear nothing and the last error and warning would be lost.
    parser.setLoggerCallBack(&relay);
    jobResult = parser.parse(dataFile, name, ox3::curvePlotParser::by_extension);
  } catch (const std::exception&) {
    // An exception must not leave the thread's function, as that would end the program; it becomes
    // an ordinary failure of this file.
    jobResult = ox3::rc_parser_error;
  }
  jobFailure = relay.lastError();
  jobWarning = relay.lastWarning();
}

void wxZeruZarurereWidgetImpl::loadCurvesToClipBoardInThread() {
  ox3::cOxScopedLock wait(waitMutex);
  // Counts as failed until the load has returned, so an exception needs no assignment of its own.
  // The event is raised in both cases, because its handler is what enables reloading again.
  jobResult = ox3::rc_failed;
  try {
    getCurveDescriptionsForClipboardCurves(dataFile, *this, logger());
    jobResult = ox3::rc_ok;
  } catch (const std::exception&) {
    zeruZarurereVirtualLogProgressFromThread("", "", 100, true);
    logger().highWarnMsg("Can't load curves from data base.");
  }
  raiseJobResult(threadClipboardLoaded);
}

// Shared by the worker's reload and the one on the GUI thread; the caller must hold waitMutex. The
// flag passed in is not used.
void wxZeruZarurereWidgetImpl::reloadMarkedFilesImpl(bool) {
  std::vector<ox3::cFileDbSupport*> reloaded;
  reloadReasons.begin();
  try {
    ox3::cCurvePlotParser parser;
    setParserOptions(parser, true);
    jobResult = parser.reloadMarkedFiles(dataFile, reloaded);
  } catch (const std::exception&) {
    jobResult = ox3::rc_failed;
  }
  passOnReloadReasons();
  reloadedFiles.clear();
  // Names are kept instead of pointers, since the handler runs later and the records may have
  // changed by then. After an exception the list holds whatever the parser had entered before it.
  for (const ox3::cFileDbSupport* file : reloaded) reloadedFiles.push_back(file->fullFileName);
}

void wxZeruZarurereWidgetImpl::reloadMarkedFilesInThread(bool flag) {
  ox3::cOxScopedLock wait(waitMutex);
  reloadMarkedFilesImpl(flag);
  raiseJobResult(threadMarkedFilesReloaded);
}

void wxZeruZarurereWidgetImpl::reloadMarkedFilesNotInThread(bool flag) {
  // Only tries the lock: this runs on the GUI thread, which would otherwise stand still until the
  // worker's job ends.
  ox3::cOxScopedTryLock wait(waitMutex);
  if (wait.acquired()) {
    reloadMarkedFilesImpl(flag);
    // The result still goes through the event queue, so the redraw happens after the caller has
    // returned, just as with a worker's reload.
    insertThreadEvent(threadFileReloaded);
    return;
  }
  // A job holds the files: drop the marks, forget the change already
  // seen, and arm the next check, which then finds the files again.
  for (ox3::cFileDbSupport& file : dataFile.files)
    if (file.flagMarked && file.checkCanBeReloaded()) {
      file.flagMarked = false;
      file.lastWriteTime = 0;
    }
  startReloadTimer();
}

void wxZeruZarurereWidgetImpl::reloadFileInThread(const std::string& name, const std::string& second, bool byEvent) {
  // Like job 4, so that the GUI thread's own reload stays away from it.
  ox3::cOxScopedLock wait(waitMutex);
  std::vector<ox3::cFileDbSupport*> reloaded;
  reloadReasons.begin();
  try {
    ox3::cCurvePlotParser parser;
    setParserOptions(parser, true);
    jobResult = parser.reloadFile(dataFile, name, second, reloaded);
  } catch (const std::exception&) {
    jobResult = ox3::rc_failed;
  }
  passOnReloadReasons();
  reloadedFiles.clear();
  for (const ox3::cFileDbSupport* file : reloaded) reloadedFiles.push_back(file->fullFileName);
  // Without the event nobody handles the result, so a caller passing false has to read jobResult
  // and update the display itself.
  if (byEvent) raiseJobResult(threadFileReloaded);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualPlotClipboardCurvesInActiveWindow() {
  if (sideBar != nullptr) sideBar->closeSideBar(true, true);
  setFlagEnableReload(false);
  setApplicationBusy(true);
  startJob(jobLoadClipboardCurves);
}

// Opens one file and waits for its outcome. The wait is ended by handleParseResult, which runs on
// the GUI thread, so this must be called from another thread.
ox3::returnCode wxZeruZarurereWidgetImpl::openSingleFileThread(const std::string& name) {
  {
    // The status is reset before the job starts, as the loop below takes any other value for a
    // finished parse. The lock is confined to this block because startJob may have to wait for a
    // worker that needs it.
    ox3::cOxScopedLock wait(waitMutex);
    jobResult = ox3::rc_undefined_status;
    filesInBatch = 1;
  }
  wxZeruZarurereAction permission(false, act_query_open_allowed);
  zeruZarurereVirtualCallBackAction(permission);
  if (!permission.flagFound || permission.handled) return ox3::rc_failed;
  insertThreadEvent(threadBusy);
  startJob(jobParseFile, name);
  // The status is tested under the lock before the first wait: a parse that ended earlier is seen
  // at once, although its notification has already passed.
  ox3::cOxScopedLock wait(waitMutex);
  while (jobResult == ox3::rc_undefined_status) jobDoneCondition.waitForCondition(wait);
  return jobResult;
}

// ---------------------------------------------------------------- results

void wxZeruZarurereWidgetImpl::rememberOpenedFile(const std::string& name) {
  // Names that are not files on disk stay out of the list of previously opened files.
  if (!ox3::cOxFilePath(name).exists()) return;
  configuration.addLastOpenedFiles(name);
  sidebarUpdatePreviouslyOpenedFiles();
}

// Sends the host the file's name with its lowest and highest section identifier. Sections 7, 5 and
// 9 give 5 and 9, and a single section 7 gives 7 twice. A file that is unknown or has no sections
// is not reported.
void wxZeruZarurereWidgetImpl::reportOpenedFileToHost(const std::string& name) {
  const ox3::cFileDbSupport* file = dataFile.findDbSupportPtr(name);
  if (file == nullptr) return;
  std::vector<ox3::cCurvePlotDataSection*> sections;
  unsigned marked = 0;
  dataFile.getListOfAssociatedSections(file, sections, true, marked);
  if (sections.empty()) return;
  unsigned low = sections.front()->mIdentifier, high = low;
  for (const ox3::cCurvePlotDataSection* section : sections) {
    low = std::min(low, section->mIdentifier);
    high = std::max(high, section->mIdentifier);
  }
  wxZeruZarurereAction opened(false, act_file_opened, name);
  opened.intArguments.push_back(low);
  opened.intArguments.push_back(high);
  host.zeruZarurereVirtualCallBackAction(opened);
}

// Takes one parse result in: tells the user, then ends the batch on an interrupt, starts the next
// file, or ends it because the queue is empty. The browser gets the new sections only in the two
// ending cases.
void wxZeruZarurereWidgetImpl::handleParseResult() {
  // The lock is let go before the next file of a batch starts: that start
  // waits for the worker, which may itself be waiting for the lock.
  parsedFile parsed = takeParsedFile();
  const std::string& file = parsed.name;
  // The batch's end is told before the host hears of the last file, so
  // that its progress never follows the file it reports.
  bool endTold = false;
  // Called on success before the host is told, and once more at the very end for results that did
  // not pass there. endTold keeps the second call from repeating the message, and nothing is said
  // while files wait or after an interrupt.
  const auto tellEnd = [&] {
    if (endTold || !filesToOpen.empty() || logger().checkActionIsInterrupted()) return;
    zeruZarurereVirtualLogProgress("Parsing file \"%%\".", file, 100, true);
    endTold = true;
  };
  switch (parsed.result) {
    case ox3::rc_ok:
    case ox3::rc_partly_parsed: {
      rememberOpenedFile(file);
      if (ox3::cFileDbSupport* support = dataFile.findDbSupportPtr(file))
        support->flagReadInPart = parsed.result == ox3::rc_partly_parsed;
      if (parsed.result == ox3::rc_partly_parsed)
        zeruZarurereVirtualStatusBarMessage(4, "The file \"%%\" was only parsed partially.", file);
      // A read that left cells out says so where its success would stand.
      else if (!parsed.warning.empty())
        zeruZarurereVirtualStatusBarMessage(4, "%%", parsed.warning);
      else
        zeruZarurereVirtualStatusBarMessage(1, "Successfully parsed file \"%%\".", file);
      findCustomerSpecializationSection();
      tellEnd();
      reportOpenedFileToHost(file);
      break;
    }
    case ox3::rc_file_not_found:
      zeruZarurereVirtualStatusBarMessage(2, "The file \"%%\" was not found.", file);
      break;
    case ox3::rc_nothing_to_do: break;
    default:
      configuration.setLastDirectory(file);
      // The reader's own line says what was tried and found.
      if (parsed.failure.empty())
        zeruZarurereVirtualStatusBarMessage(2, "Failed to parse file \"%%\".", file);
      else
        zeruZarurereVirtualStatusBarMessage(2, "%%", parsed.failure);
      break;
  }
  if (logger().checkActionIsInterrupted()) {
    // Taken before the queue is cleared, as the message needs it. If the interrupt is seen with
    // the second result of five files, three are waiting and the log says 2 of 5. With none
    // waiting no file was skipped, and no error is logged.
    const size_t waiting = filesToOpen.size();
    filesToOpen.clear();
    zeruZarurereVirtualLogProgress("Parsing was interrupted.", "", 100, true);
    if (waiting > 0)
      logger().errorMsg("Parsing interrupted, parsed " + std::to_string(filesInBatch - waiting) + " of " +
                        std::to_string(filesInBatch) + " files.");
    batchRunning_ = false;
    appendNewSectionsToBrowser();
    setFlagEnableReload(true);
  } else if (!filesToOpen.empty()) {
    checkForToFilesToOpen(false);
  } else {
    // Cleared before the browser reads the sections; from here a new name starts a batch of its
    // own instead of joining this one.
    batchRunning_ = false;
    appendNewSectionsToBrowser();
    setFlagEnableReload(true);
    tellEnd();
    if (configuration.saveAutomatically) startEventTimer(timerSaveConfiguration, 1000, true);
  }
  reportOpenFileCommandEnd(parsed);
  {
    ox3::cOxScopedLock wait(waitMutex);
    lastStatus = parsed.result;
  }
  // Wakes a thread waiting in openSingleFileThread. The lock is released first, so that thread can
  // take it at once.
  jobDoneCondition.notifyOne();
}

// Ends the first pending command for this file name, if there is one; a result answers only one
// command. Finding the file already open counts as success, and only failures are logged.
void wxZeruZarurereWidgetImpl::reportOpenFileCommandEnd(const parsedFile& parsed) {
  const auto pending = std::find_if(openFileCommandsPending.begin(), openFileCommandsPending.end(),
                                    [&parsed](const wxZeruZarurereCommand& c) { return c.fileName == parsed.name; });
  if (pending == openFileCommandsPending.end()) return;
  // Moved out first, because the erase makes the iterator invalid.
  wxZeruZarurereCommand command = std::move(*pending);
  openFileCommandsPending.erase(pending);
  switch (parsed.result) {
    case ox3::rc_ok:
    case ox3::rc_partly_parsed:
    case ox3::rc_nothing_to_do: return;
    case ox3::rc_file_not_found: command.failureReason = "The file \"" + parsed.name + "\" was not found."; break;
    default: command.failureReason = "Failed to parse file \"" + parsed.name + "\"."; break;
  }
  logger().errorMsg(command.failureLine(parsed.result));
}

void wxZeruZarurereWidgetImpl::reportReloadCommandEnd() {
  // The commands are answered in the order they were queued, so the front one belongs to the
  // reload that has just ended. It is removed on success as well, or the next result would be
  // credited to it.
  if (reloadCommandsPending.empty()) return;
  pendingReload pending = std::move(reloadCommandsPending.front());
  reloadCommandsPending.pop_front();
  if (jobResult == ox3::rc_ok || jobResult == ox3::rc_partly_parsed) return;
  pending.command.failureReason = reloadFailure(pending.file, jobResult);
  logger().errorMsg(pending.command.failureLine(jobResult));
}

void wxZeruZarurereWidgetImpl::takeEndedParses() {
  // The worker is stopped before the results are counted, so that no parse adds one in between.
  if (launcher.getThreadState() == ox3::oxThread::thread_running) stopWorker();
  // Each queued event would take the next result once more.
  removeThreadEvent(threadParseResult);
  size_t ended = 0;
  {
    // The lock covers only the count, because handleParseResult takes it again for each entry.
    ox3::cOxScopedLock wait(waitMutex);
    ended = parsedFiles.size();
  }
  // A batch's next file may start and end meanwhile: its result comes
  // after these, with an event of its own.
  for (; ended > 0; --ended) handleParseResult();
}

// Hands out the oldest waiting result and removes it. If the queue is empty, the fields of the
// latest job stand in, so the handler has something to report in any case.
wxZeruZarurereWidgetImpl::parsedFile wxZeruZarurereWidgetImpl::takeParsedFile() {
  ox3::cOxScopedLock wait(waitMutex);
  parsedFile parsed{currentFile, jobResult, jobFailure, jobWarning};
  if (!parsedFiles.empty()) {
    parsed = std::move(parsedFiles.front());
    parsedFiles.pop_front();
  }
  return parsed;
}

// Curves the pointer sent to a plot that refused them: the plot's reason
// goes where the person who double-clicked looks, and into the log.
static void wxZeruZarurereWidgetImplReportPlotRefusal(wxZeruZarurereWidgetImpl& widget) {
  const wxZeruZarurereConfiguration& configuration = widget.configuration;
  // Looks at what the last drop recorded, so it has to run right after the drop action. Full
  // acceptance, or a refusal without a reason, is passed over in silence. The reason is expected
  // without its full stop, which is added below.
  if (configuration.flagDropAccepted || configuration.dropRefusal.empty()) return;
  const std::string text =
      std::string(configuration.flagDropSomeAccepted ? "Not all curves were plotted: " : "The curves were not plotted: ") +
      configuration.dropRefusal + ".";
  widget.zeruZarurereVirtualStatusBarMessage(2, text, "");
  widget.logger().errorMsg(text);
}

void wxZeruZarurereWidgetImpl::handleClipboardLoadResult() {
  if (jobResult != ox3::rc_ok) {
    zeruZarurereVirtualStatusBarMessage(2, "Can't load curves form data base.", "");
  } else {
    // Where the drop wanted the curves is recorded by the drop; without a
    // recorded destination they go to the current page.
    wxZeruZarurereAction plot(false, act_drop_curves_in_plot);
    executeAction(plot);
    wxZeruZarurereWidgetImplReportPlotRefusal(*this);
  }
  // Done on failure too, since the start of the job had disabled reloading.
  setFlagEnableReload(true);
  wxZeruZarurereAction activate(false, act_activate_page_under_mouse);
  executeAction(activate);
}

void wxZeruZarurereWidgetImpl::startReloadTimer() {
  if (configuration.autoReloadInterval != 0.0)
    startEventTimer(timerReloadCheck, static_cast<unsigned long long>(configuration.autoReloadInterval * 1000.0), true);
}

void wxZeruZarurereWidgetImpl::handleReloadResult() {
  setFlagEnableReload(true);
  if (jobResult != ox3::rc_ok && jobResult != ox3::rc_partly_parsed) {
    zeruZarurereVirtualStatusBarMessage(2, "Failed to reload file.", "");
    logger().errorMsg("Failed to reload file.");
    // Has to come before redrawAfterReload, which closes the files that are still marked.
    keepFilesWhoseReloadFailed();
  } else {
    reportReloadedFiles();
  }
  redrawAfterReload();
  // Armed only after the redraw, so the next check meets the files with their marks and flags
  // settled.
  startReloadTimer();
  zeruZarurereVirtualDisableInteractiveMode(false);
  lastStatus = jobResult;
}

// A file read again at every change of its own (the program's live
// curves) says nothing of its reloads, alone or beside others: the count
// and the name are those of the other files, each read in part or whole
// as its own reload went.
void wxZeruZarurereWidgetImpl::reportReloadedFiles() {
  std::vector<std::string> told;
  bool partly = false;
  for (const std::string& name : reloadedFiles) {
    const ox3::cFileDbSupport* file = dataFile.findDbSupportPtr(name);
    if (file != nullptr && file->flagIncrementalFileReload) continue;
    told.push_back(name);
    // A file with a record answers for itself; the result of the whole job decides only for a name
    // without one. One partial read is enough to word the whole line so: with two files told and
    // one read in part, the log says "Partially reloaded 2 files."
    if (file != nullptr ? file->flagReadInPart : jobResult == ox3::rc_partly_parsed) partly = true;
  }
  if (told.size() > 1) {
    const std::string count = std::to_string(told.size());
    logger().infoMsg(partly ? "Partially reloaded " + count + " files." : "Reloaded " + count + " files.");
  } else if (told.size() == 1) {
    logger().infoMsg(std::string(partly ? "Partially reloaded file " : "Reloaded file ") + "\"" + told.front() +
                     "\".");
  }
}

void wxZeruZarurereWidgetImpl::keepFilesWhoseReloadFailed() {
  for (ox3::cFileDbSupport& file : dataFile.files) {
    if (!file.flagMarked) continue;
    // A marked file missing from the list was not read again. Losing its mark keeps it open with
    // the data it had.
    if (std::find(reloadedFiles.begin(), reloadedFiles.end(), file.fullFileName) == reloadedFiles.end())
      file.flagMarked = false;
  }
}

void wxZeruZarurereWidgetImpl::handleStartup() {
  // The host is told last, when reloading is enabled and the configuration grid has been rebuilt,
  // so that it finds the viewer ready to use.
  flagStartupDone = true;
  enableReloadImpl();
  wxZeruZarurereAction rebuild(true, act_recreate_configuration_grid);
  executeAction(rebuild);
  wxZeruZarurereAction ready(true, act_viewer_started);
  zeruZarurereVirtualCallBackAction(ready);
}

// ---------------------------------------------------------------- dispatchers

void wxZeruZarurereWidgetImpl::on_threadEvent(long id) {
  // Entry point on the GUI thread for everything the worker queues. Unknown ids are ignored.
  switch (id) {
    case threadParseResult: handleParseResult(); break;
    case threadBusy:
      setFlagEnableReload(false);
      setApplicationBusy(true);
      break;
    case threadReloadEnabled: setFlagEnableReload(true); break;
    case threadClipboardLoaded: handleClipboardLoadResult(); break;
    case threadFileReloaded:
      handleReloadResult();
      // Only this event settles a pending reload command; the reload of all marked files, handled
      // below, leaves the list of commands alone.
      reportReloadCommandEnd();
      break;
    case threadMarkedFilesReloaded: handleReloadResult(); break;
    case threadRunHandedOver: executeCommandFromThreadImpl(); break;
    case threadLogProgress: logProgressFromThreadImpl(); break;
    case threadConfigurationChanged: configurationChanged(); break;
    case threadLogToTerminal: logMessageToTerminalImpl(); break;
    case threadStartup: handleStartup(); break;
    case threadNotificationsDue:
      host.zeruZarurereVirtualCallBackAction(act_notifications_due);
      break;
    default: break;
  }
}

void wxZeruZarurereWidgetImpl::on_commandEvent(long id) {
  switch (id) {
    case eventRebuildLayout: rebuildLayout(); break;
    case eventCloseConfiguration: {
      wxZeruZarurereAction close(false, act_close_configuration);
      executeAction(close);
      break;
    }
    case eventEnableReload: enableReloadImpl(); break;
    case eventLogProgress: logProgressFromThreadImpl(); break;
    case eventCloseAll: closeAllImpl(); break;
    case eventRemoveTextEditor: {
      wxZeruZarurereAction remove(false, act_remove_text_editor);
      executeAction(remove);
      break;
    }
    case eventExitConfirmed: {
      wxZeruZarurereAction quit(false, act_exit_confirmed);
      zeruZarurereVirtualCallBackAction(quit);
      break;
    }
    case eventCloseTextEditorAsking: {
      wxZeruZarurereAction show(false, act_close_text_editor_asking);
      executeAction(show);
      break;
    }
    case eventEmptyCommandQueue: emptyCommandQueue(); break;
    // All other ids are taken to come from the sidebar, so an id added to this switch must not be
    // one the sidebar uses.
    default: handleCommandEventEmittedFromSidebar(id); break;
  }
}

void wxZeruZarurereWidgetImpl::on_timerEvent(long id) {
  switch (id) {
    case timerReloadCheck: timerNotification(); break;
    case timerWait:
      // Cleared before the queue is emptied, so that the commands run with the wait already over.
      flagWaiting = false;
      emptyCommandQueue();
      break;
    case timerLoadConfiguration: handleLoadConfigurationTimerEvent(); break;
    case timerSaveConfiguration: handleSaveConfigurationTimerEvent(); break;
    // The closing methods and the redraw after a reload start this timer, so the clearing runs as
    // an event of its own after they have returned.
    case timerClearGarbage: {
      wxZeruZarurereAction clear(false, act_clear_garbage);
      executeAction(clear);
      break;
    }
    default: break;
  }
  setFlagEnableReload(true);
}
