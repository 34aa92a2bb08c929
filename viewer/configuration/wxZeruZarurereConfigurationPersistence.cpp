// The viewer configuration in its settings-store file: entry 3 the main
// record, 36 the post-processing record, 37 the browser record; only the
// first entry of each type is read or rewritten.
#include <sys/stat.h>

#include <exception>
#include <list>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cBaseInfoCommon.h"
#include "base/cExceptions.h"
#include "base/files/cOxFilePath.h"
#include "base/settings/cDataBaseContents.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsRecordItems.h"
#include "base/settings/settingsSaveFailure.h"
#include "viewer/configuration/configurationFields.h"
#include "viewer/configuration/recentFilesOrder.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

namespace db = ox3::sqliteDataBaseInterface;

// The keys of the store's records of one type, in the contents' order.
std::vector<unsigned long long> persistenceKeys(ox3::cDataBaseInterface& store, unsigned type) {
  std::vector<unsigned long long> keys;
  if (const ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents()) {
    const ox3::cDataBaseContents copy = *contents;
    copy.getEntriesForType(static_cast<int>(type), keys);
  }
  return keys;
}

// Writes the record over the first entry of its type or under a new key,
// and the table of contents with it, so that a record counts as saved only
// once the file lists it.
void persistenceWrite(ox3::cDataBaseInterface& store, unsigned type, const ox3::cDataBaseSerializer& record) {
  const std::vector<unsigned long long> keys = persistenceKeys(store, type);
  const unsigned long long key = keys.empty() ? store.getNewPrimaryKey() : keys.front();
  store.putToDb(key, record, db::tablePermData);
  store.getDataBaseInterfaceContents()->addEntry(key, static_cast<ox3::dataBaseContentsTypes::dbEntryType>(type));
  store.putDataBaseInterfaceContents();
}

// The record of the type the file holds now; empty when it holds none.
std::string persistenceHeld(ox3::cDataBaseInterface& store, unsigned type) {
  const std::vector<unsigned long long> keys = persistenceKeys(store, type);
  if (keys.empty()) return std::string();
  ox3::cDataBaseSerializer held;
  store.getFromDb(keys.front(), held, db::tablePermData);
  return held.getBufferAsString();
}

// The record to save: this copy's changes since started laid over the
// record the file holds (held); the copy's own record when the file holds
// none or the records cannot be laid over each other.
std::string persistenceMerged(const std::string& started, const std::string& mine, const std::string& held) {
  std::string merged;
  if (held.empty() || started.empty() || !ox3::settingsRecordItems::merge(started, mine, held, merged)) return mine;
  return merged;
}

// Where the main record keeps "Recently Opened": the limit and the list are
// its second and third fields (serializedeserializeGeneralFields), the
// times of use the field before the last of this build's record, the
// separator tables are read with (serializedeserializeReaderSeparator).
constexpr size_t kMaxRecentFilesItem = 1;
constexpr size_t kRecentFilesItem = 2;
constexpr size_t kItemsAfterRecentFileUses = 1;

// The value of one item of a record; false when the item is not one value
// of that type.
template <class T>
bool persistenceItemValue(std::string_view item, T& value) {
  try {
    ox3::cDataBaseSerializer reader;
    reader.setBufferString(std::string(item));
    reader.serializing = false;
    reader.deser(value);
    return reader.unreadSize() == 0;
  } catch (const std::exception&) {
    return false;
  }
}

template <class T>
std::string persistenceItemBytes(const T& value) {
  ox3::cDataBaseSerializer writer;
  writer.ser(value);
  return writer.getBufferAsString();
}

// The step done on the recent files of a main record whose times of use are
// its item usesItem. A record without them (an older build's) or whose
// items do not read as recent files stays as it is.
using cRecentFilesStep = void (*)(std::list<std::string>&, std::vector<std::string>&, int);
void persistenceRecentFiles(std::string& record, size_t usesItem, cRecentFilesStep step) {
  std::vector<std::string_view> items;
  int limit = 0;
  std::list<std::string> files;
  std::vector<std::string> uses;
  if (usesItem <= kRecentFilesItem || !ox3::settingsRecordItems::split(record, items) || items.size() <= usesItem ||
      !persistenceItemValue(items[kMaxRecentFilesItem], limit) ||
      !persistenceItemValue(items[kRecentFilesItem], files) || !persistenceItemValue(items[usesItem], uses))
    return;
  step(files, uses, limit);
  std::string stepped;
  for (size_t i = 0; i < items.size(); ++i)
    stepped += i == kRecentFilesItem ? persistenceItemBytes(files)
               : i == usesItem       ? persistenceItemBytes(uses)
                                     : std::string(items[i]);
  record = std::move(stepped);
}

