// The spreadsheet written as clipboard text and to files.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <locale>
#include <sstream>
#include <vector>

#include "base/files/cOxReplacingFile.h"
#include "gui/treegrid/wxTreeGridExport.h"
#include "viewer/table/wxTreeGridData.h"
#include "viewer/table/wxTreeGridExporter.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"

namespace {

// Gives back what a file export overrides, on every path out.
class wxTreeGridDataExportSettings {
 public:
  wxTreeGridDataExportSettings(wxTreeGridList& grid, wxZeruZarurereConfiguration& configuration)
      : grid(grid),
        configuration(configuration),
        precision(grid.getPrecision()),
        interpolate(grid.getInterpolateMissingValues()),
        exact(grid.getFlagExactSweepTexts()),
        runParameters(grid.getFlagRunParameterValues()),
        onlySelected(configuration.exportOnlySelected),
        selection(configuration.exportSelection) {}
  ~wxTreeGridDataExportSettings() {
    grid.setPrecision(precision);
    grid.setFlagExactSweepTexts(exact);
    grid.setInterpolateMissingValues(interpolate);
    grid.setFlagRunParameterValues(runParameters);
    configuration.exportOnlySelected = onlySelected;
    configuration.exportSelection = selection;
  }
  wxTreeGridDataExportSettings(const wxTreeGridDataExportSettings&) = delete;
  wxTreeGridDataExportSettings& operator=(const wxTreeGridDataExportSettings&) = delete;

 private:
  wxTreeGridList& grid;
  wxZeruZarurereConfiguration& configuration;
  unsigned precision;
  bool interpolate;
  bool exact;
  bool runParameters;
  bool onlySelected;
  unsigned selection;
};

// The formats a file name's extension names, as the export writes them.
struct cExportFormatName {
  const char* extension;
  unsigned selection;
  const char* name;
};

constexpr cExportFormatName kExportFormatNames[] = {
    {"csv", zeruZarurereConfiguration::export_csv, "CSV"},
    {"pwl", zeruZarurereConfiguration::export_spice_pwl, "SPICE PWL"},
    {"html", zeruZarurereConfiguration::export_html, "HTML"},
    {"htm", zeruZarurereConfiguration::export_html, "HTML"},
    {"tdms", zeruZarurereConfiguration::export_tdms, "TDMS"},
    {"vcd", zeruZarurereConfiguration::export_vcd, "VCD"},
    {"tmf", zeruZarurereConfiguration::export_tmf, "TMF"},
    {"amf", zeruZarurereConfiguration::export_amf, "AMF"},
    {"mat", zeruZarurereConfiguration::export_matlab, "MATLAB level 5"},
    {"ic", zeruZarurereConfiguration::export_spice_initial_conditions, "SPICE initial conditions"},
    {"pwf", zeruZarurereConfiguration::export_pwf, "PWF"},
};

// The format whose extension ends fileName's last part, compared without
// case; null for any other name.
const cExportFormatName* exportFormatNamedBy(const std::string& fileName) {
  const size_t slash = fileName.find_last_of('/');
  const size_t dot = fileName.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return nullptr;
  std::string extension = fileName.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const cExportFormatName& format : kExportFormatNames)
    if (extension == format.extension) return &format;
  return nullptr;
}

// The name of the format selection writes; "" for an exporter plug-in's.
std::string exportFormatName(unsigned selection) {
  for (const cExportFormatName& format : kExportFormatNames)
    if (format.selection == selection) return format.name;
  return "";
}

// Logs the export's own messages in the viewer's log. Its warnings are
// refusals of a curve the file goes without (no node set for a complex
// curve): an export that succeeds otherwise still says them where a log at
// its default level, errors, shows them.
class wxTreeGridDataExportLog : public ox3::cOxLoggerCallBack {
 public:
  explicit wxTreeGridDataExportLog(ox3::cOxLogger& logger) : logger(logger) {}
  void loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) override {
    const bool refusal = level == ox3::oxLogLevel::log_warning || level == ox3::oxLogLevel::log_high_warning;
    logger.sendMsg(refusal ? ox3::oxLogLevel::log_error : level, text);
  }

 private:
  ox3::cOxLogger& logger;
};

// The x the initial-condition writer samples at: the cursor's when the
// settings take it from there, else the value set.
double initialConditionXOf(const wxZeruZarurereConfiguration& configuration) {
  if (configuration.checkIfSpiceIcExportIsSelected() && configuration.spiceInitialConditionsAtRuler)
    return configuration.spiceInitialConditionsEffectiveX;
  return configuration.spiceInitialConditionsX;
}

}  // namespace

