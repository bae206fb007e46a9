# The author's contact lines of the information box are build configuration.
# Each line must fit the 59 columns it has in the box.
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
  string(LENGTH "${prefix}${VEK_AUTHOR_${key}}" len)
  if(len GREATER 59)
    message(FATAL_ERROR "VEK_AUTHOR_${key} is ${len} columns with its prefix; the information box has 59")
  endif()
endforeach()

configure_file(${CMAKE_SOURCE_DIR}/cmake/author_config.h.in ${CMAKE_BINARY_DIR}/generated/author_config.h)
