/*
 * Writes curve sections into a COU stream batch by batch. Each stage first runs the stage before
 * it when that one is still due, so a single call can produce the file header, section header,
 * sweep, traces and points in that order. The stages share the written-flags, which keep a header
 * from appearing twice, and the slot positions, through which each batch corrects summary reals
 * already in the stream. Call open() first, then exportSection() for the batches of a section and
 * finishSection() with its last one; finishSection() resets the flags for the next section.
 */
#include "waveform/exporter/cCurveFileExporterCou.h"

#include <algorithm>

#include "base/cBaseInfoCommon.h"
#include "base/dateAndTime.h"
#include "waveform/exporter/cCurveFileExporterValues.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

// Marker reals of the layout.
constexpr double kCouMarkerPlus = 1.9e24;
constexpr double kCouMarkerMinus = -1.9e24;
constexpr double kCouE23 = 1e23;
constexpr double kCouFill = 1234567890.9876;
constexpr double kCouN24 = -1.2345098e24;

// 1 for "tran", 2 for "ac"; 0 for the kinds COU has no code for.
int couAnalysisCode(const cCurvePlotDataSection& section) {
  if (section.mAnalysisType == curvePlotDataSection::tran) return 1;
  if (section.mAnalysisType == curvePlotDataSection::ac) return 2;
  return 0;
}

}  // namespace

cCurveFileExporterCou::cCurveFileExporterCou(std::list<std::string>& usedFileNames)
    : mUsedFileNames(usedFileNames) {}

cCurveFileExporterCou::~cCurveFileExporterCou() { close(); }

returnCode cCurveFileExporterCou::open(const std::string& fileName) {
  // With a file already open the new name is ignored and the call still succeeds, so close() has
  // to come first to start another file.
  if (mOut.is_open()) return rc_ok;
  mPath = createFile(mOut, fileName, ".cou", mUsedFileNames);
  // clear() keeps this flag, since one file header serves the sections of a file, so a new file
  // has to reset it here.
  mFileHeaderWritten = false;
  clear();
  return rc_ok;
}

// With the point count and mValuesBegun reset, the next batch seeds its minima and maxima afresh.
// The per-curve vectors are left alone because writeTraceSection refills them.
void cCurveFileExporterCou::clear() {
  mHeaderSectionWritten = false;
  mTraceSectionWritten = false;
  mSweepSectionWritten = false;
  mValuesBegun = false;
  mFooterWritten = false;
  mStep = 0.0;
  mSweepMinimum = 0.0;
  mSweepMaximum = 0.0;
  mPoints = 0;
}

void cCurveFileExporterCou::close() {
  if (!mOut.is_open()) return;
  // The marker and ten fills take 88 bytes, then fills go on to the next 256-byte boundary: from
  // offset 1000 they reach 1088, and 24 more reals end at 1280. Fields are 8 or 40 bytes long, so
  // the boundary is met exactly. The test of good() ends the loop on a failed stream, whose
  // position might never get there.
  putDouble(mOut, kCouMarkerPlus);
  for (int k = 0; k < 10; ++k) putDouble(mOut, kCouFill);
  while (getStreamPosition(mOut) % 256 != 0 && mOut.good()) putDouble(mOut, kCouFill);
  mOut.close();
}

void cCurveFileExporterCou::checkStream() const {
  if (mOut.fail()) throwWriteFailure(mPath);
}

void cCurveFileExporterCou::exportSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, false);
  writeValueSection(section);
  // Flushed before the check, so that an error held back by buffering shows up here.
  mOut.flush();
  checkStream();
}

// The section passed in is first written as one more batch, so it must hold only points not
// exported yet. A section that never got values gets no end marker, and a second call does nothing
// until clear().
void cCurveFileExporterCou::writeFooterSection(const cCurvePlotDataSection& section) {
  if (mFooterWritten) return;
  cCurveFileExporterValues::checkSection(section, false);
  writeValueSection(section);
  if (mValuesBegun) {
    putDouble(mOut, kCouMarkerMinus);
    mFooterWritten = true;
  }
}

void cCurveFileExporterCou::finishSection(const cCurvePlotDataSection& section) {
  writeFooterSection(section);
  // Reset before the check, so the flags are ready for another section even when the check throws.
  clear();
  mOut.flush();
  checkStream();
}

void cCurveFileExporterCou::writeHeaderString(const std::string& text) {
  // At least two blanks end each field: "VAX" gets 37 of them, a text of 50 characters keeps 38
  // and gets 2.
  const unsigned n = static_cast<unsigned>(std::min<size_t>(text.size(), 38));
  putChars(mOut, text.data(), n);
  putChars(mOut, ' ', 40 - n);
}

void cCurveFileExporterCou::writeHeaderStringAndSize(const std::string& text) {
  putDoubleCastedUnsigned(mOut, static_cast<unsigned>(text.size()));
  writeHeaderString(text);
}

