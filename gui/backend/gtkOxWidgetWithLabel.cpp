/*
 * Builds a titled GTK frame that hosts child widgets, and on top of it a file-name row with a text
 * field and a chooser button. The outer widget owns the layout: its box sizer places the children,
 * while the GTK frame is a separate child widget that on_size stretches to fit. Adding a child
 * goes through the sizer and raises the minimum size, which later bounds both the frame and the
 * file row's height. Button events arrive in on_commandEvent, which either opens the chooser or
 * hands the event on.
 */
#include "gui/backend/gtkOxWidgetWithLabel.h"

#include <algorithm>

#include "gui/backend/gtkOxButton.h"
#include "gui/backend/gtkOxEdit.h"
#include "gui/backend/gtkShownText.h"

// --- labelled frame ---

gtkOxWidgetWithLabel::gtkOxWidgetWithLabel(gtkOxWidget* parent, const ox3::cOxString& label)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0) {
  setWidgetLabel("gtkOxWidgetWithLabel");
  registerPermamentEventHandlers();
  frame_ = new gtkOxWidget(getRoot());
  frame_->setWidgetLabel("gtk_frame");
  // GTK labels must be valid UTF-8, so the title goes through oxShownText first.
  GtkWidget* frame = gtk_frame_new(oxShownText::text(label).c_str());
  gtk_container_set_border_width(GTK_CONTAINER(frame), static_cast<guint>(borderWidth_));
  frame_->setParentWidgetPtr(this, frame_);
  frame_->setGtkWidget(frame);
  gtk_widget_show(frame);
  // Never smaller than the frame's own border and title.
  GtkRequisition natural;
  // Asked after the border width is set, so that the border counts in the natural size.
  gtk_widget_size_request(frame, &natural);
  frame_->setWidgetMinimumSize(natural.width, natural.height);
  frame_->resizeWidget(0, 0, natural.width, natural.height);
  frame_->registerPermamentEventHandlers();
  // The sizer must exist before setInnerOffsets, which does nothing without one.
  setBoxSizer(new cOxBoxSizer());
  setInnerOffsets();
}

void gtkOxWidgetWithLabel::setInnerOffsets() {
  int width = 0, height = 0;
  getAverageTextSize(width, height);
  // With an average character of 7 by 14 and a border of 5, the offset is 12; the second argument
  // becomes 26 to leave a text line for the title.
  const int offset = width + borderWidth_;
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->setOffset(offset, offset + height, offset, offset);
}

void gtkOxWidgetWithLabel::addManagedWidget(gtkOxWidget* child, bool rowGrowable, bool) {
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr) return;
  sizer->addManagedWidget(child != nullptr ? static_cast<cOxBoxSizerVirtual*>(child) : nullptr);
  // Only the last row is fixed, so a child has to be added before its row can be marked.
  if (!rowGrowable && sizer->getNbOfRows() > 0) sizer->setRowIsGrowable(sizer->getNbOfRows() - 1, false);
  int width, height;
  sizer->computeMinimumSize(width, height, true);
  increaseWidgetMinimumSize(width, height);
}

void gtkOxWidgetWithLabel::setLabel(const ox3::cOxString& label) {
  GtkWidget* frame = frame_ != nullptr ? frame_->getGtkWidget() : nullptr;
  if (frame != nullptr && GTK_IS_FRAME(frame)) gtk_frame_set_label(GTK_FRAME(frame), label.c_str());
}

void gtkOxWidgetWithLabel::computeLayout(int width, int height) {
  // Taken afresh at each layout, so a changed text size moves the children too.
  setInnerOffsets();
  if (cOxBoxSizer* sizer = getBoxSizer()) sizer->updateLayout(width, height, width, height, false);
}

void gtkOxWidgetWithLabel::on_size(int width, int height) {
  if (frame_ == nullptr) return;
  int minWidth, minHeight;
  getWidgetMinimumSize(minWidth, minHeight);
  // With a minimum of 120 by 40, a size of 100 by 60 gives a frame of 120 by 60.
  frame_->resizeWidget(0, 0, std::max(width, minWidth), std::max(height, minHeight));
}

// --- file-name field ---

gtkOxFileLineEdit::gtkOxFileLineEdit(gtkOxWidget* parent, bool open, bool directory)
    : gtkOxWidgetWithLabel(parent, "File Name"), open_(open), directory_(directory) {
  auto* button = new gtkOxBitmapMenuButton(this, 6u, "Browse", browseEventId);
  button_ = button;
  edit_ = new gtkOxSingleLineEdit(this, 0);
  cOxBoxSizer* sizer = getBoxSizer();
  sizer->setNumberOfRowsAndCols(1, 2);
  sizer->setRowIsGrowable(0, false);
  sizer->setColIsGrowable(0, true);
  sizer->setColIsGrowable(1, false);
  addManagedWidget(edit_, false);
  addManagedWidget(button_, false);
  // Read after both children are added, since each may raise the minimum height that becomes the
  // maximum here.
  setWidgetMaximumSize(0, getWidgetMinimumHeight());
}

std::string gtkOxFileLineEdit::getFileName() const { return edit_ != nullptr ? edit_->getText() : std::string(); }

void gtkOxFileLineEdit::setFileName(const std::string& name) {
  if (edit_ != nullptr) edit_->setText(name);
}

void gtkOxFileLineEdit::setButtonToolTip(const std::string& text) {
  if (button_ != nullptr) button_->setToolTipText(text);
}

void gtkOxFileLineEdit::on_commandEvent(long id) {
  if (id != browseEventId) {
    commandEventFromChild(id);
    return;
  }
  oxDialogBoxes::cOpenMultipleFilesDialog request;
  createOpenMultipleFilesDialogData(request, getFileName(), open_, directory_, defaultDirectory_);
  // Only the first chosen name is used; an accepted but empty list changes nothing.
  if (openMultipleExistingFilesDialog(request) && !request.fileNames.empty()) setFileName(request.fileNames.front());
}
