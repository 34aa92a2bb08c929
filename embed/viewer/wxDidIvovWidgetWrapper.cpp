/*
 * Creates the viewer's top widget inside a host's container, divides the host's area between it
 * and a command logger or control panel, and decides when changed settings are written to the
 * configuration file. defineStyle fills the configuration that create then hands to the top
 * widget, so it belongs before create. The pointer explorer_ steers much of the rest: it is null
 * before create and after deleteExplorer, and methods that need the viewer then do nothing or give
 * a fixed answer. Messages, progress and opened files travel the other way, from the viewer to the
 * host, as queued notifications. deleteExplorer takes everything down in an order that keeps the
 * top widget alive until its users are gone.
 */
#include "embed/viewer/wxDidIvovWidgetWrapper.h"

#include <algorithm>
#include <exception>

#include "base/cBaseData.h"
#include "base/cBaseInfoCommon.h"
#include "embed/viewer/wxDidIvovCommandLogger.h"
#include "embed/viewer/wxDidIvovControlPanel.h"
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/framework/oxDialogBoxes.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"
#include "waveform/tables/cCsvFileComparison.h"

using namespace zeruZarurereActionNumber;

namespace {

// The two numbers of this build of the embedded viewer.
constexpr int wrapperBuildMajor = 45;
constexpr int wrapperBuildMinor = 1;
constexpr int wrapperRevision = 6;
// The smallest side of a top-level viewer window.
constexpr int wrapperMinimumWindowSide = 100;

}  // namespace

wxDidIvovWidgetWrapper::wxDidIvovWidgetWrapper(int x, int y, int width, int height, const char*, const char*,
                                               const std::string& toolkit)
    : x_(x), y_(y), width_(width), height_(height), toolkit_(toolkit) {
  // The cast picks the host-record overload; a bare nullptr would fit the plug-in table overload
  // just as well and not compile.
  registerCallback(static_cast<const _ox_didivov_callback_type*>(nullptr));
  // Buffering starts before the first message, so the start message is held until create has a
  // viewer to show it.
  logger().enableBuffer();
  logger().infoMsg(startMessage());
}

wxDidIvovWidgetWrapper::~wxDidIvovWidgetWrapper() {
  // The worker runs on this object and may use the socket, so it is ended before the socket is
  // closed and the members go.
  stopWorkerThread();
  socket_.close();
  if (logger().getLoggerCallBack() != nullptr && explorer_ == nullptr) logger().setLoggerCallBack(nullptr);
}

// With toolkit "GTK" this gives "DidIvov Widget starts (build #45-1 svn 6 toolkit GTK level 0)".
// The constructor calls it, which works because toolkit_ is already set in the initialiser list.
std::string wxDidIvovWidgetWrapper::startMessage() const {
  return "DidIvov Widget starts (build #" + std::to_string(wrapperBuildMajor) + "-" +
         std::to_string(wrapperBuildMinor) + " svn " + std::to_string(wrapperRevision) + " toolkit " + toolkit_ +
         " level 0)";
}

uint32_t wxDidIvovWidgetWrapper::getInstanceIdentity() const {
  // The pointer goes through uintptr_t because it cannot be cast directly to a narrower integer on
  // a 64-bit platform. An address of 0x7f1234567890 gives 0x34567890.
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(&configuration_));
}

// ---------------------------------------------------------------- creation

void wxDidIvovWidgetWrapper::create(GtkWidget* parent) {
  if (explorer_ != nullptr || parent == nullptr) {
    logger().errorMsg("DidIvov Widget has already been created.");
    return;
  }
  // If the widget's constructor throws, explorer_ is still null and create may be called again. If
  // a later step such as startup throws, explorer_ is already set and a further call is refused.
  try {
    explorer_ = new wxZeruZarurereWidgetImpl(root_, parent, configuration_, *this, x_, y_, width_, height_);
    // Set before startup, so that what the viewer logs while starting already reaches it.
    logger().setLoggerCallBack(explorer_);
    libraryPath_ = ox3::cBaseData::getLibaryPath();
    // The executable's path stands in when the library's own path cannot be told.
    if (libraryPath_.empty()) libraryPath_ = ox3::cBaseInfoCommon::getExecutablePath();
    configuration_.executableFileLocation = libraryPath_;
    explorer_->setApplicationBusy(true);
    explorer_->setFlagEnableReload(false);
    explorer_->startup();
    // A viewer that does not read the stored settings starts from its
    // defaults and its create flags: what its host changes from there is
    // what its end lays over the file. One that reads them (create flag
    // 64) starts from the file with its create flags over it, and writes
    // back what its host changes from there, never what the flags chose.
    if (configuration_.saveAutomatically || !configuration_.confLoaded) configuration_.noteStartedRecords();
    logger().disableBuffer();
  } catch (const std::exception&) {
    logger().errorMsg("DidIvov Widget creation failed.");
  }
}

