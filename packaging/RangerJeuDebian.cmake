# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on its staging folder before it builds the Debian package: the executable goes
# from usr/bin to usr/games, where Debian keeps games (usr/bin is left out of the package).
file(GLOB_RECURSE programmes "${CPACK_TEMPORARY_DIRECTORY}/*/usr/bin/joyfall2"
     "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/joyfall2")
list(LENGTH programmes n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "RangerJeuDebian: expected one usr/bin/joyfall2 under "
                      "${CPACK_TEMPORARY_DIRECTORY}, found ${n}: ${programmes}")
endif()
cmake_path(GET programmes PARENT_PATH bin)
cmake_path(GET bin PARENT_PATH usr)
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${programmes}" "${usr}/games/joyfall2")
file(REMOVE_RECURSE "${bin}")
