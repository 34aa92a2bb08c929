#ifndef OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H
#define OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace ox3::serialPortOpenerRecords {

// The texts the look-up of a port's openers reads under /proc, read from
// bytes alone: no file is opened here, so any text may be passed.

// The number of a process directory ("4711"): digits only, no sign, within
// the range of a process id; nullopt for anything else ("self", "", "-1").
std::optional<pid_t> readProcessNumber(std::string_view name);

// The pseudo-terminal a master descriptor stands for, from its fdinfo
// text: the line "tty-index:\t<n>", blanks around the number allowed.
// nullopt when no such line comes, or when the first one holds anything but
// a number within the range of a long.
std::optional<long> readPtyIndex(std::string_view fdinfo);

}  // namespace ox3::serialPortOpenerRecords

#endif  // OX_DEVICES_PORTS_SERIALPORTOPENERRECORDS_H
