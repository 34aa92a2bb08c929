#include "waveform/pwf/cOxPWFDataBase.h"

namespace ox3 {

// The one instance the system uses, compiled once.
template class cOxPWFDataBase<cOxPWFFile, cOxPWFStringTable, cOxPWFVariable>;

}  // namespace ox3
