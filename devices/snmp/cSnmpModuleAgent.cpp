// Rows of the simulated modules, outputs and auxiliary supplies.
#include <cmath>
#include <limits>

#include "devices/snmp/cSnmpModule.h"
#include "devices/snmp/cSnmpTree.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using snmp::dt;
using snmp::pt;
using snmp::putCell;

namespace {

void putReal(cSnmpTree& tree, const std::vector<uint32_t>& oid, int32_t type, float value) {
  putCell(tree, oid, type, 1, 0, static_cast<double>(value));
}

std::vector<uint32_t> moduleOid(uint32_t column, int row) {
  return {1, 3, 6, 1, column, static_cast<uint32_t>(row)};
}
std::vector<uint32_t> moduleOid(uint32_t column, uint32_t sub, int row) {
  return {1, 3, 6, 1, column, sub, static_cast<uint32_t>(row)};
}
std::vector<uint32_t> outputOid(uint32_t column, int row) {
  return {1, 3, 2, 1, column, static_cast<uint32_t>(row)};
}

struct cModuleValues {
  const char* description;
  float supply24, supply5, voltageLimit, currentLimit, voltageRamp, currentRamp;
  uint32_t status, eventChannelStatus;
  float temperature;
};

void putModule(cSnmpTree& tree, int row, bool withoutIndex, const cModuleValues& v) {
  if (!withoutIndex) putCell(tree, moduleOid(1, row), 313, 7, row);
  putCell(tree, moduleOid(2, row), 314, 9, 0, 0.0, v.description);
  putReal(tree, moduleOid(3, 1, row), 316, v.supply24);
  putReal(tree, moduleOid(3, 2, row), 316, v.supply5);
  putReal(tree, moduleOid(4, row), 317, v.voltageLimit);
  putReal(tree, moduleOid(5, row), 318, v.currentLimit);
  putReal(tree, moduleOid(6, row), 319, v.voltageRamp);
  putReal(tree, moduleOid(7, row), 320, v.currentRamp);
  putCell(tree, moduleOid(8, row), 321, 15, v.status);
  putCell(tree, moduleOid(9, row), 323, 15, 0);
  putCell(tree, moduleOid(10, row), 324, 15, v.eventChannelStatus);
  putCell(tree, moduleOid(11, row), 325, 7, -1);
  putReal(tree, moduleOid(12, 1, row), 329, v.temperature);
  putReal(tree, moduleOid(12, 2, row), 330, 0.0f);
  putReal(tree, moduleOid(12, 3, row), 331, 0.0f);
  putReal(tree, moduleOid(12, 4, row), 332, 0.0f);
}

enum class cOutputKind { r08e2, dav8008, ru512 };

void putOutput(cSnmpTree& tree, int r, cOutputKind kind) {
  const bool hv = kind == cOutputKind::r08e2;
  const bool ru = kind == cOutputKind::ru512;
  const float negativeNan = std::copysign(std::numeric_limits<float>::quiet_NaN(), -1.0f);
  putCell(tree, outputOid(1, r), 177, 7, r);
  putCell(tree, outputOid(2, r), 178, 9, 0, 0.0, "U" + std::to_string(r - 1));
  putCell(tree, outputOid(3, r), 179, 6, hv ? 0 : 1);
  putCell(tree, outputOid(4, r), 180, 15, hv ? 0x100 : 0);
  putReal(tree, outputOid(5, r), 182, 0.22f);
  putReal(tree, outputOid(6, r), 183, 0.33f);
  putReal(tree, outputOid(7, r), 184, 3e-05f);
  putCell(tree, outputOid(8, r), 185, 6, 32);
  putCell(tree, outputOid(9, r), 188, 6, 0);
  putReal(tree, outputOid(10, r), 189, hv ? static_cast<float>(r) + 100.0f : 4.99f);
  putReal(tree, outputOid(12, r), 191, hv ? 0.001f : 3.88f);
  putReal(tree, outputOid(13, r), 193, 55.0f);
  putReal(tree, outputOid(14, r), 194, 65.0f);
  putCell(tree, outputOid(15, r), 195, 6, hv ? 0x1040 : 0x4510);
  putReal(tree, outputOid(16, r), 196, hv ? 10.0f : 0.0f);
  putReal(tree, outputOid(17, r), 197, hv ? 1000.0f : 8.08f);
  putReal(tree, outputOid(18, r), 198, hv ? 1100.0f : 8.08f);
  putReal(tree, outputOid(19, r), 199, hv ? 0.0007f : 5.05f);
  if (ru) putCell(tree, outputOid(20, r), 200, 6, 109);
  putReal(tree, outputOid(21, r), 201, hv ? 6022.0f : 8.01f);
  putReal(tree, outputOid(22, r), 202, hv ? 6033.0f : 8.02f);
  putReal(tree, outputOid(23, r), 203, hv ? 0.002f : 5.0f);
  putReal(tree, outputOid(24, r), 204, hv ? 0.7f : 50.0f);
  if (!ru) {
    putReal(tree, outputOid(25, r), 212, hv ? 0.0004f : negativeNan);
    putReal(tree, outputOid(26, r), 213, hv ? 0.0006f : negativeNan);
    putCell(tree, outputOid(27, r), 214, 6, hv ? 520 : 0);
    putCell(tree, outputOid(37, r), 219, 6, hv ? 0 : 8);
  } else {
    putCell(tree, outputOid(38, r), 217, 6, 0);
    putCell(tree, outputOid(39, r), 218, 6, 110);
  }
}

void putAuxiliary(cSnmpTree& tree, int n) {
  const uint32_t entry = static_cast<uint32_t>(n);
  putCell(tree, {1, 6, 5, 1, 1, entry}, 403, 6, n);
  putReal(tree, {1, 6, 5, 1, 3, entry}, 404, 1.11f);
  putReal(tree, {1, 6, 5, 1, 4, entry}, 405, 0.0022f);
}

}  // namespace

void cSnmpModule::createSnmpTreeQuarnR08E2(int row, cSnmpTree& tree, bool withoutIndex) const {
  putModule(tree, row, withoutIndex,
            {"quarn, R08E2, 08, 781390, 1.22", 23.999998f, 4.9915109f, 101.99999f, 101.799995f,
             1.0f, 50.0f, 0xEE00, 0xFF, 33.0f});
}

void cSnmpModule::createSnmpTreeRedaruDAV8008(int row, cSnmpTree& tree, bool withoutIndex) const {
  putModule(tree, row, withoutIndex,
            {"REDARU, DAV8008I, 8", 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0, 0, 0.0f});
}

void cSnmpModule::createSnmpTreeQuarnR08E2Channel(int row, cSnmpTree& tree) const {
  putOutput(tree, row, cOutputKind::r08e2);
}

void cSnmpModule::createSnmpTreeRedaruDAV8008Channel(int row, cSnmpTree& tree) const {
  putOutput(tree, row, cOutputKind::dav8008);
}

void cSnmpModule::createSnmpTreeRedaruRu512Channel(int row, cSnmpTree& tree) const {
  putOutput(tree, row, cOutputKind::ru512);
}

void cSnmpModule::createSnmpTreeQuarnR08E2Auxiliary(int entry, cSnmpTree& tree) const {
  putAuxiliary(tree, entry);
}

void cSnmpModule::createSnmpTreeRedaruDAV8008Auxiliary(int entry, cSnmpTree& tree) const {
  putAuxiliary(tree, entry);
}

}  // namespace ox3
