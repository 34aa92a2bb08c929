# The exporter plug-in in C that the grid export tests load: it logs every
# call and writes the rows it receives. The file export's tests use it too.
if(TARGET waveform_tests)
  add_library(ox_test_grid_exporter_plugin MODULE
    ${CMAKE_CURRENT_SOURCE_DIR}/waveform/gridexport/data/exporterPluginLibrary.c)
  set_target_properties(ox_test_grid_exporter_plugin PROPERTIES
    OUTPUT_NAME ox_plugin_gridx LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/grid_plugins
    C_STANDARD 11 C_VISIBILITY_PRESET hidden)
  target_include_directories(ox_test_grid_exporter_plugin PRIVATE ${PROJECT_SOURCE_DIR})
  ox_warnings(ox_test_grid_exporter_plugin)
  add_dependencies(waveform_tests ox_test_grid_exporter_plugin)
  target_compile_definitions(waveform_tests PRIVATE
    OX_TEST_GRID_EXPORTER_PLUGIN="$<TARGET_FILE:ox_test_grid_exporter_plugin>")
endif()
