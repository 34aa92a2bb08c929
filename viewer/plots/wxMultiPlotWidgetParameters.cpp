// The page-parameter dialog of a multi-plot page.
#include "viewer/commands/wxZeruZarurereAction.h"
#include "viewer/configuration/wxZeruZarurereConfiguration.h"
#include "viewer/plots/cPageParameterDialog.h"
#include "viewer/plots/wxMultiPlotWidget.h"

bool wxMultiPlotWidget::showPostProcessParameters() {
  if (viewerConfiguration.postProcessParametersInPage)
    postProcessPlotWidgetVirtualShowPostProcessParametersInDialog();
  else
    zeruZarurereVirtualCallBackAction(248u);
  return true;
}

void wxMultiPlotWidget::showPostProcessParametersInDialogImpl() {
  if (parameterDialog != nullptr) return;
  ox3::cPageParameterDialog dialog(this, viewerConfiguration, *this);
  parameterDialog = &dialog;
  wxZeruZarurereAction detached(false, 190);
  zeruZarurereVirtualCallBackAction(detached);
  if (detached.handled) {
    dialog.fillParameters(menuActivationFlags);
  } else {
    wxZeruZarurereAction current(false, 188);
    zeruZarurereVirtualCallBackAction(current);
    if (current.handled) dialog.fillParameters(viewerConfiguration.menuActivationFlags);
  }
  dialog.showDialogModal();
  parameterDialog = nullptr;
}
