/*
 * Messages and progress values pass through the shared state: a setter stores them and then either
 * shows them directly or, from another thread, queues an event that reads the state back on the
 * GUI thread. Showing picks the icon, breaks the text to the host's width, resizes the bar into
 * its corner and starts the clear timer. An error locks the line for a short time, and a lesser
 * message arriving meanwhile is parked and retried by a second timer. Positioning a bar marked as
 * hidden also resets its state, so callers must set flags and locks in the right order around it.
 */
#include "gui/panels/wxCustomStatusBarImpl.h"

#include <cmath>
#include <ctime>
#include <iostream>

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxSystemSettings.h"
#include "gui/panels/wxCustomStatusBarText.h"

namespace {

std::int32_t nowSeconds() { return static_cast<std::int32_t>(std::time(nullptr)); }

// How often a held message looks whether the lock, counted in whole
// seconds, has ended.
constexpr unsigned long long lockEndPollMilliseconds = 250;

}  // namespace

// Maps by position, so severity 3 gives ids[2], which is 53. Severity 0 and 8 both give 0, which
// setMessageAndSeverity takes as "keep the present icon".
unsigned wxCustomStatusBarImpl::severityBitmap(unsigned severity) {
  static constexpr unsigned ids[] = {50, 52, 53, 54, 55, 56, 62};
  return severity >= 1 && severity <= 7 ? ids[severity - 1] : 0;
}

wxCustomStatusBarImpl::wxCustomStatusBarImpl(gtkOxWidget* parent, wxCustomStatusBarVirtual& callback)
    : gtkOxWidget(parent, 30, 30, 100, 100, 0, oxSystemSettings::border_default, 0), callback_(callback) {
  createStatusBar();
}

wxCustomStatusBarImpl::~wxCustomStatusBarImpl() {
  removeTimerEvent(clearTimer);
  removeTimerEvent(lockEndTimer);
}

void wxCustomStatusBarImpl::createStatusBar() {
  // Marked as shown while the bar is being built, so that the setStatusBarPosition call below lays
  // it out without running hideImpl; the explicit hideImpl afterwards sets the real starting
  // state.
  statusBarShown_ = true;
  progressShown_ = false;
  setWidgetLabel("wxCustomStatusBarImpl");
  setFrameKind(oxSystemSettings::frame_shade);
  setBackgroundStyle(oxSystemSettings::bg_style_window);

  iconBitmapId_ = severityBitmap(1);
  icon_ = new oxBitmapWidget(this, iconBitmapId_);
  text_ = new oxTextWidget(this, "------");
  interruptButton_ = new oxBitmapButton(this, interruptBitmap, "Interrupt", interruptCommand);
  gauge_ = new gtkOxGauge(this, 100.0, false);

  auto* sizer = new cOxBoxSizer(2, 2);
  sizer->setOffset(5, 5, 5, 5);
  sizer->setGrowableDefaults(false, false);
  sizer->addManagedWidget(icon_);
  sizer->addManagedWidget(text_);
  sizer->addManagedWidget(interruptButton_);
  sizer->addManagedWidget(gauge_);
  sizer->setCellAlignment(0, 1, oxSystemSettings::align_centre_vertical);
  sizer->setCellAlignment(1, 1, oxSystemSettings::align_centre_vertical);
  setBoxSizer(sizer);
  for (cOxBoxSizerVirtual* child : std::initializer_list<cOxBoxSizerVirtual*>{icon_, text_, interruptButton_, gauge_})
    child->boxSizerVirtualShowWidget();
  text_->setWidgetLabel("Status=Bar=Text");
  // The icon is made at least as large as the button below it, so the text does not shift sideways
  // when the progress row appears.
  icon_->increaseWidgetMinimumSize(interruptButton_->getWidgetMinimumWidth(),
                                   interruptButton_->getWidgetMinimumHeight());

  setStatusBarPosition();
  hideImpl();

  // 100 is no valid severity, so the first message always counts as a change and loads its icon.
  lastSeverity_ = 100;
  clearDelay_ = 2.0;
  insertTimerEvent(clearTimer);
  insertTimerEvent(lockEndTimer);
  registerEventHandlers(true, true, true, false, false, false);
}

// --- GUI thread ---

bool wxCustomStatusBarImpl::printMessage(int severity, const std::string& message, const std::string& text) {
  // A negative severity turns into a very large unsigned number here. It is stored and the call
  // returns true, but showLogMessage drops it as out of range.
  if (!state_.storeMessage(static_cast<unsigned>(severity), message, text)) return false;
  updateLogMessage();
  return true;
}

