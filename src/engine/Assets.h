// Assets: the game's pictures, by path under data/ or by sheet name and frame
// number (portraits, emblems, skill icons). No art ships yet, so a missing
// file or sheet gives a placeholder instead of failing: a tile tinted by a
// hash of the name, showing the frame number or the name's first character,
// so every screen stays readable. Everything is cached; reach it as
// `eng::Assets->texture("gfx/x.png")` (a Service, fresh in every test).
#pragma once

#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/Texture.h"

namespace eng {

// How a sheet picture is cut: frames of frame_w x frame_h, row by row.
struct SheetDef {
    std::string path;          // under data/; may be missing (placeholders then)
    int frame_w = 64, frame_h = 64;
    int columns = 0;           // 0: as many as the picture is wide
};

class AssetLibrary {
public:
    AssetLibrary();

    // A picture by path ("gfx/hero.png", with or without ".png", or absolute).
    TextureRef texture(const std::string& path);
    // Frame `n` of a named sheet (or a sheet picture's path).
    TextureRef frame(const std::string& sheet, int n);
    bool has_file(const std::string& path) const;

    // Sheets known by name; gfx/sheets.json (if packaged) is read on first use.
    void define_sheet(const std::string& name, SheetDef def);
    const SheetDef* sheet(const std::string& name);

    // The placeholder tile for a name, with `label` written on it.
    static Image placeholder_image(const std::string& name, const std::string& label, int w = 64, int h = 64);
    // The tint a name's placeholder gets.
    static Color placeholder_color(const std::string& name);
    // True when the texture is a stand-in for missing art.
    static bool is_placeholder(const TextureRef& t) { return t && t->name().rfind("placeholder:", 0) == 0; }

    // Loads a PNG (or anything SDL2_image reads); an empty image on failure.
    static Image load_image(const std::string& file);

private:
    std::string resolve(const std::string& path) const;
    void load_sheet_table();
    std::unordered_map<std::string, TextureRef> textures_;
    std::unordered_map<std::string, TextureRef> frames_;
    std::unordered_map<std::string, SheetDef> sheets_;
    bool sheet_table_read_ = false;
};

inline Service<AssetLibrary> Assets;

}  // namespace eng
