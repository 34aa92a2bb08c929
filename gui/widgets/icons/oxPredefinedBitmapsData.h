#ifndef OX_GUI_WIDGETS_ICONS_OXPREDEFINEDBITMAPSDATA_H
#define OX_GUI_WIDGETS_ICONS_OXPREDEFINEDBITMAPSDATA_H

namespace oxPredefinedBitmapsData {

// One predefined bitmap id: its image block (three 32-bit little-endian
// words width, height and 4, then RGBA rows from the top; null for an id
// without image) and whether the choice marker is drawn over it.
struct cImage {
  const unsigned char* data;
  bool marker;
};

// Null for an id beyond the table.
const cImage* imageOfId(unsigned id);

}  // namespace oxPredefinedBitmapsData

#endif  // OX_GUI_WIDGETS_ICONS_OXPREDEFINEDBITMAPSDATA_H
