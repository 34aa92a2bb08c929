#ifndef OX_APP_CORE_GTKTUVOMAINFRAME_H
#define OX_APP_CORE_GTKTUVOMAINFRAME_H

#include <gtk/gtk.h>

#include <memory>
#include <string>

#include "app/core/cTuvoMainFrame.h"
#include "app/core/cZelEndBound.h"
#include "app/core/cZelGuiMainData.h"
#include "app/core/cZelMainPageCommon.h"
#include "app/core/cZelProgramCommandLine.h"
#include "app/core/cZelSettingsLock.h"
#include "app/core/cZelVirtualWithTreadQueue.h"
#include "app/core/gtkTuvoEndSignals.h"
#include "app/core/gtkTuvoLostDisplay.h"
#include "app/core/gtkTuvoOutsideDestroy.h"
#include "app/core/gtkTuvoWindowWatch.h"
#include "gui/backend/gtkOxTopWidget.h"

using cZelController = cZelVirtualWithTreadQueue<cZelMainPageCommon<cTuvoMainFrame>>;

// The program's one top-level window: it owns the application data and
// the controller (its contents), takes the edition's title, starts the
// controller when first shown, lets the pages refuse a close, and ends the
// main loop with command event 10100. An accepted close hides the window;
// its owner deletes it once the loop has ended. SIGTERM, SIGINT and SIGHUP
// end it as Exit does without its questions: a pop-up menu still open
// goes without a choice, a dialog still open is answered as its window's
// close, then both settings files are written,
// the devices and the file logger shut down and the loop ended. Once any
// end has begun, a further one of these signals is discarded. At every
// end the writes still queued for the devices are sent first, within a
// bound, and each one not sent is named. The main window destroyed by
// another X client ends the program as a signal does, also while an
// output waits for the reader of its FIFO. The loss of the X
// server ends the program at once, after the writes, the settings and the
// devices' reading threads, and without touching the display. Each end is
// bounded (cZelEndBound) from its first own step to the window's deletion:
// a step that stands still for the bound (no settings' write returns, no
// next step begins) is said as left undone and the process exits with
// zelExitCode::kEndLeftUndone; an end that keeps moving returns 0.
class gtkTuvoMainFrame : public gtkOxTopWidget, public cZelVirtual {
 public:
  static constexpr long kEndMainLoop = 10100;

  // The Quarn ZOZ/ZUZ edition with no command line.
  gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent);
  // The edition of the command line; the viewer gets the line.
  gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent, const cZelProgramCommandLine& commandLine);
  // Detaches the devices and the queue, then destroys the controller while
  // the application data it refers to still exists.
  ~gtkTuvoMainFrame() override;

  // The title of the first set edition flag.
  static std::string getEditionTitle(const zelGuiMainData::cFlags& flags);

  void on_show() override;
  void on_commandEvent(long id) override;
  // False when the user keeps the program for the writes still queued, or
  // a page refused (set the handled mark of act_close_requested); otherwise
  // saves, sends the queued writes, posts 10100 and hides the window.
  bool on_close() override;
  // A close from the window manager never lets GTK destroy the window.
  bool handleDelete() override;
  // Quit (37) asks on_close and is always handled; nothing else is.
  using cZelVirtual::zelVirtualCallBack;
  bool zelVirtualCallBack(cZelAction& action) override;

  // The end of a signal (its name for the log); once only, also after a
  // close that was accepted.
  void endWithoutQuestions(const std::string& signalName);
  // The end when the X server has gone: nothing may reach the display.
  void endOnLostDisplay();
  // The end when another X client destroyed the main window, as a signal's.
  void endOnOutsideDestroy();

  cZelGuiMainData& getMainData() { return mMainData; }
  cZelController* getController() const { return mController; }
  // The lock the program took on these settings at its start, before the
  // window is shown: one it could not take is told on the Messages page
  // with the start's other news of the settings.
  void noteSettingsLock(const cZelSettingsLock& lock);

 private:
  // Every pop-up menu open goes without a choice, and every dialog open in
  // a loop of its own is closed as its window's close closes it, taking
  // that close as answer.
  static void answerOpenDialogs();
  // A command file the viewer runs on the GUI thread waits in a loop of its
  // own, as a dialog does, and may wait for hours: the viewer's session
  // ends at once, which stops the file and writes the viewer's settings.
  void endTheViewersSession();
  // cause: what ends the program, for the log ("Ending on SIGTERM").
  void endWithoutQuestionsOn(const std::string& cause);
  void endOnceTheDialogsAreAnswered();
  // Ends the main loop, running or yet to run, whether or not the window
  // still takes events; a window still there is hidden.
  void endTheLoop();
  // False when the user keeps the program running rather than leave the
  // writes still queued to the end's bound.
  bool confirmQueuedWrites();
  // Sends what is queued, saying it on standard error and, while the window
  // is there, on the status bar and the Messages page.
  void sendQueuedWrites(bool windowThere);
  // "saving the settings to <file>", the step the bound names.
  std::string savingStep();

  // Destroyed last: the window's deletion is the end's last step.
  cZelEndBound mEndBound;
  cZelGuiMainData mMainData;
  cZelController* mController = nullptr;
  bool mEnded = false;
  std::string mEndCause;
  unsigned mEndRetrySource = 0;
  std::unique_ptr<gtkTuvoEndSignals> mEndSignals;
  std::unique_ptr<gtkTuvoLostDisplay> mLostDisplay;
  std::unique_ptr<gtkTuvoOutsideDestroy> mOutsideDestroy;
  // From the window's first showing on.
  std::unique_ptr<gtkTuvoWindowWatch> mWindowWatch;
};

#endif  // OX_APP_CORE_GTKTUVOMAINFRAME_H