// For example 70 is 64 + 4 + 2: stored configuration, notebook with tabs and tool bar on top. The
// clear bits then mean a permanent left side bar and no menu bar.
void wxDidIvovWidgetWrapper::defineStyle(int flags) {
  defineStyle((flags & 1) != 0, (flags & 4) != 0, (flags & 2) != 0, (flags & 64) != 0, (flags & 8) != 0,
              (flags & 16) != 0, (flags & 32) != 0);
}

void wxDidIvovWidgetWrapper::defineStyle(bool noCommandLine, bool notebookWithTabs, bool toolBarTop,
                                         bool useStoredConfiguration, bool temporarySideBar, bool menuBar, bool) {
  configuration_.confFileLocation = ox3::getConfigFileName(std::string(), std::string());
  configuration_.saveAutomatically = useStoredConfiguration;
  // A clear flag overrides the file just as a set one does, since every assignment below runs in
  // either case. Flags of 64 alone read the file and then still put the tool bar into the side bar
  // and turn tabs and menu bar off.
  if (useStoredConfiguration) configuration_.loadFromConfig(logger());
  configuration_.noCommandLineMode = noCommandLine;
  auto& bars = configuration_.sideBarSettings;
  bars.toolbarStyle =
      toolBarTop ? sidebarWidgetConfiguration::toolbar_permanent_top : sidebarWidgetConfiguration::toolbar_in_sidebar;
  configuration_.useNotebookWithTabs = notebookWithTabs;
  bars.sidebarStyle = temporarySideBar ? sidebarWidgetConfiguration::sidebar_temporary_left
                                       : sidebarWidgetConfiguration::sidebar_permanent_left;
  bars.showMenuBar = menuBar;
}

// ---------------------------------------------------------------- geometry

void wxDidIvovWidgetWrapper::resizeManagedWidget(int x, int y, int width, int height) {
  if (explorer_ == nullptr) return;
  // The lower window gets the remainder, so an odd height loses no pixel: of 401 the viewer takes
  // 200, and the window below starts at y + 200 with a height of 201.
  const int half = height / 2;
  bool below = false;
  if (controlPanel_ != nullptr && flagControlPanelShown_) {
    controlPanel_->resizeWidget(x, y + half, width, height - half);
    below = true;
  }
  if (commandLogger_ != nullptr && flagCommandLoggerShown_) {
    commandLogger_->resizeWidget(x, y + half, width, height - half);
    below = true;
  }
  // Without a window below, the viewer takes the full height again, which is how hiding the panel
  // or the logger gives its space back.
  explorer_->resizeWidget(x, y, width, below ? half : height);
}

void wxDidIvovWidgetWrapper::getManagedWidgetPositionAndSize(int& x, int& y, int& width, int& height) const {
  if (explorer_ == nullptr) {
    x = y = 0;
    width = height = 1;
    return;
  }
  // Undoes the split of resizeManagedWidget: position and width are the viewer's own, and the
  // height of a window shown below is added, so 200 and 201 make 401 again.
  explorer_->getWidgetPositionAndSize(x, y, width, height);
  if (controlPanel_ != nullptr && flagControlPanelShown_) {
    int panelWidth = 0, panelHeight = 0;
    controlPanel_->getWidgetSize(panelWidth, panelHeight);
    height += panelHeight;
  }
  if (commandLogger_ != nullptr && flagCommandLoggerShown_) {
    int loggerWidth = 0, loggerHeight = 0;
    commandLogger_->getWidgetSize(loggerWidth, loggerHeight);
    height += loggerHeight;
  }
}

