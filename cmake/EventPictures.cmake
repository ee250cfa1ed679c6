# The event pictures (gfx/event_pic/N.jpg, shown on place pages, in event windows and in
# narration): tools/event_scenes.py draws one scene per row of tools/art/event_scenes.txt
# from the icon collection's glyphs, into the built data folder with its credits part. It runs
# beside compilation (nothing compiled waits for it) and again only when the choices, the
# manifest's list of pictures, the collection or the tool change. Without the collection, the
# rasteriser or Python's imaging packages the game shows placeholder tiles for them.
set(EVENT_SCENES ${CMAKE_SOURCE_DIR}/tools/art/event_scenes.txt)
set(EVENT_SCENES_TOOL ${CMAKE_SOURCE_DIR}/tools/event_scenes.py)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${EVENT_SCENES})

# One output per picture the choices draw, so a picture deleted by hand is drawn again.
set(event_credits ${GAME_BUILT_DATA_DIR}/credits/event_pictures.md)
set(event_outputs ${event_credits})
file(STRINGS ${EVENT_SCENES} event_rows REGEX "^[0-9]+ ")
foreach(row ${event_rows})
  string(REGEX MATCH "^[0-9]+" n "${row}")
  list(APPEND event_outputs ${GAME_BUILT_DATA_DIR}/gfx/event_pic/${n}.jpg)
endforeach()

# event_have_imaging: Python's imaging packages are there (cmake/Art.cmake).
set(GAME_EVENT_PICTURES_MADE 0)  # for the test of the manifest's rows, as in cmake/Art.cmake
set(event_command ${GAME_PYTHON} ${EVENT_SCENES_TOOL} --choices ${EVENT_SCENES} --manifest ${ART_MANIFEST}
  --package ${ART_ICONS} --authors ${ART_AUTHORS} --out ${GAME_BUILT_DATA_DIR})
if(EXISTS ${ART_ICONS}/icons.json AND RSVG_CONVERT AND GAME_PYTHON AND event_have_imaging EQUAL 0)
  add_custom_command(OUTPUT ${event_outputs}
    COMMAND ${event_command}
    DEPENDS ${EVENT_SCENES} ${EVENT_SCENES_TOOL} ${ART_MANIFEST} ${ART_AUTHORS} ${ART_ICONS}/icons.json
            ${ART_ICONS}/info.json ${ART_ICONS}/package.json ${CMAKE_SOURCE_DIR}/tools/art/package-lock.json
            ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py
    COMMENT "Drawing the event pictures"
    VERBATIM)
  add_custom_target(event_pictures ALL DEPENDS ${event_outputs})
  set(GAME_EVENT_PICTURES_MADE 1)
  set_property(GLOBAL APPEND PROPERTY GAME_CREDIT_PARTS ${event_credits})
  set_property(GLOBAL APPEND PROPERTY GAME_GENERATED_DATA ${event_outputs})
  # Every event picture numbered and captioned on one sheet, for looking them over.
  add_custom_target(event_pictures_overview
    COMMAND ${event_command} --overview ${CMAKE_BINARY_DIR}/art_overview
    DEPENDS event_pictures VERBATIM)
  if(TARGET art_overview)
    add_dependencies(art_overview event_pictures_overview)
  endif()
else()
  message(NOTICE "-- Event pictures: the icon collection, rsvg-convert or python3-pil/python3-numpy is missing "
                 "(tools/setup.sh installs them); the game shows placeholder tiles for them.")
  add_custom_target(event_pictures)
endif()
# A choices file naming a glyph the collection lacks or one with no author row, a picture with
# no row or a row with no picture stops the build, naming the row. The refusals need only Python and the collection.
if(GAME_PYTHON AND EXISTS ${ART_ICONS}/icons.json)
  add_test(NAME event_scenes_refusals COMMAND ${GAME_PYTHON} ${EVENT_SCENES_TOOL} --self-test --package ${ART_ICONS}
           --authors ${ART_AUTHORS})
  set_tests_properties(event_scenes_refusals PROPERTIES LABELS "tools")
endif()
