# A compiler or linker takes its hundreds of MB in small steps, each new page a fault: glibc's
# allocator asked for 64 MB more at a time, in huge pages where the kernel allows them (madvise),
# cut the analysis of each unit alone from 1,286 to 905 CPU-s, the sanitizer tree's units by a
# sixth and its largest link by a quarter (measured). What they make is the same.
# cmake/lanceur-compilateur.sh adds that to the GLIBC_TUNABLES of the build's environment, at each
# call, then runs the compiler cache or the builder's own launcher, then the compiler or linker.
# Run by /bin/sh, it needs no mode bit. Included after project(), where CMake has read a builder's
# launcher from the environment (CMAKE_<LANG>_COMPILER_LAUNCHER) into the cache: the cache keeps
# theirs, ours is a plain variable made again at each configure.
set(_lanceur /bin/sh ${CMAKE_CURRENT_LIST_DIR}/lanceur-compilateur.sh)
set(_reglages)
set(_cache)
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  # Paths are taken relative to the project's root, so that a fresh clone in another folder
  # hits the cache that an earlier clone filled. The depend mode reads the compiler's own list
  # of includes instead of running the preprocessor once more on every miss. But ccache cuts
  # that list at a colon (nothing it stored there ever hit again), and keeps it absolute where
  # a space is escaped in it: another clone that hit it then followed the headers of this one,
  # not its own. Below a path that holds either, the preprocessor gives the list.
  set(_depend CCACHE_DEPEND=true)
  if("${CMAKE_SOURCE_DIR}${CMAKE_BINARY_DIR}" MATCHES "[ :]")
    set(_depend CCACHE_NODEPEND=true)
  endif()
  set(_reglages CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=true ${_depend}
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime")
  set(_cache ${CCACHE_PROGRAM})
endif()
foreach(langage C CXX)
  # A builder's own launcher (distcc, a wrapper script) runs the compiler in place of the compiler
  # cache: put before it, ccache would take it for the compiler; after it, ccache would run
  # wherever it sends the compiler. Who wants both makes ccache their launcher (distcc in
  # CCACHE_PREFIX); the cache's settings are given to any launcher for that.
  set(_suite ${CMAKE_${langage}_COMPILER_LAUNCHER})
  if("${_suite}" STREQUAL "")
    set(_suite ${_cache})
  endif()
  set(CMAKE_${langage}_COMPILER_LAUNCHER ${_lanceur} ${_reglages} -- ${_suite})
  set(CMAKE_${langage}_LINKER_LAUNCHER ${_lanceur} -- ${CMAKE_${langage}_LINKER_LAUNCHER})
endforeach()
