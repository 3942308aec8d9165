# Tables that follow from something shorter are made at build time into build/assets/Table: for now the
# resource list, from the asset tree (tools/tables/make-resources.py). TARGET makes them, as part of the default
# build; whatever reads the tables (the game, the tests) depends on it.
set(LADLE_MAKE_RESOURCES "${CMAKE_CURRENT_LIST_DIR}/../tools/tables/make-resources.py")
cmake_path(NORMAL_PATH LADLE_MAKE_RESOURCES)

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
  add_custom_target(${TARGET} ALL DEPENDS "${table}")
endfunction()
