# A host written in C against the viewer's C interface header, compiled as
# C and run by the tests.
if(TARGET embed_tests)
  add_executable(embed_c_host ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHost.c)
  target_link_libraries(embed_c_host PRIVATE ox_embed)
  set_target_properties(embed_c_host PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host)
endif()
# A host in C that meets the interface's edges, one case per run.
if(TARGET embed_tests)
  add_executable(embed_c_host_edges ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHostEdges.c)
  target_link_libraries(embed_c_host_edges PRIVATE ox_embed Threads::Threads)
  set_target_properties(embed_c_host_edges PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host_edges PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host_edges)
endif()
# A host in C that reads raw files as they grow, one step per argument.
if(TARGET embed_tests)
  add_executable(embed_c_host_raw_files ${CMAKE_CURRENT_SOURCE_DIR}/embed/didIvovCHostRawFiles.c)
  target_link_libraries(embed_c_host_raw_files PRIVATE ox_embed)
  set_target_properties(embed_c_host_raw_files PROPERTIES C_STANDARD 99 C_EXTENSIONS OFF LINKER_LANGUAGE CXX
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_compile_options(embed_c_host_raw_files PRIVATE -Wall -Wextra -Werror -pedantic)
  add_dependencies(embed_tests embed_c_host_raw_files)
endif()
# Hosts link the project's libraries as the release build ships them,
# static. A shared build archives its own objects for them, so that a
# package the link line leaves out fails the host's link here as it does
# in a user's build.
if(TARGET embed_tests)
  if(OX_SHARED_LIBS)
    set(staticFolder ${CMAKE_CURRENT_BINARY_DIR}/embed-static)
    # Thin archives: they name the objects the build keeps anyway instead
    # of copying half a gigabyte of them.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
    foreach(library ${OX_EMBED_LIBRARIES})
      add_library(${library}_archive STATIC $<TARGET_OBJECTS:${library}>)
      set_target_properties(${library}_archive PROPERTIES OUTPUT_NAME ${library} LINKER_LANGUAGE CXX
        ARCHIVE_OUTPUT_DIRECTORY ${staticFolder})
      add_dependencies(embed_tests ${library}_archive)
    endforeach()
    ox_embed_package_file(${staticFolder} _archive)
  else()
    set(staticFolder ${PROJECT_BINARY_DIR})
  endif()
  target_compile_definitions(embed_tests PRIVATE OX_TEST_STATIC_EMBED_PACKAGE="${staticFolder}")
endif()
