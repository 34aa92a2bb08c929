/*
 * Builds the access layer for the PWF file and string table classes.
 */
#include "waveform/pwf/cPWFFileAccessLayer.h"

#include "waveform/pwf/cPWFStringTable.h"

namespace pwf_1 {

template class cPWFFileAccessLayer<cPWFFile, cPWFStringTable>;

}  // namespace pwf_1