bool wxCustomStatusBarImpl::setProgress(const std::string& message, const std::string& text, int percent,
                                        bool interruptible) {
  if (!state_.storeProgress(message, text, percent, interruptible)) return false;
  // The cast turns a negative percent into a huge value, which updateProgressBar treats like 100:
  // -1 becomes 4294967295 and ends up as 100.
  updateProgressBar(static_cast<unsigned>(percent));
  return true;
}

void wxCustomStatusBarImpl::setClearLogTimerDelay(double seconds) {
  // Comparing NaN with >= yields false, so this one test rejects it along with negative values. A
  // timer already running keeps its old delay; the new one counts from the next startClearTimer.
  if (seconds >= 0.0) clearDelay_ = seconds;
}

int wxCustomStatusBarImpl::maximumWidth() {
  int width = 1, height = 1;
  callback_.customStatusBarVirtualGetParentWindowDimension(width, height);
  return wxCustomStatusBarText::maximumWidth(width);
}

int wxCustomStatusBarImpl::textRoom() {
  // What the bar holds beside its text (the icon column, the offsets and
  // the frame) is the same at every width, so it is read from the last layout.
  int barWidth = 0, barHeight = 0, textWidth = 0, textHeight = 0;
  getWidgetSize(barWidth, barHeight);
  text_->getWidgetSize(textWidth, textHeight);
  // With a bar of 300 and a text cell of 240 pixels, 60 lie beside the text, so a maximum width of
  // 500 leaves 440 for the lines. Before a usable layout exists the button's minimum width stands
  // in for column 0.
  const int beside = barWidth > textWidth && textWidth > 0 ? barWidth - textWidth
                                                            : interruptButton_->getWidgetMinimumWidth();
  return maximumWidth() - beside;
}

void wxCustomStatusBarImpl::estimateMaxSize(int& width, int& height, int& maxWidth, int& maxHeight) {
  callback_.customStatusBarVirtualGetParentWindowDimension(width, height);
  maxWidth = wxCustomStatusBarText::maximumWidth(width);
  maxHeight = height;
}

// Wraps the text first, because the sizer's minimum size depends on the label's lines. With a host
// of 800 x 600 and a bar of 250 x 30 the bar lands at 550, 570. For a bar not marked as shown it
// ends in hideImpl, which also clears the lock and the progress state, so anything that must
// survive has to be set afterwards.
void wxCustomStatusBarImpl::setStatusBarPosition() {
  // A message that came while the host was still small (during its first
  // layout) would otherwise keep lines of a few letters each.
  wrapShownMessage();
  int parentWidth = 1, parentHeight = 1, maxWidth = 1, maxHeight = 1;
  estimateMaxSize(parentWidth, parentHeight, maxWidth, maxHeight);
  setWidgetMaximumSize(maxWidth, maxHeight);
  cOxBoxSizer* sizer = getBoxSizer();
  int width = 1, height = 1;
  sizer->computeMinimumSize(width, height, false);
  width = std::min(width, maxWidth);
  height = std::min(height, maxHeight);
  int currentWidth, currentHeight;
  getWidgetSize(currentWidth, currentHeight);
  // A shown bar keeps its width; the text cell takes what is left over.
  const bool keepWidth = statusBarShown_ && currentWidth > width;
  if (keepWidth) width = currentWidth;
  sizer->setColIsGrowable(1, keepWidth);
  if (!resizeWidget(parentWidth - width, parentHeight - height, width, height)) generateLayout();
  // The text column grows for this layout only; the next call decides afresh from the width it
  // finds.
  sizer->setColIsGrowable(1, false);
  if (!progressShown_ && !statusBarShown_) hideImpl();
}

void wxCustomStatusBarImpl::raiseStatusBar() {
  if (checkWidgetIsShown()) raiseWidget();
}

void wxCustomStatusBarImpl::activateStatusBar(bool active) {
  // The flag changes before the queue is emptied, so later stores are already refused when the
  // pending events are dropped.
  state_.active = active;
  if (!active) {
    hideImpl();
    clearThreadEvents();
  }
}

void wxCustomStatusBarImpl::setFlagEnable(bool enable) {
  state_.enable = enable;
  if (!enable) {
    hideImpl();
    clearThreadEvents();
  }
}

// --- any thread ---

void wxCustomStatusBarImpl::printMessageThreadsafe(int severity, const std::string& message, const std::string& text) {
  // The event carries only an id. The text is read from the state when the GUI thread answers, so
  // several quick messages may all show the latest one.
  if (state_.storeMessage(static_cast<unsigned>(severity), message, text)) insertThreadEvent(messageThreadEvent);
}

void wxCustomStatusBarImpl::setProgressThreadsafe(const std::string& message, const std::string& text, int percent,
                                                  bool interruptible) {
  if (state_.storeProgress(message, text, percent, interruptible)) insertThreadEvent(progressThreadEvent);
}

// --- showing ---

