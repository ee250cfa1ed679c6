// Assets: the game's pictures, by path under data/ or by sheet name and frame
// number (portraits, emblems, skill icons). A path is looked up in data/ and
// then in the built data folder, where the build draws the icon sheets from
// the asset manifest (data/asset_manifest.json, tools/icon_sheets.py).
// A missing file, sheet or frame gives a placeholder instead of failing: a tile
// tinted by a hash of the name, showing the manifest row's caption where it has
// one, else the frame number or the name's first character, so every screen
// stays readable. A sheet that is missing logs one line. A picture is decoded
// only when it is first drawn, straight into the renderer's upload, and no
// pixel copy stays beside it; a sheet frame is the sheet's texture and the
// frame's rectangle. Pictures and frames are cached; the big pictures shown one
// at a time (held()) live only while something holds them. Reach it as
// `eng::Assets->texture("gfx/x.png")` (a Service, fresh in every test).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Math.h"
#include "engine/Service.h"
#include "engine/Texture.h"

namespace eng {

// How a sheet picture is cut: frames of frame_w x frame_h, row by row.
struct SheetDef {
    std::string path;          // under data/; may be missing (placeholders then)
    int frame_w = 64, frame_h = 64;
    int columns = 0;           // 0: as many as the picture is wide
    // The frame number each cell holds, in cell order; empty: cell n holds frame n.
    // A frame not listed is a placeholder.
    std::vector<int> frames;
};

class AssetLibrary {
public:
    AssetLibrary();

    // A picture by path ("gfx/hero.png", with or without ".png", or absolute).
    TextureRef texture(const std::string& path);
    // The same picture, kept only while something holds it: the last holder letting
    // go frees its pixels and its upload. For pictures too big to keep them all.
    TextureRef held(const std::string& path);
    // How many held pictures something still holds.
    int held_in_use() const;
    // Frame `n` of a named sheet (or a sheet picture's path).
    TextureRef frame(const std::string& sheet, int n);
    bool has_file(const std::string& path) const;

    // Sheets known by name; gfx/sheets.json of data/ and of the built data folder
    // (where present) are read on first use, data/'s first.
    void define_sheet(const std::string& name, SheetDef def);
    const SheetDef* sheet(const std::string& name);

    // The caption the asset manifest gives a sheet frame or a path ("" without one).
    std::string caption(const std::string& sheet, int n);
    std::string caption(const std::string& path);

    // The placeholder tile for a name, with `label` written on it.
    static Image placeholder_image(const std::string& name, const std::string& label, int w = 64, int h = 64);
    // The tint a name's placeholder gets.
    static Color placeholder_color(const std::string& name);
    // True when the texture is a stand-in for missing art.
    static bool is_placeholder(const TextureRef& t) { return t && t->name().rfind("placeholder:", 0) == 0; }

private:
    std::string resolve(const std::string& path) const;
    TextureRef make_texture(const std::string& path);
    void load_sheet_table();
    void read_sheet_file(const std::string& file);
    // Logs, once per sheet, that a sheet's picture is missing.
    void report_missing_sheet(const std::string& name, const std::string& why);
    std::unordered_map<std::string, TextureRef> textures_;
    std::unordered_map<std::string, TextureRef> frames_;
    std::unordered_map<std::string, std::weak_ptr<Texture>> held_;
    std::unordered_map<std::string, SheetDef> sheets_;
    std::unordered_set<std::string> reported_;
    bool sheet_table_read_ = false;
};

inline Service<AssetLibrary> Assets;

}  // namespace eng
