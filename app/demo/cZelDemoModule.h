#ifndef OX_APP_DEMO_CZELDEMOMODULE_H
#define OX_APP_DEMO_CZELDEMOMODULE_H

#include "devices/scpi/quarnScpiDevices.h"

// The demo launcher's module that follows its controls, a thin layer over
// the simulated module's store of values (which itself only keeps what it
// is told). Each advance moves every channel's measured voltage toward its
// set value at the module's voltage ramp speed (per cent of the channel's
// nominal voltage a second) while the channel is switched on, and toward 0
// while it is off or in emergency off; the measured current follows the
// voltage through a fixed load. As a real module, it never drives a channel
// past its limits (nominal voltage and current, lowered to the module's
// hardware limits): a channel set above them ramps up to the limit, stops
// there and then raises the voltage or current limit bit in the status word,
// latched in the event word. The status word then reads as the module's
// own: ramping while a channel moves, on and off once it rests. The module
// must outlive this.
class cZelDemoModule {
 public:
  static constexpr double kLoadOhms = 1.25e11;

  explicit cZelDemoModule(ox3::cQuarnScpiSerialDevice& module) : module_(module) {}

  // Moves every channel on by that many seconds, under the module's mutex.
  void advance(double seconds);
  // Every channel at rest where its controls lead, as after a long run.
  void settle();

 private:
  void step(double seconds, bool settled);

  ox3::cQuarnScpiSerialDevice& module_;
};

#endif  // OX_APP_DEMO_CZELDEMOMODULE_H
