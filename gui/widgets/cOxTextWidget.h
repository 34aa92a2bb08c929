#ifndef OX_GUI_WIDGETS_COXTEXTWIDGET_H
#define OX_GUI_WIDGETS_COXTEXTWIDGET_H

#include <algorithm>
#include <string>
#include <vector>

#include "gui/framework/cOxSystemSettings.h"
#include "gui/framework/oxSystemSettingsTypes.h"
#include "gui/widgets/cOxButtonCommon.h"

// A static label of one or more lines drawn into the widget's buffer, with
// optional own text and background colours, top or vertically centred
// placement, and a front-shortening mode ("..." and the end of the text)
// that keeps a path's file name in view. The minimum size follows the
// text; the widget never takes the keyboard focus. Carriage returns are
// dropped from the text, line feeds split it into lines.
template <typename Widget, typename Parent, typename String, typename DrawContext>
class cOxTextWidget : public cOxButtonCommon<Widget, Parent, DrawContext> {
  using Base = cOxButtonCommon<Widget, Parent, DrawContext>;

 public:
  // Empty, with the minimum size of one line.
  explicit cOxTextWidget(Parent* parent) : Base(parent) {
    label_ = ".";
    setLabel(String());
    createTextWidget();
  }
  cOxTextWidget(Parent* parent, const String& text) : Base(parent) {
    setLabel(text);
    createTextWidget();
  }
  ~cOxTextWidget() override = default;

  void createTextWidget() {
    useCustomColour_ = useCustomColour2_ = false;
    backgroundColour_ = textColour_ = 0;
    horizontalOffset_ = 0;
    this->setWidgetLabel("cOxTextWidget");
    this->registerEventHandlers(true, false, false, false, false, false);
    alignment_ = oxSystemSettings::align_unset;
  }

  // Nothing, not even a redraw, for the current text.
  void setLabel(const String& text) {
    if (text == label_) return;
    label_ = text;
    computeTokens();
    int w, h;
    extent(text, w, h);
    if (useCustomColour_) h += 4;
    this->setWidgetMinimumSize(w, h);
    this->redrawRequired(true, false);
  }
  // When the text is wider than the widget, drops 6 bytes from its front,
  // then 3 more per try, showing "..." before the rest, until it fits or no
  // start is left; cuts never split a UTF-8 character. True when shortened.
  bool setLabelTruncateFront(const String& text) {
    label_ = text;
    bool shortened = false;
    int w, h;
    if (text.empty()) {
      extent(text, w, h);
    } else {
      int W, H;
      this->getSizeWH(W, H);
      extent(text, w, h);
      if (W < w && text.size() > 6) {
        size_t k = 6;
        do {
          label_ = String("...") + String(text.substr(characterStart(text, k)));
          extent(label_, w, h);
          k += 3;
        } while (w > W && k < text.size());
        shortened = true;
      }
    }
    computeTokens();
    if (useCustomColour_) h += 4;
    this->setWidgetMinimumSize(w, h);
    this->redrawRequired(true, false);
    return shortened;
  }
  String getLabel() const { return label_; }
  const std::vector<String>& tokens() const { return tokens_; }
  unsigned getNbOfNonEmptyTokens() const {
    return unsigned(std::count_if(tokens_.begin(), tokens_.end(), [](const String& t) { return !t.empty(); }));
  }
  void computeTokens() {
    label_.erase(std::remove(label_.begin(), label_.end(), '\r'), label_.end());
    tokens_.clear();
    size_t start = 0;
    for (;;) {
      const size_t end = label_.find('\n', start);
      tokens_.push_back(String(label_.substr(start, end == std::string::npos ? std::string::npos : end - start)));
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  void setAlignment(oxSystemSettings::cell_align_type alignment) { alignment_ = alignment; }
  void setHorizontalOffset(int offset) { horizontalOffset_ = offset; }
  // Own colours on: the widget's own background colour and 4 pixels more
  // height. Off: the default background style, then system colour 18 as
  // the widget's own colour.
  void setFlagUseCustomColor(bool use, bool flag2, unsigned background, unsigned text) {
    useCustomColour_ = use;
    useCustomColour2_ = flag2;
    backgroundColour_ = background;
    textColour_ = text;
    int w, h;
    extent(label_, w, h);
    if (use) {
      this->setWidgetBackgroundColour(background);
      h += 4;
    } else {
      this->setBackgroundStyle(this->systemSettings().getDefaultBgStyle());
      this->setWidgetBackgroundColour(this->systemSettings().getSystemColor(oxSystemSettings::col_widget_background));
    }
    this->setWidgetMinimumSize(this->getWidgetMinimumWidth(), h);
  }
  bool getFlagUseCustomColor() const { return useCustomColour_; }

  void on_commandEvent(long) override {}
  bool boxSizerVirtualSetFocusToWidget() override { return false; }
  bool boxSizerVirtualSetFocusForTraversal(int&, bool, bool&, bool) override { return false; }

  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    const bool copy = !useCustomColour_ && this->checkIfBgHasToBeCopied(this);
    DrawContext dc(this, copy);
    if (copy) dc.estimateBgColour(this);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    onDisplayImpl(dc);
  }
  // Empty lines shrink (down to nothing) so that a text with blank lines
  // fits the widget's height.
  void onDisplayImpl(DrawContext& dc) {
    int W, H;
    this->getSizeWH(W, H);
    int L = 0, A = 0;
    dc.getDcTextHeight(L);
    const int n = int(getNbOfNonEmptyTokens()), N = int(tokens_.size());
    int e = L;
    if (n < N) e = std::clamp((H - n * L) / (N - n), 0, L);
    dc.getDcTextAscentHeight(A);
    const bool top = alignment_ == oxSystemSettings::align_fill;
    int y = top ? A : std::max(0, (H - this->getWidgetMinimumHeight()) / 2 + A);
    dc.setDcFont(this->getFont());
    if (useCustomColour_) {
      dc.textColour = textColour_;
      y += 2;
    } else {
      dc.textColour = this->systemSettings().getSystemColor(oxSystemSettings::col_widget_text);
      y -= 1;
    }
    for (const String& line : tokens_) {
      if (line.empty()) {
        y += e;
        continue;
      }
      dc.dText(line, horizontalOffset_, y);
      y += L;
    }
  }

 private:
  void extent(const String& text, int& w, int& h) const {
    this->getWidgetTextExtent(text.empty() ? std::string("Xq") : std::string(text), w, h);
  }
  // The first byte at or after k that starts a UTF-8 character.
  static size_t characterStart(const String& text, size_t k) {
    while (k < text.size() && (static_cast<unsigned char>(text[k]) & 0xC0) == 0x80) ++k;
    return k;
  }

  String label_;
  std::vector<String> tokens_;
  bool useCustomColour_ = false;
  bool useCustomColour2_ = false;
  unsigned backgroundColour_ = 0;
  unsigned textColour_ = 0;
  int horizontalOffset_ = 0;
  oxSystemSettings::cell_align_type alignment_ = oxSystemSettings::align_unset;
};

#endif  // OX_GUI_WIDGETS_COXTEXTWIDGET_H