// The main record laid over held as persistenceMerged does, "Recently
// Opened" of both in the order of use. The list held keeps its own order
// first (an older build may have written it), so that the times decide
// only where the two lists were laid over each other; the merged list is
// trimmed to its limit.
std::string persistenceMergedMain(const std::string& started, const std::string& mine, std::string held) {
  std::vector<std::string_view> items;
  const size_t usesItem = ox3::settingsRecordItems::split(mine, items) && items.size() > kItemsAfterRecentFileUses
                             ? items.size() - 1 - kItemsAfterRecentFileUses
                             : 0;
  persistenceRecentFiles(held, usesItem, recentFilesOrder::keepListOrder);
  std::string merged = persistenceMerged(started, mine, held);
  persistenceRecentFiles(merged, usesItem, recentFilesOrder::orderByUse);
  return merged;
}

// One write transaction around reading the file's records and writing the
// merged ones, so that no other copy saves between the two; rolled back
// unless committed, leaving the file as it was.
class cPersistenceTransaction {
 public:
  // The store waits a while for another copy's save in progress.
  explicit cPersistenceTransaction(ox3::cDataBaseInterface& store) : store_(store) {
    if (!store_.executeQuery("BEGIN IMMEDIATE;"))
      throw ox3::cSqliteDataBaseException("the file is being saved by another program");
  }
  ~cPersistenceTransaction() {
    if (open_) store_.executeQuery("ROLLBACK;");
  }
  cPersistenceTransaction(const cPersistenceTransaction&) = delete;
  cPersistenceTransaction& operator=(const cPersistenceTransaction&) = delete;

  // The table of contents goes in with the records; the close after the
  // commit, outside the transaction, writes nothing more.
  void commit() {
    store_.putDataBaseInterfaceContents();
    if (!store_.executeQuery("COMMIT;")) throw ox3::cSqliteDataBaseException(store_.lastFailure());
    open_ = false;
    store_.contents.contentsChanged = false;
  }

 private:
  ox3::cDataBaseInterface& store_;
  bool open_ = true;
};

// The record of one serialisation, as bytes.
template <class Record>
std::string persistenceBytes(Record& record) {
  ox3::cDataBaseSerializer bytes;
  record.serialize(bytes);
  return bytes.getBufferAsString();
}

// The first record of the type, ready for reading.
void persistenceRead(ox3::cDataBaseInterface& store, unsigned long long key, ox3::cDataBaseSerializer& record) {
  store.getFromDb(key, record, db::tablePermData);
  if (record.size() == 0) throw ox3::cSqliteDataBaseException("Failed to access database for reading.");
  record.serializing = false;
}

// The origin numbers that files store for the programs that share fonts,
// each with its group; any other origin is in no group (0).
const std::pair<unsigned, int> persistenceOriginGroups[] = {
    {3, 1}, {9, 1}, {4, 2}, {7, 2}, {6, 3}, {8, 3},
};

int persistenceOriginGroup(unsigned origin) {
  for (const auto& [member, group] : persistenceOriginGroups)
    if (member == origin) return group;
  return 0;
}

// A field whose type is an enumeration, stored as unsigned.
template <class E>
void persistenceEnumField(ox3::cDataBaseSerializer& s, E& value) {
  unsigned stored = unsigned(value);
  configurationFields::field(s, stored);
  value = E(stored);
}

}  // namespace

