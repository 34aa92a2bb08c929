// The bytes of a file the editor loads, taken as its load takes them: the
// encoding found from the mark or the zero bytes, UTF-16 and Latin-1
// converted to UTF-8 after the mark, the line ends counted, and the text
// written back in the encoding it came in, as a save does. Well-formed
// UTF-16 must come back unit for unit, Latin-1 byte for byte. The buffer converter and the file writer read the same
// bytes in two blocks, split where the first byte says.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/text/Utf8_16.h"
#include "base/text/cOxTextEncoding.h"

namespace {

using ox3::cOxTextEncoding;

unsigned unitAt(const std::string& bytes, std::size_t at, bool bigEndian) {
  const auto hi = static_cast<unsigned char>(bytes[at + (bigEndian ? 0 : 1)]);
  const auto lo = static_cast<unsigned char>(bytes[at + (bigEndian ? 1 : 0)]);
  return (hi << 8) | lo;
}

// Whole units only, every high half followed by a low half and no low half
// alone: the text that has one UTF-8 form.
bool wellFormedUtf16(const std::string& bytes, bool bigEndian) {
  if (bytes.size() % 2 != 0) return false;
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    const unsigned unit = unitAt(bytes, i, bigEndian);
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      if (i + 2 >= bytes.size()) return false;
      const unsigned low = unitAt(bytes, i + 2, bigEndian);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      i += 2;
    }
  }
  return true;
}

void asTheEditorLoads(const std::string& file) {
  cOxTextEncoding encoding;
  if (!encoding.detectEncoding(file.data(), file.size())) {
    if (encoding.getMarkLength() != 0) std::abort();
    return;
  }
  const unsigned mark = encoding.getMarkLength();
  if (mark > file.size()) std::abort();
  const int kind = encoding.getEncoding();
  if (kind == cOxTextEncoding::encodingUtf8) {
    encoding.detectEolMode(file.data(), file.size());
    return;
  }
  const std::string body = file.substr(mark);
  if (!encoding.convertToUtf8(body.data(), body.size())) {
    if (kind == cOxTextEncoding::encodingUtf16BigEndian || kind == cOxTextEncoding::encodingUtf16LittleEndian)
      std::abort();
    return;
  }
  // A Latin-1 byte from 0x80 up takes two bytes in UTF-8; a UTF-16 unit
  // takes at most three, a pair of them four.
  const auto& output = encoding.getOutput();
  const std::size_t bound =
      kind == cOxTextEncoding::encodingLatin1 ? 2 * body.size() : body.size() + body.size() / 2;
  if (output.length() > bound || output.data()[output.length()] != 0) std::abort();
  const std::string utf8(output.data(), output.length());
  // Line ends are counted over the converted text only: the mode of the
  // raw bytes stays unset.
  if (encoding.detectEolMode(file.data(), file.size())) std::abort();

  cOxTextEncoding saving;
  saving.setEncoding(kind);
  if (kind == cOxTextEncoding::encodingLatin1) {
    if (mark != 0 || !saving.convertFromUtf8(utf8.data(), utf8.size())) std::abort();
    if (std::string(saving.getOutput().data(), saving.getOutput().length()) != file) std::abort();
    return;
  }
  if (!saving.convertFromUtf8(utf8.data(), utf8.size())) std::abort();
  const auto& saved = saving.getOutput();
  if (saved.length() < 2 || saved.length() > 2 + 2 * utf8.size()) std::abort();
  const bool bigEndian = kind == cOxTextEncoding::encodingUtf16BigEndian;
  const auto* bom = ox3::Utf8_16::k_Boms[bigEndian ? ox3::Utf8_16::eUtf16BigEndian : ox3::Utf8_16::eUtf16LittleEndian];
  if (static_cast<unsigned char>(saved.data()[0]) != bom[0] || static_cast<unsigned char>(saved.data()[1]) != bom[1])
    std::abort();
  if (wellFormedUtf16(body, bigEndian) &&
      (saved.length() != 2 + body.size() || std::memcmp(saved.data() + 2, body.data(), body.size()) != 0))
    std::abort();
}

void bufferAndWriter(const std::string& file, std::size_t split) {
  std::vector<char> first(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(split));
  std::vector<char> second(file.begin() + static_cast<std::ptrdiff_t>(split), file.end());
  ox3::Utf8_16_Read reader;
  std::string converted;
  try {
    unsigned n = reader.convert(first.data(), first.size());
    converted.append(reader.getOutput() == nullptr ? "" : reader.getOutput(), reader.getOutput() == nullptr ? 0 : n);
    n = reader.convert(second.data(), second.size());
    converted.append(reader.getOutput() == nullptr ? "" : reader.getOutput(), reader.getOutput() == nullptr ? 0 : n);
  } catch (const std::length_error&) {
    std::abort();  // a few kilobytes never reach the limit
  }

  for (const auto encoding : {ox3::Utf8_16::eUtf16BigEndian, ox3::Utf8_16::eUtf16LittleEndian, ox3::Utf8_16::eUtf8}) {
    ox3::Utf8_16_Write writer;
    writer.setfile(std::fopen("/dev/null", "wb"));
    writer.setEncoding(encoding);
    writer.fwrite(converted.data(), converted.size());
    writer.fwrite(file.data(), file.size());
    writer.fclose();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  asTheEditorLoads(file);
  bufferAndWriter(file, size == 0 ? 0 : data[0] % (size + 1));
  return 0;
}
