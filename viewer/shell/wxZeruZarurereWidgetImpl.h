#ifndef OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H
#define OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/shell/wxReloadReasons.h"
#include "viewer/shell/wxZeruZarurereLauncher.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"

class cCommandCalculator;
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
  // Thread events: what a worker (or any thread) hands to the GUI thread.
  static constexpr long threadParseResult = 2262;
  static constexpr long threadBusy = 2267;
  static constexpr long threadReloadEnabled = 2268;
  static constexpr long threadClipboardLoaded = 2270;
  static constexpr long threadFileReloaded = 2271;
  static constexpr long threadMarkedFilesReloaded = 2272;
  static constexpr long threadRunHandedOver = 2274;
  static constexpr long threadLogProgress = 2278;
  static constexpr long threadConfigurationChanged = 2279;
  static constexpr long threadLogToTerminal = 2280;
  static constexpr long threadStartup = 2283;
  static constexpr long threadNotificationsDue = 2289;
  // Command events: what the widget defers to its own event loop.
  static constexpr long eventRebuildLayout = 2273;
  static constexpr long eventCloseConfiguration = 2275;
  static constexpr long eventEnableReload = 2277;
  static constexpr long eventLogProgress = 2278;
  static constexpr long eventCloseAll = 2281;
  static constexpr long eventRemoveTextEditor = 2284;
  static constexpr long eventExitConfirmed = 2285;
  static constexpr long eventCloseTextEditorAsking = 2286;
  static constexpr long eventEmptyCommandQueue = 2288;
  // The worker's jobs.
  static constexpr unsigned jobParseFile = 0;
  static constexpr unsigned jobLoadClipboardCurves = 3;
  static constexpr unsigned jobReloadMarkedFiles = 4;
  static constexpr unsigned jobReloadFile = 5;
  static constexpr unsigned jobStartup = 6;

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
  // The host ends the session before the thread events of the reads that
  // ended were taken: they are taken now, as those events take them, so
  // that the files they opened are among the recent files the end saves.
  // A job still running is stopped first (the read that has logged its end
  // on its way to the list is waited for; one still reading stops unread).
  void takeEndedParses();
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
  bool checkIfBrowserIsShown() const { return browserPage != nullptr; }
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
  // (threadLogProgress); only the last value stored before is shown.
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
  // The "Std Out" window where the user left it in an earlier run, else in
  // the viewer's lower right corner, clear of its tool bar.
  void placeStdOutTerminal();
  // Its place into the configuration, so that a save keeps it.
  void keepStdOutTerminalPlace();
  // The viewer's session ends ("close 1"): the window goes with it, its
  // place kept.
  void closeStdOutTerminal();

  // ---- worker thread and file jobs
  // On the worker: a job's result event, raised as its last act.
  void raiseJobResult(long event);
  void parseFileInThread(std::string name);
  // parseOneFile, its file and result kept for handleParseResult.
  void parseFileInThreadImpl(std::string name);
  void parseOneFile(std::string name);
  // The configuration's reading options; a file's (forFile) take the
  // page's table separator and date order too.
  void setParserOptions(ox3::cCurvePlotParser& parser, bool forFile);
  void loadCurvesToClipBoardInThread();
  void reloadMarkedFilesInThread(bool);
  void reloadMarkedFilesImpl(bool);
  void reloadMarkedFilesNotInThread(bool);
  // byEvent: the GUI thread takes the result from a thread event (the
  // worker's job); a reload on the GUI thread takes it itself.
  void reloadFileInThread(const std::string& name, const std::string& second, bool byEvent = true);
  void zeruZarurereVirtualPlotClipboardCurvesInActiveWindow() override;
  // Not the GUI thread: opens one file and waits for its parse result.
  ox3::returnCode openSingleFileThread(const std::string& name);
  // Any thread: the host has notifications to deliver (threadNotificationsDue).
  void startNotificationTimerFromThread() { insertThreadEvent(threadNotificationsDue); }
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
  // Asks the host to open files (act_open_file_button).
  void openFile();
  void openFileDialog();
  ox3::returnCode openSingleFile(std::string name);
  void reloadAll();
  void reloadMarkedFiles();
  void zeruZarurereVirtualReloadAllFiles() override { reloadAll(); }
  void timerNotification();
  void redrawAfterReload();
  void closeAll() { insertCommandEvent(eventCloseAll); }
  void closeAllImpl();
  void closeAllThatIsMarked(bool closeEmptiedPages, bool sectionsChanged);
  void closeMarkedFiles();
  void zeruZarurereVirtualCloseMarkedSections() override;
  // What the browser page must follow; nothing without the page.
  void updateBrowserAfterReload();
  void closeSectionInBrowser(ox3::cCurvePlotDataSection& section);
  void closeFileInBrowser(ox3::cFileDbSupport& file);
  void updateBrowserSection(ox3::cCurvePlotDataSection& section);
  void appendNewSectionsToBrowser();
  void updateBrowser();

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

  // ---- GUI and data plug-in libraries (cmd_load_available_plugins,
  // cmd_load_plugin, cmd_unload_plugin)
  // A library path is its identity, exactly as registered. Relative paths
  // are taken beside the executable file location, never the working
  // directory. Each library is tried as a GUI plug-in first, then as a data
  // plug-in; true only when a GUI plug-in was added (or, unregistering,
  // when anything was removed). Only the forms without "Impl" tell the
  // menu bar.
  // Candidates ([lib]ox_plugin_*.so) beside the executable file location;
  // false, silently, when that location does not exist.
  bool registerAvailablePlugins();
  // Candidates of the directory, in the order it lists them.
  bool registerAvailablePlugins(const std::string& directory);
  bool registerPlugin(const std::string& path);
  bool registerPluginImpl(const std::string& path);
  // Pages of the plug-in are closed first (act_find_plugin_menu_id to every
  // page).
  bool unregisterPlugin(const std::string& path);
  bool unregisterPluginImpl(const std::string& path);
  // The path as the plug-in commands take it.
  std::string resolvePluginPath(const std::string& path) const;
  // The key text of a key press: "Left" ... "Esc", "" for Return, else the
  // typed text after "Shift+", "Alt+" and "Ctrl+" as held.
  static std::string keyText(oxSystemSettings::key_code_type code, const std::string& typedText, bool shift,
                             bool alt, bool ctrl);

  // ---- plotting and colourising curves by name (true on success)
  // Curve indices count the section's sweep variables first. Page name
  // "*" tries the active page, then a new one; failures are logged as
  // errors with the names given.
  bool plotCurve(const std::string& sectionName, const std::string& curveName, const std::string& pageName, bool clear,
                 const std::string& fileName);
  bool plotCurveByIndex(const std::string& sectionName, unsigned index, const std::string& pageName, bool clear,
                        const std::string& fileName, const std::vector<unsigned>& sweepPermutation,
                        const std::vector<unsigned>& sweepIndices);
  bool plotCurveByIndex(const std::string& sectionName, unsigned index, const std::string& pageName, bool clear,
                        const std::string& fileName) {
    return plotCurveByIndex(sectionName, index, pageName, clear, fileName, {}, {});
  }
  bool plotCurveByIdAndIndex(unsigned sectionId, unsigned index, const std::string& pageName, bool clear,
                             const std::string& fileName);
  // With highlightOnly the curve is highlighted in every page, not plotted.
  bool plotSpiceNode(const std::string& sectionName, const std::string& nodeName, const std::string& pageName,
                     bool clear, const std::string& fileName, std::string& foundCurveName, bool highlightOnly);
  bool plotSpiceCurrent(const std::string& sectionName, const std::string& deviceName, const std::string& pageName,
                        bool clear, const std::string& fileName, bool highlightOnly);
  bool plotSpiceWildcardNodes(const std::string& sectionName, const std::string& nodePattern,
                              const std::string& pageName, bool clear, const std::string& fileName,
                              bool highlightOnly);
  // Replaces the colourisation list of the curve (colour, lower x, upper
  // x, ...) and redraws every page (act_redraw).
  bool colorizeCurveImpl(ox3::cCurvePlotDataSection* section, unsigned index, const std::vector<double>& colours);
  bool colorizeCurve(const std::string& sectionName, const std::string& curveName, const std::vector<double>& colours);
  bool colorizeCurveByIndex(const std::string& sectionName, unsigned index, const std::vector<double>& colours);
  bool colorizeCurveByIdAndIndex(unsigned sectionId, unsigned index, const std::vector<double>& colours);
  bool colorizeSpiceNode(const std::string& sectionName, const std::string& nodeName, const std::vector<double>& colours,
                         std::string& foundCurveName);
  bool colorizeSpiceCurrent(const std::string& sectionName, const std::string& deviceName,
                            const std::vector<double>& colours);
  bool colorizeSpiceWildcardNodes(const std::string& sectionName, const std::string& nodePattern,
                                  const std::vector<double>& colours);
  void decolorizeAllCurves();

  // ---- the Brevik schematic tool's object lists (the configuration's
  // clipboard holds the link sections and the name conversions)
  // The section a link was ensured with (added to the empty set), or null.
  ox3::cCurvePlotDataSection* findCustomerSpecializationSection();
  // Plots (or with highlightOnly highlights) the curves of the listed
  // objects in every link section. Plot name "" or "*" opens a new page
  // first unless highlightOnly; "." plots into the current page. An
  // "equiv_net" stands in for a net not found, a "connected_net" for a
  // port, pin or instance not found. True when an object was handled.
  bool handlePasteOrDropBrevik(const std::string& description, const std::string& plotName, bool highlightOnly);
  // The same objects coloured: triples of colour, lower and upper x.
  bool colorizeCurveForBrevikSpecialization(const std::string& description, const std::vector<double>& colours);
  // String argument 0 of the action as an object list, plotted.
  bool receivedPasteOrDropBrevik(wxZeruZarurereAction& action, const std::string& plotName);
  // A drop (act_drop_on_notebook, act_drop_on_page, act_drop_on_plot) the
  // host left unhandled, read as an object list under the Brevik
  // specialization; pastes never are.
  bool executeCustomerSpecificActionReceivedPasteOrDrop(wxZeruZarurereAction& action);
  // Classifies act_first_paste_or_drop to act_last_paste_or_drop: kind
  // "drop" or "paste", whether to plot, and the page (the action's plotName
  // for a drop on a page or plot and a paste on a plot; empty for a drop or
  // paste on the notebook; untouched for the two that plot nothing). False
  // for any other number.
  static bool receivedPasteOrDropDefineFlags(wxZeruZarurereAction& action, bool& plotCurves, std::string& plotName,
                                             std::string& kind);
  // A drop at screen position (x, y), handed to the notebook under it.
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;
  // Dropped or pasted text read as a table of waveform data into sections
  // named "<description> <n>"; names receives their complete names. False,
  // the data model unchanged and names empty, for text that is no table.
  bool parseDroppedString(const std::string& text, std::vector<std::string>& names, const std::string& description);

  // ---- curve names, styles and highlighting (calls of pages, plots,
  // browser and measurement panel)
  // The calculator form waveform("<section>","<curve>") of curve k; empty,
  // with "Can't find curve." shown and logged, when there is none.
  std::string getCurveName(ox3::cCurvePlotDataSection* section, unsigned curve) override;
  // The stored style of curve k (of one cut); the default when none.
  wxCurveStyle getCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve);
  wxCurveStyle zeruZarurereVirtualGetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                const std::vector<unsigned>& sweepPermutation,
                                                const std::vector<unsigned>& sweepIndices) override;
  void zeruZarurereVirtualSetCurveStyle(ox3::cCurvePlotDataSection* section, unsigned curve,
                                        const std::vector<unsigned>& sweepPermutation,
                                        const std::vector<unsigned>& sweepIndices, const wxCurveStyle& style) override;
  void computeSectionIdentifiers(const std::string& text, std::list<ox3::cCurvePlotDataSection*>& sections,
                                 std::list<unsigned>& curves) override;
  void zeruZarurereVirtualHighlightCurve(unsigned position, bool imaginaryPart, bool clearOthers) override;
  void zeruZarurereVirtualHighlightCurve(ox3::cCurvePlotDataSection* section, unsigned curve,
                                         const std::vector<unsigned>& sweepIndices, bool clearOthers) override;
  void zeruZarurereVirtualHighlightCurveFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& sweepIndices, bool flag) override;
  void zeruZarurereVirtualClearHighlighting() override;
  void zeruZarurereVirtualClearHighlighting(unsigned position, bool imaginaryPart) override;
  void zeruZarurereVirtualClearCurveHighlighting(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                 const std::vector<unsigned>& sweepIndices, bool all) override;
  void zeruZarurereVirtualClearCurveHighlightingFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                            const std::vector<unsigned>& sweepIndices,
                                                            bool flag) override;
  void zeruZarurereVirtualCurveActivatedFromBrowser(ox3::cCurvePlotDataSection* section, unsigned curve,
                                                    const std::vector<unsigned>& sweepIndices, bool flag) override;
  // The browser hears of highlighting; the host gets act_curve_highlighted,
  // act_curve_unhighlighted or act_curve_activated.
  void zeruZarurereVirtualCurveHighlighted(const wxCurveDescription& curve, bool flag) override;
  void zeruZarurereVirtualCurveUnhighlighted(const wxCurveDescription& curve, bool flag) override;
  void zeruZarurereVirtualCurveActivated(const wxCurveDescription& curve, bool flag) override;
  // act_set_curve_style: the style a plot changed applies to the curve
  // everywhere.
  void executeActionSetCurveStyle(wxZeruZarurereAction& action);
  // The active plot for the measurement panel and the host, when the
  // current page kind allows measurements; nothing without the panel.
  void zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl* plot,
                                                   const std::list<wxSinglePlotWidgetImpl*>& plots) override;
  void zeruZarurereVirtualShowEyePlotProperties(wxEyePlot* plot) override;
  // The two section dialogs (act_iterate_section, act_annotate_section),
  // modal; nothing for a null section.
  void showIterateSectionDialog(ox3::cCurvePlotDataSection* section);
  void showAnnotateSectionDialog(ox3::cCurvePlotDataSection* section);

  // ---- configuration
  void configurationChanged();
  void guiConfigurationChanged(bool force);
  void configurationChangedMeasurements() {}
  void updateConfigurationGrid();
  void insertConfigurationChangedEvent() { insertThreadEvent(threadConfigurationChanged); }
  void startSaveToConfigurationTimer(bool force);
  void handleSaveConfigurationTimerEvent();
  void handleLoadConfigurationTimerEvent();
  // The layout rebuild of option changes.
  void rebuildLayout();

  // The page of that name, or the page showing the plot of that name, has
  // not been laid out on screen yet: it has no pixels for a zoom, a cursor
  // or a picture of it. False when no page answers to the name. GUI
  // thread.
  bool checkPageAwaitsLayout(const std::string& name);

  // A command file run or a dialogue begins: the "add_plot <name> <kind> 0"
  // of its road joins only a page that a command of the run created, never
  // one that stood before (a page of an earlier run). Any thread.
  void forgetPageCreatedLast(wxZeruZarurereCommand::command_road road) {
    pagesToForget.fetch_or(1u << road);
  }
  // The page that the commands of the road made last; empty for none.
  const std::string& pageCreatedLast(wxZeruZarurereCommand::command_road road) const {
    return lastCreatedPageNames[road];
  }

  // ---- the command language's share (a source file of its own)
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;
  // The paste and drop actions (string argument 0 the data, 1 its format name):
  // XML curve lists and command buffers run, file lists are opened; a
  // buffer the viewer cannot read sets forwardToHost. True when taken.
  bool executeActionReceivedPasteOrDrop(wxZeruZarurereAction& action, bool& forwardToHost);
  // Opens the files of the document's sections and, with plotCurves, plots
  // its curves with their annotations into plotName, each as a command
  // through the dispatcher (nothing recorded here). The document's command
  // lines are not run: hasCommandLines tells the caller to pass them on.
  // False when the text is not XML.
  bool executeXmlCommand(const std::string& xml, const std::string& plotName, bool plotCurves,
                         bool& hasCommandLines);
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
  // GUI thread: executeCommand for a command that must not wait behind the
  // queue (the host's end of the session, after which nothing queued runs):
  // its handler runs now, busy viewer or not; no file is read in the
  // background.
  int executeCommandAhead(wxZeruZarurereCommand& command);
  // Any thread: off the GUI thread the command is handed over and the
  // caller blocks until it has run; command then holds the record as it
  // was after execution. Never 18. A GUI thread that does not take the
  // command within handOverPickUpSeconds (it waits itself, or runs a long
  // job) leaves it unrun: 19.
  int executeCommandFromThread(wxZeruZarurereCommand& command, bool asyncFileRead);
  // Any thread: runs job on the GUI thread and returns its result, so that
  // many commands cost one hand-over. Off the GUI thread it takes the
  // command slot and blocks as a handed-over command does. An exception of
  // the standard family in job gives 3; never 18.
  int executeJobFromThread(const std::function<int()>& job);
  // GUI thread (threadRunHandedOver): runs the handed-over command or job, if
  // any.
  void executeCommandFromThreadImpl();
  static constexpr double handOverPickUpSeconds = 15.0;
  // How often a caller that waits for its hand-over looks for a stop.
  static constexpr double handOverStopCheckSeconds = 0.05;
  // Any thread: the end of the viewer's session. A caller waiting for its
  // hand-over (within handOverStopCheckSeconds) and every later one get 19,
  // their command or job left unrun, so that a worker handing over sees
  // its stop rather than wait for a GUI thread that is ending.
  void stopHandOvers();
  // The caller's wait for the GUI thread, under commandMutex; false when
  // the command was not taken in time, or hand-overs were stopped, and is
  // marked as never to run.
  bool awaitHandOver(ox3::cOxScopedLock& lock);
  // The default road: the command as an action to executeAction; 3 unless
  // handled.
  int executeCommandAsAction(wxZeruZarurereCommand& command);
  // A "wait" time in whole milliseconds: 0 for no wait, the largest count
  // for a time past it.
  static unsigned long long waitDelayMs(double seconds);
  // A progress value as a percentage for the status bar: truncated toward
  // zero and clamped to 0 ... 4294967295, NaN 0.
  static unsigned progressPercentOf(double value);

  // ---- members
  wxZeruZarurereConfiguration& configuration;
  wxZeruZarurereWidgetVirtual& host;
  // Its own top-level window, made on the first terminal line; it goes
  // before the widget's children.
  std::unique_ptr<cOxStdOutputTerminal> stdOutTerminal;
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
  // Set in place of commandFromThread by executeJobFromThread; under
  // commandMutex.
  const std::function<int()>* jobFromThread = nullptr;
  // Serialises the threads that hand over commands.
  std::mutex handOverCallerMutex;
  // Set once by stopHandOvers.
  std::atomic<bool> flagHandOversStopped{false};
  std::list<std::string> filesToOpen;
  // The open_file commands whose files are read in the background (GUI
  // thread): one that fails says so by its own text when its read ends.
  std::list<wxZeruZarurereCommand> openFileCommandsPending;
  // The open_file and reload_file commands whose open files are read again
  // in the background, with the file, in the order their reloads started
  // (GUI thread).
  struct pendingReload {
    wxZeruZarurereCommand command;
    std::string file;
  };
  std::list<pendingReload> reloadCommandsPending;
  uint32_t filesInBatch = 0;
  std::string currentFile;
  ox3::returnCode jobResult = ox3::rc_ok;
  std::string jobFailure;  // the last parse's error line, as parsedFile::failure
  std::string jobWarning;  // the last parse's high warning, as parsedFile::warning
  // Each parse's file and result, in the order the parses ended (under
  // waitMutex): the GUI thread handles them later, when a parse of a
  // command or a job may already have changed currentFile and jobResult.
  struct parsedFile {
    std::string name;
    ox3::returnCode result;
    std::string failure;  // the parse's last error line; empty when it logged none
    std::string warning;  // the parse's last high warning; empty when it logged none
  };
  std::deque<parsedFile> parsedFiles;
  ox3::returnCode lastStatus = ox3::rc_ok;
  std::list<std::string> reloadedFiles;
  bool flagReloadEnabled = true;
  bool flagQueueReleased = true;
  bool flagWaiting = false;
  std::list<wxZeruZarurereCommand> commandQueue;
  std::array<std::string, wxZeruZarurereCommand::road_count> lastCreatedPageNames;
  // A bit per road, set from any thread when a run of that road begins; the
  // next "add_plot" forgets those roads' pages first.
  std::atomic<unsigned> pagesToForget{0};
  ox3::cOxMutex progressMutex{"ZeruZarurere::queueProgress"};
  uint32_t progressPercent = 0;
  bool flagProgressInterrupt = false;
  std::string progressText;
  std::string progressDetail;
  ox3::cOxMutex interruptMutex;
  bool flagActionInterrupted = false;
  int importCounter = 1;
  // Made on the first equation no page takes; it refers to dataFile.
  std::unique_ptr<cCommandCalculator> commandCalculator;

 private:
  // Handles the oldest parse not yet handled, with its own file and result.
  void handleParseResult();
  // That parse's file and result, taken from the list under waitMutex.
  parsedFile takeParsedFile();
  // The failure line of the pending open_file command of that file, once.
  void reportOpenFileCommandEnd(const parsedFile& parsed);
  // The failure line of the oldest command whose reload in the background
  // ended, once.
  void reportReloadCommandEnd();
  // The reason a command gives when the reload of its file answers `code`.
  static std::string reloadFailure(const std::string& file, int code);
  // A file the user can open again joins "Recently Opened": a plug-in's
  // data (the live values of an edition) has a name but is no file.
  void rememberOpenedFile(const std::string& name);
  // Tells the host the opened file's lowest and highest section identifier.
  void reportOpenedFileToHost(const std::string& name);
  // ahead: past the queue and the wait (executeCommandAhead).
  int runRecordedCommand(wxZeruZarurereCommand& command, bool asyncFileRead, bool ahead = false);
  int dispatchCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // dispatchCommand, whose failure, by code or by exception, leaves the
  // command's one error line (wxZeruZarurereCommand::failureLine) in the
  // log, whoever sent it and whether debug mode is on or not.
  int dispatchAndReport(wxZeruZarurereCommand& command, bool asyncFileRead);
  // While a command runs on the GUI thread, the error lines its handlers
  // write are held here: a failure makes them its one line's reason, a
  // success lets them through as they came. Its high warnings go to the
  // log at once and are kept too: a failure that gave no other reason
  // says them. GUI thread only; null while no command runs.
  struct cHeldCommandLines {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  };
  cHeldCommandLines* heldCommandLines = nullptr;
  // The reasons of the reload under way (reloadMarkedFilesImpl,
  // reloadFileInThread), said before its errors.
  wxReloadReasons reloadReasons;
  // The reload's reasons not said as errors, as they came; holding ends.
  void passOnReloadReasons();
  // A line of the log as the logger gave it: held for the command under
  // way, then to the log, the pages and the host.
  void logLine(unsigned severity, const std::string& text);
  // The file, section and curve-data commands; -1 for any other number.
  int executeFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // The command-file editor page's commands
  // (cmd_show_command_file_in_text_editor to cmd_show_text_editor); -1 for
  // any other number.
  int executeTextEditorCommand(wxZeruZarurereCommand& command);
  // Its steps; the section and curve lookups log the names not found.
  int sectionCurveCountCommand(wxZeruZarurereCommand& command);
  int sectionNameCommand(wxZeruZarurereCommand& command);
  int sectionFileNameCommand(wxZeruZarurereCommand& command);
  int sectionXUnitCommand(wxZeruZarurereCommand& command);
  int curveYUnitCommand(wxZeruZarurereCommand& command);
  int curveXUnitCommand(wxZeruZarurereCommand& command);
  int addSectionCommand(wxZeruZarurereCommand& command);
  int closeSectionCommand(wxZeruZarurereCommand& command);
  int closeFileCommand(wxZeruZarurereCommand& command);
  int reloadFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // The open file a word names: the file's own name, or a section's
  // complete name as reload_file takes it; empty when nothing open is named so.
  std::string openFileNamed(const std::string& name) const;
  int compareFilesCommand(wxZeruZarurereCommand& command);
  int openFileCommand(wxZeruZarurereCommand& command, bool asyncFileRead);
  // The read again of an open file, for reload_file and for open_file of a
  // file that changed: started in the worker (27), whose end tells the
  // command's failure, or done on this thread with the reload's own code; a
  // failure names the file.
  int readFileAgain(wxZeruZarurereCommand& command, const std::string& file, const std::string& second,
                    bool asyncFileRead);
  int curveNameCommand(wxZeruZarurereCommand& command);
  int addCurveCommand(wxZeruZarurereCommand& command);
  int addPointsCommand(wxZeruZarurereCommand& command);
  // Command files, browser, configuration file, status bar and the other
  // commands with a handler of their own; -1 for any other number.
  int executeOtherCommand(wxZeruZarurereCommand& command);
  // "activate_measurements": the side bar shows the "Measurements" page
  // with the cursor table. "activate_statistics" has no handler here: it
  // goes on to the plot pages as an action.
  int activateMeasurementsCommand(wxZeruZarurereCommand& command);
  // Refused while the configuration saves itself; a failure tries again
  // on a timer.
  int readConfigurationFileCommand(wxZeruZarurereCommand& command);
  int saveConfigurationFileCommand(wxZeruZarurereCommand& command);
  int customerSpecializationCommand(wxZeruZarurereCommand& command);
  // "add_algebraic_equation" and "dump_calculator_terminal_contents" for
  // a plot name no page answers to, through commandCalculator: the line of
  // an equation goes to the log, the terminal and the command's results, a
  // curve into the browser; -1 for any other number.
  int executeCalculatorCommand(wxZeruZarurereCommand& command);
  // The options applied by the dispatcher itself; -1 for the others.
  int executeOptionCommand(wxZeruZarurereCommand& command);
  // Its steps, one per family of options.
  class cOptionCommands;
  // Plot page commands (pages, tabs, zoom, cursor, axis, page export,
  // spreadsheet filters and columns); -1 for any other number.
  int executePlotCommand(wxZeruZarurereCommand& command);
  // Commands that act on a plot or page of the name they give: for a name
  // no page answers to, logs "The plot "<name>" does not exist." and gives
  // 3; for a command only a plot carries out that names a spreadsheet
  // page, logs "The page "<name>" is a spreadsheet, not a plot." and gives
  // 3; -1 when the command may go on (no such command, an empty name or
  // "*").
  int refuseCommandOnMissingPlot(const wxZeruZarurereCommand& command);
  // A page of that name is a spreadsheet page.
  bool checkPageIsSpreadsheet(const std::string& name);
  // Its steps that read an answer back from the pages.
  // The page of that name, or the page showing the plot of that name, is
  // on screen: mapped up to a shown top-level window.
  bool checkPageOnScreen(const std::string& name);
  int plotCountCommand(wxZeruZarurereCommand& command);
  int plotNameCommand(wxZeruZarurereCommand& command);
  int xAxisTypeCommand(wxZeruZarurereCommand& command);
  int columnCountCommand(wxZeruZarurereCommand& command);
  // "add_algebraic_curve_to_plot": carried out by a plot page; refused
  // with its reason on a spreadsheet.
  int algebraicCurveCommand(wxZeruZarurereCommand& command);
  // "add_plot": a plug-in page for a plug-in's kind word, else a plot
  // joined to the page created last (kinds analog and analog_connected,
  // when joinLastPage), else a new tab; 3 for a name that exists.
  int executeCommandAddNewPlot(wxZeruZarurereCommand& command, bool joinLastPage, bool makeVisible);
  // Curves plotted, highlighted, coloured and styled; -1 for any other
  // number.
  int executeCurveCommand(wxZeruZarurereCommand& command);
  // The schematic-tool commands (cmd_colorize_curve_for_specialization,
  // cmd_highlight_curve_for_specialization,
  // cmd_show_curve_for_specialization), refused at once without the Brevik
  // specialization; -1 for any other number.
  int executeSpecializationCommand(wxZeruZarurereCommand& command);
  int setCurveStyleCommand(wxZeruZarurereCommand& command);
  void handleClipboardLoadResult();
  void handleReloadResult();
  // The information line of the files a reload read (handleReloadResult).
  void reportReloadedFiles();
  // A record still marked after a reload failed to reload: its mark would
  // close its sections, so it loses the mark and keeps what it showed.
  void keepFilesWhoseReloadFailed();
  void handleStartup();
  bool startJob(unsigned job, const std::string& fileName = std::string(), const std::string& second = std::string());
  // Highlights, un-highlights or removes the curve or cut the action's
  // index (and arrays) name, as wxCurveOfIndex numbers them; an index that
  // names nothing leaves an error line saying why and reaches no page.
  void curveAction(wxZeruZarurereAction& action);
  void setLogFileName(wxZeruZarurereAction& action);
  // The actions of executeAction that take more than a few lines.
  void toolBarResized();
  void toolBarShown();
  // Nothing without a status bar.
  void enableStatusBar(bool enable);
  // The action, renumbered, as a call-back of this widget or straight to
  // the host.
  void callBackAs(wxZeruZarurereAction& action, unsigned number);
  void passToHostAs(wxZeruZarurereAction& action, unsigned number);
  // The time zone or the UTC offset (nothing without its number), then
  // the bars and the configuration grid rebuilt.
  void setTimeOption(const wxZeruZarurereAction& action);
  void newCalculatorTab();
  void newTabOfKind(wxZeruZarurereAction& action);
  // The number of cuts per curve (cmd_get_section_number_of_cuts) or of
  // open sweep variables of the section named by the first argument, as the
  // action's only string.
  void answerSectionCount(wxZeruZarurereAction& action);
  void enableCommandLogger(wxZeruZarurereAction& action);
  // One of the ten tool settings opt_enable_text_editor to
  // opt_show_attach_button, in the order of the menu.
  void showOrHideTool(wxZeruZarurereAction& action);
  void setFileReloadOption(wxZeruZarurereAction& action);
  void startReloadTimer();
  // The call-backs of zeruZarurereVirtualCallBackAction that take more
  // than a few lines.
  void notifyHost();
  // The colour dialog on integer argument 0: the colour chosen and the
  // handled flag, or the action untouched when the dialog is cancelled.
  void chooseColour(wxZeruZarurereAction& action);
  void configurationApplied();
  // The page-layout menu's picks as the plot and cell actions they ask for.
  void executeLayoutPick(const wxZeruZarurereAction& pick);
  void refreshPageLayout();
  void setCheckXAxisUnit(const wxZeruZarurereAction& action);
  // A paste or drop taken in; true when the host is to see it as well.
  bool takePasteOrDrop(wxZeruZarurereAction& action);
  // The side bar or the browser stands in a parent other than its own.
  bool checkBarsDetached() const;
  void refreshMeasurements();
  // Stops the worker before anything it reports to goes away.
  void stopWorker();
  bool childrenBuilt_ = false;
  // From the first name of an opening batch to its last result.
  bool batchRunning_ = false;
};

#endif  // OX_VIEWER_SHELL_WXZERUZARUREREWIDGETIMPL_H
