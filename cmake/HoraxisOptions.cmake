# Compiler settings shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(HORAXIS_WERROR)
  add_compile_options(-Werror)
endif()
# The hour formulas rely on exact IEEE float behaviour.
add_compile_options(-fno-fast-math)

if(HORAXIS_FUZZ AND NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "The fuzz targets need clang (CXX=clang++)")
endif()
if(HORAXIS_SANITIZE OR HORAXIS_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  # A test program starts once per suite and once per child run, hundreds of times: as a
  # position-independent executable, a quarter of each start went into its 1.7 million relative
  # relocations. The code stays -fPIC, as Qt requires, so Qt's functions keep their one address.
  add_link_options(-no-pie)
endif()
# The sanitizer trees link their large programs with lld: a quarter of the CPU time of the
# system's linker, measured on a test program (scripts/install-deps installs it).
if(HORAXIS_SANITIZE OR HORAXIS_FUZZ OR HORAXIS_TSAN)
  add_link_options(-fuse-ld=lld)
endif()

# ThreadSanitizer, in a build of its own: it cannot be combined with AddressSanitizer.
option(HORAXIS_TSAN "Build with ThreadSanitizer" OFF)
if(HORAXIS_TSAN)
  if(HORAXIS_SANITIZE OR HORAXIS_FUZZ)
    message(FATAL_ERROR "HORAXIS_TSAN excludes HORAXIS_SANITIZE and HORAXIS_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Benchmarks measure the release build: a sanitizer would measure itself.
if(HORAXIS_BENCH AND (HORAXIS_SANITIZE OR HORAXIS_FUZZ OR HORAXIS_TSAN))
  message(FATAL_ERROR "HORAXIS_BENCH excludes the sanitizer builds")
endif()

# One unit of several sources: Qt's headers parsed once per batch rather than once per source.
# It pays most where precompiled headers cannot serve (clang), i.e. the sanitizer builds.
option(HORAXIS_UNITY "Compile the sources in batches (unity build)" OFF)
if(HORAXIS_UNITY)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

# Qt's headers make most of what each unit parses: precompile them once per target.
option(HORAXIS_PCH "Precompile the common Qt and standard headers once per target" ON)

# The header check leaves out a header whose own .cpp includes it first, because that .cpp is
# then compiled alone with nothing before it. In a batch, or after a precompiled header, it is
# not, and the header would go unchecked without a word.
if(HORAXIS_ENTETES)
  if(HORAXIS_UNITY AND NOT HORAXIS_SOURCES_SEULES)
    message(FATAL_ERROR "HORAXIS_ENTETES needs each source compiled alone: with HORAXIS_UNITY, "
      "add -DHORAXIS_SOURCES_SEULES=ON")
  endif()
  if(HORAXIS_PCH)
    message(FATAL_ERROR "HORAXIS_ENTETES needs each source compiled alone: add -DHORAXIS_PCH=OFF")
  endif()
endif()

# Gives a target the shared precompiled header: cmake/zk_pch.h, or cmake/zk_pch_gui.h for the
# widget layers, plus GoogleTest for a test program. An interface target has nothing to compile.
# Clang's precompiled header holds the build folder's absolute paths: every unit that uses it
# misses the compiler cache in a clone in another folder (a cold build costs the same), so the
# trees that want another clone's hits build without (-DHORAXIS_PCH=OFF). Without its time
# stamp, the compiler cache can serve the units that use it.
#   horaxis_precompile(<target> [GUI] [TESTS])
function(horaxis_precompile target)
  cmake_parse_arguments(P "GUI;TESTS" "" "" ${ARGN})
  get_target_property(type ${target} TYPE)
  if(NOT HORAXIS_PCH OR type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  set(header ${PROJECT_SOURCE_DIR}/cmake/zk_pch.h)
  if(P_GUI)
    set(header ${PROJECT_SOURCE_DIR}/cmake/zk_pch_gui.h)
  endif()
  set(headers "$<$<COMPILE_LANGUAGE:CXX>:${header}>")
  if(P_TESTS)
    list(APPEND headers "$<$<COMPILE_LANGUAGE:CXX>:<gtest/gtest.h$<ANGLE-R>>")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# Collects the sources of one folder tree for a layer target; new units are picked up
# at the next build without touching CMake files.
function(horaxis_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp"
      "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Declares one library of a layer from its folders. A layer without a unit yet is an
# interface target, so that the layers above can already link it.
#   horaxis_layer(<name> DIRS <dir>... [EXCLUDE <regex>] [LINKS <target>...])
function(horaxis_layer name)
  cmake_parse_arguments(L "" "EXCLUDE" "DIRS;LINKS" ${ARGN})
  horaxis_sources(srcs ${L_DIRS})
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  set(cpp ${srcs})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${L_LINKS})
    if(Qt6::Widgets IN_LIST L_LINKS)
      horaxis_precompile(${name} GUI)
      # In the sanitizer trees the widget layers are not optimised: -O1 more than doubled their
      # compile time (the optimiser and the code generator), the sanitizers report the same
      # faults, and the fuzzers, whose executions per second it serves, reach none of them.
      if(HORAXIS_SANITIZE OR HORAXIS_FUZZ)
        target_compile_options(${name} PRIVATE -O0)
      endif()
    else()
      horaxis_precompile(${name})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${L_LINKS})
  endif()
endfunction()
