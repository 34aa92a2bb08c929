#include "waveform/exporter/cCurveFileExporterPsfAscii.h"

#include <algorithm>
#include <vector>

#include "base/cBaseInfoCommon.h"
#include "base/dateAndTime.h"
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"
#include "waveform/exporter/cCurveFileExporterValues.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

bool psfAsciiFrequencySweep(const cCurvePlotDataSection& section) {
  return !section.mSweepVariables.empty() &&
         section.mSweepVariables.front().getUnitIdentifier() == curvePlotDataType::herz;
}

std::string psfAsciiTypeName(const cCurvePlotDataType* type) {
  return type != nullptr ? type->getUnitTypeOrName() : "";
}

curvePlotDataType::dataUnit psfAsciiUnit(const cCurvePlotDataType* type) {
  return type != nullptr ? type->unit : curvePlotDataType::undefined_unit;
}

}  // namespace

cCurveFileExporterPsfAscii::cCurveFileExporterPsfAscii(std::list<std::string>& usedNames,
                                                       cCurveFileExporterPsfLogFile* log)
    : mUsedNames(usedNames), mLog(log) {}

cCurveFileExporterPsfAscii::~cCurveFileExporterPsfAscii() = default;

returnCode cCurveFileExporterPsfAscii::open(const std::string& directory) {
  mLog->openInDirectory(directory, mOut.is_open());
  mDirectory = directory;
  return rc_ok;
}

void cCurveFileExporterPsfAscii::checkStream() const {
  if (mOut.fail()) throwWriteFailure(mPath);
}

void cCurveFileExporterPsfAscii::exportSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, psfAsciiFrequencySweep(section));
  writeValueSection(section);
  if (mOut.is_open()) mOut.flush();
  checkStream();
}

void cCurveFileExporterPsfAscii::writeFooterSection(const cCurvePlotDataSection& section) {
  cCurveFileExporterValues::checkSection(section, psfAsciiFrequencySweep(section));
  writeValueSection(section);
  if (mValueKeywordWritten) mOut << "END\n";
}

void cCurveFileExporterPsfAscii::finishSection(const cCurvePlotDataSection& section) {
  writeFooterSection(section);
  const bool wasOpen = mOut.is_open();
  if (wasOpen) mOut.close();
  const bool failed = wasOpen && mOut.fail();
  mHeaderWritten = mTypeWritten = mTraceWritten = mSweepWritten = mValueKeywordWritten = false;
  mOut.clear();
  if (failed) throwWriteFailure(mPath);
}

void cCurveFileExporterPsfAscii::openFile(const cCurvePlotDataSection& section) {
  if (section.mSweepVariables.empty() || section.mVariables.empty() ||
      cCurveFileExporterValues::batchCount(section) == 0) {
    return;
  }
  mPath = mLog->addSectionFile(section, mDirectory, mUsedNames);
  openOrThrow(mOut, mPath, std::ios::out | std::ios::trunc);
  mOut.setf(std::ios::showpoint);
  mOut.precision(6);
}

void cCurveFileExporterPsfAscii::writeHeaderSection(const cCurvePlotDataSection& section) {
  if (!mOut.is_open()) openFile(section);
  if (!mOut.is_open()) return;
  mOut << "HEADER\n"
       << "\"PSFversion\" \"1.00\"\n"
       << "\"simulator\" \"" << simulatorName() << "\"\n"
       << "\"date\" \"" << getCurrentCFormTimeAndDate() << "\"\n";
  mHeaderWritten = true;
}

