# The bars' tests click tools and type shortcuts through XTEST.
find_package(X11 REQUIRED)
if(TARGET viewer_bars_tests)
  target_link_libraries(viewer_bars_tests PRIVATE X11::X11 X11::Xtst)
endif()
