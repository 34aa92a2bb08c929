#ifndef OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTDMS_H
#define OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTDMS_H

// The TDMS writer of cGridExporter. Included where the template is
// instantiated.

#include <cmath>

#include "waveform/gridexport/cGridExporter.h"

namespace ox3 {

namespace gridExporterTdms {

enum : uint32_t { tdsTypeDouble = 10, tdsTypeComplexDouble = 0x10000D, tdsTypeString = 32, noRawData = 0xFFFFFFFFu };

// The lead-in: its table-of-contents bits (meta data, new object list, raw
// data), the format version, and where the next segment's offset stands.
constexpr uint32_t tocMetaDataNewObjectsRawData = 14;
constexpr uint32_t formatVersion = 4712;
constexpr uint64_t nextSegmentOffsetAt = 12;
// Bytes of a raw data index without and with the text size field.
constexpr uint32_t rawDataIndexLength = 20;
constexpr uint32_t textRawDataIndexLength = 28;

// A name inside a quoted TDMS path, its single quotes doubled.
inline std::string pathName(const std::string& name) {
  std::string quoted;
  for (char c : name) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted;
}

// Whether out takes the seeks back that fill in the sizes: a FIFO takes
// none, and is refused before its first byte rather than handed a file
// whose sizes are never filled in. Its move that fails leaves the stream's
// reason ("Illegal seek") where the stream keeps one.
inline bool takesSeeks(std::ostream& out) {
  const std::ostream::pos_type here = out.tellp();
  out.seekp(here == std::ostream::pos_type(-1) ? std::ostream::pos_type(0) : here);
  return here != std::ostream::pos_type(-1) && !out.fail();
}

}  // namespace gridExporterTdms

template <class L>
bool cGridExporter<L>::exportToTdms(std::ostream& out, const std::string& groupName) {
  options.exportFormat = curveFileExporterCommon::export_tdms;
  computeColumnVector(false, false, false);
  segmentStart = 0;
  makeColumnNamesUnique();
  return exportSegmentToTdms(out, groupName);
}

template <class L>
bool cGridExporter<L>::exportSegmentToTdms(std::ostream& out, const std::string& groupName) {
  using namespace gridExporterTdms;
  if (columns.empty() || !takesSeeks(out)) return false;
  const std::string group = "/'" + pathName(groupName.empty() ? std::string("group") : groupName) + "'";
  unsigned first = 0, end = gridList.getNumberOfRows();
  tdmsRowRange(first, end);
  const uint64_t count = end > first ? end - first : 0;
  if (count == 0) first = end = 0;

  segmentStart = getStreamPosition(out);
  putString(out, "TDSm");
  putUnsigned(out, tocMetaDataNewObjectsRawData);
  putUnsigned(out, formatVersion);
  putUnsignedLongLong(out, 0);
  putUnsignedLongLong(out, 0);
  const uint64_t metaStart = getStreamPosition(out);
  writeTdmsMetaData(out, group, count);
  const uint64_t rawOffset = getStreamPosition(out) - metaStart;
  for (cColumn& column : columns) writeTdmsRawData(out, column, first, end, count);
  const uint64_t stop = getStreamPosition(out);
  setStreamPosition(out, segmentStart + nextSegmentOffsetAt);
  putUnsignedLongLong(out, stop - metaStart);
  putUnsignedLongLong(out, rawOffset);
  setStreamPosition(out, stop);
  return true;
}

template <class L>
void cGridExporter<L>::tdmsRowRange(unsigned& first, unsigned& end) {
  if (columns[0].kind != curvePlotProperties::data_double ||
      !(options.exportStart > -1e300 || options.exportStop < 1e300)) {
    return;
  }
  for (unsigned r = 0; r < end; ++r) {
    const double x = gridList.getDoubleValueImpl(columns[0].gridColumn, r);
    if (x < options.exportStart) first = r + 1;
    if (x > options.exportStop) {
      end = r;
      break;
    }
  }
}

template <class L>
void cGridExporter<L>::putTdmsText(std::ostream& out, const std::string& text) {
  putUnsigned(out, static_cast<unsigned>(text.size()));
  putString(out, text);
}

template <class L>
void cGridExporter<L>::writeTdmsMetaData(std::ostream& out, const std::string& group, uint64_t count) {
  using namespace gridExporterTdms;
  putUnsigned(out, static_cast<unsigned>(2 + columns.size()));
  putTdmsText(out, "/");
  putUnsigned(out, noRawData);
  putUnsigned(out, 0);
  putTdmsText(out, group);
  putUnsigned(out, noRawData);
  putUnsigned(out, 0);
  for (cColumn& column : columns) {
    const bool text = column.kind == curvePlotProperties::data_string;
    putTdmsText(out, group + "/'" + pathName(column.name) + "'");
    putUnsigned(out, text ? textRawDataIndexLength : rawDataIndexLength);
    putUnsigned(out, text ? tdsTypeString
                          : column.kind == curvePlotProperties::data_double_complex ? tdsTypeComplexDouble
                                                                                     : tdsTypeDouble);
    putUnsigned(out, 1);
    putUnsignedLongLong(out, count);
    if (text) {
      column.stringDataSize = 0;
      column.sizeFieldPosition = getStreamPosition(out);
      putUnsignedLongLong(out, 0);
    }
    putUnsigned(out, 1);
    putTdmsText(out, "unit_string");
    putUnsigned(out, tdsTypeString);
    putTdmsText(out, column.unit);
  }
}

template <class L>
void cGridExporter<L>::writeTdmsRawData(std::ostream& out, cColumn& column, unsigned first, unsigned end,
                                        uint64_t count) {
  if (column.kind == curvePlotProperties::data_string) {
    writeTdmsTextData(out, column, first, end, count);
  } else if (column.kind == curvePlotProperties::data_double_complex) {
    double re = 0, im = 0;
    for (unsigned r = first; r < end; ++r) {
      re = im = NAN;
      gridList.getDoubleVectorValueImpl(column.gridColumn, r, re, im);
      putDouble(out, re);
      putDouble(out, im);
    }
  } else {
    for (unsigned r = first; r < end; ++r) putDouble(out, gridList.getDoubleValueImpl(column.gridColumn, r));
  }
}

// The texts' end offsets, then the texts; the size of both goes back into
// the column's raw data index.
template <class L>
void cGridExporter<L>::writeTdmsTextData(std::ostream& out, cColumn& column, unsigned first, unsigned end,
                                         uint64_t count) {
  const uint64_t start = getStreamPosition(out);
  putChars(out, '\0', static_cast<unsigned>(count * 4));
  std::vector<uint32_t> ends;
  uint32_t sum = 0;
  for (unsigned r = first; r < end; ++r) {
    const std::string text = gridList.getValueImpl(column.gridColumn, r);
    putString(out, text);
    sum += static_cast<uint32_t>(text.size());
    ends.push_back(sum);
  }
  const uint64_t stop = getStreamPosition(out);
  setStreamPosition(out, start);
  for (uint32_t offset : ends) putUnsigned(out, offset);
  column.stringDataSize = stop - start;
  setStreamPosition(out, column.sizeFieldPosition);
  putUnsignedLongLong(out, column.stringDataSize);
  setStreamPosition(out, stop);
}

}  // namespace ox3

#endif  // OX_WAVEFORM_GRIDEXPORT_CGRIDEXPORTERTDMS_H
