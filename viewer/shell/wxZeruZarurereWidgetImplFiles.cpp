/*
 * Turns requests to open, reload and close curve data files into jobs for the worker and orders
 * for the notebooks. Names to open wait in a queue; one at a time is taken out and parsed, and the
 * handling of its result asks for the next. Reloads mark the files first and then run over the
 * marked ones. Closing works on the same marks and in a fixed order: clipboard and notebooks let
 * go of the marked curves, then the data file drops the records, and a timer later triggers the
 * garbage clearing.
 */
#include <algorithm>
#include <list>
#include <string>
#include <vector>

#include "gui/framework/oxDialogBoxes.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/access/cFileDbSupport.h"
#include "waveform/model/cCurvePlotDataSection.h"

using namespace zeruZarurereActionNumber;

// ---------------------------------------------------------------- opening

void wxZeruZarurereWidgetImpl::addToFilesToOpen(const std::string& name) {
  // An empty name is dropped here, so neither the queue nor the batch count ever sees one.
  if (name.empty()) return;
  filesToOpen.push_back(name);
  // A name that joins a running batch counts in it, so that its
  // percentages stay within 0 to 100.
  if (batchRunning_) ++filesInBatch;
}

void wxZeruZarurereWidgetImpl::addToFilesToOpen(const std::list<std::string>& names) {
  for (const std::string& name : names) addToFilesToOpen(name);
}

// A new request passes true, the handling of a finished parse passes false. With an empty queue a
// new request does nothing, while a continuation reports 100 percent, which ends the progress
// display.
void wxZeruZarurereWidgetImpl::checkForToFilesToOpen(bool first) {
  if (filesToOpen.empty()) {
    if (!first) zeruZarurereVirtualLogProgress("Parsing file \"%%\".", "", 100, false);
    return;
  }
  // The GUI thread takes each result of a batch in, the new sections into
  // the browser among them, once the worker is free again: a parse started
  // meanwhile would make and drop records while they are read. A name
  // joins the running batch instead; the result before it starts it.
  if (first && batchRunning_) return;
  // A copy, because the entry is popped before the name is used for the last time.
  const std::string name = filesToOpen.front();
  if (first) {
    batchRunning_ = true;
    logger().setActionIsInterrupted(false);
    // Counted before the first name leaves the queue, so that name is included. Names left over
    // from a batch that was refused count in this one too.
    filesInBatch = uint32_t(filesToOpen.size());
    zeruZarurereVirtualLogProgress("Parsing file \"%%\".", name, 0, true);
  } else {
    // The file about to start is still in the queue and so does not count as done. With four files
    // in the batch and three left, (4 - 3) * 100 / 4 gives 25 percent as the second one starts.
    const double done = double(filesInBatch) - double(filesToOpen.size());
    const double percent = filesInBatch > 0 ? done * 100.0 / double(filesInBatch) : 0.0;
    zeruZarurereVirtualLogProgress("Parsing file \"%%\".", name, unsigned(std::clamp(percent, 0.0, 100.0)), true);
  }
  // The name must be gone before the job starts: the handling of its result takes an empty queue
  // as the end of the batch.
  filesToOpen.pop_front();
  openSingleFile(name);
}

void wxZeruZarurereWidgetImpl::openFile(const std::string& name) {
  addToFilesToOpen(name);
  checkForToFilesToOpen(true);
}

void wxZeruZarurereWidgetImpl::openFiles(const std::list<std::string>& names) {
  addToFilesToOpen(names);
  checkForToFilesToOpen(true);
}

// Opens nothing itself and shows no dialog; the request goes to the host as an action.
void wxZeruZarurereWidgetImpl::openFile() {
  host.zeruZarurereVirtualCallBackAction(act_open_file_button);
}

