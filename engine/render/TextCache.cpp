#include "engine/render/TextCache.h"

#include "engine/core/HeapGrowth.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace engine {

namespace {

int WrappedAlign(TextAlign align)
{
    switch (align) {
    case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

int CodePoints(const std::string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Whether the whole line fits in the width, as the font library measures it.
bool Fits(TTF_Font* font, const std::string& line, int width)
{
    int extent = 0;
    int count = 0;
    return TTF_MeasureUTF8(font, line.c_str(), width, &extent, &count) == 0 && count >= CodePoints(line);
}

// The room the font library gives a line break: it measures the break as a
// glyph of its own, at the end of the line it ends.
int BreakRoom(TTF_Font* font)
{
    int extent = 0;
    int count = 0;
    return TTF_MeasureUTF8(font, "\n", std::numeric_limits<int>::max(), &extent, &count) == 0 ? extent : 0;
}

// The text broken into lines at the spaces that the wrap width asks for, the
// space at each break dropped: left to the font library, a wrapped line starts
// with that space, which pushes it off the others' alignment. A word wider than
// the width stays whole on its line, for the library to break.
std::string BreakBetweenWords(TTF_Font* font, const std::string& text, int wrapWidth)
{
    std::string broken;
    std::size_t paragraphStart = 0;
    while (paragraphStart <= text.size()) {
        const std::size_t paragraphEnd = std::min(text.find('\n', paragraphStart), text.size());
        std::string line;
        for (std::size_t wordStart = paragraphStart; wordStart <= paragraphEnd;) {
            const std::size_t wordEnd = std::min(text.find(' ', wordStart), paragraphEnd);
            const std::string word = text.substr(wordStart, wordEnd - wordStart);
            if (wordStart == paragraphStart) {
                line = word;
            } else if (!line.empty() && !word.empty() && !Fits(font, line + ' ' + word, wrapWidth)) {
                broken += line + '\n';
                line = word;
            } else {
                line += ' ' + word;
            }
            wordStart = wordEnd + 1;
        }
        broken += line;
        if (paragraphEnd < text.size()) {
            broken += '\n';
        }
        paragraphStart = paragraphEnd + 1;
    }
    return broken;
}

// The rendered lines cut back to the wrap width: the room given to the breaks
// is left out on the side the alignment put it, so that the block is as wide
// as the library would have made it.
SurfacePtr CutToWidth(SurfacePtr surface, int width, TextAlign align)
{
    if (!surface || surface->w <= width) {
        return surface;
    }
    const int spare = surface->w - width;
    const int left = align == TextAlign::Left ? 0 : align == TextAlign::Center ? spare / 2 : spare;
    SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, width, surface->h, 32, surface->format->format));
    if (!cut) {
        return surface;
    }
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_Rect from{left, 0, width, surface->h};
    SDL_BlitSurface(surface.get(), &from, cut.get(), nullptr);
    return cut;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontPath)
    : _renderer(renderer)
    , _fontPath(std::move(fontPath))
{
    if (TTF_Init() != 0) {
        Log::Write(LogLevel::Error, std::string("Renderer: text unavailable: ") + TTF_GetError());
        _ttfReady = false;
        _fontFailed = true;
    }
    _spareBlocks.reserve(SPARE_ENTRIES);
    _spareSizes.reserve(SPARE_ENTRIES);
}

TextCache::~TextCache()
{
    _blocks.clear();
    _sizes.clear();
    _font.reset();
    if (_ttfReady) {
        TTF_Quit();
    }
}

void TextCache::SetFontPath(const std::filesystem::path& fontPath)
{
    _blocks.clear();
    _sizes.clear();
    _font.reset();
    _fontPath = fontPath;
    _fontFailed = !_ttfReady;
}

const TextCache::Block* TextCache::Get(std::string_view text, float size, int wrapWidth, TextAlign align)
{
    if (text.empty() || !std::isfinite(size) || size < 0.5F) {
        return nullptr;
    }
    const KeyView wanted{text, static_cast<int>(std::lround(size)), wrapWidth, align};
    auto found = _blocks.find(wanted);
    if (found == _blocks.end()) {
        found = Insert(_blocks, _spareBlocks, wanted, Entry{});
        found->second.Rendered = Render(found->first);
    }
    found->second.IdleFrames = 0;
    return found->second.Rendered.Texture ? &found->second.Rendered : nullptr;
}

Vector2 TextCache::Measure(std::string_view text, float size, int wrapWidth)
{
    if (text.empty() || !std::isfinite(size) || size < 0.5F) {
        return {};
    }
    const KeyView wanted{text, static_cast<int>(std::lround(size)), wrapWidth, TextAlign::Left};
    if (auto block = _blocks.find(wanted); block != _blocks.end() || wrapWidth != 0 || text.find('\n') != text.npos) {
        const Block* found = Get(text, size, wrapWidth, TextAlign::Left);
        return found != nullptr ? found->Size : Vector2();
    }
    auto found = _sizes.find(wanted);
    if (found == _sizes.end()) {
        found = Insert(_sizes, _spareSizes, wanted, Measured{});
        int width = 0;
        int height = 0;
        auto* font = Font(wanted.PixelSize);
        const bool sized = font != nullptr && TTF_SizeUTF8(font, found->first.Content.c_str(), &width, &height) == 0;
        found->second.Size = sized ? Vector2(static_cast<float>(width), static_cast<float>(height)) : Vector2();
    }
    found->second.IdleFrames = 0;
    return found->second.Size;
}

void TextCache::EndFrame()
{
    DropIdle(_blocks, _spareBlocks);
    DropIdle(_sizes, _spareSizes);
}

TextCache::Footprint TextCache::MemoryFootprint() const
{
    Footprint footprint{_font && _fontBytes > 0 ? static_cast<std::size_t>(_fontBytes) : 0, 0};
    for (const auto& [key, entry] : _blocks) {
        footprint.Texts += sizeof(key) + sizeof(entry) + key.Content.capacity() + TextureBytes(entry.Rendered.Texture.get());
    }
    for (const auto& [key, measured] : _sizes) {
        footprint.Texts += sizeof(key) + sizeof(measured) + key.Content.capacity();
    }
    return footprint;
}

template <typename Value>
typename TextCache::Map<Value>::iterator TextCache::Insert(
    Map<Value>& map, Spare<Value>& spare, const KeyView& key, Value value)
{
    if (spare.empty()) {
        return map.emplace(Key{std::string(key.Content), key.PixelSize, key.WrapWidth, key.Align}, std::move(value)).first;
    }
    auto entry = std::move(spare.back());
    spare.pop_back();
    // The reused text keeps its buffer, so a text no longer than the one before costs nothing.
    entry.key().Content.assign(key.Content);
    entry.key().PixelSize = key.PixelSize;
    entry.key().WrapWidth = key.WrapWidth;
    entry.key().Align = key.Align;
    entry.mapped() = std::move(value);
    return map.insert(std::move(entry)).position;
}

template <typename Value>
void TextCache::DropIdle(Map<Value>& map, Spare<Value>& spare)
{
    for (auto entry = map.begin(); entry != map.end();) {
        if (++entry->second.IdleFrames <= KEPT_IDLE_FRAMES) {
            ++entry;
            continue;
        }
        auto dropped = map.extract(entry++);
        if (spare.size() < SPARE_ENTRIES) {
            dropped.mapped() = Value{};
            spare.push_back(std::move(dropped));
        }
    }
}

std::size_t TextCache::KeyHash::operator()(const KeyView& key) const
{
    std::size_t hash = std::hash<std::string_view>{}(key.Content);
    for (const int part : {key.PixelSize, key.WrapWidth, static_cast<int>(key.Align)}) {
        hash = hash * 31 + std::hash<int>{}(part);
    }
    return hash;
}

TTF_Font* TextCache::Font(int pixelSize)
{
    if (_fontFailed) {
        return nullptr;
    }
    if (!_font) {
        _fontBytes = 0;
        {
            HeapGrowth growth(_fontBytes);
            _font.reset(TTF_OpenFont(_fontPath.string().c_str(), pixelSize));
        }
        _fontSize = pixelSize;
    } else if (_fontSize != pixelSize) {
        _fontSize = TTF_SetFontSize(_font.get(), pixelSize) == 0 ? pixelSize : 0;
    }
    if (!_font || _fontSize == 0) {
        Log::Write(LogLevel::Error, "Renderer: font " + _fontPath.string() + " failed to open: " + TTF_GetError());
        _fontFailed = true;
        return nullptr;
    }
    return _font.get();
}

TextCache::Block TextCache::Render(const Key& key)
{
    const auto& [text, pixelSize, wrapWidth, align] = key;
    auto* font = Font(pixelSize);
    if (!font) {
        return {};
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    // Broken here, each line fits the width; the library is given the room of
    // the break after it as well, so that it breaks no line again.
    const std::string lines = wrapWidth > 0 ? BreakBetweenWords(font, text, wrapWidth) : text;
    const int libraryWidth = wrapWidth > 0 ? wrapWidth + BreakRoom(font) : 0;
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, lines.c_str(), white, static_cast<Uint32>(libraryWidth)));
    if (wrapWidth > 0) {
        surface = CutToWidth(std::move(surface), wrapWidth, align);
    }
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
    if (!texture) {
        Log::Write(LogLevel::Warning, "Renderer: text \"" + text + "\" failed to render: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h))};
}

} // namespace engine
