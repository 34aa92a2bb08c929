# The editor's tests drive the real control as a user would: keys and
# clicks through XTEST and pixels read back from the screen.
find_package(X11 REQUIRED)
foreach(layer actions host styles view pages notebook frame embedding)
  if(TARGET editor_${layer}_tests)
    target_link_libraries(editor_${layer}_tests PRIVATE X11::X11 X11::Xtst)
  endif()
endforeach()
