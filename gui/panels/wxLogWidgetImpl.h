#ifndef OX_GUI_PANELS_WXLOGWIDGETIMPL_H
#define OX_GUI_PANELS_WXLOGWIDGETIMPL_H

#include <memory>
#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/wxLogWidgetButtons.h"
#include "gui/panels/wxLogWidgetImplCallback.h"
#include "gui/panels/wxLogWidgetMessageIntake.h"
#include "gui/panels/wxLogWidgetTreeGrid.h"

// The message-log panel: a tool bar (severity filter, clear, attach) over a
// message table. Any thread may log with logger levels 1..7; the panel
// stores level - 1, drops what lies above its maximum severity (5, or 6 in
// nocli mode), and refreshes the table on the GUI thread, once per burst.
// It keeps a log file name and directory but writes and reads no file.
//
// The logging entry points are safe from any thread; everything else runs
// on the GUI thread. The owner outlives the panel.
class wxLogWidgetImpl : public gtkOxWidget {
 public:
  static constexpr long transferEvent = 1248;
  // Flag bits of the constructor.
  static constexpr unsigned verticalToolBar = 1;
  static constexpr unsigned noToolBar = 4;
  static constexpr unsigned framedToolBar = 8;

  // The kinds of command the panel handles: one it takes and ignores, and
  // a message to log at the command's level.
  static constexpr unsigned commandIgnored = 1;
  static constexpr unsigned commandLogMessage = 4;
  // What executeInteractiveCommandFromThread reads.
  struct cLoggerCommand {
    unsigned kind = 0;
    int level = 0;
    std::string text;
  };

  wxLogWidgetImpl(gtkOxWidget* parent, wxLogWidgetImplCallback& callBack, const std::string& fileName, bool nocli,
                  unsigned maxNumberOfStoredMessages, unsigned flags);
  wxLogWidgetImpl(gtkOxWidget* parent, wxLogWidgetImplCallback* callBack, const std::string& fileName, bool nocli,
                  unsigned maxNumberOfStoredMessages, unsigned flags);
  ~wxLogWidgetImpl() override;

  void setCallBackPtr(wxLogWidgetImplCallback* callBack);
  void setMaxNumberOfStoredMessages(unsigned n) { grid->messages.maxNumberOfStoredMessages = n; }
  void supressIdenticalMessages(unsigned n) { grid->supressIdenticalMessages(n); }
  void setFlagShowTimeColumn(bool show) { grid->setFlagShowTimeColumn(show); }
  void setColumnHeader(unsigned slot, const std::string& text) { grid->setColumnHeader(slot, text); }
  void configureForUseInSidebar() { grid->configureForUseInSidebar(); }
  // Reshapes the layout only; the bar keeps its own orientation.
  void useVerticalToolBar(bool vertical);

  // --- logging, from any thread (level 1..7; time stamp 0 is now) ---
  void logMsgImpl(unsigned long long timeStamp, unsigned level, const std::string& text,
                  unsigned long long identifier);
  void logMsgImpl(unsigned level, const std::string& text, const std::string&) { logMsgImpl(0, level, text, 0); }
  int printMessageFromThread(unsigned long long timeStamp, unsigned level, const std::string& text,
                             unsigned long long identifier) {
    logMsgImpl(timeStamp, level, text, identifier);
    return 0;
  }
  int printMessageFromThread(unsigned level, const std::string& text) {
    logMsgImpl(0, level, text, 0);
    return 0;
  }
  // commandIgnored: nothing, rc_ok. commandLogMessage with a level of 0 or
  // more: logs it, rc_ok. Anything else: rc_failed.
  int executeInteractiveCommandFromThread(cLoggerCommand& command);

  // --- severity (GUI thread) ---
  // Limited to the maximum severity; no call-back.
  void setSeverity(unsigned severity);
  unsigned getSeverity() const { return buttons != nullptr ? buttons->getSeverity() : 0; }
  // Half the maximum severity.
  void updateSeverity() { setSeverity(intake->getMaxSeverity() / 2); }
  void setNocliMode(bool on);
  unsigned getMaxSeverity() const { return intake->getMaxSeverity(); }

  // --- table and buttons ---
  // No call-back.
  void clear();
  void enableClearButton(bool enable) { buttons->enableClearButton(enable); }
  void removeReloadButton() { buttons->showReloadButton(false); }
  // Shows "Attach To Tabs" while detached.
  void setFlagHasBeenDetachedFromNotebook(bool detached) {
    buttons->showButton(wxLogWidgetButtons::attachCommand, detached);
  }
  void enableFileButton(bool) {}

  // --- log file name (no file is written or read) ---
  void setFileName(const std::string& name);
  const std::string& getFileName() const { return fileName; }
  const std::string& getLogFileDirectory() const { return logFileDirectory; }
  // The directory of the current file name.
  void defineLogFilePath(const std::string&);
  // Empties the table.
  int parseLogFile(std::string) {
    clear();
    return 0;
  }

  // Moves what waits into the table; nothing when nothing waits.
  void processLoggerEvent();

  void on_display() override;
  void on_commandEvent(long id) override;
  void on_threadEvent(long id) override;

  wxLogWidgetButtons* buttons = nullptr;
  // The owner writes the table's options directly.
  wxLogWidgetTreeGrid* grid = nullptr;

 private:
  void create(bool nocli, const std::string& fileName, unsigned maxNumberOfStoredMessages, unsigned flags);
  void showLevel(unsigned level);

  std::string fileName;
  std::string logFileDirectory;
  wxLogWidgetImplCallback* callBack;
  std::unique_ptr<wxLogWidgetMessageIntake> intake;
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETIMPL_H
