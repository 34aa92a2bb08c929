# View tests that read their windows' pixels back from the screen, as
# another X client would.
find_package(X11 REQUIRED)
if(TARGET app_views_tests)
  target_link_libraries(app_views_tests PRIVATE X11::X11 X11::Xtst)
endif()
