# Tables that follow from something shorter are made at build time into build/assets/Table: the resource list,
# from the asset tree (tools/tables/make-resources.py), and each restaurant's levels and customers, from its level
# recipe tools/tables/recipes/Levels_<n>.txt (tools/tables/make-levels.py). TARGET makes them, as part of the
# default build; whatever reads the tables (the game, the tests) depends on it.
set(LADLE_MAKE_RESOURCES "${CMAKE_CURRENT_LIST_DIR}/../tools/tables/make-resources.py")
cmake_path(NORMAL_PATH LADLE_MAKE_RESOURCES)
set(LADLE_MAKE_LEVELS "${CMAKE_CURRENT_LIST_DIR}/../tools/tables/make-levels.py")
cmake_path(NORMAL_PATH LADLE_MAKE_LEVELS)

function(ladle_add_generated_tables TARGET)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(assets "${CMAKE_SOURCE_DIR}/assets")
  set(table "${CMAKE_BINARY_DIR}/assets/Table/ResourcesData.json")

  file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
       "${assets}/art/*.svg" "${assets}/templates/*.xml" "${assets}/rigs/*.xml"
       "${assets}/sound/*.abc" "${assets}/sound/*.sox")
  list(SORT inputs)
  # The list of inputs is written only when it changes, so that adding or removing an asset remakes the table.
  string(JOIN "\n" listing ${inputs})
  set(listing_file "${CMAKE_BINARY_DIR}/tables/resource-inputs.txt")
  file(CONFIGURE OUTPUT "${listing_file}" CONTENT "${listing}\n" @ONLY)

  add_custom_command(
    OUTPUT "${table}"
    COMMAND Python3::Interpreter "${LADLE_MAKE_RESOURCES}" "${assets}" "${table}"
    DEPENDS ${inputs} "${listing_file}" "${LADLE_MAKE_RESOURCES}"
    COMMENT "Table ResourcesData"
    VERBATIM)

  # The level tables read the dishes and the upgrade rows, which price the targets and say what is open when.
  set(level_tables)
  file(GLOB recipes CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/tables/recipes/Levels_*.txt")
  foreach(recipe IN LISTS recipes)
    string(REGEX MATCH "Levels_([0-9]+)\\.txt$" _ "${recipe}")
    set(shop "${CMAKE_MATCH_1}")
    set(out "${CMAKE_BINARY_DIR}/assets/Table")
    set(made "${out}/Chapter_${shop}.json" "${out}/Mission_${shop}.json")
    add_custom_command(
      OUTPUT ${made}
      COMMAND Python3::Interpreter "${LADLE_MAKE_LEVELS}" "${recipe}" "${assets}/Table" "${out}"
      DEPENDS "${recipe}" "${assets}/Table/FoodData.json" "${assets}/Table/ShopUpgradeData.json" "${LADLE_MAKE_LEVELS}"
      COMMENT "Tables Chapter_${shop} and Mission_${shop}"
      VERBATIM)
    list(APPEND level_tables ${made})
  endforeach()
  add_custom_target(${TARGET} ALL DEPENDS "${table}" ${level_tables})
endfunction()