void wxZeruZarurereWidgetImpl::openFileDialog() {
  oxDialogBoxes::cOpenMultipleFilesDialog dialog;
  dialog.title = "Open a curve data file";
  dialog.directory = configuration.lastDirectory;
  dialog.fileName.clear();
  dialog.flagOpen = true;
  dialog.flagMultiple = true;
  const std::pair<const char*, std::vector<std::string>> filters[] = {
      {"All Files", {"*.*", "*"}},     {"PWF Files", {"*.pwf"}},   {"CSV Files", {"*.csv"}},
      {"TXT Files", {"*.txt"}},        {"TAB Files", {"*.tab"}},   {"VCD Files", {"*.vcd"}},
      {"DAT Files", {"*.dat"}},        {"RAW Files", {"*.raw"}},   {"PSF Files", {"*.psf"}},
      {"SPI3 Files", {"*.spi3"}},      {"SPI3ASC Files", {"*.spi3asc"}}, {"TDMS Files", {"*.tdms"}},
  };
  for (const auto& filter : filters) dialog.filters.push_back({filter.first, filter.second});
  openMultipleExistingFilesDialog(dialog);
  checkToolBarButtonActivation();
  const std::list<std::string> chosen = dialog.fileNames;
  // No chosen file means no batch. The tool bar buttons are brought up to date before this test,
  // so that happens in either case.
  if (chosen.empty()) return;
  addToFilesToOpen(chosen);
  checkForToFilesToOpen(true);
}

// Asks the host, then hands the file to the worker without waiting for it. The parse may still be
// running on return, so its outcome is to be taken from the threadParseResult event and not from
// the returned value.
ox3::returnCode wxZeruZarurereWidgetImpl::openSingleFile(std::string name) {
  wxZeruZarurereAction permission(false, act_query_open_allowed);
  zeruZarurereVirtualCallBackAction(permission);
  // The host agrees only by setting flagFound and leaving handled clear. A refusal ends the batch,
  // and the names behind this one stay queued until the next request starts a new batch.
  if (!permission.flagFound || permission.handled) {
    batchRunning_ = false;
    return ox3::rc_failed;
  }
  // Queued before the worker starts, so that the busy state is entered ahead of the parse result,
  // whose handling ends it.
  insertThreadEvent(threadBusy);
  if (!startJob(jobParseFile, name)) {
    // No result comes to end the batch: the names after it would wait for
    // one for ever.
    batchRunning_ = false;
    logger().errorMsg("The file \"" + name + "\" was not parsed: the viewer's worker did not start.");
    return ox3::rc_failed;
  }
  return jobResult;
}

// ---------------------------------------------------------------- reloading

void wxZeruZarurereWidgetImpl::reloadAll() {
  zeruZarurereVirtualDisableInteractiveMode(true);
  // An Interrupt pressed before the reload belongs to no reload.
  logger().setActionIsInterrupted(false);
  for (ox3::cFileDbSupport& file : dataFile.files)
    if (file.checkCanBeReloaded()) file.flagMarked = true;
  // Switched on again by handleReloadResult, when the job's result has come in.
  setFlagEnableReload(false);
  setApplicationBusy(true);
  startJob(jobReloadMarkedFiles);
  zeruZarurereVirtualDisableInteractiveMode(false);
}

// Sets no marks: the caller must have marked the files that are to be read again.
void wxZeruZarurereWidgetImpl::reloadMarkedFiles() {
  logger().setActionIsInterrupted(false);
  setFlagEnableReload(false);
  setApplicationBusy(true);
  startJob(jobReloadMarkedFiles);
}

