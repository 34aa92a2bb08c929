// The grid export of chosen curves: the curves of the options merged into
// one export grid and handed to the writer of the options' format.

#include <cerrno>
#include <list>
#include <map>
#include <optional>
#include <ostream>
#include <system_error>

#include "base/files/cOxFilePath.h"
#include "base/files/cOxReplacingFile.h"
#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/exporter/cCurveFileExporterCommonOptions.h"
#include "waveform/exporter/cExportGridData.h"
#include "waveform/gridexport/cGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace ox3 {

namespace {

using namespace curveFileExporterCommon;

// How a format is written: through an output stream opened here or by its
// writer itself, and how complex curves enter the grid.
struct cGridFormat {
  bool writable = false;
  bool stream = false;
  enum { asOptions, splitOff, splitOn } split = asOptions;
};

cGridFormat gridFormat(export_file_format_type format, bool complexSupported) {
  cGridFormat f;
  switch (format) {
    case export_plugin_found:
      f.writable = true;
      f.split = complexSupported ? cGridFormat::splitOff : cGridFormat::splitOn;
      break;
    case export_csv:
    case export_html:
    case export_tdms:
    case export_vcd:
    case export_spice_pwl:
      f.writable = f.stream = true;
      break;
    case export_pwf:
      f.writable = true;
      break;
    case export_amf:
    case export_matlab_v5:
      f.writable = f.stream = true;
      f.split = cGridFormat::splitOff;
      break;
    case export_dmf:
    case export_mmf:
    case export_nmf:
    case export_tmf:
      f.writable = f.stream = true;
      f.split = cGridFormat::splitOn;
      break;
    default:
      // PSF binary has no grid writer: the export fails before any file is
      // opened, so that an existing file survives it.
      break;
  }
  return f;
}

// The options' split-complex flag for the time the grid is built.
class cSplitOverride {
 public:
  cSplitOverride(cCurveFileExporterCommonOptions& options, const cGridFormat& format)
      : options(options), saved(options.flagSplitComplexCurves) {
    if (format.split != cGridFormat::asOptions) options.flagSplitComplexCurves = format.split == cGridFormat::splitOn;
  }
  ~cSplitOverride() { options.flagSplitComplexCurves = saved; }
  cSplitOverride(const cSplitOverride&) = delete;
  cSplitOverride& operator=(const cSplitOverride&) = delete;

 private:
  cCurveFileExporterCommonOptions& options;
  bool saved;
};

// The TMF-like format a sweep's unit calls for; export_tmf_auto when the
// first curve's section has not exactly one sweep variable.
export_file_format_type automaticFormat(const cCurveFileExporterCommonOptions& options) {
  const cCurvePlotDataSection* section = options.curveDescriptions.front().section;
  if (section == nullptr || section->mSweepVariables.size() != 1) return export_tmf_auto;
  switch (section->mSweepVariables[0].getUnitIdentifier()) {
    case curvePlotDataType::herz:
      return section->containsComplexCurves() ? export_amf : export_nmf;
    case curvePlotDataType::second:
    case curvePlotDataType::date:
      return export_tmf;
    default:
      return export_dmf;
  }
}

// The file values of curves that share a section are read together, in
// one pass over the records of their block, before each curve is loaded
// on its own; what this leaves unread, or fails, the curve's own load
// reads and reports.
void readSectionsTogether(const std::list<cPostProcessCurveDescription>& curves) {
  std::map<cCurvePlotDataSection*, std::vector<unsigned>> wanted;
  for (const cPostProcessCurveDescription& curve : curves) {
    const cCurvePlotVariable* c = curve.getCurvePtr();
    if (c != nullptr && !c->checkWasReloaded() && c->size() == 0 && c->dbSize > 0) {
      wanted[curve.section].push_back(curve.curveIndex);
    }
  }
  for (auto& [section, indices] : wanted) {
    if (indices.size() > 1) section->loadCurvesFromDb(nullptr, indices, true);
  }
}

}  // namespace

void cCurveFileExporter::createGrid(cExportGridData& grid, cCurveFileExporterCommonOptions& options) {
  using namespace derivedCurveFunction;
  grid.setFlagCheckIfCurveAlreadyExists(false);
  readSectionsTogether(options.curveDescriptions);
  for (cPostProcessCurveDescription curve : options.curveDescriptions) {
    curve.initForSweepMatrixIfNecessary();
    const std::string name = curve.check() ? curve.getCompleteName() : curve.getName();
    std::string error;
    if (!curve.load(false, error)) {
      options.noclMsg(error);
      options.errorMsg("The curve \"" + name + "\" could not be loaded.");
      continue;
    }
    bool added;
    if (options.flagSplitComplexCurves && exportGridHandle::holdsComplexValues(curve)) {
      const bool real = grid.addCurveToPlotData(curve, conversion_real);
      const bool imaginary = grid.addCurveToPlotData(curve, conversion_imaginary);
      added = real && imaginary;
    } else {
      added = grid.addCurveToPlotData(curve, conversion_unchanged);
    }
    if (!added) options.errorMsg("The curve \"" + name + "\" can't be exported.");
  }
  grid.checkIfSparseModeChanged();
  grid.handleAddedSectionData();
  grid.setFlagCheckIfCurveAlreadyExists(true);
}

