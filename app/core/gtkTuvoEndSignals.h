#ifndef OX_APP_CORE_GTKTUVOENDSIGNALS_H
#define OX_APP_CORE_GTKTUVOENDSIGNALS_H

#include <functional>
#include <string>

// The signals that end the program from outside (SIGTERM, SIGINT, SIGHUP)
// turned into a call on the GTK main loop: their handler only hands the
// signal to a thread of its own, which queues the call, and the call runs
// later as any other event, where settings may be written and devices shut
// down. A signal while the call is not ready yet waits for the loop. Each
// object alive has its call made for a signal; the signal's default end
// applies again once the last of them goes.
//
// The GUI thread may sleep in the kernel meanwhile: in the open of a FIFO
// of the user's that nobody reads yet, or in a write to a full pipe, which
// an export or a log waits in for its reader. The thread then wakes it
// (a signal of its own, which such a call returns from with EINTR, so that
// the output fails with that reason and the loop runs the call); should the
// GUI thread still not take the call, and not move either (neither
// processor time nor a byte read or written nor a move of the settings'
// writes, cZelStoreProgress) for the end's bound (cZelEndBound::kBound),
// standard error says what the end leaves undone ("Ending on SIGTERM: the
// end did not finish within 15 s; left undone: saving the settings to
// <file>. Exiting with code 4.") and the process exits with
// zelExitCode::kEndLeftUndone, as an end held in one of its own steps does.
// An export under way that moves runs to its end first.
// GUI thread only.
class gtkTuvoEndSignals {
 public:
  // signalName: "SIGTERM", "SIGINT" or "SIGHUP".
  using cHandler = std::function<void(const std::string& signalName)>;

  // leftUndone: what is said as left undone where the GUI thread never
  // takes the call ("saving the settings to <file>"); empty: the end's last
  // steps.
  explicit gtkTuvoEndSignals(cHandler handler, std::string leftUndone = std::string());
  ~gtkTuvoEndSignals();
  gtkTuvoEndSignals(const gtkTuvoEndSignals&) = delete;
  gtkTuvoEndSignals& operator=(const gtkTuvoEndSignals&) = delete;

  // An end has begun and runs on its own: a further end signal is discarded
  // as it comes, calling nothing and interrupting no wait of the end, until
  // the last object goes.
  void ignoreFurther() const;
  // The same to the process's exit, whatever object goes meanwhile: for the
  // end's last part, where the objects themselves are taken down.
  static void ignoreToTheExit();

  // A write past the process's file-size limit (a shell's "ulimit -f", a
  // limit a job's scheduler sets) fails with EFBIG, "File too large", and
  // takes the path a full disk takes: the export, the editor's save or the
  // File Logger stops with its failure and the reason, the older file kept
  // and no temporary left, and the session's settings are still saved at
  // the end. By default SIGXFSZ ends the process at that write instead.
  // Every program of ours calls it first; a host that embeds the viewer
  // keeps its own signals.
  static void failWritesPastTheFileSizeLimit();

 private:
  friend class cEndSignalCatch;

  cHandler mHandler;
  std::string mLeftUndone;
};

#endif  // OX_APP_CORE_GTKTUVOENDSIGNALS_H
