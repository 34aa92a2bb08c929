// The command socket's line splitting: the input is cut into pieces at
// places the input itself chooses, as TCP segmentation would, and every
// line must come out the same as when the whole input arrives at once, the
// start kept of a line refused as too long too; the text the log shows of a
// line is printable.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "embed/viewer/didIvovCommandSocket.h"

namespace {

using didIvovCommandSocket::cLineSplitter;

void commandSocketDrain(cLineSplitter& lines, std::vector<std::string>& out) {
  std::string line;
  for (auto kind = lines.next(line); kind != cLineSplitter::lk_none; kind = lines.next(line)) {
    if (kind == cLineSplitter::lk_command) {
      if (line.size() > didIvovCommandSocket::maxLineLength) std::abort();
      // What the log shows of a line holds no control byte.
      for (unsigned char c : didIvovCommandSocket::printableText(line, didIvovCommandSocket::parseFailureShown))
        if (c < 0x20 || c == 0x7F) std::abort();
      out.push_back(line);
    } else if (kind == cLineSplitter::lk_too_long) {
      // The start of a refused line, for its log line: bounded, and the
      // same however the line arrived.
      if (line.size() > didIvovCommandSocket::tooLongShown) std::abort();
      out.push_back("\n<long>" + line);
    } else {
      out.push_back("\n<empty>");
    }
    // Only an unfinished line is kept, and never much more than the limit.
    if (lines.pendingSize() > 2 * didIvovCommandSocket::maxLineLength + 65536) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  std::vector<std::string> whole;
  {
    cLineSplitter lines;
    lines.append(text, size);
    commandSocketDrain(lines, whole);
    (void)didIvovCommandSocket::replyLine(0, whole);
  }
  std::vector<std::string> pieces;
  {
    cLineSplitter lines;
    size_t at = 0;
    // Piece lengths from the bytes themselves: 1 to 16.
    while (at < size) {
      const size_t length = std::min<size_t>(size - at, 1 + (data[at] & 15));
      lines.append(text + at, length);
      commandSocketDrain(lines, pieces);
      at += length;
    }
  }
  if (pieces != whole) std::abort();
  return 0;
}
