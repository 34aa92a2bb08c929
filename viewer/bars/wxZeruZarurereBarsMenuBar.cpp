// The bars' share of the menu bar: eight menus with their entries and the
// shortcuts taken from the key bindings.
#include "gui/backend/gtkOxMenuBar.h"
#include "gui/framework/cOxMenuEntry.h"
#include "viewer/bars/wxZeruZarurereBars.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"

namespace {

enum class wxZeruZarurereBarsRowKind { menu, plain, check, separator, sub_menu, sub_check, sub_separator };

// One row of the menu tree, in bar order. A label taken from a key binding
// has binding >= 0; its shortcut comes later from the binding.
struct wxZeruZarurereBarsMenuRow {
  wxZeruZarurereBarsRowKind kind;
  const char* label;
  int binding;
  const char* shortcut;
  long id;
  unsigned image;
};

const wxZeruZarurereBarsMenuRow wxZeruZarurereBarsMenuRows[] = {
    {wxZeruZarurereBarsRowKind::menu, "File", -1, "", 10001, 0},
    {wxZeruZarurereBarsRowKind::plain, "Open File", -1, "CTRL+O", 13405, 6},
    {wxZeruZarurereBarsRowKind::plain, "Execute Command File", -1, "", 13479, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Recently Opened", -1, "", 14100, 7},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 0, "", 13406, 8},
    {wxZeruZarurereBarsRowKind::plain, "Close All Files", -1, "", 13427, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Exit", -1, "CTRL+Q", 13404, 5},

    {wxZeruZarurereBarsRowKind::menu, "Edit", -1, "", 10002, 0},
    {wxZeruZarurereBarsRowKind::plain, "Cut Selected Curves", -1, "CTRL+X", 13428, 0},
    {wxZeruZarurereBarsRowKind::plain, "Copy Selected Curves", -1, "CTRL+C", 13429, 0},
    {wxZeruZarurereBarsRowKind::plain, "Paste Curves", -1, "CTRL+V", 13430, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Selected Curves", -1, "DEL", 13431, 0},
    {wxZeruZarurereBarsRowKind::plain, "Select All Curves", -1, "CTRL+A", 13432, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Undo", -1, "CTRL+Z", 13433, 0},
    {wxZeruZarurereBarsRowKind::plain, "Redo", -1, "CTRL+Y", 13434, 0},

    {wxZeruZarurereBarsRowKind::menu, "Page", -1, "", 10003, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 1, "", 14001, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 2, "", 14002, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 3, "", 14003, 0},
    {wxZeruZarurereBarsRowKind::plain, "Show Page Parameters", -1, "", 13436, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Current Page", -1, "", 13437, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close All Pages", -1, "", 13438, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close All Other Pages", -1, "", 13439, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 7, "", 13409, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 5, "", 13407, 0},
    {wxZeruZarurereBarsRowKind::plain, nullptr, 6, "", 13408, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Connect Plots", -1, "", 13435, 0},

    {wxZeruZarurereBarsRowKind::menu, "Plot", -1, "", 10004, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Current Plot", -1, "", 13440, 0},
    {wxZeruZarurereBarsRowKind::check, "Maximize Current Plot", -1, "", 13441, 0},
    {wxZeruZarurereBarsRowKind::plain, "Close Other Plots", -1, "", 13442, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Logarithmic X Axis", -1, "", 13443, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Show Legend", -1, "", 13446, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Grid", -1, "", 13447, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Show Grid", -1, "", 13478, 0},
    {wxZeruZarurereBarsRowKind::sub_separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "X Axis Zero Line", -1, "", 13448, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse X Axis Grid", -1, "", 13451, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine X Axis Grid", -1, "", 13454, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Y Axis Zero Line", -1, "", 13449, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse Y Axis Grid", -1, "", 13452, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine Y Axis Grid", -1, "", 13455, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Second Y Axis Zero Line", -1, "", 13450, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Coarse Second Y Axis Grid", -1, "", 13453, 0},
    {wxZeruZarurereBarsRowKind::sub_check, "Fine Second Y Axis Grid", -1, "", 13456, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Complex Curve Representation", -1, "", 13550, 0},
    {wxZeruZarurereBarsRowKind::check, "Check X Axis Unit", -1, "", 13457, 0},

    {wxZeruZarurereBarsRowKind::menu, "Spreadsheet", -1, "", 10005, 0},
    {wxZeruZarurereBarsRowKind::check, "Split Complex Curves", -1, "", 13458, 0},
    {wxZeruZarurereBarsRowKind::check, "Check X Axis Unit", -1, "", 13459, 0},
    {wxZeruZarurereBarsRowKind::check, "Invert Rows and Columns", -1, "", 13460, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Interpolate Missing Values", -1, "", 13461, 0},
    {wxZeruZarurereBarsRowKind::check, "Repeat Values in Expander", -1, "", 13462, 0},

    {wxZeruZarurereBarsRowKind::menu, "View", -1, "", 10006, 0},
    {wxZeruZarurereBarsRowKind::plain, "Unzoom", -1, "", 13414, 17},
    {wxZeruZarurereBarsRowKind::plain, "Zoom In", -1, "", 13410, 18},
    {wxZeruZarurereBarsRowKind::plain, "Zoom Out", -1, "", 13411, 19},
    {wxZeruZarurereBarsRowKind::plain, "Zoom X", -1, "", 13412, 22},
    {wxZeruZarurereBarsRowKind::plain, "Zoom Y", -1, "", 13413, 23},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Previous View Port", -1, "", 13416, 21},
    {wxZeruZarurereBarsRowKind::plain, "Next View Port", -1, "", 13415, 20},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::check, "Auto Scroll Mode", -1, "", 13463, 0},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Up", -1, "UP", 13464, 89},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Down", -1, "DOWN", 13465, 86},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Left", -1, "LEFT", 13466, 87},
    {wxZeruZarurereBarsRowKind::plain, "Scroll Right", -1, "RIGHT", 13467, 88},

    {wxZeruZarurereBarsRowKind::menu, "Measurement", -1, "", 10007, 0},
    {wxZeruZarurereBarsRowKind::plain, "Show Measurement Window", -1, "", 13468, 0},
    {wxZeruZarurereBarsRowKind::check, "Activate Cursor Mode", -1, "", 13470, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Cursors", -1, "", 13471, 0},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::sub_menu, "Add Annotation", -1, "", 13500, 0},
    {wxZeruZarurereBarsRowKind::plain, "Make Annotations Permanent", -1, "", 13510, 0},
    {wxZeruZarurereBarsRowKind::plain, "Remove Annotations", -1, "", 13511, 0},

    {wxZeruZarurereBarsRowKind::menu, "Tools", -1, "", 10008, 0},
    {wxZeruZarurereBarsRowKind::plain, "Browser", -1, "", 13418, 37},
    {wxZeruZarurereBarsRowKind::separator, nullptr, -1, "", 0, 0},
    {wxZeruZarurereBarsRowKind::plain, "Text Editor", -1, "", 13482, 38},
    {wxZeruZarurereBarsRowKind::plain, "Message Logger", -1, "", 13420, 28},
    {wxZeruZarurereBarsRowKind::plain, "Configuration", -1, "", 13421, 39},
};

// Key binding -> entry, in the order the shortcuts are set. 14011 has no
// menu-bar entry.
const std::pair<unsigned, long> wxZeruZarurereBarsShortcutBindings[] = {
    {0, 13406},  {1, 14001},  {2, 14002},  {3, 14003},  {4, 14011},  {5, 13407},  {6, 13408},
    {7, 13409},  {16, 13412}, {17, 13413}, {19, 13414}, {14, 13410}, {15, 13411}, {20, 13416},
    {21, 13415}, {22, 13463}, {23, 13470}, {24, 13418}, {27, 13420}, {28, 13421},
};

}  // namespace

void wxZeruZarurereBars::addMenuImpl(gtkOxMenuBar& bar) {
  for (const wxZeruZarurereBarsMenuRow& row : wxZeruZarurereBarsMenuRows) {
    const std::string label =
        row.binding >= 0
            ? zeruZarurereConfiguration::cConfigData::getString(
                  zeruZarurereConfiguration::key_binding_type(row.binding))
            : std::string(row.label != nullptr ? row.label : "");
    switch (row.kind) {
      case wxZeruZarurereBarsRowKind::menu: bar.pushMenu(label, row.id); break;
      case wxZeruZarurereBarsRowKind::plain: bar.pushMenuEntryId(row.image, label, row.shortcut, row.id); break;
      case wxZeruZarurereBarsRowKind::check: bar.pushCheckableMenuEntry(label, row.shortcut, row.id); break;
      case wxZeruZarurereBarsRowKind::separator: bar.pushSeparator(); break;
      case wxZeruZarurereBarsRowKind::sub_menu: bar.pushSubMenuId(row.image, label, row.id); break;
      case wxZeruZarurereBarsRowKind::sub_check: bar.pushCheckableSubMenuEntry(label, row.shortcut, row.id); break;
      case wxZeruZarurereBarsRowKind::sub_separator: bar.pushSubMenuSeparator(); break;
    }
  }
  ox3::cOxMenuEntry complex;
  viewerConfiguration.createComplexCurveRepresentationChoiceMenu(complex, unsigned(idComplexRepresentationMenu),
                                                                 viewerConfiguration.plotComplexRepresentation, true);
  bar.setMenuEvents(idComplexRepresentationMenu, complex);
  createAnnotationMenu(bar, false);
  setMenuShortcuts();
}

void wxZeruZarurereBars::setMenuShortcuts() {
  if (menuBar == nullptr) return;
  for (const auto& [binding, id] : wxZeruZarurereBarsShortcutBindings)
    menuBar->setMenuShortcut(viewerConfiguration.keyBinding(binding), id);
}

void wxZeruZarurereBars::addMenuToMenubar() {
  if (menuBar == nullptr) return;
  addMenuImpl(*menuBar);
  showOrHideOnMenuBar();
  menuFlags.clearMenuActivationFlags();
  updateSidebarGridMenu();
  menuBar->enableKeyboardShortcuts(true);
}
