# The Debian package: cpack -G DEB in the build directory.
set(VEK_PACKAGE_MAINTAINER "The vekstudy authors <authors@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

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
  "full-screen editor or with the vekbank tool (YAML export and import,\n"
  "check, stats). A sample bank of general-science questions is included.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VEK_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# dpkg-shlibdeps reads the libraries the binaries need from the installed
# packages; without it the run-time libraries are named here.
find_program(VEK_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(VEK_FILE_PROGRAM file)
if(VEK_DPKG_SHLIBDEPS AND VEK_FILE_PROGRAM)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libncursesw6 (>= 6), libstdc++6 (>= 11), libtinfo6 (>= 6), libyaml-cpp0.7 (>= 0.7.0), libcsv3 (>= 3.0)")
endif()

include(CPack)
