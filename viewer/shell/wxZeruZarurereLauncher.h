#ifndef OX_VIEWER_SHELL_WXZERUZARURERELAUNCHER_H
#define OX_VIEWER_SHELL_WXZERUZARURERELAUNCHER_H

#include <atomic>
#include <string>

#include "base/cOxThread.h"

class wxZeruZarurereWidgetImpl;

namespace zeruZarurereWidget {

// The viewer's worker thread: one job at a time for its widget (0 parse a
// file, 3 load dragged curves, 4 reload the marked files, 5 reload one
// file, 6 start-up), each under the lock of the open files. The starter
// sets the fields only while no job runs; the thread exists only while a
// job runs.
class wxZeruZarurereLauncher : public ox3::cOxThread {
 public:
  wxZeruZarurereLauncher() : ox3::cOxThread("wxZeruZarurereLauncher") {}

  // Waits for the previous run, then starts the job.
  bool create(wxZeruZarurereWidgetImpl* jobOwner, unsigned jobNumber);
  void executeThread() override;
  // Whether a job still works: a job that has raised its result event is
  // only letting go of its locks, and the GUI thread may find that event
  // before the thread has returned.
  bool working() const { return getThreadState() == ox3::oxThread::thread_running && !resultRaised; }
  // The job's last act: its result event is raised right after.
  void raisingResult() { resultRaised = true; }

  wxZeruZarurereWidgetImpl* owner = nullptr;  // not owned
  unsigned job = 0;
  std::string jobFileName;
  std::string jobSecondFileName;

 private:
  std::atomic<bool> resultRaised{false};
};

}  // namespace zeruZarurereWidget

#endif  // OX_VIEWER_SHELL_WXZERUZARURERELAUNCHER_H
