/*
 * Supplies the viewer's configuration with its defaults, the display names of its enumerated
 * settings and a few answers derived from its state. The settings come in two layers: cConfigData,
 * which gathers the post-processing, measurement, calculator and explorer settings, and the outer
 * class, which adds export, recent-file and window settings. Each layer resets its inner one by a
 * qualified call and then sets its own members. Ordinary defaults and GUI options are reset by
 * separate methods, and the constructor runs both. Change flags are spread over several parts and
 * are combined only when queried.
 */
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

#include <algorithm>
#include <iterator>

#include "base/cBaseInfoCommon.h"
#include "gui/framework/cOxGuiBase.h"
#include "viewer/shell/zeruZarurereWindowType.h"
#include "waveform/gridexport/gridNumberText.h"

namespace zeruZarurereConfiguration {

// The cast selects the unsigned overload, which does the work; without it the call would resolve
// to this same function and never end.
std::string browser_parameter_type_to_string(browser_parameter_type kind) {
  return browser_parameter_type_to_string(unsigned(kind));
}

std::string browser_parameter_type_to_string(unsigned kind) {
  switch (kind) {
    case browser_run_indices: return "Run Indices";
    case browser_run_indices_and_values: return "Run Indices and Values";
    case browser_parameter_values: return "Parameter Values";
    case browser_parameter_hierarchy: return "Parameter Hierarchy";
    // A number outside the enumeration, for instance from a stored setting, gives an empty name
    // instead of failing.
    default: return "";
  }
}

// Curves over frequency (AC runs, in every complex representation) are
// lines with automatic symbols; stems stay a choice of the user.
wxCurveStyle cConfigData::makeFrequencyCurveStyle() {
  wxCurveStyle style;
  style.realLineStyle = style.imagLineStyle = curveStyle::solid_line;
  style.realSymbol = style.imagSymbol = curveStyle::automatic_symbol;
  return style;
}

// Leaves line and symbol both automatic, whereas the frequency style fixes a solid line.
wxCurveStyle cConfigData::makeMatrixCurveStyle() {
  wxCurveStyle style;
  style.realLineStyle = style.imagLineStyle = curveStyle::automatic_line;
  style.realSymbol = style.imagSymbol = curveStyle::automatic_symbol;
  return style;
}

}  // namespace zeruZarurereConfiguration

// Computed on each call and not stored, so a new zero-line or background colour reaches the coarse
// grid at once, and through it the fine grid, which mixes this result with the background again.
unsigned wxZeruZarurereConfiguration::getCoarseGridColor() const {
  return ox3::cOxGuiBase::mixColours(getZeroLineColor(), getBackgroundColor());
}

unsigned wxZeruZarurereConfiguration::getFineGridColor() const {
  return ox3::cOxGuiBase::mixColours(getCoarseGridColor(), getBackgroundColor());
}

// --- enumerations ---

