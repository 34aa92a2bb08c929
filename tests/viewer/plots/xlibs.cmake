# The plot tests move the real pointer through XTEST.
find_package(X11 REQUIRED)
if(TARGET viewer_plots_tests)
  target_link_libraries(viewer_plots_tests PRIVATE X11::X11 X11::Xtst)
endif()