void wxTreeGridData::initExporterOptions(ox3::cCurveFileExporterCommonOptions& options, double xMin,
                                         double xMax) const {
  options.exportStart = xMin;
  options.exportStop = xMax;
  options.precision = configuration.exportDigits();
  options.selectedColumns.clear();
  if (configuration.exportOnlySelected) {
    // The grid exporter counts curve columns only.
    for (unsigned c = sweepCount(); c < nbOfTotalCols; ++c) options.selectedColumns.push_back(getTotalColIsSelected(c));
  }
  options.logicLowLevel = configuration.exportLogicZeroLevel;
  options.logicHighLevel = configuration.exportLogicOneLevel;
  options.logicTransitionTime = configuration.exportLogicRiseFallTime;
  options.initialConditionX = initialConditionXOf(configuration);
  options.separator = configuration.exportSeparator;
  options.textDelimiter = configuration.exportTextDelimiter;
}

bool wxTreeGridData::exportColumns(std::ostream& out, bool selectedOnly, bool expandedOnly,
                                   TreeGridExportFormatType format, bool commaDecimal, double xMin, double xMax) {
  if (nbOfTotalCols == 0 || gridList.getNumberOfColumns() == 0) return false;
  const unsigned n = sweepCount();
  std::vector<bool> sweepSelection;
  if (selectedOnly) {
    if (!checkIfCurvesAreSelected()) {
      logger().debugMsg("No curves selected in table.");
      return false;
    }
    for (unsigned c = 0; c < n; ++c) {
      sweepSelection.push_back(getTotalColIsSelected(c));
      setTotalColIsSelected(c, true);
    }
  }
  // Given back also when a refused write ends the export half-way.
  struct cSweepSelection {
    wxTreeGridData& table;
    const std::vector<bool>& selection;
    ~cSweepSelection() {
      for (unsigned c = 0; c < selection.size(); ++c) table.setTotalColIsSelected(c, selection[c]);
    }
  } restoreSelection{*this, sweepSelection};
  if (n > 1) xMin = -1e300, xMax = 1e300;
  // A copy keeps every x value apart, as a file does.
  wxTreeGridDataExactSweepTexts exact(gridList);
  bool done = false;
  if (format == export_spice_xml) {
    ox3::cCurveFileExporterCommonOptions options;
    wxTreeGridDataExportLog log(configuration.logger);
    options.setLoggerCallBack(&log);
    initExporterOptions(options, xMin, xMax);
    if (!(selectedOnly && configuration.exportOnlySelected)) options.selectedColumns.clear();
    if (configuration.dataFile != nullptr) {
      wxTreeGridExporter exporter(*configuration.dataFile, options, gridList);
      done = exporter.exportToXmlSpice(out);
    }
    if (!done) statusMessage(2, "Failed to export to spice xml.", "");
  } else {
    out.precision(gridList.getPrecision());
    done = wxTreeGridImpl::exportColumns(out, selectedOnly, expandedOnly, format, commaDecimal,
                                         configuration.exportSeparator, configuration.exportTextDelimiter, xMin, xMax);
  }
  return done;
}

bool wxTreeGridData::exportColumns(bool selectedOnly, bool expandedOnly, TreeGridExportFormatType format,
                                   bool commaDecimal) {
  exportString.clear();
  lastExportFormat = format;
  std::ostringstream out;
  if (!exportColumns(out, selectedOnly, expandedOnly, format, commaDecimal, -1e300, 1e300)) return false;
  exportString = out.str();
  return true;
}

bool wxTreeGridData::exportFile(std::ostream& out, ox3::cCurveFileExporterCommonOptions& options,
                                const std::string& fileName, double xMin, double xMax, std::string& failure) {
  wxTreeGridExporter exporter(*configuration.dataFile, options, gridList);
  const auto& c = configuration;
  if (c.checkIfTdmsExportIsSelected()) {
    failure = "Failed to export the tdms file \"%%\".";
    return exporter.exportToTdms(out, tablePageName);
  }
  if (c.checkIfSpicePwlExportIsSelected()) {
    failure = "Failed to export the spice pwl file \"%%\".";
    return exporter.exportToSpicePwl(out);
  }
  if (c.checkIfSpiceIcExportIsSelected()) {
    failure = "Failed to export the spice initial conditions file \"%%\".";
    return exporter.exportToSpiceIc(out);
  }
  if (c.checkIfAmfExportIsSelected()) {
    failure = "Failed to export the amf file \"%%\".";
    return exporter.exportToAmf(out);
  }
  if (c.checkIfTmfExportIsSelected()) {
    failure = "Failed to export the tmf file \"%%\".";
    return exporter.exportToTmf(out);
  }
  if (c.checkIfVcdExportIsSelected()) {
    failure = "Failed to export the vcd file \"%%\".";
    return exporter.exportToVcd(out);
  }
  if (c.checkIfMatlabExportIsSelected()) {
    options.flagCompress = c.matlabCompressed;
    options.flagDoublePrecision = c.matlabDoublePrecision;
    options.columnVectorVariableName = c.matlabCurveNamesVariable;
    options.unitVectorVariableName = c.matlabCurveUnitsVariable;
    options.matrixVariableName = c.matlabCurveDataVariable;
    failure = "Failed to export the matlab file \"%%\".";
    return exporter.exportToMatlabV5(out);
  }
  (void)fileName;
  failure = "Failed to export to file \"%%\".";
  const TreeGridExportFormatType format = c.checkIfHtmlExportIsSelected() ? export_html_page : export_separated_text;
  return exportColumns(out, c.exportOnlySelected, c.exportOnlyVisible, format, c.exportCommaDecimalSeparator, xMin,
                       xMax);
}

