#ifndef OX_GUI_PANELS_WXSIDEBARINDICATORWIDGET_H
#define OX_GUI_PANELS_WXSIDEBARINDICATORWIDGET_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxDrawableBitmap.h"
#include "gui/backend/gtkOxWidget.h"
#include "gui/panels/cOxAutoHiddenIndicatorWidget.h"
#include "gui/panels/wxSidebarBook.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "gui/widgets/oxWidgetInstances.h"

// The strip that stands for a temporary side bar at an edge of the host
// window: a column of page buttons under a 20-pixel grip. A page button
// asks the host for its page, a click elsewhere for the side bar; the user
// drags the strip along the edges, and where it is dropped decides its
// edge and third (indicatorPosition of the shared configuration), which the
// side bar follows. The strip always stays inside the available area.
// GUI thread only; the configuration and the host outlive the strip.
class wxSidebarIndicatorWidget : public gtkOxWidget {
 public:
  // Page i of the book.
  static constexpr long firstPageCommand = 12300;

  wxSidebarIndicatorWidget(gtkOxWidget* parent, wxSidebarWidgetConfiguration& settings,
                           wxSidebarWidgetVirtual& callback);
  ~wxSidebarIndicatorWidget() override = default;

  // One button per present page, keeping the book's entry indices.
  void buildToolBar(const std::vector<wxSidebarBookEntry>& entries, const wxSidebarBook& book);
  // Nothing for an index without button.
  void enableToolButton(unsigned index, bool enable);
  void getIndicatorSize(int& width, int& height) const;
  void setAvailableSpace(int x, int y, int width, int height);
  void setFlagCanBeDragged(bool can) { canBeDragged = can; }

  // Places the strip by indicatorPosition (a start position the first time).
  void updateIndicatorPosition();
  // Chooses the edge from a point in parent coordinates; apply moves the
  // strip there and tells the host.
  void initIndicator(int x, int y, bool apply);
  void initIndicator(bool apply);
  void adjustPositionForAvailableSpace(bool = false);
  void adjustIndicatorPosition(int x, int y, int width, int height);
  void limitxyToAllowedRange(int& x, int& y, int width, int height) const;
  bool computeBestSidebarPosition(int& x, int& y);
  // Ends a drag as a release would, without the click.
  void stopDragAndTimer();
  // Nothing while dragging; true asks for the side bar at once.
  void oxAutoHiddenIndicatorWidgetVirtualShow(bool immediately);
  bool getFlagDragging() const { return dragging; }
  oxBitmapButtonBar& pageButtons() { return *pageButtonBar; }

  void on_leftDown(int x, int y) override;
  void on_motion(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_commandEvent(long id) override;
  void on_size(int width, int height) override;
  void on_show() override { adjustPositionForAvailableSpace(); }
  void on_display() override;

 private:
  void moveTo(int x, int y);

  wxSidebarWidgetConfiguration* sidebarSettings;
  wxSidebarWidgetVirtual* callback;
  bool pressed = false;
  bool dragging = false;
  int grabX = 0, grabY = 0;
  int lastMouseX = 0, lastMouseY = 0;
  bool needsInitialPlacement = true;
  int availableX = 0, availableY = 0, availableWidth = 10000, availableHeight = 10000;
  bool canBeDragged = true;
  oxBitmapButtonBar* pageButtonBar = nullptr;
};

namespace sidebarIndicatorWidget {

// A label for an edge strip: its text drawn turned a quarter on a left or
// right edge (by the configuration's strip position), straight otherwise.
class cLabel : public gtkOxWidget {
 public:
  explicit cLabel(gtkOxWidget* parent) : cLabel(parent, nullptr) {}
  // The configuration may be null (straight text); it must outlive the label.
  cLabel(gtkOxWidget* parent, wxSidebarWidgetConfiguration* settings);
  ~cLabel() override = default;

  // Renders only a changed text.
  void setLabel(const std::string& text);
  void createBitmap();
  // The text's bitmap and 3 pixels on every side.
  void getIndicatorSize(int& width, int& height) const;
  void on_display() override;

 private:
  wxSidebarWidgetConfiguration* sidebarSettings;
  gtkOxDrawableBitmap bitmap;
  std::string label;
};

// An empty strip that hosts place beside a side bar's indicator; it paints
// its background and asks for nothing.
class cBarForIndicator : public cOxAutoHiddenIndicatorWidget<gtkOxWidget> {
 public:
  explicit cBarForIndicator(gtkOxWidget* parent);
  ~cBarForIndicator() override = default;

  void oxAutoHiddenIndicatorWidgetVirtualShow(bool) override {}
  void on_display() override;
};

}  // namespace sidebarIndicatorWidget

#endif  // OX_GUI_PANELS_WXSIDEBARINDICATORWIDGET_H
