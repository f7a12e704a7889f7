# The headers of zk/, src/ and bench/ that no build compiles alone otherwise: one generated unit
# per header that includes it and nothing else, with no batch and no precompiled header, so that
# a header relying on what its includer included first fails here. A header whose own .cpp
# includes it first needs no unit: the tree that builds this target compiles that .cpp alone
# (HORAXIS_SOURCES_SEULES: no batch; no precompiled header), so the header alone too. Each
# unit parses Qt again, so the count of units is the cost. The units go through the compiler
# cache like any other; the target is never linked.
#   horaxis_entetes_autonomes()
function(horaxis_entetes_autonomes)
  file(GLOB_RECURSE entetes CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
    ${PROJECT_SOURCE_DIR}/zk/src/*.h ${PROJECT_SOURCE_DIR}/src/*.h ${PROJECT_SOURCE_DIR}/bench/*.h)
  set(unites)
  foreach(entete IN LISTS entetes)
    string(REGEX REPLACE "\\.h$" ".cpp" source ${entete})
    if(EXISTS ${PROJECT_SOURCE_DIR}/${source})
      # Read at configuration, which scripts/test runs each time: no rebuild waits on it.
      file(STRINGS ${PROJECT_SOURCE_DIR}/${source} premier REGEX "^[ \t]*#[ \t]*include" LIMIT_COUNT 1)
      if(premier STREQUAL "#include \"${entete}\"")
        continue()
      endif()
    endif()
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
