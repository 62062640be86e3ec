# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds one case of tests/couches and checks its outcome: COMPILE must build; INTROUVABLE must
# fail because that very header is not found (any other error would prove nothing).
execute_process(COMMAND ${CMAKE_COMMAND} --build ${DOSSIER} --target ${CIBLE}
                RESULT_VARIABLE resultat OUTPUT_VARIABLE sortie ERROR_VARIABLE sortie)
string(REGEX REPLACE "^[\"<](.*)[\">]$" "\\1" chemin "${ENTETE}")
string(REGEX REPLACE "([][.+*?^$()|\\\\])" "\\\\\\1" motif "${chemin}")
if(ATTENDU STREQUAL "COMPILE")
  if(NOT resultat EQUAL 0)
    message(FATAL_ERROR "#include ${ENTETE} should compile for ${CIBLE}:\n${sortie}")
  endif()
  message(STATUS "#include ${ENTETE}: compiles")
else()
  if(resultat EQUAL 0)
    message(FATAL_ERROR "#include ${ENTETE} compiled for ${CIBLE}: the layer can reach it")
  endif()
  # GCC: "<name>: No such file or directory"; Clang: "'<name>' file not found".
  if(NOT sortie MATCHES "${motif}: No such file or directory|'${motif}' file not found")
    message(FATAL_ERROR "${CIBLE} failed for another reason than a missing ${ENTETE}:\n${sortie}")
  endif()
  message(STATUS "#include ${ENTETE}: not found, as it must be")
endif()
