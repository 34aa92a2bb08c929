#ifndef OX_GUI_FRAMEWORK_COXAUTOHIDDENTOOLBAR_H
#define OX_GUI_FRAMEWORK_COXAUTOHIDDENTOOLBAR_H

#include "gui/framework/cOxAutoHiddenWidget.h"
#include "gui/framework/cOxToolOrMenuBar.h"

// The self-hiding tool bar: a tool or menu bar at one parent edge that
// starts hidden and ready to slide in, with a resize grip on its resize
// border. Its minimum size is one button cell plus 8 pixels each way
// unless the user dragged it to another size.
class cOxAutoHiddenToolBar : public cOxAutoHiddenWidget<cOxToolOrMenuBar> {
 public:
  explicit cOxAutoHiddenToolBar(gtkOxWidget* parent);
  ~cOxAutoHiddenToolBar() override = default;

  // Shown for good at the edge, or hidden and ready to slide in.
  void setToolBarStyle(bool permanent, autoHiddenWidget::position_in_parent_type position);
  void disableAndHideToolBar() { setCurrentPosition(autoHiddenWidget::position_disabled); }

  void boxSizerVirtualGetWidgetMinimumSize(int& width, int& height) const override;
  // The bar, then the resize grip on its resize border.
  void onDisplayImpl(gtkOxBufferedDrawContext& dc, bool) override;
};

#endif  // OX_GUI_FRAMEWORK_COXAUTOHIDDENTOOLBAR_H
