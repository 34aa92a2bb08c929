// The operations of the viewer configuration that compute or maintain
// values: derived colours, checks, plot names, recent files, directories,
// plug-ins, the customer specialization and choices by name.
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <sstream>

#include "base/files/cOxFilePath.h"
#include "base/text/cOxString.h"
#include "gui/framework/cOxGuiBase.h"
#include "gui/framework/cOxMenuEntry.h"
#include "viewer/configuration/recentFilesOrder.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "waveform/model/cCurvePlotDataFile.h"

namespace {

// The text comes in by value, so the caller's string keeps its case. The cast to unsigned char is
// needed because std::tolower is undefined for negative char values, which bytes above 127 become
// where char is signed.
std::string operationsLowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The parent directory of path when it exists.
bool operationsExistingParent(const std::string& path, std::string& parent) {
  ox3::cOxFilePath file(path);
  // Going up before the check means that only the folder has to exist: a path to a deleted file
  // still yields its directory. On false, parent is left untouched, which lets the callers pass
  // their stored directory straight in.
  file.directoryUp();
  if (!file.exists()) return false;
  parent = file.name();
  return true;
}

}  // namespace

namespace zeruZarurereConfiguration {

// Overwrites the grid, axis and delta axis colours for the current background, so colours set by
// hand do not survive a change of background.
void cConfigData::initAxisColours() {
  const bool white = mUseWhiteBackground;
  // Only a zoom box that would vanish is changed, white on white or black on black; any other
  // colour is kept.
  if (white && zoomBoxColor == 0xFFFFFF) zoomBoxColor = 0;
  if (!white && zoomBoxColor == 0) zoomBoxColor = 0xFFFFFF;
  gridColor = white ? 0xA0A0A0 : 0x808080;
  axisColor = white ? 0x202020 : 0xD3D3D3;
  const unsigned fade = white ? 0xFFFFFF : 0;
  deltaAxisColor = white ? 0xFF0000 : 0xFF8080;
  // Uses the axisColor assigned above, so the disabled colours must be computed after the plain
  // ones.
  disabledAxisColor = ox3::cOxGuiBase::mixColours(axisColor, fade);
  disabledDeltaAxisColor = ox3::cOxGuiBase::mixColours(deltaAxisColor, fade);
}

// Matches without regard to case. An unknown name returns false and leaves browserParameterKind as
// it was.
bool cConfigData::setUseRunParameterOrIndicesInBrowser(const std::string& name) {
  const std::string wanted = operationsLowerCase(name);
  for (unsigned kind = browser_run_indices; kind <= browser_parameter_hierarchy; ++kind)
    if (operationsLowerCase(browser_parameter_type_to_string(kind)) == wanted) {
      browserParameterKind = browser_parameter_type(kind);
      return true;
    }
  return false;
}

}  // namespace zeruZarurereConfiguration

// --- colours ---

void wxZeruZarurereConfiguration::initCursors() {
  // Records the background the colours are derived for, so that configurationChanged derives them
  // again only after a real switch.
  lastWhiteBackground = mUseWhiteBackground;
  initAxisColours();
}

void wxZeruZarurereConfiguration::setFlagUseWhiteBackground(bool white) {
  // Setting the same background again must not reach initAxisColours, which would replace the
  // current grid and axis colours.
  if (mUseWhiteBackground == white) return;
  mUseWhiteBackground = white;
  lastWhiteBackground = white;
  initAxisColours();
}

void wxZeruZarurereConfiguration::configurationChanged() {
  // Catches a background flag that was changed without setFlagUseWhiteBackground; the setter keeps
  // both flags equal, so nothing is derived twice after it.
  if (mUseWhiteBackground != lastWhiteBackground) {
    lastWhiteBackground = mUseWhiteBackground;
    initAxisColours();
  }
  trimRecentFiles();
  // Done even when the background is unchanged, because axisColor itself may have been given a new
  // value.
  disabledAxisColor = ox3::cOxGuiBase::mixColours(axisColor, getBackgroundColor());
}

