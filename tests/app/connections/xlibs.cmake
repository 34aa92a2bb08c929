# Connection page tests that click and type through XTEST, as a user would.
find_package(X11 REQUIRED)
if(TARGET app_connections_tests)
  target_link_libraries(app_connections_tests PRIVATE X11::X11 X11::Xtst)
endif()
