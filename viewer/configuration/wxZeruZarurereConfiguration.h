#ifndef OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H
#define OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H

#include <cstdint>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include "base/cOxLogger.h"
#include "base/files/cOxProtectedFiles.h"
#include "base/settings/cSettingsSaveWarning.h"
#include "gui/treegrid/wxTreeGridProperties.h"
#include "viewer/commands/wxZeruZarurereCommandFileGeneration.h"
#include "viewer/configuration/wxBrowserConfiguration.h"
#include "viewer/configuration/wxExplorerConfigurationBasic.h"
#include "viewer/configuration/wxWaveMeasurementConfiguration.h"
#include "viewer/configuration/wxWaveformCalculatorConfiguration.h"
#include "viewer/configuration/wxZeruZarurerePluginConfiguration.h"
#include "viewer/configuration/wxZeruZarurerePostProcessConfiguration.h"
#include "viewer/curves/wxCurveStyle.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/shell/zeruZarurereWindowType.h"
#include "waveform/tables/csvSeparatorKinds.h"
#include "waveform/values/derivedCurveFunction.h"


namespace ox3 {
class cCurvePlotDataFile;
class cDataBaseInterface;
class cOxMenuEntry;
}

namespace zeruZarurereConfiguration {

// "Cursor Style": how rulers show values.
enum ruler_style_type : unsigned {
  ruler_no_values = 0,
  ruler_simple_values = 1,
  ruler_values_in_annotations = 2,
  ruler_values_in_non_overlapping_annotations = 3,
  ruler_values_and_names_in_annotations = 4,
  ruler_values_and_names_in_non_overlapping_annotations = 5,
};

// "Parameters for multiple runs": how the browser names runs.
enum browser_parameter_type : unsigned {
  browser_run_indices = 0,
  browser_run_indices_and_values = 1,
  browser_parameter_values = 2,
  browser_parameter_hierarchy = 3,
};

// The customer specializations (customerSpecialization).
enum customer_specialization_type : unsigned {
  customer_none = 0,
  customer_brevik = 1,
};

// How the browser colours the names of curves (browserColorization).
enum browser_colorization_type : unsigned {
  browser_no_colorization = 0,
  browser_colorize_text = 1,
  browser_colorize_text_background = 2,
};

// When the browser selects the curves highlighted in a plot
// (browserSelectHighlightedCurves).
enum browser_selection_type : unsigned {
  browser_select_never = 0,
  browser_select_if_visible = 1,
  browser_select_always = 2,
};

// The browser's view that its button state reports (browserButtonState).
enum browser_button_state_type : int {
  browser_state_unknown = -1,
  browser_shows_curve_tree = 0,
  browser_shows_setup = 1,
  browser_shows_filters = 2,
};

// "Run Indices" ... "Parameter Hierarchy"; "" for any other value.
std::string browser_parameter_type_to_string(browser_parameter_type kind);
std::string browser_parameter_type_to_string(unsigned kind);

// "No Values" ... "Values And Simple Names In Non-Overlapping Annotations";
// "" for any other value.
std::string ruler_style_to_string(ruler_style_type kind);
std::string ruler_style_to_string(unsigned kind);
// "Don't Colorize", "Colorize Text", "Colorize Text Background".
std::string browser_colorization_type_to_string(unsigned kind);
// "Never", "If Visible", "Always".
std::string browser_selection_type_to_string(unsigned kind);
// customer_brevik "Brevik", any other value "None".
std::string customer_specialization_type_to_string(unsigned kind);
// "No Legend", "Automatically Hidden", "In Plot Window", "On the Left",
// "On the Right"; "" for any other value.
std::string legend_position_to_string(unsigned kind);
// The page kind's plot-name stem: "plot", "connected", "spreadsheet", ...
std::string plotTypeToName(unsigned windowKind);
// The complex representations offered in menus, in menu order, with their
// conversion values.
struct complexRepresentation {
  const char* name;
  ox3::derivedCurveFunction::complex_data_conversion_type conversion;
};
extern const complexRepresentation complexRepresentations[8];

// The 29 viewer commands a key can be bound to.
enum key_binding_type : unsigned {
  key_reload_all_files = 0,
  key_new_analog_plot_page,
  key_new_connected_analog_plots_page,
  key_new_spreadsheet_page,
  key_new_calculator_page,
  key_split_page_vertically,
  key_split_page_horizontally,
  key_page_layout,
  key_close_current_plot,
  key_maximize_current_plot,
  key_minimize_current_plot,
  key_show_legend,
  key_logarithmic_x_axis,
  key_logarithmic_y_axis,
  key_zoom_in,
  key_zoom_out,
  key_zoom_x,
  key_zoom_y,
  key_zoom_fit,
  key_unzoom,
  key_previous_view_port,
  key_next_view_port,
  key_auto_scroll_mode,
  key_activate_cursor_mode,
  key_show_browser,
  key_properties,
  key_toolbox,
  key_show_message_logger,
  key_show_configuration,
  key_nb_of_bindings
};

// The table export chosen in the export dialog (exportSelection): the
// dialog's own formats in the order of its choice, the exporter plug-ins
// from export_first_plugin on (index = value - export_first_plugin), PWF.
enum export_selection_type : unsigned {
  export_csv = 0,
  export_spice_pwl = 1,
  export_html = 2,
  export_tdms = 3,
  export_vcd = 4,
  export_tmf = 5,
  export_amf = 6,
  export_matlab = 7,
  export_spice_initial_conditions = 8,
  export_first_plugin = 9,
  export_last_plugin = 99999,
  export_pwf = 100000,
};

// The time zone of time-stamp axes.
enum time_zone_type : unsigned {
  time_zone_local = 0,
  time_zone_local_no_daylight_saving = 1,
  time_zone_universal = 2,
  time_zone_universal_with_offset = 3,
};

// "Local Time Zone" ... "Use Universal Time With Offset"; "" for any other
// value.
std::string time_zone_type_to_string(time_zone_type kind);
std::string time_zone_type_to_string(int kind);

// The viewer's settings, after its basic appearance, that the curve
// styles, the plots and their decorations read. Colours are colour words
// (red in the low byte); fonts are font names, empty for the toolkit's
// default. A plain record: the viewer's GUI thread owns it, drawing reads
// it.
class cConfigData : public wxWaveMeasurementConfiguration,
                    public wxZeruZarurerePostProcessConfiguration,
                    public wxTreeGridPropertiesConfiguration,
                    public wxExplorerConfigurationBasic,
                    public wxWaveformCalculatorConfiguration {
 public:
  cConfigData();

  unsigned deltaAxisColor = 0xFF8080;
  unsigned disabledDeltaAxisColor = 0x7F4040;
  // The column separator every table file is read with, an
  // ox3::csvParser::SepT of the page's choice (Automatic to Tab or Multiple
  // Space); Automatic has the reader guess it from the first rows.
  unsigned csvSeparatorKind = ox3::csvParser::sep_automatic;
  // 0 to 5, handed to the file readers.
  unsigned dateFormat = 2;
  unsigned zoomBoxColor = 0;
  std::string browserFont;
  // Reset with the other fonts; nothing draws with it.
  std::string spareFont;
  unsigned legendPosition = 0;
  bool showToolTips = true;
  bool showXAxisZeroLine = true;
  bool showCoarseXGrid = true;
  bool showFineXGrid = true;
  bool showYAxisZeroLine = true;
  bool showCoarseYGrid = true;
  bool showFineYGrid = true;
  bool showSecondYAxisZeroLine = false;
  bool showCoarseSecondYGrid = false;
  bool showFineSecondYGrid = false;
  // Pixels, of one plot in a multi-plot page.
  long long minimumPlotWidth = 300;
  long long minimumPlotHeight = 200;
  // Stored; nothing else reads them.
  bool persistedFlagA = true;
  bool persistedFlagB = false;
  bool persistedFlagC = false;
  // Pixels one scroll step moves a plot's view.
  int scrollStep = 30;
  // Zooming in divides the visible range by it, zooming out multiplies.
  double zoomFactor = 0.9;
  bool zoomOutWithZoomBox = false;
  // A complex conversion value, not a menu position.
  unsigned plotComplexRepresentation = 8;
  bool parserConvertToFloat = false;
  bool parserOptionFlag = false;
  bool parserGenerateSweepMatrices = true;
  bool unzoomWhenCurveIsAdded = false;
  // Seconds; 0 switches the reload check off.
  double autoReloadInterval = 1.0;
  double messageVisibilityInterval = 2.0;
  bool measurementsInvertGrid = true;
  bool eyeDiagramMeasurementsInvertGrid = true;
  bool statisticsInvertGrid = true;
  unsigned browserColorization = zeruZarurereConfiguration::browser_no_colorization;
  bool browserHighlightSelectedCurves = false;
  unsigned browserSelectHighlightedCurves = zeruZarurereConfiguration::browser_select_never;
  bool browserFullHierarchicalNames = false;
  bool browserGenerateXmlForDragAndDrop = false;
  std::string logFileLocation;
  unsigned maxPlotsSplitHorizontally = 4;
  unsigned maxPlotsSplitVertically = 4;
  unsigned maxBusPlots = 100;
  // Page kind of the page made for pasted or dropped curves.
  unsigned pasteDropPageKind = zeruZarurereWidgetVirtual::analog;
  bool useNotebookWithTabs = true;
  bool showBrowserParameterization = false;
  bool enableStatusBar = true;
  // -1 until the bars know it.
  long long sideBarWidth = -1;
  bool commaDecimalSeparatorForDragAndDrop = false;
  bool noCommandLineMode = false;
  // Set by the host.
  std::string confFileLocation;
  std::string executableFileLocation;
  bool postProcessParametersInPage = true;

  // --- defaults ---
  // Every stored sub-record and own field to its default; see the source
  // for what it leaves alone.
  void setDefaults();
  void setDefaultGuiOptions();
  // The six font texts and the calculator's.
  void setDefaultFonts();

  // --- colours ---
  // gridColor, axisColor, the delta colours and the zoom-box colour follow
  // the white-background flag; user grid and axis colours are overwritten.
  void initAxisColours();
  unsigned getDeltaAxisColor() const { return deltaAxisColor; }
  unsigned getDisabledDeltaAxisColor() const { return disabledDeltaAxisColor; }
  bool adjustLayoutWhileResizingSidebar() const { return true; }

  // browserParameterKind by its name in any case; false and no change for
  // an unknown name.
  bool setUseRunParameterOrIndicesInBrowser(const std::string& name);
  std::string annotationFont;
  std::string legendFont;
  // Selected by the logic and enumerated drawing before their texts.
  std::string plotTextFont;
  unsigned gridColor = 0x808080;  // also the zero line
  unsigned highlightColor = 0xFF0CA2F8;
  unsigned axisColor = 0xD3D3D3;
  unsigned disabledAxisColor = 0x696969;  // axis colour mixed with the background
  std::string axisFont;
  bool useScaleFactorsInAnnotations = true;
  // The mouse finds annotations to move, edit and open menus on.
  bool annotationsMovable = true;
  long long highlightLineWidthIncrease = 2;
  long long colorizedLineWidthIncrease = 2;
  bool useHighlightColor = true;
  // Default styles of new curves: plain, over a frequency axis, of sweep
  // matrices, digital; stored in this order.
  wxCurveStyle defaultCurveStyle;
  wxCurveStyle frequencyCurveStyle = makeFrequencyCurveStyle();
  wxCurveStyle matrixCurveStyle = makeMatrixCurveStyle();
  wxCurveStyle digitalCurveStyle;
  // Pixels: the size of every curve symbol and the axes' cross size.
  long long symbolSize = 5;
  bool snapToExistingXValues = true;
  bool measureDifferences = true;
  ruler_style_type rulerStyle = ruler_values_in_non_overlapping_annotations;
  bool normalizeValues = true;
  browser_parameter_type browserParameterKind = browser_run_indices_and_values;
  // 0: time stamps in the computer's local time; otherwise in universal
  // time shifted by utcOffset hours east, named timeZoneName.
  unsigned timeZoneType = 0;
  double utcOffset = 0.0;
  std::string timeZoneName;
  // Given to every curve description a section hands out.
  ox3::derivedCurveFunction::digital_data_type digitalRepresentation =
      ox3::derivedCurveFunction::digital_hexadecimal_with_base;
  bool applicationClosing = false;

  // Spreadsheet settings.
  std::string spreadsheetFont;
  bool activateOnMouseEnter = false;
  double sweepValuesRelativeError = 0.0;
  bool spreadsheetAcceptSeveralSweepVariables = true;
  bool spreadsheetUseExpanders = true;
  bool spreadsheetExpandByDefault = false;
  unsigned spreadsheetComplexRepresentation = 8;
  bool spreadsheetSplitComplexCurves = true;
  unsigned spreadsheetPrecision = 5;
  bool spreadsheetInterpolateMissingValues = false;
  bool spreadsheetInvertRowsAndColumns = false;
  bool spreadsheetRepeatValues = false;
  bool checkXAxisUnitInSpreadsheet = true;
  unsigned dragStartDistance = 4;
  // Clicks, double clicks and menus of a plot pick the curve closest to the
  // mouse.
  bool closestCurvePicking = true;
  // 1: the schematic-tool customer.
  unsigned customerSpecialization = zeruZarurereConfiguration::customer_none;
  // The viewer's loaded data, not owned; set by the viewer widget.
  ox3::cCurvePlotDataFile* dataFile = nullptr;

  // Table export settings; the selection is an export_selection_type.
  unsigned exportSelection = 0;
  std::string exportFileName;
  std::string exportSeparator = ",";
  std::string exportTextDelimiter = "\"";
  bool exportInterpolate = true;
  bool exportInterpolateInDialog = true;
  bool exportOnlyInterval = false;
  bool exportOnlySelected = true;
  bool exportOnlyHighlighted = false;
  bool exportOnlyVisible = true;
  bool exportInvertRowsAndColumns = false;
  bool plotExportInvertRowsAndColumns = false;
  bool exportCommaDecimalSeparator = false;
  unsigned exportPrecision = 5;
  // The digits an export writes: exportPrecision, at most
  // gridNumberText::kMostPrecision whatever a settings file held.
  unsigned exportDigits() const;
  double exportSweepValuesRelativeError = 0.0;
  double exportLogicZeroLevel = 0.0;
  double exportLogicOneLevel = 1.0;
  double exportLogicRiseFallTime = 0.0;
  std::string exportTimeScale;
  bool matlabCompressed = true;
  bool matlabDoublePrecision = true;
  std::string matlabCurveNamesVariable = "curve_names";
  std::string matlabCurveUnitsVariable = "curve_units";
  std::string matlabCurveDataVariable = "curve_data";
  double spiceInitialConditionsX = 0.0;
  double spiceInitialConditionsEffectiveX = 0.0;
  bool spiceInitialConditionsAtRuler = true;

  bool checkIfCsvExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_csv;
  }
  bool checkIfSpicePwlExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_spice_pwl;
  }
  bool checkIfHtmlExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_html;
  }
  bool checkIfTdmsExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_tdms;
  }
  bool checkIfVcdExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_vcd;
  }
  bool checkIfTmfExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_tmf;
  }
  bool checkIfAmfExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_amf;
  }
  bool checkIfMatlabExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_matlab;
  }
  bool checkIfSpiceIcExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_spice_initial_conditions;
  }
  bool checkIfPwfExportIsSelected() const {
    return exportSelection == zeruZarurereConfiguration::export_pwf;
  }
  // index := value - 9 for 9 ... 99999; otherwise false, index untouched.
  bool checkIfPluginExportIsSelected(unsigned& index) const {
    using namespace zeruZarurereConfiguration;
    if (exportSelection < export_first_plugin || exportSelection > export_last_plugin) return false;
    index = exportSelection - export_first_plugin;
    return true;
  }
  ox3::cOxLogger logger;

  // --- key bindings ---
  // One shortcut text per command ("CTRL+O": modifiers and a key joined by
  // "+"), normally 29; stored upper-cased by the configuration check.
  std::vector<std::string> keyBindings;
  // Handed out, emptied, for a command number beyond the table.
  std::string spareKeyBinding;
  // Bindings act on keys and show in menu labels.
  bool keyBindingsEnabled = true;

  // The command's label; "" past the table.
  static std::string getString(key_binding_type kind);
  // The stored text of command index: grows the list to 29 entries for a
  // number below 29 that it lacks; past 28 an emptied spare text.
  std::string& keyBinding(unsigned index);
  std::string& keyBinding(key_binding_type kind) { return keyBinding(unsigned(kind)); }
  // The eleven default shortcuts, the others empty; the flag has no effect.
  void setDefaultKeyBindings(bool);
  // The lowest command whose text, lower-cased, equals the already
  // lower-cased text; 1000 when none does.
  unsigned findKeyBinding(const std::string& text) const;
  // The label, then a tab and the shortcut when bindings are enabled,
  // showShortcut is set and the command has one.
  std::string getStringWithKeyBinding(key_binding_type kind, bool showShortcut) const;
  std::string getStringWithKeyBinding(key_binding_type kind) const {
    return getStringWithKeyBinding(kind, keyBindingsEnabled);
  }
  // Upper-cases bindings 0 to 28 and writes one report line for each that
  // repeats an earlier one (both keep the text); true when none repeats.
  bool verifyKeyBindings(std::ostream& report);

  // --- time zone ---
  // Selects the kind whose lower-cased label, or that label with blanks as
  // underscores, equals name exactly; any other name changes nothing.
  void setTimeZone(const std::string& name);
  // utcOffset and timeZoneName from timeZoneType: "UTC" and 0 for
  // universal time, the local standard time's offset and abbreviation,
  // "UTC+5.5" and the like for a fixed offset, nothing for local time.
  void computeTimeZoneOffset();
  // offset := utcOffset × 3600 truncated to whole seconds, clamped to the
  // 32-bit range, 0 for not a number; true when time stamps are shown in
  // local time (timeZoneType 0).
  bool checkIfLocalTimeIsUsed(int& offset) const;
  // Runs are named by their parameter values in the browser.
  bool checkBrowserShowsParameterValues() const {
    return browserParameterKind == browser_parameter_values || browserParameterKind == browser_parameter_hierarchy;
  }

 private:
  // Histograms with automatic symbols for both parts.
  static wxCurveStyle makeFrequencyCurveStyle();
  // Automatic line styles and symbols for both parts.
  static wxCurveStyle makeMatrixCurveStyle();
};

}  // namespace zeruZarurereConfiguration