namespace zeruZarurereConfiguration {

namespace {

// Looks a name up by position, with the bound taken from the table itself: in a table of three
// names, 2 gives the last one and 3 gives an empty string.
template <size_t N>
std::string configurationName(const char* const (&names)[N], unsigned kind) {
  return kind < N ? names[kind] : "";
}

// The position of a text is the number it is looked up by, here and in the tables below. A text
// inserted in the middle would rename every later setting.
const char* const configurationRulerStyles[] = {
    "No Values",
    "Simple Values",
    "Values In Annotations",
    "Values In Non-Overlapping Annotations",
    "Values And Simple Names In Annotations",
    "Values And Simple Names In Non-Overlapping Annotations",
};
const char* const configurationColorizations[] = {"Don't Colorize", "Colorize Text", "Colorize Text Background"};
const char* const configurationSelections[] = {"Never", "If Visible", "Always"};
const char* const configurationLegendPositions[] = {"No Legend", "Automatically Hidden", "In Plot Window",
                                                    "On the Left", "On the Right"};
// Indexed by window kind, 0 to 14. Kinds 0 and 1 share the name "plot", so a name cannot be turned
// back into a unique kind.
const char* const configurationPlotNames[] = {
    "plot",        "plot",   "connected", "spreadsheet", "eye diagram", "fft",     "auto-correlation",
    "cross-correlation", "convolution", "psd", "compare", "calculator", "plugin", "plot3d", "reduction",
};

}  // namespace

// The first five entries show one quantity of a complex curve, the last three a pair. The array
// size is fixed at 8, so a further entry needs that number changed as well.
const complexRepresentation complexRepresentations[8] = {
    {"Real Part", ox3::derivedCurveFunction::conversion_real},
    {"Imaginary Part", ox3::derivedCurveFunction::conversion_imaginary},
    {"Angle", ox3::derivedCurveFunction::conversion_angle},
    {"Magnitude", ox3::derivedCurveFunction::conversion_magnitude},
    {"Magnitude in DB", ox3::derivedCurveFunction::conversion_magnitude_db},
    {"Real and Imaginary Part", ox3::derivedCurveFunction::conversion_real_and_imaginary},
    {"Magnitude and Angle", ox3::derivedCurveFunction::conversion_magnitude_and_angle},
    {"Magnitude in DB and Angle", ox3::derivedCurveFunction::conversion_magnitude_db_and_angle},
};

std::string ruler_style_to_string(ruler_style_type kind) { return ruler_style_to_string(unsigned(kind)); }
std::string ruler_style_to_string(unsigned kind) { return configurationName(configurationRulerStyles, kind); }
std::string browser_colorization_type_to_string(unsigned kind) {
  return configurationName(configurationColorizations, kind);
}
std::string browser_selection_type_to_string(unsigned kind) { return configurationName(configurationSelections, kind); }
std::string customer_specialization_type_to_string(unsigned kind) {
  // Every other number gives "None", including ones outside the enumeration.
  return kind == customer_brevik ? "Brevik" : "None";
}
std::string legend_position_to_string(unsigned kind) { return configurationName(configurationLegendPositions, kind); }
// Kind 15 and any other unknown kind give "plot".
std::string plotTypeToName(unsigned windowKind) {
  return windowKind < std::size(configurationPlotNames) ? configurationPlotNames[windowKind] : "plot";
}

// --- the record's defaults ---

cConfigData::cConfigData() = default;

// Resets the inherited settings first and the record's own members after them. The GUI options are
// left alone: setDefaultGuiOptions has to be called separately, so resetting the ordinary settings
// does not disturb the window layout.
void cConfigData::setDefaults() {
  wxZeruZarurerePostProcessConfiguration::setDefaults();
  wxWaveMeasurementConfiguration::setDefaults();
  wxWaveformCalculatorConfiguration::setDefaults();
  wxExplorerConfigurationBasic::setDefaults();
  setDefaultKeyBindings(true);
  messageVisibilityInterval = 2.0;
  autoReloadInterval = 1.0;
  initAxisColours();
  highlightLineWidthIncrease = 2;
  colorizedLineWidthIncrease = 2;
  useHighlightColor = true;
  highlightColor = 0xFF0CA2F8;
  // Also clears the calculator's font, which the calculator's own setDefaults above leaves
  // unchanged.
  setDefaultFonts();

  csvSeparatorKind = ox3::csvParser::sep_automatic;
  dateFormat = 2;
  useScaleFactorsInAnnotations = true;
  // Four styles are kept apart by kind of curve: the general and the digital one start as plain
  // wxCurveStyle objects, the frequency and matrix ones come from the makers above.
  defaultCurveStyle = wxCurveStyle();
  frequencyCurveStyle = makeFrequencyCurveStyle();
  matrixCurveStyle = makeMatrixCurveStyle();
  digitalCurveStyle = wxCurveStyle();
  symbolSize = 5;
  legendPosition = 0;
  showToolTips = true;
  showXAxisZeroLine = showCoarseXGrid = showFineXGrid = true;
  showYAxisZeroLine = showCoarseYGrid = showFineYGrid = true;
  showSecondYAxisZeroLine = showCoarseSecondYGrid = showFineSecondYGrid = false;
  minimumPlotWidth = 300;
  minimumPlotHeight = 200;
  scrollStep = 30;
  zoomFactor = 0.9;
  zoomOutWithZoomBox = false;
  snapToExistingXValues = true;
  measureDifferences = true;
  rulerStyle = ruler_values_in_non_overlapping_annotations;
  normalizeValues = true;
  plotComplexRepresentation = 8;
  persistedFlagC = false;
  parserConvertToFloat = false;
  parserOptionFlag = false;
  parserGenerateSweepMatrices = true;
  unzoomWhenCurveIsAdded = false;
  activateOnMouseEnter = false;
  sweepValuesRelativeError = 0.0;
  spreadsheetAcceptSeveralSweepVariables = true;
  spreadsheetUseExpanders = true;
  spreadsheetExpandByDefault = false;
  spreadsheetComplexRepresentation = 8;
  spreadsheetSplitComplexCurves = true;
  spreadsheetPrecision = 5;
  spreadsheetInterpolateMissingValues = false;
  spreadsheetInvertRowsAndColumns = false;
  spreadsheetRepeatValues = false;
  measurementsInvertGrid = eyeDiagramMeasurementsInvertGrid = statisticsInvertGrid = true;
  browserColorization = browser_no_colorization;
  browserHighlightSelectedCurves = false;
  browserSelectHighlightedCurves = browser_select_never;
  browserFullHierarchicalNames = false;
  browserParameterKind = browser_run_indices_and_values;
  browserGenerateXmlForDragAndDrop = false;
  timeZoneType = time_zone_local;
  utcOffset = 0.0;
  logFileLocation.clear();
  maxPlotsSplitHorizontally = maxPlotsSplitVertically = 4;
  maxBusPlots = 100;
  pasteDropPageKind = zeruZarurereWidgetVirtual::analog;
  sideBarWidth = -1;
  commaDecimalSeparatorForDragAndDrop = false;
  customerSpecialization = customer_none;
  postProcessParametersInPage = true;
  // Comes after timeZoneType and utcOffset have been set, so it cannot work from the values they
  // held before the reset.
  computeTimeZoneOffset();
}

void cConfigData::setDefaultGuiOptions() {
  useNotebookWithTabs = true;
  showBrowserParameterization = false;
  sideBarSettings.setDefaults();
}

void cConfigData::setDefaultFonts() {
  annotationFont.clear();
  browserFont.clear();
  legendFont.clear();
  axisFont.clear();
  spreadsheetFont.clear();
  spareFont.clear();
  mCalculatorFont.clear();
}

}  // namespace zeruZarurereConfiguration