unsigned wxZeruZarurereConfiguration::getWidgetScrollBarColor() const {
  return ox3::cOxGuiBase::mixColours(axisColor, ox3::cOxGuiBase::mixColours(axisColor, disabledAxisColor));
}

// --- checks ---

bool wxZeruZarurereConfiguration::verifyConfiguration(std::string& report, ox3::cOxLogger& logger) {
  // Bad values are repaired in place and the result is false if anything was repaired. The report
  // is assigned only in that case, and the repairs of sweepValuesRelativeError and dateFormat add
  // no line to it.
  std::ostringstream lines;
  bool ok = true;
  if (autoReloadInterval < 0.0) {
    autoReloadInterval = 0.0;
    lines << "configuration : auto reload time interval < 0\n";
    ok = false;
  }
  if (messageVisibilityInterval < 0.0) {
    messageVisibilityInterval = 0.0;
    lines << "configuration : message window visibility time interval < 0\n";
    ok = false;
  }
  // The &= makes the key bindings be checked even when an earlier value has already failed; a
  // short-circuiting && would skip them.
  ok &= verifyKeyBindings(lines);
  if (sweepValuesRelativeError < 0.0) {
    sweepValuesRelativeError = 0.0;
    ok = false;
  }
  if (dateFormat > 5) {
    dateFormat = 2;
    ok = false;
  }
  if (ok) return true;
  report = lines.str();
  logger.warnMsg("One or several configuration parameters was changed due to a configuration error.");
  return false;
}

// --- plot names ---

std::string wxZeruZarurereConfiguration::generateCurvePlotName(const std::string& stem) {
  // The counter is shared by all stems and goes up before each try. With the counter at 3 and
  // "Plot 4" already a section of the data file, stem "Plot" gives "Plot 5"; the next call with
  // another stem starts at 6. Without a data file the first candidate is taken.
  for (;;) {
    ++plotNameCounter;
    std::string candidate = stem + " " + std::to_string(plotNameCounter);
    if (dataFile == nullptr || dataFile->getDataSectionPtrFromName(candidate) == nullptr) return candidate;
  }
}

std::string wxZeruZarurereConfiguration::generateCurvePlotName(unsigned windowKind) {
  return generateCurvePlotName(zeruZarurereConfiguration::plotTypeToName(windowKind));
}

// Keeps the counter at or above numbers already in use, for names built like those of
// generateCurvePlotName. With the counter at 5, a name of a known plot type ending in 12 raises it
// to 12, so the next generated name tries 13; one ending in 3 changes nothing.
void wxZeruZarurereConfiguration::curvePlotNameAttributed(const std::string& name) {
  for (unsigned kind = zeruZarurereWidgetVirtual::unclear; kind <= zeruZarurereWidgetVirtual::smith_chart; ++kind) {
    const std::string prefix = zeruZarurereConfiguration::plotTypeToName(kind) + " ";
    // A name shorter than the prefix simply compares unequal. The space at the end of the prefix
    // keeps a type apart from another whose name merely begins the same way.
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    unsigned number = 0;
    if (ox3::cOxString(name.substr(prefix.size())).toUnsignedInt(number) && number > plotNameCounter)
      plotNameCounter = number;
  }
}

// --- recent files and directories ---

namespace {

std::string operationsAbsolutePath(const std::string& file) {
  const std::filesystem::path path(file);
  // An absolute name is returned as given, not normalized, so two spellings of one path count as
  // different files. A relative one is resolved: "../x/r.dat" in /home/u becomes "/home/x/r.dat".
  if (path.is_absolute()) return file;
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? file : absolute.lexically_normal().string();
}

// The times are saved and compared across runs, which calls for the system clock; a steady clock
// has no common start between them.
unsigned long long operationsNow() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

}  // namespace

