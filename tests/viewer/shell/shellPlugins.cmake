# Plug-in libraries that the viewer's plug-in registration tests copy into
# directories of their own: a GUI plug-in, a data plug-in, a library that
# is neither (a GUI plug-in for another host) and a post-process plug-in.
if(TARGET viewer_tests)
  set(ox_shell_plugin_dir ${CMAKE_CURRENT_BINARY_DIR}/viewer_shell_plugins)
  foreach(kind gui:0 neither:3)
    string(REPLACE ":" ";" kind ${kind})
    list(GET kind 0 name)
    list(GET kind 1 number)
    add_library(ox_test_shell_plugin_${name} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/viewer/configuration/data/guiPluginLibrary.c)
    target_compile_definitions(ox_test_shell_plugin_${name} PRIVATE OX_TEST_GUI_PLUGIN_KIND=${number})
  endforeach()
  add_library(ox_test_shell_plugin_data MODULE
    ${CMAKE_CURRENT_SOURCE_DIR}/waveform/pluginHost/data/sectionPluginLibrary.c)
  # The post-process plug-in of the plot page tests, with a widget of its own.
  add_library(ox_test_shell_plugin_page MODULE
    ${CMAKE_CURRENT_SOURCE_DIR}/viewer/plots/data/postProcessPluginLibrary.c)
  target_compile_definitions(ox_test_shell_plugin_page PRIVATE OX_TEST_PAGE_PLUGIN_KIND=0)
  target_link_libraries(ox_test_shell_plugin_page PRIVATE ${CMAKE_DL_LIBS})
  foreach(name gui neither data page)
    set_target_properties(ox_test_shell_plugin_${name} PROPERTIES
      OUTPUT_NAME ox_plugin_${name} LIBRARY_OUTPUT_DIRECTORY ${ox_shell_plugin_dir}
      C_STANDARD 11 C_VISIBILITY_PRESET hidden)
    target_include_directories(ox_test_shell_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    ox_warnings(ox_test_shell_plugin_${name})
    add_dependencies(viewer_tests ox_test_shell_plugin_${name})
  endforeach()
  target_compile_definitions(viewer_tests PRIVATE OX_TEST_SHELL_PLUGIN_DIR="${ox_shell_plugin_dir}")
endif()
