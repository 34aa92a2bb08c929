// Section exports: each fills the object's export options for its format
// and hands them to an export driver built for the call.

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include "waveform/exporter/cCurveFileExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformParserInterface.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

using namespace curveFileExporterCommon;

namespace {

// The format an extension names; 0 for none. Sets what the format needs
// beyond its number.
export_file_format_type formatOfExtension(const std::string& extension, cCurveFileExporterCommonOptions& options) {
  // The names are lower case and without a dot, so the caller has to bring the extension into that
  // form. Several names may lead to one format, as "mat" and "matlab" do.
  static const std::pair<const char*, export_file_format_type> formats[] = {
      {"vcd", export_vcd},        {"csv", export_csv},          {"tab", export_csv},
      {"html", export_html},      {"pwf", export_pwf},          {"tdms", export_tdms},
      {"pwl", export_spice_pwl},  {"spice_pwl", export_spice_pwl}, {"mat", export_matlab_v5},
      {"matlab", export_matlab_v5}, {"mat_v5", export_matlab_v5}, {"matlab_v5", export_matlab_v5},
      {"amf", export_amf},        {"dmf", export_dmf},          {"mmf", export_mmf},
      {"nmf", export_nmf},        {"tmf", export_tmf},          {"psf", export_psf_bin},
      {"psfbin", export_psf_bin}, {"dolphin_integration_compat", export_tmf_auto}};
  for (const auto& [name, format] : formats) {
    if (extension != name) continue;
    if (extension == "tab") options.separator = "\n";
    // For these formats a complex curve is to be written as separate real curves.
    if (format == export_vcd || format == export_tdms || format == export_spice_pwl) {
      options.flagSplitComplexCurves = true;
    }
    return format;
  }
  // A name that is not in the table is not an error: it selects export_plugin, and the
  // exporterName set by the caller tells which one is meant.
  return extension.empty() ? export_none : export_plugin;
}

// The formats whose files have one x axis; empty for the others.
std::string oneSweepFormatName(export_file_format_type format) {
  switch (format) {
    case export_vcd: return "VCD";
    case export_spice_pwl: return "SPICE PWL";
    case export_amf: return "AMF";
    case export_dmf: return "DMF";
    case export_mmf: return "MMF";
    case export_nmf: return "NMF";
    case export_tmf: return "TMF";
    case export_tmf_auto: return "dolphin_integration_compat";
    default: return std::string();
  }
}

}  // namespace

// Common last step of the exports of one section. The caller has set the format and its flags in
// exportOptions; this adds the file name, the curve list and the section, runs the driver and
// returns 0 or 1.
int cOxWaveformParserInterface::runSectionExport(cCurvePlotDataSection& section, const char* fileName,
                                                 int numberOfCurves) {
  exportOptions.setLoggerCallBack(this);
  exportOptions.exportFileName = pluginHost::textOf(fileName);
  // exportOptions outlives the call, so without this the curves of the previous export would be
  // written again.
  exportOptions.curveDescriptions.clear();
  const size_t sweeps = section.mSweepVariables.size();
  const std::string oneSweep = oneSweepFormatName(exportOptions.exportFormat);
  // The check comes before the driver is built, so no file is touched. With two sweep variables a
  // VCD export is refused, while CSV has no entry in oneSweepFormatName and goes on.
  if (sweeps > 1 && !oneSweep.empty()) {
    exportOptions.errorMsg("The section \"" + section.completeName(false) + "\" has " + std::to_string(sweeps) +
                           " sweep variables: the " + oneSweep + " export takes one; nothing was written.");
    return 1;
  }
  // A curve marked to close is none of the section's any more: a reader
  // made it a sweep variable or dropped it, and it holds no values.
  std::vector<unsigned> live;
  for (unsigned k = 0; k < section.mVariables.size(); ++k)
    if (!section.mVariables[k].checkMustClose()) live.push_back(k);
  const int curves = static_cast<int>(live.size());
  // A negative or too large number means all live curves. The limit applies after the closed ones
  // are left out: of 5 curves with number 2 closed, the live ones are 0, 1, 3, 4, and a limit of 3
  // exports 0, 1 and 3.
  const int count = numberOfCurves < 0 || numberOfCurves > curves ? curves : numberOfCurves;
  for (int k = 0; k < count; ++k) exportOptions.curveDescriptions.emplace_back(&section, live[static_cast<size_t>(k)]);
  exportOptions.section = &section;
  try {
    cCurveFileExporter exporter;
    // Anything but rc_ok counts as failure here, partial results included, which is stricter than
    // mapReadResult for reading.
    return exporter.exportCurves(*dataFile, exportOptions) == rc_ok ? 0 : 1;
  } catch (const std::exception&) {
    return 1;
  }
}

