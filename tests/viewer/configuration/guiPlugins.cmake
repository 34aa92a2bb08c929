# GUI plug-in libraries in C that the plug-in record tests load, one kind
# per library, all in one directory of their own.
if(TARGET viewer_tests)
  set(ox_gui_plugin_dir ${CMAKE_CURRENT_BINARY_DIR}/viewer_gui_plugins)
  foreach(kind full:0 minimal:1 capital_toolkit:2 other_host:3 null_texts:4 null_toolkit:5 endless:6
               no_create:7 integer_label:8)
    string(REPLACE ":" ";" kind ${kind})
    list(GET kind 0 name)
    list(GET kind 1 number)
    add_library(ox_test_gui_plugin_${name} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/viewer/configuration/data/guiPluginLibrary.c)
    set_target_properties(ox_test_gui_plugin_${name} PROPERTIES
      OUTPUT_NAME ox_plugin_${name} LIBRARY_OUTPUT_DIRECTORY ${ox_gui_plugin_dir}
      C_STANDARD 11 C_VISIBILITY_PRESET hidden)
    target_include_directories(ox_test_gui_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(ox_test_gui_plugin_${name} PRIVATE OX_TEST_GUI_PLUGIN_KIND=${number})
    ox_warnings(ox_test_gui_plugin_${name})
    add_dependencies(viewer_tests ox_test_gui_plugin_${name})
  endforeach()
  target_compile_definitions(viewer_tests PRIVATE OX_TEST_GUI_PLUGIN_DIR="${ox_gui_plugin_dir}")
endif()
