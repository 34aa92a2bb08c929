#include "app/pages/cZelConfigureTreeGrid.h"

#include <algorithm>
#include <utility>

#include "app/core/cZelGuiMainData.h"
#include "devices/zel/zelPageTypes.h"

namespace {

std::string editionTitle(const zelGuiMainData::cFlags& options) {
  if (options.mFlagUsedInMpodDataLogger) return "Marnel - Data Logger";
  if (options.mFlagUsedInQuarnZozZuzControl) return "quarn ZOZ/ZUZ Control";
  if (options.mFlagUsedInSingleDeviceTuvoLvHv) return "Marnel - Tuvo LV | HV";
  if (options.mFlagUsedInVorlekControl) return "Vorlek Amplifier Control";
  return "Marnel - Tuvo";
}

}  // namespace

cZelConfigureTreeGrid::cZelConfigureTreeGrid(gtkOxWidget* parent, wxTreeGridPropertiesConfiguration& configuration,
                                             const zelGuiMainData::cFlags& options, cZelVirtual& owner)
    : wxTreeGridProperties(parent, configuration, *this), mOptions(options), mOwner(owner) {
  setWidgetLabel("cZelConfigureTreeGrid");
  for (unsigned style = 0; style < 4; ++style) mStyles.push_back(zel::gui_style_to_string(style));
  enableLevelDependentSorting("", "");
  columnLabels[0] = editionTitle(mOptions) + " Configuration";
  mConfigurationFile = mOptions.mConfigFileName;
  createGrid();
}

void cZelConfigureTreeGrid::createGrid() {
  zelGuiMainData::cFlags& o = mOptions;
  const bool quarn = o.mFlagUsedInQuarnZozZuzControl;
  // The data logger and the HV control: none of the single-purpose editions.
  const bool general = !quarn && !o.mFlagUsedInSingleDeviceTuvoLvHv && !o.mFlagUsedInVorlekControl;

  addRefProperty("Software version", mSoftwareVersion, false);
  addRefProperty("Configuration File", mConfigurationFile, false);

  addPropertyWithExpander("Startup", "");
  mAutoReconnectEntry = static_cast<unsigned>(entries.size());
  addRefProperty("Automatically reconnect on startup", o.mFlagAutoReconnect, true);
  mNeverReconnectEntry = static_cast<unsigned>(entries.size());
  addRefProperty("Never reconnect on startup", o.mFlagNeverReconnect, true);
  finishedExpander();

  if (general) {
    addPropertyWithExpander("User Interface", "");
    addEnumProperty("Style", o.mGuiStyle, mStyles, true);
    finishedExpander();
  }

  addPropertyWithExpander("Preferred Units", "");
  addEnumProperty("Unit for Iset", o.mUnitIset, mUnits, true);
  addEnumProperty("Unit for Imeas", o.mUnitImeas, mUnits, true);
  finishedExpander();

  addPropertyWithExpander("Behavior", "");
  addRefProperty("Show confirm dialog when writing", o.mFlagConfirmWrites, true);
  finishedExpander();

  if (o.mSpreadsheetColumnVisible.size() < zelGuiMainData::cFlags::kSpreadsheetColumns ||
      o.mSpreadsheetColumnOrder.size() < zelGuiMainData::cFlags::kSpreadsheetColumns)
    o.initSpreadsheetColumns();
  addPropertyWithExpander("Channel List Columns", "");
  mFirstColumnEntry = static_cast<unsigned>(entries.size());
  for (unsigned position = 0; position < zelGuiMainData::cFlags::kSpreadsheetColumns; ++position)
    addBoolVectorProperty(
        o.getSpeadsheetColumnLabel(static_cast<unsigned>(o.mSpreadsheetColumnOrder[position])),
        o.mSpreadsheetColumnVisible, position, true);
  mEndColumnEntry = static_cast<unsigned>(entries.size());
  finishedExpander();

  addPropertyWithExpander("Waveform Viewer", "");
  if (general) {
    addRefProperty("Show waveforms in newly created page", o.mFlagShowWaveformsInNewPage, true);
    addRefProperty("Show voltages in plot", o.mFlagPlotVoltages, true);
    addRefProperty("Show currents in plot", o.mFlagPlotCurrents, true);
  }
  addRefProperty("Waveform viewer user zoom timeout [s]", o.mViewerUserZoomTimeout, true);
  addRefProperty("Waveform viewer automatic zoom x-axis interval [s]", o.mViewerAutoZoomInterval, true);
  addRefProperty("Show symbols on curve points", o.mFlagShowSymbols, true);
  finishedExpander();

  if (quarn) {
    addPropertyWithExpander("ZUZ/ZOZ", "");
    addRefProperty("Optimize for frequent measurements", o.mFlagOptimizeFrequentMeasurements, true);
    addRefProperty("Show Isoft columns for ZUZ devices", o.mFlagShowIsoftColumns, true);
    finishedExpander();
  }

  addPropertyWithExpander("Debug", "");
  addWriteFileNameOrEmptyProperty("Communication Log File", o.mCommunicationLogFile);
  finishedExpander();

  finishedAddingProperties();
  enableOrDisableProperties();
}

unsigned cZelConfigureTreeGrid::findEntry(const std::string& label) const {
  for (unsigned row = 0; row < entries.size(); ++row)
    if (entries[row].name == label) return row;
  return static_cast<unsigned>(entries.size());
}

