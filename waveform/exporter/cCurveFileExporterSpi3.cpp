/*
 * Streams data sections into a SPICE3 raw file, as text or binary, where the point count in the
 * header is corrected after each batch. The stages call backwards: writeValueSection asks for the
 * trace lines, those for the sweep line, that for the section header and that for the file header,
 * so the first batch with points writes them all and later batches append values only.
 * finishSection resets the per-section flags but keeps the file open, so further sections follow
 * in the same file under their own Plotname. The binary writer shares these stages and differs in
 * extension, keyword and writeValues.
 */
#include "waveform/exporter/cCurveFileExporterSpi3.h"

#include "base/cBaseInfoCommon.h"
#include "base/dateAndTime.h"
#include "base/files/cOxFilePath.h"
#include "base/text/cFormNumberText.h"
#include "waveform/exporter/cCurveFileExporterValues.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

// The analysis type, not the sweep unit, decides whether values are written as complex pairs.
bool spi3IsAc(const cCurvePlotDataSection& section) { return section.mAnalysisType == curvePlotDataSection::ac; }
bool spi3IsTran(const cCurvePlotDataSection& section) {
  return section.mAnalysisType == curvePlotDataSection::tran;
}

// The type column of a variable line: the unit symbol, else the type's own
// name, so that a reader always finds a type.
std::string spi3TypeText(const cCurvePlotVariable& variable) {
  if (variable.type == nullptr) return "notype";
  const std::string unit = variable.type->unitStr();
  if (!unit.empty()) return unit;
  return variable.type->name.empty() ? "notype" : variable.type->name;
}

// The stream's default form of a real: %g with 6 significant digits.
std::string spi3Number(double value) {
  return cFormReal("%g", value);
}

}  // namespace

cCurveFileExporterSpi3Ascii::cCurveFileExporterSpi3Ascii(std::list<std::string>& usedFileNames)
    : cCurveFileExporterSpi3Ascii(usedFileNames, ".spi3asc", "Values:") {}

cCurveFileExporterSpi3Ascii::cCurveFileExporterSpi3Ascii(std::list<std::string>& usedFileNames,
                                                         const char* extension, const char* valuesKeyword)
    : mUsedFileNames(usedFileNames), mExtension(extension), mValuesKeyword(valuesKeyword) {}

cCurveFileExporterSpi3Ascii::~cCurveFileExporterSpi3Ascii() { close(); }

returnCode cCurveFileExporterSpi3Ascii::open(const std::string& fileName) {
  // With a file already open the new name is ignored and writing goes on in the current file.
  if (mOut.is_open()) return rc_ok;
  mPath = createFile(mOut, fileName, mExtension, mUsedFileNames);
  mFileHeaderWritten = false;
  clear();
  return rc_ok;
}

// Leaves mFileHeaderWritten alone, since Title and Date stand once per file while these flags
// belong to one section; open and checkStream reset that one themselves.
void cCurveFileExporterSpi3Ascii::clear() {
  mHeaderSectionWritten = false;
  mTraceSectionWritten = false;
  mSweepSectionWritten = false;
  mValuesBegun = false;
  mFooterWritten = false;
  mPointCounter = 0;
}

void cCurveFileExporterSpi3Ascii::close() {
  if (mOut.is_open()) mOut.close();
}

void cCurveFileExporterSpi3Ascii::checkStream() {
  if (!mOut.fail()) return;
  // A file cut by a failed write is no SPICE3 file: it goes.
  mOut.close();
  cOxFilePath(mPath).deleteFile();
  // With this flag down, a further export without a new open reaches writeFileHeader and ends in
  // "No file opened".
  mFileHeaderWritten = false;
  clear();
  throwWriteFailure(mPath);
}

void cCurveFileExporterSpi3Ascii::exportSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, spi3IsAc(section));
  writeValueSection(section);
  // Buffered output may fail only when it is flushed, so the flush has to come before the check.
  mOut.flush();
  checkStream();
}

void cCurveFileExporterSpi3Ascii::writeFooterSection(const cCurvePlotDataSection& section) {
  if (mFooterWritten) return;
  cCurveFileExporterValues::checkSection(section, spi3IsAc(section));
  writeValueSection(section);
  // A section that never had points has written no values, so it does not count as finished.
  if (mValuesBegun) mFooterWritten = true;
}

void cCurveFileExporterSpi3Ascii::finishSection(const cCurvePlotDataSection& section) {
  writeFooterSection(section);
  // The next section must write its own Plotname, variable list and values keyword, which happens
  // only with the flags reset.
  clear();
  mOut.flush();
  checkStream();
}

void cCurveFileExporterSpi3Ascii::writeFileHeader(const cCurvePlotDataSection& section) {
  if (!mOut.is_open()) throw cCurveFileExporterException("No file opened");
  mOut << "Title: " << section.name() << "\n"
       << "Date:  " << getCurrentCFormTimeAndDate() << "\n";
  mFileHeaderWritten = true;
}

