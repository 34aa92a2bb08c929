#ifndef OX_DEVICES_SERIAL_SERIALREADTYPE_H
#define OX_DEVICES_SERIAL_SERIALREADTYPE_H

#include <cstdint>

namespace zel {

// Result of one serial query. Only serial_read_ok is success.
enum serial_read_type : uint32_t {
  serial_read_no_answer = 0,       // time limit, stop, a character not sent or echoed, or a
                                   // DO51R frame that came back as its echo
  serial_read_ok = 1,              // answer without echo and surrounding blanks
  serial_read_rejected = 2,        // "????", an empty DIZ answer, a bad DO51R reply
  serial_read_wrong_channel = 3,   // "?WCN"
  serial_read_umax = 4,            // "? UMAX": maximum allowed voltage exceeded
  serial_read_write_failed = 5,    // the command did not go out whole
  serial_read_not_a_number = 6,    // a number query got a word; DO51R status "8"
  serial_read_status_7 = 7,        // DO51R status "7"
  serial_read_status_6 = 8,        // DO51R status "6"
  serial_read_not_its_answer = 9,  // the echo of another command: a late answer, dropped
};

}  // namespace zel

#endif  // OX_DEVICES_SERIAL_SERIALREADTYPE_H
