/*
 * Keeps the current find and replace texts and their histories: each setter offers the text to its
 * own history through insertString, then stores it and sets flagModified even if the history
 * refused it.
 */
#include "gui/framework/cGenericFindReplaceDialogConfiguration.h"

#include "base/text/cOxString.h"

bool cGenericFindReplaceDialogConfiguration::insertString(const std::string& text, std::list<std::string>& history) {
  ox3::cOxString trimmed(text);
  trimmed.trim();
  if (trimmed.empty() || (!history.empty() && history.front() == text)) return false;
  // With b, a, c stored, adding a gives a, b, c, still three entries.
  history.remove(text);
  history.push_front(text);
  while (history.size() > maxHistory) history.pop_back();
  return true;
}

bool cGenericFindReplaceDialogConfiguration::setCurrentSearchString(const std::string& text, bool addToHistory) {
  const bool inserted = addToHistory && insertString(text, searchHistory);
  currentSearchString = text;
  flagModified = true;
  return inserted;
}

bool cGenericFindReplaceDialogConfiguration::setCurrentReplaceString(const std::string& text, bool addToHistory) {
  const bool inserted = addToHistory && insertString(text, replaceHistory);
  currentReplaceString = text;
  flagModified = true;
  return inserted;
}
