# The embedding program's side of the access table, written in C and loaded
# by the access tests as a shared object.
if(TARGET waveform_tests)
  add_library(ox_test_access_client MODULE ${CMAKE_CURRENT_SOURCE_DIR}/waveform/pluginHost/data/accessClient.c)
  set_target_properties(ox_test_access_client PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/waveform_access C_STANDARD 11 C_VISIBILITY_PRESET hidden)
  target_include_directories(ox_test_access_client PRIVATE ${PROJECT_SOURCE_DIR})
  ox_warnings(ox_test_access_client)
  add_dependencies(waveform_tests ox_test_access_client)
  target_compile_definitions(waveform_tests PRIVATE
    OX_TEST_ACCESS_CLIENT="$<TARGET_FILE:ox_test_access_client>")
endif()
