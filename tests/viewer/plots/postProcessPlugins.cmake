# Post-process GUI plug-in libraries in C that the plug-in page tests load,
# one kind per library, in a directory of their own.
if(TARGET viewer_tests)
  set(ox_page_plugin_dir ${CMAKE_CURRENT_BINARY_DIR}/viewer_page_plugins)
  foreach(kind well_behaved:0 endless:1)
    string(REPLACE ":" ";" kind ${kind})
    list(GET kind 0 name)
    list(GET kind 1 number)
    add_library(ox_test_page_plugin_${name} MODULE
      ${CMAKE_CURRENT_SOURCE_DIR}/viewer/plots/data/postProcessPluginLibrary.c)
    set_target_properties(ox_test_page_plugin_${name} PROPERTIES
      OUTPUT_NAME ox_plugin_page_${name} LIBRARY_OUTPUT_DIRECTORY ${ox_page_plugin_dir}
      C_STANDARD 11 C_VISIBILITY_PRESET hidden)
    target_include_directories(ox_test_page_plugin_${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_compile_definitions(ox_test_page_plugin_${name} PRIVATE OX_TEST_PAGE_PLUGIN_KIND=${number})
    target_link_libraries(ox_test_page_plugin_${name} PRIVATE ${CMAKE_DL_LIBS})
    ox_warnings(ox_test_page_plugin_${name})
    add_dependencies(viewer_tests ox_test_page_plugin_${name})
  endforeach()
  target_compile_definitions(viewer_tests PRIVATE OX_TEST_PAGE_PLUGIN_DIR="${ox_page_plugin_dir}")
endif()
