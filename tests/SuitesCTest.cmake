# Run by CTest before the tests (TEST_INCLUDE_FILES): one CTest test per GoogleTest suite of
# a test program, which runs the suite's tests in one process (--gtest_filter=Suite.*).
# One process per suite rather than per test: a process start under the sanitizers, the
# Qt application and a large fixture built once per suite cost more than most tests.
#
# A suite that takes minutes (PAR_TEST) is the exception: each of its tests is a CTest test of its
# own ("Suite.Test"), so that the cores share its tests rather than one core running it all while
# the other idles at the end; those start first (their COST), the short suites filling in after.
#
# Set by the including file: PROGRAMME (the test program), EXECUTEUR (the command that runs
# it, with the test environment), DOSSIER (the working folder), DELAI (each suite's time-out
# in seconds), AILLEURS (suites left to CTest tests of their own), PREALABLES (the fixtures each
# suite requires first), PAR_TEST (the suites run test by test).
if(NOT EXISTS "${PROGRAMME}")
  get_filename_component(nom "${PROGRAMME}" NAME)
  add_test("${nom}_NOT_BUILT" "${nom}_NOT_BUILT")
  return()
endif()

# The suites and their tests, listed again only when the program is newer than the list.
set(liste "${PROGRAMME}_suites_tests.txt")
if(NOT EXISTS "${liste}" OR NOT "${liste}" IS_NEWER_THAN "${PROGRAMME}")
  # A program slow to start on a loaded machine is no reason to lose its tests.
  execute_process(COMMAND ${EXECUTEUR} "${PROGRAMME}" --gtest_list_tests
                  WORKING_DIRECTORY "${DOSSIER}" OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                  RESULT_VARIABLE code TIMEOUT 600)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests: ${code}\n${sortie}\n${erreurs}")
  endif()
  # Suite lines start in the first column ("Suite." or "Instance/Suite.  # TypeParam ...");
  # test lines are indented ("  Test" or "  Test/0  # GetParam() = ..."). Each line of the list:
  # a suite, then its tests.
  string(REPLACE ";" "\\;" sortie "${sortie}")
  string(REPLACE "\n" ";" lignes "${sortie}")
  set(texte "")
  set(suite "")
  foreach(ligne IN LISTS lignes)
    if(ligne MATCHES "^([^ #][^ ]*)\\.")
      if(NOT suite STREQUAL "")
        string(APPEND texte "${suite}\n")
      endif()
      set(suite "${CMAKE_MATCH_1}")
    elseif(ligne MATCHES "^  ([^ #]+)" AND NOT suite STREQUAL "")
      string(APPEND suite " ${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(NOT suite STREQUAL "")
    string(APPEND texte "${suite}\n")
  endif()
  file(WRITE "${liste}" "${texte}")
endif()

file(STRINGS "${liste}" lignes ENCODING UTF-8)
set(vues "")
foreach(ligne IN LISTS lignes)
  string(REPLACE " " ";" tests "${ligne}")
  list(POP_FRONT tests suite)
  # CTest reads this file without the project's policies: no IN_LIST.
  list(FIND AILLEURS "${suite}" ailleurs)
  list(FIND vues "${suite}" vue)
  list(FIND PAR_TEST "${suite}" par_test)
  if(NOT ailleurs EQUAL -1 OR NOT vue EQUAL -1)
    continue()
  endif()
  list(APPEND vues "${suite}")
  if(par_test EQUAL -1)
    add_test("${suite}" ${EXECUTEUR} "${PROGRAMME}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${DOSSIER}" TIMEOUT "${DELAI}"
                        FIXTURES_REQUIRED "${PREALABLES}")
    continue()
  endif()
  foreach(test IN LISTS tests)
    if(test MATCHES "^DISABLED_")
      continue()
    endif()
    add_test("${suite}.${test}" ${EXECUTEUR} "${PROGRAMME}" "--gtest_filter=${suite}.${test}")
    set_tests_properties("${suite}.${test}" PROPERTIES WORKING_DIRECTORY "${DOSSIER}" TIMEOUT "${DELAI}"
                        FIXTURES_REQUIRED "${PREALABLES}" COST 1000)
  endforeach()
endforeach()
