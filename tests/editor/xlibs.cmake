# The editor's tests drive the real control as a user would: keys and
# clicks through XTEST and pixels read back from the screen.
find_package(X11 REQUIRED)
if(TARGET editor_tests)
  target_link_libraries(editor_tests PRIVATE X11::X11 X11::Xtst)
endif()
