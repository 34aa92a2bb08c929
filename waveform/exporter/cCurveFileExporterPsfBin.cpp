#include "waveform/exporter/cCurveFileExporterPsfBin.h"

#include <algorithm>

#include "base/cBaseInfoCommon.h"
#include "base/dateAndTime.h"
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"
#include "waveform/exporter/cCurveFileExporterValues.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

using namespace psfBinTags;

namespace {

constexpr uint32_t kPsfBinBlockAlignment = 4096;
constexpr uint32_t kPsfBinFillerWord = 0x7FFFFFFF;

bool psfBinFrequencySweep(const cCurvePlotDataSection& section) {
  return !section.mSweepVariables.empty() &&
         section.mSweepVariables.front().getUnitIdentifier() == curvePlotDataType::herz;
}

std::string psfBinTypeName(const cCurvePlotDataType* type) { return type != nullptr ? type->getUnitTypeOrName() : ""; }

curvePlotDataType::dataUnit psfBinUnit(const cCurvePlotDataType* type) {
  return type != nullptr ? type->unit : curvePlotDataType::undefined_unit;
}

}  // namespace

cCurveFileExporterPsfBin::cCurveFileExporterPsfBin(std::list<std::string>& usedNames,
                                                   cCurveFileExporterPsfLogFile* log)
    : mFloat(false), mUsedNames(usedNames), mLog(log) {}

cCurveFileExporterPsfBin::cCurveFileExporterPsfBin(std::list<std::string>& usedNames,
                                                   cCurveFileExporterPsfLogFile* log, floatForm)
    : mFloat(true), mUsedNames(usedNames), mLog(log) {}

cCurveFileExporterPsfBin::~cCurveFileExporterPsfBin() = default;

cCurveFileExporterPsfBinFloat::cCurveFileExporterPsfBinFloat(std::list<std::string>& usedNames,
                                                             cCurveFileExporterPsfLogFile* log)
    : cCurveFileExporterPsfBin(usedNames, log, floatForm{}) {}

returnCode cCurveFileExporterPsfBin::open(const std::string& directory) {
  mLog->openInDirectory(directory, mOut.is_open());
  mDirectory = directory;
  return rc_ok;
}

// ---- encodings

void cCurveFileExporterPsfBin::putString(std::ostream& out, const std::string& text) const {
  putUnsignedReverse(out, static_cast<uint32_t>(text.size()));
  putChars(out, text.data(), static_cast<unsigned>(text.size()));
  putChars(out, '\0', static_cast<unsigned>((4 - text.size() % 4) % 4));
}

void cCurveFileExporterPsfBin::putShortString(std::ostream& out, const std::string& text) const {
  const unsigned n = static_cast<unsigned>(std::min<size_t>(text.size(), 4));
  putChars(out, text.data(), n);
  putChars(out, '\0', 4 - n);
}

void cCurveFileExporterPsfBin::putStringStringPair(std::ostream& out, const std::string& name,
                                                   const std::string& value) const {
  putUnsignedReverse(out, tag_property_string);
  putString(out, name);
  putString(out, value);
}

void cCurveFileExporterPsfBin::putStringUnsignedPair(std::ostream& out, const std::string& name,
                                                     uint32_t value) const {
  putUnsignedReverse(out, tag_property_unsigned);
  putString(out, name);
  putUnsignedReverse(out, value);
}

void cCurveFileExporterPsfBin::putStringDoublePair(std::ostream& out, const std::string& name, double value) const {
  putUnsignedReverse(out, tag_property_double);
  putString(out, name);
  putDoubleReverse(out, value);
}

void cCurveFileExporterPsfBin::putValueBlockSize(std::ostream& out, uint32_t slots, uint32_t values) const {
  putUnsignedReverse(out, slots * 65536u + values);
}

void cCurveFileExporterPsfBin::putValue(double value) {
  if (mFloat) {
    putFloatReverse(mOut, value);
  } else {
    putDoubleReverse(mOut, value);
  }
}

void cCurveFileExporterPsfBin::putFiller() {
  if (!mFloat) putUnsignedReverse(mOut, 0);
  putUnsignedReverse(mOut, kPsfBinFillerWord);
}

uint64_t cCurveFileExporterPsfBin::putPlaceholderAfter(uint32_t tag) {
  putUnsignedReverse(mOut, tag);
  const uint64_t field = getStreamPosition(mOut);
  putUnsignedReverse(mOut, 0);
  return field;
}

