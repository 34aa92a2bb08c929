# The application tests run the program and the demo launcher as processes
# and look at the program's window as another X client would.
if(TARGET app_tests)
  add_dependencies(app_tests oxtuvo oxtuvo_demo)
  target_compile_definitions(app_tests PRIVATE
    OX_PROGRAM_FILE="$<TARGET_FILE:oxtuvo>" OX_DEMO_FILE="$<TARGET_FILE:oxtuvo_demo>"
    OX_PROGRAM_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
endif()