void cCurveFileExporterCou::writeHeaderStringDouble(const std::string& name, double value) {
  writeHeaderStringAndSize(name);
  putDouble(mOut, value);
}

void cCurveFileExporterCou::writeHeaderStringUnsigned(const std::string& name, unsigned value) {
  writeHeaderStringAndSize(name);
  putDoubleCastedUnsigned(mOut, value);
}

void cCurveFileExporterCou::writeFileHeader(const cCurvePlotDataSection& section) {
  if (!mOut.is_open()) throw cCurveFileExporterException("No file opened");
  writeHeaderString("VAX");
  writeHeaderString("4.3 " + simulatorName() + " " + simulatorVersion());
  writeHeaderString(section.name());
  // The time is read once, so that date and time still belong together when midnight falls between
  // the two fields.
  const uint64_t now = static_cast<uint64_t>(get_time_stamp());
  writeHeaderString(getCFormTimeAndDate(now, "%d-%m-%Y"));
  writeHeaderString(getCFormTimeAndDate(now, "%H:%M:%S"));
  writeHeaderString("DOUBLE");
  putDouble(mOut, kCouMarkerMinus);
  putDouble(mOut, kCouE23);
  // Six text fields and two reals come before it, which puts this slot at offset 256 of a fresh
  // file. writeHeaderSection rewrites it for each section.
  mSectionCountSlot = getStreamPosition(mOut);
  putDoubleCastedInteger(mOut, -static_cast<int>(mSectionCounter));
  mFileHeaderWritten = true;
}

void cCurveFileExporterCou::writeHeaderSection(const cCurvePlotDataSection& section) {
  double temperature = 300.15;
  if (!section.findTemperatureProperty(temperature)) temperature = 300.15;
  if (!mFileHeaderWritten) writeFileHeader(section);
  if (!mFileHeaderWritten) return;
  // A section without sweep, curves or points leaves the flag unset. The later stages then return
  // quietly, and the section is not counted.
  if (section.mSweepVariables.empty() || section.mVariables.empty() ||
      cCurveFileExporterValues::batchCount(section) == 0) {
    return;
  }
  // The slot holds the negated count plus one: -2 after the first section, -3 after the second.
  // The first section opens with the plus marker, later ones with the minus marker.
  ++mSectionCounter;
  putDoubleCastedIntegerAtStreamPosition(mOut, mSectionCountSlot, -static_cast<int>(mSectionCounter + 1));
  mHeaderSectionWritten = true;
  putDouble(mOut, mSectionCounter == 1 ? kCouMarkerPlus : kCouMarkerMinus);
  writeHeaderStringAndSize(section.name());
  putDouble(mOut, 12.0);
  putDouble(mOut, 0.0);
  const int analysis = couAnalysisCode(section);
  if (analysis == 0) throw cCurveFileExporterException("unknown analysis type");
  putDouble(mOut, analysis);
  putDouble(mOut, temperature);
  // The step stands twice in the section header, so both positions are kept. After clear() mStep
  // is 0 here; writeValueSection later puts the real figure into both.
  mFirstStepSlot = getStreamPosition(mOut);
  putDouble(mOut, mStep);
  putDouble(mOut, 7.0);
  putDouble(mOut, 0.0);
  putDouble(mOut, kCouFill);
  for (int k = 0; k < 3; ++k) putDouble(mOut, 0.0);
  putDouble(mOut, kCouN24);
  putDouble(mOut, 50.0);
  writeHeaderStringDouble("TEMPERATURE", temperature);
  writeHeaderStringDouble("ANALYSIS", analysis);
  writeHeaderStringDouble("CKTYPE", analysis == 1 ? 84.0 : 65.0);
  writeHeaderStringAndSize("NUMPTS");
  mPointsSlot = getStreamPosition(mOut);
  putDoubleCastedUnsigned(mOut, mPoints);
  writeHeaderStringAndSize("STEP");
  mSecondStepSlot = getStreamPosition(mOut);
  putDouble(mOut, mStep);
  writeHeaderStringDouble("NOISEF", 0.0);
  writeHeaderStringDouble("ZCHAR", 50.0);
  putDouble(mOut, 0.0);
}

void cCurveFileExporterCou::writeSweepSection(const cCurvePlotDataSection& section) {
  if (!mHeaderSectionWritten) writeHeaderSection(section);
  if (!mHeaderSectionWritten) return;
  const int analysis = couAnalysisCode(section);
  if (analysis == 0) throw cCurveFileExporterException("unknown analysis type");
  putDouble(mOut, analysis == 1 ? 109.0 : 102.0);
  writeHeaderStringAndSize(analysis == 1 ? "SEC" : "HERTZ");
  putDouble(mOut, analysis == 1 ? 0.0 : 1.0);
  // One slot serves two adjacent reals: the minimum lies at it, the maximum 8 bytes further.
  mSweepRangeSlot = getStreamPosition(mOut);
  putDouble(mOut, mSweepMinimum);
  putDouble(mOut, mSweepMaximum);
  mSweepSectionWritten = true;
}

