#ifndef OX_DEVICES_CQUARNSCPIDEVICEIMPL_H
#define OX_DEVICES_CQUARNSCPIDEVICEIMPL_H

// Every member definition of cQuarnScpiDevice, for the instance files.

#include "devices/scpi/cQuarnScpiDeviceCycle.h"
#include "devices/scpi/cQuarnScpiDeviceQuery.h"
#include "devices/scpi/cQuarnScpiDeviceViews.h"

#endif  // OX_DEVICES_CQUARNSCPIDEVICEIMPL_H
