# The INI module: private-profile reading rules and in-place edits (Qt Core only).
add_library(joyfall_ini STATIC
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.h
  ${CMAKE_CURRENT_LIST_DIR}/FichierIni.cpp)
# Users include "FichierIni.h".
target_include_directories(joyfall_ini PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(joyfall_ini PUBLIC Qt6::Core)
