/*
 * Turns raw bytes into readable hex and bit text for inspecting a binary waveform stream, and can
 * pass a stretch of that stream through zlib on the way. pchar and pbit format one byte, and the
 * other printers are built on them. The buffer printers work on memory the caller holds, while the
 * stream printers fetch their bytes through peekForDump, which goes back to where it started. The
 * zlib functions read through readStretch instead, which seeks to the given range and does not go
 * back.
 */
#include <zlib.h>

#include <iostream>
#include <vector>

#include "waveform/access/cCurvePlotParserBin.h"

namespace ox3 {

// Gives two lower-case digits, high half first: 0x5a becomes 5a. The cast to unsigned char matters
// where char is signed, since a negative value would index kDigits out of range.
std::string cCurvePlotParserBin::pchar(char c) const {
  static const char kDigits[] = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(c);
  return {kDigits[byte >> 4], kDigits[byte & 15]};
}

// The mask starts at the highest bit, so the text reads from most to least significant: 0x05 gives
// 00000101.
std::string cCurvePlotParserBin::pbit(char c) const {
  const auto byte = static_cast<unsigned char>(c);
  std::string bits(8, '0');
  for (int i = 0; i < 8; ++i) {
    if (byte & (0x80u >> i)) bits[static_cast<size_t>(i)] = '1';
  }
  return bits;
}

// Shifts the value rather than reading its memory, so the order is most significant byte first on
// every machine: 0x1234 gives 00 00 12 34, with a space before each byte.
std::string cCurvePlotParserBin::puichar(unsigned value) const {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) text += ' ' + pchar(static_cast<char>(value >> shift));
  return text;
}

void cCurvePlotParserBin::printBuffer(const char* bytes, unsigned n) const {
  std::cout << std::hex << "buffer = ";
  for (unsigned i = 0; i < n; ++i) std::cout << pchar(bytes[i]) << ' ';
  std::cout << '\n';
}

void cCurvePlotParserBin::printBufferNoEndl(const char* bytes, unsigned n) const {
  std::cout << std::hex;
  for (unsigned i = 0; i < n; ++i) std::cout << pchar(bytes[i]) << ' ';
}

void cCurvePlotParserBin::printBufferNoEndl(const unsigned char* bytes, unsigned n) const {
  printBufferNoEndl(reinterpret_cast<const char*>(bytes), n);
}

void cCurvePlotParserBin::printBufferBin(const char* bytes, unsigned n) const {
  std::cout << std::hex << "buffer = ";
  for (unsigned i = 0; i < n; ++i) std::cout << pbit(bytes[i]) << ' ';
  std::cout << '\n';
}

// The two lines keep their columns aligned because a byte takes nine characters in both: a space,
// two digits and six spaces above, a space and eight bits below.
void cCurvePlotParserBin::printBufferHexBin(const char* bytes, unsigned n) const {
  std::cout << std::hex << "buffer : \n";
  for (unsigned i = 0; i < n; ++i) std::cout << ' ' << pchar(bytes[i]) << "      ";
  std::cout << '\n';
  for (unsigned i = 0; i < n; ++i) std::cout << ' ' << pbit(bytes[i]);
  std::cout << std::dec << '\n';
}

void cCurvePlotParserBin::printDataHexBin(const char* bytes, unsigned n) const {
  std::cout << std::hex << "  0x";
  for (unsigned i = 0; i < n; ++i) std::cout << ' ' << pchar(bytes[i]);
  std::cout << "  0b";
  for (unsigned i = 0; i < n; ++i) std::cout << ' ' << pbit(bytes[i]);
  std::cout << std::dec << '\n';
}

// Reads from where the stream stands, so mStreamPosition must agree with the stream on entry. The
// position is saved first and set again after the read.
std::string cCurvePlotParserBin::peekForDump(std::istream& in, unsigned n) {
  const uint64_t start = mStreamPosition;
  std::string bytes(n, '\0');
  in.read(bytes.data(), n);
  // Near the end of the stream fewer than n bytes arrive; cutting to gcount keeps the zero filling
  // from being shown as data.
  bytes.resize(static_cast<size_t>(in.gcount()));
  setStreamPosition(in, start);
  return bytes;
}

void cCurvePlotParserBin::printNBytes(std::istream& in, unsigned n) {
  std::cout << "stream pos : " << std::hex << mStreamPosition << '\n';
  for (char c : peekForDump(in, n)) std::cout << ' ' << pchar(c);
  std::cout << std::dec << '\n';
}

void cCurvePlotParserBin::printNBytesBinary(std::istream& in, unsigned n) {
  std::cout << "stream pos : " << std::hex << mStreamPosition << '\n';
  for (char c : peekForDump(in, n)) std::cout << ' ' << pbit(c);
  std::cout << std::dec << '\n';
}

