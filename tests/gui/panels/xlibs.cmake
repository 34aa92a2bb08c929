# The panel tests click the panels' buttons and watch their windows as
# another X client would.
find_package(X11 REQUIRED)
if(TARGET gui_panels_tests)
  target_link_libraries(gui_panels_tests PRIVATE X11::X11 X11::Xtst)
endif()