void cCurveFileExporterPsfBin::putSectionEnd(uint64_t field) {
  putUnsignedReverseAtStreamPosition(mOut, field, static_cast<uint32_t>(getStreamPosition(mOut) + 4));
}

// ---- the chain

void cCurveFileExporterPsfBin::checkStream() const {
  if (mOut.fail()) throwWriteFailure(mPath);
}

void cCurveFileExporterPsfBin::exportSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, psfBinFrequencySweep(section));
  writeValueSection(section);
  if (mOut.is_open()) mOut.flush();
  checkStream();
}

void cCurveFileExporterPsfBin::writeFooterSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, psfBinFrequencySweep(section));
  writeValueSection(section);
  if (mValueWritten) writeEndOfFile();
}

void cCurveFileExporterPsfBin::finishSection(const cCurvePlotDataSection& section) {
  writeFooterSection(section);
  closeFile();
}

void cCurveFileExporterPsfBin::closeFile() {
  const bool wasOpen = mOut.is_open();
  if (wasOpen) mOut.close();
  const bool failed = wasOpen && mOut.fail();
  const std::string path = mPath;
  clear();
  if (failed) throwWriteFailure(path);
}

void cCurveFileExporterPsfBin::clear() {
  mTypeIdentifiers.clear();
  mTraceIdentifiers.clear();
  mGroupIdentifier = mSweepTraceIdentifier = 0;
  mPointwise = false;
  mHeaderWritten = mTypeWritten = mSweepWritten = mTraceWritten = mValueWritten = false;
  mTypeOffset = mSweepOffset = mTraceOffset = mValueOffset = mEndOfData = mValueEndPosition = 0;
  mPointsPosition = mMinimumPosition = mMaximumPosition = mTracesPosition = 0;
  mBufferSizePosition = mWindowSizePosition = 0;
  mPointsWritten = 0;
  mSweepMinimum = mSweepMaximum = 0.0;
  mBlockSlots = 0;
  mPath.clear();
  mOut.clear();
}

bool cCurveFileExporterPsfBin::openFile(const cCurvePlotDataSection& section) {
  if (section.mSweepVariables.empty() || section.mVariables.empty() ||
      cCurveFileExporterValues::batchCount(section) == 0) {
    return false;
  }
  mPath = mLog->addSectionFile(section, mDirectory, mUsedNames);
  openOrThrow(mOut, mPath, std::ios::out | std::ios::binary | std::ios::trunc);
  return true;
}

void cCurveFileExporterPsfBin::writeHeaderSection(const cCurvePlotDataSection& section) {
  if (!mOut.is_open() && !openFile(section)) return;
  if (section.mSweepVariables.size() != 1) throw cCurveFileExporterException("Wrong number of sweep variables");
  const cCurvePlotSweepVariable& sweep = section.mSweepVariables.front();
  const curvePlotDataType::dataUnit unit = sweep.getUnitIdentifier();
  if (unit != curvePlotDataType::second && unit != curvePlotDataType::herz) {
    throw cCurveFileExporterException("Unknown sweep variable type");
  }
  const bool time = unit == curvePlotDataType::second;
  const uint32_t a = sweep.getAllocatedSize();
  const uint32_t c = static_cast<uint32_t>(section.mVariables.size());
  putUnsignedReverse(mOut, time ? 1024 : 512);
  const uint64_t endField = putPlaceholderAfter(tag_section_start);
  putStringStringPair(mOut, "PSFversion", "1.1");
  putStringUnsignedPair(mOut, "PSF style", 7);
  putStringUnsignedPair(mOut, "PSF types", 4);
  putStringUnsignedPair(mOut, "PSF sweeps", 1);
  putStringUnsignedPair(mOut, "PSF sweep points", 0);
  mPointsPosition = getStreamPosition(mOut) - 4;
  putStringDoublePair(mOut, "PSF sweep min", 0.0);
  mMinimumPosition = getStreamPosition(mOut) - 8;
  putStringDoublePair(mOut, "PSF sweep max", 0.0);
  mMaximumPosition = getStreamPosition(mOut) - 8;
  putStringUnsignedPair(mOut, "PSF groups", time ? 1 : 0);
  putStringUnsignedPair(mOut, "PSF traces", 0);
  mTracesPosition = getStreamPosition(mOut) - 4;
  putStringUnsignedPair(mOut, "PSF buffer size", 8 * (a + 1) * (c + 1));
  mBufferSizePosition = getStreamPosition(mOut) - 4;
  putStringUnsignedPair(mOut, "PSF window size", 8 * (a + 1));
  mWindowSizePosition = getStreamPosition(mOut) - 4;
  putStringStringPair(mOut, "simulator", simulatorName());
  putStringStringPair(mOut, "date", getCurrentCFormTimeAndDate());
  putSectionEnd(endField);
  mHeaderWritten = true;
}

