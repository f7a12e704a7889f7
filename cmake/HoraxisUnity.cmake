# The units compiled alone in a unity build: each defines, at file scope (anonymous namespace,
# static, constexpr), a name that another unit of the same target defines too, which one
# batch cannot hold twice. A unity build that fails with "redefinition of" names the unit
# to add here (or rename the helper).
set(HORAXIS_UNITES_SEPAREES
  src/classes/modele/ActionAssistant.cpp
  src/classes/modele/TListeNouvellesActionsDisponibles.cpp
  src/classes/parametres/ParametresApplicationBilanInternat.cpp
  src/classes/parametres/ParametresApplicationDemarrage.cpp
  src/classes/parametres/ParametresApplicationDetailActiviteAED.cpp
  src/classes/parametres/ParametresApplicationExportationListePostes.cpp
  src/classes/parametres/ParametresApplicationExportationPlanning.cpp
  src/classes/parametres/ParametresApplicationFichePoste.cpp
  src/classes/parametres/ParametresApplicationPlanningHebdomadaire.cpp
  src/classes/parametres/ParametresApplicationRapportActivite.cpp
  src/classes/parametres/ParametresApplicationSemainier.cpp
  src/classes/parametres/ParametresApplicationSortie.cpp
  src/classes/parametres/ParametresApplicationTableauDeBordAED.cpp
  src/classes/parametres/ParametresApplicationTableauDeBordPostes.cpp
  src/application/MiseAJourProgramme.cpp
  src/exports/FeuilleFichePoste.cpp
  src/exports/PlanningToPDF.cpp
  src/exports/RapportActivite.cpp
  src/forms/Ecran10CreerEquipe.cpp
  src/forms/Ecran11CreerModifierPoste.cpp
  src/forms/Ecran15DetailActiviteSurveillant.cpp
  src/forms/Ecran25ImporterBarrettesDansSemainier.cpp
  src/forms/Ecran31RaccourcisClavier.cpp
  src/forms/Ecran40CalculateurReserveHoraire.cpp
  src/forms/Ecran47CreerRapportActivite.cpp
  src/forms/Frame02CalendrierScolaire.cpp
  src/forms/Frame08ChoisirPoste.cpp
  src/forms/Frame09ChoisirAED.cpp
  src/forms/Frame15ParametresPlanningHebdomadaire.cpp
  src/forms/Frame17ParametresTableauDeBordAED.cpp
  src/forms/Frame20ParametresAutres.cpp
  src/forms/ModeleGrilleAED.cpp
  src/planner/semainier/ActionsSemainier.cpp
  src/planner/base/GlyphesPlanner.cpp
  src/planner/base/MenusPlannerRacine.cpp
  src/planner/base/MenusPlannerRacineSuppression.cpp
  src/planner/planning/MenusPlanningHebdomadaire.cpp
  src/planner/base/ModeleResumeServicesAED.cpp
  src/planner/planning/PlannerPlanningHebdomadaire.cpp
  src/planner/base/PlannerRacine.cpp
  src/planner/semainier/PlannerSemainier.cpp
  src/planner/semainier/PlannerSemainierEdition.cpp
  src/planner/semainier/ReglesSemainier.cpp
  tests/model/CalendriersIntegresTest.cpp
  tests/model/EquipeTest.cpp
  tests/model/IntervallesHorairesTest.cpp
  tests/model/ListeBarrettesTest.cpp
  tests/model/PlanningHebdomadaireTest.cpp
  tests/model/PostesTest.cpp
  tests/model/SemainierTest.cpp
  tests/model/SurveillantContratTest.cpp
  tests/model/TempsDeTravailTest.cpp
  tests/model/UtilisateursActionsTest.cpp
  tests/services/DonneesProgrammeTest.cpp
  tests/services/ParametresApplicationTest.cpp
  tests/services/RoutinesWebTest.cpp
  tests/services/SauvegardesInterrompuesTest.cpp
  tests/ui/CapturesAutourDesDonneesTest.cpp
  tests/ui/CapturesEcranTest.cpp
  tests/ui/ClasseurPdfTest.cpp
  tests/ui/CommandesPlannerTest.cpp
  tests/ui/Ecran24ParametresApplicationTest.cpp
  tests/ui/FrameResumeServicesAEDTest.cpp
  tests/ui/GestionPlanningsTest.cpp
  tests/ui/PanneauSemainierTest.cpp
  tests/ui/PlannerRacineTest.cpp
  tests/ui/PlannerSemainierTest.cpp
  tests/ui/PlanningToPDFDessinTest.cpp
  tests/ui/PlanningToPDFTest.cpp
  tests/ui/ProgressBarMaisonTest.cpp
  tests/ui/ReglesSemainierTest.cpp
  tests/ui/TableauxDeBordTest.cpp
  tests/zk/FichierAtomiqueTest.cpp
  tests/zk/NuancierTest.cpp
  tests/zk/ReadWriteObjectTest.cpp
  tests/zk/RoutinesInternetTest.cpp
  tests/zk/StreamTest.cpp
)

