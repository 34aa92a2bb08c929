#ifndef OX_EDITOR_VIEW_COXSCINTILLACONFIGURATION_H
#define OX_EDITOR_VIEW_COXSCINTILLACONFIGURATION_H

#include <array>
#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <vector>

#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"

namespace ox3 {
class cDataBaseSerializer;
class cOxLogger;
}  // namespace ox3

namespace oxScintillaConfiguration {

// The enabled and checked state of the editor's menu and tool-bar entries,
// recomputed by the view from its state and read by the editor page.
struct cMenuActivationFlag {
  // untitled, readOnly and reserved true; nothingToUnfold and nothingToFold
  // true; everything else false, the state word 0.
  void clear();

  bool untitled = true;
  bool readOnly = true;
  bool endOfLineShown = false;
  bool whiteSpaceShown = false;
  bool modified = false;
  bool canUndo = false;
  bool canRedo = false;
  bool selection = false;
  bool canPaste = false;
  // Set by clear only; nothing reads it.
  bool reserved = true;
  bool nothingToUnfold = true;
  bool nothingToFold = true;
  // 1 once a view has reported; until then the page disables its save,
  // edit, find and read-only entries.
  uint32_t state = 0;
};

// The find bar's settings (options, texts, histories) with where the
// current search run began and where the bar last stood.
struct cFindReplaceConfiguration : public cGenericFindReplaceDialogConfiguration {
  void clearSearchPosition() { searchStart = searchEnd = -1; }
  void defineSearchStartPosition(int start, int end) {
    searchStart = start;
    searchEnd = end;
  }
  // Either value negative.
  bool checkSearchStartPositionIsUndefined() const { return searchStart < 0 || searchEnd < 0; }
  void setFindDialogPosition(int x, int y, int width, int height);
  void getFindDialogPosition(int& x, int& y, int& width, int& height) const;
  // Strictly inside the bar's last rectangle; never while it is all zero.
  bool checkIsHiddenByDialog(int x, int y) const;

  // Where the search run began: the page index and the position in it.
  int searchStart = -1;
  int searchEnd = -1;
  bool gotoLineBarShown = false;
  int findBarX = 0, findBarY = 0, findBarWidth = 0, findBarHeight = 0;
};

}  // namespace oxScintillaConfiguration

// The settings of one editor, shared by reference by its page, notebook,
// views, bars and file browser; its owner (the embedding wrapper or the
// viewer's command-file editor page) outlives them all.
//
// Only five values persist: the recent files, the favourite files, the
// last directory and the two find/replace histories, as one record of type
// 41 in the settings store "conf.db" that the viewer shares, in the
// product sub-directory "VantorWave" of the configuration directory.
// Everything else takes its default whenever an editor is built.
//
// Colours are 0x00BBGGRR. GUI thread only.
class cOxScintillaConfiguration {
 public:
  static constexpr int dbType = 41;
  static constexpr int styleColourCount = 13;

  cOxScintillaConfiguration();

  // SPICE extensions, notebook, view options, fold options, tab width and
  // colours back to their defaults; fonts, lists, texts and the other
  // settings objects stay.
  void setDefaults();
  int getDbType() const { return dbType; }

  // The settings store the editor and the viewer share.
  static std::string getConfigFileName();

  // The five persistent values in record order, in the serializer's
  // direction.
  void serializedeserialize(ox3::cDataBaseSerializer& s);
  void serialize(ox3::cDataBaseSerializer& s);
  void deserialize(ox3::cDataBaseSerializer& s);
  // Never throw. Loading resets the defaults first; a missing or unreadable
  // store answers false with the defaults in place (and what was read
  // before the failure). Saving writes only when something changed and
  // then clears both changed flags; see the logger texts in the source.
  bool loadFromConfig(ox3::cOxLogger* logger);
  bool saveToConfig(ox3::cOxLogger* logger);

  // Puts an existing file first in the recent files (no duplicates, at most
  // maximumRecentFiles), takes its directory as the last and the current
  // directory, and marks the settings changed. Names of files that do not
  // exist change nothing.
  void updateRecentFiles(const std::string& fileName);
  // "" past the end.
  std::string getRecentFile(unsigned index) const;
  // Removes every equal entry; true (and changed) when there was one.
  bool removeFromFavorites(const std::string& fileName);
  // Exact comparison, case and dot included.
  bool checkIsSpiceExtension(const std::string& extension) const;

  // Style colour n of 1 to 13, as the language set-ups number them.
  unsigned int getStyleForeground(int n) const { return styleForeground[static_cast<size_t>(n - 1)]; }
  unsigned int getStyleBackground(int n) const { return styleBackground[static_cast<size_t>(n - 1)]; }

  bool flagChanged = false;
  bool flagStatusBar = false;
  // The module (or executable) path beside which the lexer library is
  // looked for.
  std::string libraryPath;
  std::string saveAsDirectory;
  std::string currentDirectory;
  std::vector<std::string> spiceExtensions;
  oxScintillaConfiguration::cMenuActivationFlag menuActivation;
  oxScintillaConfiguration::cFindReplaceConfiguration findReplace;
  std::string windowTitle;
  bool flagNotebook = false;
  bool showEndOfLine = false;
  bool useTabs = false;
  bool foldCommentLines = true;
  bool foldModelDescriptions = true;
  // Negative: the view keeps its own.
  int tabWidth = 4;
  std::string lineNumberFont;
  std::string textFont;
  unsigned int defaultForeground = 0x000000;
  unsigned int defaultBackground = 0xFFFFFF;
  unsigned int lineNumberForeground = 0x000000;
  unsigned int lineNumberBackground = 0xE0E0E0;
  std::array<unsigned int, styleColourCount> styleForeground{};
  std::array<unsigned int, styleColourCount> styleBackground{};
  int maximumRecentFiles = 30;
  std::list<std::string> recentFiles;
  std::string lastDirectory;
  // Rebuilt by the notebook from its pages.
  std::set<std::string> openFiles;
  std::list<std::string> favoriteFiles;
  wxSidebarWidgetConfiguration sidebar;
};

#endif  // OX_EDITOR_VIEW_COXSCINTILLACONFIGURATION_H
