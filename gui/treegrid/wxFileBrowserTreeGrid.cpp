#include "gui/treegrid/wxFileBrowserTreeGrid.h"

#include <cstdio>

using namespace fileBrowserTreeGrid;
using namespace fileListTreeGrid;

namespace {
constexpr unsigned closedFolderBitmap = 118, openFolderBitmap = 117;
}  // namespace

// --- groups and the drag payload ---

void cSpecialFiles::reloadContents() {
  if (kind == special_files_drives) ox3::cOxFilePath::getDriveNames(files);
}

cFileDragObject::cFileDragObject(const std::string& path) : path_(path), uri_(uriList(path)) {
  registerTextFormatImpl(oxSystemSettings::dnd_all);
  registerFileNameFormat(oxSystemSettings::dnd_all);
}

std::string cFileDragObject::uriList(const std::string& path) {
  std::string uri = "file://";
  for (unsigned char c : path) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri + "\r\n";
}

const void* cFileDragObject::oxDataObjectVirtualGetDataAll(const std::string& name, unsigned, oxSystemSettings::dnd_type,
                                                           unsigned& size) {
  const std::string& bytes = name == "text/uri-list" || name == "DROPFILES_DND" ? uri_ : path_;
  size = static_cast<unsigned>(bytes.size());
  return bytes.data();
}

// --- the grid ---

wxFileBrowserTreeGrid::wxFileBrowserTreeGrid(gtkOxWidget* parent, int x, int y, int w, int h)
    : wxIncrementalTreeGrid<cFileBrowserRow>(parent, x, y, w, h) {
  setWidgetLabel("wxFileBrowserTreeGrid");
  expanderStyle = treeGridGeometry::expander_client_bitmap;
  icons() = std::vector<gtkOxBitmap>(2);
  icons()[0].createFromBitmapId(getRoot(), closedFolderBitmap, false, 0xFFFFFF);
  icons()[1].createFromBitmapId(getRoot(), openFolderBitmap, false, 0xFFFFFF);
}

void wxFileBrowserTreeGrid::send(callback_action_type action, const std::string& file, const std::string& group) {
  if (callBack != nullptr) callBack->fileListTreeGridCallBackExecuteAction(action, file, group);
}

bool wxFileBrowserTreeGrid::isRootOrDrive(ox3::cOxFilePath& path) {
  return path.fileName().empty() || path.isDrive();
}

std::string wxFileBrowserTreeGrid::directoryOf(const std::string& name) {
  ox3::cOxFilePath path(name);
  if (!path.isDirectory()) path = path.getParentPath();
  return path.name();
}

void wxFileBrowserTreeGrid::initialize(const std::string& start) {
  int viewX = 0, viewY = 0;
  getDataWindowViewStart(viewX, viewY);
  std::vector<bool> wasExpanded;
  for (size_t i = 0; i < specialFiles.size() + 1 && i < expanders.size(); ++i) wasExpanded.push_back(expanders[i].expanded);
  clearBrowserRows();
  wxTreeGridExpanderHandler::clear();
  effectiveNbOfRows = 0;

  ox3::cOxFilePath path(start);
  if (path.exists() && !path.isDirectory()) path = path.getParentPath();
  basePath = path.name();
  std::vector<cFileBrowserRow> rows;
  for (const cSpecialFiles& group : specialFiles) rows.emplace_back(row_expander, group.name, 0);
  rows.emplace_back(row_expander, basePath, 0);
  updateIncrementalRows(0, 0, rows);

  send(callback_directory_down_impossible);
  send(isRootOrDrive(path) ? callback_directory_up_impossible : callback_directory_up_possible);
  send(callback_base_directory_changed);
  downTarget = -1;

  if (dataWindow != nullptr) {
    if (!wasExpanded.empty()) {
      for (unsigned i = 0; i < wasExpanded.size() && i < expanders.size(); ++i)
        if (wasExpanded[i]) dataWindow->expandedByUser(i);
    } else {
      dataWindow->expandedByUser(static_cast<unsigned>(specialFiles.size()));
    }
  }
  setDataWindowViewStart(viewX, viewY);
}

void wxFileBrowserTreeGrid::currentDirectoryUp() {
  ox3::cOxFilePath parent = ox3::cOxFilePath(basePath).getParentPath();
  const std::string name = parent.name();
  if (!name.empty() && name != basePath) initialize(name);
  send(isRootOrDrive(parent) ? callback_directory_up_impossible : callback_directory_up_possible);
}

void wxFileBrowserTreeGrid::currentDirectoryDown() {
  if (downTarget < 0 || static_cast<size_t>(downTarget) >= browserRows().size()) return;
  const std::string directory = directoryOf(computeCompleteFileName(static_cast<unsigned>(downTarget)));
  if (directory != basePath) initialize(directory);
}

