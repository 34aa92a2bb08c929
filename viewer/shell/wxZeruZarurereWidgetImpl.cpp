/*
 * Builds the viewer widget with its notebook, bars and side bar, lays them out, switches the
 * viewer between busy and ready, and carries log lines and progress to the status bar, the pages
 * and the host. A bar whose creation throws is left null, so later methods test the pointer and go
 * on without it. Ready is requested through setFlagEnableReload and reached in enableReloadImpl,
 * which then empties the command queue. Progress from other threads is stored under a mutex and
 * shown after an event. Shutdown suspends updates, joins the worker, and only then takes down
 * pages and data.
 */
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

#include <algorithm>
#include <exception>

#include "gui/backend/gtkOxMenuBar.h"
#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxGlobalEventTimer.h"
#include "gui/framework/cOxStdOutputTerminal.h"
#include "gui/panels/wxCustomStatusBarImpl.h"
#include "gui/panels/wxSidebarMainWidgetSizer.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxPlotPageLayout.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/browser/wxZeruZarurereBrowserWidget.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/commands/wxZeruZarurereCommandNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/measurements/wxWaveMeasurementsImpl.h"
#include "viewer/shell/cCommandCalculator.h"
#include "viewer/shell/wxCurveListDataObject.h"
#include "viewer/shell/wxZeruZarurereNotebook.h"
#include "viewer/table/wxTreeGridData.h"

using namespace zeruZarurereActionNumber;
using namespace zeruZarurereCommandNumber;

wxZeruZarurereWidgetImpl::wxZeruZarurereWidgetImpl(gtkApplicationRoot& root, GtkWidget* parent,
                                                   wxZeruZarurereConfiguration& viewerConfiguration,
                                                   wxZeruZarurereWidgetVirtual& hostCallBack, int x, int y, int width,
                                                   int height)
    : gtkOxWidget(root, parent, x, y, width, height),
      wxDataFileCurveDescription(viewerConfiguration),
      wxZeruZarurereBars(this, viewerConfiguration, *this, root),
      configuration(viewerConfiguration),
      host(hostCallBack) {
  // The configuration gets the address of this widget's own member, so the pointer is good only
  // while the widget lives; the destructor takes it back.
  configuration.dataFile = &dataFile;
  setWidgetLabel("wxZeruZarurereWidgetImpl");
  createNotebook();
  createToolBar();
  createSideBar();
  showBrowser();
  for (long id : {timerReloadCheck, timerWait, timerLoadConfiguration, timerSaveConfiguration, timerClearGarbage})
    insertTimerEvent(id);
  // The status bar is optional: if it cannot be built the viewer runs without one, and the message
  // and progress methods answer false or skip it.
  try {
    statusBar = new wxCustomStatusBarImpl(this, *this);
    statusBar->setFlagEnable(configuration.enableStatusBar);
  } catch (const std::exception&) {
    statusBar = nullptr;
  }
  registerEventHandlers(false, false, true, true, true, false);
  // Plot exports and curve texts go through one hidden spreadsheet.
  auto* exportTable = new wxTreeGridData(this, configuration, *this, 0, 0, 1, 1);
  exportTable->hideWidget();
  configuration.exportTable = exportTable;
  configuration.internalDndFormatName = wxCurveListDataObject::getInternalDndFormatStr(&configuration);
  registerAsDropTarget(this);
  // The load is left to a timer, so it runs from the event loop and not inside the constructor. It
  // is skipped when an earlier attempt has already loaded the configuration or finally failed.
  if (configuration.saveAutomatically && !configuration.checkConfigLoadedOrDefinitelyFailed())
    startEventTimer(timerLoadConfiguration, 300, true);
  // Opens the gate in onSizeImpl, which ignores size events until every child it lays out has been
  // given its pointer, null or not.
  childrenBuilt_ = true;
  configurationChanged();
  logger().setLoggerCallBack(this);
  configuration.logger.setLoggerCallBack(this);
  // A page's own load of a curve says, as a command's does, why a file
  // that changed since it was read gives no values.
  dataFile.setFileChangeLogger(&logger());
}

