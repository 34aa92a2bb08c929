/*
 * Holds one editor's settings and moves the persistent part of them to and from a record in the
 * settings store. Both directions run through serializedeserialize, so one place fixes the order
 * of the values. Loading puts the defaults in place before it reads the record; saving writes only
 * when flagChanged or findReplace.flagModified is set, and clears both once the store is closed.
 * Methods that alter the stored file lists set flagChanged, which a later saveToConfig acts on.
 */
#include "editor/view/cOxScintillaConfiguration.h"

#include <algorithm>
#include <exception>

#include "base/cBaseInfoCommon.h"
#include "base/cOxLogger.h"
#include "base/files/cOxFilePath.h"
#include "base/settings/cDataBaseInterface.h"
#include "base/settings/settingsSaveFailure.h"
#include "base/settings/cDataBaseSerializer.h"

namespace db = ox3::sqliteDataBaseInterface;

namespace {

// Entry 0 belongs to style 1, because getStyleForeground reads at n - 1. If styleColourCount grows
// without new values here, the added styles become 0, which is black.
constexpr std::array<unsigned int, cOxScintillaConfiguration::styleColourCount> kEditorStyleForegrounds = {
    0xA0300C, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x808080, 0x46960A, 0xDC9926, 0xCD0C96, 0x808080, 0x353573};

// The keys of the editor's records, in table order.
std::vector<unsigned long long> editorSettingsKeys(ox3::cDataBaseInterface& store) {
  // Without contents the list stays empty: loading then keeps the defaults and saving takes a new
  // key.
  std::vector<unsigned long long> keys;
  if (const ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents()) {
    const ox3::cDataBaseContents copy = *contents;
    copy.getEntriesForType(cOxScintillaConfiguration::dbType, keys);
  }
  return keys;
}

}  // namespace

namespace oxScintillaConfiguration {

// Takes the values from the member initialisers, so a new flag needs its cleared state set only
// there.
void cMenuActivationFlag::clear() { *this = cMenuActivationFlag(); }

void cFindReplaceConfiguration::setFindDialogPosition(int x, int y, int width, int height) {
  findBarX = x;
  findBarY = y;
  findBarWidth = width;
  findBarHeight = height;
}

void cFindReplaceConfiguration::getFindDialogPosition(int& x, int& y, int& width, int& height) const {
  x = findBarX;
  y = findBarY;
  width = findBarWidth;
  height = findBarHeight;
}

// The edges do not count: with findBarX 10 and findBarWidth 100, x from 11 to 109 is inside.
bool cFindReplaceConfiguration::checkIsHiddenByDialog(int x, int y) const {
  return x > findBarX && x < findBarX + findBarWidth && y > findBarY && y < findBarY + findBarHeight;
}

}  // namespace oxScintillaConfiguration

cOxScintillaConfiguration::cOxScintillaConfiguration() {
  menuActivation.clear();
  setDefaults();
  // The values from here on are not part of setDefaults, so a later load does not reset them
  // unless its record holds them.
  flagChanged = false;
  flagStatusBar = false;
  maximumRecentFiles = 30;
  lastDirectory = "~";
  windowTitle = "Marnel - Vantor Text";
}

// Leaves flagChanged alone, so going back to the defaults does not by itself lead to a save.
void cOxScintillaConfiguration::setDefaults() {
  spiceExtensions = {".sp", ".spi", ".cir"};
  flagNotebook = false;
  showEndOfLine = false;
  useTabs = false;
  foldCommentLines = true;
  foldModelDescriptions = true;
  tabWidth = 4;
  defaultForeground = 0x000000;
  defaultBackground = 0xFFFFFF;
  lineNumberForeground = 0x000000;
  lineNumberBackground = 0xE0E0E0;
  styleForeground = kEditorStyleForegrounds;
  styleBackground.fill(0xFFFFFF);
}

std::string cOxScintillaConfiguration::getConfigFileName() {
  // No separator is added between the two parts, so the directory must end with one.
  return ox3::getConfigFileDir(std::string(), std::string()) + "VantorWave/conf.db";
}

// Both branches must name the same values in the same order, since a record is read back in the
// order it was written. Moving or inserting a value changes how existing records are read.
void cOxScintillaConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  if (s.serializing) {
    s.ser(recentFiles);
    s.ser(favoriteFiles);
    s.ser(lastDirectory);
    s.ser(findReplace.searchHistory);
    s.ser(findReplace.replaceHistory);
  } else {
    s.deser(recentFiles);
    s.deser(favoriteFiles);
    s.deser(lastDirectory);
    s.deser(findReplace.searchHistory);
    s.deser(findReplace.replaceHistory);
  }
}

void cOxScintillaConfiguration::serialize(ox3::cDataBaseSerializer& s) {
  // Must be set before the call, which chooses its branch by this flag.
  s.serializing = true;
  serializedeserialize(s);
}