function(horaxis_unites_separees)
  list(TRANSFORM HORAXIS_UNITES_SEPAREES PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE fichiers)
  set(dossiers ${PROJECT_SOURCE_DIR}/zk ${PROJECT_SOURCE_DIR}/src)
  if(HORAXIS_TESTS)
    list(APPEND dossiers ${PROJECT_SOURCE_DIR}/tests)
  endif()
  set_source_files_properties(${fichiers} DIRECTORY ${dossiers} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

# Every target of the folder and of those below it.
function(horaxis_cibles out dossier)
  get_property(cibles DIRECTORY ${dossier} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(sous_dossiers DIRECTORY ${dossier} PROPERTY SUBDIRECTORIES)
  foreach(sous IN LISTS sous_dossiers)
    horaxis_cibles(autres ${sous})
    list(APPEND cibles ${autres})
  endforeach()
  set(${out} ${cibles} PARENT_SCOPE)
endfunction()

# The batches themselves, written by us rather than by CMake: CMake's batches name every source by its
# absolute path, so that a clone in another folder missed the compiler cache for every batch.
# Ours include each source by its path relative to the batch, the same in every clone. A target
# whose UNITY_BUILD is on gets them, CMAKE_UNITY_BUILD_BATCH_SIZE sources of the project's tree
# a batch, in the target's order; a source marked SKIP_UNITY_BUILD_INCLUSION, or generated,
# stays alone. With HORAXIS_SOURCES_SEULES, the program's own targets (zk/, src/) get none; in
# the tree that only analyses them (HORAXIS_ANALYSE_SEULE, scripts/check-seuls), their units
# that stay alone in every batched build are not compiled at all: the batched tree of
# scripts/test compiles each of them alone already, with its code, and without the target's
# precompiled header, so with nothing before it.
#   horaxis_lots()
function(horaxis_lots)
  horaxis_cibles(cibles ${PROJECT_SOURCE_DIR})
  set(dossier_lots ${CMAKE_BINARY_DIR}/lots)
  set(racine_zk ${PROJECT_SOURCE_DIR}/zk)
  set(racine_src ${PROJECT_SOURCE_DIR}/src)
  foreach(cible IN LISTS cibles)
    get_target_property(en_lots ${cible} UNITY_BUILD)
    if(NOT en_lots)
      continue()
    endif()
    set_target_properties(${cible} PROPERTIES UNITY_BUILD OFF)
    get_target_property(dossier ${cible} SOURCE_DIR)
    cmake_path(IS_PREFIX racine_zk ${dossier} NORMALIZE dans_zk)
    cmake_path(IS_PREFIX racine_src ${dossier} NORMALIZE dans_src)
    if(HORAXIS_SOURCES_SEULES)
      if(dans_zk OR dans_src)
        if(HORAXIS_ANALYSE_SEULE)
          horaxis_ecarte_seules(${cible} ${dossier})
        endif()
        continue()
      endif()
    endif()
    get_target_property(sources ${cible} SOURCES)
    set(membres)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
        continue()
      endif()
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dossier}/${source})
      endif()
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE dans_le_projet)
      get_source_file_property(seule ${source} DIRECTORY ${dossier} SKIP_UNITY_BUILD_INCLUSION)
      if(dans_le_projet AND NOT seule)
        list(APPEND membres ${source})
      elseif(seule AND (dans_zk OR dans_src) AND (HORAXIS_SANITIZE OR HORAXIS_FUZZ))
        # The sanitizer tree compiles it alone with nothing before it, not even the target's
        # precompiled header: scripts/check-seuls leaves it to that tree.
        set_source_files_properties(${source} DIRECTORY ${dossier} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endforeach()
    list(LENGTH membres nombre)
    if(nombre LESS 2)
      continue()
    endif()
    set_source_files_properties(${membres} DIRECTORY ${dossier} PROPERTIES HEADER_FILE_ONLY ON)
    set(lot 0)
    set(texte)
    set(dans_le_lot 0)
    foreach(membre IN LISTS membres)
      file(RELATIVE_PATH chemin ${dossier_lots} ${membre})
      string(APPEND texte "#include \"${chemin}\"\n")
      math(EXPR dans_le_lot "${dans_le_lot} + 1")
      if(dans_le_lot EQUAL CMAKE_UNITY_BUILD_BATCH_SIZE)
        horaxis_ecrit_lot(${cible} ${lot} "${texte}")
        math(EXPR lot "${lot} + 1")
        set(texte)
        set(dans_le_lot 0)
      endif()
    endforeach()
    if(dans_le_lot GREATER 0)
      horaxis_ecrit_lot(${cible} ${lot} "${texte}")
    endif()
  endforeach()
endfunction()

# One batch of a target, rewritten only when its text changes.
function(horaxis_ecrit_lot cible lot texte)
  set(fichier ${CMAKE_BINARY_DIR}/lots/${cible}_${lot}.cpp)
  file(CONFIGURE OUTPUT ${fichier} CONTENT "${texte}" @ONLY)
  target_sources(${cible} PRIVATE ${fichier})
endfunction()

# The sources of a target that a batched build compiles alone (SKIP_UNITY_BUILD_INCLUSION), left
# out of this tree's compilation.
function(horaxis_ecarte_seules cible dossier)
  get_target_property(sources ${cible} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "\\$<")
      continue()
    endif()
    get_source_file_property(seule ${source} DIRECTORY ${dossier} SKIP_UNITY_BUILD_INCLUSION)
    if(seule)
      set_source_files_properties(${source} DIRECTORY ${dossier} PROPERTIES HEADER_FILE_ONLY ON)
    endif()
  endforeach()
endfunction()