wxZeruZarurereWidgetImpl::~wxZeruZarurereWidgetImpl() {
  // Set first because destroying the widget can lead to on_destroy and so to applicationCloses,
  // which returns at once when this flag is set. It also turns setApplicationBusy into a no-op, so
  // the host gets no busy or idle call from a half-destroyed viewer.
  configuration.updatesSuspended = true;
  for (long id : {timerReloadCheck, timerWait, timerClearGarbage}) stopTimer(id);
  stopWorker();
  dataFile.setFileChangeLogger(nullptr);
  // The call-back is removed only if it is still this widget; one that someone else has registered
  // since stays in place.
  if (logger().getLoggerCallBack() == this) logger().setLoggerCallBack(nullptr);
  if (configuration.logger.getLoggerCallBack() == this) configuration.logger.setLoggerCallBack(nullptr);
  configuration.exportTable = nullptr;
  // The terminal is a top-level window made with this widget as its owner, so it has to go before
  // destroyWidget takes the widget apart.
  stdOutTerminal.reset();
  destroyWidget(true);
  if (configuration.dataFile == &dataFile) configuration.dataFile = nullptr;
}

void wxZeruZarurereWidgetImpl::stopWorker() {
  // The job sees the interrupt, ends, and raises nothing after the join;
  // only then may the pages and panels it reports to go.
  loggerCallBackVirtualSetActionIsInterrupted(true);
  // Blocks the calling thread until the job has ended, so the wait lasts as long as the job takes
  // to notice the interrupt flag.
  launcher.joinThread();
}

void wxZeruZarurereWidgetImpl::startup() {
  // The busy event is queued before the job starts, so it stands ahead of any event the job itself
  // raises.
  insertThreadEvent(threadBusy);
  startJob(jobStartup);
}

void wxZeruZarurereWidgetImpl::applicationCloses() {
  // updatesSuspended doubles as the "already closed" mark: a second call, or one made during
  // destruction, does nothing.
  if (configuration.updatesSuspended) return;
  // The window's place goes into the configuration while the window still exists; later steps may
  // save or drop that configuration state.
  keepStdOutTerminalPlace();
  configuration.updatesSuspended = true;
  stopTimer(timerReloadCheck);
  stopTimer(timerWait);
  // The worker must be joined before the plug-ins, pages and dataFile go, since a running job may
  // still use all three. The pages are closed before dataFile is cleared because they show its
  // sections.
  stopWorker();
  dataFile.unregisterAllPlugins(&logger());
  closeAllImpl();
  dataFile.clear();
  wxZeruZarurereBars::applicationCloses();
}

// ---------------------------------------------------------------- layout

wxZeruZarurereViewerNotebook* wxZeruZarurereWidgetImpl::notebook() const {
  return nativeNotebook != nullptr ? nativeNotebook : reducedNotebook;
}

// Can be called again after an option change. A notebook that exists is kept and only told whether
// to show tabs, even if it was made for the other mode: with tabs switched off and only
// nativeNotebook set, that one is reused with its tabs hidden. A new notebook is made only when
// both pointers are null.
void wxZeruZarurereWidgetImpl::createNotebook() {
  if (notebookFrame == nullptr) {
    notebookFrame = new gtkOxWidget(this, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0);
    notebookFrame->setBoxSizer(new cOxBoxSizer(1, 1));
    notebookFrame->showWidget();
  }
  const bool tabs = configuration.useNotebookWithTabs;
  wxZeruZarurereViewerNotebook* existing = tabs ? (nativeNotebook != nullptr ? nativeNotebook : reducedNotebook)
                                                : (reducedNotebook != nullptr ? reducedNotebook : nativeNotebook);
  if (existing != nullptr) {
    existing->setFlagShowTabs(tabs);
    return;
  }
  auto* created = new wxZeruZarurereViewerNotebook(notebookFrame, configuration, *this);
  if (tabs) {
    setNativeNotebook(created);
    removeReducedNotebook();
  } else {
    setReducedNotebook(created);
    removeNativeNotebook();
  }
  registerAsDropTarget(created);
  created->setFlagShowTabs(tabs);
  created->showWidget();
  created->createLogWidget();
}

