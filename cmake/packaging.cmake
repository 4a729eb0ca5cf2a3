# CPack: `cpack -G DEB` in a build folder makes the Debian package, and
# `cpack --config CPackSourceConfig.cmake` the source tarball.
set(CPACK_PACKAGE_NAME tumik)
set(CPACK_PACKAGE_VENDOR "The Tumik developers")
set(CPACK_PACKAGE_CONTACT "The Tumik developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "five in a row against the computer or a friend")
# Lines of the package's long description, short enough for a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "X and O take turns on a 15 by 15 board, and the first to line up five or more"
  "of their marks across, down or diagonally wins. Each side is played by a person,"
  "with the mouse or the keyboard, or by the computer at one of three levels."
  "The package also holds pbrain-tumik, the computer player for tournament managers.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tumik developers")
# The libraries come from dpkg-shlibdeps; the fonts the game names, the soundfont its music
# needs and nothing links against are added by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-urw-base35, timgm6mb-soundfont | fluid-soundfont-gm")

# Only what a build needs: no build folder, no git metadata (a worktree's .git is a file).
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" tumik_source_pattern "${PROJECT_SOURCE_DIR}")
string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" tumik_binary_pattern "${PROJECT_BINARY_DIR}")
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME tumik-${PROJECT_VERSION})
set(CPACK_SOURCE_IGNORE_FILES
  "^${tumik_source_pattern}/\\.git$"
  "^${tumik_source_pattern}/\\.git/"
  "^${tumik_source_pattern}/build/"
  "^${tumik_source_pattern}/build-[^/]*/"
  "^${tumik_binary_pattern}/"
  "~$"
  "\\.swp$")
# The values above reach the CPack configuration as they are, regular expressions too.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
