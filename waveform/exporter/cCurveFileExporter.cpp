#include "waveform/exporter/cCurveFileExporter.h"

#include <string>

#include "waveform/exporter/cCurveFileExporterCommonOptions.h"

namespace ox3 {

namespace {

using curveFileExporterCommon::export_file_format_type;

std::string formatName(export_file_format_type format) {
  const std::string name = curveFileExporterCommon::typeToString(format);
  return name.empty() || name == "unknown" ? std::to_string(static_cast<int>(format)) : "\"" + name + "\"";
}

returnCode refuse(const cCurveFileExporterCommonOptions& options, const std::string& what) {
  options.errorMsg("No writer is available for " + what + ": the file \"" + options.exportFileName +
                   "\" was not written.");
  return rc_failed;
}

}  // namespace

returnCode cCurveFileExporter::exportAll(cCurvePlotDataFile&, const cCurveFileExporterCommonOptions& options) {
  return refuse(options, "export format " + formatName(curveFileExporterCommon::export_pwf));
}

returnCode cCurveFileExporter::exportCurves(cCurvePlotDataFile&, const cCurveFileExporterCommonOptions& options) {
  if (options.exportFormat == curveFileExporterCommon::export_plugin) {
    return refuse(options, "the exporter \"" + options.exporterName + "\"");
  }
  return refuse(options, "export format " + formatName(options.exportFormat));
}

}  // namespace ox3
