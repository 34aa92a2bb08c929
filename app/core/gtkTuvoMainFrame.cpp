#include "app/core/gtkTuvoMainFrame.h"

#include <functional>
#include <iostream>

#include "app/core/cZelQueuedWritesAtEnd.h"
#include "app/core/cZelStoreProgress.h"
#include "app/core/zelWindowIcons.h"
#include "app/embedding/cZelWaveViewerTab.h"
#include "app/pages/cZelTabs.h"
#include "base/cOxLogger.h"
#include "gui/framework/oxDialogBoxes.h"
#include "gui/backend/gtkApplicationRoot.h"

gtkTuvoMainFrame::gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent)
    : gtkTuvoMainFrame(root, parent, cZelProgramCommandLine()) {}

gtkTuvoMainFrame::gtkTuvoMainFrame(gtkApplicationRoot& root, GtkWidget* parent,
                                   const cZelProgramCommandLine& commandLine)
    : gtkOxTopWidget(root, parent) {
  // Before the settings are opened: the end's bound sees their writes move.
  const char* unwatched = nullptr;
  if (!cZelStoreProgress::install(&unwatched))
    std::cerr << "The settings' writes cannot be watched (" << unwatched
              << "): the end's bound counts a slow save at the end as standing still." << std::endl;
  // Before the controller, whose viewer may wait for the reader of its
  // --log FIFO: an end signal then ends that wait, and the program.
  mEndSignals =
      std::make_unique<gtkTuvoEndSignals>([this](const std::string& signalName) { endWithoutQuestions(signalName); });
  // Before the controller reads the configuration, whose file the edition names.
  commandLine.applyEdition(mMainData);
  mMainData.mProgramArguments = commandLine.arguments();
  mMainData.mFlagViewerInputGiven = commandLine.namesViewerInput();
  root.setSystemColor(oxSystemSettings::color_type(38), 0);
  mController = new cZelController(this, mMainData);
  mController->setParentCallBack(this);
  setContents(getEditionTitle(mMainData), mController);
  setIcons(ico_zoz_zuz_control_64_xpm(), ico_zoz_zuz_control_32_xpm());
  int width = 0, height = 0;
  mController->getTopWidgetSize(width, height);
  setTopWidgetSize(width, height);
  mLostDisplay = std::make_unique<gtkTuvoLostDisplay>([this](const std::string&) { endOnLostDisplay(); });
  mOutsideDestroy = std::make_unique<gtkTuvoOutsideDestroy>(getGtkWidget(), [this] { endOnOutsideDestroy(); });
}

gtkTuvoMainFrame::~gtkTuvoMainFrame() {
  // Before the window goes, which is not from outside.
  mWindowWatch.reset();
  mOutsideDestroy.reset();
  mLostDisplay.reset();
  mEndSignals.reset();
  if (mEndRetrySource != 0) g_source_remove(mEndRetrySource);
  mMainData.setCallBackPtr(nullptr);
  mMainData.closeExecutionQueue();
  destroyWidget();
}

std::string gtkTuvoMainFrame::getEditionTitle(const zelGuiMainData::cFlags& flags) {
  if (flags.mFlagUsedInMpodDataLogger) return "Marnel - Data Logger";
  if (flags.mFlagUsedInQuarnZozZuzControl) return "quarn ZOZ/ZUZ Control";
  if (flags.mFlagUsedInSingleDeviceTuvoLvHv) return "Marnel - Tuvo LV | HV";
  if (flags.mFlagUsedInVorlekControl) return "Vorlek Amplifier Control";
  return "Marnel - Tuvo";
}

void gtkTuvoMainFrame::noteSettingsLock(const cZelSettingsLock& lock) {
  if (!lock.failure().empty()) mMainData.noteSettingsUnguarded(lock.noLockText());
}

void gtkTuvoMainFrame::on_show() {
  gtkOxTopWidget::on_show();
  // An output that waits for its reader keeps the GUI thread from the
  // window's DestroyNotify, and from the X server's going: the watch of
  // its own stops it as an end signal does, and the end follows as ever.
  if (mWindowWatch == nullptr && getGtkWidget() != nullptr)
    mWindowWatch = std::make_unique<gtkTuvoWindowWatch>(getGtkWidget(), &gtkTuvoEndSignals::endComesFromOutside);
  if (mController != nullptr) mController->insertStartup();
}

