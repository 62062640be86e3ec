# Files from outside: bounded, non-blocking access and the checking of skin sounds (Qt Core only).
add_library(joyfall_fichiers STATIC
  ${CMAKE_CURRENT_LIST_DIR}/AccesFichier.h
  ${CMAKE_CURRENT_LIST_DIR}/AccesFichier.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ValidationWav.h
  ${CMAKE_CURRENT_LIST_DIR}/ValidationWav.cpp)
# Users include "AccesFichier.h" or "skin/ValidationWav.h".
target_include_directories(joyfall_fichiers PUBLIC ${CMAKE_CURRENT_LIST_DIR}
                           ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(joyfall_fichiers PUBLIC Qt6::Core)

# The INI module: private-profile reading rules and in-place edits (Qt Core only).
add_library(joyfall_ini STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.h
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.cpp)
# Users include "FichierIni.h".
target_include_directories(joyfall_ini PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(joyfall_ini PUBLIC joyfall_fichiers Qt6::Core)
