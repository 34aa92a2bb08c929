#ifndef OX_APP_EMBEDDING_CZELDIDIVOVWRAPPER_H
#define OX_APP_EMBEDDING_CZELDIDIVOVWRAPPER_H

#include <cstddef>
#include <deque>
#include <functional>
#include <list>
#include <optional>
#include <string>

#include "app/embedding/cZelEmbeddedErrorPairs.h"
#include "app/embedding/cZelExitQuestion.h"
#include "devices/zel/cZelAction.h"
#include "devices/zel/cZelVirtual.h"
#include "embed/client/gtkDidIvovWrapper.h"

class cZelGuiMainData;

// The application's client of its embedded viewer. It registers the viewer's
// call-back records and the live-curve data plug-in, opens the plug-in's file
// and sets the options the application relies on; it turns the viewer page's
// actions into command lines, and the viewer's buttons, messages and new plot
// pages into act_log_message_request, act_status_message_request,
// act_plot_created_request and act_viewer_close_request, _attach_request
// and _detach_request to the page.
//
// A new plot page answers the oldest pending plot request (act_create_plot);
// the viewer's own tabs ("Text Editor", "Message Logger", "Configure") answer
// none. The requester's identifier goes with act_plot_created_request
// together with the page's widget (mContext), so the requester can take the
// widget over. A request becomes pending only once the viewer can take it.
//
// The program's own commands (its options, plot requests, live-plot and
// annotation lines) are sent only while the viewer runs a command at once:
// while a command file or a dialogue holds the viewer's commands, they
// wait here in the order given and go at an update tick (act_update_tick),
// so the user's file meets none of them and the log no refusal of one.
// A split (act_split_plot), whose new plot's name is read at once, goes
// after the waiting steps; while the viewer is held it is not sent, and
// the status bar and the Messages page say so with a warning.
//
// The viewer keeps its settings (recent files among them) in its own
// settings file from one run of the program to the next: they are read
// when the viewer is created and written when the program ends (action
// 73), which every way out of the program passes. The end is the
// program's own act and waits for no command file: the viewer's end of
// session stops what holds its commands, says so in its log, and writes
// the settings.
//
// Action 72 (may the program end) asks the viewer as its own "Exit" does:
// unsaved editor text brings up the editor's question, and the action is
// vetoed (handled flag set) unless the viewer agrees to close. The
// viewer's agreement answers the question and closes no page.
//
// The data and the page outlive the wrapper; the wrapper owns the viewer
// widget (its base destroys it). GUI thread only; no lock.
class cZelDidIvovWrapper : public gtkDidIvovWrapper {
 public:
  cZelDidIvovWrapper(cZelGuiMainData& data, cZelVirtual& page);
  ~cZelDidIvovWrapper() override = default;

  // The viewer's settings file into the viewer; before the program's own
  // options, which hold over what the file says. True when the file held
  // the viewer's settings; false without a word when there is no file yet,
  // false with the program's words for an unreadable settings file with
  // SQLite's reason on standard error, when SQLite cannot read it; that
  // file is then said on the viewer's log by sayUnreadableSettings().
  bool readViewerSettings();
  // The settings file readViewerSettings() could not read, said as the
  // viewer's read_configuration_file says it: the warning "Could not load
  // configuration at <path>." and then the error "The file "<path>" cannot
  // be read (<reason>).", on the viewer's log and the Messages page. Once the viewer's
  // command line (its --log file) and the program's callbacks are in place,
  // so that both take the lines; nothing when the file read.
  void sayUnreadableSettings();
  // False only when the viewer names its settings file and there is none,
  // or one of 0 bytes: a first start (a file that does not read is still
  // there).
  bool viewerSettingsExist();
  // Registers what is not yet registered (tab-control and viewer records,
  // then the data plug-in with its file), then sends the four plot options.
  void registerAllCallbackFunctions();
  // Withdraws what is registered.
  void unregisterCallbackFunctions();
  void openPluginFile();
  // The result of the action's row; unknown numbers do nothing and give false.
  bool executeAction(cZelAction& action);
  // A point annotation on a device curve (plot, section id, curve index,
  // text, time in ms); true only when the viewer took it.
  bool annotateCurve(cZelAction& action);
  void resizeWidget(int x, int y, int width, int height) { setGeometry(x, y, width, height); }
  // True when the viewer may end: nothing unsaved, or the user saved or
  // let go of the text when asked; false when the user cancelled.
  bool askToExit();
  void topLevelChanged(bool topLevel);

