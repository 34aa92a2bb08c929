#ifndef OX_DEVICES_DUDI_DUDICONNECTIONSTATES_H
#define OX_DEVICES_DUDI_DUDICONNECTIONSTATES_H

namespace ox3::dudi {

// Where a module stands in the log-on dialogue, as its connection-status
// property holds it. The host polls a module that is logged on; a simulated
// module asks to log on once a second while it is logged off or asking.
enum connection_state : int {
  connection_created = 0,
  connection_nmt_c8 = 1,          // after the network command 0xC8
  connection_nmt_cc = 2,          // after the network command 0xCC
  connection_logged_off = 3,      // after the network command 0xC4, or the host's log-off
  connection_log_on_requested = 4,
  connection_logged_on = 5,
};

}  // namespace ox3::dudi

#endif  // OX_DEVICES_DUDI_DUDICONNECTIONSTATES_H
