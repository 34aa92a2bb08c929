#include "devices/ports/cUsbDeviceScan.h"

#include <dlfcn.h>

#include <utility>

namespace ox3 {

namespace {
constexpr int kLibraryMessageLevel = 3;
}

cUsbDeviceScan::cUsbDeviceScan(std::string libraryName) : m_libraryName(std::move(libraryName)) {}

cUsbDeviceScan::~cUsbDeviceScan() {
  if (m_context != nullptr) m_usb.exit(m_context);
}

bool cUsbDeviceScan::init() {
  if (m_context != nullptr) return true;
  if (!m_library.loadSystemLibrary(m_libraryName, RTLD_LAZY)) return false;
  if (!usbLibrary::resolveEntryPoints(m_library, m_usb)) return false;
  usbLibrary::context* created = nullptr;
  if (m_usb.init(&created) < 0) return false;
  m_context = created;
  m_usb.setDebug(m_context, kLibraryMessageLevel);
  return true;
}

unsigned cUsbDeviceScan::findPeakCanUsb() { return findDevice(kPeakVendor, kPeakCanUsbProduct); }

unsigned cUsbDeviceScan::findDevice(unsigned short vendor, unsigned short product) {
  unsigned count = 0;
  forEachDevice([&](usbLibrary::device*, const usbLibrary::deviceDescriptor& descriptor) {
    if (descriptor.vendorId == vendor && descriptor.productId == product) ++count;
    return true;
  });
  return count;
}

bool cUsbDeviceScan::scan() {
  if (!init()) return false;
  usbLibrary::device** list = nullptr;
  if (m_usb.getDeviceList(m_context, &list) < 0) return false;
  m_usb.freeDeviceList(list, 1);
  return true;
}

void cUsbDeviceScan::print(usbLibrary::device*, unsigned) {}

}  // namespace ox3
