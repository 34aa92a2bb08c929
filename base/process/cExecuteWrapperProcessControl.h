#ifndef OX_BASE_CEXECUTEWRAPPERPROCESSCONTROL_H
#define OX_BASE_CEXECUTEWRAPPERPROCESSCONTROL_H

#include <vector>

#include "base/cExceptions.h"

namespace ox3 {

// The id of one child process, with ending, interrupting and polling. The
// overloads taking an id work on that id and leave the stored one alone; an
// id of 0 or below means no child.
class cExecuteWrapperProcessControl {
 public:
  // True when no child is known or the child has ended (it is then reaped
  // and forgotten).
  bool checkProcessTerminated();
  // SIGKILL; the killed child is reaped and forgotten. rc_failed without a
  // child or when the signal cannot be sent.
  returnCode killProcess();
  // SIGINT; the child is forgotten (and reaped if it has already ended).
  returnCode interruptProcess();
  // rc_ok when a signal-0 probe of the child succeeds.
  returnCode processStillRunning();
  // The system's result of a non-blocking wait for the child.
  long long waitForChildProcess();

  bool checkProcessTerminated(long long id);
  returnCode killProcess(long long id);
  returnCode interruptProcess(long long id);
  returnCode processStillRunning(long long id);
  long long waitForChildProcess(long long id);
  // Waits without limit for that child; the system's result.
  long long waitForChildProcessToTerminate(long long id);
  // Waits for nothing.
  std::vector<long long> waitForChildProcesses();

  long long processId = -1;
};

}  // namespace ox3

#endif