void wxDidIvovWidgetWrapper::showCommandLogger(GtkWidget* parent, bool show) {
  int x = 0, y = 0, width = 1, height = 1;
  // The area is measured before a flag changes. If the control panel is being replaced by the
  // logger, its height must still be counted here, or the area would shrink to the viewer's half
  // and be halved again below.
  getManagedWidgetPositionAndSize(x, y, width, height);
  if (show) {
    if (commandLogger_ == nullptr) {
      commandLogger_ = std::make_unique<wxDidIvovCommandLogger>(root_, parent, *this);
      commandLogger_->create();
    }
    commandLogger_->showWidget();
    // Set only once the logger exists and is shown, and cleared before it is hidden, because
    // commands on other threads write to the logger while the flag is set.
    flagCommandLoggerShown_ = true;
  } else if (commandLogger_ != nullptr) {
    flagCommandLoggerShown_ = false;
    commandLogger_->hideWidget();
  }
  // The panel gives way even when show is false, so after such a call the viewer has the area to
  // itself.
  if (controlPanel_ != nullptr) {
    flagControlPanelShown_ = false;
    controlPanel_->hideWidget();
  }
  resizeManagedWidget(x, y, width, height);
}

void wxDidIvovWidgetWrapper::showControlPanel(GtkWidget* parent, bool show) {
  int x = 0, y = 0, width = 1, height = 1;
  // Measured first for the same reason as in showCommandLogger.
  getManagedWidgetPositionAndSize(x, y, width, height);
  if (show) {
    if (controlPanel_ == nullptr) {
      controlPanel_ = std::make_unique<wxDidIvovControlPanel>(root_, parent, *this);
      controlPanel_->create();
      // Brings the new panel's check box in line with the menu bar as it stands; without a viewer
      // or a menu bar the box is cleared. This happens only when the panel is built, not on later
      // shows.
      controlPanel_->checkMenuBarCheckBox(explorer_ != nullptr && explorer_->menuBar != nullptr &&
                                          explorer_->menuBar->getFlagShown());
    }
    controlPanel_->showWidget();
    flagControlPanelShown_ = true;
  } else if (controlPanel_ != nullptr) {
    flagControlPanelShown_ = false;
    controlPanel_->hideWidget();
  }
  if (commandLogger_ != nullptr) {
    flagCommandLoggerShown_ = false;
    commandLogger_->hideWidget();
  }
  resizeManagedWidget(x, y, width, height);
}

void wxDidIvovWidgetWrapper::destroyControlPanel() {
  if (controlPanel_ == nullptr) return;
  flagControlPanelShown_ = false;
  // Fetched before the panel goes and used afterwards only as an address to compare, never
  // followed.
  const void* page = controlPanel_->getCallbacksPage();
  controlPanel_.reset();
  // Once the viewer left the registry the page cannot take its record back
  // through the C interface; no call-back may reach the page afterwards.
  bool pageHoldsRecord = false;
  // During a delivery this thread already holds the call-back lock, which is not recursive, so the
  // record is read without taking it. A record waiting for the end of the delivery has to be
  // checked too, or it would be installed after the page has gone.
  if (deliveringOnThisThread()) {
    pageHoldsRecord = callBacks_.user_data == page || (pendingCallBacks_ && pendingCallBacks_->user_data == page);
  } else {
    // The lock covers the comparison only and is released before registerCallback runs.
    ox3::cOxScopedLock lock(callBackLock_);
    pageHoldsRecord = callBacks_.user_data == page;
  }
  // Without the null test, a host record with null user_data would match a missing page and be
  // cleared.
  if (page != nullptr && pageHoldsRecord) {
    const _ox_didivov_callback_type empty{};
    registerCallback(&empty);
  }
}

bool wxDidIvovWidgetWrapper::checkTopWindowWH(int& width, int& height) const {
  // Both sides must be -1 for the stored size. A size of -1 by 300 goes on to the minimum and
  // becomes 100 by 300, while 640 by 480 stays as it is and answers false.
  if (width == -1 && height == -1) {
    width = configuration_.mWindowWidth;
    height = configuration_.mWindowHeight;
    return true;
  }
  bool changed = false;
  for (int* side : {&width, &height})
    if (*side < wrapperMinimumWindowSide) {
      *side = wrapperMinimumWindowSide;
      changed = true;
    }
  return changed;
}

void wxDidIvovWidgetWrapper::saveTopLevelWindowDimensions(int width, int height) {
  if (!configuration_.saveAutomatically) return;
  configuration_.setWindowDimensions(width, height);
  saveConfigurationInThread();
}

