/*
 * Pins the memory layout of the C structures through which the host and plug-in libraries exchange
 * calls and data. The function table is held to exact byte positions and a total size, while the
 * records are checked only for the order of their fields and the width of two types. A failure
 * means that libraries built against the earlier layout would call the wrong function or read the
 * wrong field.
 */
#include "waveform/pluginInterface/oxWaveformPluginInterface.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

// Plug-in libraries and the host agree on slot positions, not on names:
// every slot is one machine word at its fixed place.
TEST(oxWaveformPluginInterfaceTest, FunctionTableSlotsKeepTheirPlaces) {
  // Pairs the byte offset the compiler chose with the word index the slot must have.
  struct Slot {
    size_t offset;
    size_t word;
  };
  // The numbers are the contract, so an entry inserted in the middle would shift every later one.
  // The reserved slot keeps place 25 occupied, which leaves exporter_write_data_row at 26.
  const Slot slots[] = {
      {offsetof(_ox_wp_plugin_functions_type, version), 0},
      {offsetof(_ox_wp_plugin_functions_type, context), 1},
      {offsetof(_ox_wp_plugin_functions_type, get_plugin_property), 2},
      {offsetof(_ox_wp_plugin_functions_type, release), 3},
      {offsetof(_ox_wp_plugin_functions_type, get_error_message), 4},
      {offsetof(_ox_wp_plugin_functions_type, parser_parse_file), 5},
      {offsetof(_ox_wp_plugin_functions_type, parser_reload_file), 6},
      {offsetof(_ox_wp_plugin_functions_type, parser_release_file), 7},
      {offsetof(_ox_wp_plugin_functions_type, parser_release_all_files), 8},
      {offsetof(_ox_wp_plugin_functions_type, parser_get_file_property), 9},
      {offsetof(_ox_wp_plugin_functions_type, get_section_handle), 10},
      {offsetof(_ox_wp_plugin_functions_type, get_section_property), 11},
      {offsetof(_ox_wp_plugin_functions_type, set_section_property), 12},
      {offsetof(_ox_wp_plugin_functions_type, get_variable_property), 13},
      {offsetof(_ox_wp_plugin_functions_type, copy_variable_data), 14},
      {offsetof(_ox_wp_plugin_functions_type, get_variable_data_pointers), 15},
      {offsetof(_ox_wp_plugin_functions_type, variable_value_iterator_define), 16},
      {offsetof(_ox_wp_plugin_functions_type, variable_value_iterator_release), 17},
      {offsetof(_ox_wp_plugin_functions_type, variable_value_iterator_read_next), 18},
      {offsetof(_ox_wp_plugin_functions_type, get_exporter_property), 19},
      {offsetof(_ox_wp_plugin_functions_type, exporter_open_file), 20},
      {offsetof(_ox_wp_plugin_functions_type, exporter_close_file), 21},
      {offsetof(_ox_wp_plugin_functions_type, exporter_set_option), 22},
      {offsetof(_ox_wp_plugin_functions_type, exporter_define_section_property), 23},
      {offsetof(_ox_wp_plugin_functions_type, exporter_define_curve_property), 24},
      {offsetof(_ox_wp_plugin_functions_type, reserved), 25},
      {offsetof(_ox_wp_plugin_functions_type, exporter_write_data_row), 26},
  };
  // Ties the published slot count to the 27 entries listed here, so a slot added on one side only
  // is noticed.
  ASSERT_EQ(static_cast<size_t>(ox_wp_plugin_functions_slot_count), std::size(slots));
  // With pointers of 8 bytes, slot 26 must start at byte 208.
  for (const Slot& slot : slots) EXPECT_EQ(slot.word * sizeof(void*), slot.offset) << "slot " << slot.word;
  // Rules out a member after the last listed slot, which the offsets alone would not reveal: 27
  // words of 8 bytes make 216.
  EXPECT_EQ(std::size(slots) * sizeof(void*), sizeof(_ox_wp_plugin_functions_type));
}

// The records keep their field order; each field follows the one before.
TEST(oxWaveformPluginInterfaceTest, RecordFieldsKeepTheirOrder) {
  const size_t prop[] = {offsetof(_ox_wp_prop_type, prop_type),    offsetof(_ox_wp_prop_type, name),
                         offsetof(_ox_wp_prop_type, data_type),    offsetof(_ox_wp_prop_type, string_value),
                         offsetof(_ox_wp_prop_type, real_value),   offsetof(_ox_wp_prop_type, imag_value),
                         offsetof(_ox_wp_prop_type, int_value)};
  const size_t value[] = {offsetof(_ox_wp_value_type, data_type),  offsetof(_ox_wp_value_type, string_value),
                          offsetof(_ox_wp_value_type, real_value), offsetof(_ox_wp_value_type, imag_value),
                          offsetof(_ox_wp_value_type, int_value),  offsetof(_ox_wp_value_type, uint_value)};
  // Strictly increasing offsets also exclude fields that share storage, as in a union. Gaps are
  // allowed, so padding may differ between platforms.
  for (size_t i = 1; i < std::size(prop); ++i) EXPECT_LT(prop[i - 1], prop[i]);
  for (size_t i = 1; i < std::size(value); ++i) EXPECT_LT(value[i - 1], value[i]);
  // The width of an enumeration can depend on the compiler and its options, and a different one
  // could move the fields behind it.
  EXPECT_EQ(4u, sizeof(_ox_wp_prop_enum_type));
  // The temporary record is never created, because sizeof does not evaluate its operand. The
  // integer field must hold 64 bits.
  EXPECT_EQ(8u, sizeof(_ox_wp_prop_type{}.int_value));
}

}  // namespace
