// Binary grid files: MATLAB level 5 read by scipy.io.loadmat, TMF and AMF
// and TDMS checked against their published layouts by byte fixtures and a
// small TDMS decoder written here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>

#include "tests/waveform/gridexport/gridExportTestSupport.h"

namespace {

using namespace ox3;
using ox3::test::pythonLines;
using ox3::test::readWholeFile;

using Lines = std::vector<std::string>;

// Copies the bytes with memcpy, so the offset needs no alignment. A value that would reach past
// the end comes back as 0, and decodeTdms notices such a file by its final position. Bytes are
// taken in the order of the host, so the little-endian files need a little-endian host.
template <class T>
T bytesAt(const std::string& bytes, size_t at) {
  T value{};
  if (at + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

// Takes the bytes as they lie in memory, so the result is little-endian on a little-endian host.
std::string littleEndian32(uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); }

// ---- TDMS as the published format lays it out: lead-in, objects with
// their raw data index and properties, then the raw data in object order.
struct cTdmsChannel {
  std::string path;
  // decodeTdms tells three kinds apart: 32 is text, 0x10000D is complex, and other types are read
  // as doubles.
  uint32_t type = 0;
  uint64_t count = 0;
  // Stays 0 except for channels whose index is 28 bytes long, the form with a size field.
  uint64_t totalSize = 0;
  std::string unit;
  // A complex channel has two entries per value here, real part first, so the length is twice
  // count.
  std::vector<double> reals;
  // End positions within textBytes: text r begins where text r - 1 ends, and the last entry is the
  // length of all texts.
  std::vector<uint32_t> offsets;
  std::string textBytes;
};

struct cTdmsSegment {
  // Remains false until the decoder has accounted for each byte. The tests check it before they
  // look at the channels.
  bool ok = false;
  uint32_t mask = 0, version = 0;
  // Both are counted from the end of the 28-byte lead-in, not from the start of the file.
  uint64_t nextOffset = 0, rawOffset = 0;
  std::vector<std::string> emptyObjects;
  std::vector<cTdmsChannel> channels;
};

// Walks once through the bytes with a single position, at, which each read moves on. A field that
// is not understood ends the walk early with ok still false, since later fields could no longer be
// located.
cTdmsSegment decodeTdms(const std::string& bytes) {
  cTdmsSegment segment;
  if (bytes.substr(0, 4) != "TDSm") return segment;
  segment.mask = bytesAt<uint32_t>(bytes, 4);
  segment.version = bytesAt<uint32_t>(bytes, 8);
  segment.nextOffset = bytesAt<uint64_t>(bytes, 12);
  segment.rawOffset = bytesAt<uint64_t>(bytes, 20);
  size_t at = 28;
  // Reads a length and that many characters and moves the shared position past both, so the order
  // of its calls must follow the file.
  auto text = [&]() {
    const uint32_t n = bytesAt<uint32_t>(bytes, at);
    std::string value = bytes.substr(at + 4, n);
    at += 4 + n;
    return value;
  };
  const uint32_t objects = bytesAt<uint32_t>(bytes, at);
  at += 4;
  for (uint32_t k = 0; k < objects; ++k) {
    cTdmsChannel channel;
    channel.path = text();
    const uint32_t index = bytesAt<uint32_t>(bytes, at);
    at += 4;
    // This value marks an object without raw data, such as the root and the group. Its properties
    // still follow and must be read.
    if (index != 0xFFFFFFFFu) {
      channel.type = bytesAt<uint32_t>(bytes, at);
      channel.count = bytesAt<uint64_t>(bytes, at + 8);
      at += 16;
      // The index length counts itself: 4 bytes, the 16 just read and 8 for the total size make
      // 28. Channels of fixed-size values have no such field.
      if (index == 28) {
        channel.totalSize = bytesAt<uint64_t>(bytes, at);
        at += 8;
      }
    }
    const uint32_t properties = bytesAt<uint32_t>(bytes, at);
    at += 4;
    for (uint32_t p = 0; p < properties; ++p) {
      const std::string name = text();
      const uint32_t type = bytesAt<uint32_t>(bytes, at);
      at += 4;
      if (type != 32) return segment;
      const std::string value = text();
      // Other properties are read and dropped, because the position has to move past them.
      if (name == "unit_string") channel.unit = value;
    }
    if (index == 0xFFFFFFFFu) {
      segment.emptyObjects.push_back(channel.path);
    } else {
      segment.channels.push_back(channel);
    }
  }
  // The metadata must end exactly where the lead-in says the raw data begins. Otherwise the values
  // below would be read from the wrong place.
  if (at != 28 + segment.rawOffset) return segment;
  for (cTdmsChannel& channel : segment.channels) {
    if (channel.type == 32) {
      for (uint64_t r = 0; r < channel.count; ++r, at += 4) channel.offsets.push_back(bytesAt<uint32_t>(bytes, at));
      const size_t length = channel.offsets.empty() ? 0 : channel.offsets.back();
      channel.textBytes = bytes.substr(at, length);
      at += length;
    } else {
      const uint64_t values = channel.type == 0x10000D ? 2 * channel.count : channel.count;
      for (uint64_t r = 0; r < values; ++r, at += 8) channel.reals.push_back(bytesAt<double>(bytes, at));
    }
  }
  // The raw data must end both at the end of the file and at the next segment's offset, so a file
  // of several segments is not accepted.
  segment.ok = at == bytes.size() && at == 28 + segment.nextOffset;
  return segment;
}

struct cGridBinaryExport : ox3::test::cGridWriterFixture {
  // The member pointer lets one helper serve the writers that take just a stream. Each call makes
  // a new exporter over the fixture's options, so tests can read there what a writer has set, such
  // as exportFormat.
  std::string write(bool (cWriter::*writer)(std::ostream&), bool& ok) {
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    ok = (exporter.*writer)(out);
    return out.str();
  }
  std::string writeTdms(const std::string& group, bool& ok) {
    std::ostringstream out;
    cWriter exporter(data.root, options, grid);
    ok = exporter.exportToTdms(out, group);
    return out.str();
  }
  // The stream is local and is closed on return, so the file is complete when the caller reads it.
  // Binary mode keeps the bytes from being translated on platforms that change line ends.
  std::string writeFile(const std::string& name, bool (cWriter::*writer)(std::ostream&)) {
    const std::string file = path(name);
    std::ofstream out(file, std::ios::binary);
    cWriter exporter(data.root, options, grid);
    EXPECT_TRUE((exporter.*writer)(out));
    return file;
  }
  // Prints one line per variable, sorted by name, without the "__" entries scipy adds. Cell arrays
  // arrive with dtype object and are printed as lists of texts. The matrix is flattened column by
  // column, so the sweep comes before the curves.
  Lines loadmat(const std::string& file) {
    return pythonLines("from scipy.io import loadmat\nimport numpy as np\n"
                       "m=loadmat('" + file + "')\n"
                       "for k in sorted(x for x in m if not x.startswith('__')):\n"
                       "  v=m[k]\n"
                       "  if v.dtype==object: print(k, [str(c[0]) if c.size else '' for c in v[0]])\n"
                       "  else: print(k, v.dtype, v.shape, ' '.join(repr(complex(c) if np.iscomplexobj(v) else float(c)) for c in v.flatten(order='F')))\n");
  }
};

TEST_F(cGridBinaryExport, TmfHeaderAndRecords) {
  cCurvePlotDataSection& s = data.section("t");
  data.sweep(s, {1, 2, 1.5, 3});
  add(s, data.doubles(s, "v(out)", {10, 20, 15, 30}));
  build();
  bool ok = false;
  const std::string bytes = write(&cWriter::exportToTmf, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_tmf);
  // One curve, as the sweep is not counted, then the length of its name with the closing zero
  // byte: 6 + 1 = 7.
  const std::string header = littleEndian32(1) + littleEndian32(7) + "v(out)" + std::string(1, '\0');
  ASSERT_EQ(bytes.size(), header.size() + 4 * 16);
  EXPECT_EQ(bytes.substr(0, header.size()), header);
  const double expected[] = {1, 10, 2, 20, 1.5, 15, 3, 30};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(bytesAt<double>(bytes, header.size() + 8 * k), expected[k]);

  // Rows before the start are skipped until one reaches it; the stop ends
  // the file.
  options.exportStart = 2;
  // Row 1 lies before the start and is skipped. Once 2 has been reached, 1.5 is written although
  // it is smaller than the start, and 3 ends the output, so two records remain.
  options.exportStop = 2.5;
  const std::string cut = write(&cWriter::exportToTmf, ok);
  ASSERT_EQ(cut.size(), header.size() + 2 * 16);
  EXPECT_EQ(bytesAt<double>(cut, header.size()), 2.0);
  EXPECT_EQ(bytesAt<double>(cut, header.size() + 16), 1.5);
}

TEST_F(cGridBinaryExport, TmfNumbersItsColumnsAndSplitsComplexCurves) {
  cCurvePlotDataSection& s = data.section("t");
  data.sweep(s, {0, 1});
  for (const char* name : {"a", "b", "c"}) add(s, data.doubles(s, name, {1, 2}));
  add(s, data.complexes(s, "z", {{3, 4}, {5, 6}}));
  add(s, data.texts(s, "label", {"x", "y"}));
  build();
  bool ok = false;
  const std::string bytes = write(&cWriter::exportToTmf, ok);
  ASSERT_TRUE(ok);
  // Five curves: z counts twice, as Re(z) and Im(z), and the text curve is left out.
  std::string header = littleEndian32(5);
  const char* names[] = {"a", "b", "c", "Re(z)", "Im(z)"};
  for (uint16_t k = 1; k <= 5; ++k) {
    header += littleEndian32(static_cast<uint32_t>(std::strlen(names[k - 1]) + 1)) + names[k - 1] + std::string(1, '\0');
    // A 16-bit number follows each name but the last, counting up from 1.
    if (k < 5) header += std::string(reinterpret_cast<const char*>(&k), 2);
  }
  ASSERT_EQ(bytes.substr(0, header.size()), header);
  // A record is the sweep value and five curve values of 8 bytes each, 48 in all.
  ASSERT_EQ(bytes.size(), header.size() + 2 * 48);
  const double second[] = {1, 2, 2, 2, 5, 6};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(bytesAt<double>(bytes, header.size() + 48 + 8 * k), second[k]);

  // AMF keeps the complex curve whole and pads real ones with 0.
  const std::string amf = write(&cWriter::exportToAmf, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_amf);
  EXPECT_EQ(bytesAt<uint32_t>(amf, 0), 4u);
  // Found from the end, which needs no knowledge of the header's length. An AMF record holds one
  // double for the sweep and a pair for each of the 4 curves: 8 + 4 * 16 = 72.
  const size_t records = amf.size() - 2 * 72;
  const double row[] = {1, 2, 0, 2, 0, 2, 0, 5, 6};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(bytesAt<double>(amf, records + 72 + 8 * k), row[k]);
}

TEST_F(cGridBinaryExport, DolphinFilesNeedCurvesOfNumbers) {
  cCurvePlotDataSection& s = data.section("t");
  data.sweep(s, {0, 1});
  add(s, data.texts(s, "label", {"x", "y"}));
  add(s, data.logic(s, "bit", 1, {{0, "1"}}));
  build();
  // Starts as true so that the refusal is seen to set it. Nothing may reach the stream, not even a
  // header.
  bool ok = true;
  EXPECT_EQ(write(&cWriter::exportToTmf, ok), "");
  EXPECT_FALSE(ok);
  EXPECT_EQ(write(&cWriter::exportToAmf, ok), "");
  EXPECT_FALSE(ok);
}

// Text channels: end offsets, then the bytes; the size field holds both.
TEST_F(cGridBinaryExport, TdmsSegmentDecodes) {
  cCurvePlotDataSection& s = data.section("t");
  data.sweep(s, {0, 1});
  add(s, data.texts(s, "v'x", {"ab", "cde"}));
  // The same name as the text curve on purpose: channel paths must differ, so this one is written
  // with "_1" added.
  add(s, data.complexes(s, "v'x", {{1, 2}, {3, 4}}));
  build();
  bool ok = false;
  const std::string bytes = writeTdms("it's", ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_tdms);
  const cTdmsSegment segment = decodeTdms(bytes);
  ASSERT_TRUE(segment.ok);
  // 14 is 2 + 4 + 8, the bits for metadata, a new object list and raw data.
  EXPECT_EQ(segment.mask, 14u);
  EXPECT_EQ(segment.version, 4712u);
  EXPECT_EQ(segment.emptyObjects, (std::vector<std::string>{"/", "/'it''s'"}));
  ASSERT_EQ(segment.channels.size(), 3u);
  EXPECT_EQ(segment.channels[0].path, "/'it''s'/'time'");
  EXPECT_EQ(segment.channels[0].type, 10u);
  EXPECT_EQ(segment.channels[0].unit, "s");
  EXPECT_EQ(segment.channels[0].reals, (std::vector<double>{0, 1}));
  // A single quote in a name is doubled, so the path ends where it should.
  EXPECT_EQ(segment.channels[1].path, "/'it''s'/'v''x'");
  EXPECT_EQ(segment.channels[1].type, 32u);
  EXPECT_EQ(segment.channels[1].count, 2u);
  EXPECT_EQ(segment.channels[1].offsets, (std::vector<uint32_t>{2, 5}));
  // Two offsets of 4 bytes and the five characters of "ab" and "cde".
  EXPECT_EQ(segment.channels[1].totalSize, 13u);
  EXPECT_EQ(segment.channels[1].textBytes, "abcde");
  EXPECT_EQ(segment.channels[2].path, "/'it''s'/'v''x_1'");
  EXPECT_EQ(segment.channels[2].type, 0x10000Du);
  EXPECT_EQ(segment.channels[2].reals, (std::vector<double>{1, 2, 3, 4}));
  // Two doubles for time take 16 bytes, the text channel 13, and two complex values 32.
  EXPECT_EQ(segment.nextOffset - segment.rawOffset, 16u + 13u + 32u);
}

TEST_F(cGridBinaryExport, TdmsRangesGroupsAndEmptyGrids) {
  cCurvePlotDataSection& s = data.section("t");
  // The 4 comes after the 6 on purpose: with a stop of 5 the output ends at 6, so 4 is not written
  // although it lies within the range.
  data.sweep(s, {1, 2, 3, 6, 4});
  add(s, data.doubles(s, "v", {10, 20, 30, 60, 40}));
  build();
  options.exportStart = 2;
  options.exportStop = 5;
  bool ok = false;
  cTdmsSegment segment = decodeTdms(writeTdms("", ok));
  ASSERT_TRUE(segment.ok);
  EXPECT_EQ(segment.emptyObjects[1], "/'group'");
  EXPECT_EQ(segment.channels[1].path, "/'group'/'v'");
  EXPECT_EQ(segment.channels[1].reals, (std::vector<double>{20, 30}));
  options.exportStart = 10;
  segment = decodeTdms(writeTdms("g", ok));
  ASSERT_TRUE(segment.ok);
  EXPECT_EQ(segment.channels[0].count, 0u);
  // No row reaches the start of 10, yet the file is valid: the channels are described with a count
  // of 0 and no raw data follows. A grid without columns, below, is refused instead.
  EXPECT_EQ(segment.nextOffset, segment.rawOffset);
  grid.clear(true);
  EXPECT_EQ(writeTdms("g", ok), "");
  EXPECT_FALSE(ok);
}

// scipy reads the matrix and both cell arrays, compressed or not, in double
// and single precision, real and complex.
TEST_F(cGridBinaryExport, MatFilesLoadInScipy) {
  cCurvePlotDataSection& s = data.section("m");
  data.sweep(s, {0, 0.5, 1});
  // 3e-7 has no exact float, so the digits read back show which precision was stored. The other
  // values are the same in both.
  add(s, data.doubles(s, "v", {1.25, -2, 3e-7}));
  add(s, data.texts(s, "label", {"a", "b", "c"}));
  build();
  for (bool compress : {true, false}) {
    SCOPED_TRACE(compress);
    options.flagCompress = compress;
    options.flagDoublePrecision = true;
    EXPECT_EQ(loadmat(writeFile("d.mat", &cWriter::exportToMatlabV5)),
              (Lines{"curve_data float64 (3, 2) 0.0 0.5 1.0 1.25 -2.0 3e-07", "curve_names ['time', 'v']",
                     "curve_units ['s', 'V']"}));
    options.flagDoublePrecision = false;
    options.matrixVariableName = "data";
    // An empty variable name leaves that cell array out of the file. The names are put back at the
    // end of the round, since the options outlive it.
    options.unitVectorVariableName.clear();
    EXPECT_EQ(loadmat(writeFile("s.mat", &cWriter::exportToMatlabV5)),
              (Lines{"curve_names ['time', 'v']", "data float32 (3, 2) 0.0 0.5 1.0 1.25 -2.0 3.000000106112566e-07"}));
    options.matrixVariableName = "curve_data";
    options.unitVectorVariableName = "curve_units";
  }
  EXPECT_EQ(options.exportFormat, curveFileExporterCommon::export_none);  // the MAT writer leaves it
}

TEST_F(cGridBinaryExport, ComplexMatFilesCarryTheImaginaryPart) {
  cCurvePlotDataSection& s = data.section("ac");
  data.sweep(s, {1e3, 1e4}, curvePlotDataType::herz, "frequency");
  // One complex curve makes the whole matrix complex, so this real curve and the sweep come back
  // with imaginary part 0.
  add(s, data.doubles(s, "g", {1, 2}));
  add(s, data.complexes(s, "z", {{1, -1}, {0.5, 2}}));
  build();
  for (bool doubles : {true, false}) {
    options.flagDoublePrecision = doubles;
    options.flagCompress = !doubles;
    const Lines lines = loadmat(writeFile("c.mat", &cWriter::exportToMatlabV5));
    ASSERT_EQ(lines.size(), 3u) << (lines.empty() ? "" : lines[0]);
    EXPECT_EQ(lines[0], std::string("curve_data ") + (doubles ? "complex128" : "complex64") +
                            " (2, 3) (1000+0j) (10000+0j) (1+0j) (2+0j) (1-1j) (0.5+2j)");
    EXPECT_EQ(lines[1], "curve_names ['frequency', 'g', 'z']");
  }
}

// Element layouts checked byte for byte: the short name form, the cut
// header text, the padding of single-precision data.
TEST_F(cGridBinaryExport, MatElementLayout) {
  cCurvePlotDataSection& t = data.section("t");
  data.sweep(t, {0, 1, 2});
  add(t, data.doubles(t, "v", {1, 2, 3}));
  build();
  options.flagCompress = false;
  options.flagDoublePrecision = false;
  options.selectedColumns = {true, false};  // the sweep alone: three floats
  // Without the names array the unit array is the first element after the 128-byte header.
  options.columnVectorVariableName.clear();
  options.unitVectorVariableName = "u";
  options.matrixVariableName = "abcd";
  // Long enough to overrun the 116 bytes of header text, so the cut is tested.
  options.creationDate = std::string(100, 'd');
  const std::string bytes = readWholeFile(writeFile("l.mat", &cWriter::exportToMatlabV5));
  ASSERT_GE(bytes.size(), 128u);
  EXPECT_EQ(bytes.substr(0, 116), ("MATLAB 5.0 MAT-file, Platform: GLNXA64, Created on: " + options.creationDate).substr(0, 116));
  // The length 4 has to be given because the literal begins with a zero byte, where the string
  // would otherwise end.
  EXPECT_EQ(bytes.substr(116, 12), std::string(8, '\0') + std::string("\x00\x01IM", 4));
  // The unit cell array of one cell ("s"), its name in the small form.
  size_t at = 128;
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at), 14u);
  const uint32_t cellArray = bytesAt<uint32_t>(bytes, at + 4);
  // In the small form one word holds the size in its upper half and the type in its lower half,
  // and the data fits into the next four bytes. The name "u" takes one.
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 40), (1u << 16) | 1u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 48), 14u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 52), 48u);
  // Array flags 16, dimensions 16 and the small name 8 make 40. The one cell adds its 8-byte tag
  // and 48 bytes of content.
  EXPECT_EQ(cellArray, 40u + 56u);
  at += 8 + cellArray;
  // The matrix: single precision, 3 by 1, the name "abcd" in 8 bytes, 12
  // bytes of data padded to 16 while the tag says 12.
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 16), 7u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 32), 3u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 36), 1u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 40), (4u << 16) | 1u);
  EXPECT_EQ(bytes.substr(at + 44, 4), "abcd");
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 48), 7u);
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 52), 12u);
  EXPECT_EQ(bytesAt<float>(bytes, at + 60), 1.0f);
  // The floats end at 68, and four zero bytes bring the element up to a multiple of 8.
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 68), 0u);
  EXPECT_EQ(bytes.size(), at + 72);
  // The size of the outer element includes the padding: 16 + 16 + 8 + 8 + 16 = 64, although the
  // data's own tag says 12.
  EXPECT_EQ(bytesAt<uint32_t>(bytes, at + 4), 64u);

  bool ok = true;
  options.matrixVariableName.clear();
  // The matrix needs a name, unlike the two cell arrays, which are left out when theirs is empty.
  // Nothing is written, and the reason goes to the log.
  EXPECT_EQ(write(&cWriter::exportToMatlabV5, ok), "");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(3, "No matrix name defined."));
  options.matrixVariableName = "m";
  grid.clear(true);
  EXPECT_EQ(write(&cWriter::exportToMatlabV5, ok), "");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.has(3, "No data to export."));
}

}  // namespace
