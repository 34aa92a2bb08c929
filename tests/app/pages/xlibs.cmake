# Page tests that click and type through XTEST, as a user would.
find_package(X11 REQUIRED)
if(TARGET app_pages_tests)
  target_link_libraries(app_pages_tests PRIVATE X11::X11 X11::Xtst)
endif()