// Each part is made only if it is missing and the settings want it, so repeated calls add what a
// changed option asks for and leave existing bars alone.
void wxZeruZarurereWidgetImpl::createToolBar() {
  if (menuBar == nullptr && sidebarSettings().showMenuBar) {
    menuBar = new gtkOxMenuBar(this);
    addMenuToMenubar();
  }
  try {
    if (toolBarIndicator == nullptr) setToolbarIndicator(new zeruZarurereBars::wxToolBarIndicator(this, *this));
    if (toolBar == nullptr && sidebarSettings().checkGuiUsesToolbar()) {
      setToolbarPtr(new zeruZarurereBars::wxToolBar(this, *this));
      addToolsToToolbar();
      toolBar->setResizeBorderIndex(autoHiddenWidget::border_bottom);
    }
  } catch (const std::exception&) {
    toolBar = nullptr;
    toolBarIndicator = nullptr;
  }
}

void wxZeruZarurereWidgetImpl::createSideBar() {
  try {
    sideBar = new wxSidebarWidget(this, sidebarSettings(), static_cast<wxSidebarWidgetVirtual&>(*this));
    sideBar->setWidgetLabel("didivov_sb");
    registerAsDropTarget(sideBar);
    if (browserPage == nullptr) {
      browserPage = new wxZeruZarurereBrowserWidget(sideBar, configuration, browserCallBack, dataFile);
      browserPage->hideWidget();
      sideBar->pushBackManagedWidget(browserPage, "Browser", 37);
    }
    measurementsPage = new wxWaveMeasurementsImpl(sideBar, configuration, measurementsCallBack);
    sideBar->pushBackManagedWidget(measurementsPage, "Measurements", 141);
    pageParametersPage = new wxZeruZarurerePageParameters(sideBar);
    pageParametersPage->createPage(configuration, *this);
    sideBar->pushBackManagedWidget(pageParametersPage, "Page Parameters", 140);
    pageLayoutPage = new wxPlotPageLayout(sideBar, configuration, *this);
    sideBar->pushBackManagedWidget(pageLayoutPage, "Page Layout", 27);
    // Starts with no active page kind, which also clears the menu activation flags.
    zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::unclear);
  } catch (const std::exception&) {
    sideBar = nullptr;
    browserPage = nullptr;
    measurementsPage = nullptr;
    pageLayoutPage = nullptr;
    pageParametersPage = nullptr;
  }
  // Runs after success and failure alike: without a side bar the remaining widgets still need
  // their places.
  setMinSizesForSizer(false);
}

// Lays out all children from the widget's current size; the argument is ignored. The notebook
// frame is the main area when it exists, otherwise the notebook itself. Null bars are handed to
// the sizer as they are.
void wxZeruZarurereWidgetImpl::setMinSizesForSizer(bool) {
  wxSidebarMainWidgetSizer sizer(sidebarSettings());
  gtkOxWidget* mainArea = notebookFrame;
  if (mainArea == nullptr) mainArea = nativeNotebook != nullptr ? nativeNotebook : reducedNotebook;
  gtkOxWidget* bar = toolBar;
  int width = 0, height = 0;
  getWidgetSize(width, height);
  sizer.layout(width, height, menuBar, bar, sideBar, mainArea, toolBarIndicator);
  if (mainArea != nullptr) {
    int ax = 0, ay = 0, aw = 0, ah = 0;
    // Read back only after the sizer has run, so that the drop area matches the place the main
    // area really got.
    mainArea->getWidgetPositionAndSize(ax, ay, aw, ah);
    setDropArea(ax, ay, aw, ah);
    if (notebookFrame != nullptr) notebookFrame->generateLayout();
  }
  // Must come last: a side bar that is not permanent can lie over the main area and would
  // otherwise end up beneath it.
  raiseSideBar();
}

void wxZeruZarurereWidgetImpl::onSizeImpl() {
  if (!childrenBuilt_) return;
  // A side bar that only pops up is closed on a resize; a permanent one takes part in the layout
  // and stays open.
  if (sideBar != nullptr && !sidebarSettings().checkGuiUsePermanentSidebar()) sideBar->closeSideBar(true, false);
  setMinSizesForSizer(false);
  if (statusBar != nullptr) {
    // The position is updated even while the bar is hidden, so that it is right when the bar is
    // shown again; only the redraw depends on its being visible.
    statusBar->setStatusBarPosition();
    if (statusBar->checkWidgetIsShown()) statusBar->eventuallyRedraw(true, true);
  }
}