void wxTreeGridData::reportExportFailure(const std::string& text, const std::string& fileName,
                                         const std::string& reason) {
  // The pop-up says why, as the log line does: a user sees no log.
  std::string withReason = text;
  if (!withReason.empty() && withReason.back() == '.') withReason.pop_back();
  withReason += " (" + (reason.empty() ? std::string("nothing to export") : reason) + ").";
  statusMessage(2, withReason, fileName);
  const size_t at = withReason.find("%%");
  logger().errorMsg(at == std::string::npos ? withReason
                                            : withReason.substr(0, at) + fileName + withReason.substr(at + 2));
}

std::string wxTreeGridData::noRowsReason(const std::string& axisOwner) const {
  std::string names;
  unsigned count = 0;
  for (unsigned col = gridList.getNumberOfSweepVariables(); col < gridList.getNumberOfColumns(); ++col) {
    std::string unit;
    const std::string name =
        gridList.getColVariableName(col, ox3::derivedCurveFunction::conversion_unchanged, unit);
    names += (count++ == 0 ? "\"" : ", \"") + name + "\"";
  }
  return names + (count == 1 ? " has" : " have") + " no values on the " + axisOwner + "'s x axis";
}

bool wxTreeGridData::checkAnyRowInInterval(double xMin, double xMax) {
  if (!(xMin > -1e300 || xMax < 1e300)) return true;
  bool anyLabel = false;
  std::vector<unsigned> rows;
  wxTreeGridExport(*this, *this)
      .exportColumnsComputeUsedRowIndices(false, configuration.exportOnlyVisible, xMin, xMax, anyLabel, rows);
  return !rows.empty();
}

bool wxTreeGridData::exportFromDialog(double xMin, double xMax, const std::string& axisOwner) {
  wxTreeGridDataExportSettings restore(gridList, configuration);
  gridList.setPrecision(configuration.exportDigits());
  // A file keeps every sweep value distinct, as the data has it.
  gridList.setFlagExactSweepTexts(true);
  gridList.setInterpolateMissingValues(configuration.exportInterpolateInDialog);
  // Columns of several runs are told apart as the legend tells them.
  gridList.setFlagRunParameterValues(configuration.checkBrowserShowsParameterValues());
  configuration.exportOnlySelected = false;
  if (!configuration.exportOnlyInterval) xMin = -1e300, xMax = 1e300;

  ox3::cCurveFileExporterCommonOptions options;
  wxTreeGridDataExportLog log(configuration.logger);
  options.setLoggerCallBack(&log);
  initExporterOptions(options, xMin, xMax);
  const std::string fileName = configuration.exportFileName;
  if (const std::string refusal = configuration.exportRefusal(fileName); !refusal.empty()) {
    reportExportFailure("Failed to export to file \"%%\".", fileName, refusal);
    return false;
  }
  // Curves without a row would write a header only: the file is left as
  // it is.
  if (gridList.getNumberOfOrdinaryVariables() > 0 && gridList.getNumberOfRows() == 0) {
    reportExportFailure("Failed to export to file \"%%\".", fileName, noRowsReason(axisOwner));
    return false;
  }
  // An interval between two rows would write a header only, and say so.
  if (!checkAnyRowInInterval(xMin, xMax)) {
    std::ostringstream bounds;
    bounds.imbue(std::locale::classic());
    bounds.precision(6);
    bounds << std::min(xMin, xMax) << " to " << std::max(xMin, xMax);
    reportExportFailure("Failed to export to file \"%%\".", fileName,
                        "no row lies between the cursors, " + bounds.str() + " on the " + axisOwner + "'s x axis");
    return false;
  }
  // A name that ends in a format's extension gets that format: a file
  // named out.mat that held CSV text would not open where .mat files do.
  std::string writtenAs = exportFormatName(configuration.exportSelection);
  if (const cExportFormatName* named = exportFormatNamedBy(fileName);
      named != nullptr && named->selection != configuration.exportSelection) {
    configuration.exportSelection = named->selection;
    writtenAs = std::string(named->name) + ", the format its name ends in";
    // A file named .ic samples where the settings of that format say.
    options.initialConditionX = initialConditionXOf(configuration);
  }

  unsigned pluginIndex = 0;
  if (configuration.checkIfPluginExportIsSelected(pluginIndex) && configuration.dataFile != nullptr) {
    const std::string name = configuration.dataFile->getPluginExporterName(pluginIndex);
    if (!name.empty()) return exportThroughPlugin(options, fileName, name);
  }
  const bool done = configuration.checkIfPwfExportIsSelected() ? exportToPwfFile(options, fileName)
                                                                : exportToStreamFile(options, fileName, xMin, xMax);
  if (!done) return false;
  reportExported(fileName, writtenAs);
  return true;
}

