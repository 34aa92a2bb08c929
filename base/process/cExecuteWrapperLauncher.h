#ifndef OX_BASE_CEXECUTEWRAPPERLAUNCHER_H
#define OX_BASE_CEXECUTEWRAPPERLAUNCHER_H

#include <string>

#include "base/cExceptions.h"
#include "base/process/cExecuteWrapperArgumentVector.h"
#include "base/process/cExecuteWrapperProcessControl.h"

namespace ox3 {

// Receiver of a child's output, implemented by the launcher's owner.
class cExecuteWrapperVirtual {
 public:
  virtual void executeWrapperVirtualReceiveOutput(const std::string& text) = 0;
  virtual void executeWrapperVirtualReceiveError(const std::string& text) = 0;
  // The child has ended and the pipes are closed.
  virtual void executeWrapperVirtualProcessEnded() = 0;

 protected:
  ~cExecuteWrapperVirtual() = default;
};

// Runs a program as a child process with its standard input, output and
// error on pipes, and collects (or forwards) what it writes, waiting with an
// idle time-out on the caller's thread. Used by one thread at a time.
class cExecuteWrapperLauncher {
 public:
  cExecuteWrapperLauncher();
  explicit cExecuteWrapperLauncher(cExecuteWrapperVirtual& receiver);
  // Kills and reaps a known child, then closes the pipes.
  ~cExecuteWrapperLauncher();
  cExecuteWrapperLauncher(const cExecuteWrapperLauncher&) = delete;
  cExecuteWrapperLauncher& operator=(const cExecuteWrapperLauncher&) = delete;

  // Sets the receiver and resets pipes (without closing), time-out and merge.
  void createLauncher(cExecuteWrapperVirtual* receiver);
  // rc_failed when a pipe or the child cannot be made. A program that cannot
  // be executed ends its child with status 255.
  returnCode launch(const std::string& command);
  // Reads until the output ends (rc_ok) or nothing arrives for the idle
  // time-out (rc_timeout; the child keeps running).
  returnCode waitForCompletion();
  // Writes the text, trimmed and on one line, to the child's input.
  // rc_failed when the child has ended or the write fails or falls short.
  returnCode sendCommand(std::string text);
  void closePipes();
  void createPipes(void**, void**, void**) {}

  cExecuteWrapperProcessControl processControl;
  cExecuteWrapperArgumentVector argumentVector;
  cExecuteWrapperVirtual* receiver = nullptr;
  int outputPipe = -1;
  int inputPipe = -1;
  // -1 also when the error output is merged into the output.
  int errorPipe = -1;
  // Longest time without output; both 0 mean no limit.
  int idleTimeoutSeconds = 0;
  int idleTimeoutMicroseconds = 0;
  // Set before launch: the child's error output goes into the output pipe.
  bool mergeErrorOutput = false;
  // Output of the last waitForCompletion when there is no receiver.
  std::string collectedOutput;

 private:
  int idleTimeoutMilliseconds() const;
  void forwardOutput(const std::string& text);
  void forwardError(const std::string& text);
  bool drainErrorPipe();
};

}  // namespace ox3

#endif
