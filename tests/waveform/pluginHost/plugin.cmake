# Parser plug-in libraries that the plug-in host and registry tests load, all
# in one directory of their own.
if(TARGET waveform_tests)
  set(ox_waveform_plugin_dir ${CMAKE_CURRENT_BINARY_DIR}/waveform_plugins)
  foreach(kind good:0 other_version:1 no_entry:2 failing:3 mismatch:4)
    string(REPLACE ":" ";" kind ${kind})
    list(GET kind 0 name)
    list(GET kind 1 number)
    add_library(ox_test_waveform_plugin_${name} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/waveform/pluginHost/data/parserPluginLibrary.cpp)
    set_target_properties(ox_test_waveform_plugin_${name} PROPERTIES
      OUTPUT_NAME ox_plugin_${name} LIBRARY_OUTPUT_DIRECTORY ${ox_waveform_plugin_dir})
    target_include_directories(ox_test_waveform_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(ox_test_waveform_plugin_${name} PRIVATE OX_TEST_PLUGIN_KIND=${number})
    ox_warnings(ox_test_waveform_plugin_${name})
    add_dependencies(waveform_tests ox_test_waveform_plugin_${name})
  endforeach()
  # The plug-in in C that fills sections and curves, and its build that
  # announces hostile sizes.
  foreach(name sections hostile)
    add_library(ox_test_waveform_plugin_${name} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/waveform/pluginHost/data/sectionPluginLibrary.c)
    set_target_properties(ox_test_waveform_plugin_${name} PROPERTIES
      OUTPUT_NAME ox_plugin_${name} LIBRARY_OUTPUT_DIRECTORY ${ox_waveform_plugin_dir}
      C_STANDARD 11 C_VISIBILITY_PRESET hidden)
    target_include_directories(ox_test_waveform_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    if(name STREQUAL "hostile")
      target_compile_definitions(ox_test_waveform_plugin_${name} PRIVATE OX_TEST_HOSTILE)
    endif()
    ox_warnings(ox_test_waveform_plugin_${name})
    add_dependencies(waveform_tests ox_test_waveform_plugin_${name})
  endforeach()
  target_compile_definitions(waveform_tests PRIVATE
    OX_TEST_WAVEFORM_PLUGIN_DIR="${ox_waveform_plugin_dir}")
  # The devices' live-curve source is read through a host too.
  target_link_libraries(waveform_tests PRIVATE ox_devices)
endif()
