# The pictures drawn at build time: tools/icon_sheets.py turns the asset manifest and the
# icon collection (tools/art, installed by tools/setup.sh) into the sheets, their definitions
# and the credits, in the built data folder the game reads beside data/. It runs again only
# when the manifest, the collection or the tool changes. Without the collection or the
# rasteriser the game draws placeholder tiles.
set(ART_MANIFEST ${CMAKE_SOURCE_DIR}/data/asset_manifest.json)
set(ART_PACKAGE ${CMAKE_SOURCE_DIR}/tools/art/node_modules/@iconify-json/game-icons)
find_program(RSVG_CONVERT rsvg-convert)
find_program(GAME_PYTHON NAMES python3 HINTS /usr/bin)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_MANIFEST})

# One output per sheet the manifest names, so a sheet deleted by hand is drawn again.
file(READ ${ART_MANIFEST} art_manifest_text)
string(JSON art_sheet_count LENGTH "${art_manifest_text}" 图集)
set(art_outputs ${GAME_BUILT_DATA_DIR}/gfx/sheets.json ${GAME_BUILT_DATA_DIR}/CREDITS.md)
math(EXPR art_last "${art_sheet_count} - 1")
foreach(i RANGE ${art_last})
  string(JSON sheet MEMBER "${art_manifest_text}" 图集 ${i})
  list(APPEND art_outputs ${GAME_BUILT_DATA_DIR}/gfx/${sheet}.png)
endforeach()

set(art_command ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py --manifest ${ART_MANIFEST}
  --package ${ART_PACKAGE} --out ${GAME_BUILT_DATA_DIR})
if(EXISTS ${ART_PACKAGE}/icons.json AND RSVG_CONVERT AND GAME_PYTHON)
  add_custom_command(OUTPUT ${art_outputs}
    COMMAND ${art_command}
    DEPENDS ${ART_MANIFEST} ${ART_PACKAGE}/icons.json ${ART_PACKAGE}/info.json ${ART_PACKAGE}/package.json
            ${CMAKE_SOURCE_DIR}/tools/art/package-lock.json ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py
    COMMENT "Drawing the icon sheets"
    VERBATIM)
  add_custom_target(art ALL DEPENDS ${art_outputs})
  # One picture per sheet with every frame's number and caption, for looking the art over.
  add_custom_target(art_overview
    COMMAND ${art_command} --overview ${CMAKE_BINARY_DIR}/art_overview
    DEPENDS art VERBATIM)
else()
  message(WARNING "The icon collection or rsvg-convert is missing (tools/setup.sh installs them): "
                  "the game draws placeholder tiles.")
  add_custom_target(art)
endif()
