/*
 * The classes here hold an outside resource for as long as they live (a folder, a log sink, an
 * environment variable, a surface) and give it back in their destructors. They cannot be copied,
 * since two owners would release the same thing twice. Pictures make a round trip: a paint
 * function is written out as a PNG, and a PNG is loaded into a fixed pixel layout for the tests to
 * compare. Environment changes reach the whole process, so the dummy drivers must be set before
 * SDL starts video or audio.
 */
#pragma once
// Helpers for the render and audio tests: a private temporary folder, a log
// recorder, environment overrides and pixel reading of saved PNGs.

#include "engine/core/Log.h"
#include "engine/core/Color.h"
#include "engine/render/EngineHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace engine {

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of Color.
// The casts to int make the channels print as numbers rather than as characters.
inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << '(' << int(Color::ToByte(color.r)) << ',' << int(Color::ToByte(color.g)) << ','
         << int(Color::ToByte(color.b)) << ',' << int(Color::ToByte(color.a)) << ')';
}

} // namespace engine

namespace render_test {

inline constexpr engine::Color Red{1, 0, 0};
inline constexpr engine::Color Green{0, 1, 0};

// Both test programs run without a display or sound card.
inline void UseDummyDevices()
{
    // The last argument overwrites a value that is already set, so a developer's own setting does
    // not open a real window. The change outlives the call; a test that needs another driver
    // overrides it with ScopedEnv.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A host that draws off screen at the given size, without sound, as the
// screenshot tests look at it.
inline std::unique_ptr<engine::EngineHost> StartHeadlessHost(engine::Application& application, int width, int height)
{
    UseDummyDevices();
    engine::EngineHostOptions options;
    options.Renderer = engine::RendererKind::Headless;
    options.Audio = engine::AudioKind::Null;
    options.Width = width;
    options.Height = height;
    return std::make_unique<engine::EngineHost>(application, options);
}

// A folder for one test, deleted with its contents at the end of the scope. The random number in
// its name keeps tests that run at the same time apart.
class TempDir {
public:
    TempDir()
        : _path(std::filesystem::temp_directory_path() / ("render-test-" + std::to_string(std::random_device{}())))
    {
        std::filesystem::create_directories(_path);
    }
    ~TempDir() { std::filesystem::remove_all(_path); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// Keeps the log lines written while it lives; earlier ones are not seen. The sink holds a pointer
// to this object, so the object must stay where it is, and deleting the copy operations rules out
// moving too.
class LogCapture {
public:
    // _lines is declared before _id and so exists by the time the sink is registered. The text is
    // copied because a view need not outlive the call.
    LogCapture()
        : _id(engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { _lines.emplace_back(text); }))
    {
    }
    ~LogCapture() { engine::Log::RemoveSink(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Counts lines, not occurrences: a line that has the part twice adds one.
    int CountContaining(std::string_view part) const
    {
        int count = 0;
        for (const auto& line : _lines) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    int _id;
};

// Sets or removes one environment variable for the scope, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value)
        : _name(name)
    {
        if (const char* old = std::getenv(name)) {
            // Copied at once, because the pointer from getenv may no longer hold once the variable
            // is changed.
            _old = old;
        }
        // Null removes the variable; an empty string would leave it set, but empty.
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv()
    {
        // A variable that was not set before is removed again rather than left empty. Scopes on
        // the same variable must end in reverse order, as local objects do, for the first value to
        // come back.
        if (_old) {
            setenv(_name.c_str(), _old->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string _name;
    std::optional<std::string> _old;
};

// Writes a PNG of the given size whose pixel at (x, y) is paint(x, y).
template <typename Paint>
bool WritePng(const std::filesystem::path& path, int width, int height, Paint paint)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        return false;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Color color = paint(x, y);
            // A fill of one pixel leaves the row length and pixel layout to SDL. It writes the
            // value without blending, so alpha reaches the file as given.
            const SDL_Rect pixel{x, y, 1, 1};
            SDL_FillRect(surface, &pixel,
                SDL_MapRGBA(surface->format, engine::Color::ToByte(color.r), engine::Color::ToByte(color.g),
                    engine::Color::ToByte(color.b), engine::Color::ToByte(color.a)));
        }
    }
    // SDL_image returns 0 on success. The result is kept so that the surface is freed on both
    // outcomes.
    const bool saved = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

// A PNG read back in one known pixel layout.
class Image {
public:
    // A file that cannot be read leaves the surface null. Check Loaded() before the size or a
    // pixel is asked for, as those read the surface without a test.
    explicit Image(const std::filesystem::path& path)
    {
        if (SDL_Surface* loaded = IMG_Load(path.string().c_str())) {
            _surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    // SDL accepts null here, so a failed load needs no special case.
    ~Image() { SDL_FreeSurface(_surface); }
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool Loaded() const { return _surface != nullptr; }
    int Width() const { return _surface->w; }
    int Height() const { return _surface->h; }

    engine::Color At(int x, int y) const
    {
        // The pitch is the row length in bytes and may exceed width * 4, so rows are stepped in
        // bytes. The position is not checked against the picture.
        const auto* row = static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch;
        Uint32 pixel = 0;
        SDL_memcpy(&pixel, row + x * 4, sizeof pixel);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        Uint8 a = 0;
        SDL_GetRGBA(pixel, _surface->format, &r, &g, &b, &a);
        return engine::Color::FromBytes(r, g, b, a);
    }

    // Pixels inside area (clipped to the picture) whose colour passes the test.
    template <typename Test>
    int CountWhere(Test test, SDL_Rect area) const
    {
        int count = 0;
        // An area from x = -5 with width 10 visits x = 0 to 4, so an area may reach over the edge.
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.h, Height()); ++y) {
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.w, Width()); ++x) {
                count += test(At(x, y)) ? 1 : 0;
            }
        }
        return count;
    }

    // Pixels of that opaque colour, to the byte, inside area.
    int CountOf(engine::Color color, SDL_Rect area) const
    {
        using engine::Color;
        // Going through bytes rounds the colour as the saved pixel was rounded; a channel such as
        // 0.5 might otherwise miss its own pixel.
        const Color wanted = Color::FromBytes(Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b));
        return CountWhere([wanted](Color pixel) { return pixel == wanted; }, area);
    }

    // The smallest box holding every pixel that differs from background, inside area.
    std::optional<SDL_Rect> InkBounds(engine::Color background, SDL_Rect area) const
    {
        // The box starts inside out, so the first differing pixel sets its four sides. A right
        // side still at -1 means that nothing differed.
        int left = area.x + area.w;
        int top = area.y + area.h;
        int right = -1;
        int bottom = -1;
        // The area is not clipped here, so it must lie within the picture.
        for (int y = area.y; y < area.y + area.h; ++y) {
            for (int x = area.x; x < area.x + area.w; ++x) {
                if (At(x, y) != background) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
            }
        }
        if (right < 0) {
            return std::nullopt;
        }
        // Both ends belong to the box, hence the 1: ink from x = 12 to 15 is 4 wide.
        return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
    }

private:
    SDL_Surface* _surface = nullptr;
};

} // namespace render_test
