# The author's contact lines of the information box are build configuration.
# Each line must fit the 59 columns it has in the box, one byte per cell.
set(VEK_AUTHOR_NAME "The vekstudy authors" CACHE STRING "Information box: name line")
set(VEK_AUTHOR_STREET "1 Example Street" CACHE STRING "Information box: street line")
set(VEK_AUTHOR_CITY "Springfield, ST 00000" CACHE STRING "Information box: city, state and postal code")
set(VEK_AUTHOR_PHONE "555-0100" CACHE STRING "Information box: phone number")
set(VEK_AUTHOR_EMAIL "authors@example.org" CACHE STRING "Information box: e-mail address")

foreach(pair "NAME;" "STREET;" "CITY;" "PHONE;Phone: " "EMAIL;E-mail: ")
  list(GET pair 0 key)
  list(LENGTH pair n)
  set(prefix "")
  if(n GREATER 1)
    list(GET pair 1 prefix)
  endif()
  set(value "${VEK_AUTHOR_${key}}")
  # The box shows single-byte characters: a UTF-8 sequence would come out as
  # several wrong glyphs, and a control byte as an odd one.
  string(REGEX MATCH "[^ -~]" odd "${value}")
  if(NOT odd STREQUAL "")
    message(FATAL_ERROR "VEK_AUTHOR_${key} must hold printable ASCII characters only")
  endif()
  string(LENGTH "${prefix}${value}" len)
  if(len GREATER 59)
    message(FATAL_ERROR "VEK_AUTHOR_${key} is ${len} columns with its prefix; the information box has 59")
  endif()
  # The values become C string literals.
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(VEK_AUTHOR_${key}_LITERAL "${value}")
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/author_config.h.in ${CMAKE_BINARY_DIR}/generated/author_config.h)
