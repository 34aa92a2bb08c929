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
// One end only: once an end signal has come, a further one is discarded as
// it comes, calling nothing and waking nothing, until the last object goes.
//
// A thread may sleep in the kernel meanwhile, the GUI thread too: in the
// open of a FIFO of the user's that nobody reads yet, or in a write to a
// pipe whose reader takes its bytes slowly or not at all, which an export,
// an image, a log, the File Logger's rows or a communication log waits in.
// From the end signal on, the thread wakes each thread inside such a call
// of the door (outputWrites.h) every 100 ms, which then stops that output
// with "Interrupted system call": a whole-file output keeps the older file
// and leaves no temporary, a line writer keeps the lines it wrote, and the
// GUI thread comes to the call. The end's own steps then have their bound
// (cZelEndBound), which no output holds.
// GUI thread only.
class gtkTuvoEndSignals {
 public:
  // signalName: "SIGTERM", "SIGINT" or "SIGHUP".
  using cHandler = std::function<void(const std::string& signalName)>;

  explicit gtkTuvoEndSignals(cHandler handler);
  ~gtkTuvoEndSignals();
  gtkTuvoEndSignals(const gtkTuvoEndSignals&) = delete;
  gtkTuvoEndSignals& operator=(const gtkTuvoEndSignals&) = delete;

  // An end has begun and runs on its own, whatever began it (the window's
  // close too): a further end signal is discarded as it comes, calling
  // nothing and interrupting no wait of the end, until the last object goes.
  void ignoreFurther() const;
  // The same to the process's exit, whatever object goes meanwhile: for the
  // end's last part, where the objects themselves are taken down.
  static void ignoreToTheExit();

  // An end that comes with no signal while the GUI thread may sleep in an
  // output (the main window destroyed by another X client, the X server
  // gone, gtkTuvoWindowWatch): from now on each output that waits for its
  // reader is stopped as an end signal stops it, so that the GUI thread
  // comes to the event that ends the program; no handler is called, and a
  // further end signal is discarded as after any end. Nothing once an end
  // has come. Any thread.
  static void endComesFromOutside();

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
};

#endif  // OX_APP_CORE_GTKTUVOENDSIGNALS_H
