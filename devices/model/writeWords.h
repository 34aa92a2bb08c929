#ifndef OX_DEVICES_MODEL_WRITEWORDS_H
#define OX_DEVICES_MODEL_WRITEWORDS_H

#include <string>

#include "devices/model/cDeviceProperty.h"

namespace ox3::writeWords {

// The words every line about a queued write begins with, on every family:
// what it sets and the value in the unit the channel list shows it in
// ("Vset 1234 V", "Iset 1.5 mA", "Trip Current 2nd Measurement Range (uA
// Range) 50 uA", "Switch on"). The unit is the write's own when it carries
// one, else its kind's; the number has six significant digits in the C form
// whatever the locale (cFormShortReal). A write without a number is named
// by its subject alone.
std::string subjectAndValue(const cDeviceProperty& write);

// subjectAndValue followed by " for " and where the write goes, as the
// family names it ("Vset 1234 V for channel 1", "Vset 333 V for channel 2
// of module 0"); the words alone when `where` is empty.
std::string describe(const cDeviceProperty& write, const std::string& where);

// The same with the family's own words for what the write does in place of
// getWriteSubject's.
std::string subjectAndValue(const std::string& subject, const cDeviceProperty& write);
std::string describe(const std::string& subject, const cDeviceProperty& write, const std::string& where);

}  // namespace ox3::writeWords

#endif  // OX_DEVICES_MODEL_WRITEWORDS_H
