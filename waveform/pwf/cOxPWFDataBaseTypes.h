#ifndef OX_WAVEFORM_PWF_COXPWFDATABASETYPES_H
#define OX_WAVEFORM_PWF_COXPWFDATABASETYPES_H

#include <cstdint>

#include "waveform/pwf/cPWFFile.h"
#include "waveform/pwf/cPWFStringTable.h"
#include "waveform/pwf/cPWFTypeTable.h"
#include "waveform/pwf/cPWFVariable.h"

namespace ox3 {

// The record file, string table and curve variable of the system's one
// instance of the PWF database; nothing added to the PWF classes.
class cOxPWFFile : public pwf_1::cPWFFile {};

class cOxPWFStringTable : public pwf_1::cPWFStringTable {};

class cOxPWFVariable : public pwf_1::cPWFVariable {
 public:
  cOxPWFVariable() = default;
  cOxPWFVariable(uint64_t nameIndex, uint64_t typeIndex, uint64_t xAxisTypeIndex,
                 const pwf_1::cPWFTypeTableEntry& type)
      : pwf_1::cPWFVariable(nameIndex, typeIndex, xAxisTypeIndex, type) {}
};

}  // namespace ox3

#endif  // OX_WAVEFORM_PWF_COXPWFDATABASETYPES_H