void wxCustomStatusBarImpl::showIfActive() {
  if (!state_.active) return;
  if (!checkWidgetIsShown()) {
    showWidget();
    raiseWidget();
    redrawRequired(true, true);
  }
  // Reached only while active, so an inactive bar stays marked as hidden even after a message was
  // processed.
  statusBarShown_ = true;
}

void wxCustomStatusBarImpl::showImpl() { showIfActive(); }

void wxCustomStatusBarImpl::hideImpl() {
  interruptButton_->boxSizerVirtualHideWidget();
  gauge_->hideWidget();
  progressShown_ = false;
  logger().setActionIsInterrupted(false);
  statusBarShown_ = false;
  logMessageIsBlocked_ = 0;
  // Resting at 100 makes the first value below 100 of the next action count as a change, which
  // sets the gauge anew.
  progress_ = 100;
  hideWidget();
  lowerWidget();
}

// A bar still waiting out its clear delay already counts as shutting down, unless a progress below
// 100 is on display.
bool wxCustomStatusBarImpl::isHiddenOrShuttingDown() const {
  if (!statusBarShown_) return true;
  if (progressShown_ && progress_ < 100) return false;
  return checkTimerIsRunning(clearTimer);
}

// Whole seconds make the lock last between just over one and two seconds: set at 10.9 it stores 12
// and ends at 12.0, after 1.1 seconds.
void wxCustomStatusBarImpl::lockFor2Seconds() { logMessageIsBlocked_ = nowSeconds() + 2; }

void wxCustomStatusBarImpl::lockLogMessage() { lockFor2Seconds(); }

bool wxCustomStatusBarImpl::checkLogMessageIsLocked() {
  if (logMessageIsBlocked_ == 0) return false;
  if (logMessageIsBlocked_ > nowSeconds()) return true;
  logMessageIsBlocked_ = 0;
  return false;
}

void wxCustomStatusBarImpl::setNextMessage(const std::string& message, const std::string& text, unsigned severity) {
  state_.storeMessage(severity, message, text);
}

void wxCustomStatusBarImpl::startClearTimer() {
  startEventTimer(clearTimer, static_cast<unsigned long long>(clearDelay_ * 1000.0), true);
}

int wxCustomStatusBarImpl::measure(const std::string& text) const {
  int width = 0, height = 0;
  text_->getWidgetTextExtent(text, width, height);
  return width;
}

void wxCustomStatusBarImpl::setMessageAndSeverity(unsigned severity, const wxCustomStatusBarState::snapshot& stored) {
  if (severity != lastSeverity_) {
    if (const unsigned id = severityBitmap(severity)) {
      iconBitmapId_ = id;
      icon_->initBitmap(id);
      // Both rows keep the width of column 0.
      icon_->increaseWidgetMinimumSize(interruptButton_->getWidgetMinimumWidth(),
                                       interruptButton_->getWidgetMinimumHeight());
      icon_->redrawRequired(true, false);
    }
    lastSeverity_ = severity;
  }
  // The unbroken strings are kept so that a later resize of the host can wrap them again from the
  // start.
  shownMessage_ = stored.message;
  shownText_ = stored.text;
  wrapShownMessage();
}

void wxCustomStatusBarImpl::wrapShownMessage() {
  currentMessage_ = wxCustomStatusBarText::computeCurrentMessage(
      shownMessage_, shownText_, textRoom(), [this](const std::string& s) { return measure(s); });
  if (text_->getLabel() != currentMessage_) text_->setLabel(currentMessage_);
}

void wxCustomStatusBarImpl::updateLogMessage() { showLogMessage(state_.take()); }

void wxCustomStatusBarImpl::showHeldMessage() {
  if (!heldMessage_) return;
  if (checkLogMessageIsLocked()) {
    startEventTimer(lockEndTimer, lockEndPollMilliseconds, true);
    return;
  }
  // Works on a copy, because showLogMessage resets heldMessage_ itself and a reference into it
  // would dangle.
  const wxCustomStatusBarState::snapshot held = *heldMessage_;
  heldMessage_.reset();
  showLogMessage(held);
}

void wxCustomStatusBarImpl::showLogMessage(const wxCustomStatusBarState::snapshot& stored) {
  const unsigned severity = stored.severity;
  if (severity < 1 || severity > 7) return;
  const bool isError = wxCustomStatusBarState::isError(severity);
  // A shown error keeps the line for its lock against lesser messages,
  // which the message pages still list; the last of them follows it.
  if (!isError && checkLogMessageIsLocked()) {
    heldMessage_ = stored;
    startEventTimer(lockEndTimer, lockEndPollMilliseconds, true);
    return;
  }
  // Whatever is shown from here on is newer than a parked message, so that one is dropped.
  heldMessage_.reset();
  if (progressShown_) {
    // Other messages wait for the next progress update.
    if (isError) {
      lockFor2Seconds();
      setMessageAndSeverity(severity, stored);
    }
    return;
  }
  setMessageAndSeverity(severity, stored);
  if (statusBarShown_) {
    setStatusBarPosition();
  } else {
    interruptButton_->boxSizerVirtualHideWidget();
    gauge_->hideWidget();
    setStatusBarPosition();
    showIfActive();
  }
  // The lock has to follow setStatusBarPosition: for a hidden bar that call runs hideImpl, which
  // would set the lock back to 0.
  if (isError) lockFor2Seconds();
  startClearTimer();
}

