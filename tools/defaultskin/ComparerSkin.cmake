# SPDX-FileCopyrightText: 2026 The Joyfall2 developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the skin generator (with OPTION, if any) into a scratch file and fails unless it matches
# the committed bitmap.
execute_process(COMMAND ${GENERATEUR} ${OPTION} ${SORTIE} RESULT_VARIABLE resultat)
if(NOT resultat EQUAL 0)
  message(FATAL_ERROR "gen_default_skin failed (${resultat})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SORTIE} ${REFERENCE} RESULT_VARIABLE differe)
if(NOT differe EQUAL 0)
  message(FATAL_ERROR "${REFERENCE} differs from the generator's output ${SORTIE}; "
                      "rebuild it with the default_skin_bmp target and commit it")
endif()
