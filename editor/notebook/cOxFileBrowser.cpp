/*
 * Shows a folder tree with special groups for current, recent and favourite files and for drives,
 * and links it to the editor. The grid reports user actions through its callback, which opens
 * files through the owner, changes the base directory, updates the buttons or shows a popup menu.
 * Menu choices end in on_commandEvent, which works on the path remembered when the menu was shown.
 * File lists live in the shared settings, so a change there has to be followed by the matching
 * ...Changed method to reach the grid.
 */
#include "editor/notebook/cOxFileBrowser.h"

#include <algorithm>
#include <vector>

#include "base/files/cOxFilePath.h"

namespace {

// These names are the group captions and also the keys by which the callbacks tell the groups
// apart, so both uses must keep the same text.
const char* const kCurrentFilesGroup = "Current Files";
const char* const kRecentFilesGroup = "Recent Files";
const char* const kFavoritesGroup = "Favorites";
const char* const kComputerGroup = "Computer";

// The folder of a file, as the grid writes its base directory.
std::string fileBrowserFolderOf(const std::string& path) {
  ox3::cOxFilePath folder(path);
  folder.directoryUp();
  return folder.name();
}

}  // namespace

cOxFileBrowser::cOxFileBrowser(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_default, 0), settings_(settings), owner_(owner) {
  setWidgetLabel("cOxFileBrowser");
  buttonBar_ = new oxBitmapButtonBar(this, true, false);
  buttonBar_->pushButton(142u, ox3::cOxString("Use Home Folder As Base Directory"), cmd_home);
  buttonBar_->pushButton(84u, ox3::cOxString("Base Directory Up"), cmd_directory_up);
  buttonBar_->pushButton(81u, ox3::cOxString("Base Directory Down"), cmd_directory_down);
  grid_ = new wxFileBrowserTreeGrid(this, 0, 0, 100, 100);
  auto* sizer = new cOxBoxSizer(2, 1);
  sizer->setRowIsGrowable(0, false);
  sizer->addManagedWidget(buttonBar_);
  sizer->addManagedWidget(grid_);
  setBoxSizer(sizer);
  // cmd_home is the command that on_commandEvent answers by basing the grid on "~".
  insertCommandEvent(cmd_home);
  grid_->callBack = this;
  currentFilesChanged();
  recentFilesChanged();
  favoriteFilesChanged();
  drivesChanged();
}

cOxFileBrowser::~cOxFileBrowser() {
  // The grid's callback points at this object, so it is cleared before the object goes away.
  if (grid_ != nullptr) grid_->callBack = nullptr;
}

void cOxFileBrowser::currentFilesChanged() {
  // The list of open files is passed on only when flagNotebook is set.
  if (grid_ == nullptr || !settings_.flagNotebook) return;
  grid_->specialFilesChanged(kCurrentFilesGroup, settings_.openFiles);
}

void cOxFileBrowser::recentFilesChanged() {
  if (grid_ != nullptr) grid_->specialFilesChanged(kRecentFilesGroup, settings_.recentFiles);
}

void cOxFileBrowser::favoriteFilesChanged() {
  if (grid_ != nullptr) grid_->specialFilesChanged(kFavoritesGroup, settings_.favoriteFiles);
}

void cOxFileBrowser::drivesChanged() {
  if (grid_ != nullptr) grid_->specialFilesChanged(kComputerGroup, fileBrowserTreeGrid::special_files_drives);
}

