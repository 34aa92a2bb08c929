#ifndef OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H
#define OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H

#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "base/cExceptions.h"
#include "base/cOxLoggerCallBack.h"
#include "base/cOxMutex.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/curves/wxDataFileCurveDescription.h"
#include "viewer/shell/wxZeruZarurereBars.h"
#include "viewer/shell/wxZeruZarurereLauncher.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

class cOxStdOutputTerminal;
struct _ox_wp_plugin_functions_type;
namespace ox3 {
class cCurvePlotParser;
}

// The waveform viewer as one widget inside the program that embeds it. It
// owns the open files (`dataFile`, whose mutex is the lock of the open
// files), the worker that parses and reloads them, the notebook of pages,
// the bars, the side bar and the status bar, and it is the last link of
// the viewer's chain of owners: only it calls the host.
//
// Threads: everything runs on the GUI thread except the worker's jobs and
// the "FromThread" entry points, which only store under a lock and raise a
// thread event. Locks, outermost first: dataFile.mutex, waitMutex,
// progressMutex, interruptMutex. The GUI thread never takes
// dataFile.mutex and only tries progressMutex; it keeps its own readers
// of the open files away from a running job through the ready state.
//
// Ready: flagReloadEnabled and flagQueueReleased both set; only then do
// queued commands run and changed files get reloaded. Busy (the
// configuration's applicationBusy) is what the user sees.
//
// The configuration and the host outlive the widget. On destruction the
// worker is told to stop (interrupt flag) and joined before any child
// widget goes, so a running job never logs into a destroyed page.
class wxZeruZarurereWidgetImpl : public gtkOxWidget,
                                 public wxZeruZarurereWidgetVirtual,
                                 public wxCustomStatusBarVirtual,
                                 public wxDataFileCurveDescription,
                                 public wxZeruZarurereBars,
                                 public ox3::cOxFileLogger {
 public:
  // Timer ids and the events raised on the widget itself.
  static constexpr long timerReloadCheck = 11107;
  static constexpr long timerWait = 11108;
  static constexpr long timerLoadConfiguration = 11109;
  static constexpr long timerSaveConfiguration = 11110;
  static constexpr long timerClearGarbage = 11112;

  wxZeruZarurereWidgetImpl(gtkApplicationRoot& root, GtkWidget* parent, wxZeruZarurereConfiguration& configuration,
                           wxZeruZarurereWidgetVirtual& host, int x, int y, int width, int height);
  ~wxZeruZarurereWidgetImpl() override;
  wxZeruZarurereWidgetImpl(const wxZeruZarurereWidgetImpl&) = delete;
  wxZeruZarurereWidgetImpl& operator=(const wxZeruZarurereWidgetImpl&) = delete;

  // ---- life cycle
  // Makes the viewer busy and runs the start-up job; the host calls it
  // once, right after construction.
  void startup();
  // Once: stops the timers, closes every file and page, empties dataFile.
  void applicationCloses();
  void on_destroy() override { applicationCloses(); }

  // ---- layout
  void createNotebook();
  void createToolBar();
  void createSideBar();
  void setMinSizesForSizer(bool);
  void onSizeImpl();
  void on_size(int, int) override { onSizeImpl(); }
  void on_childWidgetInserted() override { raiseSideBar(); }
  void redrawStatusBar();
  bool checkIfBrowserIsShown() const { return browser != nullptr; }
  // Action 69 to every page.
  void redraw();
  // The notebook that exists (the one with tabs first), or null.
  wxZeruZarurereViewerNotebook* notebook() const;

  // ---- ready and busy state
  void setApplicationBusy(bool busy);
  bool checkIfReloadCanBeEnabled();
  // Whether the widget is, or is about to become, ready.
  bool setFlagEnableReload(bool enable);
  void enableReloadImpl();
  void disableReloadImpl() { flagReloadEnabled = flagQueueReleased = false; }
  void zeruZarurereVirtualSetApplicationBusy(bool busy, bool flag) override { setApplicationBusyImpl(busy, flag); }
  void setApplicationBusyImpl(bool busy, bool);
  void zeruZarurereVirtualDisableInteractiveMode(bool disable) override;
  void on_contextMenuShown(bool shown) override { setFlagEnableReload(!shown); }
  void setNocliMode(bool on);

  // ---- status bar, progress and host
  bool statusBarMessage(unsigned severity, const std::string& text, const std::string& detail);
  bool logProgress(const std::string& text, const std::string& detail, unsigned percent, bool interruptButton);
  // Any thread.
  bool statusBarMessageFromThread(unsigned severity, const std::string& text, const std::string& detail);
  bool logProgressFromThread(const std::string& text, const std::string& detail, unsigned percent,
                             bool interruptButton);
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& text,
                                           const std::string& detail) override;
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool interruptButton) override;
  // Any thread: the status bar's thread-safe message only.
  bool zeruZarurereVirtualStatusBarMessageFromThread(unsigned severity, const std::string& text,
                                                     const std::string& detail) override;
  // Any thread: stored under progressMutex, shown by the GUI thread
  // (thread event 2278); only the last value stored before is shown.
  bool zeruZarurereVirtualLogProgressFromThread(const std::string& text, const std::string& detail,
                                                unsigned percent, bool interruptButton) override;
  void logProgressFromThreadImpl();
  void zeruZarurereVirtualActivateStatusBar(bool active) override;
  void customStatusBarVirtualGetParentWindowDimension(int& width, int& height) override {
    getWidgetSize(width, height);
  }
  void customStatusBarVirtualGetParentWindowPosition(int&, int&) override {}
  void zeruZarurereVirtualSetBrowserActive(bool active) override;
  bool zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(_ox_wp_access_functions_type& table) override {
    return host.zeruZarurereVirtualCallBackGetWaveformParserCallbackFunctions(table);
  }
  bool zeruZarurereVirtualOnKeyDown(oxSystemSettings::key_code_type code, const std::string& text) override {
    return on_keyDown(code, text);
  }
  bool zeruZarurereVirtualOnKeyUp(oxSystemSettings::key_code_type code, const std::string& text, bool f) override {
    return on_keyUp(code, text, f);
  }
  bool on_keyUp(oxSystemSettings::key_code_type, const std::string&, bool) override { return true; }
  bool on_idle() override { return false; }
  void zeruZarurereVirtualSetCursorPosition(const std::string&) override {}
  void zeruZarurereVirtualPlotWindowActive(zeruZarurereWidgetVirtual::window_type kind) override;
  void curvePropertiesChanged() override { redraw(); }

  // ---- logging (the thread that logs)
  void loggerCallBackVirtualLogMessage(unsigned severity, const std::string& text) override;
  void loggerCallBackVirtualCout(const std::string&) override {}
  void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) override;
  bool loggerCallBackVirtualCheckActionIsInterrupted() override;
  void logMessageToTerminalImpl();

  // ---- worker thread and file jobs
  void parseFileInThread(std::string name);
  void parseFileInThreadImpl(std::string name);
  void setParserOptions(ox3::cCurvePlotParser& parser, bool);
  void loadCurvesToClipBoardInThread();
  void reloadMarkedFilesInThread(bool);
  void reloadMarkedFilesImpl(bool);
  void reloadMarkedFilesNotInThread(bool);
  void reloadFileInThread(const std::string& name, const std::string& second);
  void zeruZarurereVirtualPlotClipboardCurvesInActiveWindow() override;
  // Not the GUI thread: opens one file and waits for its parse result.
  ox3::returnCode openSingleFileThread(const std::string& name);
  // Any thread: the host has notifications to deliver (thread event 2289).
  void startNotificationTimerFromThread() { insertThreadEvent(2289); }
  void on_threadEvent(long id) override;
  void on_commandEvent(long id) override;
  void on_timerEvent(long id) override;

  // ---- opening, reloading and closing files
  void addToFilesToOpen(const std::string& name);
  void addToFilesToOpen(const std::list<std::string>& names);
  void checkForToFilesToOpen(bool first);
  void openFile(const std::string& name);
  void reopenSingleFile(const std::string& name) { openFile(name); }
  void openFiles(const std::list<std::string>& names);
  void reopenFiles(const std::list<std::string>& names) { openFiles(names); }
  // Asks the host to open files (action 178).
  void openFile();
  void openFileDialog();
  ox3::returnCode openSingleFile(std::string name);
  void reloadAll();
  void reloadMarkedFiles();
  void zeruZarurereVirtualReloadAllFiles() override { reloadAll(); }
  void timerNotification();
  void redrawAfterReload();
  void closeAll() { insertCommandEvent(2281); }
  void closeAllImpl();
  void closeAllThatIsMarked(bool closeEmptiedPages, bool sectionsChanged);
  void closeMarkedFiles();
  void zeruZarurereVirtualCloseMarkedSections() override;
  // The browser panel is an empty page: these forwards have nothing to do.
  void updateBrowserAfterReload() {}
  void closeSectionInBrowser(ox3::cCurvePlotDataSection&) {}
  void closeFileInBrowser(ox3::cFileDbSupport&) {}
  void updateBrowserSection(ox3::cCurvePlotDataSection&) {}
  void appendNewSectionsToBrowser() {}
  void updateBrowser() {}

  // ---- actions and keys
  void executeAction(wxZeruZarurereAction& action);
  void zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) override;
  bool on_keyDown(oxSystemSettings::key_code_type code, const std::string& typedText) override;
  void executeActionInNotebook(wxZeruZarurereAction& action);
  void newTab(zeruZarurereWidgetVirtual::window_type kind);
  bool newTabInteractive(zeruZarurereWidgetVirtual::window_type kind, const std::string& name,
                         std::string& createdName);
  void showColourDialog(wxZeruZarurereAction& action);
  bool registerDataPlugin(const _ox_wp_plugin_functions_type* table);
  bool unregisterDataPlugin(const _ox_wp_plugin_functions_type* table);
  // The key text of a key press: "Left" ... "Esc", "" for Return, else the
  // typed text after "Shift+", "Alt+" and "Ctrl+" as held.
  static std::string keyText(oxSystemSettings::key_code_type code, const std::string& typedText, bool shift,
                             bool alt, bool ctrl);

  // ---- configuration
  void configurationChanged();
  void guiConfigurationChanged(bool force);
  void configurationChangedMeasurements() {}
  void updateConfigurationGrid();
  void insertConfigurationChangedEvent() { insertThreadEvent(2279); }
  void startSaveToConfigurationTimer(bool force);
  void handleSaveConfigurationTimerEvent();
  void handleLoadConfigurationTimerEvent();
  // The layout rebuild of option changes.
  void rebuildLayout();

  // ---- the command language's share (a source file of its own)
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  // Runs the queued commands in order while commands are enabled and no
  // "wait" runs; a nested call does nothing. File reads are synchronous.
  void emptyCommandQueue();
  // The dispatcher (GUI thread): queues the command while the viewer is
  // busy or waiting (27) or runs its handler: 0 done, 3 failed, 27 queued
  // or an asynchronous read started, else a synchronous read's own code.
  // Results go to command.returnValues; a queued command's are lost.
  int executeCommandImpl(wxZeruZarurereCommand& command, bool asyncFileRead);
  // GUI thread: records the command (once), runs it and keeps any result
  // but 27 for "get_status".
  int executeCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // Any thread: off the GUI thread the command is handed over and the
  // caller blocks until it has run; command then holds the record as it
  // was after execution. Never 18.
  int executeCommandFromThread(wxZeruZarurereCommand& command, bool asyncFileRead);
  // GUI thread (thread event 2274): runs the handed-over command, if any.
  void executeCommandFromThreadImpl();
  // The default road: the command as an action to executeAction; 3 unless
  // handled.
  int executeCommandAsAction(wxZeruZarurereCommand& command);
  // A "wait" time in whole milliseconds: 0 for no wait, the largest count
  // for a time past it.
  static unsigned long long waitDelayMs(double seconds);

  // ---- members
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& host;
  cOxStdOutputTerminal* stdOutTerminal = nullptr;
  bool flagStdOutTerminal = true;
  bool flagStartupDone = false;
  bool flagInteractive = true;
  bool flagBrowserActive = false;
  ox3::cCurvePlotDataFile dataFile;
  ox3::cOxWaveformParserInterface parserInterface{dataFile};
  zeruZarurereWidget::wxZeruZarurereLauncher launcher;
  ox3::cOxCondition jobDoneCondition;
  ox3::cOxMutex waitMutex{"ZeruZarurere::wait"};
  bool flagEmptyingQueue = false;
  ox3::cOxMutex terminalMutex;
  std::vector<std::string> terminalLines;
  ox3::cOxCondition commandCondition;
  ox3::cOxMutex commandMutex{"ZeruZarurere::cmdFromThread"};
  wxZeruZarurereCommand commandFromThread;
  // 18 while the handed-over command waits, then its result; under
  // commandMutex.
  int handOverStatus = 0;
  bool handOverAsync = false;
  // Serialises the threads that hand over commands.
  std::mutex handOverCallerMutex;
  std::list<std::string> filesToOpen;
  uint32_t filesInBatch = 0;
  std::string currentFile;
  ox3::returnCode jobResult = ox3::rc_ok;
  ox3::returnCode lastStatus = ox3::rc_ok;
  std::list<std::string> reloadedFiles;
  bool flagReloadEnabled = true;
  bool flagQueueReleased = true;
  bool flagWaiting = false;
  std::list<wxZeruZarurereCommand> commandQueue;
  std::string lastCreatedPageName;
  ox3::cOxMutex progressMutex{"ZeruZarurere::queueProgress"};
  uint32_t progressPercent = 0;
  bool flagProgressInterrupt = false;
  std::string progressText;
  std::string progressDetail;
  ox3::cOxMutex interruptMutex;
  bool flagActionInterrupted = false;
  int importCounter = 1;

 private:
  void handleParseResult();
  int runRecordedCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  int dispatchCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // The file, section and curve-data commands; -1 for any other number.
  int executeFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  void handleClipboardLoadResult();
  void handleReloadResult();
  void handleStartup();
  bool startJob(unsigned job, const std::string& fileName = std::string(), const std::string& second = std::string());
  void curveAction(wxZeruZarurereAction& action);
  void setLogFileName(wxZeruZarurereAction& action);
  void startReloadTimer();
  // Stops the worker before anything it reports to goes away.
  void stopWorker();
  bool childrenBuilt_ = false;
  // From the first name of an opening batch to its last result.
  bool batchRunning_ = false;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H
