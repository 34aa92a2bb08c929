/*
 * Hosts one spreadsheet table as a page of the viewer: it builds the table, lays it out through a
 * sizer, and answers the actions that find, count, name or rename the page, handing other actions
 * on to the table. Until create() has run there is no table and actions are dropped. The page's
 * name is kept in the table itself, not here.
 */
#include "viewer/table/wxTreeGridTableWidgetImpl.h"

#include "gui/backend/gtkOxDrawContext.h"
#include "gui/framework/cOxBoxSizer.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"

using namespace zeruZarurereActionNumber;

namespace {

// A page-name filter: empty, "*" and the all-pages flag address everyone.
bool wxTreeGridTableWidgetAddressed(const wxZeruZarurereAction& action, const std::string& name) {
  return action.plotName.empty() || action.plotName == "*" || action.flagAllPlots || action.plotName == name;
}

}  // namespace

wxTreeGridTableWidgetImpl::~wxTreeGridTableWidgetImpl() { destroyWidget(); }

void wxTreeGridTableWidgetImpl::create(wxZeruZarurereConfiguration& viewerConfiguration, int x, int y, int width,
                                       int height) {
  setWidgetLabel("wxTreeGridTableWidgetImpl");
  configuration = &viewerConfiguration;
  // The owner is dereferenced here, so it must be set before create() is called, although the
  // other methods accept a null one.
  tableData = new wxTreeGridData(this, viewerConfiguration, *owner, x, y, width, height);
  registerEventHandlers(false, false, true, true, false, false);
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->addManagedWidget(tableData);
  setBoxSizer(sizer);
  generateLayout();
  setFlagDelayLayout(true);
  setWidgetBackgroundColour(tableData->backgroundColour);
}

void wxTreeGridTableWidgetImpl::on_display() {
  // Without a pending redraw the buffered bitmap is enough; otherwise the background is painted
  // afresh.
  if (!getFlagRedrawRequired()) {
    drawBufferedBitmap();
    return;
  }
  gtkOxBufferedDrawContext dc(this, false);
  dc.initWithBackgroundColour(oxSystemSettings::bg_style_uniform,
                              tableData != nullptr ? tableData->backgroundColour : 0);
}

void wxTreeGridTableWidgetImpl::on_enter(int, int) {
  if (configuration != nullptr && configuration->activateOnMouseEnter && owner != nullptr)
    owner->zeruZarurereVirtualCallBackAction(act_activate_tab_under_mouse);
}

void wxTreeGridTableWidgetImpl::setActiveTab() {
  if (tableData != nullptr) tableData->setActiveWindow();
  if (owner != nullptr) owner->zeruZarurereVirtualSetActiveTab(this);
}

void wxTreeGridTableWidgetImpl::executeAction(wxZeruZarurereAction& action) {
  if (tableData == nullptr) return;
  // A reference, so that a rename below changes the table's own page name.
  std::string& name = tableData->tablePageName;
  if (!wxTreeGridTableWidgetAddressed(action, name)) return;
  switch (action.actionNumber()) {
    case act_find_plot:
    case act_find_page:
      // The filter above also lets "*" and an empty name through, so the exact comparison is
      // needed to claim a find.
      if (action.plotName == name) action.flagFound = action.handled = true;
      break;
    case act_rename:
      if (!action.getStringArgument(1).empty()) {
        name = action.getStringArgument(1);
        action.flagFound = action.handled = true;
      }
      break;
    case act_make_plot_visible:
      if (action.plotName == name) {
        action.flagFound = action.handled = true;
        tableData->setActiveWindow();
      }
      break;
    // Each addressed page adds one to the running count; the unsigned sum avoids signed overflow.
    case act_count_plots:
      action.setIntArgument(
          static_cast<long long>(static_cast<unsigned long long>(action.getIntArgument(0)) + 1u),
          0);
      break;
    case act_get_plot_name: {
      const auto n = static_cast<unsigned long long>(action.getIntArgument(0));
      // The argument counts down over the addressed pages: given 2, this page leaves 1, the next
      // leaves 0, and the one after that answers with its name.
      if (n != 0) {
        action.setIntArgument(static_cast<long long>(n - 1u), 0);
      } else {
        action.setStringArgument(name, 0);
        action.flagFound = action.handled = true;
      }
      break;
    }
    case act_get_current_plot_name:
      action.setStringArgument(name, 0);
      action.flagFound = action.handled = true;
      break;
    default: tableData->executeAction(action); break;
  }
}