returnCode cCurveFileExporter::exportCurves(cCurvePlotDataFile& root, cCurveFileExporterCommonOptions& options) {
  cOxFilePath path(options.exportFileName);
  cExportGridData grid;
  cGridExporter<cPostProcessExportGridList> writer(root, options, grid);
  bool complexSupported = false;
  cCurvePlotParserPlugin* plugin = nullptr;

  if (options.exportFormat == export_tmf_auto && !options.curveDescriptions.empty()) {
    options.exportFormat = automaticFormat(options);
    const std::string extension = typeToString(options.exportFormat);
    if (!extension.empty()) path.changeExtension(extension);
  }
  if (options.exportFormat == export_plugin) {
    plugin = root.findExporterPlugin(options.exporterName, complexSupported);
    if (plugin != nullptr) options.exportFormat = export_plugin_found;
  }
  options.exportFileName = path.name();
  const std::string fileName = options.exportFileName;
  const export_file_format_type format = options.exportFormat;
  const cGridFormat how = gridFormat(format, complexSupported);
  if (!how.writable || (format == export_plugin_found && plugin == nullptr)) {
    // Without a word the user would not know why no file appeared.
    const std::string name = typeToString(format);
    const std::string what = format == export_plugin ? "the exporter \"" + options.exporterName + "\""
                             : name.empty() || name == "unknown" ? "export format " + std::to_string(int(format))
                                                                 : "export format \"" + name + "\"";
    options.errorMsg("No writer is available for " + what + ": the file \"" + fileName + "\" was not written.");
    return rc_failed;
  }

  // Every writer but a plug-in's fills a temporary file that takes the
  // target's place once whole: a failed export keeps an older file.
  std::optional<cOxReplacingFile> replacing;
  if (how.stream || format == export_pwf) replacing.emplace(fileName);
  std::ostream nowhere(nullptr);
  std::ostream& stream = replacing ? replacing->stream() : nowhere;
  bool written = false;
  try {
    if (replacing && !replacing->isOpen()) {
      options.errorMsg("Failed to open the file \"" + fileName + "\" (" + replacing->failure() + ").");
      return rc_failed;
    }
    {
      cSplitOverride split(options, how);
      createGrid(grid, options);
    }
    switch (format) {
      case export_plugin_found:
        written = writer.exportToPlugin(*plugin, options.exporterName, options.exportFileName, !complexSupported);
        break;
      case export_csv: written = writer.exportToCsv(stream); break;
      case export_html: written = writer.exportToHtml(stream); break;
      case export_pwf: {
        // The PWF writer seeks in the file it opens by name: a FIFO is
        // refused before it would be opened a second time.
        if (!replacing->takesSeeks()) {
          options.errorMsg("Failed to write the file \"" + fileName + "\" (" + std::system_category().message(ESPIPE) +
                           ").");
          return rc_failed;
        }
        options.exportFileName = path.name();
        std::string target = replacing->temporaryName();
        written = writer.exportToPwf(target, options.sectionName);
        break;
      }
      case export_tdms: written = writer.exportToTdms(stream, options.sectionName); break;
      case export_vcd: written = writer.exportToVcd(stream); break;
      case export_amf: written = writer.exportToAmf(stream); break;
      case export_dmf:
      case export_mmf:
      case export_nmf:
      case export_tmf: written = writer.exportToTmf(stream); break;
      case export_spice_pwl: written = writer.exportToSpicePwl(stream); break;
      case export_matlab_v5: written = writer.exportToMatlabV5(stream); break;
      default: break;
    }
    // A full disk shows only in the stream's state, often only when the
    // last bytes leave the buffer.
    if (written && replacing && !replacing->commit()) {
      options.errorMsg("Failed to write the file \"" + fileName + "\" (" + replacing->failure() + ").");
      written = false;
    }
  } catch (const std::exception&) {
    written = false;
  }
  if (!written) {
    // A plug-in writes the target itself: what it left is cut.
    if (!replacing && writer.getFlagOutputOpened()) cOxFilePath(fileName).deleteFile();
    return rc_failed;
  }
  return rc_ok;
}

}  // namespace ox3
