#pragma once
// Renders text with one font file, at any pixel size, into white textures that the
// caller tints. A rendered block is kept until it has not been asked for in a
// second of frames, so steady labels, and labels drawn only now and then, are
// not rasterised again; the entries of dropped blocks are reused for new texts.

#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    // The size Get's block has, without rendering one for text of a single
    // line: what is only measured (at sizes never drawn, a name fitted to
    // its box) is kept as its size alone. Empty for an unusable size or font.
    Vector2 Measure(std::string_view text, float size, int wrapWidth);
    // Drops the blocks and sizes nobody asked for in the last KEPT_IDLE_FRAMES calls.
    void EndFrame();
    // Bytes held: the open font face and the pixels and texts of the kept blocks and sizes.
    struct Footprint {
        std::size_t Font = 0;
        std::size_t Texts = 0;
    };
    Footprint MemoryFootprint() const;

    // A second of frames: a label drawn now and then (a bubble's, a panel's as
    // it pops up) is found again instead of rasterised anew.
    static constexpr int KEPT_IDLE_FRAMES = 60;

private:
    // A block's text, pixel size, wrap width and alignment. Looked up by a
    // view of the text, so asking for a kept block copies nothing.
    template <typename Text>
    struct BasicKey {
        Text Content;
        int PixelSize = 0;
        int WrapWidth = 0;
        TextAlign Align = TextAlign::Left;
    };
    using Key = BasicKey<std::string>;
    using KeyView = BasicKey<std::string_view>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(ViewOf(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const
        {
            const KeyView left = ViewOf(a);
            const KeyView right = ViewOf(b);
            return left.Content == right.Content && left.PixelSize == right.PixelSize && left.WrapWidth == right.WrapWidth
                && left.Align == right.Align;
        }
    };
    struct Entry {
        Block Rendered;
        int IdleFrames = 0;
    };
    struct Measured {
        Vector2 Size;
        int IdleFrames = 0;
    };
    template <typename Value>
    using Map = std::unordered_map<Key, Value, KeyHash, KeyEqual>;
    // Dropped entries kept for reuse, so that a text that changes each second costs no allocation.
    template <typename Value>
    using Spare = std::vector<typename Map<Value>::node_type>;
    static constexpr std::size_t SPARE_ENTRIES = 32;

    static KeyView ViewOf(const Key& key) { return {key.Content, key.PixelSize, key.WrapWidth, key.Align}; }
    static KeyView ViewOf(const KeyView& key) { return key; }
    TTF_Font* Font(int pixelSize);
    Block Render(const Key& key);
    template <typename Value>
    static typename Map<Value>::iterator Insert(Map<Value>& map, Spare<Value>& spare, const KeyView& key, Value value);
    template <typename Value>
    static void DropIdle(Map<Value>& map, Spare<Value>& spare);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontPath;
    bool _ttfReady = true;
    bool _fontFailed = false;
    // One face, set to each block's size as it is rendered: a face a size held
    // its own tables and glyphs, some 400 kB each.
    FontPtr _font;
    int _fontSize = 0;
    // What opening the face took from the heap.
    std::ptrdiff_t _fontBytes = 0;
    Map<Entry> _blocks;
    Map<Measured> _sizes;
    Spare<Entry> _spareBlocks;
    Spare<Measured> _spareSizes;
};

} // namespace engine