// No thread is started here: the viewer's save timer is, and only when one of the three change
// marks is set.
void wxDidIvovWidgetWrapper::saveConfigurationInThread() {
  if (explorer_ == nullptr || !configuration_.saveAutomatically) return;
  if (configuration_.getFlagConfigChanged() || configuration_.wxExplorerConfigurationBasic::mFlagChanged || configuration_.mFlagWindowChanged)
    explorer_->startSaveToConfigurationTimer(false);
}

bool wxDidIvovWidgetWrapper::markStoredConfigurationChanged() {
  if (explorer_ == nullptr || !configuration_.saveAutomatically || flagExiting_) return false;
  // A file there that could not be read is never written over unasked.
  if (!configuration_.confLoaded && configuration_.confFileExisted) return false;
  // An option command changes a value and marks nothing: the records tell.
  if (!configuration_.checkChangedSinceNoted()) return false;
  // All three marks are set together so that the save writes each record, not just the one an
  // earlier change had marked.
  configuration_.setFlagConfigChanged(true);
  configuration_.recordChanged = true;
  configuration_.browserConfiguration.mFlagToBeSaved = true;
  return true;
}

void wxDidIvovWidgetWrapper::saveStoredConfigurationLater() {
  if (!root_.compareThreadId()) {
    // The configuration belongs to the GUI thread, which looks once it
    // runs its main loop.
    if (explorer_ != nullptr && configuration_.saveAutomatically) explorer_->startNotificationTimerFromThread();
    return;
  }
  if (markStoredConfigurationChanged()) explorer_->startSaveToConfigurationTimer(false);
}

int wxDidIvovWidgetWrapper::saveStoredConfigurationNow() {
  // Success also covers the cases where nothing is written: no viewer, automatic saving off, an
  // exit under way, an unreadable file or no change.
  if (!markStoredConfigurationChanged()) return ox_wp_ok;
  return configuration_.saveToConfig(logger()) ? ox_wp_ok : ox_wp_error;
}

void wxDidIvovWidgetWrapper::activateCloseButton(bool active) {
  // An unchanged value returns early and spares the viewer a configuration update. A new one is
  // kept even without a viewer.
  if (active == flagPageCloseButton_) return;
  flagPageCloseButton_ = active;
  if (explorer_ != nullptr) explorer_->configurationChanged();
}

void wxDidIvovWidgetWrapper::setFocusToExplorer() {
  if (explorer_ != nullptr) explorer_->setFocusToWidget();
}

// ---------------------------------------------------------------- closing

bool wxDidIvovWidgetWrapper::checkIfApplicationCanExit() {
  if (flagExiting_ || explorer_ == nullptr) return true;
  // The answer comes back in the action itself: handled means that something blocks the exit.
  wxZeruZarurereAction ask(true, act_query_editor_blocks_exit);
  explorer_->executeAction(ask);
  return !ask.handled;
}

void wxDidIvovWidgetWrapper::applicationCloses() {
  // The viewer closes first and the change marks are read afterwards, so that a change marked
  // while it closes is still saved.
  if (explorer_ != nullptr) explorer_->applicationCloses();
  const bool changed =
      configuration_.getFlagConfigChanged() || configuration_.wxExplorerConfigurationBasic::mFlagChanged || configuration_.mFlagWindowChanged;
  if (!configuration_.saveAutomatically || !changed) return;
  // A file that exists but could not be read would lose what it held.
  const bool loadingFailed = !configuration_.confLoaded && configuration_.confFileExisted;
  if (!loadingFailed) {
    configuration_.saveToConfig(logger());
    return;
  }
  if (explorer_ == nullptr) return;
  oxDialogBoxes::cMessageBoxDialogData box;
  box.title = "Save Configuration File";
  box.text = "The configuration file was not loaded at startup. Do you want to save it nevertheless ?";
  // Only an answer of 1 saves; starting from -1, a dialog that ends without a choice leaves the
  // file untouched.
  box.answer = -1;
  if (explorer_->showModalMessageBoxDialog(box) && box.answer == 1) configuration_.saveToConfig(logger());
}

