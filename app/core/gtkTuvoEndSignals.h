#ifndef OX_APP_CORE_GTKTUVOENDSIGNALS_H
#define OX_APP_CORE_GTKTUVOENDSIGNALS_H

#include <functional>
#include <string>
#include <vector>

// The signals that end the program from outside (SIGTERM, SIGINT, SIGHUP)
// turned into a call on the GTK main loop: GLib's signal sources catch
// them (their handler only wakes the loop), and the call runs later as
// any other event, where settings may be written and devices shut down.
// A signal while the call is not ready yet waits for the loop; the
// signal's default end applies again once the object goes.
// GUI thread only; one object of the kind at a time.
class gtkTuvoEndSignals {
 public:
  // signalName: "SIGTERM", "SIGINT" or "SIGHUP".
  using cHandler = std::function<void(const std::string& signalName)>;

  explicit gtkTuvoEndSignals(cHandler handler);
  ~gtkTuvoEndSignals();
  gtkTuvoEndSignals(const gtkTuvoEndSignals&) = delete;
  gtkTuvoEndSignals& operator=(const gtkTuvoEndSignals&) = delete;

 private:
  struct cCaught;

  cHandler mHandler;
  std::vector<unsigned> mSources;
  std::vector<cCaught> mCaught;
};

#endif  // OX_APP_CORE_GTKTUVOENDSIGNALS_H
