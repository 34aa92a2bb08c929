# Tests that press, click and type through XTEST, as a user would.
find_package(X11 REQUIRED)
if(TARGET gui_framework_tests)
  target_link_libraries(gui_framework_tests PRIVATE X11::X11 X11::Xtst)
endif()
