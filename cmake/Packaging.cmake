# `cpack` in a build folder makes the Debian package (a zip elsewhere) of what `cmake --install` puts in place.
set(TESSLAR_MAINTAINER "Tesslar developers <tesslar@example.org>"
    CACHE STRING "Maintainer named in the packages")

set(CPACK_PACKAGE_NAME tesslar)
set(CPACK_PACKAGE_VENDOR "Tesslar developers")
set(CPACK_PACKAGE_CONTACT "${TESSLAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "Tesslar shows a track of the game as a tree of slots, one every 100 units,\n"
    "lets you put one of six kinds of police car into a slot, take it out, cycle\n"
    "it or nudge it along the track, and saves the track's cop file back without\n"
    "ever leaving it half-written.\n"
    "tesslar-cop shows or rewrites a cop file from scripts.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
else()
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG readers of the pictures as plugins, which no linked library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")

include(CPack)
