# The application tests run the program and the demo launcher as processes
# and look at the program's window as another X client would.
find_package(X11 REQUIRED)
if(TARGET app_core_tests)
  target_link_libraries(app_core_tests PRIVATE X11::X11 X11::Xtst)
  add_dependencies(app_core_tests oxtuvo oxtuvo_demo)
  target_compile_definitions(app_core_tests PRIVATE
    OX_PROGRAM_FILE="$<TARGET_FILE:oxtuvo>" OX_DEMO_FILE="$<TARGET_FILE:oxtuvo_demo>"
    OX_PROGRAM_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
endif()
