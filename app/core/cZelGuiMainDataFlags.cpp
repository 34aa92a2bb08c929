/*
 * Answers layout questions from the edition flags and the GUI style, and supplies the option
 * defaults, the settings file name and the column layout of the spreadsheet. The layout predicates
 * change nothing and are computed anew at each call, so a changed flag or style shows in the next
 * answer. Where a predicate reads both, it tests single-page mode or an edition first and lets
 * mGuiStyle decide what is left. Edition flags have to be set before setDefaults, which reads one
 * of them, and before getConfigFileName, which keeps its first result.
 */
#include "app/core/cZelGuiMainDataFlags.h"

#include <algorithm>

#include "base/cBaseInfoCommon.h"
#include "devices/zel/zelPageTypes.h"

namespace zelGuiMainData {

cFlags::cFlags() { initSpreadsheetColumns(); }

void cFlags::setDefaults() {
  mFlagAutoReconnect = false;
  mFlagNeverReconnect = false;
  mFlagShowWaveformsInNewPage = false;
  mFlagPlotCurrents = false;
  mFlagPlotTemperatures = false;
  mFlagPlotPowers = false;
  mFlagReserved = false;
  mFlagShowSymbols = false;
  mFlagPlotVoltages = true;
  mFlagConfirmWrites = true;
  // Has to follow the general defaults above, because it overrides two of them for this edition.
  if (mFlagUsedInQuarnZozZuzControl) {
    mFlagConfirmWrites = false;
    mFlagShowSymbols = true;
  }
  mGuiStyle = zel::style_reduced;
  mUnitImeasType1 = 0;
  mUnitIsetType1 = 0;
  mUnitImeas = 1;
  mUnitIset = 1;
  mFlagHideControlFlags = true;
  mViewerUserZoomTimeout = 20.0;
  mViewerAutoZoomInterval = 300.0;
  mFlagOptimizeFrequentMeasurements = true;
  mFlagShowIsoftColumns = false;
  mMaxMessages = 10000;
  mUpdateInterval = 500;
  mCommunicationLogFile.clear();
  initSpreadsheetColumns();
}

void cFlags::checkUpdateTimerInterval() {
  // The field is public and unchecked on assignment, so call this after setting it: 100 becomes
  // 500, 750 stays, 20000 becomes 10000.
  mUpdateInterval = std::clamp(mUpdateInterval, kMinUpdateInterval, kMaxUpdateInterval);
}

bool cFlags::checkUsesSingleDetailsPage() const {
  return mFlagUsedInQuarnZozZuzControl || mFlagUsedInSingleDeviceTuvoLvHv;
}

bool cFlags::checkIfReducedNotebookIsUsed() const {
  if (mFlagSinglePageMode) return true;
  // Must come before the style test: these editions also start with style_reduced from
  // setDefaults, which would answer true below.
  if (mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl || mFlagUsedInSingleDeviceTuvoLvHv)
    return false;
  return mGuiStyle == zel::style_reduced || mGuiStyle == zel::style_reduced_with_browser ||
         mGuiStyle == zel::style_single_page;
}

bool cFlags::checkIfDeviceSettingsAreShownInDialog() const {
  return checkIfReducedNotebookIsUsed();
}

bool cFlags::checkIfConnectionPageIsShownInDialog() const {
  return checkIfReducedNotebookIsUsed();
}

bool cFlags::checkIfStatusIsShowInExtraWindow() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInSingleDeviceTuvoLvHv)
    return false;
  return mGuiStyle != zel::style_single_page;
}

bool cFlags::checkShowNavigationButtons() const { return false; }

bool cFlags::checkIsSinglePageMode() const { return mFlagSinglePageMode || mGuiStyle == zel::style_single_page; }

bool cFlags::checkIfMainToolbarIsUsed() const {
  if (mFlagSinglePageMode) return false;
  if (mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl || mFlagUsedInSingleDeviceTuvoLvHv)
    return true;
  return mGuiStyle != zel::style_single_page;
}

bool cFlags::checkIfBrowserIsUsed() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl)
    return false;
  // Has to precede the style test, since the default style_reduced would otherwise take the
  // browser away from this edition.
  if (mFlagUsedInSingleDeviceTuvoLvHv) return true;
  return mGuiStyle != zel::style_reduced && mGuiStyle != zel::style_single_page;
}

