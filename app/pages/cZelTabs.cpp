#include "app/pages/cZelTabs.h"

#include <algorithm>

#include "app/core/cZelGuiMainData.h"
#include "base/dateAndTime.h"
#include "gui/backend/gtkOxDrawContext.h"

namespace {

constexpr size_t kShownLines = 200;

}  // namespace

// Draws the tab set's message lines, the newest at the bottom.
class cZelTabs::messagesPage : public gtkOxWidget {
 public:
  messagesPage(gtkOxWidget* parent, const std::deque<std::string>& lines)
      : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0), lines_(lines) {
    setWidgetLabel("Messages");
    registerEventHandlers(true, false, false, false, false, false);
  }

  void on_display() override {
    if (!getFlagRedrawRequired()) {
      drawBufferedBitmap();
      return;
    }
    gtkOxBufferedDrawContext dc(this, false);
    dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
    dc.setDcTextColourType(oxSystemSettings::col_widget_text);
    int width = 0, height = 0, lineHeight = 0;
    getWidgetSize(width, height);
    getWidgetTextHeight(lineHeight);
    lineHeight = std::max(lineHeight + 2, 1);
    const size_t fit = static_cast<size_t>(std::max(height - 4, 0) / lineHeight);
    const size_t first = lines_.size() > fit ? lines_.size() - fit : 0;
    int y = 2;
    for (size_t i = first; i < lines_.size(); ++i, y += lineHeight) dc.dText(lines_[i], 5, y);
  }

 private:
  const std::deque<std::string>& lines_;
};

cZelTabs::cZelTabs(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& callBack)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      data_(data),
      callBack_(callBack) {
  setWidgetLabel("cZelTabs");
  registerSizeEvent();
}

void cZelTabs::createTabsForSingleDeviceZuz() {
  if (notebook_ != nullptr) return;
  notebook_ = new ox3::gtkOxNotebook(this);
  messages_ = new messagesPage(notebook_, lines_);
  notebook_->addNotebookPage(messages_, "Messages", true, 0);
  int width = 0, height = 0;
  getWidgetSize(width, height);
  on_size(width, height);
}

bool cZelTabs::executeAction(cZelAction& action) {
  if (action.type < 313 || action.type > 316) return false;
  zelGuiMainData::cMessage message;
  if (!data_.findMessage(static_cast<unsigned>(action.getIntArgument(0)), message)) return false;
  lines_.push_back(ox3::get_time_stamp_ms_precision_as_string(message.mTimeStamp) + "  " +
                   message.mText);
  while (lines_.size() > kShownLines) lines_.pop_front();
  if (messages_ != nullptr) messages_->redrawRequired(true, false);
  return true;
}

void cZelTabs::on_size(int width, int height) {
  if (notebook_ != nullptr) notebook_->resizeWidget(0, 0, width, height);
}
