# Makes the host archive (embed/CMakeLists.txt, ox_embed_host_archive):
#   cmake -DLINKER=ld.bfd -DOBJCOPY=objcopy -DNM=nm -DAR=ar -DINPUTS=<response file>
#         -DWHOLE=ON|OFF -DCARRIED=<static libraries> -DOBJECT=<object> -DARCHIVE=<archive>
#         -DTHIN=ON|OFF -P hostArchive.cmake
# The inputs and what they need of the carried libraries become one
# relocatable object with its section groups resolved inside; every
# defined name but the C interface's becomes local. The unique-binding
# names of carried libraries built elsewhere cannot be made local: they
# get a name no C or C++ host can spell.
function(oxHostRun)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGV0} failed (${result}): ${errors}")
  endif()
  set(oxHostOutput "${output}" PARENT_SCOPE)
endfunction()

get_filename_component(objectFolder ${OBJECT} DIRECTORY)
get_filename_component(archiveFolder ${ARCHIVE} DIRECTORY)
file(MAKE_DIRECTORY ${objectFolder} ${archiveFolder})
set(all ${OBJECT}.all)
set(whole "")
set(wholeEnd "")
if(WHOLE)
  set(whole --whole-archive)
  set(wholeEnd --no-whole-archive)
endif()
oxHostRun(${LINKER} -r --force-group-allocation --strip-debug -o ${all} ${whole} @${INPUTS} ${wholeEnd}
  --start-group ${CARRIED} --end-group)
oxHostRun(${NM} -g --defined-only ${all})
string(REGEX MATCHALL "[0-9a-f]+ u [^\n]+" unique "${oxHostOutput}")
set(renames "")
foreach(line ${unique})
  string(REGEX REPLACE "^[0-9a-f]+ u " "" name "${line}")
  string(APPEND renames "${name} oxEmbedInner.${name}\n")
endforeach()
file(WRITE ${OBJECT}.renames "${renames}")
oxHostRun(${OBJCOPY} --wildcard --keep-global-symbol=gtk_didivov_* --keep-global-symbol=gtk_vnttext_*
  --redefine-syms=${OBJECT}.renames ${all} ${OBJECT})
file(REMOVE ${all} ${ARCHIVE})
# A thin archive names its object relative to itself, so that the two
# move together.
set(flags qc)
if(THIN)
  set(flags qcT)
endif()
get_filename_component(folder ${ARCHIVE} DIRECTORY)
file(RELATIVE_PATH object ${folder} ${OBJECT})
get_filename_component(archive ${ARCHIVE} NAME)
execute_process(COMMAND ${AR} ${flags} ${archive} ${object} WORKING_DIRECTORY ${folder} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${AR} failed (${result})")
endif()
# A full archive holds its own copy of the object.
if(NOT THIN)
  file(REMOVE ${OBJECT})
endif()