void wxDidIvovWidgetWrapper::deleteExplorer() {
  if (explorer_ == nullptr) return;
  // The worker's job uses the top widget and the command logger, so it has to end before either
  // goes.
  stopWorkerThread();
  // Its GtkFixed lives in the host's container, which may not outlive this.
  flagCommandLoggerShown_ = false;
  commandLogger_.reset();
  destroyControlPanel();
  // Needs explorer_ still in place, both to close the viewer and to be able to ask about a file
  // that was not loaded.
  applicationCloses();
  // The logger lives on in this object, so it must let go of the viewer before the viewer is
  // deleted.
  if (logger().getLoggerCallBack() == explorer_) logger().setLoggerCallBack(nullptr);
  delete explorer_;
  // From here on the other methods take their path without a viewer, and a second call returns at
  // once.
  explorer_ = nullptr;
}

// ---------------------------------------------------------------- relays

bool wxDidIvovWidgetWrapper::zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& format,
                                                                 const std::string& text) {
  std::string message = format;
  // Only the first "%%" is replaced: "Opened %%" with "a.csv" becomes "Opened a.csv". A format
  // without the mark goes out as it is, and text is then not used.
  if (const size_t at = message.find("%%"); at != std::string::npos) message.replace(at, 2, text);
  pushNotification({ox_didivov_notify_status_bar_message, message, severity});
  return true;
}

bool wxDidIvovWidgetWrapper::zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail,
                                                            unsigned percent, bool) {
  // As the viewer's own bar shows it: the file's name in its place.
  std::string message = text;
  if (const size_t at = message.find("%%"); at != std::string::npos) message.replace(at, 2, detail);
  // The percentage travels in the notification's value field, where a status bar message carries
  // its severity.
  pushNotification({ox_didivov_notify_progress_message, message, percent});
  return true;
}

void wxDidIvovWidgetWrapper::handleLogMsg(unsigned level, const std::string& text) {
  pushNotification({ox_didivov_notify_logger_message, text, level});
}

// Only level and text are passed on; the third argument is dropped.
void wxDidIvovWidgetWrapper::messageLoggerVirtualLogMsg(unsigned level, const std::string& text,
                                                        const std::string&) {
  handleLogMsg(level, text);
}

void wxDidIvovWidgetWrapper::handleFileOpened(const std::string& fileName) {
  pushNotification({ox_didivov_notify_file_opened, fileName, 0});
}

// ---------------------------------------------------------------- services

void wxDidIvovWidgetWrapper::executeAction(wxZeruZarurereAction& action) {
  // Without a viewer the action is left as the caller filled it, so its handled flag does not
  // change.
  if (explorer_ != nullptr) explorer_->executeAction(action);
}

ox3::cOxWaveformParserInterface* wxDidIvovWidgetWrapper::getWaveformParserPtr() {
  // The pointer leads into the top widget, so it must not be used after deleteExplorer.
  return explorer_ != nullptr ? &explorer_->parserInterface : nullptr;
}

int wxDidIvovWidgetWrapper::registerCallback(const _ox_wp_plugin_functions_type* table) {
  return explorer_ != nullptr && explorer_->registerDataPlugin(table) ? 0 : 1;
}

int wxDidIvovWidgetWrapper::unregisterCallback(const _ox_wp_plugin_functions_type* table) {
  return explorer_ != nullptr && explorer_->unregisterDataPlugin(table) ? 0 : 1;
}

bool wxDidIvovWidgetWrapper::checkIfWeAreInTheMainThread() const {
  return explorer_ != nullptr && root_.compareThreadId();
}

int wxDidIvovWidgetWrapper::compareCsvFiles(const std::string& file1, const std::string& file2) {
  ox3::cCsvFileComparison comparison;
  switch (comparison.compareFiles(file1, file2)) {
    case ox3::rc_ok: return 0;
    case ox3::rc_file_not_found: return 2;
    // Any other result counts as a difference, including a failure that is not a missing file.
    default: return 1;
  }
}

void wxDidIvovWidgetWrapper::registerPlugin(const ox_didivov_gtk_plugin_type* plugin) {
  if (plugin == nullptr) return;
  wxZeruZarurerePluginConfiguration entry(*plugin);
  // A plug-in made for another toolkit or host is still listed.
  entry.retrieveInformationOnPlugin();
  configuration_.plugins.push_back(entry);
  // The new entry is the last one, so its index is the size less one: with two plug-ins there
  // before, it is 2. A plug-in registered before create is only kept in the configuration, which
  // create hands to the viewer.
  if (explorer_ != nullptr) explorer_->newPluginRegistered(unsigned(configuration_.plugins.size() - 1));
}
