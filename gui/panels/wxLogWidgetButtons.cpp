/*
 * Builds the log panel's tool bar and keeps its filter icon and filter menu in step with the
 * chosen severity level. A new level changes the icon first and then the menu's marks; rebuilding
 * the menu sets the marks anew. Clicks are not handled here but go on to the parent under their
 * own command numbers.
 */
#include "gui/panels/wxLogWidgetButtons.h"

const std::array<const char*, 7> wxLogWidgetButtons::levelLabels{
    "Show only Runtime Information Messages",
    "Show Information and Fatal Errors",
    "Show Information and all Errors",
    "Show Information, Errors and important Warnings",
    "Show Information, Errors and all Warnings",
    "Show all Messages (debug)",
    "Show non-customer Messages"};

wxLogWidgetButtons::wxLogWidgetButtons(gtkOxWidget* parent, bool nocli, bool horizontal, bool, bool)
    : oxBitmapButtonBar(parent, horizontal, false), parentWidget(parent) {
  setWidgetLabel("wxLogWidgetButtons");
  pushButton(13, "Attach To Tabs", attachCommand);
  // This is the icon of the initial severity 3, so setSeverity may skip the icon while the level
  // stays the same.
  pushButton(filterBitmaps[3], "Message Filter", filterCommand);
  pushButton(93, "Clear Messages", clearCommand);
  pushButton(6, "Define Log File", logFileCommand);
  showButton(logFileCommand, false);
  pushButton(8, "Reload File", reloadCommand);
  showButton(reloadCommand, false);
  showButton(attachCommand, false);
  showIdeaChoice(nocli);
}

void wxLogWidgetButtons::setSeverity(unsigned level) {
  if (level != severity) {
    severity = level;
    if (level < filterBitmaps.size()) setItemBitmap(filterCommand, filterBitmaps[level]);
  }
  severityLevelChanged();
}

void wxLogWidgetButtons::severityLevelChanged() {
  // Level 2 gives entry 11025. All entries are reset before the chosen one is checked and
  // disabled, so the previous choice can be picked again.
  const long chosen = firstLevelCommand + long(severity);
  uncheckMenuEntries(filterCommand);
  checkMenuEntry(filterCommand, chosen, true);
  enableMenuAndItems(filterCommand, true);
  enableMenuEntry(filterCommand, chosen, false);
}

void wxLogWidgetButtons::showIdeaChoice(bool nocli) {
  ox3::cOxMenuEntry menu;
  const unsigned levels = nocli ? 7 : 6;
  for (unsigned level = 0; level < levels; ++level)
    menu.pushCheckItem(firstLevelCommand + long(level), levelLabels[level], false, true);
  setMenuEvents(filterCommand, menu);
  severityLevelChanged();
}

void wxLogWidgetButtons::on_commandEvent(long id) { parentWidget->forwardCommandEvent(id); }