void wxZeruZarurereConfiguration::trimRecentFiles() {
  // A negative limit counts as 0 and empties the list. Converted directly to size_t it would
  // become huge and nothing would be trimmed.
  const size_t limit = maxRecentFiles < 0 ? 0 : size_t(maxRecentFiles);
  while (recentFiles.size() > limit) recentFiles.pop_back();
  // Must follow the shortening of the list, so that the uses of files just dropped go too. Entries
  // that cannot be read are also removed.
  std::erase_if(recentFileUses, [&](const std::string& text) {
    recentFilesOrder::cUse use;
    return !recentFilesOrder::read(text, use) ||
           std::find(recentFiles.begin(), recentFiles.end(), use.file) == recentFiles.end();
  });
}

void wxZeruZarurereConfiguration::addLastOpenedFiles(const std::string& named) {
  if (named.empty()) return;
  // A name relative to the folder the program was started from names
  // another file, or none, at the next start from elsewhere.
  const std::string file = operationsAbsolutePath(named);
  // Removing first keeps each file on the list once; opening a listed file again moves it to the
  // front.
  recentFiles.remove(file);
  recentFiles.push_front(file);
  std::erase_if(recentFileUses, [&](const std::string& text) {
    recentFilesOrder::cUse use;
    return recentFilesOrder::read(text, use) && use.file == file;
  });
  recentFileUses.insert(recentFileUses.begin(), recentFilesOrder::text(operationsNow(), file));
  // A clock set back gives the file a time older than others on the list,
  // where it is the latest use all the same.
  recentFilesOrder::keepListOrder(recentFiles, recentFileUses, maxRecentFiles);
  setLastDirectory(file);
  // Needed besides setLastDirectory, which marks a change only when the file's folder exists,
  // while the list has changed in any case.
  setFlagConfigChanged(true);
}

std::string wxZeruZarurereConfiguration::getLastOpenedFiles(unsigned index) const {
  // An index past the end gives an empty string instead of stepping beyond the list.
  if (index >= recentFiles.size()) return std::string();
  return *std::next(recentFiles.begin(), index);
}

void wxZeruZarurereConfiguration::removeNonExistingLastOpened() {
  // Only the list is cleaned here; trimRecentFiles drops uses whose file is no longer listed.
  recentFiles.remove_if([](const std::string& file) { return !ox3::cOxFilePath(file).exists(); });
}

void wxZeruZarurereConfiguration::setLastDirectory(const std::string& path) {
  if (path.empty() || !operationsExistingParent(path, lastDirectory)) return;
  setFlagConfigChanged(true);
}

void wxZeruZarurereConfiguration::setLastExportAsImageDirectory(const std::string& path) {
  if (path.empty() || !operationsExistingParent(path, lastExportAsImageDirectory)) return;
  setFlagConfigChanged(true);
}

void wxZeruZarurereConfiguration::setLastCommandFileDirectory(const std::string& path) {
  if (path.empty()) return;
  // Unlike the two setters above, a path that exists is stored itself, and only a missing one
  // falls back to its parent. If neither exists, the old directory stays and no change is marked.
  if (ox3::cOxFilePath(path).exists()) {
    lastCommandFileDirectory = ox3::cOxFilePath(path).name();
  } else if (!operationsExistingParent(path, lastCommandFileDirectory)) {
    return;
  }
  setFlagConfigChanged(true);
}

void wxZeruZarurereConfiguration::setToCurrentWorkingDirectory() {
  ox3::cOxFilePath current;
  current.setToCurrentPath();
  // Unlike setLastDirectory, this marks no change of the configuration.
  lastDirectory = current.name();
}

// --- plug-ins ---

bool wxZeruZarurereConfiguration::checkIfPluginHasBeenRegistered(const std::string& library) const {
  // Paths are compared as exact text, so another spelling of the same library does not match.
  return std::any_of(plugins.begin(), plugins.end(),
                     [&](const wxZeruZarurerePluginConfiguration& plugin) { return plugin.mLibraryPath == library; });
}