// The percent comes from the caller, while text, severity and the interrupt permission come from
// the stored snapshot.
void wxCustomStatusBarImpl::updateProgressBar(unsigned percent) {
  const wxCustomStatusBarState::snapshot stored = state_.take();
  bool interruptEnabled = stored.interruptEnabled;
  // The snapshot holds the latest progress; a message queued meanwhile
  // still comes.
  removeThreadEvent(progressThreadEvent);
  if (percent > 99) {
    startClearTimer();
    percent = 100;
    interruptEnabled = true;
  } else {
    // A clear timer left over from an earlier message would otherwise hide the bar in the middle
    // of the action.
    stopTimer(clearTimer);
  }
  if (percent != progress_) {
    progress_ = percent;
    gauge_->setCurrentValue(percent);
  }
  // Only a change: re-enabling a button under a press would cancel its click.
  if (!logger().checkActionIsInterrupted() && interruptButton_->getFlagEnabled() != interruptEnabled)
    interruptButton_->setFlagEnabled(interruptEnabled);
  // During an error's lock the gauge still moves; only the icon and text stay as they are.
  if (!checkLogMessageIsLocked()) setMessageAndSeverity(stored.severity, stored);
  if (!progressShown_ && progress_ <= 99) {
    interruptButton_->boxSizerVirtualShowWidget();
    gauge_->showWidget();
    // Must be set before setStatusBarPosition, which would otherwise hide the row just shown when
    // the bar was hidden before. A value of 100 on a hidden bar takes the other branch and leaves
    // it hidden.
    progressShown_ = true;
    logger().setActionIsInterrupted(false);
    setStatusBarPosition();
    showIfActive();
  } else {
    setStatusBarPosition();
  }
}

// --- events ---

void wxCustomStatusBarImpl::on_commandEvent(long id) {
  if (id != interruptCommand) return;
  // The button stays disabled while the interrupted flag is set, since updateProgressBar skips
  // re-enabling it then. The flag is set before the callback, so the host already finds it when
  // notified.
  interruptButton_->setFlagEnabled(false);
  logger().setActionIsInterrupted(true);
  callback_.customStatusBarVirtualInterruptOccurred();
}

void wxCustomStatusBarImpl::on_timerEvent(long id) {
  if (id == clearTimer) hideImpl();
  if (id == lockEndTimer) showHeldMessage();
}

void wxCustomStatusBarImpl::on_threadEvent(long id) {
  switch (id) {
    case messageThreadEvent: updateLogMessage(); break;
    // One event serves all progress stored so far, as updateProgressBar removes the others still
    // queued.
    case progressThreadEvent: updateProgressBar(state_.take().progress); break;
    case hideThreadEvent: hideImpl(); break;
    default: break;
  }
}

void wxCustomStatusBarImpl::on_display() {
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  drawAlienWidgets(dc, 0, 0);
  if (getFrameKind() == oxSystemSettings::frame_none) return;
  int width, height;
  getWidgetSize(width, height);
  if (systemSettings().checkUseTkStyleBorders()) {
    dc.dTkBorder(0, 0, width, height);
  } else {
    dc.setDcPenType(oxSystemSettings::col_dark_shade);
    dc.setDcBrushTransparent();
    // For a bar of 100 x 30 the rectangle starts at 1, 1 and measures 97 x 27. It is drawn after
    // the children, so they cannot paint over it.
    dc.dRectangle(1, 1, width - 3, height - 3);
  }
}

void wxCustomStatusBarImpl::p() {
  const auto yes = [](bool flag) { return flag ? "TRUE" : "FALSE"; };
  std::cout << "++++++\n"
            << "mOriginalSeverity    " << state_.take().severity << '\n'
            << "mLastSeverity       " << lastSeverity_ << '\n'
            << "mProgressShown == " << yes(progressShown_) << '\n'
            << "mFlagEnable == " << yes(state_.enable) << '\n'
            << "mLogMessageIsBlocked " << logMessageIsBlocked_ << '\n'
            << "mCurrentMessage      " << currentMessage_ << '\n'
            << "++++++" << std::endl;
}
