#ifndef OX_GUI_PANELS_WXLOGWIDGETMESSAGEINTAKE_H
#define OX_GUI_PANELS_WXLOGWIDGETMESSAGEINTAKE_H

#include <string>

#include "base/cOxLoggerCallBack.h"
#include "base/cOxMutex.h"
#include "gui/panels/wxLogWidgetMessageList.h"

// How messages from any thread reach a log table: the logger level (1..7)
// becomes the severity (level - 1), messages above the maximum severity are
// dropped, line breaks become blanks and the text is trimmed, and the
// message waits in the pending list under the mutex until the GUI thread
// transfers. The widget posts its refresh event when logMessage says so.
// Refers to (does not own) the table's message list.
class wxLogWidgetMessageIntake {
 public:
  // The highest severities taken: that of debug messages, and in nocli mode
  // that of the messages below debug (not shown on the command line).
  static constexpr unsigned debugSeverity = ox3::oxLogLevel::log_debug - 1;
  static constexpr unsigned belowDebugSeverity = ox3::oxLogLevel::log_below_debug - 1;
  static_assert(debugSeverity == 5 && belowDebugSeverity == 6);

  // belowDebugSeverity is accepted in nocli mode.
  wxLogWidgetMessageIntake(wxLogWidgetMessageList& list, bool nocli);
  wxLogWidgetMessageIntake(const wxLogWidgetMessageIntake&) = delete;
  wxLogWidgetMessageIntake& operator=(const wxLogWidgetMessageIntake&) = delete;

  // Any thread. True when the message is at or below the chosen level, so
  // the widget should post its refresh event.
  bool logMessage(unsigned long long timeStamp, unsigned level, const std::string& text,
                  unsigned long long identifier);
  // GUI thread. Moves the pending messages into the table; false, with
  // nothing done, when none waits, so a burst costs one refresh.
  bool processLoggerEvent();
  // GUI thread. The shown level, limited to the maximum severity.
  void setSeverity(unsigned severity);
  unsigned getSeverity() const { return chosenLevel; }
  // The shown level becomes half the maximum (2, or 3 in nocli mode).
  void updateSeverity() { setSeverity(maxSeverity / 2); }
  void setNocliMode(bool on);
  void clear();
  unsigned getMaxSeverity() const { return maxSeverity; }

 private:
  wxLogWidgetMessageList& list;
  ox3::cOxMutex mutex;
  unsigned maxSeverity;
  unsigned chosenLevel = 0;
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETMESSAGEINTAKE_H
