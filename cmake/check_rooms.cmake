# Checks the include lines of every file under src/ against the table of rooms:
# a room may include its own headers and those of the rooms listed for it,
# which all lie below it. Anything else (an upward or sideways include, or a
# folder that is not a room) fails with the file, the line and the rule.
#
#   cmake -DTAVRO_SOURCE_DIR=<tree> [-DSTAMP=<file>] -P cmake/check_rooms.cmake
cmake_minimum_required(VERSION 3.25)

# The rooms from the bottom up, each with the rooms it may include.
set(ROOMS
    report_io
    control/run_data
    moment_curvature
    control/pile
    section
    input
    soil
    report
    control/analyses
    control
    host)
set(MAY_INCLUDE_report_io "")
set(MAY_INCLUDE_control/run_data report_io)
set(MAY_INCLUDE_moment_curvature control/run_data report_io)
set(MAY_INCLUDE_control/pile control/run_data report_io moment_curvature)
set(MAY_INCLUDE_section control/run_data report_io moment_curvature)
set(MAY_INCLUDE_input control/run_data report_io section)
set(MAY_INCLUDE_soil control/run_data report_io control/pile)
set(MAY_INCLUDE_report control/run_data report_io)
set(MAY_INCLUDE_control/analyses control/run_data report_io moment_curvature control/pile section
    input soil report)
set(MAY_INCLUDE_control control/run_data report_io moment_curvature control/pile section input soil
    report control/analyses)
set(MAY_INCLUDE_host "")

if(NOT TAVRO_SOURCE_DIR)
  message(FATAL_ERROR "check_rooms: give -DTAVRO_SOURCE_DIR=<source tree>")
endif()

# The room of a path relative to src/ ("control/pile/pile.h" -> control/pile);
# empty when the path lies in no room.
function(room_of path out)
  set(found "")
  foreach(room ${ROOMS})
    string(LENGTH "${room}/" n)
    string(SUBSTRING "${path}" 0 ${n} head)
    if(head STREQUAL "${room}/")
      string(LENGTH "${found}" have)
      string(LENGTH "${room}" this)
      if(this GREATER have)
        set(found "${room}")
      endif()
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${TAVRO_SOURCE_DIR}/src
     ${TAVRO_SOURCE_DIR}/src/*.h ${TAVRO_SOURCE_DIR}/src/*.cpp)
set(faults 0)
foreach(file ${files})
  room_of("${file}" room)
  if(room STREQUAL "")
    message(SEND_ERROR "src/${file}: this folder is not a room (add it to cmake/check_rooms.cmake)")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${TAVRO_SOURCE_DIR}/src/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
    if(NOT target MATCHES "/")
      continue()  # a header beside the file
    endif()
    room_of("${target}" to)
    if(to STREQUAL room)
      continue()
    endif()
    if(NOT to IN_LIST MAY_INCLUDE_${room})
      if(to STREQUAL "")
        set(to "no room")
      endif()
      message(SEND_ERROR "src/${file}: includes \"${target}\" (${to}); room ${room} may include only "
                         "its own headers and: ${MAY_INCLUDE_${room}}")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()

if(faults GREATER 0)
  message(FATAL_ERROR "check_rooms: ${faults} include(s) against the table of rooms")
endif()
if(STAMP)
  file(TOUCH ${STAMP})
endif()
