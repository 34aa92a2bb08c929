#ifndef OX_DEVICES_SERIAL_VORLEKHA51QUERYSTEPS_H
#define OX_DEVICES_SERIAL_VORLEKHA51QUERYSTEPS_H

namespace ox3::vorlekHa51 {

// The read cycle of a DO51R amplifier: one "$" query per pass, in this
// order (the query's command beside each). A contiguous range; an action
// sent in a pass starts the cycle over at query_status_word.
enum query_step : unsigned {
  query_status_word = 0,            // RS
  query_general_purpose_input = 1,  // GI
  query_all_values = 2,             // RA
  query_output_current = 3,         // RC
  query_hv_supplies = 4,            // RH
  query_analog_setpoint = 5,        // RN
  query_output = 6,                 // RP: voltage and current
  query_temperatures = 7,           // RT
  query_output_voltage = 8,         // RV

  query_step_first = query_status_word,
  query_step_last = query_output_voltage,
  query_step_count = query_step_last + 1,
};

static_assert(query_step_first == 0);

}  // namespace ox3::vorlekHa51

#endif  // OX_DEVICES_SERIAL_VORLEKHA51QUERYSTEPS_H
