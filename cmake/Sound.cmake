# Renders the scores (*.abc) and sox recipes (*.sox) under SOURCE_DIR into OGG clips under OUTPUT_DIR, keeping
# their folders: SOURCE_DIR/ui/Click.sox becomes OUTPUT_DIR/ui/Click.ogg. One command a clip, so the build runs
# them in parallel and redoes only what changed. TARGET builds them all, as part of the default build.
set(LADLE_BUILD_CLIP "${CMAKE_CURRENT_LIST_DIR}/../tools/sound/build-clip.sh")
cmake_path(NORMAL_PATH LADLE_BUILD_CLIP)

function(ladle_add_sound_clips TARGET SOURCE_DIR OUTPUT_DIR)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.abc" "${SOURCE_DIR}/*.sox")
  list(SORT sources)

  set(clips "")
  set(stems "")
  foreach(source IN LISTS sources)
    string(REGEX REPLACE "\\.[^./]+$" "" stem "${source}")
    if(stem IN_LIST stems)
      message(FATAL_ERROR "${SOURCE_DIR}/${stem}: a clip has both a score and a recipe; keep one")
    endif()
    list(APPEND stems "${stem}")
    set(clip "${OUTPUT_DIR}/${stem}.ogg")
    add_custom_command(
      OUTPUT "${clip}"
      COMMAND "${LADLE_BUILD_CLIP}" "${SOURCE_DIR}/${source}" "${clip}"
      DEPENDS "${SOURCE_DIR}/${source}" "${LADLE_BUILD_CLIP}"
      COMMENT "Sound ${stem}"
      VERBATIM)
    list(APPEND clips "${clip}")
  endforeach()

  add_custom_target(${TARGET} ALL DEPENDS ${clips})
endfunction()
