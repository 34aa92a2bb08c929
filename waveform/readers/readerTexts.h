#ifndef OX_WAVEFORM_READERS_READERTEXTS_H
#define OX_WAVEFORM_READERS_READERTEXTS_H

#include <cctype>
#include <string>

namespace ox3::readerText {

// The text with its ASCII letters in lower case, for keywords that files
// write in either case.
inline std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace ox3::readerText

#endif
