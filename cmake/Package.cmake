# `cpack` in the build folder makes a Debian package, plinkwood_VERSION_ARCH.deb, of what `cmake --install` puts
# under /usr, with the program in /usr/games. Its dependencies are read off the libraries that the app links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plinkwood)
set(CPACK_PACKAGE_VENDOR "The Plinkwood developers")
set(CPACK_PACKAGE_CONTACT ${PLINKWOOD_CONTACT})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "play-and-learn games for children of two to five")
set(CPACK_PACKAGE_DESCRIPTION [=[
Plinkwood holds 1,475 short games of 70 kinds that a child can win, from
shadow matching and jigsaws to colouring, bath time and mazes, and four to play
for as long as it likes, such as a piano. A child needs to read nothing: a hand
shows the first move and a voice explains it. The menus speak 42 languages.
There are no adverts, no accounts and no network.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PLINKWOOD_WEBSITE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Debian keeps the programs of its games in /usr/games.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageLayout.cmake)
include(CPack)