// The stored order of the main record's fields: every step below keeps
// its fields in the order files hold them.
void wxZeruZarurereConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  serializedeserializeGeneralFields(s);
  serializedeserializeExportFields(s);
  serializedeserializePlotAndParserFields(s);
  wxExplorerConfigurationBasic::serializedeserialize(s);
  defaultCurveStyle.serializedeserialize(s);
  frequencyCurveStyle.serializedeserialize(s);
  matrixCurveStyle.serializedeserialize(s);
  digitalCurveStyle.serializedeserialize(s);
  mainPartRead = true;
  wxWaveMeasurementConfiguration::serializedeserialize(s);
  wxZeruZarurerePostProcessConfiguration::serializedeserialize(s);
  wxWaveformCalculatorConfiguration::serializedeserialize(s);
  serializedeserializeSpreadsheetAndBrowserFields(s);
  serializedeserializeFormatFields(s);
  // Last, and absent from what older builds wrote.
  if (s.serializing || s.unreadSize() != 0) configurationFields::field(s, recentFileUses);
  serializedeserializeReaderSeparator(s);
}

void wxZeruZarurereConfiguration::serializedeserializeGeneralFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, autoReloadInterval);
  field(s, maxRecentFiles);
  field(s, recentFiles);
  field(s, lastDirectory);
  field(s, lastCommandFileDirectory);
  field(s, lastExportAsImageDirectory);
  field(s, keyBindings);
  field(s, highlightLineWidthIncrease);
  field(s, symbolSize);
  field(s, scrollStep);
  field(s, legendPosition);
  field(s, showToolTips);
  for (bool* flag : {&showXAxisZeroLine, &showCoarseXGrid, &showFineXGrid, &showYAxisZeroLine, &showCoarseYGrid,
                     &showFineYGrid, &showSecondYAxisZeroLine, &showCoarseSecondYGrid, &showFineSecondYGrid,
                     &useHighlightColor, &persistedFlagA, &persistedFlagB, &snapToExistingXValues,
                     &zoomOutWithZoomBox, &measureDifferences})
    field(s, *flag);
  persistenceEnumField(s, rulerStyle);
  field(s, normalizeValues);
  field(s, zoomFactor);
  field(s, gridColor);
  field(s, axisColor);
  field(s, highlightColor);
  for (std::string* font : {&browserFont, &legendFont, &axisFont, &spreadsheetFont, &annotationFont, &spareFont})
    field(s, *font);
}

void wxZeruZarurereConfiguration::serializedeserializeExportFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, exportSelection);
  field(s, exportFileName);
  field(s, exportSeparator);
  field(s, exportTextDelimiter);
  field(s, exportInterpolate);
  field(s, exportSpareNumber);
  for (bool* flag : {&exportOnlyInterval, &exportOnlySelected, &exportOnlyHighlighted, &exportOnlyVisible,
                     &exportInvertRowsAndColumns, &plotExportInvertRowsAndColumns, &exportCommaDecimalSeparator})
    field(s, *flag);
  field(s, exportPrecision);
  field(s, exportSweepValuesRelativeError);
  field(s, exportTimeScale);
  field(s, exportLogicZeroLevel);
  field(s, exportLogicOneLevel);
  field(s, exportLogicRiseFallTime);
}

void wxZeruZarurereConfiguration::serializedeserializePlotAndParserFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, plotComplexRepresentation);
  field(s, persistedFlagC);
  field(s, parserConvertToFloat);
  field(s, parserOptionFlag);
  field(s, minimumPlotWidth);
  field(s, minimumPlotHeight);
  field(s, logFileLocation);
}

void wxZeruZarurereConfiguration::serializedeserializeSpreadsheetAndBrowserFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, messageVisibilityInterval);
  field(s, unzoomWhenCurveIsAdded);
  field(s, activateOnMouseEnter);
  field(s, sweepValuesRelativeError);
  field(s, spreadsheetAcceptSeveralSweepVariables);
  field(s, spreadsheetComplexRepresentation);
  for (bool* flag : {&spreadsheetUseExpanders, &spreadsheetExpandByDefault, &spreadsheetSplitComplexCurves})
    field(s, *flag);
  field(s, spreadsheetPrecision);
  for (bool* flag : {&spreadsheetInvertRowsAndColumns, &spreadsheetRepeatValues,
                     &spreadsheetInterpolateMissingValues, &measurementsInvertGrid,
                     &eyeDiagramMeasurementsInvertGrid, &statisticsInvertGrid, &browserHighlightSelectedCurves})
    field(s, *flag);
  field(s, browserSelectHighlightedCurves);
  field(s, browserFullHierarchicalNames);
  persistenceEnumField(s, browserParameterKind);
  field(s, browserGenerateXmlForDragAndDrop);
}

