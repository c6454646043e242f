#pragma once
// Renders text with one font file, at any pixel size, into white textures that the
// caller tints. A rendered block is kept while it is asked for at least once a
// frame, so steady labels are not rasterised again every frame.

#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class TextCache {
public:
    struct Block {
        TexturePtr Texture;
        Vector2 Size;
    };

    TextCache(SDL_Renderer* renderer, std::filesystem::path fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Forgets every font and block.
    void SetFontPath(const std::filesystem::path& fontPath);
    // Null for empty text, an unusable size or a font that cannot be opened.
    // wrapWidth 0 breaks lines only at line breaks; align places wrapped lines.
    const Block* Get(std::string_view text, float size, int wrapWidth, TextAlign align);
    // Drops the blocks nobody asked for since the previous call.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int, TextAlign>;
    struct Entry {
        Block Rendered;
        bool Used = true;
    };

    TTF_Font* Font(int pixelSize);
    Block Render(const Key& key);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontPath;
    bool _ttfReady = true;
    bool _fontFailed = false;
    std::map<int, FontPtr> _fonts;
    std::map<Key, Entry> _blocks;
};

} // namespace engine
