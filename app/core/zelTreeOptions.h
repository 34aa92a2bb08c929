#ifndef OX_APP_CORE_ZELTREEOPTIONS_H
#define OX_APP_CORE_ZELTREEOPTIONS_H

#include "devices/model/cDeviceValueTypes.h"

// The tree options the device tree, the channel list and a saved profile
// ask a device for: positions 1 to 17 (what to show, group and expand, the
// minimum tree, the tool-tip texts) set; 18 to 20 left as they are.
void zelSetTreeOptions1To17(ox3::cDataTreeOptions& options);

#endif  // OX_APP_CORE_ZELTREEOPTIONS_H
