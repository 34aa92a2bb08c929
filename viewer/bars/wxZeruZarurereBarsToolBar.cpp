// The bars' share of the tool bar: its tools and where it sits.
#include "gui/framework/cOxMenuEntry.h"
#include "gui/panels/wxSidebarWidget.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/bars/zeruZarurereBarsToolBar.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

using namespace zeruZarurereBarsId;
using namespace zeruZarurereConfiguration;

namespace {

// One tool: its image number, its tip (a key binding's label when binding
// is not negative), id and hide rank; id 0 is a separator.
struct wxZeruZarurereBarsTool {
  unsigned image;
  // May be null only for separators and for rows with a binding of 0 or more: addToolsImpl builds
  // a std::string from it in the other rows, which is undefined for a null pointer.
  const char* tip;
  // Cast to key_binding_type when it is 0 or more; -1 means that the tip text is used as it
  // stands.
  int binding;
  long id;
  int hideRank;
};

// The order of the rows is the order on the tool bar. Whether a tool is checkable is not a column
// here: addToolsImpl decides it by id.
const wxZeruZarurereBarsTool wxZeruZarurereBarsTools[] = {
    {5, "Exit", -1, bar_exit, 0},
    {13, "Attach", -1, bar_attach, 0},
    {162, "Floating", -1, bar_floating, 0},
    {0, nullptr, -1, 0, 0},
    {6, "Open File", -1, bar_open_file, 1},
    {7, "Recently Opened", -1, bar_recent_files_menu, 1},
    {8, nullptr, key_reload_all_files, bar_reload_all_files, 2},
    {0, nullptr, -1, 0, 0},
    {10, "New Plot Page", -1, bar_new_page_menu, 2},
    {11, "New Analog Plot Page", -1, bar_new_analog_plot_page, 9},
    {12, "New Spreadsheet Page", -1, bar_new_spreadsheet_page, 9},
    {14, "Change Shown Page", -1, bar_change_shown_page_menu, 3},
    {16, "Close Pages", -1, bar_close_pages_menu, 3},
    {0, nullptr, -1, 0, 0},
    {21, "Previous View Port", -1, bar_previous_view_port, 8},
    {20, "Next View Port", -1, bar_next_view_port, 8},
    {17, nullptr, key_unzoom, bar_unzoom, 9},
    {18, nullptr, key_zoom_in, bar_zoom_in, 10},
    {19, nullptr, key_zoom_out, bar_zoom_out, 10},
    {22, nullptr, key_zoom_x, bar_zoom_x, 11},
    {23, nullptr, key_zoom_y, bar_zoom_y, 11},
    {0, nullptr, -1, 0, 0},
    {24, nullptr, key_activate_cursor_mode, bar_cursor_mode_tool, 5},
    {26, "Annotations", -1, bar_annotation_menu, 5},
    {35, nullptr, key_split_page_vertically, bar_split_page_vertically, 13},
    {36, nullptr, key_split_page_horizontally, bar_split_page_horizontally, 13},
    {0, nullptr, -1, 0, 0},
    {38, "Text Editor", -1, bar_text_editor, 3},
    {39, nullptr, key_show_configuration, bar_configuration, 4},
    {28, nullptr, key_show_message_logger, bar_message_logger, 3},
};

ox3::cOxMenuEntry wxZeruZarurereBarsPlainList(std::initializer_list<std::pair<long, const char*>> entries) {
  ox3::cOxMenuEntry list;
  for (const auto& [id, label] : entries)
    list.items.emplace_back(id, ox3::oxMenuEntry::plain_item, label, false, true, 0);
  return list;
}

// The callers set at most one of rows and columns. With all three false, as for a tool bar outside
// the parent window, neither direction is forced.
void wxZeruZarurereBarsSetLayout(zeruZarurereBars::wxToolBar& bar, bool oneRow, bool rows, bool columns) {
  bar.flagFixedHeight = oneRow;
  bar.sizer().flagForceHorizontal = rows;
  bar.sizer().flagForceVertical = columns;
}

}  // namespace

// Null is accepted and merely unsets the tool bar. A new one starts as a single horizontal row
// until placeToolBar applies the configured style.
void wxZeruZarurereBars::setToolbarPtr(zeruZarurereBars::wxToolBar* bar) {
  toolBar = bar;
  if (toolBar == nullptr) return;
  wxZeruZarurereBarsSetLayout(*toolBar, true, true, false);
  toolBar->setWidgetLabel("Toolbar");
}

void wxZeruZarurereBars::setToolbarIndicator(zeruZarurereBars::wxToolBarIndicator* indicator) {
  toolBarIndicator = indicator;
  // The tool bar is hidden as soon as an indicator is set and stays so until something shows it
  // again, such as permanentAt in placeToolBar.
  if (toolBar != nullptr) toolBar->hideWidget();
}

