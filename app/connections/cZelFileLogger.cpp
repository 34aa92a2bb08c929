#include "app/connections/cZelFileLogger.h"

#include "app/core/cZelGuiMainData.h"

namespace ox3 {

cZelFileLogger::cZelFileLogger(gtkOxWidget* parent, cZelGuiMainData& data, cZelVirtual& host)
    : gtkOxWidget(parent, 0, 0, 1, 1, 0, oxSystemSettings::border_style(1), 0),
      mData(data),
      mHost(host),
      mLogger(mSettings, data, *this) {}

cZelFileLogger::~cZelFileLogger() = default;

void cZelFileLogger::createContents() {}
void cZelFileLogger::initValues() {}
bool cZelFileLogger::retrieveValues() { return false; }
void cZelFileLogger::intervalTypeChanged() {}
bool cZelFileLogger::checkNewFileOrOverwriteExisting() { return false; }
void cZelFileLogger::defineExportFileName() {}
bool cZelFileLogger::startLogging() { return false; }
bool cZelFileLogger::startLogging(cDevice*) { return false; }
void cZelFileLogger::dataLoggerIsRunning() {}
void cZelFileLogger::stopLogging() {}
bool cZelFileLogger::getDeviceFlags(device::cDeviceFlags& flags) {
  flags.startDataLogger = false;
  flags.stopDataLogger = false;
  return true;
}
int cZelFileLogger::executeAction(cZelAction&) { return 0; }
bool cZelFileLogger::zelVirtualCallBack(cZelAction& action) { return mHost.zelVirtualCallBack(action); }
void cZelFileLogger::on_display() {}
bool cZelFileLogger::on_keyDown(oxSystemSettings::key_code_type, const std::string&) { return false; }
void cZelFileLogger::on_commandEvent(long) {}
void cZelFileLogger::setSelection(zel::zel_page_type, long long, long long, long long) {}
void cZelFileLogger::copySettings() {}
void cZelFileLogger::applyFileFormat(int32_t) {}
void cZelFileLogger::reapplyTreeSelection() {}
bool cZelFileLogger::startFallback() { return false; }

}  // namespace ox3