// Shows the bytes as groups of the given number of bits, each group led by its odd bits. With 12
// bits, the bytes ab cd ef print as 0abc and then 0d: four bits, eight bits, then four again.
void cCurvePlotParserBin::printNBytesModulo(std::istream& in, unsigned n, unsigned bits) {
  std::cout << "stream pos : " << std::hex << mStreamPosition << '\n';
  const std::string bytes = peekForDump(in, n);
  size_t bit = 0;
  // No step starts in the last byte; it can only supply the remaining bits of a step begun before
  // it. In the example above ef is therefore not printed.
  const size_t last = bytes.empty() ? 0 : bytes.size() - 1;
  // Takes the next bits, most significant first, across byte borders. The count is at most 8 here,
  // so the value fits one char.
  auto take = [&](unsigned count) {
    unsigned value = 0;
    for (unsigned i = 0; i < count && bit / 8 < bytes.size(); ++i, ++bit) {
      value = value << 1 | ((static_cast<unsigned char>(bytes[bit / 8]) >> (7 - bit % 8)) & 1u);
    }
    return static_cast<char>(value);
  };
  const unsigned lead = bits % 8;
  while (!bytes.empty() && bit / 8 < last) {
    std::cout << ' ';
    if (lead != 0) std::cout << pchar(take(lead));
    for (unsigned full = 0; full < bits / 8 && bit / 8 < last; ++full) std::cout << pchar(take(8));
  }
  std::cout << std::dec << '\n';
}

std::string cCurvePlotParserBin::getNBytesHexBin(std::istream& in, unsigned n) {
  std::string hex, bin;
  for (char c : peekForDump(in, n)) {
    hex.append(1, ' ').append(pchar(c)).append(6, ' ');
    bin.append(2, ' ').append(pbit(c));
  }
  return hex + '\n' + bin + '\n';
}

void cCurvePlotParserBin::printNBytesHexBin(std::istream& in, unsigned n) { std::cout << getNBytesHexBin(in, n); }

// A reversed range gives an empty string and leaves the stream alone. Otherwise the result may be
// shorter than the range when the stream ends inside it.
std::string cCurvePlotParserBin::readStretch(std::istream& in, uint64_t from, uint64_t to) {
  if (from > to) return {};
  const uint64_t n = to - from;
  setStreamPosition(in, from);
  std::string bytes(static_cast<size_t>(n), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(n));
  bytes.resize(static_cast<size_t>(in.gcount()));
  mStreamPosition += n;
  return bytes;
}

namespace {

// One-call deflate at the default level; empty when zlib fails.
std::string deflateAll(const std::string& input) {
  z_stream stream{};
  if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK) return {};
  // deflateBound gives room for the whole result, so one deflate call with Z_FINISH can complete
  // the stream and anything but Z_STREAM_END counts as failure.
  std::string output(deflateBound(&stream, static_cast<uLong>(input.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  const int result = deflate(&stream, Z_FINISH);
  output.resize(stream.total_out);
  deflateEnd(&stream);
  return result == Z_STREAM_END ? output : std::string();
}

}  // namespace

// An empty stretch still compresses to a short but complete zlib stream, so a few bytes are
// written even when there was nothing to read.
void cCurvePlotParserBin::deflateAndDumpBytes(std::ostream& out, std::istream& in, uint64_t from, uint64_t to) {
  const std::string compressed = deflateAll(readStretch(in, from, to));
  out.write(compressed.data(), static_cast<std::streamsize>(compressed.size()));
}

void cCurvePlotParserBin::deflateAndPrintBytes(std::istream& in, uint64_t from, uint64_t to) {
  for (char c : deflateAll(readStretch(in, from, to))) std::cout << ' ' << pchar(c);
}

void cCurvePlotParserBin::uncompressAndPrintBytes(std::istream& in, uint64_t from, uint64_t to) {
  const std::string input = readStretch(in, from, to);
  // The room is ten times the input, as large as a result may grow.
  uLongf length = static_cast<uLongf>(input.size()) * 10;
  // The spare byte gives output real storage even when the stretch is empty and length is 0.
  std::vector<Bytef> output(length + 1);
  // On success length becomes the true size. Damaged input, or input that needs more than the room
  // given, prints nothing: 100 bytes may grow to 1000 at most.
  if (uncompress(output.data(), &length, reinterpret_cast<const Bytef*>(input.data()),
                 static_cast<uLong>(input.size())) != Z_OK) {
    return;
  }
  for (uLongf i = 0; i < length; ++i) std::cout << ' ' << pchar(static_cast<char>(output[i]));
}

}  // namespace ox3