void wxZeruZarurereBars::addToolsImpl(zeruZarurereBars::wxToolBar& bar) {
  for (const wxZeruZarurereBarsTool& tool : wxZeruZarurereBarsTools) {
    // Separators must be handled before the tip is built, because their tip is null and their
    // binding is -1.
    if (tool.id == 0) {
      bar.pushSeparator();
      continue;
    }
    // The key binding's label is read once, while the tools are added; a label that changes later
    // does not reach the tip through this code.
    const std::string tip =
        tool.binding >= 0
            ? zeruZarurereConfiguration::cConfigData::getString(
                  zeruZarurereConfiguration::key_binding_type(tool.binding))
            : std::string(tool.tip);
    // The cursor mode tool is the one that can show a checked state, so it needs the other push
    // call.
    if (tool.id == bar_cursor_mode_tool)
      bar.pushCheckableMenuEntry(tool.image, tip, tool.id, false, tool.hideRank);
    else
      bar.pushMenuEntry(tool.image, tip, tool.id, false, tool.hideRank);
  }
  bar.setMenuEvents(idNewPageMenu,
                    wxZeruZarurereBarsPlainList({{bar_new_analog_plot, "Analog Plot"},
                                                 {bar_new_connected_analog_plots, "Analog Connected Plots"},
                                                 {bar_new_spreadsheet, "Spreadsheet"}}));
  bar.setMenuEvents(idClosePagesMenu,
                    wxZeruZarurereBarsPlainList({{bar_close_current_page, "Close Current Page"},
                                                 {bar_close_all_pages, "Close All Pages"},
                                                 {bar_close_all_other_pages, "Close All Other Pages"}}));
  // Passes the tool bar as the menu, which puts the annotation entries behind the tools pushed
  // above.
  createAnnotationMenu(bar, true);
  // These three start disabled, and nothing in this method enables them again.
  for (long id : {idChangeShownPageMenu, idClosePagesMenu, idRecentFilesMenu}) bar.enableMenuEntry(id, false);
}

void wxZeruZarurereBars::addToolsToToolbar() {
  if (toolBar == nullptr) return;
  addToolsImpl(*toolBar);
  showOrHideOnToolBar();
  menuFlags.clearMenuActivationFlags();
}

// Applies the configured tool bar style and can be called again after each change of style. The
// edge styles share permanentAt, the side bar style moves the tool bar into the side bar, and two
// last corrections after the switch apply to all styles.
void wxZeruZarurereBars::placeToolBar() {
  using namespace autoHiddenWidget;
  if (toolBar == nullptr) return;
  const unsigned style = sidebarSettings().toolbarStyle;
  // Read once, before anything is moved. The branches below rely on this value even after they
  // have reparented the tool bar.
  const bool inParent = toolBar->checkParentWidgetCorresponds();
  // Undoes toolbar_in_sidebar: the tool bar goes back to the main parent, then the side bar stops
  // managing it. Without the second step the side bar would go on treating it as one of its own
  // widgets.
  auto backToParent = [&] {
    if (parentWidget != nullptr && toolBar->getParentWidgetPtr() != parentWidget) toolBar->reparentWidget(parentWidget);
    if (sideBar != nullptr) sideBar->detachManagedWidget(toolBar);
  };
  // Places the tool bar at one edge. Outside the parent window only showOrHideOnToolBar runs;
  // position, layout and border stay untouched.
  auto permanentAt = [&](position_in_parent_type edge, bool oneRow, bool rows, bool columns, unsigned border) {
    showOrHideOnToolBar();
    if (!inParent) return;
    backToParent();
    toolBar->showWidget();
    toolBar->setHiddenWidgetPositionInParent(edge);
    toolBar->setCurrentPosition(position_permanent);
    // For the top edge oneRow is true, but flagFixedHeight is reset at the end of this lambda.
    // What lasts from this call is the forced direction: horizontal at the top, vertical at the
    // left and right.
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
        // Hidden and disabled first. If there is no side bar to take it, the tool bar stays in
        // that state; otherwise it becomes permanent inside the side bar, laid out in columns.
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
  // Asked again instead of using inParent, since the switch may have reparented the tool bar. If
  // it is outside the parent window, any forced direction is lifted.
  if (!toolBar->checkParentWidgetCorresponds()) wxZeruZarurereBarsSetLayout(*toolBar, false, false, false);
  // Must stay last: it overrides the resize border that the chosen edge has just set.
  if (!sidebarSettings().enableToolbarResizing) toolBar->setResizeBorderIndex(border_none);
}
