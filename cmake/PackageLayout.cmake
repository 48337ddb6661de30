# Run by CPack on the tree that it is about to pack: the program moves from /usr/bin to /usr/games, where Debian's
# games keep theirs and where the PATH of a desktop session looks too.
set(usr ${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr)
file(MAKE_DIRECTORY ${usr}/games)
file(RENAME ${usr}/bin/plinkwood ${usr}/games/plinkwood)
# An empty folder would be packed too. Whatever else lands in it stays.
file(GLOB rest ${usr}/bin/*)
if(NOT rest)
  file(REMOVE_RECURSE ${usr}/bin)
endif()
