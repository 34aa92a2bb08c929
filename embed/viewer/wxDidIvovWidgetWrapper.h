#ifndef OX_EMBED_VIEWER_WXDIDIVOVWIDGETWRAPPER_H
#define OX_EMBED_VIEWER_WXDIDIVOVWIDGETWRAPPER_H

#include <gtk/gtk.h>

#include <atomic>
#include <iosfwd>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/cCommandLineParser.h"
#include "base/cOxMutex.h"
#include "base/cOxThread.h"
#include "embed/viewer/didIvovCommandSocket.h"
#include "embed/viewer/didIvovControlPanelVirtual.h"
#include "gui/backend/gtkApplicationRoot.h"
#include "viewer/commands/wxZeruZarurereCommand.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxZeruZarurereWidgetImpl;
class wxSinglePlotWidgetRuler;
class wxDidIvovCommandLogger;
class wxDidIvovControlPanel;
namespace ox3 {
class cOxWaveformParserInterface;
}

namespace didIvovWidgetWrapper {

// One notification waiting for the host; it owns its text.
struct cUserNotification {
  uint32_t type = 0;
  std::string text;
  uint32_t value = 0;
};

// What a ruler shows for one curve, as the host's cursor_values hears it.
struct cCursorValue {
  std::string label;
};

}  // namespace didIvovWidgetWrapper

// The toolkit-neutral core of the embedded viewer. It owns an application
// root of its own (whose logger is the wrapper's logger, buffering until
// the viewer exists), the viewer configuration, the viewer's top widget,
// the command machinery and the queue of notifications for the host; and it
// is the top widget's host: the viewer calls back into it through
// wxZeruZarurereWidgetVirtual. The GTK viewer object derives from it and
// supplies the container and the control-panel operations.
//
// Threads: everything but the command entries and pushNotification runs
// on the GUI thread, the thread that built the wrapper. Commands from other
// threads are handed to the GUI thread and waited for.
//
// Locks, outermost first: the command lock "vntwrapper" (held for a whole
// command text; only ever tried from outside), the call-back lock (held for
// a whole delivery of notifications), the notification lock (guards the
// queue, never held while the host is called). None is recursive: a
// registration made on the GUI thread during a delivery is kept and takes
// effect when the delivery ends, and the operations that would take the
// call-back lock again on that thread skip it (the record cannot change
// meanwhile).
class wxDidIvovWidgetWrapper : public wxZeruZarurereWidgetVirtual, public didIvovControlPanel::cControlPanelVirtual {
 public:
  // The two library names are accepted and not used.
  wxDidIvovWidgetWrapper(int x, int y, int width, int height, const char* libraryName,
                         const char* completeLibraryName, const std::string& toolkit);
  // Does not delete the top widget: the owner calls deleteExplorer first.
  ~wxDidIvovWidgetWrapper() override;
  wxDidIvovWidgetWrapper(const wxDidIvovWidgetWrapper&) = delete;
  wxDidIvovWidgetWrapper& operator=(const wxDidIvovWidgetWrapper&) = delete;

  // ---- creation
  // Builds the top widget inside parent with the stored geometry. A second
  // call or a null parent logs "DidIvov Widget has already been created."
  // and builds nothing; an exception logs "DidIvov Widget creation
  // failed.".
  void create(GtkWidget* parent);
  // Bits 0, 2, 1, 6, 3, 4, 5 into the seven-flag form.
  void defineStyle(int flags);
  // With useStoredConfiguration the configuration file is read first, so
  // the other flags override what it held. reserved changes nothing.
  void defineStyle(bool noCommandLine, bool notebookWithTabs, bool toolBarTop, bool useStoredConfiguration,
                   bool temporarySideBar, bool menuBar, bool reserved);

  // ---- geometry
  void resizeManagedWidget(int x, int y, int width, int height);
  // (0, 0, 1, 1) without a top widget.
  void getManagedWidgetPositionAndSize(int& x, int& y, int& width, int& height) const;
  // -1 by -1 becomes the stored window size (true); otherwise a side below
  // 100 becomes 100, true when one did.
  bool checkTopWindowWH(int& width, int& height) const;
  void saveTopLevelWindowDimensions(int width, int height);
  void activateCloseButton(bool active);
  void setFocusToExplorer();
  // The command logger below the viewer in the managed area, built inside
  // parent on the first show; the area is laid out again either way.
  void showCommandLogger(GtkWidget* parent, bool show);
  // Null until first shown.
  wxDidIvovCommandLogger* getCommandLogger() const { return commandLogger_.get(); }
  // The same with the control panel; the panel and the logger are never
  // shown together.
  void showControlPanel(GtkWidget* parent, bool show);
  wxDidIvovControlPanel* getControlPanel() const { return controlPanel_.get(); }

