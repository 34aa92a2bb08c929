#ifndef OX_TESTS_WAVEFORM_PLUGINHOST_PLUGINDIRTESTSUPPORT_H
#define OX_TESTS_WAVEFORM_PLUGINHOST_PLUGINDIRTESTSUPPORT_H

#include <filesystem>

namespace ox3::test {

// Where the build put the test plug-ins written in C.
inline const std::filesystem::path pluginDir = OX_TEST_WAVEFORM_PLUGIN_DIR;

}  // namespace ox3::test

#endif  // OX_TESTS_WAVEFORM_PLUGINHOST_PLUGINDIRTESTSUPPORT_H