// --- the whole configuration ---

wxZeruZarurereConfiguration::wxZeruZarurereConfiguration() {
  logWidgetFlag = noCommandLineMode = updatesSuspended = false;
  resetFlagsForLoadingConfig();
  sideBarGridMenuFlag = true;
  useCurveNamesForInternalDragAndDrop = false;
  maxRecentFiles = 10;
  lastDirectory = "./";
  lastCommandFileDirectory.clear();
  lastExportAsImageDirectory = "./";
  persistedFlagA = true;
  persistedFlagB = false;
  activeWindowKind = 0;
  initCursors();
  // Both calls are needed, as neither method calls the other. Members set only in this
  // constructor, such as maxRecentFiles and lastDirectory, keep their current values when
  // setDefaults is called again later.
  setDefaults();
  setDefaultGuiOptions();
  plotNameCounter = 0;
  browserButtonState = zeruZarurereConfiguration::browser_state_unknown;
  programOriginNumber = loadedOriginNumber = 0;
  dataFile = nullptr;
  saveAutomatically = applicationBusy = false;
  drawDeltaLabels = true;
  useGraphInsteadOfPlot = false;
  // The host normally sets its own; this is the viewer's usual place.
  confFileLocation = ox3::getConfigFileDir("", "") + "VantorWave/conf.db";
}

void wxZeruZarurereConfiguration::setDefaults() {
  // The qualification matters: an unqualified call would find this method again and recurse
  // without end.
  cConfigData::setDefaults();
  browserConfiguration.setDefaults();
  checkXAxisUnit = checkXAxisUnitInSpreadsheet = enableStatusBar = true;
  curveDragEnabled = showCurveToolTips = annotationsReactToMouse = true;
  dragStartDistance = 4;
  minimumZoomBoxSize = 6;
  autoConnectPlots = false;
  // Going back to the defaults also forgets the recent files. The list and its use records are
  // emptied together so that neither refers to entries the other has lost.
  recentFiles.clear();
  recentFileUses.clear();
  exportSelection = zeruZarurereConfiguration::export_csv;
  exportFileName.clear();
  exportSeparator = ",";
  exportTextDelimiter = "\"";
  exportInterpolate = exportInterpolateInDialog = true;
  exportSweepValuesRelativeError = 0.0;
  exportSpareNumber = 0;
  exportLogicZeroLevel = 0.0;
  exportOnlyInterval = false;
  exportLogicRiseFallTime = 0.0;
  exportOnlySelected = true;
  exportOnlyHighlighted = false;
  exportOnlyVisible = true;
  exportInvertRowsAndColumns = plotExportInvertRowsAndColumns = false;
  exportCommaDecimalSeparator = false;
  exportPrecision = 5;
  exportLogicOneLevel = 1.0;
  exportTimeScale.clear();
  matlabCompressed = matlabDoublePrecision = true;
  matlabCurveNamesVariable = "curve_names";
  matlabCurveUnitsVariable = "curve_units";
  matlabCurveDataVariable = "curve_data";
  spiceInitialConditionsAtRuler = true;
  keyBindingsEnabled = true;
  spiceInitialConditionsX = spiceInitialConditionsEffectiveX = 0.0;
  axisFontAscent = axisFontHeight = annotationFontAscent = annotationFontHeight = 10;
}