void cCurveFileExporterPsfAscii::writeTypeSection(const cCurvePlotDataSection& section) {
  if (!mHeaderWritten) writeHeaderSection(section);
  if (!mHeaderWritten) return;
  mOut << "TYPE\n"
       << "\"sweep\" FLOAT DOUBLE\n";
  std::vector<const cCurvePlotDataType*> sweepTypes, curveTypes;
  for (const cCurvePlotSweepVariable& sweep : section.mSweepVariables) {
    if (std::find(sweepTypes.begin(), sweepTypes.end(), sweep.type) == sweepTypes.end()) {
      sweepTypes.push_back(sweep.type);
    }
  }
  for (const cCurvePlotDataType* type : sweepTypes) {
    mOut << "\"" << psfAsciiTypeName(type) << "\" FLOAT DOUBLE PROP(\n"
         << "\"key\" \"" << psfAsciiTypeName(type) << "\"\n"
         << ")\n";
  }
  for (const cCurvePlotVariable& curve : section.mVariables) {
    if (std::find(curveTypes.begin(), curveTypes.end(), curve.type) == curveTypes.end()) {
      curveTypes.push_back(curve.type);
    }
  }
  for (const cCurvePlotDataType* type : curveTypes) {
    const bool complex = type != nullptr && type->flagComplex();
    mOut << "\"" << psfAsciiTypeName(type) << (complex ? "\" COMPLEX DOUBLE" : "\" FLOAT DOUBLE") << " PROP(\n";
    if (psfAsciiUnit(type) != curvePlotDataType::undefined_unit) {
      mOut << "\"units\" \"" << curvePlotDataType::unitToShortString(psfAsciiUnit(type)) << "\"\n";
    }
    mOut << "\"key\" \"" << psfAsciiTypeName(type) << "\"\n"
         << ")\n";
  }
  mTypeWritten = true;
}

void cCurveFileExporterPsfAscii::writeSweepSection(const cCurvePlotDataSection& section) {
  if (!mTypeWritten) writeTypeSection(section);
  if (!mTypeWritten) return;
  mOut << "SWEEP\n";
  mPointwise = false;
  for (const cCurvePlotSweepVariable& sweep : section.mSweepVariables) {
    mOut << "\"" << sweep.name << "\" \"sweep\"";
    const curvePlotDataType::dataUnit unit = psfAsciiUnit(sweep.type);
    if (unit != curvePlotDataType::undefined_unit) {
      mOut << " PROP(\n"
           << "\"units\" \"" << curvePlotDataType::unitToShortString(unit) << "\"\n"
           << ")";
    }
    mOut << "\n";
    if (unit == curvePlotDataType::herz) mPointwise = true;
  }
  if (section.mSweepVariables.size() != 1) throw cCurveFileExporterException("Wrong number of sweep variables");
  mSweepWritten = true;
}

void cCurveFileExporterPsfAscii::writeTraceSection(const cCurvePlotDataSection& section) {
  if (!mSweepWritten) writeSweepSection(section);
  if (!mSweepWritten) return;
  mOut << "TRACE\n";
  if (!mPointwise) mOut << "\"group\" GROUP " << section.mVariables.size() << "\n";
  for (const cCurvePlotVariable& curve : section.mVariables) {
    mOut << "\"" << curve.name << "\" \"" << psfAsciiTypeName(curve.type) << "\"\n";
  }
  mTraceWritten = true;
}

void cCurveFileExporterPsfAscii::writeValueSection(const cCurvePlotDataSection& section) {
  if (!mTraceWritten) writeTraceSection(section);
  if (!mTraceWritten) return;
  if (!mValueKeywordWritten) {
    mOut << "VALUE\n";
    mValueKeywordWritten = true;
  }
  const unsigned count = cCurveFileExporterValues::batchCount(section);
  const cCurvePlotSweepVariable& sweep = section.mSweepVariables.front();
  const cCurveFileExporterValues x(sweep);
  std::vector<cCurveFileExporterValues> curves;
  curves.reserve(section.mVariables.size());
  for (const cCurvePlotVariable& curve : section.mVariables) curves.emplace_back(curve);
  for (unsigned i = 0; i < count; ++i) {
    mOut << "\"" << sweep.name << "\" " << x.real(i) << "\n";
    if (mPointwise) {
      for (size_t k = 0; k < curves.size(); ++k) {
        mOut << "\"" << section.mVariables[k].name << "\" ";
        if (curves[k].complex()) {
          mOut << "(" << curves[k].real(i) << " " << curves[k].imag(i) << ")\n";
        } else {
          mOut << curves[k].real(i) << "\n";
        }
      }
    } else {
      mOut << "\"group\" ";
      for (const cCurveFileExporterValues& y : curves) mOut << y.real(i) << "\n";
    }
  }
}

}  // namespace ox3
