# The header tests click, drag and read tool tips as the user would, through
# XTEST on the shared X server.
find_package(X11 REQUIRED)
if(TARGET gui_treegrid_tests)
  target_link_libraries(gui_treegrid_tests PRIVATE X11::X11 X11::Xtst)
endif()
