#ifndef OX_GUI_BACKEND_GTKOXWIDGETWITHLABEL_H
#define OX_GUI_BACKEND_GTKOXWIDGETWITHLABEL_H

#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/cOxButtonCommonFunctions.h"

class gtkOxSingleLineEdit;

// A framed group: a GTK frame with a title, stretched over the control and
// never below its minimum, around the children its box sizer lays out
// clear of the frame's border and title. Command events of the children
// pass on to the frame's owner.
class gtkOxWidgetWithLabel : public gtkOxWidget {
 public:
  gtkOxWidgetWithLabel(gtkOxWidget* parent, const ox3::cOxString& label);
  ~gtkOxWidgetWithLabel() override = default;

  // Adds to the sizer and raises the minimum size to the sizer's; a row
  // that must not grow makes the sizer's last row fixed.
  void addManagedWidget(gtkOxWidget* child, bool rowGrowable, bool = false);
  void setLabel(const ox3::cOxString& label);
  void computeLayout(int width, int height);
  gtkOxWidget* getFrameWidget() const { return frame_; }

  void on_size(int width, int height) override;
  void on_commandEvent(long id) override { commandEventFromChild(id); }

 private:
  void setInnerOffsets();

  gtkOxWidget* frame_;  // a framework child
  int borderWidth_ = 5;
};

// A labelled frame "File Name" with a text field and a Browse button that
// opens the file chooser (open or save, file or directory) and puts the
// chosen name into the field; a cancel leaves the field as it was.
class gtkOxFileLineEdit : public gtkOxWidgetWithLabel, public cOxButtonCommonFunctions {
 public:
  static constexpr long browseEventId = 10110;

  gtkOxFileLineEdit(gtkOxWidget* parent, bool open, bool directory);
  ~gtkOxFileLineEdit() override = default;

  std::string getFileName() const;
  void setFileName(const std::string& name);
  void setButtonToolTip(const std::string& text);
  // Where the chooser starts while the field is empty.
  void setDefaultDirectory(const std::string& directory) { defaultDirectory_ = directory; }
  gtkOxSingleLineEdit* getEditField() const { return edit_; }
  gtkOxWidget* getBrowseButton() const { return button_; }

  void on_commandEvent(long id) override;

 private:
  gtkOxWidget* button_;
  gtkOxSingleLineEdit* edit_;
  bool open_;
  bool directory_;
  std::string defaultDirectory_;
};

#endif  // OX_GUI_BACKEND_GTKOXWIDGETWITHLABEL_H