void cOxFileBrowser::fileListTreeGridCallBackExecuteAction(fileListTreeGrid::callback_action_type kind,
                                                           const std::string& path, const std::string& group) {
  auto open = [&] {
    cOxTextEditorAction action(textEditorAction::cb_open_file, path);
    owner_.textEditorVirtualExecuteCallBackAction(action);
  };
  switch (kind) {
    case fileListTreeGrid::callback_open_file: open(); break;
    case fileListTreeGrid::callback_open_special_file:
      // Drives, and favourites that are directories, become the new base directory. Everything
      // else, such as a recent file or a favourite that is a file, is opened in the editor.
      if (group == kComputerGroup) {
        if (grid_ != nullptr) grid_->initialize(path);
      } else if (group == kFavoritesGroup && ox3::cOxFilePath(path).isDirectory()) {
        if (grid_ != nullptr) grid_->initialize(path);
      } else {
        open();
      }
      break;
    case fileListTreeGrid::callback_show_file_menu: showFileMenu(path); break;
    case fileListTreeGrid::callback_show_special_file_menu: showSpecialFileMenu(path, group); break;
    case fileListTreeGrid::callback_show_special_group_menu: showSpecialExpanderMenu(group); break;
    // Both kinds share one branch, and the comparison turns the kind into the button state:
    // "possible" enables it, "impossible" disables it.
    case fileListTreeGrid::callback_directory_up_possible:
    case fileListTreeGrid::callback_directory_up_impossible:
      if (grid_ != nullptr && buttonBar_ != nullptr)
        buttonBar_->enableButton(cmd_directory_up, kind == fileListTreeGrid::callback_directory_up_possible);
      break;
    case fileListTreeGrid::callback_directory_down_possible:
    case fileListTreeGrid::callback_directory_down_impossible:
      if (grid_ != nullptr && buttonBar_ != nullptr)
        buttonBar_->enableButton(cmd_directory_down, kind == fileListTreeGrid::callback_directory_down_possible);
      break;
    case fileListTreeGrid::callback_base_directory_changed:
      // The home button is disabled while the home folder is already the base.
      if (grid_ != nullptr && buttonBar_ != nullptr)
        buttonBar_->enableButton(cmd_home, grid_->basePath != ox3::cOxFilePath("~").name());
      break;
    default: break;
  }
  if (buttonBar_ != nullptr) buttonBar_->redrawRequired(true, true);
}

ox3::cOxMenuEntry cOxFileBrowser::fileMenu(const std::string& path) {
  ox3::cOxMenuEntry menu;
  ox3::cOxFilePath file(path);
  // A path that does not exist gives an empty menu, which showPopupMenu does not show.
  if (grid_ == nullptr || !file.exists()) return menu;
  if (file.isDirectory())
    menu.pushItem(cmd_use_as_base, "Use As Base Directory", file.name() != grid_->basePath);
  menu.pushItem(cmd_add_favorite, std::string("Add To ") + kFavoritesGroup);
  return menu;
}

ox3::cOxMenuEntry cOxFileBrowser::specialFileMenu(const std::string& path, const std::string& group) {
  ox3::cOxMenuEntry menu;
  ox3::cOxFilePath file(path);
  if (grid_ == nullptr || !file.exists()) return menu;
  // A directory gets no base entry here. For a file, the comparison is with its folder: "/a/b.cir"
  // is checked as "/a" against the current base.
  if (!file.isDirectory())
    menu.pushItem(cmd_use_as_base, "Use Parent Path As Base Directory", fileBrowserFolderOf(path) != grid_->basePath);
  if (group == kFavoritesGroup)
    menu.pushItem(cmd_remove_favorite, std::string("Remove From ") + kFavoritesGroup);
  else
    menu.pushItem(cmd_add_favorite, std::string("Add To ") + kFavoritesGroup);
  return menu;
}

// Current Files and Computer have nothing to clear, so their menu stays empty and does not appear.
ox3::cOxMenuEntry cOxFileBrowser::specialExpanderMenu(const std::string& group) const {
  ox3::cOxMenuEntry menu;
  if (group == kFavoritesGroup)
    menu.pushItem(cmd_clear_favorites, std::string("Clear ") + kFavoritesGroup);
  else if (group == kRecentFilesGroup)
    menu.pushItem(cmd_clear_recent, std::string("Clear ") + kRecentFilesGroup);
  return menu;
}

