// Files: the per-user data folder (SDL_GetPrefPath, overridable for tests),
// the packaged data folder, and reading and writing text. Writes are atomic:
// a temporary file in the same folder, flushed, renamed over the old one.
// Also lists folders for the in-game file list and knows the downloads folder.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Files {
public:
    // The packaged data/ folder (the source tree's in development).
    static std::string data_dir();
    static std::string data_path(const std::string& rel) { return data_dir() + "/" + rel; }
    // The data the build makes beside it (the icon sheets, their definitions, the credits):
    // GAME_BUILT_DATA_DIR, else the build folder's data/.
    static std::string built_data_dir();
    static std::string built_data_path(const std::string& rel) { return built_data_dir() + "/" + rel; }
    // The per-user folder; tests point it at a temporary folder.
    static std::string user_dir();
    static std::string user_path(const std::string& rel) { return user_dir() + "/" + rel; }
    static void set_user_dir(std::string dir);
    static void set_data_dir(std::string dir);
    static void set_built_data_dir(std::string dir);

    static std::optional<std::string> read_text(const std::string& path);
    // The one durable write: a temporary file beside the target (".tmp", never taken
    // for the file itself), written in 4 KiB chunks (retrying when interrupted),
    // flushed to disk, renamed over the old file, then the folder flushed, so a crash
    // at any moment leaves the old file or the new one. False (logged, the old file
    // whole) when a step failed.
    static bool write_atomic(const std::string& path, const std::string& text);
    // The last step of write_atomic on its own: renames a file written beside `path`
    // over it and flushes the folder (false, logged and `from` removed, when the
    // rename failed). For writes that stage a file and put it in place later.
    static bool move_into_place(const std::string& from, const std::string& path);
    // Called before every step of a write with a running step number; tests use it
    // to stop a child process at a chosen point. Empty in the game.
    static std::function<void(int)>& write_probe();
    static bool exists(const std::string& path);
    static bool make_dirs(const std::string& path);
    static bool remove(const std::string& path);

    struct Entry {
        std::string name;
        bool is_dir = false;
    };
    struct Listing {
        std::vector<Entry> entries;  // sorted by name; hidden (dot) entries left out
        bool ok = false;
        std::string error;           // why the folder could not be read
    };
    static Listing list_dir(const std::string& path);

    // The user's downloads folder (XDG user-dirs, else ~/Downloads); tests override it.
    static std::string downloads_dir();
    static void set_downloads_dir(std::string dir);

    // Storage permission: desktops have no such gate, so it is always granted.
    static bool has_storage_permission() { return true; }
    static bool request_storage_permission() { return true; }
};

}  // namespace eng