void cCurveFileExporterCou::writeTraceSection(const cCurvePlotDataSection& section) {
  if (!mSweepSectionWritten) writeSweepSection(section);
  if (!mSweepSectionWritten) return;
  const unsigned n = static_cast<unsigned>(section.mVariables.size());
  // Sized once per section and then indexed by curve, so later batches must bring the same curves
  // in the same order.
  mCurveMinima.assign(n, 0.0);
  mCurveMaxima.assign(n, 0.0);
  mCurveRangeSlots.assign(n, 0);
  putDoubleCastedUnsigned(mOut, n);
  for (unsigned k = 0; k < n; ++k) {
    const cCurvePlotVariable& curve = section.mVariables[k];
    curvePlotDataType::dataUnit unit = curve.getUnitIdentifier();
    // Without a usable unit the curve's name decides; the section fails only if that gives neither
    // volts nor amperes.
    if (unit == curvePlotDataType::undefined_unit || unit == curvePlotDataType::text_unit) {
      unit = curve.guessUnitFromName();
    }
    if (unit != curvePlotDataType::volt && unit != curvePlotDataType::ampere) {
      throw cCurveFileExporterException("unknown variable unit");
    }
    putDouble(mOut, unit == curvePlotDataType::volt ? 1001.0 : 1011.0);
    writeHeaderStringAndSize(curve.name);
    putDouble(mOut, 0.0);
    mCurveRangeSlots[k] = getStreamPosition(mOut);
    putDouble(mOut, 0.0);
    putDouble(mOut, 0.0);
    putDouble(mOut, 2.0);
  }
  putDoubleCastedUnsigned(mOut, n);
  if (n == 0) {
    putDouble(mOut, 1.0);
    putDouble(mOut, 0.0);
  } else {
    for (unsigned i = 1; i <= n; ++i) {
      putDouble(mOut, 1.0);
      putDoubleCastedUnsigned(mOut, i);
      putDouble(mOut, 0.0);
      putDouble(mOut, kCouE23);
      putDouble(mOut, kCouE23);
    }
    // Closes with the list of curve numbers, counted from 1: for two curves the reals are 1, 2, 1,
    // 2.
    putDouble(mOut, 1.0);
    putDoubleCastedUnsigned(mOut, n);
    for (unsigned i = 1; i <= n; ++i) putDoubleCastedUnsigned(mOut, i);
  }
  mTraceSectionWritten = true;
}

void cCurveFileExporterCou::writeValueSection(const cCurvePlotDataSection& section) {
  if (!mTraceSectionWritten) writeTraceSection(section);
  if (!mTraceSectionWritten) return;
  const unsigned points = cCurveFileExporterValues::batchCount(section);
  const cCurveFileExporterValues x(section.mSweepVariables.front());
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  // The first point seeds the ranges. Starting from 0 instead, a sweep from 1 to 5 would report a
  // minimum of 0.
  if (!mValuesBegun && mPoints == 0 && points > 0) {
    mSweepMinimum = mSweepMaximum = x.real(0);
    for (size_t k = 0; k < curves.size(); ++k) mCurveMinima[k] = mCurveMaxima[k] = curves[k].real(0);
  }
  for (unsigned i = 0; i < points; ++i) {
    const double xi = x.real(i);
    putDouble(mOut, xi);
    mSweepMinimum = std::min(mSweepMinimum, xi);
    mSweepMaximum = std::max(mSweepMaximum, xi);
    for (size_t k = 0; k < curves.size(); ++k) {
      const double yi = curves[k].real(i);
      putDouble(mOut, yi);
      mCurveMinima[k] = std::min(mCurveMinima[k], yi);
      mCurveMaxima[k] = std::max(mCurveMaxima[k], yi);
    }
  }
  // Points and ranges grow over the batches: x values 1, 2, 3 and then 4, 5 give 5 points, a range
  // of 1 to 5 and a step of 4, which is the whole span and not the spacing.
  mPoints += points;
  putDoubleCastedUnsignedAtStreamPosition(mOut, mPointsSlot, mPoints);
  mStep = mSweepMaximum - mSweepMinimum;
  putDoubleAtStreamPosition(mOut, mFirstStepSlot, mStep);
  putDoubleAtStreamPosition(mOut, mSecondStepSlot, mStep);
  putDoubleAtStreamPosition(mOut, mSweepRangeSlot, mSweepMinimum);
  putDoubleAtStreamPosition(mOut, mSweepRangeSlot + 8, mSweepMaximum);
  for (size_t k = 0; k < curves.size(); ++k) {
    putDoubleAtStreamPosition(mOut, mCurveRangeSlots[k], mCurveMinima[k]);
    putDoubleAtStreamPosition(mOut, mCurveRangeSlots[k] + 8, mCurveMaxima[k]);
  }
  mValuesBegun = true;
}

}  // namespace ox3
