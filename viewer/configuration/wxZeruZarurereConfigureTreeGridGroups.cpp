// The groups and entries of the preferences tree, in the tree's order.
#include <type_traits>

#include "viewer/configuration/wxZeruZarurereConfigureTreeGrid.h"

using zeruZarurereConfiguration::cConfigData;
using namespace zeruZarurereConfiguration;

namespace {

// Enumerations of the record stored as unsigned words, edited as choices.
template <class E>
unsigned& configureGroupsIndex(E& value) {
  // The row edits the enumeration as an unsigned word, so the underlying type must match exactly;
  // an enumeration based on int stops the build here. The result refers to the record's field
  // itself, which leaves copyBackToConf nothing to convert.
  static_assert(std::is_same_v<std::underlying_type_t<E>, unsigned>);
  return reinterpret_cast<unsigned&>(value);
}

}  // namespace

// Opens a group, adds its rows and closes it again, the pattern of the group methods in this file.
// Rows added between the two calls become children of the group, so a missing finishedExpander
// would pull the groups that follow into this one.
void wxZeruZarurereConfigureTreeGrid::addControls(cConfigData& data) {
  addPropertyWithExpander("Controls", "");
  addRefProperty("Auto-Reload Time Interval", data.autoReloadInterval, true);
  addRefProperty("Use comma decimal separator for drag and drop", data.commaDecimalSeparatorForDragAndDrop, true);
  addEnumProperty("Date Format", data.dateFormat, mDateFormats, true);
  addEnumProperty("Time Zone", data.timeZoneType, mTimeZones, true);
  addRefProperty("Universal Time Offset (Hours)", data.utcOffset, true);
  // Called before the group closes, so the four key groups nest below "Controls".
  addKeyBindings(data);
  finishedExpander();
}

// Walks a table of groups and bindings, whose order is the order in the tree. The table supplies
// the type and whether the row can be locked; label and value are both looked up in the record
// class by that type, so they belong together. A further key needs an entry here to appear in the
// tree.
void wxZeruZarurereConfigureTreeGrid::addKeyBindings(cConfigData& data) {
  struct binding {
    key_binding_type type;
    bool zoom;  // not editable for the "Brevik" specialisation
  };
  struct group {
    const char* label;
    std::vector<binding> bindings;
  };
  const group groups[] = {
      {"Key Bindings",
       {{key_new_analog_plot_page, false},
        {key_new_connected_analog_plots_page, false},
        {key_split_page_vertically, false},
        {key_split_page_horizontally, false},
        {key_page_layout, false}}},
      {"Plot Menu",
       {{key_close_current_plot, false},
        {key_maximize_current_plot, false},
        {key_show_legend, false},
        {key_logarithmic_x_axis, false}}},
      {"View Menu",
       {{key_zoom_in, true},
        {key_zoom_out, true},
        {key_zoom_x, false},
        {key_zoom_y, false},
        {key_unzoom, true},
        {key_previous_view_port, false},
        {key_next_view_port, false},
        {key_auto_scroll_mode, false}}},
      {"Measurement Menu", {{key_activate_cursor_mode, false}}},
  };
  // Decided while the rows are built, from the value createGrid has taken from the record.
  const bool zoomEditable = mCustomerSpecialization != 1;
  for (const group& g : groups) {
    addPropertyWithExpander(g.label, "");
    // The last argument makes a row editable. With specialisation 1, key_zoom_in has zoom set and
    // gets false || false, so its row is locked, as are zoom out and unzoom; key_zoom_x has zoom
    // unset and stays editable.
    for (const binding& b : g.bindings)
      addRefProperty(cConfigData::getString(b.type), data.keyBinding(b.type), !b.zoom || zoomEditable);
    finishedExpander();
  }
}

