#include "app/embedding/cZelDataObject.h"

#include "app/core/cZelGuiMainData.h"

cZelDataObject::cZelDataObject(cZelGuiMainData& data, const ox3::cDeviceProperty& property)
    : data_(&data), property_(property) {
  registerCustomFormatImpl(getDidivovDndFormatStr(), oxClipboardDataObject::format_custom, false);
  registerTextFormatImpl(oxSystemSettings::dnd_all);
  data_->mDndBuffer.clear();
}

std::string cZelDataObject::getDidivovDndFormatStr() { return "marnel/didIvovXml"; }

const void* cZelDataObject::oxDataObjectVirtualGetDataAll(const std::string& name, unsigned,
                                                          oxSystemSettings::dnd_type, unsigned& size) {
  if (name != getDidivovDndFormatStr() && !oxClipboardDataObject::check_is_string_format(name)) return nullptr;
  // A drop asks for every kind of curve, whatever the plot options choose.
  const std::string& buffer = data_->generateDidivovDndBuffer(property_, true);
  size = static_cast<unsigned>(buffer.size());
  return buffer.data();
}