bool wxZeruZarurereConfiguration::unregisterPlugin(const std::string& library, unsigned& menuId) {
  menuId = 0;
  for (auto it = plugins.begin(); it != plugins.end(); ++it) {
    if (it->mLibraryPath != library) continue;
    menuId = unsigned(it->mMenuCommandId);
    // A plug-in without a command id of its own reports that of its first menu entry: 0 and a
    // first entry of 5012 give 5012. The id is read before the erase, which invalidates the
    // iterator; menuId stays 0 when there is none, even if the result is true.
    if (menuId == 0 && !it->mMenuEntries.empty()) menuId = unsigned(it->mMenuEntries.front().mCommandId);
    plugins.erase(it);
    return true;
  }
  return false;
}

// --- customer specialization ---

void wxZeruZarurereConfiguration::setCustomerSpecializationType(const std::string& name) {
  ox3::cOxString wanted(name);
  wanted.trim();
  const std::string lower = operationsLowerCase(wanted);
  // A name that matches nothing ends as customer_none.
  customerSpecialization = zeruZarurereConfiguration::customer_none;
  for (unsigned kind = zeruZarurereConfiguration::customer_none; kind <= zeruZarurereConfiguration::customer_brevik;
       ++kind) {
    std::string text = operationsLowerCase(zeruZarurereConfiguration::customer_specialization_type_to_string(kind));
    std::string underscored = text;
    std::replace(underscored.begin(), underscored.end(), ' ', '_');
    // Names are accepted with spaces or underscores, in any case: a type called "Some Name" also
    // matches "some_name".
    if (lower == text || lower == underscored) customerSpecialization = kind;
  }
  adjustForCustomerSpecializationType();
}

void wxZeruZarurereConfiguration::adjustForCustomerSpecializationType() {
  // Runs after the stored fields are read as well, so for this type the values below replace those
  // from the file. Other types leave everything as it is.
  if (customerSpecialization != zeruZarurereConfiguration::customer_brevik) return;
  using namespace zeruZarurereConfiguration;
  keyBinding(key_unzoom) = "1";
  keyBinding(key_zoom_in) = "I";
  keyBinding(key_zoom_out) = "O";
  zoomBoxColor = 255;
  setToCurrentWorkingDirectory();
}

// --- choices by name ---

bool wxZeruZarurereConfiguration::setDefaultLegendType(const std::string& name) {
  const std::string wanted = operationsLowerCase(name);
  // Stores the position of the matching name, 0 to 4; without a match legendPosition is kept and
  // the result is false.
  for (unsigned kind = 0; kind <= 4; ++kind)
    if (operationsLowerCase(zeruZarurereConfiguration::legend_position_to_string(kind)) == wanted) {
      legendPosition = kind;
      return true;
    }
  return false;
}

void wxZeruZarurereConfiguration::createComplexCurveRepresentationChoiceMenu(
    ox3::cOxMenuEntry& menu, unsigned firstId, ox3::derivedCurveFunction::complex_data_conversion_type current,
    bool enabled) {
  // Clearing first lets the same menu be filled again without doubling its items.
  menu.items.clear();
  unsigned position = 0;
  for (const auto& representation : zeruZarurereConfiguration::complexRepresentations) {
    menu.items.emplace_back();
    ox3::cOxMenuEntry& item = menu.items.back();
    // Ids follow the order of complexRepresentations: with firstId 100 the items get 100, 101, 102
    // and so on. Reordering that table therefore changes which id stands for which representation.
    item.id = long(firstId) + long(position++);
    item.type = ox3::oxMenuEntry::radio_item;
    item.label = representation.name;
    // If current is not in the table, no item is checked.
    item.checked = representation.conversion == current;
    item.enabled = enabled;
  }
}

void wxZeruZarurereConfiguration::createComplexCurveRepresentationChoiceMenu(ox3::cOxMenuEntry& menu,
                                                                            unsigned firstId, unsigned current,
                                                                            bool enabled) {
  createComplexCurveRepresentationChoiceMenu(
      menu, firstId, ox3::derivedCurveFunction::complex_data_conversion_type(int(current)), enabled);
}
