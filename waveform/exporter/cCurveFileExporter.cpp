/*
 * Opens streaming file writers by format and fans data sections out to those that opened. Each
 * open call creates its writer if the slot is empty and leaves the rest to activate, which enters
 * it in mActiveWriters or deletes it; exportIfNecessary and finishExportingOfDataSection then walk
 * that set. The streaming writers are handed mUsedFileNames, and the PSF ones also the log from
 * psfLog. The PWF export runs apart from this: exportAll opens, fills, releases and closes mPwf,
 * which does not join the active set.
 */
#include "waveform/exporter/cCurveFileExporter.h"

#include <string>

#include "base/files/cOxFilePath.h"
#include "waveform/exporter/cCurveFileExporterCSV.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/exporter/cCurveFileExporterCou.h"
#include "waveform/exporter/cCurveFileExporterPWF.h"
#include "waveform/exporter/cCurveFileExporterPsfAscii.h"
#include "waveform/exporter/cCurveFileExporterPsfBin.h"
#include "waveform/exporter/cCurveFileExporterPsfLogFile.h"
#include "waveform/exporter/cCurveFileExporterSpi3.h"
#include "waveform/model/cCurvePlotDataSection.h"

namespace ox3 {

namespace {

using curveFileExporterCommon::export_file_format_type;

}  // namespace

cCurveFileExporter::cCurveFileExporter() = default;

// The unique_ptr members need complete writer types to be destroyed, and the header only
// forward-declares them, so the destructor has to be defined here. mUsedFileNames is declared last
// and would be the first member destroyed; resetting the writers in the body ends them while the
// list they were given still exists.
cCurveFileExporter::~cCurveFileExporter() {
  // Writers go before the log they share; a COU writer ends its file here.
  mSpi3Ascii.reset();
  mSpi3Bin.reset();
  mPsfLogFile.reset();
  mPsfAscii.reset();
  mPsfBin.reset();
  mCou.reset();
  mPsfBinFloat.reset();
  mCsv.reset();
  mPwf.reset();
}

// ---- streaming writers

template <class Writer>
returnCode cCurveFileExporter::activate(std::unique_ptr<Writer>& slot, const std::string& fileName) {
  if (slot->open(fileName) == rc_ok) {
    // Inserting a writer that is already in the set changes nothing, so opening a format twice
    // does not send it each section twice.
    mActiveWriters.insert(slot.get());
    return rc_ok;
  }
  // The set holds plain pointers, so the entry must go before the writer is deleted; otherwise the
  // next section would be sent to a dead object.
  mActiveWriters.erase(slot.get());
  slot.reset();
  return rc_failed;
}

// Created with the first PSF writer and reused by the others, so the three PSF formats share one
// log object; ownership stays with mPsfLogFile.
cCurveFileExporterPsfLogFile* cCurveFileExporter::psfLog() {
  if (!mPsfLogFile) mPsfLogFile = std::make_unique<cCurveFileExporterPsfLogFile>();
  return mPsfLogFile.get();
}

returnCode cCurveFileExporter::openCSVFile(const std::string& fileName) {
  if (!mCsv) mCsv = std::make_unique<cCurveFileExporterCSV>(mUsedFileNames);
  return activate(mCsv, fileName);
}

returnCode cCurveFileExporter::openPsfBinFile(const std::string& directory) {
  if (!mPsfBin) mPsfBin = std::make_unique<cCurveFileExporterPsfBin>(mUsedFileNames, psfLog());
  return activate(mPsfBin, directory);
}

returnCode cCurveFileExporter::openPsfBinFloatFile(const std::string& directory) {
  if (!mPsfBinFloat) mPsfBinFloat = std::make_unique<cCurveFileExporterPsfBinFloat>(mUsedFileNames, psfLog());
  return activate(mPsfBinFloat, directory);
}

returnCode cCurveFileExporter::openPsfAsciiFile(const std::string& directory) {
  if (!mPsfAscii) mPsfAscii = std::make_unique<cCurveFileExporterPsfAscii>(mUsedFileNames, psfLog());
  return activate(mPsfAscii, directory);
}

returnCode cCurveFileExporter::openSpi3BinFile(const std::string& fileName) {
  if (!mSpi3Bin) mSpi3Bin = std::make_unique<cCurveFileExporterSpi3Bin>(mUsedFileNames);
  return activate(mSpi3Bin, fileName);
}

returnCode cCurveFileExporter::openSpi3AsciiFile(const std::string& fileName) {
  if (!mSpi3Ascii) mSpi3Ascii = std::make_unique<cCurveFileExporterSpi3Ascii>(mUsedFileNames);
  return activate(mSpi3Ascii, fileName);
}

returnCode cCurveFileExporter::openCouFile(const std::string& fileName) {
  if (!mCou) mCou = std::make_unique<cCurveFileExporterCou>(mUsedFileNames);
  return activate(mCou, fileName);
}

returnCode cCurveFileExporter::openFile(const std::string& fileName, export_file_format_type format) {
  using namespace curveFileExporterCommon;
  switch (format) {
    case export_csv: return openCSVFile(fileName);
    case export_psf_bin: return openPsfBinFile(fileName);
    case export_psf_bin_float: return openPsfBinFloatFile(fileName);
    case export_psf_ascii: return openPsfAsciiFile(fileName);
    case export_spice3_bin: return openSpi3BinFile(fileName);
    case export_spice3_ascii: return openSpi3AsciiFile(fileName);
    case export_cou: return openCouFile(fileName);
    // Formats without a streaming writer, export_pwf among them, end here before any slot is
    // touched.
    default: return rc_failed;
  }
}

returnCode cCurveFileExporter::openFile(const std::string& fileName, const std::string& formatName) {
  return openFile(fileName, curveFileExporterCommon::stringToType(formatName));
}

returnCode cCurveFileExporter::activateFileOutput(const std::string& fileName, const std::string& formatName) {
  return openFile(fileName, formatName);
}

returnCode cCurveFileExporter::exportIfNecessary(const cCurvePlotDataSection& section) {
  if (section.mSweepVariables.empty()) return rc_nothing_to_do;
  const cCurvePlotSweepVariable& x = section.mSweepVariables.front();
  // Only the first sweep variable decides. With room for 1000 values and 400 held, nothing is
  // sent; at 1000 the batch goes out. A partly filled last batch is therefore not sent from here,
  // and writers meet it in finishSection.
  if (x.size() != x.getAllocatedSize()) return rc_nothing_to_do;
  for (cCurveFileExporterCommon* writer : mActiveWriters) writer->exportSection(section);
  return rc_ok;
}

void cCurveFileExporter::finishExportingOfDataSection(const cCurvePlotDataSection& section) {
  for (cCurveFileExporterCommon* writer : mActiveWriters) writer->finishSection(section);
}

// ---- whole data file to PWF

returnCode cCurveFileExporter::openPwfFile(const std::string& fileName) {
  if (!mPwf) mPwf = std::make_unique<cCurveFileExporterPWF>();
  if (mPwf->openFileWrite(fileName) == pwf_ok) return rc_ok;
  mPwf.reset();
  return rc_failed;
}

returnCode cCurveFileExporter::exportAll(cCurvePlotDataFile& root, cCurveFileExporterCommonOptions& options) {
  if (options.exportFormat != curveFileExporterCommon::export_pwf) return rc_failed;
  try {
    if (openPwfFile(options.exportFileName) != rc_ok) return rc_failed;
    // The result is held back, because an export that went well still counts as failed when the
    // release cannot write what is left.
    const returnCode result = mPwf->exportAll(root, options);
    // Closed here rather than with the converter, so that the tables the
    // database writes last are known to be on disk before the answer.
    const bool written = mPwf->releaseAll() == pwf_ok;
    mPwf->closeFile();
    if (!written) {
      options.errorMsg("Failed to write the file \"" + options.exportFileName + "\".");
      cOxFilePath(options.exportFileName).deleteFile();
      return rc_failed;
    }
    return result;
  } catch (const std::exception&) {
    return rc_failed;
  }
}

}  // namespace ox3