void cOxScintillaConfiguration::deserialize(ox3::cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
}

bool cOxScintillaConfiguration::loadFromConfig(ox3::cOxLogger* logger) {
  const std::string fileName = getConfigFileName();
  try {
    ox3::cDataBaseInterface store(fileName, db::flagReadOnly);
    const std::vector<unsigned long long> keys = editorSettingsKeys(store);
    // Done before the contents are checked, so the early return below leaves the defaults in place
    // too.
    setDefaults();
    // A damaged file reads as one without records.
    if (store.checkContentsUnreadable()) {
      if (logger != nullptr) logger->warnMsg("Could not load configuration at " + fileName + ".");
      return false;
    }
    // A store without an editor record is no failure: the defaults stand and the answer is true.
    if (!keys.empty()) {
      store.getDb(keys.front(), db::tablePermData);
      deserialize(store);
      if (logger != nullptr) logger->noclMsg("Loaded configuration from " + fileName + ".");
    }
    return true;
  } catch (const std::exception&) {
    if (logger != nullptr) logger->warnMsg("Could not load configuration at " + fileName + ".");
    setDefaults();
    return false;
  }
}

bool cOxScintillaConfiguration::saveToConfig(ox3::cOxLogger* logger) {
  const std::string fileName = getConfigFileName();
  // Every failure, opening the store included, keeps the changed flags and
  // answers false: the values are not on disk.
  ox3::cDataBaseInterface store;
  // The store is declared outside the try block because the catch block passes it to reasonOf.
  try {
    // Opened before the flags are looked at, so a store that cannot be opened answers false even
    // when nothing has changed.
    store.open(fileName, db::flagReadWriteMakePath);
    if (!flagChanged && !findReplace.flagModified) return true;
    const std::vector<unsigned long long> keys = editorSettingsKeys(store);
    // Reusing the first key replaces the existing record; a new key is taken only when there is
    // none.
    const unsigned long long key = keys.empty() ? store.getNewPrimaryKey() : keys.front();
    store.emptyBuffer();
    serialize(store);
    store.putToDb(key, store, db::tablePermData);
    // The key must be entered in the contents, because editorSettingsKeys looks there for the
    // record at the next load.
    if (ox3::cDataBaseContents* contents = store.getDataBaseInterfaceContents())
      contents->addEntry(key, ox3::dataBaseContentsTypes::dbEditorSettings);
    store.close();
    // Reached only when every step above went through; after an exception the flags stay set and
    // the next call tries again.
    flagChanged = false;
    findReplace.flagModified = false;
    if (logger != nullptr) logger->noclMsg("Saved configuration to " + fileName + ".");
    return true;
  } catch (const std::exception& error) {
    if (logger != nullptr)
      ox3::settingsSaveFailure::report(*logger, fileName, ox3::settingsSaveFailure::reasonOf(store, error));
    return false;
  }
}

void cOxScintillaConfiguration::updateRecentFiles(const std::string& fileName) {
  if (fileName.empty()) return;
  ox3::cOxFilePath path(fileName);
  if (!path.exists()) return;
  // Taken before directoryUp below changes the path.
  const std::string fullName = path.name();
  if (recentFiles.empty()) {
    recentFiles.push_back(fullName);
  } else if (recentFiles.front() != fullName) {
    // Removing first keeps the list free of duplicates: a, b, c with c opened again becomes c, a,
    // b. The limit below then drops the oldest names, and a negative maximum counts as 0.
    recentFiles.remove(fullName);
    recentFiles.push_front(fullName);
  }
  while (static_cast<int>(recentFiles.size()) > std::max(maximumRecentFiles, 0)) recentFiles.pop_back();
  path.directoryUp();
  lastDirectory = path.name();
  currentDirectory = lastDirectory;
  // Set even when the file was already in front, as the last directory may differ.
  flagChanged = true;
}

std::string cOxScintillaConfiguration::getRecentFile(unsigned index) const {
  if (index >= recentFiles.size()) return std::string();
  // Index 0 is the file used last; a list has no random access, so this walks from the front.
  return *std::next(recentFiles.begin(), index);
}

bool cOxScintillaConfiguration::removeFromFavorites(const std::string& fileName) {
  const size_t before = favoriteFiles.size();
  favoriteFiles.remove(fileName);
  // An unchanged size means that no entry was equal, and the settings are then not marked as
  // changed.
  if (favoriteFiles.size() == before) return false;
  flagChanged = true;
  return true;
}

bool cOxScintillaConfiguration::checkIsSpiceExtension(const std::string& extension) const {
  // With the default list ".cir" is found, but "cir" and ".CIR" are not.
  return std::find(spiceExtensions.begin(), spiceExtensions.end(), extension) != spiceExtensions.end();
}
