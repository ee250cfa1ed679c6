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
# The author and licence of every icon of the collection, which its npm set does not carry.
set(ART_AUTHORS ${CMAKE_SOURCE_DIR}/tools/art/icon_authors.tsv)
find_program(RSVG_CONVERT rsvg-convert)
# Python's imaging packages, which the event pictures need (cmake/EventPictures.cmake): where
# they are, the credits' list of authors counts the event pictures' glyphs too.
set(event_have_imaging 1)
if(GAME_PYTHON)
  execute_process(COMMAND ${GAME_PYTHON} -c "import PIL, numpy" RESULT_VARIABLE event_have_imaging
                  OUTPUT_QUIET ERROR_QUIET)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ART_MANIFEST})

# One output per file tools/icon_sheets.py writes, so a file deleted by hand is drawn again:
# each sheet with a frame drawn from a glyph (in its 文件, or gfx/<sheet>.png) and each single
# picture drawn from a glyph or an emoji. The rows are found by their text, as
# tools/make_asset_manifest.py writes them (a sheet row's 图集, 帧 and 制法 on lines of their
# own, a path row's 路径 and 制法): reading 1500 rows through string(JSON) would take
# configure many seconds.
file(READ ${ART_MANIFEST} art_manifest_text)
set(art_credits ${GAME_BUILT_DATA_DIR}/credits/icons.md)
set(art_outputs ${GAME_BUILT_DATA_DIR}/gfx/sheets.json ${art_credits})
string(REGEX MATCHALL "\"图集\": \"[^\"]+\",\n +\"帧\": [0-9]+,\n +\"制法\": \"(图标|表情)\"" art_rows
       "${art_manifest_text}")
set(art_sheets)
foreach(row ${art_rows})
  string(REGEX REPLACE "^\"图集\": \"([^\"]+)\".*" "\\1" sheet "${row}")
  list(APPEND art_sheets "${sheet}")
endforeach()
list(REMOVE_DUPLICATES art_sheets)
foreach(sheet ${art_sheets})
  string(JSON file ERROR_VARIABLE no_file GET "${art_manifest_text}" 图集 ${sheet} 文件)
  if(no_file)
    set(file gfx/${sheet}.png)
  endif()
  list(APPEND art_outputs ${GAME_BUILT_DATA_DIR}/${file})
endforeach()
string(REGEX MATCHALL "\"路径\": \"[^\"]+\",\n +\"制法\": \"(图标|表情)\"" art_rows "${art_manifest_text}")
foreach(row ${art_rows})
  string(REGEX REPLACE "^\"路径\": \"([^\"]+)\".*" "\\1" path "${row}")
  list(APPEND art_outputs ${GAME_BUILT_DATA_DIR}/${path})
endforeach()

# The playing cards: four suits of thirteen and the back.
set(card_outputs ${GAME_BUILT_DATA_DIR}/gfx/card/null.png)
foreach(suit RH RB BP BS)
  foreach(rank RANGE 1 13)
    list(APPEND card_outputs ${GAME_BUILT_DATA_DIR}/gfx/card/${suit}_${rank}.png)
  endforeach()
endforeach()

set(art_command ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py --manifest ${ART_MANIFEST}
  --package ${ART_ICONS} --emoji ${ART_EMOJI} --authors ${ART_AUTHORS} --out ${GAME_BUILT_DATA_DIR})
set(art_scenes)
if(event_have_imaging EQUAL 0)
  set(art_scenes ${CMAKE_SOURCE_DIR}/tools/art/event_scenes.txt)
  list(APPEND art_command --scenes ${art_scenes})
endif()
set(art_made)
# What this build draws, for the test of the manifest's rows (tests/CMakeLists.txt): a kind it
# cannot draw here is named and passed over, except under CI.
set(GAME_CARDS_MADE 0)
set(GAME_ICON_SHEETS_MADE 0)
if(RSVG_CONVERT AND GAME_PYTHON)
  add_custom_command(OUTPUT ${card_outputs}
    COMMAND ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/card_pictures.py --out ${GAME_BUILT_DATA_DIR}
    DEPENDS ${CMAKE_SOURCE_DIR}/tools/card_pictures.py
    COMMENT "Drawing the playing cards"
    VERBATIM)
  list(APPEND art_made ${card_outputs})
  set(GAME_CARDS_MADE 1)
  if(EXISTS ${ART_ICONS}/icons.json AND EXISTS ${ART_EMOJI}/icons.json)
    add_custom_command(OUTPUT ${art_outputs}
      COMMAND ${art_command}
      DEPENDS ${ART_MANIFEST} ${ART_ICONS}/icons.json ${ART_ICONS}/info.json ${ART_ICONS}/package.json
              ${ART_EMOJI}/icons.json ${ART_EMOJI}/info.json ${ART_EMOJI}/package.json
              ${CMAKE_SOURCE_DIR}/tools/art/package-lock.json ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py
              ${ART_AUTHORS} ${art_scenes}
      COMMENT "Drawing the icon sheets"
      VERBATIM)
    list(APPEND art_made ${art_outputs})
    set(GAME_ICON_SHEETS_MADE 1)
    set_property(GLOBAL APPEND PROPERTY GAME_CREDIT_PARTS ${art_credits})
    # One picture per sheet with every frame's number and caption, for looking the art over,
    # composed from the built sheets (it draws nothing again).
    add_custom_target(art_overview
      COMMAND ${GAME_PYTHON} ${CMAKE_SOURCE_DIR}/tools/icon_sheets.py --manifest ${ART_MANIFEST}
              --out ${GAME_BUILT_DATA_DIR} --overview ${CMAKE_BINARY_DIR}/art_overview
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
