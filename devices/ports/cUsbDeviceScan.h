#ifndef OX_DEVICES_CUSBDEVICESCAN_H
#define OX_DEVICES_CUSBDEVICESCAN_H

#include <string>

#include "base/cOxPlugin.h"
#include "devices/ports/usbLibrary.h"

namespace ox3 {

// Loads the USB library at run time, keeps one context of it and counts the
// attached devices of a vendor and product. While the library cannot be
// loaded or initialised every operation fails quietly, which is how the
// program learns that USB CAN adapters cannot be offered.
class cUsbDeviceScan {
 public:
  static constexpr unsigned short kPeakVendor = 0x0C72;
  static constexpr unsigned short kPeakCanUsbProduct = 0x000C;

  // The library is looked up by `libraryName`; a name with "/" is a path.
  explicit cUsbDeviceScan(std::string libraryName = usbLibrary::kDefaultLibraryName);
  cUsbDeviceScan(const cUsbDeviceScan&) = delete;
  cUsbDeviceScan& operator=(const cUsbDeviceScan&) = delete;
  ~cUsbDeviceScan();

  // Loads the library and creates the context unless that is done already.
  bool init();
  // Attached PEAK PCAN-USB adapters; 0 when the library is not usable.
  unsigned findPeakCanUsb();
  unsigned findDevice(unsigned short vendor, unsigned short product);
  // Lists the devices once; false when the library is not usable.
  bool scan();
  void print(usbLibrary::device* device, unsigned index);

 protected:
  // Calls `visit(device, descriptor)` for each listed device whose
  // descriptor can be read, until it returns false. False when no list.
  template <typename Visitor>
  bool forEachDevice(Visitor visit);

  cOxPlugin m_library;
  usbLibrary::context* m_context = nullptr;
  usbLibrary::entryPoints m_usb;
  std::string m_libraryName;
};

template <typename Visitor>
bool cUsbDeviceScan::forEachDevice(Visitor visit) {
  if (!init()) return false;
  usbLibrary::device** list = nullptr;
  const ssize_t count = m_usb.getDeviceList(m_context, &list);
  if (count < 0) return false;
  for (ssize_t i = 0; i < count; ++i) {
    usbLibrary::deviceDescriptor descriptor{};
    if (m_usb.getDeviceDescriptor(list[i], &descriptor) < 0) continue;
    if (!visit(list[i], descriptor)) break;
  }
  m_usb.freeDeviceList(list, 1);
  return true;
}

}  // namespace ox3

#endif  // OX_DEVICES_CUSBDEVICESCAN_H
