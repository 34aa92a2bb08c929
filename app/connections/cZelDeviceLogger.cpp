#include "app/connections/cZelDeviceLogger.h"

#include "app/core/cZelGuiMainData.h"

cZelDeviceLogger::cZelDeviceLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host,
                                   unsigned styleFlags)
    : wxLogWidgetImpl(parent, static_cast<wxLogWidgetImplCallback*>(this), std::string(), false, kMaxLines,
                      styleFlags),
      mData(data),
      mHost(host) {}

cZelDeviceLogger::~cZelDeviceLogger() = default;

void cZelDeviceLogger::logMessage(const zelGuiMainData::cMessage&) {}
void cZelDeviceLogger::addMessage(unsigned) {}
void cZelDeviceLogger::addMessage(const zelGuiMainData::cMessage&) {}
void cZelDeviceLogger::showActiveMessages() {}
bool cZelDeviceLogger::showOverviewMessages() { return true; }
bool cZelDeviceLogger::showCrateMessages(cZelAction&) { return true; }
bool cZelDeviceLogger::showSlotMessages(cZelAction&) { return true; }
bool cZelDeviceLogger::showChannelMessages(cZelAction&) { return true; }
void cZelDeviceLogger::clearOverviewMessages() {}
void cZelDeviceLogger::clearCrateMessages(unsigned) {}
void cZelDeviceLogger::clearSlotMessages(unsigned, unsigned) {}
void cZelDeviceLogger::clearChannelMessages(unsigned, unsigned, unsigned) {}
void cZelDeviceLogger::clearLogger() {}
void cZelDeviceLogger::showAnnotationImpl(unsigned, unsigned long long, const std::string&, unsigned, bool) {}
int cZelDeviceLogger::executeAction(cZelAction&) { return 0; }
bool cZelDeviceLogger::zelVirtualCallBack(cZelAction& action) { return mHost.zelVirtualCallBack(action); }
void cZelDeviceLogger::logWidgetVirtualSetSeverity(unsigned) {}
void cZelDeviceLogger::logWidgetVirtualClearLog() {}
void cZelDeviceLogger::logWidgetVirtualDefineLogFile(const std::string&) {}
void cZelDeviceLogger::logWidgetVirtualItemActivated(unsigned, unsigned long long, std::string, unsigned) {}
void cZelDeviceLogger::logWidgetVirtualItemSelected(unsigned, unsigned long long, std::string, unsigned, bool) {}
bool cZelDeviceLogger::select(zel::zel_page_type, long long, long long, long long) { return false; }
std::string cZelDeviceLogger::makeLine(const zelGuiMainData::cMessage&) const { return std::string(); }
