#ifndef OX_VIEWER_SHELL_WXPARSEFAILURERELAY_H
#define OX_VIEWER_SHELL_WXPARSEFAILURERELAY_H

#include <string>

#include "base/cOxLoggerCallBack.h"

// The logger of one file's parse: every message and question goes on to
// the viewer's own call-back, and the last error line stays, so that a
// failure can be shown where the user opened the file with its reason
// ("… cannot be read: Permission denied."), not only on "Messages". The
// call-back must outlive the relay; used by the thread that parses.
class wxParseFailureRelay : public ox3::cOxLoggerCallBack {
 public:
  explicit wxParseFailureRelay(ox3::cOxLoggerCallBack& viewer) : viewer_(viewer) {}

  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    if (level == ox3::oxLogLevel::log_error) lastError_ = text;
    if (level == ox3::oxLogLevel::log_high_warning) lastWarning_ = text;
    viewer_.loggerCallBackVirtualLogMessage(level, text);
  }
  void loggerCallBackVirtualCout(const std::string& text) override { viewer_.loggerCallBackVirtualCout(text); }
  void loggerCallBackVirtualSetActionIsInterrupted(bool interrupted) override {
    viewer_.loggerCallBackVirtualSetActionIsInterrupted(interrupted);
  }
  bool loggerCallBackVirtualCheckActionIsInterrupted() override {
    return viewer_.loggerCallBackVirtualCheckActionIsInterrupted();
  }

  // Empty when the parse logged no error.
  const std::string& lastError() const { return lastError_; }
  // What a read that succeeded left out (cells beyond a table's columns);
  // empty when the parse logged no high warning.
  const std::string& lastWarning() const { return lastWarning_; }

 private:
  ox3::cOxLoggerCallBack& viewer_;
  std::string lastError_;
  std::string lastWarning_;
};

#endif  // OX_VIEWER_SHELL_WXPARSEFAILURERELAY_H
