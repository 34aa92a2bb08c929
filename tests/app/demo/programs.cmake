# The demo launcher's tests run it as a process, with the program it starts.
find_package(X11 REQUIRED)
if(TARGET app_demo_tests)
  target_link_libraries(app_demo_tests PRIVATE X11::X11 X11::Xtst)
  add_dependencies(app_demo_tests oxtuvo oxtuvo_demo)
  target_compile_definitions(app_demo_tests PRIVATE
    OX_PROGRAM_FILE="$<TARGET_FILE:oxtuvo>" OX_DEMO_FILE="$<TARGET_FILE:oxtuvo_demo>"
    OX_PROGRAM_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
endif()