  // ---- closing
  // True at once while exiting or without a top widget; otherwise false
  // when a page refuses (viewer action 148).
  bool checkIfApplicationCanExit();
  void applicationCloses();
  void deleteExplorer();
  // Notification 1, delivered at once; true when the host's notify took
  // it (answered non-zero), so that the host keeps the viewer as it is.
  bool userCallBackExitApplication();
  void saveConfigurationInThread();
  // Create flag 64: a change of the settings since they were read or last
  // saved reaches the file by the viewer's own timed save; from another
  // thread, once the GUI thread runs its main loop.
  void saveStoredConfigurationLater();
  // The same at once: 0, or 1 when the file could not be written.
  int saveStoredConfigurationNow();
  // Set by the host's forced close ("close 1") and by endHostSession: from
  // then on no command runs (each refused with an error line) and every
  // close passes. A file's or a dialogue's "close" leaves it alone.
  bool getFlagExiting() const { return flagExiting_; }
  // GUI thread: the host's end of the viewer's session, whatever holds its
  // commands. A command file or a dialogue that runs is stopped, not waited
  // for (a file's export may run for hours), and an info line names it;
  // a file whose read has ended counts as opened, also before the viewer
  // took its result (a read still running is stopped); the settings are
  // written at once as "save_configuration_file" writes them, past the
  // commands a busy viewer holds (a viewer that saves by itself writes
  // them when it goes); then the viewer takes no more commands, as after
  // the host's "close 1", without telling the host, which ends. 0, or 1
  // when the viewer has ended already or the settings could not be written
  // (the save's error line says why).
  int endHostSession();

  // ---- relays of the top widget, each one notification
  bool zeruZarurereVirtualStatusBarMessage(unsigned severity, const std::string& format,
                                           const std::string& text) override;
  bool zeruZarurereVirtualLogProgress(const std::string& text, const std::string& detail, unsigned percent,
                                      bool flag) override;
  void handleLogMsg(unsigned level, const std::string& text);
  void messageLoggerVirtualLogMsg(unsigned level, const std::string& text, const std::string& detail);
  void handleFileOpened(const std::string& fileName);