void wxZeruZarurereConfiguration::serializedeserializeFormatFields(ox3::cDataBaseSerializer& s) {
  using configurationFields::field;
  field(s, storedOriginNumber);
  field(s, sideBarWidth);
  field(s, commaDecimalSeparatorForDragAndDrop);
  field(s, csvSeparatorKind);
  field(s, useScaleFactorsInAnnotations);
  field(s, dateFormat);
  field(s, timeZoneType);
  field(s, utcOffset);
  field(s, browserColorization);
  field(s, colorizedLineWidthIncrease);
  field(s, matlabCompressed);
  field(s, matlabDoublePrecision);
  field(s, matlabCurveNamesVariable);
  field(s, matlabCurveUnitsVariable);
  field(s, matlabCurveDataVariable);
}

void wxZeruZarurereConfiguration::serializedeserializeReaderSeparator(ox3::cDataBaseSerializer& s) {
  if (s.serializing || s.unreadSize() != 0)
    configurationFields::field(s, csvSeparatorKind);
  else
    csvSeparatorKind = ox3::csvParser::sep_automatic;
}

void wxZeruZarurereConfiguration::serialize(ox3::cDataBaseSerializer& s) {
  s.serializing = true;
  storedOriginNumber = programOriginNumber;
  serializedeserialize(s);
}

void wxZeruZarurereConfiguration::deserialize(ox3::cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
  loadedOriginNumber = storedOriginNumber;
  adjustForCustomerSpecializationType();
}

bool wxZeruZarurereConfiguration::saveToConfig(ox3::cOxLogger& logger) {
  const bool mainChanged = wxExplorerConfigurationBasic::mFlagChanged || mFlagWindowChanged ||
                           wxWaveformCalculatorConfiguration::mFlagChanged;
  if (!mainChanged && !recordChanged && !browserConfiguration.mFlagToBeSaved) return false;
  const std::string path = confFileLocation;
  ox3::cDataBaseInterface store;
  // Flags and started records change only once the whole save is in.
  std::string main, post, browser;
  try {
    store.open(path, db::flagReadWriteMakePath);
    // The viewer's settings name the user's files and folders: readable by
    // their owner only, also a file an earlier run left readable to all;
    // set on the file the store opened, not on what its name holds by then.
    store.setFileMode(S_IRUSR | S_IWUSR);
    cPersistenceTransaction transaction(store);
    const auto save = [&](unsigned type, const std::string& started, const std::string& mine) {
      const std::string held = persistenceHeld(store, type);
      ox3::cDataBaseSerializer record;
      record.setBufferString(type == getDbType() ? persistenceMergedMain(started, mine, held)
                                                 : persistenceMerged(started, mine, held));
      persistenceWrite(store, type, record);
    };
    if (mainChanged) {
      main = persistenceBytes(*this);
      save(getDbType(), startedMainRecord, main);
    }
    if (recordChanged) {
      post = persistenceBytes(static_cast<wxZeruZarurerePostProcessConfiguration&>(*this));
      save(wxZeruZarurerePostProcessConfiguration::getDbType(), startedPostProcessRecord, post);
    }
    if (browserConfiguration.mFlagToBeSaved) {
      browser = persistenceBytes(browserConfiguration);
      save(browserConfiguration.getDbType(), startedBrowserRecord, browser);
    }
    transaction.commit();
    store.close();
  } catch (const std::exception& error) {
    saveFailureWarning.failed(logger, path, ox3::settingsSaveFailure::reasonOf(store, error));
    return false;
  }
  saveFailureWarning.succeeded();
  if (mainChanged) {
    startedMainRecord = main;
    setFlagConfigChanged(false);
    logger.noclMsg("Saved configuration to " + path + ".");
  }
  if (recordChanged) {
    startedPostProcessRecord = post;
    recordChanged = false;
    logger.noclMsg("Saved post process configuration to " + path + ".");
  }
  if (browserConfiguration.mFlagToBeSaved) {
    startedBrowserRecord = browser;
    browserConfiguration.mFlagToBeSaved = false;
    logger.noclMsg("Saved browser configuration to " + path + ".");
  }
  return mainChanged;
}

