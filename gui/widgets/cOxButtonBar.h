#ifndef OX_GUI_WIDGETS_COXBUTTONBAR_H
#define OX_GUI_WIDGETS_COXBUTTONBAR_H

#include <vector>

#include "gui/framework/cOxBoxSizer.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/templates/cOxSimpleAlienWidget.h"
#include "gui/widgets/cOxButtonCommon.h"
#include "gui/widgets/cOxButtonVector.h"
#include "gui/widgets/cOxPlaceholder.h"

// A row (horizontal) or column of buttons in one line of the widget's grid
// sizer, with growable expanders and fixed 10-pixel separators between
// them. Clicks reach the bar as commands from its children and go on to
// the bar's owner with the button's id.
//
// The bar owns its buttons, expanders and separators as children (native
// buttons in its child set, light-weight ones in its light-weight list);
// the vector only points to the buttons. Pushing does not lay out: the
// next size allocation or generateLayout does. Show and hide operations
// lay out at once unless layouts are switched off, in which case one
// layout is pending until they are switched on again.
template <typename Widget, typename Parent, typename String, typename DrawContext, typename Button>
class cOxButtonBar : public cOxButtonCommon<Widget, Parent, DrawContext>, public cOxButtonVector<String, Button> {
  using Base = cOxButtonCommon<Widget, Parent, DrawContext>;
  using Vector = cOxButtonVector<String, Button>;
  using Placeholder = cOxPlaceholder<Widget, cOxSimpleAlienWidget, DrawContext>;

 public:
  cOxButtonBar(Parent* parent, bool horizontal, bool leadingExpander)
      : Base(parent), parentWidget_(parent), horizontal_(horizontal), leadingExpander_(leadingExpander) {
    this->setWidgetLabel("Button Bar");
    this->registerEventHandlers(true, false, false, false, true, true);
  }
  ~cOxButtonBar() override = default;

  Parent* getParentWidget() const { return parentWidget_; }
  bool getFlagHorizontal() const { return horizontal_; }
  // For buttons pushed afterwards; both above 0 to take effect.
  void setButtonSize(int width, int height) {
    buttonWidth_ = width;
    buttonHeight_ = height;
  }
  // The widget's sizer, made on first use: no growable defaults, padding 5,
  // offsets 3.
  cOxBoxSizer* createSizer() {
    if (cOxBoxSizer* sizer = this->getBoxSizer()) return sizer;
    auto* sizer = new cOxBoxSizer(0, 0);
    standardSettings(*sizer);
    this->setBoxSizer(sizer);
    return sizer;
  }
  void setSizerOffset(int left, int top, int right, int bottom) { createSizer()->setOffset(left, top, right, bottom); }

  // --- pushing ---
  Button* pushButton(unsigned bitmapId, const String& label, long id) {
    return named(new Button(this, bitmapId, label, id), label);
  }
  Button* pushButton(const char* const* xpm, const String& label, long id) {
    return named(new Button(this, xpm, label, id), label);
  }
  Button* pushButton(const char* const* xpm, const String& label, long id, const ox3::cOxMenuEntry& entries) {
    Button* button = new Button(this, xpm, label, id);
    if constexpr (Vector::native)
      button->menu = entries;
    else
      button->setMenuEvents(entries);
    return named(button, label);
  }
  Button* pushButton(const String& label, long id) { return named(new Button(this, label, id), label); }
  Button* pushMenuEntry(unsigned bitmapId, const String& label, long id, bool, unsigned) {
    return pushButton(bitmapId, label, id);
  }
  Button* pushButtonImpl(Button* button) {
    button->boxSizerVirtualShowWidget();
    if (buttonWidth_ > 0 && buttonHeight_ > 0) {
      button->setWidgetMinimumSize(buttonWidth_, buttonHeight_);
      button->setWidgetMaximumSize(buttonWidth_, buttonHeight_);
    }
    cOxBoxSizer* sizer = this->getBoxSizer();
    if (sizer == nullptr) {
      sizer = createSizer();
      if (leadingExpander_) pushExpander();
    }
    if (horizontal_)
      sizer->incrementNbOfCols();
    else
      sizer->incrementNbOfRows();
    sizer->addManagedWidget(button);
    this->push_back(button);
    return button;
  }
  // A growable gap that takes the spare room.
  void pushExpander() { pushGap("expander", true); }
  // A fixed 10-pixel gap.
  void pushSeparator() { pushGap("separator", false); }