void wxZeruZarurereConfigureTreeGrid::addParser(cConfigData& data) {
  addPropertyWithExpander("Parser", "");
  addEnumProperty("CSV file column separator character", data.csvSeparatorKind, mCsvSeparators, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addBrowser(cConfigData& data) {
  addPropertyWithExpander("Browser", "");
  addFontProperty("Browser Font", data.browserFont);
  addRefProperty("Highlight selected curves", data.browserHighlightSelectedCurves, true);
  addEnumProperty("Select curves highlighted in plot", data.browserSelectHighlightedCurves, mBrowserSelectionModes,
                  true);
  addEnumProperty("Colorize curves in browser", data.browserColorization, mBrowserColorizationModes, true);
  addRefProperty("Use full hierarchical curve names", data.browserFullHierarchicalNames, true);
  addEnumProperty("Parameters for multiple runs", configureGroupsIndex(data.browserParameterKind),
                  mBrowserParameterModes, true);
  addRefProperty("Generate XML text for drag-and-drop", data.browserGenerateXmlForDragAndDrop, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addPlotWindow(cConfigData& data) {
  addPropertyWithExpander("Plot Window", "");
  addRefProperty("Use a white Background", data.mUseWhiteBackground, true);
  // Bound to the tree's own index, because the record holds a conversion code instead of a
  // position. The choice reaches the record at the next copyBackToConf.
  addEnumProperty("Default Complex Curve Representation", mPlotComplexRepresentation, mComplexRepresentations, true);
  addRefProperty("Unzoom when new curve is added", data.unzoomWhenCurveIsAdded, true);
  addRefProperty("Use zoom box to zoom out", data.zoomOutWithZoomBox, true);
  addPlotPreferences(data);
  addCursorPreferences(data);
  addLegendPreferences(data);
  addAnnotationPreferences(data);
  addAxisPreferences(data);
  addGridPreferences(data);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addPlotPreferences(cConfigData& data) {
  addPropertyWithExpander("Plotting", "");
  addDefaultCurvePreferences(data);
  addFrequencyCurvePreferences(data);
  addMatrixCurvePreferences(data);
  // The symbol size is a field of the record rather than of a curve style, so it is one row beside
  // the three style groups instead of one in each.
  addRefProperty("Symbol Size", data.symbolSize, true);
  addCurveHighlighting(data);
  finishedExpander();
}

// Adds rows to whichever group the caller has open, so it must run between addPropertyWithExpander
// and finishedExpander. The rows refer to elements of mCurveStyles: for family_matrix the "Default
// Point Style" row edits mCurveStyles[2][1], which copyBackToConf later moves to realSymbol of
// data.matrixCurveStyle. Real and imaginary rows share the same two lists.
void wxZeruZarurereConfigureTreeGrid::addCurveStyleEntries(curve_family family) {
  addEnumProperty("Default Line Style", mCurveStyles[family][real_line], mLineStyles, true);
  addEnumProperty("Default Point Style", mCurveStyles[family][real_symbol], mSymbols, true);
  addEnumProperty("Default Line Style (imag part)", mCurveStyles[family][imag_line], mLineStyles, true);
  addEnumProperty("Default Point Style (imag part)", mCurveStyles[family][imag_symbol], mSymbols, true);
}

// The record is unused because the rows work on mCurveStyles; the two methods below do the same
// for their families.
void wxZeruZarurereConfigureTreeGrid::addDefaultCurvePreferences(cConfigData&) {
  addPropertyWithExpander("Default Curves", "");
  addCurveStyleEntries(family_default);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addFrequencyCurvePreferences(cConfigData&) {
  addPropertyWithExpander("Curves for Frequency Domain", "");
  addCurveStyleEntries(family_frequency);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addMatrixCurvePreferences(cConfigData&) {
  addPropertyWithExpander("Curves for n-dimensional Plots", "");
  addCurveStyleEntries(family_matrix);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addCurveHighlighting(cConfigData& data) {
  addPropertyWithExpander("Curve Highlighting", "");
  addRefProperty("Use Highlight Line Colour", data.useHighlightColor, true);
  addColourProperty("Highlight Line Colour", data.highlightColor);
  addRefProperty("Highlight Line Width Increase", data.highlightLineWidthIncrease, true);
  addRefProperty("Colorzied Line Width Increase", data.colorizedLineWidthIncrease, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addCursorPreferences(cConfigData& data) {
  addPropertyWithExpander("Cursors", "");
  addRefProperty("Snap to Exsting X Values", data.snapToExistingXValues, true);
  addRefProperty("Measure Differences", data.measureDifferences, true);
  // The six entries of mCursorStyles are the texts of ruler styles 0 to 5, so the enumeration's
  // number serves as the choice index without conversion.
  addEnumProperty("Cursor Style", configureGroupsIndex(data.rulerStyle), mCursorStyles, true);
  addRefProperty("Normalize Values", data.normalizeValues, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addLegendPreferences(cConfigData& data) {
  addPropertyWithExpander("Legend", "");
  addFontProperty("Legend Font", data.legendFont);
  addEnumProperty("Legend Position", data.legendPosition, mLegendPlacements, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addAnnotationPreferences(cConfigData& data) {
  addPropertyWithExpander("Annotations", "");
  addFontProperty("Annotation Font", data.annotationFont);
  addRefProperty("Use Scale Factors in Annotations", data.useScaleFactorsInAnnotations, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addAxisPreferences(cConfigData& data) {
  addPropertyWithExpander("Axes", "");
  addFontProperty("Axis Font", data.axisFont);
  addColourProperty("Axis Colour", data.axisColor);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addGridPreferences(cConfigData& data) {
  addPropertyWithExpander("Grid", "");
  addColourProperty("Grid Colour", data.gridColor);
  addRefProperty("X Axis Zero Line", data.showXAxisZeroLine, true);
  addRefProperty("Coarse X Axis Grid", data.showCoarseXGrid, true);
  addRefProperty("Fine X Axis Grid", data.showFineXGrid, true);
  addRefProperty("Y Axis Zero Line", data.showYAxisZeroLine, true);
  addRefProperty("Coarse Y Axis Grid", data.showCoarseYGrid, true);
  addRefProperty("Fine Y Axis Grid", data.showFineYGrid, true);
  addRefProperty("Second Y Axis Zero Line", data.showSecondYAxisZeroLine, true);
  addRefProperty("Coarse Second Y Axis Grid", data.showCoarseSecondYGrid, true);
  addRefProperty("Fine Second Y Axis Grid", data.showFineSecondYGrid, true);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addMultiPlotPreferences(cConfigData& data) {
  addPropertyWithExpander("Multi Plot", "");
  addRefProperty("Minimum Width", data.minimumPlotWidth, true);
  addRefProperty("Minimum Height", data.minimumPlotHeight, true);
  finishedExpander();
}

namespace {

// Flags of one selection vector; an element the vector lacks gets no row,
// since a row must stay inside its vector.
void configureGroupsFlags(wxTreeGridProperties& grid, const char* group, std::vector<bool>& flags, unsigned first,
                          unsigned last, std::string (*label)(unsigned)) {
  // The group is opened and closed even when the vector is too short for a row, so the nesting
  // stays balanced.
  grid.addPropertyWithExpander(group, "");
  // The bound last is included. With first 4, last 6 and a vector of six flags, rows appear for 4
  // and 5, and 6 is left out. The same i picks label and flag, so the label function must number
  // its texts as the vector does. The size is checked while building; a vector that shrinks later
  // needs the tree created anew.
  for (unsigned i = first; i <= last && i < flags.size(); ++i) grid.addBoolVectorProperty(label(i), flags, i, true);
  grid.finishedExpander();
}

}  // namespace

void wxZeruZarurereConfigureTreeGrid::addMeasurementPreferences(cConfigData& data) {
  std::string (*label)(unsigned) = &wxWaveMeasurementConfiguration::getMeasuredValuesAsString;
  addPropertyWithExpander("Measurement", "");
  // Three groups share one vector: 0 to 3, 4 to 6 and 7 to 9 cover ten flags without gap or
  // overlap. A flag at index 10 would need a range of its own or a larger upper bound to get a
  // row.
  configureGroupsFlags(*this, "Measured Cursor Values", data.measuredValuesEnabled, 0, 3, label);
  configureGroupsFlags(*this, "Measured Global Values", data.measuredValuesEnabled, 4, 6, label);
  configureGroupsFlags(*this, "Measured Local Values", data.measuredValuesEnabled, 7, 9, label);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addStatisticsPreferences(cConfigData& data) {
  std::string (*compared)(unsigned) = &wxWaveMeasurementConfiguration::getComparedValuesAsString;
  std::string (*generated)(unsigned) = &wxWaveMeasurementConfiguration::getGeneratedCurveAsString;
  addPropertyWithExpander("Statistics", "");
  // Two groups divide comparedValuesEnabled, 0 to 7 and 8 to 11, while the generated curves have a
  // vector of their own and count from 0 again.
  configureGroupsFlags(*this, "Compared Cursor Values", data.comparedValuesEnabled, 0, 7, compared);
  configureGroupsFlags(*this, "Compared Global Values", data.comparedValuesEnabled, 8, 11, compared);
  configureGroupsFlags(*this, "Generated Curves", data.generatedCurvesEnabled, 0, 5, generated);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addSpreadsheetPreferences(cConfigData& data) {
  addPropertyWithExpander("Spreadsheet", "");
  addFontProperty("Spreadsheet Font", data.spreadsheetFont);
  // Carries the same label as the row in "Plot Window" but edits another index, so spreadsheet and
  // plots can have different representations.
  addEnumProperty("Default Complex Curve Representation", mSpreadsheetComplexRepresentation, mComplexRepresentations,
                  true);
  addRefProperty("Split Complex Curves", data.spreadsheetSplitComplexCurves, true);
  addRefProperty("Invert Rows And Columns", data.spreadsheetInvertRowsAndColumns, true);
  addRefProperty("Floating Point Precision", data.spreadsheetPrecision, true);
  addPropertyWithExpander("1-dimensional Data", "");
  addRefProperty("Interpolate Missing Values", data.spreadsheetInterpolateMissingValues, true);
  addRefProperty("Sweep Values Relative Error", data.sweepValuesRelativeError, true);
  finishedExpander();
  addPropertyWithExpander("N-dimensional Data", "");
  addRefProperty("Accept Several Sweep Variables", data.spreadsheetAcceptSeveralSweepVariables, true);
  addRefProperty("Use Expanders", data.spreadsheetUseExpanders, true);
  addRefProperty("Expand by Default", data.spreadsheetExpandByDefault, true);
  addRefProperty("Repeat Values in Expander", data.spreadsheetRepeatValues, true);
  finishedExpander();
  // The call above closes "N-dimensional Data"; this one closes "Spreadsheet".
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addExeInfoToGrid(cConfigData& data) {
  addPropertyWithExpander("Executable", "");
  // The text is taken as it is now, so a path that changes later shows after the next create.
  addProperty("Executable File Location", data.executableFileLocation);
  addProperty("Configuration File Location", data.confFileLocation);
  addProperty("Log File Location", data.logFileLocation);
  finishedExpander();
}

void wxZeruZarurereConfigureTreeGrid::addGuiWidgetPreferences(cConfigData& data) {
  addPropertyWithExpander("Appearance", "");
  addEnumProperty("Toolbar Style", mToolbarStyle, mToolbarStyles, true);
  // copyBackToConf leaves this value alone, unlike the tool-bar style above, as the record is not
  // its source: create reads it from the system settings. The rows that follow edit the record
  // directly.
  addEnumProperty("Toolbar Button Style", mToolbarButtonStyle, mToolbarButtonStyles, true);
  addRefProperty("Enable Toolbar Resizing", data.sideBarSettings.enableToolbarResizing, true);
  addRefProperty("Use Notebook with Tabs", data.useNotebookWithTabs, true);
  addRefProperty("Show Browser Parameterization", data.showBrowserParameterization, true);
  addRefProperty("Enable Status Bar", data.enableStatusBar, true);
  finishedExpander();
}