void cOxFileBrowser::showFileMenu(const std::string& path) {
  // The path is stored before the menu is shown because on_commandEvent receives no more than the
  // chosen id.
  menuPath_ = path;
  menuGroup_.clear();
  ox3::cOxMenuEntry menu = fileMenu(path);
  showPopupMenu(menu);
}

void cOxFileBrowser::showSpecialFileMenu(const std::string& path, const std::string& group) {
  menuPath_ = path;
  menuGroup_ = group;
  ox3::cOxMenuEntry menu = specialFileMenu(path, group);
  showPopupMenu(menu);
}

void cOxFileBrowser::showSpecialExpanderMenu(const std::string& group) {
  // An empty path makes cmd_add_favorite do nothing, so a path from an earlier menu cannot be
  // added by accident.
  menuPath_.clear();
  menuGroup_ = group;
  ox3::cOxMenuEntry menu = specialExpanderMenu(group);
  showPopupMenu(menu);
}

void cOxFileBrowser::showMenuImpl() {
  std::vector<std::string> drives;
  ox3::cOxFilePath::getDriveNames(drives);
  ox3::cOxMenuEntry menu;
  // Drive entries are numbered upwards from cmd_first_drive in list order, so the third drive has
  // cmd_first_drive + 2. Other command ids must stay clear of that stretch, since their cases in
  // on_commandEvent are matched first.
  long id = cmd_first_drive;
  for (const std::string& drive : drives) menu.pushItem(id++, drive);
  showPopupMenu(menu);
}

void cOxFileBrowser::showPopupMenu(ox3::cOxMenuEntry& menu) {
  if (menu.items.empty()) return;
  int chosen = 0;
  // A choice of 0 counts as no choice, so a command with id 0 could not be started from a menu.
  if (showPopupMenuDialog(menu, chosen) && chosen != 0) on_commandEvent(chosen);
}

void cOxFileBrowser::on_commandEvent(long id) {
  if (grid_ == nullptr) return;
  switch (id) {
    case cmd_directory_down: grid_->currentDirectoryDown(); break;
    case cmd_directory_up: grid_->currentDirectoryUp(); break;
    case cmd_home: grid_->initialize("~"); break;
    case cmd_use_as_base: grid_->initialize(menuPath_); break;
    case cmd_clear_favorites:
      settings_.favoriteFiles.clear();
      // Marks the settings as changed; the grid shows the emptied list only after the call that
      // follows.
      settings_.flagChanged = true;
      favoriteFilesChanged();
      break;
    case cmd_clear_recent:
      settings_.recentFiles.clear();
      settings_.flagChanged = true;
      recentFilesChanged();
      break;
    case cmd_add_favorite:
      if (menuPath_.empty()) break;
      settings_.favoriteFiles.push_back(menuPath_);
      settings_.flagChanged = true;
      favoriteFilesChanged();
      break;
    case cmd_remove_favorite:
      // The grid is refreshed only if removeFromFavorites reports success.
      if (settings_.removeFromFavorites(menuPath_)) favoriteFilesChanged();
      break;
    case cmd_drive_menu: showMenuImpl(); break;
    default:
      if (id >= cmd_first_drive) {
        // The drives are read again, not kept from the menu, so the list may have become shorter
        // since; an index past its end is ignored.
        std::vector<std::string> drives;
        ox3::cOxFilePath::getDriveNames(drives);
        const size_t index = static_cast<size_t>(id - cmd_first_drive);
        if (index < drives.size()) grid_->initialize(drives[index]);
      }
      break;
  }
}

void cOxFileBrowser::getWidgetOptimumSize(int& width, int& height, int a, int b) {
  gtkOxWidget::getWidgetOptimumSize(width, height, a, b);
  // Sets a minimum width and leaves the height alone: 180 becomes 250, while 300 stays 300.
  width = std::max(width, 250);
}