  bool checkCallbacksRegistered() const { return mFlagCallbacksRegistered; }
  bool checkDataPluginRegistered() const { return mFlagDataPluginRegistered; }
  bool checkTopLevel() const { return mFlagTopLevel; }
  void setFlags(bool callbacksRegistered, bool dataPluginRegistered, bool topLevel);
  const std::list<int>& getPendingPlotRequests() const { return mPendingPlotRequests; }
  size_t countUnsentPlotRequests() const { return mUnsentPlotRequests; }
  // One of the program's own command lines, sent now or once the viewer
  // takes commands again; a refusal of it is the viewer's error line.
  void sendProgramCommand(const std::string& line);
  // The program's steps still waiting for the viewer.
  size_t countWaitingSteps() const { return mWaitingSteps.size(); }

  void onCloseButtonActivated() override;
  void onAttachButtonActivated() override;
  void onDetachButtonActivated() override;
  void onLoggerMessage(int severity, const std::string& text) override;
  void onStatusBarMessage(int severity, const std::string& text) override;
  void onProgressMessage(const std::string&, int) override {}
  void onTabCtrlPageAdded(const char* name, GtkWidget* page) override;

 private:
  // The viewer's settings file as the viewer names it; empty when it does not say.
  std::string viewerSettingsFileName();
  void raise(cZelAction& action);
  void withdrawAll();
  bool unregisterDataPlugin();
  void showDeviceCurve(cZelAction& action, unsigned int unit);
  void setSlidingPlot(const std::string& plot);
  // A plot request that names a plot the viewer has already is answered
  // by that plot: nothing is sent and nothing waits for a page.
  void sendPlotRequest(const std::string& plot, int requester);
  // True when the viewer lists a plot of that name; an empty name, which
  // the viewer fills in itself, names none.
  bool checkPlotExists(const std::string& plot);
  // The legend placement of the program's plots, set before its first
  // plot: the viewer keeps it for every plot made later and says so each
  // time it is set. A placement the viewer refused (neither set nor
  // queued) is sent again with the next plot.
  void sendLegendPlacement();
  void splitPlot(cZelAction& action);
  // The options the live plots need, once however often asked before
  // they went.
  void sendPlotOptions();
  // A step of the program's commands: its lines run now when the viewer
  // takes commands at once and no earlier step waits (the step's code
  // then), else it waits for sendWaitingSteps (nothing).
  std::optional<int> whenViewerFree(std::function<int()> step);
  // The waiting steps in order, as long as the viewer takes commands.
  void sendWaitingSteps();

  cZelGuiMainData& mMainData;
  cZelVirtual& mPage;
  std::list<int> mPendingPlotRequests;
  std::deque<std::function<int()>> mWaitingSteps;
  size_t mUnsentPlotRequests = 0;
  bool mFlagCallbacksRegistered = false;
  bool mFlagDataPluginRegistered = false;
  bool mFlagTopLevel = true;
  // The settings file that did not read at the start and why; said once.
  std::string mUnreadableSettingsFile;
  std::string mUnreadableSettingsReason;
  bool mFlagPlotOptionsUnsent = false;
  bool mFlagLegendPlacementSent = false;
  cZelExitQuestion mExitQuestion;
  // The viewer's errors, reported on its status bar and in its log, stand
  // once on "Messages".
  cZelEmbeddedErrorPairs mErrorPairs;
};

#endif  // OX_APP_EMBEDDING_CZELDIDIVOVWRAPPER_H
