/*
 * Wraps the property and the main data in a new drag object and hands it to the source widget,
 * whose answer is passed on.
 */
#include "app/views/zelCurveDrag.h"

#include "app/core/cZelGuiMainData.h"
#include "app/embedding/cZelDataObject.h"
#include "gui/backend/gtkOxWidget.h"
#include "viewer/shell/wxCurveDragIcons.h"

namespace zelMainTreeGrid {

bool startCurveDrag(gtkOxWidget& source, cZelGuiMainData& data, const ox3::cDeviceProperty& property) {
  return source.executeDragAndDrop(new cZelDataObject(data, property), wxCurveDragIcons::plot_new_16_xpm, 0);
}

}  // namespace zelMainTreeGrid
