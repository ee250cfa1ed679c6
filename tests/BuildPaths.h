// The folders this build was configured with: the sources and the build folder, for the tests
// that read files of the tree or start the game. The paths live in one generated unit
// (BuildPaths.cpp in the build folder), so a test that uses them compiles to the same text in
// any clone and the compiler cache serves it to a clone in another folder.
#pragma once

namespace build_paths {
const char* source_dir();
const char* build_dir();
}  // namespace build_paths

#define GAME_SOURCE_DIR (::build_paths::source_dir())
#define GAME_BUILD_DIR (::build_paths::build_dir())
