// Parsing, change tests, reloading and release of plug-in files.

#include <algorithm>

#include "base/cOxLogger.h"
#include "base/files/cOxFilePath.h"
#include "waveform/model/cCurvePlotDataFile.h"
#include "waveform/pluginHost/cCurvePlotParserPlugin.h"
#include "waveform/pluginHost/pluginHostTexts.h"

namespace ox3 {

namespace {

// A file property with no name of its own: the plug-in keeps the file
// marked for reloading and reloads it itself.
constexpr int keepMarkedProperty = 9;

// Searches by value, since the maps run from plug-in index to model index. With 0 mapped to 0 and
// 4 mapped to 2, an index of 2 becomes 4, while 5 finds nothing and is left as it was. When two
// plug-in indices share a model index, the lower one wins.
bool findMapped(const std::map<int, unsigned>& map, int& index) {
  for (const auto& [pluginIndex, modelIndex] : map) {
    if (int(modelIndex) == index) {
      index = pluginIndex;
      return true;
    }
  }
  return false;
}

}  // namespace

bool curvePlotParserPlugin::cSectionHandle::findSweepVariableIndex(int& index) const {
  return findMapped(sweepVariables, index);
}

bool curvePlotParserPlugin::cSectionHandle::findVariableIndex(int& index) const { return findMapped(curves, index); }

// Sets defaults first and lets the plug-in's records override them, so a plug-in that reports
// nothing counts as changed, without data-base access and with one section. fileName is not reset:
// a caller that uses it presets the name to fall back on.
void cCurvePlotParserPlugin::getFileProperties(void* fileHandle, cCurvePlotProperties& properties,
                                               std::string& fileName, bool& dataBaseAccess,
                                               unsigned& numberOfSections, bool& changed, bool& keepMarked) {
  properties.clearProperties();
  changed = true;
  dataBaseAccess = false;
  keepMarked = false;
  numberOfSections = 1;
  if (functions.parser_get_file_property == nullptr) return;
  std::string text;
  for (int index = 0; index < pluginHost::kMaxProperties; ++index) {
    _ox_wp_prop_type record;
    clearProperty(&record);
    functions.parser_get_file_property(functions.context, fileHandle, index, &record);
    if (record.prop_type == ox_wp_prop_invalid) break;
    if (record.data_type == ox_wp_data_string) text = record.string_value != nullptr ? record.string_value : "";
    if (setPropertiesCommon(properties, record)) continue;
    const bool integer = record.data_type == ox_wp_data_int;
    // Inside the cases, continue means the record was used, while break leaves the switch and
    // reaches the error below. A section count of -2 is therefore logged and the count stays 1.
    switch (int(record.prop_type)) {
      case ox_wp_prop_file_name:
        if (record.data_type != ox_wp_data_string) break;
        fileName = text;
        continue;
      case ox_wp_prop_file_data_base_access:
        if (!integer) break;
        dataBaseAccess = record.int_value != 0;
        continue;
      case ox_wp_prop_file_number_of_sections:
        if (!integer || record.int_value < 0) break;
        numberOfSections = static_cast<unsigned>(record.int_value);
        continue;
      case ox_wp_prop_file_changed:
        if (!integer) break;
        if (record.int_value == 0) changed = false;
        continue;
      case keepMarkedProperty:
        if (!integer) break;
        if (record.int_value != 0) keepMarked = true;
        continue;
      default: break;
    }
    error("Could not retrieve file " + getCompletePropertyDescription(record.prop_type) + ".");
  }
}

// The plug-in file goes first, then the section handles that refer to it, then the entry itself.
// Section handles left behind would keep plug-in pointers belonging to a released file. Without a
// release function the handles are still forgotten.
template <class Release>
void cCurvePlotParserPlugin::releaseFilesWhere(Release release) {
  for (auto file = files.begin(); file != files.end();) {
    if (!release(*file)) {
      ++file;
      continue;
    }
    if (functions.parser_release_file != nullptr) functions.parser_release_file(functions.context, file->pluginFile);
    void* released = file->pluginFile;
    sectionHandles.remove_if([released](const cSectionHandle& handle) { return handle.pluginFile == released; });
    file = files.erase(file);
  }
}

// Compares addresses with the root's own entries, so a pointer to a record or section already
// destroyed is never followed. Files come first, because releasing one also drops its section
// handles; the second pass then catches sections closed while their file stays open.
void cCurvePlotParserPlugin::dropVanishedHandles() {
  auto listed = [](const auto& list, const void* item) {
    return std::any_of(list.begin(), list.end(), [item](const auto& entry) { return &entry == item; });
  };
  releaseFilesWhere([&](const cFileHandle& file) { return !listed(root->files, file.record); });
  sectionHandles.remove_if([&](const cSectionHandle& handle) { return !listed(root->sections, handle.section); });
}

returnCode cCurvePlotParserPlugin::parseFile(const std::string& fileName) {
  dropVanishedHandles();
  reuseMode = false;
  reuseList.clear();
  const std::string extension = cOxFilePath(fileName).extensionLowerCase();
  const bool handled = std::any_of(extensions.begin(), extensions.end(), [&extension](const std::string& handled) {
    return handled == extension || handled == "*";
  });
  if (!handled) return rc_failed;
  if (root->checkIfFileHasAlreadyBeenOpened(fileName)) {
    if (logger != nullptr) logger->infoMsg("The file \"" + fileName + "\" has already been opened.");
    return rc_ok;
  }
  return openAndRead(fileName);
}

// Serves parseFile, and reloadFile for a file not held open; in the second case reuse mode is on
// and the offered sections are filled again in order.
returnCode cCurvePlotParserPlugin::openAndRead(const std::string& fileName) {
  if (functions.parser_parse_file == nullptr) return rc_failed;
  void* handle = functions.parser_parse_file(functions.context, fileName.c_str());
  if (handle == nullptr) return rc_failed;
  cCurvePlotProperties properties;
  std::string name = fileName;
  bool dataBaseAccess = false, changed = true, keepMarked = false;
  unsigned numberOfSections = 1;
  getFileProperties(handle, properties, name, dataBaseAccess, numberOfSections, changed, keepMarked);
  const fileDbSupport::db_type kind = dataBaseAccess ? fileDbSupport::db_plugin_database : fileDbSupport::db_plugin;
  // A record kept from an earlier read takes the way the plug-in serves the file now.
  cFileDbSupport* kept = root->findDbSupportPtr(name);
  cFileDbSupport& record = kept != nullptr ? *kept : root->findDbSupport(name, kind);
  record.initDbSupport(kind);
  record.plugin = this;
  record.properties = properties;
  files.push_back({&record, handle, numberOfSections, dataBaseAccess, false});
  reloadFileImpl(record, files.back());
  // A plain file is released as soon as it has been read, section handles included, so the entries
  // that stay in files are those with data-base access.
  if (!dataBaseAccess) releaseFile(&record);
  return rc_ok;
}

// Marks every section handle of the file, unmarks those the plug-in still answers for and removes
// the rest. If three sections shrink to two, the third handle stays marked and is dropped; its
// data-model section is not closed here.
returnCode cCurvePlotParserPlugin::reloadFileImpl(cFileDbSupport&, cFileHandle& file) {
  markSectionHandlesForClosing(file);
  for (unsigned index = 0; index < file.numberOfSections && functions.get_section_handle != nullptr; ++index) {
    void* pluginSection = functions.get_section_handle(functions.context, file.pluginFile, int(index));
    if (pluginSection == nullptr) continue;
    cSectionHandle* handle = nullptr;
    if (reuseMode) {
      handle = findOrCreateSectionHandle(file, pluginSection);
      getSectionProperties(*handle);
      if (handle->changed) {
        reloadSectionImpl(file, *handle);
      } else {
        handle->section->setFlagMustClose(false);
      }
    } else {
      handle = createSectionHandle(file, pluginSection, root->addDataSection(*file.record));
      getSectionProperties(*handle);
      reloadSectionImpl(file, *handle);
    }
    handle->markedForClosing = false;
  }
  file.changeNoted = false;
  removeMarkedSectionHandles(file);
  return rc_ok;
}

void cCurvePlotParserPlugin::markSectionHandlesForClosing(cFileHandle& file) {
  for (cSectionHandle& handle : sectionHandles) {
    if (handle.pluginFile != file.pluginFile) continue;
    handle.markedForClosing = true;
    if (handle.section != nullptr) handle.section->initForReload(false);
  }
}

void cCurvePlotParserPlugin::removeMarkedSectionHandles(cFileHandle& file) {
  sectionHandles.remove_if([&file](const cSectionHandle& handle) {
    return handle.pluginFile == file.pluginFile && handle.markedForClosing;
  });
}

cCurvePlotParserPlugin::cSectionHandle* cCurvePlotParserPlugin::createSectionHandle(cFileHandle& file,
                                                                                    void* pluginSection,
                                                                                    cCurvePlotDataSection* section) {
  cSectionHandle handle;
  handle.section = section;
  handle.pluginFile = file.pluginFile;
  handle.pluginSection = pluginSection;
  sectionHandles.push_back(std::move(handle));
  return &sectionHandles.back();
}

// A known handle is reused only while its section is still on offer, and taking a section removes
// it from reuseList, so no two plug-in sections share it. Say the offer is B, A, a handle ties
// plug-in section q to B, and p is new and asked for first: p takes B from the front, then q's
// handle finds B gone, is erased, and q gets A. Once the offer is used up, sections are added to
// the root.
cCurvePlotParserPlugin::cSectionHandle* cCurvePlotParserPlugin::findOrCreateSectionHandle(cFileHandle& file,
                                                                                          void* pluginSection) {
  for (auto it = sectionHandles.begin(); it != sectionHandles.end();) {
    if (it->pluginFile != file.pluginFile || it->pluginSection != pluginSection) {
      ++it;
      continue;
    }
    const auto offered = std::find(reuseList.begin(), reuseList.end(), it->section);
    if (offered != reuseList.end()) {
      reuseList.erase(offered);
      it->section->setFlagMustClose(false);
      return &*it;
    }
    it = sectionHandles.erase(it);
  }
  cCurvePlotDataSection* section = nullptr;
  if (reuseMode && !reuseList.empty()) {
    // Prepared as a section of a known handle is, so its curves can be taken over by name.
    section = reuseList.front();
    reuseList.erase(reuseList.begin());
    section->initForReload(false);
  } else {
    section = root->addDataSection(*file.record);
  }
  return createSectionHandle(file, pluginSection, section);
}

// Answers null for a section of a file without data-base access once its read is over, because its
// handle went with the file.
cCurvePlotParserPlugin::cSectionHandle* cCurvePlotParserPlugin::findSectionHandle(
    const cCurvePlotDataSection* section) {
  dropVanishedHandles();
  for (cSectionHandle& handle : sectionHandles) {
    if (handle.section == section) return &handle;
  }
  return nullptr;
}

bool cCurvePlotParserPlugin::checkFileChanged(const std::string& fileName, bool& reloadClearsMark) {
  reloadClearsMark = true;
  dropVanishedHandles();
  for (cFileHandle& file : files) {
    if (file.record == nullptr || file.record->fullFileName != fileName) continue;
    if (file.changeNoted) return true;
    cCurvePlotProperties properties;
    std::string name;
    bool dataBaseAccess = false, changed = true, keepMarked = false;
    unsigned numberOfSections = 1;
    getFileProperties(file.pluginFile, properties, name, dataBaseAccess, numberOfSections, changed, keepMarked);
    // Either sign is enough: with changed at 0 and the keep-marked value at 1 the file still
    // counts as changed, and the caller is asked not to clear its mark.
    file.changeNoted = changed || keepMarked;
    if (keepMarked) reloadClearsMark = false;
    return file.changeNoted;
  }
  return false;
}

returnCode cCurvePlotParserPlugin::reloadFile(const std::string& fileName,
                                              const std::vector<cCurvePlotDataSection*>& sections) {
  dropVanishedHandles();
  reuseMode = true;
  knownFile = true;
  reuseList = sections;
  auto file = std::find_if(files.begin(), files.end(), [&fileName](const cFileHandle& handle) {
    return handle.record != nullptr && handle.record->fullFileName == fileName;
  });
  if (file == files.end()) {
    knownFile = false;
    return openAndRead(fileName);
  }
  cCurvePlotProperties properties;
  std::string name = fileName;
  bool dataBaseAccess = false, changed = true, keepMarked = false;
  unsigned numberOfSections = 1;
  getFileProperties(file->pluginFile, properties, name, dataBaseAccess, numberOfSections, changed, keepMarked);
  // A change noted earlier by checkFileChanged forces the reload even if the plug-in reports none
  // now.
  if (!file->changeNoted && !changed) {
    for (cCurvePlotDataSection* section : sections) section->setFlagMustClose(false);
    return rc_ok;
  }
  const std::string lead = "Plugin " + pluginName + " : ";
  if (functions.parser_reload_file == nullptr) {
    error(lead + "No reload function found.");
    error(lead + "Failed to reload the file " + fileName + ".");
    return rc_failed;
  }
  const int result = functions.parser_reload_file(functions.context, file->pluginFile);
  // Asked again because the reload can alter the properties and the section count. keepMarked is
  // tested before the result, so for such a file a failed result is not reported.
  getFileProperties(file->pluginFile, properties, name, dataBaseAccess, numberOfSections, changed, keepMarked);
  // The plug-in reloads such a file itself; the offered sections keep their marks.
  if (keepMarked) {
    file->record->flagAlwaysMarkForReload = true;
    file->record->flagReloadClearsMark = false;
    return rc_ok;
  }
  // A failure ends before reloadFileImpl, so the section handles remain and a noted change stays
  // noted, which makes the next reloadFile try again.
  if (result != ox_wp_ok) {
    error(lead + "Failed to reload the file " + fileName + ".");
    return rc_failed;
  }
  cFileDbSupport& record = *file->record;
  record.properties = properties;
  // Has to be set before reloadFileImpl, which loops up to this count: a file grown from 2 to 5
  // sections would otherwise have only its first 2 read.
  file->numberOfSections = numberOfSections;
  reloadFileImpl(record, *file);
  if (!file->dataBaseAccess) releaseFile(&record);
  return rc_ok;
}

// Several handles can carry the same record, since openAndRead takes over a record found by name;
// all of them go at once.
void cCurvePlotParserPlugin::releaseFile(cFileDbSupport* record) {
  releaseFilesWhere([record](const cFileHandle& file) { return file.record == record; });
}

}  // namespace ox3
