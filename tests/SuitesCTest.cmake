# Run by CTest before the tests (TEST_INCLUDE_FILES): one CTest test per GoogleTest suite of
# a test program, which runs the suite's tests in one process (--gtest_filter=Suite.*).
# One process per suite rather than per test: a process start under the sanitizers, the
# Qt application and a large fixture built once per suite cost more than most tests.
#
# Set by the including file: PROGRAMME (the test program), EXECUTEUR (the command that runs
# it, with the test environment), DOSSIER (the working folder), DELAI (each suite's time-out
# in seconds), AILLEURS (suites left to CTest tests of their own), PREALABLES (the fixtures each
# suite requires first).
if(NOT EXISTS "${PROGRAMME}")
  get_filename_component(nom "${PROGRAMME}" NAME)
  add_test("${nom}_NOT_BUILT" "${nom}_NOT_BUILT")
  return()
endif()

# The suites, listed again only when the program is newer than the list.
set(liste "${PROGRAMME}_suites.txt")
if(NOT EXISTS "${liste}" OR NOT "${liste}" IS_NEWER_THAN "${PROGRAMME}")
  # A program slow to start on a loaded machine is no reason to lose its tests.
  execute_process(COMMAND ${EXECUTEUR} "${PROGRAMME}" --gtest_list_tests
                  WORKING_DIRECTORY "${DOSSIER}" OUTPUT_VARIABLE sortie ERROR_VARIABLE erreurs
                  RESULT_VARIABLE code TIMEOUT 600)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${PROGRAMME} --gtest_list_tests: ${code}\n${sortie}\n${erreurs}")
  endif()
  # Suite lines start in the first column ("Suite." or "Instance/Suite.  # TypeParam ...");
  # test lines are indented.
  string(REGEX MATCHALL "(^|\n)[^ \n][^ \n]*\\." lignes "${sortie}")
  set(suites "")
  foreach(ligne IN LISTS lignes)
    string(STRIP "${ligne}" suite)
    string(REGEX REPLACE "\\.$" "" suite "${suite}")
    list(APPEND suites "${suite}")
  endforeach()
  list(REMOVE_DUPLICATES suites)
  file(WRITE "${liste}" "${suites}")
endif()

file(READ "${liste}" suites)
if(AILLEURS)
  list(REMOVE_ITEM suites ${AILLEURS})
endif()
foreach(suite IN LISTS suites)
  add_test("${suite}" ${EXECUTEUR} "${PROGRAMME}" "--gtest_filter=${suite}.*")
  set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${DOSSIER}" TIMEOUT "${DELAI}"
                      FIXTURES_REQUIRED "${PREALABLES}")
endforeach()
