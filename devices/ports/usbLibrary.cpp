#include "devices/ports/usbLibrary.h"

#include "base/cOxPlugin.h"

namespace ox3::usbLibrary {

namespace {

template <typename Function>
bool resolve(const cOxPlugin& library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(library.getSymbol(name));
  return function != nullptr;
}

}  // namespace

bool resolveEntryPoints(const cOxPlugin& library, entryPoints& points) {
  entryPoints found;
  const bool complete =
      resolve(library, "libusb_init", found.init) &&
      resolve(library, "libusb_set_debug", found.setDebug) &&
      resolve(library, "libusb_get_device_descriptor", found.getDeviceDescriptor) &&
      resolve(library, "libusb_get_config_descriptor", found.getConfigDescriptor) &&
      resolve(library, "libusb_get_device_list", found.getDeviceList) &&
      resolve(library, "libusb_free_device_list", found.freeDeviceList) &&
      resolve(library, "libusb_release_interface", found.releaseInterface) &&
      resolve(library, "libusb_attach_kernel_driver", found.attachKernelDriver) &&
      resolve(library, "libusb_close", found.close) &&
      resolve(library, "libusb_open", found.open) &&
      resolve(library, "libusb_reset_device", found.resetDevice) &&
      resolve(library, "libusb_get_configuration", found.getConfiguration) &&
      resolve(library, "libusb_set_configuration", found.setConfiguration) &&
      resolve(library, "libusb_kernel_driver_active", found.kernelDriverActive) &&
      resolve(library, "libusb_detach_kernel_driver", found.detachKernelDriver) &&
      resolve(library, "libusb_claim_interface", found.claimInterface) &&
      resolve(library, "libusb_bulk_transfer", found.bulkTransfer) &&
      resolve(library, "libusb_exit", found.exit);
  points = complete ? found : entryPoints();
  return complete;
}

}  // namespace ox3::usbLibrary