// --- groups ---

cSpecialFiles& wxFileBrowserTreeGrid::findSpecialFiles(const std::string& group) {
  for (cSpecialFiles& s : specialFiles)
    if (s.name == group) return s;
  cSpecialFiles added;
  added.name = group;
  added.expanderIndex = specialFiles.empty() ? 0 : specialFiles.back().expanderIndex + 1;
  specialFiles.push_back(added);
  return specialFiles.back();
}

void wxFileBrowserTreeGrid::specialFilesChanged(const std::string& group, special_file_type kind) {
  cSpecialFiles& s = findSpecialFiles(group);
  s.kind = kind;
  s.reloadContents();
  reloadExpanderContents(s);
}

void wxFileBrowserTreeGrid::specialFilesChanged(const std::string& group, const std::vector<std::string>& names) {
  cSpecialFiles& s = findSpecialFiles(group);
  s.filesChanged(names);
  reloadExpanderContents(s);
}

void wxFileBrowserTreeGrid::specialFilesChanged(const std::string& group, const std::set<std::string>& names) {
  cSpecialFiles& s = findSpecialFiles(group);
  s.filesChanged(names);
  reloadExpanderContents(s);
}

void wxFileBrowserTreeGrid::specialFilesChanged(const std::string& group, const std::list<std::string>& names) {
  cSpecialFiles& s = findSpecialFiles(group);
  s.filesChanged(names);
  reloadExpanderContents(s);
}

void wxFileBrowserTreeGrid::reloadExpanderContents(cSpecialFiles& group) {
  const unsigned e = group.expanderIndex;
  if (e < expanders.size() && expanders[e].expanded && dataWindow != nullptr) {
    dataWindow->expandedByUser(e);
    dataWindow->expandedByUser(e);
  }
  clearSelection();
  downTarget = -1;
}

cSpecialFiles* wxFileBrowserTreeGrid::groupOf(unsigned expander) {
  for (cSpecialFiles& s : specialFiles)
    if (s.expanderIndex == expander) return &s;
  return nullptr;
}

bool wxFileBrowserTreeGrid::checkIsSpecialFile(unsigned row, unsigned& expander) const {
  std::string group;
  return checkIsSpecialFile(row, expander, group);
}

bool wxFileBrowserTreeGrid::checkIsSpecialFile(unsigned row, unsigned& expander, std::string& group) const {
  for (const cSpecialFiles& s : specialFiles) {
    if (s.expanderIndex >= expanders.size()) continue;
    const wxTreeGridExpander& e = expanders[s.expanderIndex];
    if (row < e.totalPermutedRow + e.nbRows) {
      expander = s.expanderIndex;
      group = s.name;
      return true;
    }
  }
  return false;
}

bool wxFileBrowserTreeGrid::groupEntry(unsigned row, std::string& file, std::string& group, unsigned& expander) {
  if (!checkIsSpecialFile(row, expander, group)) return false;
  file.clear();
  const cSpecialFiles* s = groupOf(expander);
  const unsigned d = row - expanders[expander].totalPermutedRow;
  if (s != nullptr && d > 0 && d <= s->files.size()) file = s->files[d - 1];
  return true;
}

std::string wxFileBrowserTreeGrid::computeCompleteFileName(unsigned row) {
  if (row >= browserRows().size()) return std::string();
  std::string file, group;
  unsigned expander = 0;
  if (groupEntry(row, file, group, expander)) return file;
  std::vector<std::string> parts;
  for (int r = static_cast<int>(row); r >= 0;) {
    parts.push_back(browserRows()[static_cast<unsigned>(r)].name);
    const int containing =
        expanders.empty() ? -1
                          : findExpanderIndexContainingRowBackward(static_cast<unsigned>(r),
                                                                   static_cast<unsigned>(expanders.size()) - 1);
    r = containing < 0 ? -1 : static_cast<int>(expanders[static_cast<unsigned>(containing)].totalPermutedRow);
  }
  ox3::cOxFilePath path(parts.back());
  for (size_t i = parts.size() - 1; i-- > 0;) path /= parts[i];
  return path.name();
}

// --- listings ---

void wxFileBrowserTreeGrid::computeBrowserRows(const std::string& directory, unsigned firstExpander,
                                               std::vector<cFileBrowserRow>& rows) {
  std::set<std::string> directories, files;
  ox3::cOxFilePath(directory).createFileLists(directories, files);
  unsigned k = firstExpander;
  for (const std::string& d : directories) rows.emplace_back(row_expander, d, k++);
  for (const std::string& f : files) rows.emplace_back(row_file, f);
}

