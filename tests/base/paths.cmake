# A program that reports where its code lives, then removes its own file and
# asks again.
if(TARGET base_tests)
  add_executable(paths_probe ${CMAKE_CURRENT_SOURCE_DIR}/base/paths_probe.cpp)
  target_link_libraries(paths_probe PRIVATE ox_base)
  ox_warnings(paths_probe)
  add_dependencies(base_tests paths_probe)
  target_compile_definitions(base_tests PRIVATE
    OX_PATHS_PROBE="$<TARGET_FILE:paths_probe>")
endif()
