#ifndef OX_APP_EMBEDDING_CZELDATAOBJECT_H
#define OX_APP_EMBEDDING_CZELDATAOBJECT_H

#include <string>

#include "devices/model/cDeviceProperty.h"
#include "gui/backend/gtkOxClipboard.h"

class cZelGuiMainData;

// The payload of a device dragged from the device tree or the channel list:
// on request, the viewer's XML command buffer that plots every live curve of
// the carried device property, under "marnel/didIvovXml" and the plain-text
// formats (so a text drop target gets the same commands).
//
// The buffer is written by the application data and cached there: the first
// request writes it, later requests of this drag get the same text, and the
// next drag object's construction empties the cache. The application data
// must outlive the object. GUI thread only; a drag owns the object.
class cZelDataObject : public oxClipboard::gtkOxDataObject {
 public:
  // Registers the formats and empties the application data's buffer cache.
  cZelDataObject(cZelGuiMainData& data, const ox3::cDeviceProperty& property);

  // "marnel/didIvovXml".
  static std::string getDidivovDndFormatStr();

  // The command buffer (empty when the property's crate is unknown) for
  // "marnel/didIvovXml", compared byte by byte, or a plain-text format
  // name; null for any other name, with size left as it was.
  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned id, oxSystemSettings::dnd_type kind,
                                            unsigned& size) override;

 private:
  cZelGuiMainData* data_;
  ox3::cDeviceProperty property_;
};

#endif  // OX_APP_EMBEDDING_CZELDATAOBJECT_H
