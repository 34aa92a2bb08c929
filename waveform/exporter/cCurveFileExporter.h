#ifndef OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
#define OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H

#include <list>
#include <memory>
#include <set>
#include <string>

#include "base/cExceptions.h"
#include "waveform/exporter/curveFileExporterCommon.h"

namespace ox3 {

class cCurvePlotDataFile;
class cCurvePlotDataSection;
class cCurveFileExporterCommon;
class cCurveFileExporterCommonOptions;
class cCurveFileExporterCSV;
class cCurveFileExporterCou;
class cCurveFileExporterPWF;
class cCurveFileExporterPsfAscii;
class cCurveFileExporterPsfBin;
class cCurveFileExporterPsfBinFloat;
class cCurveFileExporterPsfLogFile;
class cCurveFileExporterSpi3Ascii;
class cCurveFileExporterSpi3Bin;
class cExportGridData;

// The converter of the waveform data model. It keeps at most one streaming
// writer per format (CSV, PSF binary with double or float values, PSF
// ASCII, SPICE3 raw binary and ASCII, COU) with the PSF log the PSF writers
// share, the set of writers whose file is open, the list of file names its
// writers used, and the PWF exporter of the whole-file export. Sections
// reach the open writers through `exportIfNecessary` (in batches) and
// `finishExportingOfDataSection`; a writer's exceptions
// (cCurveFileExporterException) pass to the caller, leaving the writers
// after it uncalled. The converter owns everything it creates; it has no
// thread and no lock.
class cCurveFileExporter {
 public:
  cCurveFileExporter();
  ~cCurveFileExporter();
  cCurveFileExporter(const cCurveFileExporter&) = delete;
  cCurveFileExporter& operator=(const cCurveFileExporter&) = delete;

  // ---- streaming writers
  // Opens the writer of a streaming format (3, 5 to 10) on the file (the
  // output directory for PSF): 0 when it is active, 3 for any other format
  // or when its opening answers other than 0 (the writer is then deleted).
  // An exception of the opening passes on; the writer stays, inactive.
  returnCode openFile(const std::string& fileName, curveFileExporterCommon::export_file_format_type format);
  // The same by format name ("psf", "spice3ascii", "csv" ...).
  returnCode openFile(const std::string& fileName, const std::string& formatName);
  returnCode activateFileOutput(const std::string& fileName, const std::string& formatName);
  void deactivateFileOutput() {}
  returnCode openCSVFile(const std::string& fileName);
  returnCode openPsfBinFile(const std::string& directory);
  returnCode openPsfBinFloatFile(const std::string& directory);
  returnCode openPsfAsciiFile(const std::string& directory);
  returnCode openSpi3BinFile(const std::string& fileName);
  returnCode openSpi3AsciiFile(const std::string& fileName);
  returnCode openCouFile(const std::string& fileName);
  // Hands the section's values to every active writer once its x axis
  // holds as many values as it has room for (0); 9 otherwise or without
  // sweep variable. The writers write every value the section holds.
  returnCode exportIfNecessary(const cCurvePlotDataSection& section);
  // Tells every active writer that the section is complete.
  void finishExportingOfDataSection(const cCurvePlotDataSection& section);

  // ---- whole data file to PWF
  // Every section into the PWF file the options name, when their format is
  // 11: 0 when all were written, 1 when some were, 3 otherwise. A file
  // whose writing failed is removed, with the error "Failed to write the
  // file "<path>"." on the options' logger.
  returnCode exportAll(cCurvePlotDataFile& root, cCurveFileExporterCommonOptions& options);
  returnCode openPwfFile(const std::string& fileName);

  // ---- grid export of chosen curves (cCurveFileExporterGrid.cpp)
  // The options' curve list, merged into one export grid, in the options'
  // format: 0 when the file was written, 3 otherwise (logged). Rewrites
  // exportFileName (and exportFormat after an automatic choice or a found
  // plug-in); a file it opened and could not write completely is removed,
  // any other file is left alone. Uses nothing of the streaming state.
  returnCode exportCurves(cCurvePlotDataFile& root, cCurveFileExporterCommonOptions& options);
  // Adds every curve of the options to the empty grid and builds its rows;
  // a curve that cannot be loaded or is refused is logged and left out.
  void createGrid(cExportGridData& grid, cCurveFileExporterCommonOptions& options);

 private:
  // Steps 2 to 4 of every opening: open, then activate or delete.
  template <class Writer>
  returnCode activate(std::unique_ptr<Writer>& slot, const std::string& fileName);
  cCurveFileExporterPsfLogFile* psfLog();

  std::unique_ptr<cCurveFileExporterPsfLogFile> mPsfLogFile;
  std::unique_ptr<cCurveFileExporterPsfAscii> mPsfAscii;
  std::unique_ptr<cCurveFileExporterPsfBin> mPsfBin;
  std::unique_ptr<cCurveFileExporterCou> mCou;
  std::unique_ptr<cCurveFileExporterSpi3Ascii> mSpi3Ascii;
  std::unique_ptr<cCurveFileExporterSpi3Bin> mSpi3Bin;
  std::unique_ptr<cCurveFileExporterPsfBinFloat> mPsfBinFloat;
  std::unique_ptr<cCurveFileExporterCSV> mCsv;
  std::unique_ptr<cCurveFileExporterPWF> mPwf;
  // Ordered by address, as the writers are called.
  std::set<cCurveFileExporterCommon*> mActiveWriters;
  std::list<std::string> mUsedFileNames;
};

}  // namespace ox3

#endif  // OX_WAVEFORM_EXPORTER_CCURVEFILEEXPORTER_H