void wxZeruZarurereWidgetImpl::redrawStatusBar() {
  if (statusBar != nullptr && statusBar->checkWidgetIsShown()) statusBar->eventuallyRedraw(true, true);
}

void wxZeruZarurereWidgetImpl::redraw() {
  wxZeruZarurereAction action(true, act_redraw_complete_buffer);
  executeAction(action);
}

// ---------------------------------------------------------------- ready and busy

void wxZeruZarurereWidgetImpl::setApplicationBusy(bool busy) {
  // Only real changes pass. Two calls with true in a row send the host one act_viewer_busy, and
  // one call with false then sends one act_viewer_idle, so calls do not nest or count.
  if (configuration.updatesSuspended || busy == configuration.applicationBusy) return;
  configuration.applicationBusy = busy;
  flagInteractive = !busy;
  const auto cursor = oxSystemSettings::cursor_watch;
  // The casts give the list one element type, since the panels are of different classes. Panels
  // that were never built are null and skipped.
  for (gtkOxWidget* widget : {static_cast<gtkOxWidget*>(pageLayoutPage), static_cast<gtkOxWidget*>(pageParametersPage), static_cast<gtkOxWidget*>(measurementsPage),
                              static_cast<gtkOxWidget*>(browserPage), static_cast<gtkOxWidget*>(toolBar),
                              static_cast<gtkOxWidget*>(menuBar)})
    if (widget != nullptr) widget->enableWidget(!busy, cursor);
  if (busy) {
    setNotebookBusy(true);
    setWidgetCursor(cursor);
    host.zeruZarurereVirtualCallBackAction(act_viewer_busy);
  } else {
    forceEnabledWidgetCursor(oxSystemSettings::cursor_arrow);
    setNotebookBusy(false);
    host.zeruZarurereVirtualCallBackAction(act_viewer_idle);
  }
}

// Ready is refused before start-up is done, while a context menu or dialog is open, and while the
// launcher or a page has a worker running. It changes no state, so it can be asked repeatedly.
bool wxZeruZarurereWidgetImpl::checkIfReloadCanBeEnabled() {
  if (!flagStartupDone) return false;
  if (globalTimer().getFlagContextMenuIsShown() || globalTimer().getFlagDialogIsShown()) return false;
  if (launcher.working()) return false;
  wxZeruZarurereAction working(true, act_query_worker_running);
  executeAction(working);
  // The action is used as a question: a handler that marks it handled answers that a worker is
  // running, and unhandled means no one is.
  return !working.handled;
}

// Switching off takes effect at once and cannot be refused. Switching on is a request: it ends the
// busy state and queues eventEnableReload, while the two ready flags are set later by
// enableReloadImpl.
bool wxZeruZarurereWidgetImpl::setFlagEnableReload(bool enable) {
  if (!enable) {
    disableReloadImpl();
    return true;
  }
  if (flagReloadEnabled) {
    // Reload can be on while the viewer is still marked busy, because setApplicationBusy alone
    // does not touch the reload flags. In that case only the busy state has to be lifted and no
    // event is needed.
    if (configuration.applicationBusy && checkIfReloadCanBeEnabled()) {
      setApplicationBusy(false);
      return true;
    }
    return false;
  }
  if (!checkIfReloadCanBeEnabled()) return false;
  setApplicationBusy(false);
  insertCommandEvent(eventEnableReload);
  return true;
}

void wxZeruZarurereWidgetImpl::enableReloadImpl() {
  if (flagReloadEnabled && flagQueueReleased) return;
  // Asked again because time passes between the request and this call: a job may have started or a
  // dialog opened since, and then the viewer stays as it is.
  if (!checkIfReloadCanBeEnabled()) return;
  setApplicationBusy(false);
  // Both flags must be set before the queue is emptied, since queued commands run only in the
  // ready state.
  flagReloadEnabled = flagQueueReleased = true;
  emptyCommandQueue();
}

