# The sounds made at build time, from tools/sound. The effects: render_effects.mjs renders the
# recipes of effects.json with the synthesisers jsfxr and ZzFX (pinned in tools/sound/package-lock.json,
# installed into tools/sound/node_modules by tools/setup.sh). The music: make_music.py writes each
# track's note data (tools/sound/music/*.song) as MIDI, FluidSynth renders it with the MuseScore
# General soundfont and oggenc encodes it. Everything goes to the built data folder, where Audio
# finds it. Each kind is made again only when its own inputs change, and no compile step waits for
# it: the game and the sound test take the files at link time. A kind whose tools are missing is
# left out, and the game plays without it. The credits take each kind's part
# (credits-effects.md, credits-music.md) only when that kind is made.
set(SOUND_TOOLS ${CMAKE_SOURCE_DIR}/tools/sound)
set(SOUND_MODULES ${SOUND_TOOLS}/node_modules)
set(SOUND_MANIFEST ${CMAKE_SOURCE_DIR}/data/asset_manifest.json)
# Debian's musescore-general-soundfont-small installs this file (MIT); the name
# MuseScore_General.sf3 beside it is only an alternatives link that may point elsewhere.
set(SOUND_FONT /usr/share/sounds/sf3/MuseScore_General_Lite.sf3)
find_program(GAME_NODE NAMES node nodejs)
# The music maker runs the programs found here, never its own search. One found by an earlier
# configure and since removed is looked for again, so the music is left out rather than
# failing halfway through a build.
foreach(tool FLUIDSYNTH OGGENC)
  if(${tool} AND NOT EXISTS "${${tool}}")
    unset(${tool} CACHE)
  endif()
endforeach()
find_program(FLUIDSYNTH fluidsynth)
find_program(OGGENC oggenc)

set(GAME_SOUND_FILES)  # every sound the build makes
set(GAME_SOUND_EFFECTS_MADE 0)
set(GAME_MUSIC_MADE 0)
set(sound_missing)

# The effects: one file for each .wav row of the manifest's sounds.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SOUND_MANIFEST})
file(READ ${SOUND_MANIFEST} sound_manifest_text)
string(JSON sound_count LENGTH "${sound_manifest_text}" 声音)
math(EXPR sound_last "${sound_count} - 1")
set(effect_outputs)
foreach(i RANGE ${sound_last})
  string(JSON p GET "${sound_manifest_text}" 声音 ${i} 路径)
  if(p MATCHES "\\.wav$")
    list(APPEND effect_outputs ${GAME_BUILT_DATA_DIR}/${p})
  endif()
endforeach()
if(GAME_NODE AND EXISTS ${SOUND_MODULES}/jsfxr/package.json AND EXISTS ${SOUND_MODULES}/zzfx/package.json)
  add_custom_command(OUTPUT ${effect_outputs}
    COMMAND ${GAME_NODE} ${SOUND_TOOLS}/render_effects.mjs --recipes ${SOUND_TOOLS}/effects.json
            --manifest ${SOUND_MANIFEST} --out ${GAME_BUILT_DATA_DIR}
    DEPENDS ${SOUND_TOOLS}/effects.json ${SOUND_TOOLS}/render_effects.mjs ${SOUND_TOOLS}/package-lock.json
            ${SOUND_MODULES}/jsfxr/package.json ${SOUND_MODULES}/zzfx/package.json ${SOUND_MANIFEST}
    COMMENT "Rendering the sound effects"
    VERBATIM)
  list(APPEND GAME_SOUND_FILES ${effect_outputs})
  set(GAME_SOUND_EFFECTS_MADE 1)
  set_property(GLOBAL APPEND PROPERTY GAME_CREDIT_PARTS ${SOUND_TOOLS}/credits-effects.md)
else()
  list(APPEND sound_missing "node or the synthesisers (tools/sound/node_modules)")
endif()

# The music: one track for each song file, written where its `path` line says.
file(GLOB sound_songs CONFIGURE_DEPENDS ${SOUND_TOOLS}/music/*.song)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sound_songs})
if(GAME_PYTHON AND FLUIDSYNTH AND OGGENC AND EXISTS ${SOUND_FONT})
  foreach(song ${sound_songs})
    file(STRINGS ${song} song_path REGEX "^path[ \t]")
    string(REGEX REPLACE "^path[ \t]+([^ \t]+).*" "\\1" song_path "${song_path}")
    set(out ${GAME_BUILT_DATA_DIR}/${song_path})
    add_custom_command(OUTPUT ${out}
      COMMAND ${GAME_PYTHON} ${SOUND_TOOLS}/make_music.py ${song} --soundfont ${SOUND_FONT} --out ${out}
              --fluidsynth ${FLUIDSYNTH} --oggenc ${OGGENC}
      DEPENDS ${song} ${SOUND_TOOLS}/make_music.py ${SOUND_FONT}
      COMMENT "Rendering the music ${song_path}"
      VERBATIM)
    list(APPEND GAME_SOUND_FILES ${out})
  endforeach()
  set(GAME_MUSIC_MADE 1)
  set_property(GLOBAL APPEND PROPERTY GAME_CREDIT_PARTS ${SOUND_TOOLS}/credits-music.md)
else()
  list(APPEND sound_missing "fluidsynth, oggenc or the soundfont ${SOUND_FONT}")
endif()

# The music maker's refusals on small songs, and the order a strum's strings sound in.
if(GAME_PYTHON)
  add_test(NAME music_refusals COMMAND ${GAME_PYTHON} ${SOUND_TOOLS}/make_music.py --self-test)
  set_tests_properties(music_refusals PROPERTIES LABELS tools)
endif()

add_custom_target(sound ALL DEPENDS ${GAME_SOUND_FILES})
set_property(GLOBAL APPEND PROPERTY GAME_GENERATED_DATA ${GAME_SOUND_FILES})
if(sound_missing)
  list(JOIN sound_missing " and " what)
  message(NOTICE "Sound: ${what} missing (tools/setup.sh installs them): the game plays without those sounds.")
endif()
