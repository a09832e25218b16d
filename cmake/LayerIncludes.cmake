# Reads every #include "..." under src/ and fails when one crosses the layers the wrong way: the
# folders' include graph must follow the order below (so it has no cycle), and no include may climb
# out of its folder with "..". Run by every build before the first object and by the layer tests.
#
#   cmake -DSOURCE_DIR=<repo> -DSUBSYSTEMS=environment,figures,... [-DEXTRA=<file>@<folder>,...]
#         -P cmake/LayerIncludes.cmake
#
# SUBSYSTEMS is the subsystems' order, bottom first (CHAKRA_SUBSYSTEM_LAYERS). EXTRA names further
# files to read as if they lay in a folder of src/ (the tests' probes).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" subsystems "${SUBSYSTEMS}")
# What each folder may include besides itself: platform at the bottom, then the component floor and
# the scene's content, the subsystems in their order, the App over all of them, the runtime on top
# (src/main.cpp, in no folder, may include anything).
set(allowed_platform "")
set(allowed_scene platform)
set(allowed_components platform)
set(below components platform)
foreach(sub ${subsystems})
  set(allowed_${sub} ${below})
  list(PREPEND below ${sub})
endforeach()
set(allowed_app ${below} scene)
set(allowed_runtime app ${below} scene)
set(known platform scene components ${subsystems} app runtime)

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(entries)
foreach(f ${files})
  string(REGEX MATCH "^[^/]+" folder "${f}")
  if(folder STREQUAL f)  # a file directly in src/
    set(folder "")
  endif()
  list(APPEND entries "${SOURCE_DIR}/src/${f}@${folder}")
endforeach()
if(EXTRA)
  string(REPLACE "," ";" extra "${EXTRA}")
  list(APPEND entries ${extra})
endif()

set(faults 0)
foreach(entry ${entries})
  string(REGEX REPLACE "@[^@]*$" "" path "${entry}")
  string(REGEX REPLACE "^.*@" "" folder "${entry}")
  if(NOT folder STREQUAL "" AND NOT folder IN_LIST known)
    message("${path}: src/${folder} is in no layer (add it to the order in cmake/LayerIncludes.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${path} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" name "${line}")
    if(name MATCHES "(^|/)\\.\\.(/|$)")
      message("${path}: #include \"${name}\" climbs out through \"..\"; name it from its layer's root")
      math(EXPR faults "${faults} + 1")
      continue()
    endif()
    string(REGEX MATCH "^[^/]+" to "${name}")
    if(to STREQUAL name OR folder STREQUAL "" OR to STREQUAL folder)
      continue()  # a header beside the file, src/main.cpp, or the own folder
    endif()
    if(NOT to IN_LIST allowed_${folder})
      message("${path}: src/${folder} may not include \"${name}\" (src/${to} is not below it)")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) cross the layers the wrong way")
endif()