// One check of the automatic reload. An interval of zero ends the chain, because the timer is not
// armed again. Otherwise an uneventful check arms the next one here, and after a reload the
// handling of its result does so.
void wxZeruZarurereWidgetImpl::timerNotification() {
  if (configuration.autoReloadInterval == 0.0) return;
  bool changed = false, allIncremental = true;
  if (flagReloadEnabled && !dataFile.files.empty()) {
    for (ox3::cFileDbSupport& file : dataFile.files) {
      if (!file.checkCanBeReloaded() || !file.checkFileChanged()) continue;
      file.flagMarked = true;
      changed = true;
      if (!file.flagIncrementalFileReload) allIncremental = false;
    }
  }
  if (!changed) {
    startReloadTimer();
    setFlagEnableReload(true);
    return;
  }
  wxZeruZarurereAction question(true, act_query_reload_refused);
  executeAction(question);
  // The answer only adds a log line; the reload goes ahead either way.
  if (question.handled) logger().noclMsg("Some files can't be reloaded.");
  logger().setActionIsInterrupted(false);
  // Incremental files are read at once on this thread. A single changed file of another kind sends
  // all of them to the worker: with two incremental files and one ordinary file changed,
  // allIncremental is false and the job reads all three.
  if (allIncremental) {
    reloadMarkedFilesNotInThread(false);
  } else {
    setFlagEnableReload(false);
    setApplicationBusy(true);
    startJob(jobReloadMarkedFiles);
  }
  setFlagEnableReload(true);
}

void wxZeruZarurereWidgetImpl::redrawAfterReload() {
  std::list<ox3::cFileDbSupport*> files;
  // The reload flags and section changes are collected first, since they are reset further down
  // and the marked records are dropped.
  for (ox3::cFileDbSupport& file : dataFile.files)
    if (file.flagReloaded) files.push_back(&file);
  bool sectionsChanged = false;
  for (const ox3::cCurvePlotDataSection& section : dataFile.sections)
    if (section.mFileDbSupport != nullptr && section.checkSomethingChanged()) sectionsChanged = true;
  updateAfterReload(dataFile, files);
  closeAllThatIsMarked(false, sectionsChanged);
  wxZeruZarurereAction release(true, act_close_retired_pages);
  executeAction(release);
  if (release.handled) logger().noclMsg("Some files can't be closed.");
  closeAllMarkedSections();
  for (wxZeruZarurereViewerNotebook* book : {nativeNotebook, reducedNotebook}) {
    if (book == nullptr) continue;
    wxZeruZarurereAction redrawn(true, act_redraw_after_reload);
    book->executeAction(redrawn);
    // Both pointers may name the same notebook, which must get the redraw only once.
    if (book == nativeNotebook && nativeNotebook == reducedNotebook) break;
  }
  dataFile.setFlagReloaded(false);
  dataFile.closeMarkedFilesAndSectionsExceptToolBox();
  startEventTimer(timerClearGarbage, 100, true);
}

// ---------------------------------------------------------------- closing

void wxZeruZarurereWidgetImpl::closeAllThatIsMarked(bool closeEmptiedPages, bool sectionsChanged) {
  // Marks that must not lead to a close are taken back first, because all the steps after this act
  // on whatever is still marked.
  if (!configuration.updatesSuspended) dataFile.unmarkUnclosableFilesAndSections();
  configuration.closeMarkedCustomerSpecializationSection();
  dataFile.vetoClosingOnToolBoxSectionsStillInUse();
  // The copied curves and the hidden export table hold curves of their own.
  configuration.closeAllThatIsMarked();
  if (sectionsChanged) updateBrowserAfterReload();
  if (reducedNotebook != nullptr) reducedNotebook->closeAllThatIsMarked(closeEmptiedPages);
  if (nativeNotebook != nullptr && nativeNotebook != reducedNotebook)
    nativeNotebook->closeAllThatIsMarked(closeEmptiedPages);
  findCustomerSpecializationSection();
}