void gtkTuvoMainFrame::on_commandEvent(long id) {
  if (id == kEndMainLoop) gtk_main_quit();
}

bool gtkTuvoMainFrame::on_close() {
  if (mEnded) return false;
  if (!confirmQueuedWrites()) return false;
  cZelAction request(zel::act_close_requested);
  mController->cTuvoMainFrame::executeAction(request);
  if (request.handled) return false;
  int width = 0, height = 0;
  getTopWidgetSize(width, height);
  // The end's own steps are bounded from here; the question of a failed
  // save holds the bound while the user answers it.
  mEndBound.begin("Ending");
  mEndBound.step(savingStep());
  if (!mController->saveSettingsWithoutQuestions(width, height)) {
    mEndBound.hold();
    const bool letGo = mController->askToEndWithoutTheSettings();
    mEndBound.release();
    if (!letGo) {
      mEndBound.cancel();
      return false;
    }
  }
  mEnded = true;
  mEndSignals->ignoreFurther();
  mEndBound.step("sending the writes still queued");
  sendQueuedWrites(true);
  mEndBound.step("saving the viewer's settings and closing the devices");
  mController->closing(width, height);
  mEndBound.step("closing the program's windows");
  endTheLoop();
  return true;
}

bool gtkTuvoMainFrame::handleDelete() {
  on_close();
  return true;
}

bool gtkTuvoMainFrame::zelVirtualCallBack(cZelAction& action) {
  if (action.type != zel::act_quit) return false;
  on_close();
  return true;
}

void gtkTuvoMainFrame::endWithoutQuestions(const std::string& signalName) {
  endWithoutQuestionsOn("Ending on " + signalName);
}

void gtkTuvoMainFrame::endOnOutsideDestroy() {
  endWithoutQuestionsOn("Ending as the main window was destroyed from outside");
}

void gtkTuvoMainFrame::endWithoutQuestionsOn(const std::string& cause) {
  if (mEnded) return;
  if (mEndCause.empty()) {
    mEndCause = cause;
    mEndSignals->ignoreFurther();
    // Settings kept as they were found are not said as saved.
    const std::string text = cause + (mMainData.configUnreadableReason().empty()
                                          ? ": saving the settings and closing the devices."
                                          : ": closing the devices; the settings of this session are not saved.");
    getRoot().warnMsg(text);
    std::cerr << text << std::endl;
  }
  // A dialog runs a loop of its own inside an event of the main loop; the
  // code that opened it goes on once it is answered, and the end waits for
  // that, so that nothing it uses has gone. So does an end that comes
  // while the controller is still being made.
  if (g_main_depth() > 1 || mController == nullptr) {
    answerOpenDialogs();
    endTheViewersSession();
    endOnceTheDialogsAreAnswered();
    return;
  }
  // Bounded from here: an output under way ran to its end or was stopped
  // by the end (outputWrites.h) before this handler, and the dialogs were
  // answered.
  mEnded = true;
  mEndBound.begin(mEndCause);
  mEndBound.step("sending the writes still queued");
  sendQueuedWrites(true);
  int width = 0, height = 0;
  getTopWidgetSize(width, height);
  mEndBound.step(savingStep());
  mController->saveSettingsWithoutQuestions(width, height);
  mEndBound.step("saving the viewer's settings and closing the devices");
  mController->closing(width, height);
  mEndBound.step("closing the program's windows");
  endTheLoop();
}

std::string gtkTuvoMainFrame::savingStep() { return "saving the settings to " + mMainData.getConfigFileName(); }

void gtkTuvoMainFrame::endTheLoop() {
  if (getGtkWidget() != nullptr) {
    insertCommandEvent(kEndMainLoop);
    // The window stays, hidden, so that the event reaches the loop even when
    // the end comes before the loop runs; main deletes it afterwards.
    hideWidget();
    return;
  }
  // A window GTK let go takes no events: the loop ends all the same.
  g_idle_add(
      [](gpointer) -> gboolean {
        gtk_main_quit();
        return G_SOURCE_REMOVE;
      },
      nullptr);
}

namespace {

// What the window manager's close does to a window: its delete event, and
// the window's destruction where no handler keeps it. A dialog of the
// program's own shell (gtkGenericDialog) thus takes its contents' close, a
// question its answer to a close (the editor's "changed on disk" box keeps
// the text and the file), and the loop that runs it returns.
void closeAsItsWindowIs(GtkWidget* window) {
  GdkWindow* shown = gtk_widget_get_window(window);
  if (shown == nullptr) return;
  GdkEvent* event = gdk_event_new(GDK_DELETE);
  event->any.window = GDK_WINDOW(g_object_ref(shown));
  event->any.send_event = TRUE;
  if (!gtk_widget_event(window, event)) gtk_widget_destroy(window);
  gdk_event_free(event);
}

}  // namespace