bool wxZeruZarurereConfiguration::checkChangedSinceNoted() {
  if (startedMainRecord.empty()) return true;
  return persistenceBytes(*this) != startedMainRecord ||
         persistenceBytes(static_cast<wxZeruZarurerePostProcessConfiguration&>(*this)) != startedPostProcessRecord ||
         persistenceBytes(browserConfiguration) != startedBrowserRecord;
}

void wxZeruZarurereConfiguration::noteStartedRecords() {
  startedMainRecord = persistenceBytes(*this);
  startedPostProcessRecord = persistenceBytes(static_cast<wxZeruZarurerePostProcessConfiguration&>(*this));
  startedBrowserRecord = persistenceBytes(browserConfiguration);
}

bool wxZeruZarurereConfiguration::checkConfigLoadedOrDefinitelyFailed() const {
  return confLoaded || loadAttempts >= 10 || (loadAttempts != 0 && !confFileExisted);
}

void wxZeruZarurereConfiguration::resetFlagsForLoadingConfig() {
  confLoaded = false;
  confFileExisted = false;
  loadAttempts = 0;
}

void wxZeruZarurereConfiguration::setIncompatibleValuesToDefault() {
  const int group = persistenceOriginGroup(programOriginNumber);
  if (programOriginNumber != loadedOriginNumber &&
      (group == 0 || group != persistenceOriginGroup(loadedOriginNumber)))
    setDefaultFonts();
  digitalCurveStyle.realLineStyle = curveStyle::solid_line;
  digitalCurveStyle.imagLineStyle = curveStyle::solid_line;
}

bool wxZeruZarurereConfiguration::loadFromConfig(ox3::cOxLogger& logger) {
  if (confLoaded || loadAttempts >= 10 || (loadAttempts != 0 && !confFileExisted)) return false;
  // A later attempt comes after this copy ran a while: what it changed
  // since its start (a file it opened, an option set) is laid over what the
  // attempt reads, as its save lays it over the file.
  const bool later = loadAttempts != 0;
  const cPersistedRecords started{startedMainRecord, startedPostProcessRecord, startedBrowserRecord};
  const cPersistedRecords mine = later ? currentRecords() : cPersistedRecords{};
  readRecords(logger);
  if (!confLoaded && loadAttempts == 0) confFileExisted = ox3::cOxFilePath(confFileLocation).exists();
  removeNonExistingLastOpened();
  // An older build may have stored the list: its order stands.
  recentFilesOrder::keepListOrder(recentFiles, recentFileUses, maxRecentFiles);
  noteStartedRecords();
  if (later) layOverLoaded(started, mine, logger);
  ++loadAttempts;
  return true;
}

void wxZeruZarurereConfiguration::readRecords(ox3::cOxLogger& logger) {
  const std::string path = confFileLocation;
  // The defaults reset it, but a specialization chosen before loading
  // holds for the loaded bindings, zoom-box colour and directory.
  const unsigned specialization = customerSpecialization;
  const auto restoreDefaults = [&] {
    setDefaults();
    customerSpecialization = specialization;
  };
  loadFailure.clear();
  ox3::cDataBaseInterface store;
  try {
    store.open(path, db::flagReadOnly);
    const std::vector<unsigned long long> mainKeys = persistenceKeys(store, getDbType());
    const std::vector<unsigned long long> postKeys =
        persistenceKeys(store, wxZeruZarurerePostProcessConfiguration::getDbType());
    const std::vector<unsigned long long> browserKeys = persistenceKeys(store, browserConfiguration.getDbType());
    restoreDefaults();
    // A damaged file reads as one without records; told once, not at every
    // later attempt.
    if (loadAttempts == 0 && store.checkContentsUnreadable())
      logger.warnMsg("Could not load configuration at " + path + ".");
    if (mainKeys.empty()) return;
    readMainRecord(store, mainKeys.front(), logger);
    if (!mainPartRead) restoreDefaults();
    if (!postKeys.empty()) readPostProcessRecord(store, postKeys.front(), logger);
    if (!browserKeys.empty()) readBrowserRecord(store, browserKeys.front(), logger);
  } catch (const std::exception& error) {
    logger.warnMsg("Could not load configuration at " + path + ".");
    loadFailure = ox3::settingsSaveFailure::reasonOf(store, error);
    restoreDefaults();
  }
}

