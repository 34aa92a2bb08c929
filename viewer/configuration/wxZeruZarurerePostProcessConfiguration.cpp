/*
 * Resets and stores the analysis settings by handing each call on to the sub-records, with one
 * field sequence serving both reading and writing.
 */
#include "viewer/configuration/wxZeruZarurerePostProcessConfiguration.h"

#include "viewer/configuration/configurationFields.h"

void wxZeruZarurerePostProcessConfiguration::setDefaults() {
  reservedB = 600;
  reservedA = 350;
  // Cleared with the rest, so a caller that wants the defaults written to the own entry sets it
  // afterwards.
  recordChanged = false;
  eyeDiagram.setDefaults();
  fft.setDefaults();
  convolution.setDefaults();
  comparison.setDefaults();
  plot3d.setDefaults();
  reduction.setDefaults();
}

void wxZeruZarurerePostProcessConfiguration::resetRestrictToInterval() {
  fft.resetRestrictToInterval();
  convolution.resetRestrictToInterval();
}

void wxZeruZarurerePostProcessConfiguration::serializedeserialize(ox3::cDataBaseSerializer& s) {
  configurationFields::field(s, reservedA);
  configurationFields::field(s, reservedB);
  eyeDiagram.serializedeserialize(s);
  fft.serializedeserialize(s);
  convolution.serializedeserialize(s);
  comparison.serializedeserialize(s);
  plot3d.serializedeserialize(s);
  reduction.serializedeserialize(s);
}

void wxZeruZarurerePostProcessConfiguration::serialize(ox3::cDataBaseSerializer& s) {
  // Set before the walk, since the shared routine has no other sign of its direction.
  s.serializing = true;
  serializedeserialize(s);
}

void wxZeruZarurerePostProcessConfiguration::deserialize(ox3::cDataBaseSerializer& s) {
  s.serializing = false;
  serializedeserialize(s);
}
