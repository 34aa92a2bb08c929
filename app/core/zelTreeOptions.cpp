/*
 * Switches on seventeen flags of a tree options object through a table of pointers to them.
 */
#include "app/core/zelTreeOptions.h"

void zelSetTreeOptions1To17(ox3::cDataTreeOptions& options) {
  // Holds addresses, not values, so the loop writes into the caller's object; flags not listed
  // keep their state.
  bool* first17[] = {&options.showChannels,  &options.option2,          &options.groupModules,
                     &options.groupChannels, &options.option5,          &options.showModules,
                     &options.option7,       &options.expandChannels,   &options.option9,
                     &options.expandModules, &options.crateInformation, &options.option12,
                     &options.option13,      &options.showModuleChannels, &options.showAllBits,
                     &options.toolTipName,   &options.toolTipStatus};
  for (bool* option : first17) *option = true;
}