void wxZeruZarurereWidgetImpl::closeAllImpl() {
  zeruZarurereVirtualDisableInteractiveMode(true);
  wxZeruZarurereClipBoard& clip = configuration;
  // Each copied curve is invalidated before its entry is destroyed, while the sections it may
  // refer to still exist.
  for (auto& entry : clip.clipBoardEntries) entry.curve.invalidate();
  for (auto& entry : clip.dragAndDropEntries) entry.curve.invalidate();
  clip.clipBoardEntries.clear();
  clip.dragAndDropEntries.clear();
  clip.clearCustomerSpecializationSections();
  if (reducedNotebook != nullptr) reducedNotebook->clear();
  if (nativeNotebook != nullptr && nativeNotebook != reducedNotebook) nativeNotebook->clear();
  // Comes after the notebooks were cleared. The closing steps below work by marks, so from here on
  // they apply to whatever the clearing left behind.
  dataFile.markAllSectionsAndFiles(configuration.updatesSuspended);
  // The hidden export table keeps the curves of the last plot export.
  clip.closeAllThatIsMarked();
  // Fixed pages stay, and a page lent to the host may too: they let go of
  // the curves of the sections that close before those go.
  if (reducedNotebook != nullptr) reducedNotebook->closeAllThatIsMarked(false);
  if (nativeNotebook != nullptr && nativeNotebook != reducedNotebook) nativeNotebook->closeAllThatIsMarked(false);
  wxZeruZarurereAction release(true, act_close_retired_pages);
  // The dispatcher ignores everything while the viewer closes; the pages
  // must still let go of the marked curves.
  executeActionInNotebook(release);
  if (release.handled) logger().noclMsg("Some files can't be closed.");
  closeAllMarkedSections();
  // The browser's rows point at the sections that go.
  const auto close = [this] { dataFile.closeMarkedFilesAndSectionsExceptToolBox(); };
  // The browser page runs the close itself, between letting go of its old rows and building new
  // ones. Without a browser page the records are dropped directly.
  if (browserPage != nullptr)
    browserPage->rebuildAcrossClose(close);
  else
    close();
  zeruZarurereVirtualDisableInteractiveMode(false);
  for (std::string& page : lastCreatedPageNames) page.clear();
  wxZeruZarurereAction closed(false, act_all_files_closed);
  zeruZarurereVirtualCallBackAction(closed);
  startEventTimer(timerClearGarbage, 100, true);
}

void wxZeruZarurereWidgetImpl::closeMarkedFiles() {
  zeruZarurereVirtualDisableInteractiveMode(true);
  closeAllThatIsMarked(true, true);
  wxZeruZarurereAction release(true, act_close_retired_pages);
  executeAction(release);
  if (release.handled) logger().noclMsg("Some files can't be closed.");
  closeAllMarkedSections();
  zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
  // The names are copied while the records exist, and the host is told from the copies once the
  // files are gone. Tool box files and files without a name are not reported.
  std::vector<std::string> closed;
  for (const ox3::cFileDbSupport& file : dataFile.files)
    if (file.flagMarked && file.dbType != ox3::fileDbSupport::db_tool_box_other &&
        file.dbType != ox3::fileDbSupport::db_tool_box && !file.fullFileName.empty())
      closed.push_back(file.fullFileName);
  dataFile.closeMarkedFilesAndSectionsExceptToolBox();
  wxZeruZarurereAction activate(false, act_set_active_window);
  executeAction(activate);
  for (const std::string& name : closed) {
    wxZeruZarurereAction notice(false, act_file_closed, name);
    zeruZarurereVirtualCallBackAction(notice);
  }
  redraw();
  zeruZarurereVirtualDisableInteractiveMode(false);
  startEventTimer(timerClearGarbage, 100, true);
}

// Follows the same order as closeMarkedFiles, but sends the host no notice for each file and
// leaves the active window alone.
void wxZeruZarurereWidgetImpl::zeruZarurereVirtualCloseMarkedSections() {
  closeAllThatIsMarked(true, true);
  wxZeruZarurereAction release(true, act_close_retired_pages);
  executeAction(release);
  if (release.handled) logger().noclMsg("Some sections can't be closed.");
  closeAllMarkedSections();
  zeruZarurereVirtualShowAnalogPlotProperties(nullptr, {});
  dataFile.closeMarkedFilesAndSectionsExceptToolBox();
  redraw();
  startEventTimer(timerClearGarbage, 100, true);
}
