#include "app/views/zelCurveDrag.h"

#include "app/core/cZelGuiMainData.h"
#include "embed/cZelDataObject.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/shell/wxCurveDragIcons.h"

namespace zelMainTreeGrid {

bool startCurveDrag(gtkOxWidget& source, cZelGuiMainData& data, const ox3::cDeviceProperty& property) {
  // The buffer is kept while a drag lasts; each drag builds its own.
  data.mDndBuffer.clear();
  auto* payload = new cZelDataObject(data.generateDidivovDndBuffer(property, false));
  return source.executeDragAndDrop(payload, plot_new_16_xpm, 0);
}

}  // namespace zelMainTreeGrid
