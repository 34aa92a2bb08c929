#ifndef OX_EMBED_CZELDATAOBJECT_H
#define OX_EMBED_CZELDATAOBJECT_H

#include <string>

#include "gui/backend/gtkOxClipboard.h"

// The payload of a dragged device curve: the viewer's XML command buffer
// that plots it, offered first in the viewer's own format, then as plain
// text and as HTML for other programs. The commands are fixed at
// construction. GUI thread only; a drag owns the object.
class cZelDataObject : public oxClipboard::gtkOxDataObject {
 public:
  explicit cZelDataObject(const std::string& commands);

  const std::string& getCommands() const { return commands_; }
  // The drag-and-drop format name of the viewer's XML command buffer.
  static std::string getDidivovDndFormatStr();

  const void* oxDataObjectVirtualGetDataAll(const std::string& name, unsigned id, oxSystemSettings::dnd_type,
                                            unsigned& size) override;

 private:
  std::string commands_;
  std::string html_;
};

#endif  // OX_EMBED_CZELDATAOBJECT_H