void cCurveFileExporterSpi3Ascii::writeHeaderSection(const cCurvePlotDataSection& section) {
  if (!mFileHeaderWritten) writeFileHeader(section);
  if (!mFileHeaderWritten) return;
  // The header waits for the first batch that has points. This also guards the later stages, which
  // take mSweepVariables.front() without a test of their own.
  if (section.mSweepVariables.empty() || section.mVariables.empty() ||
      cCurveFileExporterValues::batchCount(section) == 0) {
    return;
  }
  // A section without a name of its own goes under the short name of its
  // kind ("tran"), which a reader takes the kind from again.
  const std::string& own = section.name();
  mOut << "Plotname: " << (own.empty() ? curvePlotDataSection::typeToString(section.mAnalysisType) : own) << "\n";
  mOut << (spi3IsAc(section) ? "Flags: complex\n" : "Flags: real\n");
  // The sweep variable counts too: it is variable 0, and the curves follow from 1.
  mOut << "No. Variables: " << section.mVariables.size() + 1 << "\n";
  mPointCounter = 0;
  mOut << "No. Points: ";
  // The position is taken between the label and the number, so that
  // overwriteStringForNbOfSweepPoints replaces the digits alone.
  mPointCountPosition = getStreamPosition(mOut);
  mOut << createStringForNbOfSweepPoints() << "\n";
  mOut << "Command: " << simulatorName() << "\n";
  mHeaderSectionWritten = true;
}

// The flag set at the end is tested by the next stage, not here, so a direct second call for the
// same section would repeat the lines. The header and trace stages behave alike.
void cCurveFileExporterSpi3Ascii::writeSweepSection(const cCurvePlotDataSection& section) {
  if (!mHeaderSectionWritten) writeHeaderSection(section);
  if (!mHeaderSectionWritten) return;
  mOut << "Variables:\n";
  // Transient and ac sections get a fixed name and unit for the sweep, whatever their sweep
  // variable is called.
  if (spi3IsTran(section)) {
    mOut << "\t0\ttime\ts\n";
  } else if (spi3IsAc(section)) {
    mOut << "\t0\tfreq\tHz\n";
  } else {
    const cCurvePlotSweepVariable& x = section.mSweepVariables.front();
    mOut << "\t0\t" << x.name << "\t" << spi3TypeText(x) << "\n";
  }
  mSweepSectionWritten = true;
}

void cCurveFileExporterSpi3Ascii::writeTraceSection(const cCurvePlotDataSection& section) {
  if (!mSweepSectionWritten) writeSweepSection(section);
  if (!mSweepSectionWritten) return;
  unsigned k = 1;
  for (const cCurvePlotVariable& curve : section.mVariables) {
    mOut << "\t" << k++ << "\t" << curve.name << "\t" << spi3TypeText(curve) << "\n";
  }
  mTraceSectionWritten = true;
}

void cCurveFileExporterSpi3Ascii::writeValueSection(const cCurvePlotDataSection& section) {
  if (!mTraceSectionWritten) writeTraceSection(section);
  if (!mTraceSectionWritten) return;
  if (!mValuesBegun) {
    mOut << mValuesKeyword << "\n";
    mPointCounter = 0;
  }
  writeValues(section, cCurveFileExporterValues::batchCount(section), spi3IsAc(section));
  // Done after every batch, so the header states the points written so far even if no
  // finishSection follows.
  overwriteStringForNbOfSweepPoints();
  mValuesBegun = true;
}

void cCurveFileExporterSpi3Ascii::writeValues(const cCurvePlotDataSection& section, unsigned points,
                                              bool complex) {
  const cCurveFileExporterValues x(section.mSweepVariables.front());
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  std::string text;
  for (unsigned i = 0; i < points; ++i) {
    // For an ac section, point 0 at 1000 with one curve of 0.5+0.25i gives "0", tab, "1000,0",
    // then on the next line a tab and "0.5,0.25". The index runs on across batches because the
    // counter is a member.
    text = std::to_string(mPointCounter++) + "\t" + spi3Number(x.real(i));
    if (complex) text += ",0";
    text += "\n";
    for (const cCurveFileExporterValues& y : curves) {
      text += "\t" + spi3Number(y.real(i));
      if (complex) text += "," + spi3Number(y.imag(i));
      text += "\n";
    }
    mOut << text;
  }
}

std::string cCurveFileExporterSpi3Ascii::createStringForNbOfSweepPoints() const {
  std::string field = std::to_string(mPointCounter);
  // The field must keep its width, as it is overwritten in place: 250 becomes "250" and seven
  // blanks. A shorter text would leave old digits behind, a longer one would run into the line
  // end.
  field.resize(10, ' ');
  return field;
}

void cCurveFileExporterSpi3Ascii::overwriteStringForNbOfSweepPoints() {
  const uint64_t here = getStreamPosition(mOut);
  setStreamPosition(mOut, mPointCountPosition);
  mOut << createStringForNbOfSweepPoints();
  // Without the return to the old position the next batch would overwrite the lines after the
  // count.
  setStreamPosition(mOut, here);
}

cCurveFileExporterSpi3Bin::cCurveFileExporterSpi3Bin(std::list<std::string>& usedFileNames)
    : cCurveFileExporterSpi3Ascii(usedFileNames, ".spi3", "Binary:") {}

void cCurveFileExporterSpi3Bin::writeValues(const cCurvePlotDataSection& section, unsigned points, bool complex) {
  const cCurveFileExporterValues x(section.mSweepVariables.front());
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  for (unsigned i = 0; i < points; ++i) {
    putDoubleReverse(mOut, x.real(i));
    // The sweep value is real, but in a complex file it takes a pair like the curves. An ac point
    // with 3 curves is thus 8 numbers, any other point with 3 curves 4.
    if (complex) putDoubleReverse(mOut, 0.0);
    for (const cCurveFileExporterValues& y : curves) {
      putDoubleReverse(mOut, y.real(i));
      if (complex) putDoubleReverse(mOut, y.imag(i));
    }
  }
  // No index is stored with the points here, but the header count is still made from this counter.
  mPointCounter += points;
}

}  // namespace ox3
