#ifndef OX_GUI_PANELS_WXCUSTOMSTATUSBARIMPL_H
#define OX_GUI_PANELS_WXCUSTOMSTATUSBARIMPL_H

#include <cstdint>
#include <optional>
#include <string>

#include "gui/backend/gtkOxGauge.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxCustomStatusBarState.h"
#include "gui/panels/wxCustomStatusBarVirtual.h"
#include "gui/widgets/oxWidgetInstances.h"

// A small status bar floating in its host's bottom right corner: a line of
// text with a severity icon (logger levels 1 to 7) and, while a long action
// runs, a progress gauge with an Interrupt button. A message or a progress
// value shows it; it hides itself the clear delay after the last message or
// after the progress reached 100. While the host has it inactive or
// disabled every setter is ignored.
//
// Interrupt sets the interrupted flag of the widget's logger, which long
// actions poll, and tells the host; the flag is cleared when a progress
// display starts and when the bar hides.
//
// GUI thread only, except printMessageThreadsafe, setProgressThreadsafe and
// clearLogMsg: they store under the shared state's mutex and queue a thread
// event that the GUI thread answers. The bar and its children are owned by
// the parent widget; the host outlives the bar.
class wxCustomStatusBarImpl : public gtkOxWidget {
 public:
  static constexpr long interruptCommand = 114;
  static constexpr long clearTimer = 115;
  static constexpr long lockEndTimer = 116;
  static constexpr long progressThreadEvent = 1246;
  static constexpr long messageThreadEvent = 1247;
  static constexpr long hideThreadEvent = 1248;
  static constexpr unsigned interruptBitmap = 51;
  // The predefined 24 x 24 icon of a severity 1 to 7; 0 otherwise.
  static unsigned severityBitmap(unsigned severity);

  // Starts hidden, active and enabled, with a clear delay of 2 s.
  wxCustomStatusBarImpl(gtkOxWidget* parent, wxCustomStatusBarVirtual& callback);
  ~wxCustomStatusBarImpl() override;

  // --- GUI thread ---
  // False when inactive or disabled. An empty message shows the stored one
  // again; a severity outside 1 to 7 is stored but not shown.
  bool printMessage(int severity, const std::string& message, const std::string& text);
  // False when inactive or disabled. Below 100 shows the progress row; 100
  // (or more, or negative) keeps a shown bar for the clear delay.
  bool setProgress(const std::string& message, const std::string& text, int percent, bool interruptible);
  // Negative and NaN are ignored.
  void setClearLogTimerDelay(double seconds);
  double getClearLogTimerDelay() const { return clearDelay_; }
  // Sizes the bar and puts its bottom right corner on the host's; call on
  // every resize of the host. A shown bar never narrows.
  void setStatusBarPosition();
  void raiseStatusBar();
  // False hides the bar at once.
  void activateStatusBar(bool active);
  // False hides the bar and drops its queued thread events.
  void setFlagEnable(bool enable);

  // --- any thread ---
  void printMessageThreadsafe(int severity, const std::string& message, const std::string& text);
  void setProgressThreadsafe(const std::string& message, const std::string& text, int percent, bool interruptible);
  // The bar hides on the GUI thread.
  void clearLogMsg() { insertThreadEvent(hideThreadEvent); }

  // --- further operations ---
  void showImpl();
  // Hides the bar and resets progress, lock and interrupt state; messages
  // other threads queued meanwhile still come.
  void hideImpl();
  bool isHiddenOrShuttingDown() const;
  // Progress updates leave the line alone for 2 s. A lesser message that
  // comes while an error holds the line shows once the lock ends, so the
  // line ends on the last result.
  void lockLogMessage();
  // Clears an expired lock.
  bool checkLogMessageIsLocked();
  // Stores a non-empty message without showing it.
  void setNextMessage(const std::string& message, const std::string& text, unsigned severity);
  void estimateMaxSize(int& width, int& height, int& maxWidth, int& maxHeight);
  // No cursor position is shown.
  void setCursorPosition(const std::string&) {}
  void setCursorPosition(double, double) {}
  // The fields, to standard output.
  void p();

  // --- what is shown ---
  const std::string& getCurrentMessage() const { return currentMessage_; }
  unsigned getLastSeverity() const { return lastSeverity_; }
  unsigned getProgress() const { return progress_; }
  bool getFlagStatusBarShown() const { return statusBarShown_; }
  bool getFlagProgressShown() const { return progressShown_; }
  // The predefined bitmap the icon shows.
  unsigned getIconBitmapId() const { return iconBitmapId_; }
  oxTextWidget& text() { return *text_; }
  // Pixels of a text in the line's font.
  int measure(const std::string& text) const;
  oxBitmapButton& interruptButton() { return *interruptButton_; }
  gtkOxGauge& gauge() { return *gauge_; }

  void on_display() override;
  void on_commandEvent(long id) override;
  void on_timerEvent(long id) override;
  void on_threadEvent(long id) override;

 private:
  void createStatusBar();
  void updateLogMessage();
  void showLogMessage(const wxCustomStatusBarState::snapshot& stored);
  void showHeldMessage();
  void updateProgressBar(unsigned percent);
  void setMessageAndSeverity(unsigned severity, const wxCustomStatusBarState::snapshot& stored);
  // Breaks the shown message into lines for the room the host gives now.
  void wrapShownMessage();
  void showIfActive();
  void startClearTimer();
  void lockFor2Seconds();
  int maximumWidth();
  // The width the text's lines may take in a bar of the maximum width.
  int textRoom();

  oxBitmapWidget* icon_ = nullptr;
  unsigned iconBitmapId_ = 0;
  oxTextWidget* text_ = nullptr;
  oxBitmapButton* interruptButton_ = nullptr;
  gtkOxGauge* gauge_ = nullptr;
  wxCustomStatusBarVirtual& callback_;
  wxCustomStatusBarState state_;
  bool statusBarShown_ = false;
  bool progressShown_ = false;
  std::int32_t logMessageIsBlocked_ = 0;
  // The last lesser message the lock kept off the line.
  std::optional<wxCustomStatusBarState::snapshot> heldMessage_;
  unsigned lastSeverity_ = 100;
  double clearDelay_ = 2.0;
  // The message and text the line shows, before they are broken into lines.
  std::string shownMessage_, shownText_;
  std::string currentMessage_;
  unsigned progress_ = 100;
};

#endif  // OX_GUI_PANELS_WXCUSTOMSTATUSBARIMPL_H
