#ifndef OX_VIEWER_BARS_WXPLOTPAGELAYOUT_H
#define OX_VIEWER_BARS_WXPLOTPAGELAYOUT_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/widgets/oxWidgetInstances.h"
#include "viewer/shell/wxZeruZarurereClipBoard.h"
#include "viewer/shell/wxZeruZarurereWidgetVirtual.h"

class wxZeruZarurereConfiguration;
class wxZeruZarurereAction;

namespace plotPageLayout {

// The miniature of an analog page's grid of plots: one numbered box per
// cell, and a pending permutation (for each slot, the plot it shows) that
// the user changes by dragging boxes and that is applied to the page only
// on request. Invariant: both vectors hold rows x cols entries and are
// inverse permutations of each other.
//
// The managed window is the page's plot container; it is only referred to
// and is handed over again whenever the current page changes. GUI thread
// only.
//
// Scrolled: a grid larger than the side bar gives scroll bars beside the
// miniature. Mouse positions arrive in content coordinates, scroll position
// included, so hit tests and drags never subtract the view start; painting
// does.
class wxLayout : public cOxScrolledWidget<gtkOxWidget> {
 public:
  explicit wxLayout(gtkOxWidget* parent);

  // A new window resets everything; the same one is re-read when its grid
  // size changed.
  void setManagedWindow(gtkOxWidget* window);
  // Grid size, box sizes and (when flagged) the identity permutation.
  void initialize();
  void computeScreenPosition();
  // Moves the plot windows of the managed window to the pending order.
  void applyPermutation();
  // The smallest box: the text "9999" plus 10 pixels each way.
  void computeExpectedSingleWindowSize(int& width, int& height);
  // Cell size, row, column and slot at (x, y); false off the boxes.
  bool getPlotIndex(int x, int y, int& cellWidth, int& cellHeight, unsigned& row, unsigned& col,
                    unsigned& slot) const;
  void setFlagLayoutNeedsUpdate(bool needsUpdate, bool resetPermutation);
  bool checkIfPermutationChanged() const;
  // Whether the managed window shows cell `cell` (false without a sizer).
  bool checkIfSizerWidgetIsShown(unsigned cell) const;
  std::string getClickedPlotName() const;
  std::string plotLabel(unsigned plot) const;
  void clear();
  void update();

  void on_display() override;
  void on_motion(int x, int y) override;
  void on_leftDown(int x, int y) override;
  void on_leftUp(int x, int y) override;
  void on_doubleLeftDown(int x, int y) override;
  void on_rightDown(int x, int y) override;
  void on_size(int width, int height) override;
  void getWidgetOptimumSize(int& width, int& height, int, int) override;
  // Beyond 20 x 20 pixels the miniature keeps 5 pixels from the left and
  // from the right and 5 pixels from the bottom of its cell.
  void boxSizerVirtualResizeWidget(int x, int y, int width, int height) override;
  // The virtual size, or the widget size where that is 0, at most the
  // preferred grid.
  void getWidgetVirtualOrMaximumSize(int& width, int& height) const;
  // A point of the miniature scaled to the managed window's full virtual
  // size; false without a managed window or with an empty drawing area.
  bool computeManagedWindowCoordinates(int x, int y, int& mx, int& my) const;

  bool flagLayoutNeedsUpdate = true;
  bool flagResetPermutation = true;
  gtkOxWidget* managedWindow = nullptr;
  double viewStartX = 0.0, viewEndX = 1.0;
  double viewStartY = 0.0, viewEndY = 1.0;
  unsigned rows = 0, cols = 0;
  bool flagDragging = false;
  int draggedPlot = 0;
  int clickedPlot = 0;
  std::vector<unsigned> permutation;
  std::vector<unsigned> inversePermutation;
  int grabOffsetX = 0, grabOffsetY = 0;
  int mouseX = 0, mouseY = 0;
  int dragX = 0, dragY = 0;
  int originX = 0, originY = 0;
  int areaWidth = 0, areaHeight = 0;

 private:
  void computeOrigin();
  cOxBoxSizer* managedSizer() const;
};

}  // namespace plotPageLayout

// The "Page Layout" side-bar page: buttons to split the page, maximize or
// restore a plot and apply or cancel a rearrangement, above the miniature
// of the current analog page. Every request goes to the call-back as an
// action (215 to 221, 245 to 247); the page itself only moves the plot
// windows when "Apply Layout Changes" is chosen. The button bar and the
// miniature are children of the page. GUI thread only.
class wxPlotPageLayout : public gtkOxWidget {
 public:
  static constexpr long idCancel = 13027;
  static constexpr long idApply = 13028;
  static constexpr long idSplitVertically = 13029;
  static constexpr long idSplitHorizontally = 13030;
  static constexpr long idMaximize = 13031;
  static constexpr long idRestore = 13032;
  static constexpr long idPageMenu = 13033;
  static constexpr long idReleased = 13034;
  static constexpr long idMaximizePlot = 13035;
  static constexpr long idPlotMenu = 13036;
  static constexpr long idClosePlot = 13037;
  static constexpr long idCloseOtherPlots = 13038;
  static constexpr long idShown = 13039;
  static constexpr long idClearPlot = 13040;

  wxPlotPageLayout(gtkOxWidget* parent, wxZeruZarurereConfiguration& configuration,
                   wxZeruZarurereWidgetVirtual& callback);

  void updateLayoutMenu(const zeruZarurereClipBoard::cMenuActivationFlags& flags);
  void updateLayoutMenu();
  // Only action 137 while shown: the miniature is recomputed, keeping a
  // pending permutation.
  void executeAction(wxZeruZarurereAction& action);
  void setManagedWindow(gtkOxWidget* window, zeruZarurereWidgetVirtual::window_type kind);
  void applyPermutation();
  void onShowImpl();

  void checkMenuFlagsButtons(bool& addRow, bool& addCol, bool& canMaximize, bool& isMaximized,
                             bool& permutationChanged) const;
  void enableOrDisableButtons();
  // The two pop-up menus' entries, and the menus themselves (the chosen
  // id, 0 when dismissed).
  void buildMenu(ox3::cOxMenuEntry& menu) const;
  void buildPlotMenu(unsigned plot, const std::string& label, ox3::cOxMenuEntry& menu) const;
  int showMenu();
  int showPlotMenu(unsigned plot, const std::string& label);

  void on_show() override;
  void on_commandEvent(long id) override;
  bool on_drop(int x, int y, const std::string& format, const char* data, unsigned length) override;

  wxZeruZarurereConfiguration& viewerConfiguration;
  wxZeruZarurereWidgetVirtual& callback;
  oxBitmapButtonBar* buttonBar = nullptr;
  plotPageLayout::wxLayout* layout = nullptr;
  unsigned managedKind = 0;

 private:
  void handleChoice(long id);
  void reset();
};

#endif  // OX_VIEWER_BARS_WXPLOTPAGELAYOUT_H
