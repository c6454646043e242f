#include "engine/render/TextCache.h"

#include "engine/core/Log.h"

#include <cmath>
#include <functional>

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
        Key key{std::string(text), wanted.PixelSize, wrapWidth, align};
        auto rendered = Render(key);
        found = _blocks.emplace(std::move(key), Entry{std::move(rendered)}).first;
    }
    found->second.Used = true;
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
        Key key{std::string(text), wanted.PixelSize, wrapWidth, TextAlign::Left};
        int width = 0;
        int height = 0;
        auto* font = Font(wanted.PixelSize);
        const bool sized = font != nullptr && TTF_SizeUTF8(font, key.Content.c_str(), &width, &height) == 0;
        const Vector2 measured = sized ? Vector2(static_cast<float>(width), static_cast<float>(height)) : Vector2();
        found = _sizes.emplace(std::move(key), Measured{measured}).first;
    }
    found->second.Used = true;
    return found->second.Size;
}

void TextCache::EndFrame()
{
    std::erase_if(_blocks, [](const auto& item) { return !item.second.Used; });
    for (auto& [key, entry] : _blocks) {
        entry.Used = false;
    }
    std::erase_if(_sizes, [](const auto& item) { return !item.second.Used; });
    for (auto& [key, entry] : _sizes) {
        entry.Used = false;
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
        _font.reset(TTF_OpenFont(_fontPath.string().c_str(), pixelSize));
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
    SurfacePtr surface(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth)));
    TexturePtr texture(surface ? SDL_CreateTextureFromSurface(_renderer, surface.get()) : nullptr);
    if (!texture) {
        Log::Write(LogLevel::Warning, "Renderer: text \"" + text + "\" failed to render: " + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return {std::move(texture), Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h))};
}

} // namespace engine
