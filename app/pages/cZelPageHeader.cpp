/*
 * Shows one header text and tells the caller when a change of it calls for a new layout. Both
 * setHeader forms end in the one with the reference flag, which swaps the label and, where a
 * layout is needed, has computeMinimumSize measure the sizer again.
 */
#include "app/pages/cZelPageHeader.h"

#include "app/core/zelBackgroundDisplay.h"
#include "gui/framework/cOxBoxSizer.h"

namespace ox3 {

cZelPageHeader::cZelPageHeader(gtkOxWidget* parent, cZelGuiMainData&, const std::string& text)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(0), 0) {
  setWidgetLabel("cZelPageHeader");
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->setRowIsGrowable(0, false);
  sizer->setColIsGrowable(0, true);
  sizer->setOffset(0, 5, 0, 5);
  text_ = new oxTextWidget(this, ox3::cOxString());
  text_->setHorizontalOffset(15);
  text_->setAlignment(oxSystemSettings::cell_align_type(3));
  text_->setFlagUseCustomColor(true, false, kBackgroundColour,
                               systemSettings().getSystemColor(oxSystemSettings::color_type(0)));
  sizer->addManagedWidget(text_);
  // The sizer has to be in place before setHeader runs, because setHeader measures through
  // getBoxSizer and skips that step when there is none.
  setBoxSizer(sizer);
  setHeader(text);
  registerEventHandlers(true, false, false, false, false, false);
}

bool cZelPageHeader::setHeader(const std::string& text) {
  bool layoutRequired = false;
  setHeader(text, layoutRequired);
  return layoutRequired;
}

void cZelPageHeader::setHeader(const std::string& text, bool& layoutRequired) {
  layoutRequired = false;
  if (ox3::cOxString(text) == text_->getLabel()) return;
  // A new, non-empty text on a header already on the screen leaves the flag false, so just the
  // label changes and the minimum size stays as it was.
  layoutRequired = text.empty() || !checkWidgetIsShown();
  text_->setLabel(ox3::cOxString(text));
  if (layoutRequired && getBoxSizer() != nullptr) computeMinimumSize(layoutRequired);
}

void cZelPageHeader::computeMinimumSize(bool& layoutRequired) {
  cOxBoxSizer* sizer = getBoxSizer();
  if (sizer == nullptr) return;
  int minWidth = 0, minHeight = 0;
  sizer->computeMinimumSize(minWidth, minHeight, false);
  setWidgetMinimumSize(minWidth, minHeight);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  if (width < minWidth || height < minHeight) layoutRequired = true;
}

void cZelPageHeader::on_display() { zelDisplayBackground(*this); }

}  // namespace ox3