void cCurveFileExporterPsfBin::writeTypeSection(const cCurvePlotDataSection& section) {
  if (!mHeaderWritten) writeHeaderSection(section);
  if (!mHeaderWritten) return;
  std::vector<const cCurvePlotDataType*> sweepTypes;
  for (const cCurvePlotSweepVariable& sweep : section.mSweepVariables) {
    if (std::find(sweepTypes.begin(), sweepTypes.end(), sweep.type) == sweepTypes.end()) {
      sweepTypes.push_back(sweep.type);
    }
  }
  if (sweepTypes.size() != 1) throw cCurveFileExporterException("unsuported nb of sweep variables");
  const uint32_t realTag = mFloat ? tag_float_real : tag_double_real;
  const uint32_t complexTag = mFloat ? tag_float_complex : tag_double_complex;
  auto tagOf = [&](const cCurvePlotDataType* type) {
    return type != nullptr && type->flagComplex() ? complexTag : realTag;
  };
  putUnsignedReverse(mOut, tag_section_type);
  mTypeOffset = getStreamPosition(mOut);
  const uint64_t endField = putPlaceholderAfter(tag_section_start);
  const uint64_t listEndField = putPlaceholderAfter(tag_definition_list);
  std::vector<std::pair<uint32_t, uint64_t>> index;
  const uint32_t sweepId = computeNextTypeId();
  index.emplace_back(sweepId, getStreamPosition(mOut));
  putUnsignedReverse(mOut, tag_definition);
  putUnsignedReverse(mOut, sweepId);
  putString(mOut, "sweep");
  putUnsignedReverse(mOut, 0);
  putUnsignedReverse(mOut, tagOf(sweepTypes.front()));
  mTypeIdentifiers.emplace(sweepTypes.front(), sweepId);
  std::vector<const cCurvePlotDataType*> curveTypes;
  for (const cCurvePlotVariable& curve : section.mVariables) {
    if (std::find(curveTypes.begin(), curveTypes.end(), curve.type) == curveTypes.end()) {
      curveTypes.push_back(curve.type);
    }
  }
  for (const cCurvePlotDataType* type : curveTypes) {
    const uint32_t id = computeNextTypeId();
    index.emplace_back(id, getStreamPosition(mOut));
    putUnsignedReverse(mOut, tag_definition);
    putUnsignedReverse(mOut, id);
    putString(mOut, psfBinTypeName(type));
    putUnsignedReverse(mOut, 0);
    putUnsignedReverse(mOut, tagOf(type));
    putStringStringPair(mOut, "key", psfBinTypeName(type));
    if (psfBinUnit(type) != curvePlotDataType::undefined_unit) {
      putStringStringPair(mOut, "units", curvePlotDataType::unitToShortString(psfBinUnit(type)));
    }
    mTypeIdentifiers.emplace(type, id);
  }
  putUnsignedReverseAtStreamPosition(mOut, listEndField, static_cast<uint32_t>(getStreamPosition(mOut)));
  putUnsignedReverse(mOut, tag_index);
  putUnsignedReverse(mOut, static_cast<uint32_t>(8 * index.size()));
  for (const auto& [id, offset] : index) {
    putUnsignedReverse(mOut, id);
    putUnsignedReverse(mOut, static_cast<uint32_t>(offset));
  }
  putSectionEnd(endField);
  mTypeWritten = true;
}

void cCurveFileExporterPsfBin::writeSweepSection(const cCurvePlotDataSection& section) {
  if (!mTypeWritten) writeTypeSection(section);
  if (!mTypeWritten) return;
  if (section.mSweepVariables.size() != 1) throw cCurveFileExporterException("Wrong number of sweep variables");
  const cCurvePlotSweepVariable& sweep = section.mSweepVariables.front();
  const auto type = mTypeIdentifiers.find(sweep.type);
  if (type == mTypeIdentifiers.end()) throw cCurveFileExporterException("Didn't find type for sweep variable");
  putUnsignedReverse(mOut, tag_section_sweep);
  mSweepOffset = getStreamPosition(mOut);
  const uint64_t endField = putPlaceholderAfter(tag_section_start);
  putUnsignedReverse(mOut, tag_definition);
  mSweepTraceIdentifier = computeNextTypeId();
  putUnsignedReverse(mOut, mSweepTraceIdentifier);
  putString(mOut, sweep.name);
  putUnsignedReverse(mOut, type->second);
  if (psfBinUnit(sweep.type) != curvePlotDataType::undefined_unit) {
    putStringStringPair(mOut, "units", curvePlotDataType::unitToShortString(psfBinUnit(sweep.type)));
  }
  mPointwise = psfBinUnit(sweep.type) == curvePlotDataType::herz;
  putSectionEnd(endField);
  mSweepWritten = true;
}