void gtkTuvoMainFrame::answerOpenDialogs() {
  GList* windows = gtk_window_list_toplevels();
  // A close may destroy a window of the list, or another one.
  g_list_foreach(windows, [](gpointer window, gpointer) { g_object_ref(window); }, nullptr);
  for (GList* item = windows; item != nullptr; item = item->next) {
    GtkWidget* window = GTK_WIDGET(item->data);
    if (!gtk_widget_get_visible(window)) continue;
    // A pop-up menu's window holds the menu, whose loop waits for it to go
    // and whose grab keeps the pointer and the keys: it goes as an Escape
    // takes it, choosing nothing.
    GtkWidget* inside = GTK_IS_WINDOW(window) ? gtk_bin_get_child(GTK_BIN(window)) : nullptr;
    if (inside != nullptr && GTK_IS_MENU(inside)) gtk_menu_shell_cancel(GTK_MENU_SHELL(inside));
    if (GTK_IS_DIALOG(window)) closeAsItsWindowIs(window);
  }
  g_list_foreach(windows, [](gpointer window, gpointer) { g_object_unref(window); }, nullptr);
  g_list_free(windows);
}

void gtkTuvoMainFrame::endTheViewersSession() {
  cZelTabs* tabs = mController != nullptr ? mController->getTabs() : nullptr;
  cZelWaveViewerTab* viewer = tabs != nullptr ? tabs->getWaveViewerPage() : nullptr;
  if (viewer != nullptr && viewer->getWrapper() != nullptr) viewer->getWrapper()->endSession();
}

void gtkTuvoMainFrame::endOnceTheDialogsAreAnswered() {
  if (mEndRetrySource != 0) return;
  constexpr unsigned kRetryMilliseconds = 50;
  mEndRetrySource = g_timeout_add(
      kRetryMilliseconds,
      [](gpointer data) -> gboolean {
        auto* frame = static_cast<gtkTuvoMainFrame*>(data);
        frame->mEndRetrySource = 0;
        frame->endWithoutQuestionsOn(frame->mEndCause);
        return G_SOURCE_REMOVE;
      },
      this);
}

bool gtkTuvoMainFrame::confirmQueuedWrites() {
  const std::string question = cZelQueuedWritesAtEnd::questionText(cZelQueuedWritesAtEnd(mMainData).count());
  if (question.empty()) return true;
  oxDialogBoxes::cMessageBoxDialogData box;
  box.title = "Warning";
  box.text = question;
  box.kind = 1;
  box.flagFirstButton = true;
  box.flagSecondButton = true;
  showModalMessageBoxDialog(box);
  return box.answer == 1;
}

void gtkTuvoMainFrame::sendQueuedWrites(bool windowThere) {
  const auto say = [this, windowThere](const std::string& text) {
    std::cerr << text << std::endl;
    if (!windowThere) return;
    cZelAction note(zel::act_status_message_request, text, static_cast<long long>(ox3::oxLogLevel::log_error));
    mController->zelVirtualCallBack(note);
  };
  // The window stays painted and the status bar shows the wait.
  const auto keepPainting = [] {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
  };
  cZelQueuedWritesAtEnd writes(mMainData);
  writes.sendWithin(cZelQueuedWritesAtEnd::kBound, windowThere ? std::function<void()>(keepPainting) : nullptr,
                    say);
}

void gtkTuvoMainFrame::endOnLostDisplay() {
  mEnded = true;
  mEndSignals->ignoreFurther();
  mEndBound.begin("Ending as the X server went");
  mEndBound.step("sending the writes still queued");
  sendQueuedWrites(false);
  // The pages' logger would reach for the display.
  ox3::cOxLogger quiet;
  mEndBound.step(savingStep());
  mMainData.saveAtEnd(quiet);
  // Before the exit takes down what the reading threads use.
  mEndBound.step("closing the devices");
  mMainData.setCallBackPtr(nullptr);
  mMainData.closeExecutionQueue();
  mMainData.deleteAllDevices();
  // The exit follows at once.
  mEndBound.finish();
}
