#ifndef OX_WAVEFORM_ACCESS_UNREADABLEFILEREASONS_H
#define OX_WAVEFORM_ACCESS_UNREADABLEFILEREASONS_H

#include <string>

namespace ox3::unreadableFileReasons {

// Why the file cannot be opened for reading, in the system's words
// ("Permission denied"); empty when it can.
std::string openFailure(const std::string& fileName);

// What a file that no reader took holds, told from its first bytes in the
// words of a failure line: "a VCD file: this viewer reads no VCD", "no
// table: the header has no rows", "an ngspice print listing: …", "bytes
// that are no text", or the text's first line.
std::string whatWasFound(const std::string& fileName);

}  // namespace ox3::unreadableFileReasons

#endif  // OX_WAVEFORM_ACCESS_UNREADABLEFILEREASONS_H