  // --- layout ---
  // Turns the grid into one row or one column with the children in order;
  // later pushes still grow the grid in the constructor's direction.
  void setFlagHorizontal(bool horizontal) {
    cOxBoxSizer* sizer = this->getBoxSizer();
    if (sizer == nullptr) return;
    const unsigned n = sizer->getNbOfRows() * sizer->getNbOfCols();
    // Widening before narrowing keeps every child inside the grid.
    if (horizontal) {
      sizer->setNumberOfCols(n);
      sizer->setNumberOfRows(1);
    } else {
      sizer->setNumberOfRows(n);
      sizer->setNumberOfCols(1);
    }
  }
  void setFlagEnableLayout(bool enable) {
    enableLayout_ = enable;
    if (enable) {
      if (layoutPending_) this->generateLayout();
    } else {
      layoutPending_ = false;
    }
  }
  bool getFlagEnableLayout() const { return enableLayout_; }
  bool getFlagLayoutPending() const { return layoutPending_; }
  bool showAllButtons(bool show) { return laidOut(this->showAllButtonsImpl(show)); }
  bool showButton(long id, bool show) { return laidOut(this->showButtonImpl(id, show)); }
  bool showButtons(const std::vector<unsigned>& ids) { return laidOut(this->showButtonsImpl(ids)); }
  // An empty grid with the standard settings; every child goes.
  void removeAllItems() {
    if (cOxBoxSizer* sizer = this->getBoxSizer()) {
      sizer->clear();
      standardSettings(*sizer);
    }
    this->removeAllButtonsImpl();
    this->deleteAllChildren();
  }

  // --- sizes ---
  // The visible children's grid; 0 x 0 without a sizer.
  void getWidgetMinimumSize(int& width, int& height) const {
    width = height = 0;
    if (cOxBoxSizer* sizer = this->getBoxSizer()) sizer->computeMinimumSize(width, height, false);
  }
  void boxSizerVirtualGetWidgetMinimumSize(int& width, int& height) const override {
    getWidgetMinimumSize(width, height);
  }
  void getWidgetOptimumSize(int& width, int& height, int, int) override { getWidgetMinimumSize(width, height); }

  // The bar's native sensitivity; the buttons keep their own flags.
  void enableWidget(bool enable) {
    Widget::enableWidget(enable);
    this->redrawRequired(true, true);
  }
  void on_enableWidget(bool enable, oxSystemSettings::cursor_type) override { this->enableAllButtons(enable); }

  void on_display() override {
    if (!this->getFlagRedrawRequired()) {
      this->drawBufferedBitmap();
      return;
    }
    DrawContext dc(this, false);
    dc.initWithBackgroundColour(this->getBackgroundStyle(), this->getWidgetBackgroundColour());
    this->drawAlienWidgets(dc, 0, 0);
  }
  void on_commandEvent(long id) override {
    if (id != 0) this->commandEventFromChild(this->checkShowPopupMenu(id));
  }

 private:
  static void standardSettings(cOxBoxSizer& sizer) {
    sizer.setGrowableDefaults(false, false);
    sizer.maxPaddingVer = sizer.maxPaddingHor = 5;
    sizer.setOffset(3, 3, 3, 3);
  }
  Button* named(Button* button, const String& label) {
    button->setWidgetLabel(label);
    return pushButtonImpl(button);
  }
  void pushGap(const char* name, bool growable) {
    cOxBoxSizer* sizer = createSizer();
    if (horizontal_) {
      const unsigned k = sizer->getNbOfCols();
      sizer->incrementNbOfCols();
      sizer->setColIsGrowable(k, growable);
    } else {
      const unsigned k = sizer->getNbOfRows();
      sizer->incrementNbOfRows();
      sizer->setRowIsGrowable(k, growable);
    }
    auto* gap = new Placeholder(this);
    gap->setWidgetLabel(name);
    if (!growable) gap->setWidgetMinimumSize(10, 10);
    sizer->addManagedWidget(gap);
  }
  bool laidOut(bool changed) {
    if (changed) {
      if (enableLayout_)
        this->generateLayout();
      else
        layoutPending_ = true;
    }
    return changed;
  }

  Parent* parentWidget_;
  bool horizontal_;
  bool leadingExpander_;
  bool enableLayout_ = true;
  bool layoutPending_ = true;
  int buttonWidth_ = 0, buttonHeight_ = 0;
};

#endif  // OX_GUI_WIDGETS_COXBUTTONBAR_H
