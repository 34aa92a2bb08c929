/*
 * Takes command and result text from the command path, holds it in a locked queue and moves it to
 * the text view when a thread event arrives. queueLine is the one way into the queue, and
 * emptyMessageQueue takes lines out for display. The buttons act on the view or go back through
 * the viewer's command interface.
 */
#include "embed/viewer/wxDidIvovCommandLogger.h"

#include <utility>

#include "gui/framework/cOxBoxSizer.h"

wxDidIvovCommandLogger::wxDidIvovCommandLogger(gtkApplicationRoot& root, GtkWidget* container,
                                               didIvovControlPanel::cControlPanelVirtual& viewer)
    : gtkOxWidget(root, container), viewer_(viewer) {
  setWidgetLabel("Command Logger");
}

wxDidIvovCommandLogger::~wxDidIvovCommandLogger() {
  removeThreadEvent(linesQueuedEvent);
  ox3::cOxScopedLock lock(queueMutex_);
  queue_.clear();
}

void wxDidIvovCommandLogger::create() {
  if (textView_ != nullptr) return;
  auto* sizer = new cOxBoxSizer(2, 1);
  setBoxSizer(sizer);
  textView_ = new gtkOxMultiLineEdit(this, false);
  textView_->setFlagReadOnly(true);
  buttonBar_ = new oxNativeButtonBar(this, true, false);
  buttonBar_->pushButton("Close", closeEvent);
  buttonBar_->pushButton("Clear", clearEvent);
  sizer->addManagedWidget(textView_);
  sizer->addManagedWidget(buttonBar_);
  sizer->setRowIsGrowable(1, false);
  int width = 0, height = 0;
  // The bar's own minimum size becomes its maximum, so the buttons must be pushed before this
  // measurement.
  buttonBar_->createSizer()->computeMinimumSize(width, height, false);
  buttonBar_->setWidgetMaximumSize(width, height);
}

void wxDidIvovCommandLogger::queueLine(std::string line) {
  {
    ox3::cOxScopedLock lock(queueMutex_);
    queue_.push_back(std::move(line));
  }
  // Raised after the line is stored and the lock released, so the handler finds the line and can
  // take the mutex.
  insertThreadEvent(linesQueuedEvent);
}

void wxDidIvovCommandLogger::addCommand(const std::string& command) { queueLine("> " + command + "\n"); }

void wxDidIvovCommandLogger::addCommandResult(const std::string& text) { queueLine(text + "\n"); }

void wxDidIvovCommandLogger::emptyMessageQueue() {
  std::list<std::string> lines;
  {
    ox3::cOxScopedLock lock(queueMutex_);
    // One swap takes the whole backlog, so writers never wait for the text view. After two quick
    // addCommand calls the first event may show both lines, and the second then finds nothing and
    // returns.
    lines.swap(queue_);
  }
  if (textView_ == nullptr || lines.empty()) return;
  if (textView_->getTextSize() > sizeLimit) textView_->setText("");
  for (const std::string& line : lines) textView_->insertText(line);
  textView_->scrollToEnd();
}

void wxDidIvovCommandLogger::on_threadEvent(long id) {
  if (id == linesQueuedEvent) emptyMessageQueue();
}

void wxDidIvovCommandLogger::on_commandEvent(long id) {
  if (id == clearEvent && textView_ != nullptr) {
    textView_->setText("");
  } else if (id == closeEvent) {
    viewer_.controlPanelVirtualExecuteCommand("show_command_logger 0");
  }
}
