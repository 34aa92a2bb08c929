// The bars' share of the tool bar: its tools and where it sits.
#include "gui/framework/cOxMenuEntry.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

// One tool: its image number, its tip (a key binding's label when binding
// is not negative), id and hide rank; id 0 is a separator.
struct wxZeruZarurereBarsTool {
  unsigned image;
  const char* tip;
  int binding;
  long id;
  int hideRank;
};

const wxZeruZarurereBarsTool wxZeruZarurereBarsTools[] = {
    {5, "Exit", -1, 13404, 0},
    {13, "Attach", -1, 13485, 0},
    {162, "Floating", -1, 13486, 0},
    {0, nullptr, -1, 0, 0},
    {6, "Open File", -1, 13405, 1},
    {7, "Recently Opened", -1, 14100, 1},
    {8, nullptr, 0, 13406, 2},
    {0, nullptr, -1, 0, 0},
    {10, "New Plot Page", -1, 14000, 2},
    {11, "New Analog Plot Page", -1, 13425, 9},
    {12, "New Spreadsheet Page", -1, 13426, 9},
    {14, "Change Shown Page", -1, 17700, 3},
    {16, "Close Pages", -1, 13422, 3},
    {0, nullptr, -1, 0, 0},
    {21, "Previous View Port", -1, 13416, 8},
    {20, "Next View Port", -1, 13415, 8},
    {17, nullptr, 19, 13414, 9},
    {18, nullptr, 14, 13410, 10},
    {19, nullptr, 15, 13411, 10},
    {22, nullptr, 16, 13412, 11},
    {23, nullptr, 17, 13413, 11},
    {0, nullptr, -1, 0, 0},
    {24, nullptr, 23, 13417, 5},
    {26, "Annotations", -1, 13500, 5},
    {35, nullptr, 5, 13407, 13},
    {36, nullptr, 6, 13408, 13},
    {0, nullptr, -1, 0, 0},
    {38, "Text Editor", -1, 13482, 3},
    {39, nullptr, 28, 13421, 4},
    {28, nullptr, 27, 13420, 3},
};

constexpr long wxZeruZarurereBarsCursorTool = 13417;

ox3::cOxMenuEntry wxZeruZarurereBarsPlainList(std::initializer_list<std::pair<long, const char*>> entries) {
  ox3::cOxMenuEntry list;
  for (const auto& [id, label] : entries)
    list.items.emplace_back(id, ox3::oxMenuEntry::plain_item, label, false, true, 0);
  return list;
}

void wxZeruZarurereBarsSetLayout(zeruZarurereBars::wxToolBar& bar, bool oneRow, bool rows, bool columns) {
  bar.flagFixedHeight = oneRow;
  bar.sizer().flagForceHorizontal = rows;
  bar.sizer().flagForceVertical = columns;
}

}  // namespace

void wxZeruZarurereBars::setToolbarPtr(zeruZarurereBars::wxToolBar* bar) {
  toolBar = bar;
  if (toolBar == nullptr) return;
  wxZeruZarurereBarsSetLayout(*toolBar, true, true, false);
  toolBar->setWidgetLabel("Toolbar");
}

void wxZeruZarurereBars::setToolbarIndicator(zeruZarurereBars::wxToolBarIndicator* indicator) {
  toolBarIndicator = indicator;
  if (toolBar != nullptr) toolBar->hideWidget();
}

void wxZeruZarurereBars::addToolsImpl(zeruZarurereBars::wxToolBar& bar) {
  for (const wxZeruZarurereBarsTool& tool : wxZeruZarurereBarsTools) {
    if (tool.id == 0) {
      bar.pushSeparator();
      continue;
    }
    const std::string tip =
        tool.binding >= 0
            ? zeruZarurereConfiguration::cConfigData::getString(
                  zeruZarurereConfiguration::key_binding_type(tool.binding))
            : std::string(tool.tip);
    if (tool.id == wxZeruZarurereBarsCursorTool)
      bar.pushCheckableMenuEntry(tool.image, tip, tool.id, false, tool.hideRank);
    else
      bar.pushMenuEntry(tool.image, tip, tool.id, false, tool.hideRank);
  }
  bar.setMenuEvents(idNewPageMenu,
                    wxZeruZarurereBarsPlainList({{14001, "Analog Plot"}, {14002, "Analog Connected Plots"},
                                                 {14003, "Spreadsheet"}}));
  bar.setMenuEvents(idClosePagesMenu,
                    wxZeruZarurereBarsPlainList({{13437, "Close Current Page"}, {13438, "Close All Pages"},
                                                 {13439, "Close All Other Pages"}}));
  createAnnotationMenu(bar, true);
  for (long id : {idChangeShownPageMenu, idClosePagesMenu, idRecentFilesMenu}) bar.enableMenuEntry(id, false);
}

void wxZeruZarurereBars::addToolsToToolbar() {
  if (toolBar == nullptr) return;
  addToolsImpl(*toolBar);
  showOrHideOnToolBar();
  menuFlags.clearMenuActivationFlags();
}

void wxZeruZarurereBars::placeToolBar() {
  using namespace autoHiddenWidget;
  if (toolBar == nullptr) return;
  const unsigned style = sidebarSettings().toolbarStyle;
  const bool inParent = toolBar->checkParentWidgetCorresponds();
  auto backToParent = [&] {
    if (parentWidget != nullptr && toolBar->getParentWidgetPtr() != parentWidget) toolBar->reparentWidget(parentWidget);
    if (sideBar != nullptr) sideBar->detachManagedWidget(toolBar);
  };
  auto permanentAt = [&](position_in_parent_type edge, bool oneRow, bool rows, bool columns, unsigned border) {
    showOrHideOnToolBar();
    if (!inParent) return;
    backToParent();
    toolBar->showWidget();
    toolBar->setHiddenWidgetPositionInParent(edge);
    toolBar->setCurrentPosition(position_permanent);
    wxZeruZarurereBarsSetLayout(*toolBar, oneRow, rows, columns);
    toolBar->setResizeBorderIndex(border);
    // Laid out in rows, but as high as its rows need.
    toolBar->flagFixedHeight = false;
  };
  switch (style) {
    case sidebarWidgetConfiguration::toolbar_none:
      if (inParent) {
        if (sideBar != nullptr) backToParent();
        toolBar->setCurrentPosition(position_disabled);
      }
      break;
    case sidebarWidgetConfiguration::toolbar_in_sidebar:
      if (inParent) {
        toolBar->hideWidget();
        toolBar->setCurrentPosition(position_disabled);
        if (sideBar != nullptr) {
          toolBar->reparentWidget(sideBar);
          toolBar->setCurrentPosition(position_permanent);
          wxZeruZarurereBarsSetLayout(*toolBar, false, false, true);
          toolBar->setResizeBorderIndex(border_none);
          sideBar->insertManagedWidget(0, toolBar, "Tools", 139);
        }
      }
      showOrHideOnToolBar();
      break;
    case sidebarWidgetConfiguration::toolbar_permanent_top:
      permanentAt(from_top, true, true, false, border_bottom);
      break;
    case sidebarWidgetConfiguration::toolbar_permanent_left:
      permanentAt(from_left, false, false, true, border_right);
      break;
    case sidebarWidgetConfiguration::toolbar_permanent_right:
      permanentAt(from_right, false, false, true, border_left);
      break;
    default: break;
  }
  if (!toolBar->checkParentWidgetCorresponds()) wxZeruZarurereBarsSetLayout(*toolBar, false, false, false);
  if (!sidebarSettings().enableToolbarResizing) toolBar->setResizeBorderIndex(border_none);
}
