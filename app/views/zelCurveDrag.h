#ifndef OX_APP_VIEWS_ZELCURVEDRAG_H
#define OX_APP_VIEWS_ZELCURVEDRAG_H

#include "devices/model/cDeviceProperty.h"

class cZelGuiMainData;
class gtkOxWidget;

namespace zelMainTreeGrid {

// Starts a drag from source of every live curve of property, as the
// viewer's commands for them; the answer is whether the drag started. Called from
// the grid's press or motion handling only.
bool startCurveDrag(gtkOxWidget& source, cZelGuiMainData& data, const ox3::cDeviceProperty& property);

}  // namespace zelMainTreeGrid

#endif  // OX_APP_VIEWS_ZELCURVEDRAG_H