// The whole viewer configuration: the settings record, the viewer's curve
// clipboard and its command-file recorder, then the run-time state and the
// settings of files, exports and the GUI. One object per viewer, owned by
// its top widget and handed by reference to every part of the viewer; GUI
// thread only, no lock of its own.
//
// Five changed flags say what differs from the configuration file: the
// main and layout flags (basic record), the calculator's, the
// post-processing record's and the browser record's.
class wxZeruZarurereConfiguration : public zeruZarurereConfiguration::cConfigData,
                                    public wxZeruZarurereClipBoard,
                                    public wxZeruZarurereCommandFileGeneration {
 public:
  wxZeruZarurereConfiguration();

  // When set, every save-timer request starts the timer and explicit load
  // and save commands are refused.
  bool saveAutomatically = false;
  // --- load state ---
  bool confLoaded = false;
  // A first attempt that produced no record found the file present.
  bool confFileExisted = false;
  // At most 10 are made.
  unsigned loadAttempts = 0;
  // Why the last attempt could not open the file or read its table of
  // contents, in SQLite's words or the store's refusal ("the journal ...
  // belongs to another user"); empty when it could.
  std::string loadFailure;
  // Stored as entry 37, with its own changed flag.
  wxBrowserConfiguration browserConfiguration;
  // Set while reading, once the main fields and curve styles are read.
  bool mainPartRead = false;
  // The records as this copy had them when it loaded or last saved: what
  // a save compares with to tell the values this copy changed.
  std::string startedMainRecord;
  std::string startedPostProcessRecord;
  std::string startedBrowserRecord;
  // The save is retried every second: its failure is said once.
  ox3::cSettingsSaveWarning saveFailureWarning;
  bool updatesSuspended = false;
  bool drawDeltaLabels = true;
  bool useGraphInsteadOfPlot = false;
  bool rebuildBarsPending = false;
  bool sideBarGridMenuFlag = true;
  bool useCurveNamesForInternalDragAndDrop = false;
  bool applicationBusy = false;
  // Number of the last generated plot name; never decreases.
  unsigned plotNameCounter = 0;
  // A browser_button_state_type; browser_state_unknown before the first switch.
  int browserButtonState = zeruZarurereConfiguration::browser_state_unknown;
  // This program writes 0; other origins lose their fonts on loading.
  unsigned programOriginNumber = 0;
  unsigned loadedOriginNumber = 0;
  unsigned storedOriginNumber = 0;
  // Registered GUI plug-in libraries in registration order; not stored.
  std::vector<wxZeruZarurerePluginConfiguration> plugins;
  // --- recent files and directories (stored) ---
  int maxRecentFiles = 10;
  // Most recent first.
  std::list<std::string> recentFiles;
  // When each recent file was last opened, "<nanoseconds since 1970>
  // <path>", the latest first. Copies on one home lay their lists over each
  // other at every save; these times put the merged list in the order of
  // use before it is stored (recentFilesOrder.h). Stored after every other
  // field of the main record, where older builds, which stop before it,
  // never look.
  std::vector<std::string> recentFileUses;
  std::string lastDirectory = "./";
  std::string lastCommandFileDirectory;
  std::string lastExportAsImageDirectory = "./";
  // Stored; nothing else reads it.
  unsigned exportSpareNumber = 0;
  // --- plots ---
  bool curveDragEnabled = true;
  unsigned minimumZoomBoxSize = 6;
  bool showCurveToolTips = true;
  bool autoConnectPlots = false;
  bool annotationsReactToMouse = true;
  bool checkXAxisUnit = true;
  bool logWidgetFlag = false;
  // The white-background state the axis colours were made for.
  bool lastWhiteBackground = false;
  // Page kind of the active page.
  unsigned activeWindowKind = 0;
  unsigned axisFontAscent = 10;
  unsigned axisFontHeight = 10;
  unsigned annotationFontAscent = 10;
  unsigned annotationFontHeight = 10;
  // --- GUI options ---
  bool showExitButton = false;
  bool showAttachButton = false;
  bool showDetachButton = false;
  bool enableCommandLogger = true;
  bool enableTextEditor = true;
  bool showViewPortButtons = true;
  bool showNewPlotPageButton = true;
  bool showChangeShownPageButton = true;
  bool showSplitPageButtons = true;
  bool showExecuteCommandFileButton = true;

  // --- defaults ---
  // The record's defaults, the browser's, and those of the export, plot
  // and GUI-state fields; directories, maxRecentFiles, plug-ins and the
  // load state stay.
  void setDefaults();
  void setDefaultGuiOptions();

  // --- change flags ---
  // b into the main flag; false also clears the calculator and layout
  // flags. Returns b.
  bool setFlagConfigChanged(bool b);
  // Main, post-processing, browser or calculator flag set.
  bool getFlagConfigChanged() const;
  // Tool-bar style, tool-bar resizing, menu bar or notebook tabs differ.
  bool checkGuiOptionsChange(const zeruZarurereConfiguration::cConfigData& other) const;

  // --- page kinds ---
  bool getCurrentWindowTypeAllowsStatistics() const { return activeWindowKind == zeruZarurereWidgetVirtual::analog; }
  bool getCurrentWindowTypeAllowsMeasurements() const;

  // --- exports: the select operations leave the changed flag alone ---
  void selectCsvExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_csv; }
  void selectSpicePwlExportIsSelected() {
    exportSelection = zeruZarurereConfiguration::export_spice_pwl;
  }
  void selectHtmlExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_html; }
  void selectTdmsExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_tdms; }
  void selectVcdExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_vcd; }
  void selectTmfExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_tmf; }
  void selectAmfExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_amf; }
  void selectMatlabExportIsSelected() {
    exportSelection = zeruZarurereConfiguration::export_matlab;
  }
  void selectPwfExportIsSelected() { exportSelection = zeruZarurereConfiguration::export_pwf; }
  void invertColours() {}

  // --- persistence ---
  static unsigned getDbType() { return 3; }
  // The main record, each value with its type tag, by the serializer's
  // direction.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  // Writes, the program's origin number first copied into the record.
  void serialize(ox3::cDataBaseSerializer& s);
  // Reads, then takes the origin number and re-applies the customer
  // specialization.
  void deserialize(ox3::cDataBaseSerializer& s);
  // --- settings files no export writes over ---
  // The host's own settings files, handed in by whoever embeds the viewer
  // (the editor's configuration, the application's edition file).
  ox3::cOxProtectedFiles hostSettingsFiles;
  // Why an export to target is refused: it is confFileLocation or one of
  // hostSettingsFiles. "" for any other target.
  std::string exportRefusal(const std::string& target) const;

  // Writes the records whose changed flags are set into confFileLocation,
  // creating it; true when the main record was written. Each record is
  // saved over what the file holds at the save, read in the same SQLite
  // transaction: only the values this copy changed since it loaded (or
  // last saved) are its own, every other value stays as another copy of
  // the program may have saved it meanwhile. A failure logs "Could not
  // save configuration to <path> (<reason>).", once until a save goes
  // through or the reason changes, leaves the file as it was and keeps
  // the flags of the records not written.
  bool saveToConfig(ox3::cOxLogger& logger);
  // One load attempt from confFileLocation; false when none may be made.
  // confLoaded tells whether the main record was taken. A later attempt
  // keeps what this copy changed since it started, laid over what it reads.
  bool loadFromConfig(ox3::cOxLogger& logger);
  // The records as this copy holds them now become the ones a save tells
  // this copy's changes from.
  void noteStartedRecords();
  // Whether a record differs from the one noted last (at the load, the
  // last save or noteStartedRecords); true when none was noted.
  bool checkChangedSinceNoted();
  // Loaded, ten attempts made, or the first found no file.
  bool checkConfigLoadedOrDefinitelyFailed() const;
  void resetFlagsForLoadingConfig();
  // Fonts back to the defaults for a record of another origin group; the
  // digital curves' line styles to 0.
  void setIncompatibleValuesToDefault();

  // --- derived colours ---
  // The white-background flag into lastWhiteBackground, then the colours.
  void initCursors();
  // Recomputes the colours only when the flag changes; no changed flag.
  void setFlagUseWhiteBackground(bool white);
  // After an edit: colours for a changed background, the recent files
  // trimmed, the disabled axis colour.
  void configurationChanged();
  unsigned getWidgetScrollBarColor() const;

  // --- checks ---
  // Corrects out-of-range values and upper-cases the key bindings; false,
  // the report and one warning when anything was found.
  bool verifyConfiguration(std::string& report, ox3::cOxLogger& logger);

  // --- plot names ---
  // "<stem> <n>" with a counter shared by all kinds, skipping names of the
  // data file's sections.
  std::string generateCurvePlotName(const std::string& stem);
  std::string generateCurvePlotName(unsigned windowKind);
  // Keeps the counter ahead of a name "<stem> <n>" given elsewhere.
  void curvePlotNameAttributed(const std::string& name);

  // --- recent files and directories ---
  void addLastOpenedFiles(const std::string& file);
  // "" past the end.
  std::string getLastOpenedFiles(unsigned index) const;
  void removeNonExistingLastOpened();
  void setLastDirectory(const std::string& path);
  void setLastExportAsImageDirectory(const std::string& path);
  void setLastCommandFileDirectory(const std::string& path);
  void setToCurrentWorkingDirectory();

  // --- plug-ins ---
  // Some entry has exactly this library path.
  bool checkIfPluginHasBeenRegistered(const std::string& library) const;
  // Removes the first entry of the path; menuId := its sub-menu id, else
  // its first menu entry's id, else 0. False when none matches.
  bool unregisterPlugin(const std::string& library, unsigned& menuId);

  // --- customer specialization ---
  void setCustomerSpecializationType(const std::string& name);
  void adjustForCustomerSpecializationType();

  // --- choices by name ---
  bool setDefaultLegendType(const std::string& name);
  // Clears the menu's entries and appends the eight representations as
  // items firstId + position, the current one checked.
  void createComplexCurveRepresentationChoiceMenu(ox3::cOxMenuEntry& menu, unsigned firstId,
                                                  ox3::derivedCurveFunction::complex_data_conversion_type current,
                                                  bool enabled);
  void createComplexCurveRepresentationChoiceMenu(ox3::cOxMenuEntry& menu, unsigned firstId, unsigned current,
                                                  bool enabled);

  unsigned getZoomBoxColor() const { return zoomBoxColor; }
  unsigned getGridColor() const { return gridColor; }

 private:
  // Trims the recent files to maxRecentFiles, a negative limit read as 0,
  // with the uses of the files that go.
  void trimRecentFiles();
  // --- loading, a step each ---
  // The three stored records as serialized.
  struct cPersistedRecords {
    std::string main, post, browser;
  };
  cPersistedRecords currentRecords();
  // One attempt's reads: the defaults, then each record the file holds.
  void readRecords(ox3::cOxLogger& logger);
  void readMainRecord(ox3::cDataBaseInterface& store, unsigned long long key, ox3::cOxLogger& logger);
  void readPostProcessRecord(ox3::cDataBaseInterface& store, unsigned long long key, ox3::cOxLogger& logger);
  void readBrowserRecord(ox3::cDataBaseInterface& store, unsigned long long key, ox3::cOxLogger& logger);
  // What this copy changed from started to mine laid over the records just
  // read, which stay the started ones, each changed record marked to be
  // saved.
  void layOverLoaded(const cPersistedRecords& started, const cPersistedRecords& mine, ox3::cOxLogger& logger);
  // The main record's fields in stored order, a step each: directories,
  // key bindings, plot look and fonts; the export; plot and parser limits;
  // spreadsheet and browser; formats of dates, CSV and MATLAB files.
  void serializedeserializeGeneralFields(ox3::cDataBaseSerializer& s);
  void serializedeserializeExportFields(ox3::cDataBaseSerializer& s);
  void serializedeserializePlotAndParserFields(ox3::cDataBaseSerializer& s);
  void serializedeserializeSpreadsheetAndBrowserFields(ox3::cDataBaseSerializer& s);
  void serializedeserializeFormatFields(ox3::cDataBaseSerializer& s);
  // The separator tables are read with, once more after every field older
  // builds wrote, whose tables were read with a guessed separator whatever
  // their record held: a record without it reads as Automatic.
  void serializedeserializeReaderSeparator(ox3::cDataBaseSerializer& s);

 public:
  // "Cursor Style" is "Simple Values".
  bool getFlagDrawValuesOnRuler() const { return rulerStyle == zeruZarurereConfiguration::ruler_simple_values; }
  unsigned getHighlightColor() const { return highlightColor; }
  unsigned getAxisColor() const { return axisColor; }
  unsigned getDisabledAxisColor() const { return disabledAxisColor; }
  unsigned getZeroLineColor() const { return gridColor; }
  // The zero-line colour mixed half and half with the background.
  unsigned getCoarseGridColor() const;
  // The coarse grid colour mixed once more with the background.
  unsigned getFineGridColor() const;
};

#endif  // OX_VIEWER_CONFIGURATION_WXZERUZARURERECONFIGURATION_H
