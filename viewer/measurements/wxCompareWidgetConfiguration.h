#ifndef OX_VIEWER_MEASUREMENTS_WXCOMPAREWIDGETCONFIGURATION_H
#define OX_VIEWER_MEASUREMENTS_WXCOMPAREWIDGETCONFIGURATION_H

namespace ox3 {
class cDataBaseSerializer;
}  // namespace ox3

// The comparison table's settings, held by the post-processing record. It
// has none of its own yet, so it adds nothing to the stored record.
class wxCompareWidgetConfiguration {
 public:
  void setDefaults() {}
  void serializedeserialize(ox3::cDataBaseSerializer&) {}
};

#endif  // OX_VIEWER_MEASUREMENTS_WXCOMPAREWIDGETCONFIGURATION_H
