#ifndef OX_EMBED_VIEWER_WXDIDIVOVCOMMANDLOGGER_H
#define OX_EMBED_VIEWER_WXDIDIVOVCOMMANDLOGGER_H

#include <list>
#include <string>

#include "base/cOxMutex.h"
#include "embed/viewer/didIvovControlPanelVirtual.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

// The panel below an embedded viewer that lists every command the viewer
// runs, each line "> " and the command, followed by its outcome lines,
// with the buttons "Close" and "Clear". The command path may run on any
// thread: lines wait in a queue under a mutex and reach the read-only text
// view on the GUI thread only, in the order queued, one batch per thread
// event. A batch that finds more than sizeLimit bytes in the view clears
// the view first, so the text may pass the limit until then.
//
// The viewer's control-panel interface is referred to and outlives the
// logger; "Close" hides the logger through it with the viewer's own
// command "show_command_logger 0".
class wxDidIvovCommandLogger : public gtkOxWidget {
 public:
  static constexpr long clearEvent = 30123;
  static constexpr long linesQueuedEvent = 30124;
  static constexpr long closeEvent = 30125;
  static constexpr unsigned sizeLimit = 10000;

  // Inside container, on root; create builds the content.
  wxDidIvovCommandLogger(gtkApplicationRoot& root, GtkWidget* container,
                         didIvovControlPanel::cControlPanelVirtual& viewer);
  // Lines never shown are dropped.
  ~wxDidIvovCommandLogger() override;
  wxDidIvovCommandLogger(const wxDidIvovCommandLogger&) = delete;
  wxDidIvovCommandLogger& operator=(const wxDidIvovCommandLogger&) = delete;

  void create();

  // ---- any thread
  void addCommand(const std::string& command);
  void addCommandResult(const std::string& text);

  // ---- GUI thread
  void emptyMessageQueue();
  void on_threadEvent(long id) override;
  void on_commandEvent(long id) override;
  gtkOxMultiLineEdit* getTextView() const { return textView_; }
  oxNativeButtonBar* getButtonBar() const { return buttonBar_; }

 private:
  void queueLine(std::string line);

  didIvovControlPanel::cControlPanelVirtual& viewer_;
  gtkOxMultiLineEdit* textView_ = nullptr;  // a framework child
  oxNativeButtonBar* buttonBar_ = nullptr;  // a framework child
  ox3::cOxMutex queueMutex_{"wxDidIvovCommandLogger"};
  std::list<std::string> queue_;
};

#endif  // OX_EMBED_VIEWER_WXDIDIVOVCOMMANDLOGGER_H
