# The backend tests look at their windows as another X client would: they
# find them, read their pixels and type and click through XTEST.
find_package(X11 REQUIRED)
if(TARGET gui_backend_tests)
  target_link_libraries(gui_backend_tests PRIVATE X11::X11 X11::Xtst)
endif()
