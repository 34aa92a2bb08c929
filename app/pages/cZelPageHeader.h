#ifndef OX_APP_PAGES_CZELPAGEHEADER_H
#define OX_APP_PAGES_CZELPAGEHEADER_H

#include <string>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"

class cZelGuiMainData;

namespace ox3 {

// The coloured title line at the top of a page: one text widget, 15 pixels
// in from the left on the header colour, in a sizer that only grows
// sideways. The text widget is a child and dies with the header.
class cZelPageHeader : public gtkOxWidget {
 public:
  static constexpr unsigned kBackgroundColour = 0x95562C;

  // The main data is not used; text is the first header text.
  cZelPageHeader(gtkOxWidget* parent, cZelGuiMainData& data, const std::string& text);

  // True when the owner must lay out again: the text changed and it is
  // empty, the header is not on the screen, or the header is now smaller
  // than its new minimum. The same text gives false and changes nothing.
  bool setHeader(const std::string& text);
  void setHeader(const std::string& text, bool& layoutRequired);
  std::string getHeader() const { return text_->getLabel(); }
  // Sets the minimum size from the sizer; layoutRequired becomes true (never
  // false) when the header is now below it.
  void computeMinimumSize(bool& layoutRequired);

  void on_display() override;

 private:
  oxTextWidget* text_ = nullptr;
};

}  // namespace ox3

#endif  // OX_APP_PAGES_CZELPAGEHEADER_H
