# The Debian package: cpack -G DEB in the build directory.
include(${CMAKE_SOURCE_DIR}/cmake/maintainer.cmake)

# The licence as Debian wants it beside the package's files: the
# machine-readable copyright file, its text taken from LICENSE (the lines
# after the copyright line, each indented by one blank, an empty line as " .").
file(STRINGS ${CMAKE_SOURCE_DIR}/LICENSE vek_license_lines)
set(VEK_COPYRIGHT "")
set(VEK_LICENSE_TEXT "")
foreach(line IN LISTS vek_license_lines)
  if(VEK_COPYRIGHT STREQUAL "")
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
      set(VEK_COPYRIGHT "${CMAKE_MATCH_1}")
    endif()
  elseif(line STREQUAL "")
    string(APPEND VEK_LICENSE_TEXT " .\n")
  else()
    string(APPEND VEK_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
# The first line of the text follows the copyright line's blank one.
string(REGEX REPLACE "^ \\.\n" "" VEK_LICENSE_TEXT "${VEK_LICENSE_TEXT}")
string(REGEX REPLACE "\n$" "" VEK_LICENSE_TEXT "${VEK_LICENSE_TEXT}")
if(VEK_COPYRIGHT STREQUAL "" OR VEK_LICENSE_TEXT STREQUAL "")
  message(FATAL_ERROR "LICENSE has no \"Copyright (c) ...\" line followed by the licence text")
endif()
set(vek_debian_dir ${CMAKE_BINARY_DIR}/debian)
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/copyright.in ${vek_debian_dir}/copyright @ONLY)
install(FILES ${vek_debian_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian changelog, compressed without a name or time stamp so that the
# package comes out the same from the same source. It belongs to the package
# alone: cmake --install leaves it out.
configure_file(${CMAKE_SOURCE_DIR}/cmake/debian/changelog.in ${vek_debian_dir}/changelog.Debian
               @ONLY)
execute_process(COMMAND gzip -9n -c ${vek_debian_dir}/changelog.Debian
                OUTPUT_FILE ${vek_debian_dir}/changelog.Debian.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${vek_debian_dir}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_PACKAGE_NAME vekstudy)
set(CPACK_PACKAGE_VENDOR "The vekstudy authors")
set(CPACK_PACKAGE_CONTACT "${VEK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard and mouse study program for multiple-choice tests")
# The extended description of the package; CPack puts the summary above it.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "vekstudy steps through the questions of a four-section multiple-choice\n"
  "test on an 80x25 text screen, driven by keyboard and mouse. The student\n"
  "marks choices, has them graded, reads the explanation after a wrong one\n"
  "and keeps a score for the run.\n"
  "Questions come from a bank file of fixed-length records, kept up with a\n"
  "full-screen editor or with the vekbank tool (export, import and adding\n"
  "questions as YAML, GIFT, Aiken or CSV; check, stats). A sample bank of\n"
  "general-science questions is included.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

# One package of every component: the program's files and the changelog.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of this version (vekstudy_1.0.0-1_amd64.deb): not a
# native package, so its changelog is changelog.Debian.gz.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Depends: dpkg-shlibdeps reads the shared libraries the two programs are
# linked with and names the installed packages that hold them, with the
# versions their symbols need (it wants dpkg-dev and file).
find_program(VEK_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VEK_FILE_PROGRAM file)
if(NOT VEK_DPKG_SHLIBDEPS OR NOT VEK_FILE_PROGRAM)
  message(WARNING "dpkg-shlibdeps or file is missing (packages dpkg-dev, file): "
                  "a Debian package made here would declare no Depends")
endif()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