void wxZeruZarurereConfiguration::readMainRecord(ox3::cDataBaseInterface& store, unsigned long long key,
                                                 ox3::cOxLogger& logger) {
  const std::string& path = confFileLocation;
  bool complete = false;
  try {
    mainPartRead = false;
    ox3::cDataBaseSerializer record;
    persistenceRead(store, key, record);
    serializedeserialize(record);
    loadedOriginNumber = storedOriginNumber;
    adjustForCustomerSpecializationType();
    logger.noclMsg("Loaded configuration from " + path + ".");
    complete = true;
  } catch (const std::exception&) {
    logger.noclMsg("Failed to load configuration from " + path + ".");
  }
  if (!mainPartRead) return;
  confLoaded = true;
  setFlagConfigChanged(false);
  exportInterpolateInDialog = exportInterpolate;
  setIncompatibleValuesToDefault();
  computeTimeZoneOffset();
  if (!complete) logger.noclMsg("Loaded PARTIAL configuration from " + path + ".");
}

void wxZeruZarurereConfiguration::readPostProcessRecord(ox3::cDataBaseInterface& store, unsigned long long key,
                                                        ox3::cOxLogger& logger) {
  try {
    ox3::cDataBaseSerializer record;
    persistenceRead(store, key, record);
    wxZeruZarurerePostProcessConfiguration::deserialize(record);
    recordChanged = false;
    logger.noclMsg("Loaded post process configuration from " + confFileLocation + ".");
  } catch (const std::exception&) {
    wxZeruZarurerePostProcessConfiguration::setDefaults();
    recordChanged = true;
    logger.noclMsg("Failed to load post process configuration from " + confFileLocation + ".");
  }
  wxZeruZarurerePostProcessConfiguration::resetRestrictToInterval();
}

void wxZeruZarurereConfiguration::readBrowserRecord(ox3::cDataBaseInterface& store, unsigned long long key,
                                                    ox3::cOxLogger& logger) {
  try {
    ox3::cDataBaseSerializer record;
    persistenceRead(store, key, record);
    browserConfiguration.deserialize(record);
    browserConfiguration.mFlagToBeSaved = false;
    logger.noclMsg("Loaded browser from " + confFileLocation + ".");
  } catch (const std::exception&) {
    browserConfiguration.setDefaults();
    browserConfiguration.mFlagToBeSaved = true;
    logger.noclMsg("Failed to load browser configuration from " + confFileLocation + ".");
  }
}

wxZeruZarurereConfiguration::cPersistedRecords wxZeruZarurereConfiguration::currentRecords() {
  return {persistenceBytes(*this), persistenceBytes(static_cast<wxZeruZarurerePostProcessConfiguration&>(*this)),
          persistenceBytes(browserConfiguration)};
}

void wxZeruZarurereConfiguration::layOverLoaded(const cPersistedRecords& started, const cPersistedRecords& mine,
                                                ox3::cOxLogger& logger) {
  const auto changed = [](const std::string& from, const std::string& to) { return !from.empty() && from != to; };
  const auto record = [](const std::string& bytes) {
    ox3::cDataBaseSerializer read;
    read.setBufferString(bytes);
    return read;
  };
  try {
    if (changed(started.main, mine.main)) {
      ox3::cDataBaseSerializer main = record(persistenceMergedMain(started.main, mine.main, startedMainRecord));
      deserialize(main);
      setIncompatibleValuesToDefault();
      computeTimeZoneOffset();
      setFlagConfigChanged(true);
    }
    if (changed(started.post, mine.post)) {
      ox3::cDataBaseSerializer post = record(persistenceMerged(started.post, mine.post, startedPostProcessRecord));
      wxZeruZarurerePostProcessConfiguration::deserialize(post);
      recordChanged = true;
    }
    if (changed(started.browser, mine.browser)) {
      ox3::cDataBaseSerializer browser = record(persistenceMerged(started.browser, mine.browser, startedBrowserRecord));
      browserConfiguration.deserialize(browser);
      browserConfiguration.mFlagToBeSaved = true;
    }
  } catch (const std::exception&) {
    logger.warnMsg("Could not keep this copy's changes over the configuration loaded from " + confFileLocation + ".");
  }
}