void wxZeruZarurereWidgetImpl::setApplicationBusyImpl(bool busy, bool) {
  if (busy) {
    // Reload goes off before the busy state goes on, so nothing queued starts in between. The way
    // back is only a request: if a worker still runs, setFlagEnableReload refuses and the viewer
    // stays busy.
    setFlagEnableReload(false);
    setApplicationBusy(true);
  } else {
    setFlagEnableReload(true);
  }
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualDisableInteractiveMode(bool disable) {
  setFlagEnableReload(!disable);
  host.zeruZarurereVirtualCallBackAction(disable ? act_disable_file_reloading
                                                 : act_reenable_file_reloading);
}

void wxZeruZarurereWidgetImpl::setNocliMode(bool on) {
  wxZeruZarurereAction action(true, act_set_no_command_line_mode, on);
  executeAction(action);
}

// ---------------------------------------------------------------- status and progress

bool wxZeruZarurereWidgetImpl::statusBarMessage(unsigned severity, const std::string& text,
                                                const std::string& detail) {
  return statusBar != nullptr && statusBar->printMessage(int(severity), text, detail);
}

bool wxZeruZarurereWidgetImpl::logProgress(const std::string& text, const std::string& detail, unsigned percent,
                                           bool interruptButton) {
  return statusBar != nullptr && statusBar->setProgress(text, detail, int(percent), interruptButton);
}

bool wxZeruZarurereWidgetImpl::statusBarMessageFromThread(unsigned severity, const std::string& text,
                                                          const std::string& detail) {
  if (statusBar == nullptr) return false;
  statusBar->printMessageThreadsafe(int(severity), text, detail);
  return true;
}

bool wxZeruZarurereWidgetImpl::logProgressFromThread(const std::string& text, const std::string& detail,
                                                     unsigned percent, bool interruptButton) {
  if (statusBar == nullptr) return false;
  statusBar->setProgressThreadsafe(text, detail, int(percent), interruptButton);
  return true;
}

bool wxZeruZarurereWidgetImpl::zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                                                   const std::string& detail) {
  // The host and the viewer's own status bar both get the message. The result is true even without
  // a status bar, because the host has been told.
  host.zeruZarurereVirtualStatusBarMessage(severity, text, detail);
  statusBarMessage(severity, text, detail);
  return true;
}

bool wxZeruZarurereWidgetImpl::zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail,
                                                              unsigned percent, bool interruptButton) {
  host.zeruZarurereVirtualLogProgress(text, detail, percent, interruptButton);
  logProgress(text, detail, percent, interruptButton);
  return true;
}

bool wxZeruZarurereWidgetImpl::zeruZarurereVirtualStatusBarMessageFromThread(unsigned severity,
                                                                             const std::string& text,
                                                                             const std::string& detail) {
  statusBarMessageFromThread(severity, text, detail);
  return true;
}

bool wxZeruZarurereWidgetImpl::zeruZarurereVirtualLogProgressFromThread(const std::string& text,
                                                                        const std::string& detail, unsigned percent,
                                                                        bool interruptButton) {
  // The four values are written under one lock so that a reader never mixes two reports. If 10, 20
  // and 30 percent are stored before the GUI thread gets to run, each of the three events shows
  // 30.
  ox3::cOxScopedLock lock(progressMutex);
  progressText = text;
  progressDetail = detail;
  progressPercent = percent;
  flagProgressInterrupt = interruptButton;
  insertThreadEvent(threadLogProgress);
  return true;
}

