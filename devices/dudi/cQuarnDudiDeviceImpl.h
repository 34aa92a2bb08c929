#ifndef OX_DEVICES_CQUARNDUDIDEVICEIMPL_H
#define OX_DEVICES_CQUARNDUDIDEVICEIMPL_H

// Every member definition of cQuarnDudiDevice, for the instance files.

#include "devices/dudi/cQuarnDudiDeviceAgent.h"
#include "devices/dudi/cQuarnDudiDeviceCycle.h"
#include "devices/dudi/cQuarnDudiDeviceDecoding.h"
#include "devices/dudi/cQuarnDudiDeviceModules.h"
#include "devices/dudi/cQuarnDudiDeviceViews.h"
#include "devices/dudi/cQuarnDudiDeviceWrites.h"

#endif  // OX_DEVICES_CQUARNDUDIDEVICEIMPL_H
