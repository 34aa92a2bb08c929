#ifndef OX_GUI_PANELS_WXLOGWIDGETIMPLCALLBACK_H
#define OX_GUI_PANELS_WXLOGWIDGETIMPLCALLBACK_H

#include <string>

// What a log panel tells its owner. Severities are logger levels minus one
// (1000 for a row counting folded repeats, whose count then comes as the
// time stamp); identifiers are the low 32 bits of the message's key.
// GUI thread only.
class wxLogWidgetImplCallback {
 public:
  // After a filter command, with the level of the command.
  virtual void logWidgetVirtualSetSeverity(unsigned level) = 0;
  // After "Clear Messages" emptied the table.
  virtual void logWidgetVirtualClearLog() = 0;
  // Never called: the panel writes no log file.
  virtual void logWidgetVirtualDefineLogFile(const std::string& fileName) = 0;
  virtual void logWidgetVirtualItemActivated(unsigned severity, unsigned long long timeStamp, std::string text,
                                             unsigned identifier) = 0;
  virtual void logWidgetVirtualAttachToNotebook() {}
  // Also (0, 0, "", 0, true) when a selection past the last row is cleared.
  virtual void logWidgetVirtualItemSelected(unsigned, unsigned long long, std::string, unsigned, bool) {}

 protected:
  ~wxLogWidgetImplCallback() = default;
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETIMPLCALLBACK_H
