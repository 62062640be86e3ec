# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Files from outside: bounded, non-blocking access and the checking of skin sounds (Qt Core only).
add_library(joyfall_fichiers STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AccesFichier.h
  ${CMAKE_CURRENT_LIST_DIR}/AccesFichier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValidationWav.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidationWav.cpp)
# The three libraries of skin/ share its folder: each exports its own headers.
joyfall_entetes(joyfall_fichiers ENTETES AccesFichier.h ValidationWav.h)
target_link_libraries(joyfall_fichiers PUBLIC Qt6::Core)

# The INI module: private-profile reading rules and in-place edits (Qt Core only).
add_library(joyfall_ini STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.h
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.cpp)
joyfall_entetes(joyfall_ini ENTETES FichierIni.h)
target_link_libraries(joyfall_ini PUBLIC joyfall_fichiers Qt6::Core)