void wxZeruZarurereWidgetImpl::logProgressFromThreadImpl() {
  // Only tries the lock, so the GUI thread never waits for a worker that is storing a report. When
  // the lock is taken, the attempt is repeated through a command event and the report is not lost.
  ox3::cOxScopedTryLock lock(progressMutex);
  if (!lock.acquired()) {
    insertCommandEvent(eventLogProgress);
    return;
  }
  zeruZarurereVirtualLogProgress(progressText, progressDetail, progressPercent, flagProgressInterrupt);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualActivateStatusBar(bool active) {
  if (statusBar != nullptr) statusBar->activateStatusBar(active);
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualSetBrowserActive(bool active) {
  host.zeruZarurereVirtualSetBrowserActive(active);
  flagBrowserActive = active;
}

void wxZeruZarurereWidgetImpl::zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::window_type kind) {
  if (configuration.applicationClosing) return;
  configuration.activeWindowKind = unsigned(kind);
  if (kind == zeruZarurereWidgetVirtual::unclear) configuration.clearMenuActivationFlags();
}

// ---------------------------------------------------------------- logging

void wxZeruZarurereWidgetImpl::loggerCallBackVirtualLogMessage(unsigned severity, const std::string& text) {
  // While a reload collects its reasons, a line that hold accepts stops here. It comes out later,
  // either ahead of an error or through passOnReloadReasons.
  if (reloadReasons.hold(severity, text)) return;
  // Lower numbers are more severe, so this covers errors and anything worse. The held reasons are
  // written first, raised to error level, so that the log gives the cause before the failure.
  if (severity <= ox3::oxLogLevel::log_error)
    for (const std::string& reason : reloadReasons.takeBeforeError()) logLine(ox3::oxLogLevel::log_error, reason);
  logLine(severity, text);
}

void wxZeruZarurereWidgetImpl::passOnReloadReasons() {
  // Reasons that no error has claimed are written as high warnings: the reload had something to
  // say but did not fail on it.
  for (const std::string& reason : reloadReasons.end()) logLine(ox3::oxLogLevel::log_high_warning, reason);
}

void wxZeruZarurereWidgetImpl::logLine(unsigned severity, const std::string& text) {
  // Lines are held only for a command on the GUI thread; lines from other threads go straight
  // through, as heldCommandLines has no lock.
  if (heldCommandLines != nullptr && globalTimer().compareThreadId()) {
    // Errors are withheld from the log here and left to the command's end. High warnings are
    // copied and still logged at once. The test is for equality, so a line more severe than
    // log_error is never withheld.
    if (severity == ox3::oxLogLevel::log_error) {
      heldCommandLines->errors.push_back(text);
      return;
    }
    if (severity == ox3::oxLogLevel::log_high_warning) heldCommandLines->warnings.push_back(text);
  }
  ox3::cOxFileLogger::loggerCallBackVirtualLogMessage(severity, text);
  wxZeruZarurereAction action(false, cmd_show_logger_message);
  action.setIntArgument(severity, 0);
  action.setStringArgument(text, 0);
  executeAction(action);
  // The same action object is reused under another number, so the host sees it after the pages and
  // with whatever they left in it.
  action.type = act_log_message;
  host.zeruZarurereVirtualCallBackAction(action);
}

void wxZeruZarurereWidgetImpl::loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) {
  ox3::cOxScopedLock lock(interruptMutex);
  flagActionInterrupted = interrupted;
}

bool wxZeruZarurereWidgetImpl::loggerCallBackVirtualCheckActionIsInterrupted() {
  ox3::cOxScopedLock lock(interruptMutex);
  return flagActionInterrupted;
}

void wxZeruZarurereWidgetImpl::logMessageToTerminalImpl() {
  // The flag is false while the window is being built. A call that arrives during that time
  // returns here, before it reaches the mutex or builds a second window. If the building throws,
  // the flag stays false and later calls show nothing.
  if (!flagStdOutTerminal) return;
  ox3::cOxScopedLock lock(terminalMutex);
  if (stdOutTerminal == nullptr) {
    flagStdOutTerminal = false;
    stdOutTerminal = std::make_unique<cOxStdOutputTerminal>(this);
    placeStdOutTerminal();
    stdOutTerminal->showWidget();
    flagStdOutTerminal = true;
  }
  std::vector<std::string> lines;
  // The swap empties the shared list in one step, so each line is appended once and a later call
  // starts with new lines only.
  lines.swap(terminalLines);
  // One result a line: the terminal itself breaks no lines.
  for (const std::string& line : lines) stdOutTerminal->appendText(line + '\n');
}

