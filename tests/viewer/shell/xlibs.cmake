# The command-file editor's tests answer its dialogs with keys through
# XTEST.
find_package(X11 REQUIRED)
if(TARGET viewer_shell_tests)
  target_link_libraries(viewer_shell_tests PRIVATE X11::X11 X11::Xtst)
endif()
