# The Debian package's maintainer is build configuration, like the author's
# contact lines: whoever builds a package to hand on names themselves. The
# defaults say plainly that nobody has (.invalid is a reserved domain that
# never delivers).
set(VEK_MAINTAINER_UNSET_NAME "Maintainer unset")
set(VEK_MAINTAINER_UNSET_EMAIL "unset@maintainer.invalid")
set(VEK_MAINTAINER_NAME "${VEK_MAINTAINER_UNSET_NAME}" CACHE STRING
    "Debian package: the maintainer's name")
set(VEK_MAINTAINER_EMAIL "${VEK_MAINTAINER_UNSET_EMAIL}" CACHE STRING
    "Debian package: the maintainer's e-mail address")

# Both end up in the package's control file and changelog as "Name <address>":
# a line break would start a field of its own, and <, > or a comma would make
# the field name another contact.
string(ASCII 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31
       127 vek_control_bytes)
foreach(key NAME EMAIL)
  string(REGEX MATCH "[${vek_control_bytes}<>,\"]" odd "${VEK_MAINTAINER_${key}}")
  if(NOT odd STREQUAL "" OR VEK_MAINTAINER_${key} STREQUAL "")
    message(FATAL_ERROR "VEK_MAINTAINER_${key} must be a non-empty line without <, >, \" or commas")
  endif()
endforeach()
if(NOT VEK_MAINTAINER_EMAIL MATCHES "^[^@ ]+@[^@ ]+\\.[^@ .]+$")
  message(FATAL_ERROR "VEK_MAINTAINER_EMAIL is not an e-mail address: ${VEK_MAINTAINER_EMAIL}")
endif()
if(VEK_MAINTAINER_NAME STREQUAL VEK_MAINTAINER_UNSET_NAME
   OR VEK_MAINTAINER_EMAIL STREQUAL VEK_MAINTAINER_UNSET_EMAIL)
  message(WARNING "The Debian package's maintainer is unset. A package to hand on names its "
                  "maintainer: configure with -DVEK_MAINTAINER_NAME=\"Your Name\" "
                  "-DVEK_MAINTAINER_EMAIL=you@example.org")
endif()
set(VEK_PACKAGE_MAINTAINER "${VEK_MAINTAINER_NAME} <${VEK_MAINTAINER_EMAIL}>")
