#include "app/core/cZelGuiMainData.h"
#include "app/pages/cZelGenericPage.h"
#include "app/pages/cZelGenericPageImpl.h"

void cZelGenericPage::createButtons(zel::zel_page_type) {}
void cZelGenericPage::createMessageLevelMenu() {}
void cZelGenericPage::configureButtons(zel::zel_page_type, bool) {}
void cZelGenericPage::enableConnectButtons() {}
unsigned cZelGenericPage::getBitmapIndex(ox3::deviceProperty::property_type) { return 91; }
void cZelGenericPage::on_commandEvent(long) {}
void cZelGenericPage::showButton(long id, bool show) {
  if (mButtonBar != nullptr) mButtonBar->showButton(id, show);
}
void cZelGenericPage::enableButton(long id, bool enable) {
  if (mButtonBar != nullptr) mButtonBar->enableButton(id, enable);
}
void cZelGenericPage::checkButton(long id, bool check) {
  if (mButtonBar != nullptr) mButtonBar->setFlagChecked(id, check);
}
