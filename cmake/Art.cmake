# The pictures drawn at build time: tools/icon_sheets.py turns the asset manifest, the
# icon collection and the emoji set (tools/art, installed by tools/setup.sh) into the
# sheets, their definitions and their part of the credits, and tools/card_pictures.py
# draws the playing cards, all in the built data folder the game reads beside data/.
# Each runs again only when its inputs change, beside compilation: what reads the
# pictures waits for them at its link (GAME_GENERATED_DATA, applied at the end of the
# top-level CMakeLists.txt), never its compiling. Without the collections or the
# rasteriser the game draws placeholder tiles.
set(ART_MANIFEST ${CMAKE_SOURCE_DIR}/data/asset_manifest.json)
set(ART_ICONS ${CMAKE_SOURCE_DIR}/tools/art/node_modules/@iconify-json/game-icons)
set(ART_EMOJI ${CMAKE_SOURCE_DIR}/tools/art/node_modules/@iconify-json/fluent-emoji-flat)
find_program(RSVG_CONVERT rsvg-convert)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_MANIFEST})

# One output per sheet drawn from glyphs, so a sheet deleted by hand is drawn again.
file(READ ${ART_MANIFEST} art_manifest_text)
string(JSON art_sheet_count LENGTH "${art_manifest_text}" 图集)
set(art_credits ${GAME_BUILT_DATA_DIR}/credits/icons.md)
set(art_outputs ${GAME_BUILT_DATA_DIR}/gfx/sheets.json ${art_credits})
math(EXPR art_last "${art_sheet_count} - 1")
foreach(i RANGE ${art_last})
  string(JSON sheet MEMBER "${art_manifest_text}" 图集 ${i})
  string(JSON made ERROR_VARIABLE no_way GET "${art_manifest_text}" 图集 ${sheet} 制法)
  if(made STREQUAL "图标")
    list(APPEND art_outputs ${GAME_BUILT_DATA_DIR}/gfx/${sheet}.png)
  endif()
endforeach()

# The playing cards: four suits of thirteen and the back.
set(card_outputs ${GAME_BUILT_DATA_DIR}/gfx/card/null.png)
foreach(suit RH RB BP BS)
  foreach(rank RANGE 1 13)
    list(APPEND card_outputs ${GAME_BUILT_DATA_DIR}/gfx/card/${suit}_${rank}.png)
  endforeach()
endforeach()

set(art_command ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py --manifest ${ART_MANIFEST}
  --package ${ART_ICONS} --emoji ${ART_EMOJI} --out ${GAME_BUILT_DATA_DIR})
set(art_made)
if(RSVG_CONVERT AND GAME_PYTHON)
  add_custom_command(OUTPUT ${card_outputs}
    COMMAND ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/card_pictures.py --out ${GAME_BUILT_DATA_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/card_pictures.py
    COMMENT "Drawing the playing cards"
    VERBATIM)
  list(APPEND art_made ${card_outputs})
  if(EXISTS ${ART_ICONS}/icons.json AND EXISTS ${ART_EMOJI}/icons.json)
    add_custom_command(OUTPUT ${art_outputs}
      COMMAND ${art_command}
      DEPENDS ${ART_MANIFEST} ${ART_ICONS}/icons.json ${ART_ICONS}/info.json ${ART_ICONS}/package.json
              ${ART_EMOJI}/icons.json ${ART_EMOJI}/info.json ${ART_EMOJI}/package.json
              ${CMAKE_SOURCE_DIR}/tools/art/package-lock.json ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py
      COMMENT "Drawing the icon sheets"
      VERBATIM)
    list(APPEND art_made ${art_outputs})
    set_property(GLOBAL APPEND PROPERTY GAME_CREDIT_PARTS ${art_credits})
    # One picture per sheet with every frame's number and caption, for looking the art over.
    add_custom_target(art_overview
      COMMAND ${art_command} --overview ${CMAKE_BINARY_DIR}/art_overview
      DEPENDS ${art_outputs} VERBATIM)
  else()
    message(NOTICE "-- Pictures: the icon collections are missing (tools/setup.sh installs them); "
                   "the game draws placeholder tiles for the icons, the emotion marks and the portraits.")
  endif()
else()
  message(NOTICE "-- Pictures: rsvg-convert is missing (tools/setup.sh installs librsvg2-bin); "
                 "the game draws placeholder tiles for every generated picture.")
endif()
add_custom_target(art ALL DEPENDS ${art_made})
set_property(GLOBAL APPEND PROPERTY GAME_GENERATED_DATA ${art_made})
