#ifndef OX_APP_VIEWS_CZELSTATUSFLAGWIDGET_H
#define OX_APP_VIEWS_CZELSTATUSFLAGWIDGET_H

#include <vector>

#include "devices/model/cDeviceProperty.h"
#include "gui/backend/gtkOxWidget.h"

// The row of small coloured, rounded labels in the status line, one per
// status flag (or one connection indicator); the colour tells the kind of
// state, pointing at a label shows the flag's explanation. An unchanged list
// costs one comparison and no redraw. GUI thread only.
class cZelStatusFlagWidget : public gtkOxWidget {
 public:
  explicit cZelStatusFlagWidget(gtkOxWidget* parent);

  // Lists equal in length and, pairwise, in type, status and text change
  // nothing; otherwise the row takes the copy and redraws.
  void setFlags(const std::vector<ox3::cDeviceProperty>& flags, bool& changed);
  // The single red indicator "Not Connected".
  void clearFlags(bool& changed);
  const std::vector<ox3::cDeviceProperty>& getFlags() const { return flags_; }
  // Left and right edge of each label drawn since the last change.
  const std::vector<int>& getLabelExtents() const { return extents_; }
  // Fill and text colour of an indicator with that status.
  void getColours(ox3::deviceProperty::device_status_type status, unsigned& fill, unsigned& text);
  static std::string getLabel(const ox3::cDeviceProperty& flag);

  void on_display() override;
  void on_motion(int x, int y) override;
  void on_leave() override;

 private:
  std::vector<ox3::cDeviceProperty> flags_;
  std::vector<int> extents_;
  int textHeight_ = 0;
  int minimumHeight_ = 0;
};

#endif  // OX_APP_VIEWS_CZELSTATUSFLAGWIDGET_H