void wxFileBrowserTreeGrid::replaceBrowserRows(const std::string& directory, unsigned row, unsigned expanderNumber) {
  std::vector<cFileBrowserRow> rows;
  computeBrowserRows(directory, expanderNumber, rows);
  if (rows.empty()) rows.emplace_back(row_empty, "empty");
  updateIncrementalRows(row, expanderNumber, rows);
}

void wxFileBrowserTreeGrid::replaceSpecialFileRows(cSpecialFiles& group, unsigned row, unsigned expanderNumber) {
  group.reloadContents();
  std::vector<cFileBrowserRow> rows;
  for (const std::string& f : group.files) {
    std::string text = f;
    if (group.kind != special_files_drives) {
      const std::string last = ox3::cOxFilePath(f).fileName();
      if (!last.empty()) text = last;
    }
    rows.emplace_back(row_file, text);
  }
  if (rows.empty()) rows.emplace_back(row_empty, "empty");
  updateIncrementalRows(row, expanderNumber, rows);
}

void wxFileBrowserTreeGrid::updateDirectory(unsigned row) {
  if (row >= browserRows().size()) return;
  const uint32_t e = browserRows()[row].expanderIndex;
  if (e == cFileBrowserRow::none || e >= expanders.size()) return;
  if (cSpecialFiles* group = groupOf(e)) {
    replaceSpecialFileRows(*group, row + 1, e + 1);
    return;
  }
  replaceBrowserRows(computeCompleteFileName(row), row + 1, e + 1);
}

// --- client ---

gtkOxBitmap* wxFileBrowserTreeGrid::treeGridVirtualGetExpanderBitmap(unsigned state) {
  return state < icons().size() ? &icons()[state] : nullptr;
}

bool wxFileBrowserTreeGrid::treeGridVirtualIsEnabled(unsigned, unsigned row) {
  return row >= browserRows().size() || browserRows()[row].rowType != row_empty;
}

std::string wxFileBrowserTreeGrid::treeGridVirtualGetToolTip(unsigned, unsigned row) {
  if (row >= browserRows().size() || browserRows()[row].rowType == row_empty) return std::string();
  return computeCompleteFileName(row);
}

void wxFileBrowserTreeGrid::treeGridVirtualRowSelected(unsigned row, bool selected) {
  downTarget = -1;
  // Any row inside the base directory's tree but the base row itself:
  // group rows have no directory to go down to.
  const unsigned base = static_cast<unsigned>(specialFiles.size());
  unsigned expander = 0;
  if (selected && row < browserRows().size() && base < expanders.size() && row != expanders[base].totalPermutedRow &&
      !checkIsSpecialFile(row, expander)) {
    const std::string name = computeCompleteFileName(row);
    if (!name.empty() && directoryOf(name) != basePath) downTarget = static_cast<int>(row);
  }
  send(downTarget >= 0 ? callback_directory_down_possible : callback_directory_down_impossible);
}

void wxFileBrowserTreeGrid::treeGridVirtualRowDeselected(unsigned row, bool) {
  if (static_cast<int>(row) != downTarget) return;
  downTarget = -1;
  send(callback_directory_down_impossible);
}

void wxFileBrowserTreeGrid::treeGridVirtualElementActivated(unsigned, unsigned row) {
  if (row >= browserRows().size() || browserRows()[row].rowType == row_empty) return;
  const cFileBrowserRow& r = browserRows()[row];
  if (r.expanderIndex != cFileBrowserRow::none) {
    if (dataWindow != nullptr) dataWindow->expanderActivatedByUser(r.expanderIndex);
    return;
  }
  std::string file, group;
  unsigned expander = 0;
  if (groupEntry(row, file, group, expander)) {
    if (!file.empty()) send(callback_open_special_file, file, group);
    return;
  }
  send(callback_open_file, computeCompleteFileName(row));
}

void wxFileBrowserTreeGrid::treeGridVirtualContextMenu(unsigned, unsigned row, unsigned expanderHit) {
  if (row >= browserRows().size() || callBack == nullptr) return;
  std::string group;
  unsigned expander = 0;
  if (checkIsSpecialFile(row, expander, group)) {
    if (expanderHit == expander)
      send(callback_show_special_group_menu, "", group);
    else
      send(callback_show_special_file_menu, computeCompleteFileName(row), group);
    return;
  }
  send(callback_show_file_menu, computeCompleteFileName(row));
}

bool wxFileBrowserTreeGrid::treeGridVirtualCellIsDragged(unsigned, unsigned row, bool) {
  if (row >= browserRows().size()) return false;
  return executeDragAndDrop(new cFileDragObject(computeCompleteFileName(row)), nullptr, 100);
}

bool wxFileBrowserTreeGrid::treeGridVirtualExpanding(unsigned expander, bool expanding) {
  if (expanding && expander < expanders.size()) updateDirectory(expanders[expander].totalPermutedRow);
  return true;
}
