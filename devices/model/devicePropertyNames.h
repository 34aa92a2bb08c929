#ifndef OX_DEVICES_MODEL_DEVICEPROPERTYNAMES_H
#define OX_DEVICES_MODEL_DEVICEPROPERTYNAMES_H

namespace ox3::devicePropertyNames {

// The fixed long name of a kind, or null when the kind has none.
const char* fixedLongName(int kind);
// The column heading of a kind, or null when it uses its long name.
const char* fixedShortName(int kind);

}  // namespace ox3::devicePropertyNames

#endif  // OX_DEVICES_MODEL_DEVICEPROPERTYNAMES_H