void cCurveFileExporterPsfBin::writeTraceSection(const cCurvePlotDataSection& section) {
  if (!mSweepWritten) writeSweepSection(section);
  if (!mSweepWritten) return;
  const uint32_t n = static_cast<uint32_t>(section.mVariables.size());
  putUnsignedReverseAtStreamPosition(mOut, mTracesPosition, n);
  putUnsignedReverse(mOut, tag_section_trace);
  mTraceOffset = getStreamPosition(mOut);
  const uint64_t endField = putPlaceholderAfter(tag_section_start);
  const uint64_t listEndField = putPlaceholderAfter(tag_definition_list);
  uint64_t groupOffset = 0;
  if (!mPointwise) {
    groupOffset = getStreamPosition(mOut);
    mGroupIdentifier = computeNextTypeId();
    putUnsignedReverse(mOut, tag_group);
    putUnsignedReverse(mOut, mGroupIdentifier);
    putString(mOut, "group");
    putUnsignedReverse(mOut, n);
  }
  std::vector<uint64_t> offsets;
  for (const cCurvePlotVariable& curve : section.mVariables) {
    const auto type = mTypeIdentifiers.find(curve.type);
    if (type == mTypeIdentifiers.end()) {
      throw cCurveFileExporterException("Didn't find type for variable " + curve.name);
    }
    offsets.push_back(getStreamPosition(mOut));
    mTraceIdentifiers.push_back(computeNextTypeId());
    putUnsignedReverse(mOut, tag_definition);
    putUnsignedReverse(mOut, mTraceIdentifiers.back());
    putString(mOut, curve.name);
    putUnsignedReverse(mOut, type->second);
  }
  putSectionEnd(listEndField);
  putUnsignedReverse(mOut, tag_index);
  putUnsignedReverse(mOut, 16 * (mPointwise ? n : n + 1));
  for (uint32_t k = 0; k < n; ++k) {
    putShortString(mOut, section.mVariables[k].name);
    putUnsignedReverse(mOut, static_cast<uint32_t>(offsets[k]));
    putUnsignedReverse(mOut, mPointwise ? 0 : mGroupIdentifier);
    putUnsignedReverse(mOut, mPointwise ? 0 : 0xFFFFFFFFu);
  }
  if (!mPointwise) {
    putShortString(mOut, "group");
    putUnsignedReverse(mOut, static_cast<uint32_t>(groupOffset));
    putUnsignedReverse(mOut, 0);
    putUnsignedReverse(mOut, n);
  }
  putSectionEnd(endField);
  mTraceWritten = true;
}

void cCurveFileExporterPsfBin::writeValueSection(const cCurvePlotDataSection& section) {
  if (!mTraceWritten) writeTraceSection(section);
  if (!mTraceWritten) return;
  const unsigned count = cCurveFileExporterValues::batchCount(section);
  const bool first = !mValueWritten;
  if (first) {
    const uint32_t a = section.mSweepVariables.front().getAllocatedSize();
    const uint32_t n = static_cast<uint32_t>(section.mVariables.size());
    const uint32_t slot = mFloat ? 4 : 8;
    // At least one value per block, whatever the sweep's capacity says.
    mBlockSlots = std::max<uint32_t>(mFloat ? a + 2 : a + 1, 2);
    putUnsignedReverseAtStreamPosition(mOut, mWindowSizePosition, slot * mBlockSlots);
    putUnsignedReverseAtStreamPosition(mOut, mBufferSizePosition, slot * mBlockSlots * (n + 1));
    putUnsignedReverse(mOut, tag_section_value);
    mValueOffset = getStreamPosition(mOut);
    mValueEndPosition = putPlaceholderAfter(tag_section_start);
    mValueWritten = true;
  }
  if (mPointwise) {
    writePoints(section, count);
  } else {
    if (first) {
      const uint64_t at = getStreamPosition(mOut);
      if (at % kPsfBinBlockAlignment != 0) {
        // The record itself takes 8 bytes; when they do not fit before the
        // boundary the zeros run on to the next one.
        const uint32_t zeros = static_cast<uint32_t>((kPsfBinBlockAlignment - (at + 8) % kPsfBinBlockAlignment) %
                                                     kPsfBinBlockAlignment);
        putUnsignedReverse(mOut, tag_padding);
        putUnsignedReverse(mOut, zeros);
        putChars(mOut, '\0', zeros);
      }
    }
    if (count > 0) {
      const cCurveFileExporterValues x(section.mSweepVariables.front());
      const double low = x.real(0), high = x.real(count - 1);
      if (first || mPointsWritten == 0) {
        mSweepMinimum = low;
        mSweepMaximum = high;
      } else {
        mSweepMinimum = std::min(mSweepMinimum, low);
        mSweepMaximum = std::max(mSweepMaximum, high);
      }
      mPointsWritten += count;
    }
    writeBlocks(section, count);
  }
  writeValueSectionOverwriteHeaderData();
}

