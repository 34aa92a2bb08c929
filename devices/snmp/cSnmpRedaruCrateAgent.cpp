// The simulated crate: its OID tree contents and the agent's requests.
#include <tuple>

#include "base/cOxMutex.h"
#include "devices/snmp/cSnmpGroup.h"
#include "devices/snmp/cSnmpRedaruCrate.h"
#include "devices/snmp/snmpTypeNumbers.h"

namespace ox3 {

using namespace deviceProperty;

using snmp::dt;
using snmp::pt;
using snmp::putCell;

namespace {

// Text cells pass 0 and 0.0 for the integer and floating values, so the text is their one
// meaningful payload.
void putText(cSnmpTree& tree, const std::vector<uint32_t>& oid, int32_t type,
             const std::string& text) {
  putCell(tree, oid, type, 9, 0, 0.0, text);
}

}  // namespace

// Reuses the slot list left by an earlier call; the overload below replaces it before building.
void cSnmpRedaruCrate::createAgent(zel::zel_agent_crate_type kind) {
  cOxScopedLock lock(mMutex);
  createAgentLocked(kind);
}

void cSnmpRedaruCrate::createAgent(zel::zel_agent_crate_type kind,
                                   const std::vector<zel::zel_agent_slot_type>& slots) {
  cOxScopedLock lock(mMutex);
  // The slots must be stored before the build, because createSnmpTree reads mAgentSlots, and under
  // the same lock, so that no other holder of mMutex sees new slots with an old tree.
  mAgentSlots = slots;
  createAgentLocked(kind);
}

// Builds again with the last crate kind and the present main switch flag, which is how cells that
// depend on that flag get new values.
void cSnmpRedaruCrate::recreateAgent() {
  cOxScopedLock lock(mMutex);
  createAgentLocked(agentCrateType);
}

// The caller must hold mMutex. The order matters: the tree is filled, then completed, then the
// module and output structure is derived from it, then the crate status. The update index goes up
// last, when all of that is in place.
void cSnmpRedaruCrate::createAgentLocked(zel::zel_agent_crate_type kind) {
  agentCrateType = kind;
  flagAgentCreated = true;
  if (mDeviceStatus != deviceProperty::status_ok) mDeviceStatus = deviceProperty::status_ok;
  createRedaruMpodAgent(kind);
  createSnmpTree(kind);
  completeSnmpTree();
  computeStructureFromTree();
  computeCrateStatus();
  ++mStructureUpdateIndex;
}

void cSnmpRedaruCrate::createSnmpTree(zel::zel_agent_crate_type kind) {
  const bool on = flagSimulatedMainSwitchOn;
  const bool muhse = kind == zel::zel_agent_crate_muhse;
  const bool linux = kind == zel::zel_agent_crate_linux;
  cSnmpTree& tree = snmpTree;
  // Start from an empty tree, since a crate that is now off, or has fewer modules, adds fewer
  // cells and would not overwrite the old ones.
  tree.clearChildren();

  putCell(tree, {1, 1, 1, 0}, 344, 6, on ? 1 : 0);
  putCell(tree, {1, 1, 2, 0}, 345, 15, on ? 128 : 0);
  putCell(tree, {1, 1, 4, 0}, 347, 6, 0);

  const cSnmpModule builder;
  int outputCount = 0;
  int moduleCount = 0;
  if (muhse) {
    // This kind has a fixed set of 12 channels that depends neither on the slot list nor on the
    // main switch.
    for (int r = 1; r <= 12; ++r) builder.createSnmpTreeRedaruRu512Channel(r, tree);
    outputCount = 12;
  } else if (on) {
    for (size_t p = 0; p < mAgentSlots.size(); ++p) {
      const zel::zel_agent_slot_type slot = mAgentSlots[p];
      // Slots of other types add no channels, but p still advances, so channel numbers stay tied
      // to the slot position.
      if (slot != zel::zel_agent_slot_quarn_hv && slot != zel::zel_agent_slot_redaru_lv) continue;
      // Each slot owns a block of 100 channel numbers: p = 0 gives 1 to 8, p = 2 gives 201 to 208.
      const int base = 100 * static_cast<int>(p);
      for (int j = 1; j <= 8; ++j) {
        if (slot == zel::zel_agent_slot_quarn_hv) {
          builder.createSnmpTreeQuarnR08E2Channel(base + j, tree);
          builder.createSnmpTreeQuarnR08E2Auxiliary(j, tree);
        } else {
          builder.createSnmpTreeRedaruDAV8008Channel(base + j, tree);
          builder.createSnmpTreeRedaruDAV8008Auxiliary(j, tree);
        }
      }
      outputCount += 8;
      ++moduleCount;
    }
  }
  // For slot-based crates outputCount is already 0 when the switch is off. The test matters for
  // the muhse kind, whose 12 channels were added regardless.
  if (!linux) putCell(tree, {1, 3, 1, 0}, 170, 6, on ? outputCount : 0);

  // This number must match the length of the group lists below: three groups for muhse, six
  // otherwise.
  putCell(tree, {1, 3, 3, 0}, 172, 6, muhse ? 3 : 6);
  const cSnmpGroup group;
  if (muhse) {
    for (int g : {0, 1, 2}) group.createSnmpTree(g, tree);
  } else {
    for (int g : {0, 1, 64, 65, 128, 129}) group.createSnmpTree(g, tree);
  }

  if (!muhse) {
    if (!linux) putCell(tree, {1, 3, 5, 0}, 174, 6, on ? moduleCount : 0);
    if (on) {
      for (size_t p = 0; p < mAgentSlots.size(); ++p) {
        // Module rows count from 1, so slot p = 0 becomes row 1. Empty or unknown slots leave a
        // gap instead of shifting later rows.
        const int row = static_cast<int>(p) + 1;
        if (mAgentSlots[p] == zel::zel_agent_slot_quarn_hv)
          builder.createSnmpTreeQuarnR08E2(row, tree, linux);
        else if (mAgentSlots[p] == zel::zel_agent_slot_redaru_lv)
          builder.createSnmpTreeRedaruDAV8008(row, tree, linux);
      }
    }
  }

  // The last OID part counts from 1 while the array counts from 0, so communities must hold at
  // least four entries.
  for (uint32_t n = 1; n <= 4; ++n)
    putText(tree, {1, 5, 1, 1, 1, 2, n}, 389, communities[n - 1]);
  putCell(tree, {1, 5, 1, 2, 0}, 381, 6, 161);
  if (!muhse) {
    const std::string address =
        mIpAddress.getText().empty() ? std::string("0.0.0.0") : mIpAddress.getText();
    putCell(tree, {1, 5, 1, 3, 0}, 382, 6, 80);
    putText(tree, {1, 5, 1, 10, 0}, 383, "");
    putText(tree, {1, 5, 1, 11, 0}, 384, address);
    putText(tree, {1, 5, 1, 12, 0}, 385, address);
    putText(tree, {1, 5, 1, 13, 0}, 386, macAddressText);

    const std::string zeros = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    putCell(tree, {1, 5, 2, 1, 0}, 390, 6, 0);
    putText(tree, {1, 5, 2, 2, 0}, 391, zeros);
    putText(tree, {1, 5, 2, 3, 0}, 392,
            on ? "E8 03 00 00 00 00 00 00 00 00 00 00 00 00 00 00" : zeros);
  }

  putText(tree, {1, 6, 2, 0}, 397, "4688040");
  putCell(tree, {1, 6, 3, 0}, 399, 6, 14346042);

  if (!muhse) {
    putCell(tree, {1, 6, 4, 0}, 400, 6, 8);
    // Row i holds i itself, then i - 1, then a hundredth of that: i = 3 gives 3, 2.0 and 0.02.
    for (uint32_t i = 1; i <= 8; ++i) {
      putCell(tree, {1, 6, 5, 1, 1, i}, 403, 6, i);
      putCell(tree, {1, 6, 5, 1, 3, i}, 404, 2, 0, static_cast<double>(i) - 1.0);
      putCell(tree, {1, 6, 5, 1, 4, i}, 405, 2, 0, (static_cast<double>(i) - 1.0) * 0.01);
    }
    putCell(tree, {1, 7, 6, 0}, 411, 6, 1344);
  }
}

void cSnmpRedaruCrate::completeSnmpTree() {
  snmpTree.completeTree(type_root, true);
  using namespace deviceProperty;
  // These cells hold status words that the badge code tests bit by bit, so they are retyped as bit
  // fields once the tree is complete.
  for (property_type type : {type_crate_status, type_status, type_module_status, type_event_status,
                             type_module_event_channel_status})
    snmpTree.setDataType(type, data_uint_bits);
}

// --- requests ---

bool cSnmpRedaruCrate::snmpDeviceVirtualHandleRequest(int, variable_list*, const std::string&,
                                                      cOxLogger&) {
  return false;
}

// The position in communities decides the right: a match at index 0 gives level 1, at index 2
// level 3. If two entries are equal, the lower level wins. The entries must therefore stay in the
// order of the access_right_type values.
cSnmpRedaruCrate::access_right_type cSnmpRedaruCrate::getAccessRight(
    const std::string& community) const {
  for (size_t level = 0; level < communities.size(); ++level)
    if (communities[level] == community) return static_cast<access_right_type>(level + 1);
  return snmpRedaruCrate::access_none;
}

// Searches the agentProperties list from front to back, not snmpTree. On a miss, result is left
// untouched, so callers must check the return value.
bool cSnmpRedaruCrate::handleGet(const std::vector<uint32_t>& oid, access_right_type,
                                 cDeviceProperty& result) const {
  for (const cDeviceProperty& cell : agentProperties) {
    if (verifyOidEq(cell.oid, oid)) {
      result = cell;
      return true;
    }
  }
  return false;
}

bool cSnmpRedaruCrate::handleGetNext(const std::vector<uint32_t>&, access_right_type,
                                     cDeviceProperty&) const {
  return false;
}

bool cSnmpRedaruCrate::handleGetCurrentAndNext(bool& seekNext, const std::vector<uint32_t>& oid,
                                               access_right_type, cDeviceProperty& current,
                                               cDeviceProperty& next) {
  cOxScopedLock lock(mMutex);
  return snmpTree.handleGetCurrentAndNextImpl(0, seekNext, oid, current, next);
}

}  // namespace ox3