  // ---- viewer actions for the host
  using wxZeruZarurereWidgetVirtual::zeruZarurereVirtualCallBackAction;
  void zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) override;

  // ---- cursor values for the host's cursor_values, under the call-back
  // lock. An entry that loses its label is reported once with an empty
  // label and goes at the next report; nothing changed, no call.
  void zeruZarurereVirtualShowAnalogPlotProperties(const wxSinglePlotWidgetImpl* plot,
                                                   const std::list<wxSinglePlotWidgetImpl*>& plots) override;
  // The labels of the ruler's curves that hold text over real x values
  // (data kind 5); true when at least one was taken.
  bool updateCursorValues(const wxSinglePlotWidgetRuler& ruler);

  // ---- notifications to the host
  // Copies the record (a null one clears it and the clipboard's drag-string
  // generator); 0.
  int registerCallback(const _ox_didivov_callback_type* record);
  // The host's widget_destroyed, then the record is cleared: a second call
  // calls nothing.
  void triggerWidgetDestroyedCallBack();
  bool checkNotificationsCallbackIsEnabled();
  // Any thread: queues a copy and asks the GUI thread to deliver; after
  // the host's end of the session (endHostSession) nothing is queued.
  void pushNotification(const didIvovWidgetWrapper::cUserNotification& notification);
  // GUI thread: one notify call per queued notification, oldest first;
  // with no notify registered the queue is dropped.
  void handleNotifications();
  void appendNotification(const didIvovWidgetWrapper::cUserNotification& notification);
  // The viewer leaves its host: nothing more is queued, and a delivery
  // under way stops before its next notification; widget_destroyed still
  // comes.
  void stopNotifications() { flagHostEnded_ = true; }

  // ---- commands
  // From outside: tries the command lock; busy answers only the two panel
  // commands (on the GUI thread) and "get_status" (11), else 1.
  int lockAndExecuteCommand(const std::string& text);
  // Every command of text; the caller holds the command lock. The code of
  // the last command run, 1 when none was understood, 0 for an empty text.
  int executeCommand(const std::string& text, bool background);
  // The command just parsed into the command member.
  int executeCommandImpl(bool background);
  // Null-terminated; valid until the next command.
  const char** getCommandResults();
  const std::vector<std::string>& commandResults() const { return commandResults_; }
  int executePluginCommand(const std::string& pluginName, const std::string& text);

  // ---- command files and XML command buffers
  // "execute_command_file": background runs the file in the worker thread
  // (11; 1 while the worker runs), otherwise at once on this thread, nested
  // in the file being read.
  int executeCommandFileStartThread(const std::string& fileName, bool background);
  // Every line of the file through executeCommand, each run or failed
  // before the next; the caller holds the command lock. 0, 11 when a line
  // started a nested file in the worker, 1 when a line failed (the rest
  // still runs), the file is already being read (by canonical path) or it
  // was stopped in a wait, 2 when it cannot be found or opened. The lines a "help" line answers
  // go to the log at the info level, since nothing else reads them.
  int executeCommandFileImpl(const std::string& fileName);
  // The worker's job: waits for the command lock; the result is what
  // "get_status" answers until another command runs.
  int lockAndExecuteCommandFile(const std::string& fileName);
  // GUI thread: the same without waiting; a busy lock says so in the status
  // bar and answers 1.
  int tryLockAndExecuteCommandFile(const std::string& fileName);
  // Both of them once the lock is held: a fresh file stack, the busy flag
  // around the run, and the result kept for "get_status".
  int runLockedCommandFile(const std::string& fileName);
  void executeCommandFileDialog();
  // The lines of an ox_didivov_command document as one locked command text,
  // a "*" plot name replaced by plot. Always 0.
  int executeXmlCommand(const std::string& xml, const std::string& plot);

  // ---- command socket
  // 11 when a dialogue with host:port starts in the worker thread; 1
  // without a top widget, without background or while the worker runs a
  // command file or a dialogue (these two logged), or without a thread. A
  // dialogue that has ended is joined first, so the next one starts at
  // once.
  int executeSocketStartThread(const std::string& host, int port, bool background);
  // What "get_status" answers about the dialogue: 11 while it runs, then
  // its result (0, or 1 when no connection could be made) every time it
  // is asked, until another command, a command file or another dialogue
  // runs; -1 for any other text and when no dialogue has the last word.
  int dialogueStatusAnswer(const std::string& text);
  // Any thread: asks the dialogue to end and wakes a read that blocks.
  void shutDownSocket();
  // The worker's job: the dialogue, each of its commands under the
  // command lock, so that the host's commands run between them; its result
  // is what "get_status" answers after it.
  void lockAndListenToSocket(const std::string& host, int port);
  // 1 when no connection could be made, else 0.
  int listenToSocketImpl(const std::string& host, int port);
  // The end of a dialogue whose read gave nothing: the peer's orderly
  // close is told as info, a failed read as an error.
  void logSocketReadEnd();
  // The worker thread's entry: 0 command file, 1 command file without the
  // lock, 2 socket dialogue.
  void executeThread(unsigned job);
  // Whether the worker holds a job; a dialogue that has told its result
  // holds none.
  bool checkWorkerRunning() const;
  // A command given now runs at once: no command file holds the command
  // lock or the worker, and the viewer does not end.
  bool checkCommandsRunNow();

  // ---- command line of the viewer (argv[0] is the program's name)
  void processCommandLineArguments(int argc, const char** argv);
  void processCommandLineArguments(int argc, const char* const* argv);
  // Null does nothing.
  void processCommandLineArguments(const char* line);
  void processCommandLineArguments(const ox3::cCommandLineParser& parser);

  // ---- services
  void executeAction(wxZeruZarurereAction& action);
  ox3::cOxWaveformParserInterface* getWaveformParserPtr();
  // A waveform data plug-in; 0 done, 1 refused or no top widget.
  int registerCallback(const _ox_wp_plugin_functions_type* table);
  int unregisterCallback(const _ox_wp_plugin_functions_type* table);
  // False without a top widget.
  bool checkIfWeAreInTheMainThread() const;
  // 0 same, 1 different, 2 a file cannot be opened.
  int compareCsvFiles(const std::string& file1, const std::string& file2);
  // A GUI plug-in the host loaded itself.
  void registerPlugin(const ox_didivov_gtk_plugin_type* plugin);
  int getWidgetInfo(ox_didivov_gtk_widget_info_type*) { return 1; }
  // The low 32 bits of the configuration's address: what the viewer's own
  // drag-and-drop format carries.
  uint32_t getInstanceIdentity() const;
  static std::string getToolName() { return "Vantor Wave"; }
  static std::string getVendorName() { return "Marnel"; }
  std::string getTitle() const { return getVendorName() + " - " + getToolName(); }
  std::string startMessage() const;

  // ---- the GUI thread inside the viewer
  // True while the GUI thread runs a call-back to the host, a host's
  // command or a delivery of notifications: what the viewer is made of is
  // on its stack, so the viewer may not go before these have returned.
  bool checkGuiThreadInside() const { return guiThreadInside_ > 0; }
  // Counts the GUI thread inside for the guard's lifetime; on any other
  // thread it counts nothing.
  class cGuiThreadInside {
   public:
    explicit cGuiThreadInside(wxDidIvovWidgetWrapper& wrapper);
    ~cGuiThreadInside();
    cGuiThreadInside(const cGuiThreadInside&) = delete;
    cGuiThreadInside& operator=(const cGuiThreadInside&) = delete;

   private:
    wxDidIvovWidgetWrapper& wrapper_;
    bool counted_;
  };

  wxZeruZarurereWidgetImpl* getExplorer() const { return explorer_; }
  wxZeruZarurereConfiguration& getConfiguration() { return configuration_; }
  gtkApplicationRoot& getApplicationRoot() { return root_; }
  ox3::cOxLogger& logger() { return root_; }
  bool getFlagDebugMode() const { return flagDebugMode_; }
  bool getFlagCommentBlock() const { return flagCommentBlock_; }

 protected:
  bool flagExiting_ = false;

 private:
  // Marks every record for the save when the settings differ from what
  // the file was read or last saved with; false when nothing is due.
  bool markStoredConfigurationChanged();
  bool deliveringOnThisThread() const;
  // Under the call-back lock, or from the delivery on this thread: the
  // record becomes the one in use, its drag-string generator the
  // configuration's.
  void installCallBacks(const _ox_didivov_callback_type& record);
  // At the end of a delivery: a record registered during it is installed.
  void installPendingCallBacks();
  // Ends the worker's job and waits for it: a dialogue is woken, a file
  // stops at its next line, a wait for the GUI thread or for a file's next
  // bytes ends. Before the top widget goes, which the job uses.
  void stopWorkerThread();
  // Before the top widget goes: the panel's call-back page may hold the
  // host record.
  void destroyControlPanel();
  // An error to the log and, after "# ", to the command recording.
  void commandFileError(const std::string& text);
  // The outermost file of a run in the viewer's text editor; the command
  // member is overwritten.
  void showCommandFileInEditor(const std::string& fileName);
  int runWrapperCommand(bool background, bool& handled);
  // A wrapper command that cannot do its work: the reason for its one
  // error line kept in the command member; 1.
  int commandFailure(const std::string& reason);
  // The code of a command the viewer's dispatcher did not run (one the
  // wrapper answered itself, a line not understood) as the viewer's status,
  // so that "get_status" answers it as it answers the dispatcher's.
  void recordStatus(int code);
  // "compare_csv_files" with a reason for each answer but 0.
  int compareCsvFilesCommand();
  // "close" from a command file or a dialogue: unless forced, asked of
  // the text editor first (refused when the user keeps unsaved text); then
  // the viewer's files close as "close_all" closes them and the host is
  // told to close the viewer (notification 1). The viewer goes on taking
  // commands until its host ends it.
  int closeForScript(bool background);
  // A command after the host's "close 1": one error line naming it; 1.
  int refuseAfterClose(const std::string& text);
  // A host's command while the worker runs a file or a dialogue that does
  // not hold the lock at the moment: not run, one error line naming it;
  // 13 ("get_status": 11, the job still runs).
  int refuseWhileWorkerRuns(const std::string& text);
  // The line that says the host's end stops the command file or the dialogue
  // that runs, naming it; empty when none runs.
  std::string hostEndStopsJobLine() const;
  // What the worker runs, as a refusal names it: "the dialogue with the
  // socket ( ip = h port = p )" or "the command file "f""; empty when it
  // runs nothing.
  std::string workerJobName() const;
  // What runs, as the refusal of a second dialogue names it: the command
  // file that runs first, as it was given ("the command file "f""), with
  // the dialogue that runs it when one does ("the command file "f" of the
  // dialogue with the socket ( ip = h port = p )"), else workerJobName().
  std::string runningJobName() const;
  // The end's save without create flag 64, all records as
  // "save_configuration_file" lays them; none for a session that changed
  // nothing on a file that is there. No command anybody gave: a failure is
  // said as the timed retries say it, and always, since nothing retries it.
  int saveSettingsAtHostEnd();
  // "start_interactive_socket": refused with its reason inside a command
  // file, since one worker runs either a file or a dialogue.
  int startSocketCommand(bool background);
  // A file's "wait": the file pauses, the viewer does not. The command
  // lock is let go for the time, so that the host's commands and its live
  // plot go on; on the GUI thread its events are handled meanwhile. 0, or
  // 1 with flagFileStopped_ set when the viewer closes or the worker is
  // stopped during the wait.
  int pauseCommandFile(double seconds);
  // A file's line that the viewer queued: waited for until the viewer has
  // run it (its result then the viewer's last status), at most
  // commandFilesQueuedLineLimit; past that it is taken out of the queue and
  // fails with its reason.
  int awaitQueuedLine();
  // A worker's "show" (or a dialogue's "show" and "make_tab_visible")
  // while its host is still bringing the viewer to the front (a program
  // that starts with a command file or a dialogue): the viewer is shown
  // and looked at again until it is on screen, at most
  // commandFilesShowLimit; the command then runs as usual and fails with
  // its reason only if the viewer is still not on screen.
  void awaitViewerOnScreen();
  // A line of the program's start-up file that needs its page laid out on
  // screen (a zoom, a cursor, a picture of the page) while the program is
  // still bringing the viewer and its new pages up: waits until the page
  // is laid out, at most commandFilesShowLimit, and then runs as usual,
  // failing with its reason only if the page is still not laid out. A
  // page that does not exist is not waited for.
  void awaitPageLaidOut();
  // The lines of an open command file in order, each through
  // executeCommand; 0, 11 when a nested file's worker was started, 1 when a
  // line failed (the rest still runs).
  // shownName is the file as it was named, for the place of a failed line.
  int readCommandFileLines(std::istream& file, const std::string& shownName);
  // One step of a file's wait: the GUI thread's pending events, then a
  // short sleep.
  void commandFileIdleStep();
  // GUI thread, for the dialogue's worker: the lines of one received block
  // in order from next up to end, each reply appended to replies; a null
  // line is one past the length limit (answered 1), an empty one runs
  // nothing (answered 0), one with a NUL byte is refused (answered 1). A
  // stop request ends the
  // block after its answer (block.size()). Each command takes the command
  // lock; the index of the first line not run, which is end unless another
  // command held the lock.
  size_t runSocketBlock(const std::vector<std::optional<std::string>>& block, size_t next, size_t end,
                        std::string& replies);
  // GUI thread: a socket line that the viewer queued (busy: answered 2)
  // is not carried out later; the commands it queued after the first
  // queuedBefore go, and the log says so.
  void takeBackQueuedSocketLine(size_t queuedBefore, const std::string& line);
  // The dialogue's worker: a line that runs a command file, run here under
  // the command lock as the worker runs a file given on the command line;
  // its reply line.
  std::string runSocketFileLine(const std::string& line);
  // The whole block, the lines that find the lock taken again once the
  // host's command is done; false when a reply could not be sent.
  bool runAndAnswerSocketBlock(const std::vector<std::optional<std::string>>& block);
  // Logs the failures of the socket's junk once the run has ended (the
  // connection quiet), or has lasted long enough, or at once with now.
  void reportSocketJunk(bool now);
  // A command text that could not be parsed: logged, or counted for the
  // socket's junk report while a socket block runs.
  void reportParseFailure(const wxZeruZarurereCommand& command);
  // A socket line refused before any command runs (answered 1), counted
  // for the socket's junk report with the line's start and the reason.
  void refuseSocketLine(const std::string& start, bool cut, const std::string& reason);
  // The command logger's lines for one outcome.
  void logCommandOutcome(int result);
  // A copy of the host's record, taken under the call-back lock, so that
  // a call-back made with it may register again.
  _ox_didivov_callback_type copyCallBacks();
  // The curve highlighted, unhighlighted or activated: only with exactly
  // two text arguments.
  void callCurveCallBack(ox_didivov_curve_callback_function _ox_didivov_callback_type::*member,
                         const wxZeruZarurereAction& action, bool fromBrowser);
  // A drop on the notebook or a plot, or a paste on a plot.
  void handleDrop(wxZeruZarurereAction& action, const std::string& target);
  // The host's notification when it takes them, else the viewer's dialog.
  void handleOpenFileButton();
  // A plug-in's command line: its code and result lines in the action.
  void runPluginCommand(wxZeruZarurereAction& action);
  // Enables or disables the command logger and the control panel.
  void enableHostWindows(bool enable);
  // Host notifications without a name of their own.
  void pushUnnamedNotification(const wxZeruZarurereAction& action);

  gtkApplicationRoot root_;
  // GUI thread only.
  int guiThreadInside_ = 0;
  // Set by endHostSession and when the viewer leaves: the host hears
  // nothing more but widget_destroyed.
  std::atomic<bool> flagHostEnded_{false};
  wxZeruZarurereConfiguration configuration_;
  wxZeruZarurereWidgetImpl* explorer_ = nullptr;
  wxZeruZarurereCommand command_;
  ox3::cOxMutex commandLock_{"vntwrapper"};
  bool flagCommentBlock_ = false;
  bool flagDebugMode_ = false;
  std::atomic<bool> flagSocketStop_{false};
  // Set once by stopWorkerThread: the viewer goes, and every job with it.
  std::atomic<bool> flagWorkerStop_{false};
  // The command files that run, the one started first in front: each by
  // its canonical path, which tells a file run again within itself, and by
  // the name it was given, which the lines about it show.
  struct cRunningCommandFile {
    std::string resolved;
    std::string given;
  };
  std::vector<cRunningCommandFile> commandFileStack_;
  // Set by the file runner while its own line runs, so that a "wait" of
  // the file pauses the file and one of the host pauses the viewer.
  bool flagReadingFileLine_ = false;
  // While a file is paused in its wait no other file or dialogue starts:
  // the paused file still owns the file stack.
  std::atomic<bool> flagFilePaused_{false};
  // A file stopped during its wait reads no further line, nor do the files
  // that run it.
  bool flagFileStopped_ = false;
  std::atomic<bool> flagThreadBusy_{false};
  // Set while the worker runs the command file of the program's command
  // line, the file that starts with the program.
  std::atomic<bool> flagStartupFileRuns_{false};
  // Set at the end of a command file.
  std::atomic<bool> flagFileResultPending_{false};
  // The dialogue's "get_status": dialogueStatusNone, 11 while it runs, or
  // its result; written by the GUI thread at the start, by the worker at
  // the end, which is the worker's last touch of the wrapper's state.
  static constexpr int dialogueStatusNone = -1;
  std::atomic<int> dialogueStatus_{dialogueStatusNone};
  std::atomic<int> lastFileResult_{0};
  std::vector<std::string> commandResults_;
  std::vector<const char*> resultPointers_;
  int x_, y_, width_, height_;
  std::string toolkit_;
  ox3::cOxMutex callBackLock_{"vntwrapper::callback"};
  ox3::cOxMutex notificationLock_{"vntwrapper::notification"};
  _ox_didivov_callback_notification_type delivery_{};
  std::list<didIvovWidgetWrapper::cUserNotification> notifications_;
  _ox_didivov_callback_type callBacks_{};
  // GUI thread only: set for the length of a delivery; a registration made
  // meanwhile waits here (a null record is kept as a cleared one).
  std::atomic<bool> flagDelivering_{false};
  std::optional<_ox_didivov_callback_type> pendingCallBacks_;
  // GUI thread only: the host's notify took a close notification.
  bool flagCloseTaken_ = false;
  // The last cursor report, by curve name; valid between reports only
  // for the pointer array.
  std::map<std::string, didIvovWidgetWrapper::cCursorValue> cursorValues_;
  std::string cursorPlotName_;
  std::vector<const char*> cursorPointers_;
  bool flagPageCloseButton_ = true;
  std::string libraryPath_;
  // Built on the first show; the command path, on any thread, writes to it
  // while the flag is set.
  std::unique_ptr<wxDidIvovCommandLogger> commandLogger_;
  std::atomic<bool> flagCommandLoggerShown_{false};
  std::unique_ptr<wxDidIvovControlPanel> controlPanel_;
  bool flagControlPanelShown_ = false;
  ox3::cOxThreadLauncher<wxDidIvovWidgetWrapper> worker_{"didIvovWidgetWrapper"};
  std::string workerFileName_;
  cDidIvovCommandSocket socket_;
  // The worker's; filled on the GUI thread while a socket block runs there.
  didIvovCommandSocket::cParseFailures socketJunk_;
  // GUI thread: set while a socket line runs.
  bool flagCountingParseFailures_ = false;
  std::string socketHost_;
  int socketPort_ = 0;
};

#endif  // OX_EMBED_VIEWER_WXDIDIVOVWIDGETWRAPPER_H
