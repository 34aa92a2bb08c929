#include "waveform/pluginHost/cOxWaveformParserInterface.h"

#include <algorithm>

#include "base/dateAndTime.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cOxWaveformCalculatorInterface.h"

namespace ox3 {

using namespace oxWaveformParserInterface;

const char* cInterfaceData::getSectionName() {
  if (section == nullptr) return nullptr;
  name = section->completeName(false);
  return name.c_str();
}

cOxWaveformParserInterface::cOxWaveformParserInterface(cCurvePlotDataFile& root)
    : dataFile(&root), calculator(std::make_unique<cOxWaveformCalculatorInterface>()) {
  calculator->setLoggerCallBack(this);
  parserOptions.flagCreateCurveHierarchy = false;
  parserOptions.flagConvertToFloat = false;
  parserOptions.flagGenerateSweepVariable = false;
  parserOptions.setFlagParseSweepMatrices(true);
  parserOptions.setLoggerCallBack(this);
  setLoggerCallBack(this);
}

cOxWaveformParserInterface::~cOxWaveformParserInterface() {
  for (auto& iterator : iterators) iterator->release();
}

// ---- sections by identifier

void cOxWaveformParserInterface::checkForSectionChanges() {
  const long long next = static_cast<long long>(dataFile->nextSectionIdentifier);
  const int count = static_cast<int>(dataFile->sectionCount);
  if (next == markNextIdentifier && count == markSectionCount) return;
  markNextIdentifier = next;
  markSectionCount = count;
  identifiers.clear();
}

int cOxWaveformParserInterface::getSectionId(unsigned n) {
  checkForSectionChanges();
  cCurvePlotDataSection* section = dataFile->getDataSectionFromIndex(n);
  if (section == nullptr) return 0;
  for (const auto& [id, data] : identifiers) {
    if (data.section == section) return id;
  }
  const int id = static_cast<int>(section->mIdentifier);
  identifiers[id] = cInterfaceData{section, {}};
  return id;
}

cInterfaceData* cOxWaveformParserInterface::getDataFromId(int id, bool report) {
  checkForSectionChanges();
  auto found = identifiers.find(id);
  if (found != identifiers.end()) return &found->second;
  for (cCurvePlotDataSection& section : dataFile->sections) {
    if (static_cast<int>(section.mIdentifier) == id) {
      cInterfaceData& entry = identifiers[id];
      entry.section = &section;
      return &entry;
    }
  }
  if (report) {
    errorMsg("The section id is invalid.");
    debugMsg("section id == " + std::to_string(id));
  }
  return nullptr;
}

cCurvePlotDataSection* cOxWaveformParserInterface::getSectionFromId(int id, bool report) {
  cInterfaceData* data = getDataFromId(id, report);
  return data == nullptr ? nullptr : data->section;
}

cCurvePlotDataSection* cOxWaveformParserInterface::getCustomerSectionFromId(int id) {
  cCurvePlotDataSection* section = getSectionFromId(id, true);
  if (section == nullptr) return nullptr;
  if (section->getDbType() != fileDbSupport::db_viewer) {
    errorMsg("The section has not been defined using \"add_section\".");
    return nullptr;
  }
  return section;
}

const char* cOxWaveformParserInterface::getSectionName(int id) {
  cInterfaceData* data = getDataFromId(id, true);
  return data == nullptr ? nullptr : data->getSectionName();
}

int cOxWaveformParserInterface::getNumberOfSections() const { return static_cast<int>(dataFile->sectionCount); }

int cOxWaveformParserInterface::releaseSection(int id, bool report) {
  purgeReleasedIterators();
  releaseTmpSpeedupData();
  cCurvePlotDataSection* section = getSectionFromId(id, report);
  if (section == nullptr) return 1;
  cFileDbSupport* record = section->mFileDbSupport;
  releaseIteratorsForSection(section);
  if (!dataFile->removeDataSection(section)) return 1;
  if (dataFile->sectionCount == 0) {
    releaseAllDataSections();
    return 0;
  }
  if (record != nullptr) {
    std::vector<cCurvePlotDataSection*> users;
    unsigned marked = 0;
    dataFile->getListOfAssociatedSections(record, users, true, marked);
    if (users.empty()) dataFile->removeDbSupport(std::string(record->fullFileName));
  }
  return 0;
}

int cOxWaveformParserInterface::releaseAllDataSections() {
  for (auto& iterator : iterators) iterator->release();
  iterators.clear();
  handles.clear();
  lastHandle = nullptr;
  releaseCount = 0;
  dataFile->clear();
  identifiers.clear();
  unitTexts.clear();
  markNextIdentifier = 0;
  markSectionCount = 0;
  calcReleaseCalculator();
  releaseTmpSpeedupData();
  return 0;
}

void cOxWaveformParserInterface::releaseTmpSpeedupData() {
  cachedInstanceSection = nullptr;
  cachedInstance = nullptr;
}

// ---- messages and interrupts

namespace {

template <class F>
int registerPair(std::list<std::pair<void*, F>>& list, void* user, F function) {
  if (user == nullptr || function == nullptr) return 1;
  list.remove(std::make_pair(user, function));
  list.emplace_back(user, function);
  return 0;
}

template <class F>
int unregisterPair(std::list<std::pair<void*, F>>& list, void* user, F function) {
  const size_t before = list.size();
  list.remove(std::make_pair(user, function));
  return list.size() < before ? 0 : 1;
}

}  // namespace

int cOxWaveformParserInterface::registerLoggerCallback(void* user, cLoggerFunction function) {
  return registerPair(loggerCallbacks, user, function);
}
int cOxWaveformParserInterface::unregisterLoggerCallback(void* user, cLoggerFunction function) {
  return unregisterPair(loggerCallbacks, user, function);
}
int cOxWaveformParserInterface::registerInterruptCallback(void* user, cInterruptFunction function) {
  return registerPair(interruptCallbacks, user, function);
}
int cOxWaveformParserInterface::unregisterInterruptCallback(void* user, cInterruptFunction function) {
  return unregisterPair(interruptCallbacks, user, function);
}

int cOxWaveformParserInterface::registerConsoleLogger(int n) {
  if (n <= 0) {
    setConsoleLogger(false, m_consoleLevel);
  } else {
    setConsoleLogger(true, n <= 6 ? static_cast<unsigned>(n - 1) : 5u);
  }
  return 0;
}

int cOxWaveformParserInterface::logMessage(int level, const char* text) {
  if (text != nullptr) sendMsg(static_cast<unsigned>(level), text);
  return 1;
}

void cOxWaveformParserInterface::loggerCallBackVirtualLogMessage(unsigned level, const std::string& text) {
  cOxFileLogger::loggerCallBackVirtualLogMessage(level, text);
  for (const auto& [user, function] : loggerCallbacks) {
    if (user != nullptr && function != nullptr) function(user, static_cast<int>(level), text.c_str());
  }
}

bool cOxWaveformParserInterface::loggerCallBackVirtualCheckActionIsInterrupted() {
  if (interruptCallbacks.empty()) return false;
  const uint64_t now = get_time_stamp_ms_precision();
  if (now - lastInterruptPoll <= 300) return false;
  lastInterruptPoll = now;
  for (const auto& [user, function] : interruptCallbacks) {
    if (user != nullptr && function != nullptr && function(user) != 0) return true;
  }
  return false;
}

// ---- plug-ins

int cOxWaveformParserInterface::registerPluginFunctions(_ox_wp_plugin_functions_type* table) {
  return dataFile->registerPlugin(this, table) ? 0 : 1;
}
int cOxWaveformParserInterface::unregisterPluginFunctions(_ox_wp_plugin_functions_type* table) {
  return dataFile->unregisterPlugin(this, table) ? 0 : 1;
}
int cOxWaveformParserInterface::registerPluginLibrary(const char* path) {
  return path != nullptr && dataFile->registerPlugin(this, std::string(path)) ? 0 : 1;
}
int cOxWaveformParserInterface::unregisterPluginLibrary(const char* path) {
  return path != nullptr && dataFile->unregisterPlugin(this, std::string(path)) ? 0 : 1;
}
int cOxWaveformParserInterface::registerAvailablePluginLibraries(const char* directory) {
  return static_cast<int>(dataFile->registerAvailablePlugins(this, directory == nullptr ? "" : directory));
}

const char* cOxWaveformParserInterface::keepResult(std::string text) {
  resultText = std::move(text);
  return resultText.c_str();
}

}  // namespace ox3
