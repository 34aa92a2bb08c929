#ifndef OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOGCONFIGURATION_H
#define OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOGCONFIGURATION_H

#include <list>
#include <string>

// What the find/replace dialog hands its owner: the search options, the
// current search and replace texts and their histories (newest first, at
// most 20 distinct texts each).
struct cGenericFindReplaceDialogConfiguration {
  static constexpr size_t maxHistory = 20;

  // Puts text first, drops later equal entries and cuts the history to 20.
  // False, nothing changed, for a blank text or one equal to the first
  // entry. Texts are stored untrimmed and compared exactly.
  static bool insertString(const std::string& text, std::list<std::string>& history);
  // The answer is that of insertString (false when not asked to add).
  bool setCurrentSearchString(const std::string& text, bool addToHistory);
  bool setCurrentReplaceString(const std::string& text, bool addToHistory);

  bool flagModified = false;
  bool flagCaseSensitive = false;
  bool flagWholeWords = false;
  bool flagWordStart = false;
  bool flagAllOpenFiles = false;
  // The "Search all open files" box takes part in the dialog's layout.
  bool flagShowAllOpenFiles = false;
  std::string currentSearchString;
  std::string currentReplaceString;
  std::list<std::string> searchHistory;
  std::list<std::string> replaceHistory;
};

#endif  // OX_GUI_FRAMEWORK_CGENERICFINDREPLACEDIALOGCONFIGURATION_H
