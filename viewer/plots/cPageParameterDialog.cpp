/*
 * Puts a parameters panel into a dialog and relays the panel's actions to the page given at
 * construction. The panel gets the contents object as its host, so its reports arrive at the two
 * virtual methods, which pick out the closing actions and pass on the rest. The shell reads its
 * title from the panel's grid, so the contents must be built before the title is asked for.
 */
#include "viewer/plots/cPageParameterDialog.h"

#include <algorithm>

#include "gui/framework/cOxBoxSizer.h"
#include "viewer/bars/wxZeruZarurerePageParameters.h"
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/commands/wxZeruZarurereActionNumbers.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/wxMultiPlotWidget.h"

using namespace zeruZarurereActionNumber;

namespace ox3 {

cPageParameterDialogImpl::cPageParameterDialogImpl(gtkGenericDialog* dialog, wxZeruZarurereConfiguration& settings,
                                                   wxMultiPlotWidget& owner)
    : cOxDialogMain(dialog), page(&owner), configuration(&settings) {
  setWidgetLabel("cPageParameterDialogImpl");
  auto* sizer = new cOxBoxSizer(1, 1);
  sizer->maxPaddingHor = sizer->maxPaddingVer = 2;
  sizer->setRowIsGrowable(0, true);
  sizer->setColIsGrowable(0, true);
  setBoxSizer(sizer);
  panel = new wxZeruZarurerePageParameters(this);
  panel->createPage(settings, *this);
  sizer->addManagedWidget(panel);
}

void cPageParameterDialogImpl::zeruZarurereVirtualCallBackAction(wxZeruZarurereAction& action) {
  page->zeruZarurereVirtualCallBackAction(action);
}

void cPageParameterDialogImpl::zeruZarurereVirtualForwardAction(wxZeruZarurereAction& action) {
  switch (action.type) {
    case act_apply_page_parameters:
      // The flags are stored before the page is called, so the page finds the new values when it
      // handles the action.
      if (panel != nullptr) panel->copyMenuActivation(configuration->menuActivationFlags);
      closeDialog();
      page->postProcessPlotWidgetVirtualExecuteAction(action);
      break;
    // Leaves the stored flags as they were and does not tell the page.
    case act_refresh_menu_activation: closeDialog(); break;
    default:
      page->postProcessPlotWidgetVirtualExecuteAction(action);
      break;
  }
}

cPageParameterDialog::cPageParameterDialog(gtkOxWidget* parent, wxZeruZarurereConfiguration& settings,
                                           wxMultiPlotWidget& page)
    : gtkGenericDialog(parent) {
  contents = new cPageParameterDialogImpl(this, settings, page);
  title = panelTitle();
  int width = 0, height = 0;
  if (parent != nullptr) parent->getWidgetSize(width, height);
  // A parent of 1000 x 300 gives 500 x 200; without a parent both sizes are 0 and the minimum is
  // 200 x 200.
  contents->setWidgetMinimumSize(std::max(width / 2, 200), std::max(height / 2, 200));
  setContents(title, contents);
}

std::string cPageParameterDialog::panelTitle() const {
  std::string label;
  // The label stays empty when there is no panel or grid, which leads to the same fallback as an
  // empty label.
  if (contents->panel != nullptr && contents->panel->grid != nullptr) contents->panel->grid->getColLabel(0, label);
  return label.empty() ? "Parameters" : label;
}

void cPageParameterDialog::fillParameters(const zeruZarurereClipBoard::cMenuActivationFlags& flags) {
  // The panel is updated first because the title is then read back from its grid.
  if (contents->panel != nullptr) contents->panel->updateProperties(flags, true);
  title = panelTitle();
  setWindowTitle(title);
}

}  // namespace ox3
