/*
 * Builds the preferences tree from the configuration record and moves the tree's own values in and
 * out of it. The order in create matters: createArrays fills the choice lists and, through
 * copyFromConf, the tree's own values, before rows are bound to them. Edits of record fields reach
 * the record directly, whereas curve styles, complex representations and the tool-bar style wait
 * for copyBackToConf. Choice rows work with list positions, so the order in which a list is filled
 * decides what a value means.
 */
#include "viewer/configuration/wxZeruZarurereConfigureTreeGrid.h"

#include "gui/framework/cOxSystemSettings.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "viewer/decorations/wxSinglePlotWidgetLegend.h"
#include "waveform/tables/cCsvParser.h"
#include "waveform/values/derivedCurveFunction.h"

using zeruZarurereConfiguration::cConfigData;
namespace dcf = ox3::derivedCurveFunction;

namespace {

// Hands out the record's own style object, not a copy, because copyBackToConf writes through the
// reference. family_default takes the default branch, as would a number outside the three
// families.
wxCurveStyle& configureTreeStyle(cConfigData& data, unsigned family) {
  switch (family) {
    case wxZeruZarurereConfigureTreeGrid::family_frequency: return data.frequencyCurveStyle;
    case wxZeruZarurereConfigureTreeGrid::family_matrix: return data.matrixCurveStyle;
    default: return data.defaultCurveStyle;
  }
}

// Puts text(i) at position i. Emptying the list first keeps a second create from appending the
// same choices again.
template <class F>
void configureTreeFill(std::vector<std::string>& list, unsigned count, F text) {
  list.clear();
  for (unsigned i = 0; i < count; ++i) list.push_back(text(i));
}

}  // namespace

wxZeruZarurereConfigureTreeGrid::wxZeruZarurereConfigureTreeGrid(gtkOxWidget* parent, cConfigData& data,
                                                                 wxZeruZarurereWidgetVirtual& callback)
    : wxTreeGridProperties(parent, data, *this), mData(data), mCallback(callback) {
  setWidgetLabel("wxZeruZarurereConfigureTreeGrid");
  create(data);
}

void wxZeruZarurereConfigureTreeGrid::create(cConfigData& data) {
  clear();
  enableLevelDependentSorting("", "");
  nbOfRowsForColWidth = 100000;
  columnLabels[0] = "Configuration";
  configuration.expandLevel = 0;
  createGrid(data);
  addExeInfoToGrid(data);
  // Read from the system settings, not from the record, and set before the "Appearance" group
  // binds a row to it. The value is taken even when that group is left out.
  mToolbarButtonStyle = systemSettings().toolBarButtonStyle;
  if (data.noCommandLineMode) addGuiWidgetPreferences(data);
  finishedAddingProperties();
}

void wxZeruZarurereConfigureTreeGrid::createGrid(cConfigData& data) {
  createArrays(data);
  // Must precede addControls, since addKeyBindings tests this value to decide which rows can be
  // edited.
  mCustomerSpecialization = static_cast<int>(data.customerSpecialization);
  addControls(data);
  addParser(data);
  addBrowser(data);
  addPlotWindow(data);
  addMultiPlotPreferences(data);
  addMeasurementPreferences(data);
  addSpreadsheetPreferences(data);
}

void wxZeruZarurereConfigureTreeGrid::createArrays(cConfigData& data) {
  configureTreeFill(mComplexRepresentations, dcf::get_nb_conversion_type_strings(), [](unsigned i) {
    dcf::complex_data_conversion_type code;
    return dcf::conversion_type_to_string(i, code);
  });
  const wxCurveStyle style;
  mLineStyles.clear();
  style.getLineStylesAsStrings(mLineStyles, true);
  mSymbols.clear();
  style.getSymbolsAsStrings(mSymbols, true);
  configureTreeFill(mLegendPlacements, singlePlotWidgetLegend::get_nb_legend_types(),
                    [](unsigned i) { return singlePlotWidgetLegend::get_legend_type_as_string(i); });
  configureTreeFill(mCursorStyles, 6, [](unsigned i) { return zeruZarurereConfiguration::ruler_style_to_string(i); });
  configureTreeFill(mBrowserSelectionModes, 3,
                    [](unsigned i) { return zeruZarurereConfiguration::browser_selection_type_to_string(i); });
  configureTreeFill(mBrowserParameterModes, 4,
                    [](unsigned i) { return zeruZarurereConfiguration::browser_parameter_type_to_string(i); });
  std::vector<std::string> separators;
  ox3::cCsvParser::getSeparatorTypeStringVector(separators);
  // Keeps the list at nine entries whatever the parser delivers: with seven separators, positions
  // 7 and 8 get empty text instead of a read past the end.
  configureTreeFill(mCsvSeparators, 9, [&](unsigned i) { return i < separators.size() ? separators[i] : ""; });
  configureTreeFill(mTimeZones, 4,
                    [](unsigned i) { return zeruZarurereConfiguration::time_zone_type_to_string(int(i)); });
  configureTreeFill(mBrowserColorizationModes, 3,
                    [](unsigned i) { return zeruZarurereConfiguration::browser_colorization_type_to_string(i); });
  configureTreeFill(mToolbarStyles, 5,
                    [](unsigned i) { return sidebarWidgetConfiguration::toolbar_style_type_to_string(i); });
  configureTreeFill(mToolbarButtonStyles, 2,
                    [](unsigned i) { return cOxSystemSettings::getSystemToolBarButtonStyleAsString(int(i)); });
  configureTreeFill(mDateFormats, 6, [](unsigned i) {
    return dcf::conversion_type_to_string(static_cast<dcf::double_data_conversion_type>(i));
  });
  copyFromConf(data);
}