int cOxWaveformParserInterface::exportSectionFromExtension(int section, const char* fileName, const char* extension) {
  if (extension == nullptr) return ox_wp_bad_function_arguments;
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  if (s->mVariables.empty()) return ox_wp_bad_selection;
  exportOptions.textDelimiter = "\"";
  exportOptions.separator = ",";
  // These fields may hold values from an earlier export, so they are reset before the extension is
  // evaluated; export_none then still means that no format was found.
  exportOptions.exportFormat = export_none;
  exportOptions.exporterName.clear();
  std::string text = extension;
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may have.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  // A text of one or two characters is not evaluated and ends as bad arguments. From "*.CSV" the
  // star and then the dot are removed, which leaves "csv"; ".csv" and "csv" give the same.
  if (text.size() > 2) {
    if (text.front() == '*') text.erase(0, 1);
    if (!text.empty() && text.front() == '.') text.erase(0, 1);
    exportOptions.exporterName = text;
    exportOptions.exportFormat = formatOfExtension(text, exportOptions);
  }
  if (exportOptions.exportFormat == export_none) return ox_wp_bad_function_arguments;
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.flagLineFeedOnly = false;
  // Once exportSectionAsVcd has accepted a time scale, vcdTimeScaleSet stays true and that scale
  // is used for VCD exports by extension as well.
  if (exportOptions.exportFormat != export_vcd || vcdTimeScaleSet) return runSectionExport(*s, fileName);
  // The writer's own choice keeps every distinct x of the data apart; the
  // options keep their scale for later exports.
  const std::string scale = exportOptions.vcdTimeScale;
  const double factor = exportOptions.vcdTimeScaleFactor;
  // An empty scale and a factor of 0 leave the choice to the writer.
  exportOptions.vcdTimeScale.clear();
  exportOptions.vcdTimeScaleFactor = 0;
  const int result = runSectionExport(*s, fileName);
  // This is reached after a failed export too, because runSectionExport turns standard exceptions
  // into a result of 1.
  exportOptions.vcdTimeScale = scale;
  exportOptions.vcdTimeScaleFactor = factor;
  return result;
}

int cOxWaveformParserInterface::exportSectionAsPwf(int section, const char* fileName) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_pwf;
  exportOptions.flagInterpolateMissingValues = false;
  // Has to be set here, as an earlier VCD or SPICE PWL export leaves the flag on in the shared
  // options.
  exportOptions.flagSplitComplexCurves = false;
  return runSectionExport(*s, fileName);
}

int cOxWaveformParserInterface::exportAllSectionsAsPwf(const char* fileName) {
  exportOptions.setLoggerCallBack(this);
  // The two pauses are handed over for this export of the whole file; the exports of a single
  // section do not set them.
  exportOptions.waitMicroseconds = pwfPropertyPause;
  exportOptions.valueWaitMicroseconds = pwfDataPause;
  exportOptions.exportFileName = pluginHost::textOf(fileName);
  exportOptions.exportFormat = export_pwf;
  // No section is chosen and runSectionExport is bypassed, since exportAll walks the data file
  // itself. The check for several sweep variables is therefore not made here.
  exportOptions.section = nullptr;
  try {
    cCurveFileExporter exporter;
    return exporter.exportAll(*dataFile, exportOptions) == rc_ok ? 0 : 1;
  } catch (const std::exception&) {
    return 1;
  }
}

int cOxWaveformParserInterface::exportSectionAsHtml(int section, const char* fileName, int precision, int flag) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_html;
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.precision = static_cast<uint32_t>(precision);
  exportOptions.flagLineFeedOnly = flag != 0;
  return runSectionExport(*s, fileName);
}

int cOxWaveformParserInterface::exportSectionAsTdms(int section, const char* fileName) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_tdms;
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.flagSplitComplexCurves = false;
  // The complete name of the section is passed along, which the other section exports do not do.
  exportOptions.sectionName = s->completeName(false);
  return runSectionExport(*s, fileName);
}

int cOxWaveformParserInterface::exportSectionAsVcd(int section, const char* fileName, const char* timeScale,
                                                   int precision) {
  if (timeScale == nullptr) return ox_wp_bad_function_arguments;
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_vcd;
  exportOptions.separator.clear();
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.flagLineFeedOnly = false;
  exportOptions.precision = static_cast<uint32_t>(precision);
  exportOptions.flagSplitComplexCurves = true;
  // A scale that can't be parsed ends the call before vcdTimeScaleSet is changed, so later exports
  // by extension do not count it as a scale the caller chose.
  if (!exportOptions.parseVcdTimeScale(timeScale)) return ox_wp_bad_function_arguments;
  vcdTimeScaleSet = true;
  return runSectionExport(*s, fileName);
}

int cOxWaveformParserInterface::exportSectionAsCSV(int section, const char* fileName, const char* separator,
                                                   int precision, int flag, int numberOfCurves, int countOption) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_csv;
  exportOptions.separator = pluginHost::textOf(separator);
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.flagLineFeedOnly = flag != 0;
  exportOptions.precision = static_cast<uint32_t>(precision);
  // Zero or a negative count means no limit in practice: 500 gives at most 500 rows, 0 gives
  // UINT32_MAX.
  exportOptions.maxNumberOfRows = countOption > 0 ? static_cast<uint32_t>(countOption) : UINT32_MAX;
  return runSectionExport(*s, fileName, numberOfCurves);
}

int cOxWaveformParserInterface::exportSectionAsSpicePwl(int section, const char* fileName, int precision, int flag) {
  cCurvePlotDataSection* s = getSectionFromId(section, true);
  if (s == nullptr) return 1;
  exportOptions.exportFormat = export_spice_pwl;
  exportOptions.flagInterpolateMissingValues = false;
  exportOptions.flagLineFeedOnly = flag != 0;
  // Set explicitly, because the PWF and TDMS exports switch the flag off in the same options
  // object.
  exportOptions.flagSplitComplexCurves = true;
  exportOptions.precision = static_cast<uint32_t>(precision);
  return runSectionExport(*s, fileName);
}

}  // namespace ox3