bool cFlags::checkIfWaveformViewerIsUsed() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl ||
      mFlagUsedInSingleDeviceTuvoLvHv)
    return false;
  return mGuiStyle != zel::style_reduced && mGuiStyle != zel::style_reduced_with_browser &&
         mGuiStyle != zel::style_single_page;
}

bool cFlags::checkIfOnlyOverviewIsUsed() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInSingleDeviceTuvoLvHv)
    return true;
  return mGuiStyle == zel::style_reduced || mGuiStyle == zel::style_single_page;
}

bool cFlags::checkToolbarIsShowInDetailsPages() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl ||
      mFlagUsedInSingleDeviceTuvoLvHv)
    return true;
  // Compares the numeric order of the styles, so inserting or renumbering a style constant changes
  // this answer.
  return mGuiStyle > zel::style_reduced_with_browser;
}

bool cFlags::checkIfTopPanelIsUsed() const {
  if (mFlagSinglePageMode || mFlagUsedInQuarnZozZuzControl || mFlagUsedInVorlekControl ||
      mFlagUsedInSingleDeviceTuvoLvHv)
    return false;
  return mGuiStyle != zel::style_single_page;
}

bool cFlags::checkIfStatusFlagsAreShownInDetailsPage() const {
  // The order decides when several flags are set: this edition wins over the next one, and both
  // win over single-page mode.
  if (mFlagUsedInQuarnZozZuzControl) return true;
  if (mFlagUsedInSingleDeviceTuvoLvHv) return false;
  return mFlagSinglePageMode || mGuiStyle == zel::style_single_page;
}

std::string cFlags::getEditionName() const {
  if (mFlagUsedInMpodDataLogger) return "data_logger";
  if (mFlagUsedInQuarnZozZuzControl) return "quarn_zoz_zuz_control";
  if (mFlagUsedInSingleDeviceTuvoLvHv) return "tuvo_lv_hv";
  if (mFlagUsedInVorlekControl) return "vorlek_amp_control";
  return "hv_control";
}

// Kept in step with getEditionName by hand: a new edition needs its name in both. The list is
// built at the first call and lives until the program ends, so the returned reference stays valid.
const std::vector<std::string>& cFlags::editionNames() {
  static const std::vector<std::string> names = {"data_logger", "quarn_zoz_zuz_control", "tuvo_lv_hv",
                                                 "vorlek_amp_control", "hv_control"};
  return names;
}

std::string cFlags::getConfigFileName() {
  // An empty name means not yet computed. A name assigned beforehand is returned as it is, and
  // clearing it makes the next call compute it again, for example with a file part of
  // "hv_control_conf.db".
  if (mConfigFileName.empty()) {
    const std::string edition = getEditionName();
    const std::string maker = mFlagUsedInQuarnZozZuzControl ? "quarn-hv" : "Marnel";
    mConfigFileName = ox3::getConfigFileDirImpl(std::string(), maker, edition) + settingsFileOf(edition);
  }
  return mConfigFileName;
}

void cFlags::initSpreadsheetColumns() {
  // Runs from the constructor and again from setDefaults; without the clear, the second run would
  // leave 26 entries instead of 13.
  mSpreadsheetColumnOrder.clear();
  mSpreadsheetColumnOrder.reserve(kSpreadsheetColumns);
  for (int32_t column = 0; column < static_cast<int32_t>(kSpreadsheetColumns); ++column)
    mSpreadsheetColumnOrder.push_back(column);
  mSpreadsheetColumnVisible.assign(kSpreadsheetColumns, true);
  // These indexes are not range-checked, so they have to stay below kSpreadsheetColumns.
  for (size_t hidden : {7, 8, 10, 11}) mSpreadsheetColumnVisible[hidden] = false;
}

// The cast checks no range: a number outside the enumeration reaches the mapping function
// unchanged.
ox3::deviceProperty::property_type cFlags::getSpeadsheetColumnType(unsigned columnType) const {
  return zel::spreadsheet_column_type_to_device_property_type(
      static_cast<zel::spreadsheet_column_type>(columnType));
}

std::string cFlags::getSpeadsheetColumnLabel(unsigned columnType) const {
  return ox3::cDeviceProperty::getTypeAsShortString(getSpeadsheetColumnType(columnType));
}

}  // namespace zelGuiMainData
