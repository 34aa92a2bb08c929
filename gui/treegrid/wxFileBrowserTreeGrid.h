#ifndef OX_GUI_TREEGRID_WXFILEBROWSERTREEGRID_H
#define OX_GUI_TREEGRID_WXFILEBROWSERTREEGRID_H

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "base/files/cOxFilePath.h"
#include "gui/backend/gtkOxClipboard.h"
#include "gui/treegrid/wxIncrementalTreeGrid.h"

namespace fileListTreeGrid {

enum callback_action_type : unsigned {
  callback_open_file = 2,
  callback_open_special_file = 3,
  callback_show_file_menu = 5,
  callback_show_special_file_menu = 7,
  callback_show_special_group_menu = 8,
  callback_directory_up_possible = 9,
  callback_directory_up_impossible = 10,
  callback_directory_down_possible = 11,
  callback_directory_down_impossible = 12,
  callback_base_directory_changed = 13
};

// The host of a file browser: every user action arrives here, with the
// complete file name and the group name where they apply.
class cCallBack {
 public:
  virtual void fileListTreeGridCallBackExecuteAction(callback_action_type action, const std::string& file,
                                                     const std::string& group) = 0;
};

}  // namespace fileListTreeGrid

namespace fileBrowserTreeGrid {

enum browser_row_type : uint32_t { row_none = 0, row_expander = 1, row_file = 2, row_empty = 3 };

struct cFileBrowserRow {
  static constexpr uint32_t none = 0xFFFFFFFFu;
  cFileBrowserRow() = default;
  cFileBrowserRow(browser_row_type type, std::string name) : rowType(type), name(std::move(name)) {}
  cFileBrowserRow(browser_row_type type, std::string name, uint32_t expander)
      : rowType(type), expanderIndex(expander), name(std::move(name)) {}
  std::string getValue(unsigned column) const { return column == 0 ? name : std::string(); }
  browser_row_type firstField() const { return rowType; }

  browser_row_type rowType = row_none;
  uint32_t expanderIndex = none;
  uint32_t iconIndex = none;
  std::string name;
};

enum special_file_type : uint32_t { special_files_list = 0, special_files_drives = 1 };

// A named group of files shown at the top of the browser; group k owns
// expander k.
struct cSpecialFiles {
  void filesChanged(const std::vector<std::string>& names) { files = names; }
  void filesChanged(const std::set<std::string>& names) { files.assign(names.begin(), names.end()); }
  void filesChanged(const std::list<std::string>& names) { files.assign(names.begin(), names.end()); }
  // The drives group lists the mount points afresh; others keep their files.
  void reloadContents();

  special_file_type kind = special_files_list;
  uint32_t expanderIndex = 0;
  std::string name;
  std::vector<std::string> files;
};

// What a dragged file offers: a file:// URI ending in CR LF for file-list
// targets, the bare path for text targets.
class cFileDragObject : public oxClipboard::gtkOxDataObject {
 public:
  explicit cFileDragObject(const std::string& path);
  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned id, oxSystemSettings::dnd_type kind,
                                            unsigned& size) override;
  // The path with every byte outside the unreserved set and "/" written as
  // %XX, after "file://", then CR LF.
  static std::string uriList(const std::string& path);

 private:
  std::string path_;
  std::string uri_;
};

}  // namespace fileBrowserTreeGrid

// A one-column tree of files for a side panel: the special file groups,
// then the base directory row (its complete name), each listed afresh when
// expanded; sub-directories first, then files, each sorted by bytes, hidden
// entries left out. A directory that cannot be read lists as "empty". The
// host assigns callBack, registers its groups, then calls initialize.
class wxFileBrowserTreeGrid : public wxIncrementalTreeGrid<fileBrowserTreeGrid::cFileBrowserRow> {
 public:
  using cFileBrowserRow = fileBrowserTreeGrid::cFileBrowserRow;
  using cSpecialFiles = fileBrowserTreeGrid::cSpecialFiles;

  wxFileBrowserTreeGrid(gtkOxWidget* parent, int x, int y, int w, int h);

  // Rebuilds the tree for a directory (a file's directory); keeps the
  // expanded state of the groups and the base row.
  void initialize(const std::string& start);
  void currentDirectoryUp();
  void currentDirectoryDown();

  void specialFilesChanged(const std::string& group, fileBrowserTreeGrid::special_file_type kind);
  void specialFilesChanged(const std::string& group, const std::vector<std::string>& names);
  void specialFilesChanged(const std::string& group, const std::set<std::string>& names);
  void specialFilesChanged(const std::string& group, const std::list<std::string>& names);
  // Appended when missing.
  cSpecialFiles& findSpecialFiles(const std::string& group);
  bool checkIsSpecialFile(unsigned row, unsigned& expander) const;
  bool checkIsSpecialFile(unsigned row, unsigned& expander, std::string& group) const;

  std::string computeCompleteFileName(unsigned row);
  void computeBrowserRows(const std::string& directory, unsigned firstExpander, std::vector<cFileBrowserRow>& rows);
  void replaceBrowserRows(const std::string& directory, unsigned row, unsigned expanderNumber);
  void replaceSpecialFileRows(cSpecialFiles& group, unsigned row, unsigned expanderNumber);
  void updateDirectory(unsigned row);
  void reloadExpanderContents(cSpecialFiles& group);
  void updateBasePath(std::string) {}

  std::string treeGridVirtualGetColHeaderLabel(unsigned) const override { return "Files"; }
  gtkOxBitmap* treeGridVirtualGetExpanderBitmap(unsigned state) override;
  bool treeGridVirtualIsEnabled(unsigned column, unsigned row) override;
  std::string treeGridVirtualGetToolTip(unsigned column, unsigned row) override;
  void treeGridVirtualElementSelected(unsigned, unsigned row, bool flag) override { treeGridVirtualRowSelected(row, flag); }
  void treeGridVirtualElementDeselected(unsigned, unsigned row, bool flag) override {
    treeGridVirtualRowDeselected(row, flag);
  }
  void treeGridVirtualRowSelected(unsigned row, bool selected) override;
  void treeGridVirtualRowDeselected(unsigned row, bool) override;
  void treeGridVirtualElementActivated(unsigned column, unsigned row) override;
  void treeGridVirtualContextMenu(unsigned column, unsigned row, unsigned expanderHit) override;
  bool treeGridVirtualCellIsDragged(unsigned column, unsigned row, bool rightButton) override;
  bool treeGridVirtualExpanding(unsigned expander, bool expanding) override;

  std::string basePath;
  fileListTreeGrid::cCallBack* callBack = nullptr;
  std::vector<cSpecialFiles> specialFiles;
  int downTarget = -1;

 private:
  void send(fileListTreeGrid::callback_action_type action, const std::string& file = "",
            const std::string& group = "");
  cSpecialFiles* groupOf(unsigned expander);
  // The group entry a row stands for: false for rows outside groups;
  // file is empty for the group row and rows past the files.
  bool groupEntry(unsigned row, std::string& file, std::string& group, unsigned& expander);
  static bool isRootOrDrive(ox3::cOxFilePath& path);
  static std::string directoryOf(const std::string& name);
};

#endif  // OX_GUI_TREEGRID_WXFILEBROWSERTREEGRID_H