bool wxTreeGridData::exportThroughPlugin(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName,
                                         const std::string& name) {
  bool complexValues = false;
  ox3::cCurvePlotParserPlugin* plugin = configuration.dataFile->findExporterPlugin(name, complexValues);
  wxTreeGridExporter exporter(*configuration.dataFile, options, gridList);
  if (plugin == nullptr || !exporter.exportToPlugin(*plugin, name, fileName, complexValues)) {
    reportExportFailure("Failed to export the file \"%%\" through the exporter plug-in.", fileName,
                        "the plug-in refused it");
    return false;
  }
  reportExported(fileName, "the exporter plug-in \"" + name + "\"");
  return true;
}

bool wxTreeGridData::exportToPwfFile(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName) {
  // The PWF writer opens (and so replaces) the file itself, only once it
  // has something to write. It seeks in it: a FIFO is refused before it
  // would be opened a second time.
  ox3::cOxReplacingFile replacing(fileName);
  bool done = configuration.dataFile != nullptr && nbOfTotalCols > 0 && replacing.isOpen();
  if (done && !replacing.takesSeeks()) {
    replacing.discard(ESPIPE);
    done = false;
  }
  if (done) {
    wxTreeGridExporter exporter(*configuration.dataFile, options, gridList);
    std::string name = replacing.temporaryName();
    done = exporter.exportToPwf(name, tablePageName) && replacing.commit();
  }
  if (done) return true;
  // A table without columns has nothing to export: an errno left by an
  // earlier call is no cause of that.
  const bool attempted = configuration.dataFile != nullptr && nbOfTotalCols > 0;
  replacing.discard(attempted ? errno : 0);
  reportExportFailure("Failed to export the pwf file \"%%\".", fileName, replacing.failure());
  return false;
}

bool wxTreeGridData::exportToStreamFile(ox3::cCurveFileExporterCommonOptions& options, const std::string& fileName,
                                        double xMin, double xMax) {
  ox3::cOxReplacingFile replacing(fileName);
  std::ostream& out = replacing.stream();
  if (!replacing.isOpen()) {
    reportExportFailure("Failed to open file \"%%\".", fileName, replacing.failure());
    return false;
  }
  if (configuration.checkIfVcdExportIsSelected() && !options.parseVcdTimeScale(configuration.exportTimeScale)) {
    statusMessage(2, "Bad vcd time scale \"%%\".", configuration.exportTimeScale);
    return false;
  }
  std::string failure = "Failed to export to file \"%%\".";
  bool done = false;
  // The first write the disk refuses (a full disk, a file-size limit)
  // ends the export there: nothing more is formatted for a file that
  // cannot be written, and an end given meanwhile goes on at once.
  out.exceptions(std::ios::badbit);
  try {
    if (configuration.dataFile != nullptr) {
      done = exportFile(out, options, fileName, xMin, xMax, failure);
    } else if (configuration.checkIfCsvExportIsSelected() || configuration.checkIfHtmlExportIsSelected() ||
               configuration.exportSelection >= zeruZarurereConfiguration::export_first_plugin) {
      const TreeGridExportFormatType format =
          configuration.checkIfHtmlExportIsSelected() ? export_html_page : export_separated_text;
      done = exportColumns(out, false, configuration.exportOnlyVisible, format,
                           configuration.exportCommaDecimalSeparator, xMin, xMax);
    }
  } catch (const std::ios_base::failure&) {
    done = false;
  }
  out.exceptions(std::ios::goodbit);
  if (done && replacing.commit()) return true;
  replacing.discard();
  reportExportFailure(failure, fileName, replacing.failure());
  return false;
}

void wxTreeGridData::reportExported(const std::string& fileName, const std::string& format) {
  const std::string as = format.empty() ? std::string(".") : " as " + format + ".";
  statusMessage(1, "Exported data to file \"%%\"" + as, fileName);
  logger().infoMsg("Exported data to file \"" + fileName + "\"" + as);
}
