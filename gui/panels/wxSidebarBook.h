#ifndef OX_GUI_PANELS_WXSIDEBARBOOK_H
#define OX_GUI_PANELS_WXSIDEBARBOOK_H

#include <string>
#include <vector>

#include "gui/backend/gtkOxWidget.h"
#include "gui/framework/cOxMenuEntry.h"
#include "gui/panels/wxSidebarWidgetConfiguration.h"
#include "gui/widgets/oxWidgetInstances.h"

// One page of a side-bar book. The widget is the host's; the book never
// deletes it.
struct wxSidebarBookEntry {
  bool enabled = true;
  bool open = false;
  // Top of the header row as drawn, and its layout position.
  int rowY = 0;
  int rowPos = 0;
  // From below the header to the next row, while open.
  int openHeight = 0;
  cOxBoxSizerVirtual* widget = nullptr;
  std::string label;
  unsigned bitmapId = 0;
  int lastX = 0, lastY = 0, lastWidth = 1, lastHeight = 1;
};

// The content of a side bar: a vertical stack of pages, each a header row
// (expander, optional bitmap, label) with, while open, the page's widget
// below it. Several pages may be open and share the height (the user drags
// header rows), or only the current page shows. Window buttons in the first
// row and a menu drive the side bar through wxSidebarWidgetVirtual.
//
// A page is "present" while it has no widget or its widget still lives in
// this book; pages the host took elsewhere are left out of counting,
// layout, painting and menus without being removed. Row indices are entry
// indices; "none" is 1000 + the number of entries. GUI thread only.
class wxSidebarBook : public gtkOxWidget {
 public:
  static constexpr long menuCommand = 11021;
  static constexpr long closeCommand = 11022;
  static constexpr long hideCommand = 11023;
  static constexpr long permanentCommand = 11024;
  static constexpr long showAllCommand = 11025;
  static constexpr long showCurrentCommand = 11026;
  // Page i of the page list.
  static constexpr long firstPageCommand = 11200;

  wxSidebarBook(gtkOxWidget* parent, wxSidebarWidgetVirtual* callback);
  explicit wxSidebarBook(gtkOxWidget* parent) : wxSidebarBook(parent, nullptr) {}
  ~wxSidebarBook() override = default;

  virtual void on_pageSelectionChanged() {}

  // --- pages ---
  // Hides the widget; the next layout places it.
  void pushBackManagedWidget(cOxBoxSizerVirtual* widget, const std::string& label, unsigned bitmapId);
  void insertManagedWidget(unsigned index, cOxBoxSizerVirtual* widget, const std::string& label, unsigned bitmapId);
  // False when the widget is not a page.
  bool detachManagedWidget(cOxBoxSizerVirtual* widget);
  // The page's index, or "none" when the widget is not a present page.
  unsigned enableManagedWidget(cOxBoxSizerVirtual* widget, bool enable);
  // False for a page out of range, disabled or not present.
  bool switchToPage(unsigned index);
  bool switchToPage(cOxBoxSizerVirtual* widget);
  bool showNextWidget(unsigned index);
  bool showPreviousWidget(unsigned index);
  bool checkIsCurrentPage(cOxBoxSizerVirtual* widget) const;
  // The only open page; null when none or several are open.
  cOxBoxSizerVirtual* getCurrentPage(unsigned& index) const;
  std::string getCurrentlyShownPageLabel() const;
  unsigned getNbOfShownEntries() const { return countPresent(); }
  const std::vector<wxSidebarBookEntry>& getEntries() const { return entries; }
  bool checkIsPresent(const wxSidebarBookEntry& entry) const;

  // --- mode and buttons ---
  // Needs two present pages; lays out and reports the change.
  void maximizeCurrent(bool onlyCurrent);
  // The same without layout and report.
  void setFlagMaximized(bool onlyCurrent);
  bool getFlagMaximized() const { return showOnlyCurrentPage; }
  void enableButtons(bool menu, bool close, bool makePermanent, bool hide, bool allowShowOnlyCurrent,
                     bool allowShowAll);
  void setOffset(int left, int right, int top, int bottom);
  void resizeWindowButtonBar(int width, int height);
  oxBitmapButtonBar& windowButtons() { return *windowButtonBar; }
  void setFlagShowPageBitmaps(bool show) { showPageBitmaps = show; }
  int getRowHeight();

  // --- layout ---
  void layoutBook();
  void layoutBook(int width, int height);
  // Lays out only when shown.
  void triggerLayout();
  void triggerLayout(int width, int height);
  void getEntryLayout(std::vector<int>& rowPositions) const;
  // Opens every page and takes the row positions given.
  void applyEntryLayout(const std::vector<int>& rowPositions);
  void getWidgetOptimumSize(int& width, int& height, int maxWidth, int maxHeight) override;

  // --- menus ---
  void showBookMenuImpl();
  void appendPageSelection(ox3::cOxMenuEntry& menu) const;
  void onBookMenuImpl(long id);
  void showChoicePopupMenu(ox3::cOxMenuEntry& menu);
  void showBookPopupMenu(ox3::cOxMenuEntry& menu);

  // --- events ---
  void on_size(int width, int height) override;
  void on_show() override;
  void on_display() override;
  void on_motion(int x, int y) override { onMotionImpl(x, y); }
  void on_leftDown(int x, int y) override { onLeftDownImpl(x, y); }
  void on_leftUp(int x, int y) override;
  void on_leave() override;
  bool on_keyDown(oxSystemSettings::key_code_type key, const std::string& text) override;
  bool on_mouseWheel(int) override { return false; }
  void on_commandEvent(long id) override { onBookMenuImpl(id); }
  bool boxSizerVirtualSetFocusForTraversal(int& steps, bool forward, bool& searching, bool takeFocus) override;

  unsigned getHoverRow() const { return hoverRow; }
  bool getFlagDraggingRow() const { return draggingRow; }
  unsigned getDragRow() const { return dragRow; }

 protected:
  void onMotionImpl(int x, int y);
  void onLeftDownImpl(int x, int y);
  // Paints rows and frames into the given context.
  void drawBook(gtkOxBufferedDrawContext& dc);

  wxSidebarWidgetVirtual* callback;

 private:
  void create();
  unsigned none() const { return unsigned(1000 + entries.size()); }
  unsigned countPresent() const;
  void makeSureOneWidgetIsShown();
  void layoutBookImpl(int width, int height);
  void placeWindowButtonBar();
  void showModeButtons();
  void resizeBook(int y);
  void updateHover();
  void pageChanged();
  bool openable(unsigned index) const;
  int firstRowTop() const;

  unsigned hoverRow = 1000;
  unsigned dragRow = 1000;
  bool showOnlyCurrentPage = false;
  unsigned presentPageCount = 0;
  unsigned openPageCount = 0;
  std::vector<wxSidebarBookEntry> entries;
  bool layoutPending = true;
  int laidOutWidth = 0, laidOutHeight = 0;
  int marginLeft = 4, marginRight = 4, marginTop = 4, marginBottom = 4;
  oxBitmapButtonBar* windowButtonBar = nullptr;
  bool makePermanentShown = false, hideShown = false, closeShown = false;
  bool modeButtonsAllowed = false;
  unsigned bookBitmap = 156;
  int autoShowOnlyHeight = 150;
  int lastFreeHeight = 0;
  bool severalPagesOpen = true;
  bool draggingRow = false;
  int collapseThreshold = 10;
  bool showPageBitmaps = false;
};

#endif  // OX_GUI_PANELS_WXSIDEBARBOOK_H
