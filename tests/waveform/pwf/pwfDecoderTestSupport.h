/*
 * Decodes a whole PWF file in the constructor and leaves the result in public fields for tests to
 * compare. It checks the identification, follows the chain of contents blocks, reads the listed
 * records by kind and, last, the sections that the index marks as complete. The private readers
 * share the bytes and one cursor, mPos: a reader must consume exactly its own fields, since the
 * next one starts where it stopped. A field of unexpected type throws, so a wrong layout shows up
 * near its cause.
 */
#ifndef OX_TESTS_WAVEFORM_PWF_PWFDECODERTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PWF_PWFDECODERTESTSUPPORT_H

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ox3::test {

// A minimal decoder of PWF database files written from the byte layout, not
// from the code under test: the contents chain, string and type tables,
// section index records, section records with their curves and value
// blocks. Curves with expressions are refused. Throws on anything else.
class cPwfDecoder {
 public:
  // The count is filled for value blocks only; for records found through the contents or the index
  // it stays 0.
  struct cBlock {
    uint64_t position = 0, size = 0, count = 0;
  };
  // The name is an index for name(), and properties is just their number.
  struct cCurve {
    uint64_t name = 0, type = 0, xType = 0, count = 0, properties = 0;
    std::vector<cBlock> blocks;
  };
  // Filled in two steps: readIndex sets index, name, complete and record, and readSection the
  // rest. In an incomplete section the sweeps, curves and properties stay empty.
  struct cSection {
    uint64_t index = 0, name = 0, sweeps = 0, properties = 0;
    bool complete = false;
    cBlock record;
    std::vector<cCurve> curves;
  };

  explicit cPwfDecoder(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // A file that could not be opened gives no bytes and fails here too.
    if (bytes.compare(0, 26, "PORTABLE WAVEFORM DOCUMENT") != 0) throw std::runtime_error("identification");
    for (int i = 0; i < 8; ++i) stamp |= uint64_t{byte(26 + i)} << (8 * i);
    // 26 bytes of identification and 8 of stamp come before the first contents block.
    uint64_t block = 34;
    while (block != 0) {
      mPos = block;
      integer();  // compression mode
      // The position of the next block replaces the loop variable at once; the entries of this
      // block are still read through mPos. A position of 0 ends the chain.
      block = integer();
      integer();
      // Overwritten by each block, so the flag of the last one in the chain remains.
      complete = flag();
      expect(1);
      for (uint64_t n = integer(); n > 0; --n) {
        expect(107);
        const uint64_t kind = integer();
        cBlock record;
        record.position = integer();
        record.size = integer();
        contents.push_back({kind, record});
      }
    }
    // The cursor is set anew for each record. Records of other kinds stay listed in contents but
    // are not decoded.
    for (const auto& [kind, record] : contents) {
      mPos = record.position;
      integer();
      if (kind == 2) readStrings();
      if (kind == 3) readTypes();
      if (kind == 4) readIndex();
      if (kind == 211) {
        serverIp = text();
        serverPort = integer();
        serverHost = text();
      }
    }
    // Runs after all index records are in, so a section indexed more than once is read once, from
    // its last entry.
    for (auto& [index, section] : sections)
      if (section.complete) readSection(section);
  }

  // Indices start at 1, with 0 for no name: index 1 gives strings[0], and one past the table
  // throws.
  std::string name(uint64_t index) const { return index == 0 ? "" : strings.at(index - 1); }
  // The raw bytes of a curve's value blocks in order.
  std::string valueBytes(const cCurve& curve) const {
    std::string out;
    for (const cBlock& b : curve.blocks) out += bytes.substr(b.position, b.size);
    return out;
  }
  std::vector<double> doubles(const cCurve& curve) const {
    const std::string raw = valueBytes(curve);
    // Whole doubles only: 20 raw bytes give 2. The curve's format is not looked at.
    std::vector<double> out(raw.size() / 8);
    std::memcpy(out.data(), raw.data(), out.size() * 8);
    return out;
  }

  std::string bytes;
  uint64_t stamp = 0;
  bool complete = false;
  std::vector<std::pair<uint64_t, cBlock>> contents;
  std::vector<std::string> strings;
  std::vector<uint64_t> typeFormats;
  std::map<uint64_t, cSection> sections;
  std::string serverIp, serverHost;
  uint64_t serverPort = 0;

 private:
  // The cast keeps bytes above 127 from turning negative, and at() throws when a read runs past
  // the end.
  unsigned byte(uint64_t at) const { return static_cast<unsigned char>(bytes.at(at)); }
  unsigned tag() { return byte(mPos++); }
  void expect(unsigned t) {
    if (tag() != t) throw std::runtime_error("tag " + std::to_string(t) + " expected");
  }
  uint64_t raw(unsigned width) {
    uint64_t v = 0;
    for (unsigned i = 0; i < width; ++i) v |= uint64_t{byte(mPos++)} << (8 * i);
    return v;
  }
  // The tag carries the width: 5 is followed by one byte, 6 by two, 12 by eight.
  uint64_t integer() {
    const unsigned t = tag();
    if (t < 5 || t > 12) throw std::runtime_error("integer tag");
    return raw(t - 4);
  }
  bool flag() {
    const unsigned t = tag();
    if (t != 3 && t != 4) throw std::runtime_error("flag tag");
    return t == 4;
  }
  std::string text() {
    expect(2);
    const uint64_t n = integer();
    std::string s = bytes.substr(mPos, n);
    mPos += n;
    return s;
  }
  // Skips an array whose single tag gives the width of all elements: tag 6 and count 3 move the
  // cursor by 3 * 2 = 6 bytes.
  void integers() {
    const unsigned t = tag();
    const uint64_t n = integer();
    mPos += n * (t - 4);
  }
  uint64_t properties() {
    expect(1);
    const uint64_t n = integer();
    for (uint64_t i = 0; i < n; ++i) {
      expect(100);
      // A leading 2 brings one more integer, which must be consumed to reach the next field.
      if (integer() == 2) integer();
      integer();
      expect(14);
      mPos += 8;
    }
    return n;
  }
  void readStrings() {
    expect(1);
    for (uint64_t n = integer(); n > 0; --n) {
      expect(101);
      // Entries stored as integer arrays are not decoded, but still take an empty slot so that
      // later indices stay right.
      if (integer() == 1)
        strings.push_back(text());
      else
        integers(), strings.emplace_back();
    }
  }
  void readTypes() {
    expect(1);
    for (uint64_t n = integer(); n > 0; --n) {
      expect(102);
      if (integer() == 1) integer();
      const uint64_t format = integer();
      // These formats carry extra fields ahead of the properties.
      if (format == 12) integers();
      if (format == 13 || format == 14) integer();
      properties();
      typeFormats.push_back(format);
    }
  }
  void readIndex() {
    cSection s;
    s.index = integer();
    s.record.position = integer();
    s.record.size = integer();
    s.name = integer();
    s.complete = flag();
    sections[s.index] = s;
  }
  void readSection(cSection& s) {
    mPos = s.record.position;
    integer();
    s.sweeps = integer();
    expect(1);
    for (uint64_t n = integer(); n > 0; --n) {
      expect(104);
      cCurve c;
      c.name = integer();
      c.type = integer();
      c.xType = integer();
      c.count = integer();
      c.properties = properties();
      // Anything but 0 starts an expression, whose length this decoder cannot tell.
      if (integer() != 0) throw std::runtime_error("expression");
      expect(1);
      for (uint64_t b = integer(); b > 0; --b) {
        expect(105);
        cBlock block;
        block.position = integer();
        block.size = integer();
        block.count = integer();
        c.blocks.push_back(block);
      }
      s.curves.push_back(c);
    }
    // The section's own properties follow its curves, so they can be read only after the loop.
    s.properties = properties();
  }

  uint64_t mPos = 0;
};

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PWF_PWFDECODERTESTSUPPORT_H
