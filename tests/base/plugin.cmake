# Shared library that the loader test opens at run time.
if(TARGET base_tests)
  add_library(ox_test_plugin MODULE ${CMAKE_CURRENT_SOURCE_DIR}/base/data/ox_test_plugin.cpp)
  ox_warnings(ox_test_plugin)
  add_dependencies(base_tests ox_test_plugin)
  target_compile_definitions(base_tests PRIVATE
    OX_TEST_PLUGIN_PATH="$<TARGET_FILE:ox_test_plugin>")
endif()