void cZelConfigureTreeGrid::enableOrDisableProperties() {
  enableEntry(mAutoReconnectEntry, !mOptions.mFlagNeverReconnect);
  enableEntry(mNeverReconnectEntry, !mOptions.mFlagAutoReconnect);
  // A ticked column the devices give no values for is not in the channel
  // list: its entry says so by being unavailable.
  const std::vector<int32_t>& without = mOptions.mSpreadsheetColumnsWithoutValues;
  for (unsigned row = mFirstColumnEntry; row < mEndColumnEntry; ++row) {
    const unsigned position = row - mFirstColumnEntry;
    if (position >= mOptions.mSpreadsheetColumnOrder.size() || position >= mOptions.mSpreadsheetColumnVisible.size())
      continue;
    const int32_t type = mOptions.mSpreadsheetColumnOrder[position];
    const bool missing = std::find(without.begin(), without.end(), type) != without.end();
    enableEntry(row, !(mOptions.mSpreadsheetColumnVisible[position] && missing));
  }
}

void cZelConfigureTreeGrid::initSpreadsheetColumnLabels() {
  for (unsigned row = mFirstColumnEntry; row < mEndColumnEntry; ++row) {
    const unsigned position = row - mFirstColumnEntry;
    if (position < mOptions.mSpreadsheetColumnOrder.size())
      entries[row].name =
          mOptions.getSpeadsheetColumnLabel(static_cast<unsigned>(mOptions.mSpreadsheetColumnOrder[position]));
  }
  redraw(true, true);
}

void cZelConfigureTreeGrid::getMainData(cZelGuiMainData& data) {
  hideTextEditor();
  static_cast<zelGuiMainData::cFlags&>(data) = mOptions;
  data.checkUpdateTimerInterval();
  data.mFlagOptionsChanged = true;
  ox3::cZelCurveData& store = data.getCurveData();
  store.lockAndSetFlagOptionOptimizeForFrequentMeasurements(mOptions.mFlagOptimizeFrequentMeasurements);
  store.lockAndSetFlagOptionShowIsoftColumns(mOptions.mFlagShowIsoftColumns);
}

void cZelConfigureTreeGrid::setMainData(const zelGuiMainData::cFlags& options) {
  hideTextEditor();
  mOptions = options;
  // A record with short column lists would leave column entries bound past
  // the end of the visibility list.
  if (mOptions.mSpreadsheetColumnVisible.size() < zelGuiMainData::cFlags::kSpreadsheetColumns ||
      mOptions.mSpreadsheetColumnOrder.size() < zelGuiMainData::cFlags::kSpreadsheetColumns)
    mOptions.initSpreadsheetColumns();
  enableOrDisableProperties();
  initSpreadsheetColumnLabels();
  dataChanged(false, true);
}

void cZelConfigureTreeGrid::setToDefaults() {
  hideTextEditor();
  mOptions.setDefaults();
  enableOrDisableProperties();
  dataChanged(false, true);
  initSpreadsheetColumnLabels();
}

void cZelConfigureTreeGrid::moveItemUp() { moveItem(-1); }
void cZelConfigureTreeGrid::moveItemDown() { moveItem(1); }

void cZelConfigureTreeGrid::moveItem(int step) {
  if (!isColumnEntry(mSelectedEntry)) return;
  const unsigned target = static_cast<unsigned>(static_cast<int>(mSelectedEntry) + step);
  if (!isColumnEntry(target)) return;
  const unsigned from = mSelectedEntry - mFirstColumnEntry, to = target - mFirstColumnEntry;
  std::swap(mOptions.mSpreadsheetColumnOrder[from], mOptions.mSpreadsheetColumnOrder[to]);
  std::vector<bool>& visible = mOptions.mSpreadsheetColumnVisible;
  const bool shown = visible[from];
  visible[from] = visible[to];
  visible[to] = shown;
  for (const unsigned position : {from, to})
    entries[mFirstColumnEntry + position].name =
        mOptions.getSpeadsheetColumnLabel(static_cast<unsigned>(mOptions.mSpreadsheetColumnOrder[position]));
  enableOrDisableProperties();
  mOwner.zelVirtualCallBack(zel::act_configuration_selection_changed);
  selectRow(target, true);
  redraw(true, true);
}

void cZelConfigureTreeGrid::reportMovability() {
  const bool column = isColumnEntry(mSelectedEntry);
  cZelAction movability(zel::act_configuration_column_movability,
                        column && mSelectedEntry != mFirstColumnEntry ? 1 : 0,
                        column && mSelectedEntry + 1 != mEndColumnEntry ? 1 : 0);
  mOwner.zelVirtualCallBack(movability);
}

void cZelConfigureTreeGrid::treeGridVirtualRowSelected(unsigned row, bool) {
  mSelectedEntry = row;
  reportMovability();
}

void cZelConfigureTreeGrid::treeGridVirtualRowDeselected(unsigned, bool) {
  mSelectedEntry = 0;
  reportMovability();
}

void cZelConfigureTreeGrid::treeGridVirtualElementSelected(unsigned, unsigned row, bool flag) {
  treeGridVirtualRowSelected(row, flag);
}

void cZelConfigureTreeGrid::treeGridVirtualElementDeselected(unsigned, unsigned row, bool flag) {
  treeGridVirtualRowDeselected(row, flag);
}

void cZelConfigureTreeGrid::treeGridPropertiesVirtualValueHasChanged() {
  enableOrDisableProperties();
  mOwner.zelVirtualCallBack(zel::act_configuration_selection_changed);
}
