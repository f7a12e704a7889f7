# Every header of zk/, src/ and bench/ compiled alone: one generated unit per header that
# includes it and nothing else, with no batch and no precompiled header, so that a header
# relying on what its includer included first fails here. The units go through the compiler
# cache like any other; the target is never linked.
#   horaxis_entetes_autonomes()
function(horaxis_entetes_autonomes)
  file(GLOB_RECURSE entetes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/zk/src/*.h ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
  set(unites)
  foreach(entete IN LISTS entetes)
    string(REGEX REPLACE "[/.]" "_" nom ${entete})
    set(unite ${CMAKE_BINARY_DIR}/entetes_autonomes/${nom}.cpp)
    # Rewritten only when its text changes: an unchanged unit is not rebuilt.
    file(CONFIGURE OUTPUT ${unite} CONTENT "#include \"${entete}\"\n" @ONLY)
    list(APPEND unites ${unite})
  endforeach()
  add_library(horaxis_entetes_autonomes OBJECT ${unites})
  find_package(benchmark REQUIRED)
  target_link_libraries(horaxis_entetes_autonomes PRIVATE horaxis_ui benchmark::benchmark)
  set_target_properties(horaxis_entetes_autonomes PROPERTIES UNITY_BUILD OFF AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
endfunction()