void cCurveFileExporterPsfBin::writePoints(const cCurvePlotDataSection& section, unsigned count) {
  const cCurveFileExporterValues x(section.mSweepVariables.front());
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  for (unsigned i = 0; i < count; ++i) {
    const double xi = x.real(i);
    putUnsignedReverse(mOut, tag_definition);
    putUnsignedReverse(mOut, mSweepTraceIdentifier);
    putValue(xi);
    if (mPointsWritten == 0) {
      mSweepMinimum = mSweepMaximum = xi;
    } else {
      mSweepMinimum = std::min(mSweepMinimum, xi);
      mSweepMaximum = std::max(mSweepMaximum, xi);
    }
    ++mPointsWritten;
    for (size_t k = 0; k < curves.size(); ++k) {
      putUnsignedReverse(mOut, tag_definition);
      putUnsignedReverse(mOut, mTraceIdentifiers[k]);
      putValue(curves[k].real(i));
      if (curves[k].complex()) putValue(curves[k].imag(i));
    }
  }
}

void cCurveFileExporterPsfBin::writeBlocks(const cCurvePlotDataSection& section, unsigned count) {
  const cCurveFileExporterValues x(section.mSweepVariables.front());
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  const uint32_t h = mBlockSlots;
  for (unsigned v = 0; v < count;) {
    const uint32_t w = std::min<uint32_t>(count - v, h - 1);
    putUnsignedReverse(mOut, tag_definition);
    if (!mFloat) {
      putValueBlockSize(mOut, h - 1, w);
    } else if (count - v > h - 1) {
      putValueBlockSize(mOut, h - 1, h - 1);
    } else {
      putValueBlockSize(mOut, h - 2, w);
    }
    for (uint32_t i = 0; i < w; ++i) putValue(x.real(v + i));
    for (uint32_t i = w; i < h; ++i) putFiller();
    for (size_t k = 0; k < curves.size(); ++k) {
      for (uint32_t i = 0; i < w; ++i) putValue(curves[k].real(v + i));
      for (uint32_t i = w + 1; i < h; ++i) putFiller();
      if (k + 1 < curves.size()) putFiller();
    }
    v += w;
  }
}

void cCurveFileExporterPsfBin::writeValueSectionOverwriteHeaderData() {
  putUnsignedReverseAtStreamPosition(mOut, mPointsPosition, mPointsWritten);
  putDoubleReverseAtStreamPosition(mOut, mMinimumPosition, mSweepMinimum);
  putDoubleReverseAtStreamPosition(mOut, mMaximumPosition, mSweepMaximum);
  mEndOfData = getStreamPosition(mOut) + 4;
  putUnsignedReverseAtStreamPosition(mOut, mValueEndPosition, static_cast<uint32_t>(mEndOfData));
}

void cCurveFileExporterPsfBin::writeEndOfFile() {
  putUnsignedReverse(mOut, tag_end_of_values);
  const uint64_t table = getStreamPosition(mOut);
  const uint64_t contents[5] = {4, mTypeOffset, mSweepOffset, mTraceOffset, mValueOffset};
  for (uint32_t k = 0; k < 5; ++k) {
    putUnsignedReverse(mOut, k);
    putUnsignedReverse(mOut, static_cast<uint32_t>(contents[k]));
  }
  putUnsignedReverse(mOut, 0x436C6172);
  putUnsignedReverse(mOut, 0x69737361);
  putUnsignedReverse(mOut, static_cast<uint32_t>(table));
}

}  // namespace ox3