void wxZeruZarurereConfigureTreeGrid::copyFromConf(cConfigData& data) {
  mPlotComplexRepresentation = 0;
  mSpreadsheetComplexRepresentation = 0;
  // Searches for the position whose code the record holds, as rows work with positions and the
  // record with codes. If position 2 reports the record's plot code, mPlotComplexRepresentation
  // becomes 2; without a match it keeps the 0 set above.
  for (unsigned i = 0; i < dcf::get_nb_conversion_type_strings(); ++i) {
    dcf::complex_data_conversion_type code;
    dcf::conversion_type_to_string(i, code);
    if (unsigned(code) == data.plotComplexRepresentation) mPlotComplexRepresentation = i;
    if (unsigned(code) == data.spreadsheetComplexRepresentation) mSpreadsheetComplexRepresentation = i;
  }
  for (unsigned family = 0; family < nb_families; ++family) {
    const wxCurveStyle& style = configureTreeStyle(data, family);
    mCurveStyles[family][real_line] = style.realLineStyle;
    mCurveStyles[family][real_symbol] = style.realSymbol;
    mCurveStyles[family][imag_line] = style.imagLineStyle;
    mCurveStyles[family][imag_symbol] = style.imagSymbol;
  }
  mToolbarStyle = data.sideBarSettings.toolbarStyle;
}

void wxZeruZarurereConfigureTreeGrid::copyBackToConf(cConfigData& data) {
  // Going from position to code needs no search. A record code that copyFromConf could not match
  // is replaced here by the code of position 0, unless the user has chosen another entry.
  dcf::complex_data_conversion_type code;
  dcf::conversion_type_to_string(mPlotComplexRepresentation, code);
  data.plotComplexRepresentation = unsigned(code);
  dcf::conversion_type_to_string(mSpreadsheetComplexRepresentation, code);
  data.spreadsheetComplexRepresentation = unsigned(code);
  for (unsigned family = 0; family < nb_families; ++family) {
    wxCurveStyle& style = configureTreeStyle(data, family);
    // The casts take the choice index as the enumerator's number, the way copyFromConf stored it,
    // so the style lists must be in enumerator order without gaps.
    style.realLineStyle = static_cast<curveStyle::line_style_type>(mCurveStyles[family][real_line]);
    style.realSymbol = static_cast<curveStyle::symbol_type>(mCurveStyles[family][real_symbol]);
    style.imagLineStyle = static_cast<curveStyle::line_style_type>(mCurveStyles[family][imag_line]);
    style.imagSymbol = static_cast<curveStyle::symbol_type>(mCurveStyles[family][imag_symbol]);
  }
  data.sideBarSettings.toolbarStyle = static_cast<sidebarWidgetConfiguration::toolbar_style>(mToolbarStyle);
  if (data.customerSpecialization != static_cast<unsigned>(mCustomerSpecialization))
    data.customerSpecialization = static_cast<unsigned>(mCustomerSpecialization);
}

void wxZeruZarurereConfigureTreeGrid::copyBackToConf() {
  copyBackToConf(mData);
  mData.computeTimeZoneOffset();
}

void wxZeruZarurereConfigureTreeGrid::configurationChanged() {
  // Rows already built keep the editability that addKeyBindings gave them; a changed
  // specialisation shows in the zoom keys after the next create.
  mCustomerSpecialization = static_cast<int>(mData.customerSpecialization);
}

void wxZeruZarurereConfigureTreeGrid::treeGridVirtualTextEditorShown(bool shown) {
  wxZeruZarurereAction action(false, shown ? 206u : 205u);
  mCallback.zeruZarurereVirtualCallBackAction(action);
}
