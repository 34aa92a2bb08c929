# Viewer tests that type through XTEST, as a user would.
find_package(X11 REQUIRED)
if(TARGET embed_tests)
  target_link_libraries(embed_tests PRIVATE X11::X11 X11::Xtst)
endif()
