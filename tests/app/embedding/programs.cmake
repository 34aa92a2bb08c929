# The viewer tests run the program as a process and look at its window as
# another X client would, reading its pixels back from the screen.
find_package(X11 REQUIRED)
if(TARGET app_embedding_tests)
  target_link_libraries(app_embedding_tests PRIVATE X11::X11 X11::Xtst)
  add_dependencies(app_embedding_tests oxtuvo)
  target_compile_definitions(app_embedding_tests PRIVATE
    OX_PROGRAM_FILE="$<TARGET_FILE:oxtuvo>"
    OX_PROGRAM_LSAN_SUPPRESSIONS="${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp")
endif()
