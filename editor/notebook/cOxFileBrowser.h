#ifndef OX_EDITOR_NOTEBOOK_COXFILEBROWSER_H
#define OX_EDITOR_NOTEBOOK_COXFILEBROWSER_H

#include <string>

#include "editor/actions/cOxTextEditorAction.h"
#include "editor/view/cOxScintillaConfiguration.h"
#include "gui/treegrid/wxFileBrowserTreeGrid.h"
#include "gui/widgets/oxWidgetInstances.h"

// The side-bar panel of the editor page that lists the folder tree below a
// base directory and four groups: "Current Files" (the notebook's open
// files, in notebook mode only), "Recent Files", "Favorites" and
// "Computer" (the mounted drives). Activating a file asks the owner to
// open it (cb_open_file); buttons, context menus, drives and favourite
// folders change the base directory; the context menus keep the favourites
// and the recent files in the settings and mark them changed.
//
// The folder tree is filled with the home folder once the main loop has
// run. The settings and the owner (the editor page) outlive the browser;
// the button bar and the grid are its child widgets. GUI thread only.
class cOxFileBrowser : public gtkOxWidget, public fileListTreeGrid::cCallBack {
 public:
  // Commands of the buttons and menus.
  enum command_id : long {
    cmd_directory_down = 10120,
    cmd_directory_up = 10121,
    cmd_home = 10122,
    cmd_use_as_base = 10123,
    cmd_clear_favorites = 10124,
    cmd_clear_recent = 10125,
    cmd_add_favorite = 10126,
    cmd_remove_favorite = 10127,
    cmd_drive_menu = 20024,
    cmd_first_drive = 20025,
  };

  cOxFileBrowser(gtkOxWidget* parent, cOxScintillaConfiguration& settings, cOxTextEditorVirtual& owner);
  ~cOxFileBrowser() override;
  cOxFileBrowser(const cOxFileBrowser&) = delete;
  cOxFileBrowser& operator=(const cOxFileBrowser&) = delete;

  // Hand one group's entries to the grid.
  void currentFilesChanged();
  void recentFilesChanged();
  void favoriteFilesChanged();
  void drivesChanged();

  void fileListTreeGridCallBackExecuteAction(fileListTreeGrid::callback_action_type kind, const std::string& path,
                                             const std::string& group) override;

  // The context menus; each remembers the row's path and group first and
  // shows nothing when it has no entry (a path that no longer exists).
  void showFileMenu(const std::string& path);
  void showSpecialFileMenu(const std::string& path, const std::string& group);
  void showSpecialExpanderMenu(const std::string& group);
  // One entry per drive, commands cmd_first_drive on.
  void showMenuImpl();
  // At the mouse; the chosen entry's command goes to on_commandEvent.
  void showPopupMenu(ox3::cOxMenuEntry& menu);
  // The entries the menus above would show, for the path and group given.
  ox3::cOxMenuEntry fileMenu(const std::string& path);
  ox3::cOxMenuEntry specialFileMenu(const std::string& path, const std::string& group);
  ox3::cOxMenuEntry specialExpanderMenu(const std::string& group) const;

  void on_commandEvent(long id) override;
  // At least 250 pixels wide.
  void getWidgetOptimumSize(int& width, int& height, int a, int b) override;

  oxBitmapButtonBar* getButtonBar() const { return buttonBar_; }
  wxFileBrowserTreeGrid* getGrid() const { return grid_; }
  const std::string& getMenuPath() const { return menuPath_; }
  const std::string& getMenuGroup() const { return menuGroup_; }

 private:
  oxBitmapButtonBar* buttonBar_ = nullptr;
  wxFileBrowserTreeGrid* grid_ = nullptr;
  cOxScintillaConfiguration& settings_;
  cOxTextEditorVirtual& owner_;
  std::string menuPath_;
  std::string menuGroup_;
};

#endif  // OX_EDITOR_NOTEBOOK_COXFILEBROWSER_H