void wxZeruZarurereWidgetImpl::placeStdOutTerminal() {
  int x = 0, y = 0, width = 0, height = 0;
  if (configuration.getStdOutWindowPlace(x, y, width, height)) {
    stdOutTerminal->setTopWidgetSize(width, height);
    stdOutTerminal->moveTopWidget(x, y);
    return;
  }
  // With no stored place the window keeps its own size and only its position is worked out.
  stdOutTerminal->getTopWidgetSize(width, height);
  int viewerX = 0, viewerY = 0, viewerWidth = 0, viewerHeight = 0;
  getWidgetScreenPosition(viewerX, viewerY);
  getWidgetClientSize(viewerWidth, viewerHeight);
  // Below the viewer's tool bar even where the viewer is small.
  constexpr int margin = 16;
  constexpr int toolBarClearance = 64;
  // For a viewer at (100, 50) with a client area of 1200 x 800 and a terminal of 600 x 300, x is
  // 100 + 584 = 684 and y is 50 + 484 = 534. With a client area of 400 x 200 both differences are
  // negative, so x is 100 and y is 50 + 64 = 114.
  x = viewerX + std::max(0, viewerWidth - width - margin);
  y = viewerY + std::max(toolBarClearance, viewerHeight - height - margin);
  // A viewer that reaches the screen's edge would push the window and its
  // Clear button past it.
  const int screenWidth = gdk_screen_width(), screenHeight = gdk_screen_height();
  constexpr int frameAllowance = 48;
  // On a screen 1920 wide, a 600 wide terminal may start at 1304 at most, so an x of 2084 becomes
  // 1304. The outer max wins when the window is larger than the screen: it then starts at 0 and
  // its upper left corner stays visible. A screen size that is not positive skips the limit.
  if (screenWidth > 0) x = std::max(0, std::min(x, screenWidth - width - margin));
  if (screenHeight > 0) y = std::max(0, std::min(y, screenHeight - height - frameAllowance));
  stdOutTerminal->moveTopWidget(x, y);
}

void wxZeruZarurereWidgetImpl::keepStdOutTerminalPlace() {
  if (stdOutTerminal == nullptr) return;
  int x = 0, y = 0, width = 0, height = 0;
  stdOutTerminal->getTopWidgetPosition(x, y);
  if (GtkWidget* window = stdOutTerminal->getGtkWidget()) gtk_window_get_size(GTK_WINDOW(window), &width, &height);
  // A size of zero means that the window could not be measured; the place stored earlier is then
  // kept.
  if (width > 0 && height > 0) configuration.setStdOutWindowPlace(x, y, width, height);
}

void wxZeruZarurereWidgetImpl::closeStdOutTerminal() {
  // Takes the same lock as logMessageToTerminalImpl, so the window cannot vanish while lines are
  // being appended. The place is read before the reset, since afterwards there is no window to
  // ask. A later terminal line builds a new window.
  ox3::cOxScopedLock lock(terminalMutex);
  keepStdOutTerminalPlace();
  stdOutTerminal.reset();
}

// ---------------------------------------------------------------- browser page

void wxZeruZarurereWidgetImpl::updateBrowserAfterReload() {
  // The page is null when createSideBar failed. This method and the five after it then do nothing,
  // so callers need not test for a browser.
  if (browserPage != nullptr) browserPage->updateAfterReload();
}

void wxZeruZarurereWidgetImpl::closeSectionInBrowser(ox3::cCurvePlotDataSection& section) {
  if (browserPage != nullptr) browserPage->closeSection(section);
}

void wxZeruZarurereWidgetImpl::closeFileInBrowser(ox3::cFileDbSupport& file) {
  if (browserPage != nullptr) browserPage->closeDbSupport(file);
}

void wxZeruZarurereWidgetImpl::updateBrowserSection(ox3::cCurvePlotDataSection& section) {
  if (browserPage != nullptr) browserPage->updateSection(section);
}

void wxZeruZarurereWidgetImpl::appendNewSectionsToBrowser() {
  if (browserPage != nullptr) browserPage->appendNewSections();
}

void wxZeruZarurereWidgetImpl::updateBrowser() {
  if (browserPage != nullptr) browserPage->cleanUpdate();
}
