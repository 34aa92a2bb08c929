/*
 * Maps UPF command and option names to numbers through two hash tables, one per kind of name. Each
 * table is built from its name list on the first lookup and kept for the rest of the run. The
 * number ranges overlap, so a number has a meaning only together with the table it came from: 18
 * is both "map_power_switch" and "applies_to".
 */
#include "editor/lexers/upfVocabulary.h"

#include <string_view>
#include <unordered_map>

namespace ox3 {

namespace {

using upfNameTable = std::unordered_map<std::string_view, int>;

upfNameTable makeUpfCommandTable() {
  // The order of the names sets their numbers, so a name inserted in the middle shifts those after
  // it. The table's keys are views into these literals, which outlive the function.
  static constexpr std::string_view names[] = {
      "add_domain_elements", "add_port_state", "add_pst_state", "bind_checker", "connect_supply_net",
      "create_hdl2upf_vct", "create_power_domain", "create_power_switch", "create_pst",
      "create_supply_net", "create_supply_port", "create_upf2hdl_vct", "get_supply_net", "load_upf",
      "map_isolation_cell", "map_level_shifter_cell", "map_power_switch", "map_retention_cell",
      "merge_power_domains", "name_format", "save_upf", "set_design_top", "set_domain_supply_net",
      "set_isolation", "set_isolation_control", "set_level_shifter", "set_pin_related_supply",
      "set_power_switch", "set_retention", "set_retention_control", "set_scope", "upf_version",
      "add_power_state", "associate_supply_set", "connect_supply_set", "create_composite_domain",
      "create_logic_net", "create_logic_port", "create_supply_set", "describe_state_transition",
      "load_simstate_behavior", "load_upf_protected", "set_partial_on_translation",
      "set_port_attributes", "set_retention_elements", "set_simstate_behavior", "use_interface_cell",
      "use_retention_cell"};
  upfNameTable table;
  int id = 2;
  for (std::string_view name : names) {
    // Leaves out 36: "associate_supply_set" gets 35 and "connect_supply_set" 37.
    if (id == 36) ++id;
    table.emplace(name, id++);
  }
  return table;
}

upfNameTable makeUpfArgumentTable() {
  static constexpr std::string_view names[] = {
      "applies_to", "clamp_value", "control_port", "domain", "direction", "elements",
      "input_supply_port", "isolation_ground_net", "isolation_power_net", "isolation_sense",
      "isolation_signal", "lib_cell_type", "off_state", "on_state", "output_supply_port", "ports",
      "primary_ground_net", "primary_power_net", "restore_signal", "retention_ground_net",
      "retention_power_net", "save_signal", "assert_r_mutex", "assert_rs_mutex", "assert_s_mutex",
      "error_state", "hdl_type", "include_scope", "lib_cells", "lib_model_name", "location", "module",
      "pins", "port", "power_domains", "pst", "related_ground_pin", "related_power_pin", "reuse",
      "resolve", "rule", "scope", "state", "supplies", "table", "threshold", "vct", "version", "cells",
      "pg_type", "rail_connection", "ack_port", "ack_delay", "on_partial_state", "no_isolation",
      "isolation_prefix", "isolation_suffix", "level_shift_prefix", "level_shift_suffix", "no_shift",
      "no_retention", "all_equivalent"};
  upfNameTable table;
  // Numbers run on without a gap here: the 62 names take 18 to 79.
  int id = 18;
  for (std::string_view name : names) table.emplace(name, id++);
  return table;
}

int upfLookUp(const upfNameTable& table, const std::string& name) {
  const auto found = table.find(name);
  // 0 can stand for "unknown" because neither table gives it out.
  return found == table.end() ? 0 : found->second;
}

}  // namespace

int string_to_upf_command(const std::string& name) {
  // A function-local static is initialised once, even if several threads make the first call
  // together.
  static const upfNameTable table = makeUpfCommandTable();
  return upfLookUp(table, name);
}

int string_to_upf_argument(const std::string& name) {
  static const upfNameTable table = makeUpfArgumentTable();
  return upfLookUp(table, name);
}

}  // namespace ox3
