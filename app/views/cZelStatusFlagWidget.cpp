/*
 * Draws a row of coloured badges, one per status flag, and offers the tooltip of the badge under
 * the pointer. setFlags stores a changed list, empties extents_ and asks for a redraw; on_display
 * paints the badges and records their left and right edges there; on_motion searches those edges.
 * Between a change and the next redraw no tooltip is found.
 */
#include "app/views/cZelStatusFlagWidget.h"

#include <algorithm>
#include <sstream>

#include "gui/backend/gtkOxDrawContext.h"

using ox3::cDeviceProperty;

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // Empty text still gives one empty line, so callers always have a line to measure and draw. A
  // final newline adds none: "a\nb\n" gives two lines.
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace

cZelStatusFlagWidget::cZelStatusFlagWidget(gtkOxWidget* parent)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0) {
  setWidgetLabel("cZelStatusFlagWidget");
  bool changed = false;
  clearFlags(changed);
  registerEventHandlers(true, true, true, false, false, false);
}

void cZelStatusFlagWidget::setFlags(const std::vector<cDeviceProperty>& flags, bool& changed) {
  // The sizes are compared first, so the loop can index both lists safely. It stops at the first
  // difference in type, status or text, and an equal list costs no redraw.
  changed = flags.size() != flags_.size();
  for (size_t i = 0; !changed && i < flags.size(); ++i)
    changed = flags[i].type != flags_[i].type || flags[i].status != flags_[i].status || flags[i].text != flags_[i].text;
  if (!changed) return;
  flags_ = flags;
  if (flags_.empty()) {
    setWidgetMinimumSize(0, minimumHeight_);
  } else {
    getWidgetTextHeight(textHeight_);
    // A text height of 14 gives 24, enough for a one-line badge that starts at 3 and is 14 + 5
    // high.
    minimumHeight_ = textHeight_ + 10;
    setWidgetMinimumSize(50, minimumHeight_);
  }
  extents_.clear();
  redrawRequired(true, false);
}

// Clearing does not empty the row: it leaves a single badge that says there is no connection.
void cZelStatusFlagWidget::clearFlags(bool& changed) {
  cDeviceProperty connection;
  connection.clear();
  connection.type = static_cast<cDeviceProperty::property_type>(453);
  connection.status = static_cast<cDeviceProperty::device_status_type>(29);
  connection.text = "Not Connected";
  setFlags({connection}, changed);
}

std::string cZelStatusFlagWidget::getLabel(const cDeviceProperty& flag) {
  return flag.text.empty() ? cDeviceProperty::getTypeAsShortString(flag.type) : flag.text;
}

void cZelStatusFlagWidget::getColours(ox3::deviceProperty::device_status_type status, unsigned& fill,
                                      unsigned& text) {
  cOxSystemSettings& settings = systemSettings();
  auto colour = [&](oxSystemSettings::color_type index) { return settings.getSystemColor(index); };
  using namespace oxSystemSettings;
  // Errors are tested first and so win over the named statuses; whatever matches nothing ends
  // green.
  if (cDeviceProperty::checkStatusDefinesError(status)) {
    fill = colour(col_red), text = colour(col_white);
  } else if (status == ox3::deviceProperty::status_flag_warning) {
    fill = colour(col_amber), text = colour(col_text_2);
  } else if (status == ox3::deviceProperty::status_flag_notice) {
    fill = colour(col_blue), text = colour(col_white);
  } else if (status == ox3::deviceProperty::status_flag_inactive) {
    fill = colour(col_disabled_text), text = colour(col_white);
  } else {
    fill = colour(col_green), text = colour(col_text_2);
  }
}

void cZelStatusFlagWidget::on_display() {
  if (!getFlagRedrawRequired()) {
    // The stored picture still matches the flags, and so do the recorded edges, which stay
    // untouched.
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(getBackgroundStyle(), getWidgetBackgroundColour());
  int x = 0;
  extents_.clear();
  for (const cDeviceProperty& flag : flags_) {
    unsigned fill = 0, text = 0;
    getColours(flag.status, fill, text);
    const std::vector<std::string> lines = linesOf(getLabel(flag));
    int w = 0, h = 0;
    for (const std::string& line : lines) {
      int lw = 0, lh = 0;
      getWidgetTextExtent(line, lw, lh);
      // The widest line sets the badge's width, and the line heights add up to its height.
      w = std::max(w, lw);
      h += lh;
    }
    dc.setDcBrush(fill);
    dc.setDcPen(fill);
    dc.dRoundedRectangle(x, 3, static_cast<unsigned>(w + 10), static_cast<unsigned>(h + 5), 5);
    dc.textColour = text;
    // The first baseline one text height below the badge's top edge keeps
    // the label inside the badge.
    int y = textHeight_ + 3;
    for (const std::string& line : lines) {
      dc.dText(line, x + 5, y);
      y += textHeight_;
    }
    extents_.push_back(x);
    extents_.push_back(x + w + 10);
    // A text 40 wide makes a badge of 50, with 5 of padding on each side, and the next badge
    // starts 55 further on.
    x += w + 10 + 5;
  }
}

void cZelStatusFlagWidget::on_motion(int x, int) {
  std::string tip;
  // Flag i owns entries 2i and 2i + 1, so a shorter list means the badges have not been drawn yet.
  if (extents_.size() >= 2 * flags_.size()) {
    for (size_t i = 0; i < flags_.size(); ++i)
      if (extents_[2 * i] < x && x < extents_[2 * i + 1]) {
        tip = flags_[i].getFlagToolTip();
        break;
      }
  }
  // Also reached with an empty tip, which clears the old one when the pointer is in a gap between
  // badges.
  setToolTipText(ox3::cOxString(tip));
}

void cZelStatusFlagWidget::on_leave() { setToolTipText(ox3::cOxString()); }
