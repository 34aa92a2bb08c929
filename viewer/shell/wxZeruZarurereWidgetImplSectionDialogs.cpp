#include "viewer/shell/cIterateSectionDialog.h"
#include "viewer/shell/wxZeruZarurereWidgetImpl.h"

void wxZeruZarurereWidgetImpl::showIterateSectionDialog(ox3::cCurvePlotDataSection* section) {
  if (section == nullptr) return;
  ox3::cIterateSectionDialog dialog(this, configuration, section, *this);
  dialog.showDialogModal();
}

void wxZeruZarurereWidgetImpl::showAnnotateSectionDialog(ox3::cCurvePlotDataSection* section) {
  if (section == nullptr) return;
  ox3::cAnnotateSectionDialog dialog(this, configuration, section, *this);
  dialog.showDialogModal();
}