void wxZeruZarurereConfiguration::setDefaultGuiOptions() {
  showExitButton = showAttachButton = showDetachButton = false;
  enableCommandLogger = enableTextEditor = showViewPortButtons = showNewPlotPageButton = true;
  showChangeShownPageButton = showSplitPageButtons = showExecuteCommandFileButton = true;
  cConfigData::setDefaultGuiOptions();
}

// Setting and clearing are not symmetrical. True marks only the explorer part, which is enough for
// getFlagConfigChanged to answer true. False also clears the calculator and window flags, but not
// recordChanged or the browser's mFlagToBeSaved, so the query can still answer true afterwards.
// The return value is the argument, not the combined state.
bool wxZeruZarurereConfiguration::setFlagConfigChanged(bool b) {
  wxExplorerConfigurationBasic::mFlagChanged = b;
  if (!b) {
    wxWaveformCalculatorConfiguration::mFlagChanged = false;
    mFlagWindowChanged = false;
  }
  return b;
}

bool wxZeruZarurereConfiguration::getFlagConfigChanged() const {
  // One flag of the four is enough. mFlagWindowChanged is not among them, so a window change alone
  // does not make the configuration count as changed.
  return wxExplorerConfigurationBasic::mFlagChanged || recordChanged || browserConfiguration.mFlagToBeSaved ||
         wxWaveformCalculatorConfiguration::mFlagChanged;
}

// Compares just these four options; a difference in another GUI option, such as
// showBrowserParameterization, gives false.
bool wxZeruZarurereConfiguration::checkGuiOptionsChange(const zeruZarurereConfiguration::cConfigData& other) const {
  return sideBarSettings.toolbarStyle != other.sideBarSettings.toolbarStyle ||
         sideBarSettings.enableToolbarResizing != other.sideBarSettings.enableToolbarResizing ||
         sideBarSettings.showMenuBar != other.sideBarSettings.showMenuBar ||
         useNotebookWithTabs != other.useNotebookWithTabs;
}

bool wxZeruZarurereConfiguration::getCurrentWindowTypeAllowsMeasurements() const {
  // Works as a list of permitted kinds: a window kind added later gets no measurements until it is
  // named here.
  switch (activeWindowKind) {
    case zeruZarurereWidgetVirtual::analog:
    case zeruZarurereWidgetVirtual::analog_connected:
    case zeruZarurereWidgetVirtual::eye_diagram:
    case zeruZarurereWidgetVirtual::fft:
    case zeruZarurereWidgetVirtual::calculator:
    case zeruZarurereWidgetVirtual::plugin:
    case zeruZarurereWidgetVirtual::data_reduction: return true;
    default: return false;
  }
}

// Limits the digits at the point of use and leaves exportPrecision as it was set. The default of 5
// passes through unless kMostPrecision is smaller.
unsigned zeruZarurereConfiguration::cConfigData::exportDigits() const {
  return std::min(exportPrecision, ox3::gridNumberText::kMostPrecision);
}

std::string wxZeruZarurereConfiguration::exportRefusal(const std::string& target) const {
  // Works on a copy, so the configuration file is added for this one check and hostSettingsFiles
  // does not grow with each call. Adding it here also means that the current confFileLocation is
  // used, even if it was changed after construction.
  ox3::cOxProtectedFiles files = hostSettingsFiles;
  files.add(confFileLocation);
  // The ox3 qualification reaches the free function; the bare name would find this method first.
  return ox3::exportRefusal(files, target);
}
