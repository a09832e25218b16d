# Splits the narration script into one single-line script a clip, for the build to speak each clip
# from its own file: `cmake -DSCRIPT=script.tsv -DOUT=dir -P narration_lines.cmake`.
# A file is rewritten only when its line changed, so only changed clips are spoken again (the build
# checks the files' times again after this runs).
file(STRINGS ${SCRIPT} lines ENCODING UTF-8)
file(MAKE_DIRECTORY ${OUT})
foreach(line IN LISTS lines)
    if(line STREQUAL "" OR line MATCHES "^#")
        continue()
    endif()
    if(NOT line MATCHES "^([A-Za-z0-9_-]+)\t(female|male)\t[^\t]+$")
        message(FATAL_ERROR "${SCRIPT}: malformed line: ${line}")
    endif()
    set(file ${OUT}/${CMAKE_MATCH_1}.tsv)
    set(old "")
    if(EXISTS ${file})
        file(READ ${file} old)
    endif()
    if(NOT old STREQUAL "${line}\n")
        file(WRITE ${file} "${line}\n")
    endif()
endforeach()
