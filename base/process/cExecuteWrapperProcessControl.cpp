#include "base/process/cExecuteWrapperProcessControl.h"

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cerrno>

namespace ox3 {

namespace {

// Ids of 0 and below would name groups of processes to waitpid and kill.
long long waitBlocking(long long id) {
  if (id <= 0) return -1;
  pid_t result;
  do {
    result = waitpid(static_cast<pid_t>(id), nullptr, 0);
  } while (result == -1 && errno == EINTR);
  return result;
}

// Sends the signal; rc_failed when there is no child or sending fails.
returnCode signalChild(long long id, int signal) {
  if (id <= 0) return rc_failed;
  return kill(static_cast<pid_t>(id), signal) == 0 ? rc_ok : rc_failed;
}

}  // namespace

bool cExecuteWrapperProcessControl::checkProcessTerminated(long long id) {
  if (id <= 0) return true;
  const pid_t result = waitpid(static_cast<pid_t>(id), nullptr, WNOHANG);
  // ECHILD: not (or no longer) a child of ours, so nothing is left to wait for.
  return result == static_cast<pid_t>(id) || (result == -1 && errno == ECHILD);
}

returnCode cExecuteWrapperProcessControl::killProcess(long long id) {
  const returnCode result = signalChild(id, SIGKILL);
  // A killed child ends at once; reaping it leaves no zombie behind.
  if (result == rc_ok) waitBlocking(id);
  return result;
}

returnCode cExecuteWrapperProcessControl::interruptProcess(long long id) {
  const returnCode result = signalChild(id, SIGINT);
  // The child may take its time or ignore the signal: reap only if done.
  if (result == rc_ok) waitForChildProcess(id);
  return result;
}

returnCode cExecuteWrapperProcessControl::processStillRunning(long long id) { return signalChild(id, 0); }

long long cExecuteWrapperProcessControl::waitForChildProcess(long long id) {
  if (id <= 0) return -1;
  return waitpid(static_cast<pid_t>(id), nullptr, WNOHANG);
}

long long cExecuteWrapperProcessControl::waitForChildProcessToTerminate(long long id) { return waitBlocking(id); }

std::vector<long long> cExecuteWrapperProcessControl::waitForChildProcesses() { return {}; }

bool cExecuteWrapperProcessControl::checkProcessTerminated() {
  if (processId < 0 || checkProcessTerminated(processId)) {
    processId = -1;
    return true;
  }
  return false;
}

returnCode cExecuteWrapperProcessControl::killProcess() {
  if (processId < 0) return rc_failed;
  const returnCode result = killProcess(processId);
  if (result == rc_ok) processId = -1;
  return result;
}

returnCode cExecuteWrapperProcessControl::interruptProcess() {
  if (processId < 0) return rc_failed;
  const returnCode result = interruptProcess(processId);
  if (result == rc_ok) processId = -1;
  return result;
}

returnCode cExecuteWrapperProcessControl::processStillRunning() {
  if (processId < 0) return rc_failed;
  return processStillRunning(processId);
}

long long cExecuteWrapperProcessControl::waitForChildProcess() { return waitForChildProcess(processId); }

}  // namespace ox3
