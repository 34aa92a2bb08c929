#ifndef OX_GUI_PANELS_WXLOGWIDGETBUTTONS_H
#define OX_GUI_PANELS_WXLOGWIDGETBUTTONS_H

#include <array>
#include <string>

#include "gui/widgets/oxWidgetInstances.h"

// The tool bar of a log panel: "Attach To Tabs", "Message Filter" (with a
// pop-up menu of severity levels and an icon per level), "Clear Messages",
// "Define Log File" and "Reload File". The chosen level carries the menu's
// check mark and cannot be picked again. Every command of the buttons and
// the menu goes to the panel (the parent). GUI thread only.
class wxLogWidgetButtons : public oxBitmapButtonBar {
 public:
  static constexpr long attachCommand = 11034;
  static constexpr long filterCommand = 11012;
  static constexpr long clearCommand = 11031;
  static constexpr long logFileCommand = 11032;
  static constexpr long reloadCommand = 11033;
  // The menu command of level k is firstLevelCommand + k.
  static constexpr long firstLevelCommand = 11023;
  static constexpr std::array<unsigned, 7> filterBitmaps{43, 44, 45, 42, 47, 48, 49};
  static const std::array<const char*, 7> levelLabels;

  // Level 6 is offered in nocli mode. The bar draws no frame, so the last
  // two flags have no effect.
  wxLogWidgetButtons(gtkOxWidget* parent, bool nocli, bool horizontal, bool framed = false, bool = false);
  ~wxLogWidgetButtons() override = default;

  // A level above 6 is kept but changes no icon and checks no entry.
  void setSeverity(unsigned level);
  unsigned getSeverity() const { return severity; }
  // Brings the menu's marks in step with the chosen level.
  void severityLevelChanged();
  // Rebuilds the filter menu, with level 6 when nocli.
  void showIdeaChoice(bool nocli);
  void showReloadButton(bool show) { showButton(reloadCommand, show); }
  void addReloadButton() { showButton(reloadCommand, true); }
  void addLogFileButton() { showButton(logFileCommand, true); }
  void enableClearButton(bool enable) { enableButton(clearCommand, enable); }
  void setClearButtonToolTip(const std::string& text) { setButtonTooltip(clearCommand, text); }

  void on_commandEvent(long id) override;

 private:
  unsigned severity = 3;
  gtkOxWidget* parentWidget;
};

#endif  // OX_GUI_PANELS_WXLOGWIDGETBUTTONS_H
