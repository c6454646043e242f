#include "engine/render/TextCache.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A text cache on a software renderer of its own.
class TextCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        ASSERT_NE(_surface, nullptr);
        ASSERT_NE(_renderer, nullptr);
    }
    void TearDown() override
    {
        _caches.clear();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    engine::TextCache& NewCache()
    {
        _caches.push_back(std::make_unique<engine::TextCache>(_renderer, std::filesystem::path(engine::DefaultFontPath)));
        return *_caches.back();
    }

    SDL_Surface* _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    std::vector<std::unique_ptr<engine::TextCache>> _caches;
};

// Measured alone, a text has the size of the block it is drawn as, whatever
// was measured or drawn before it and however often it is asked for.
TEST_F(TextCacheTest, AMeasuredTextHasItsDrawnBlocksSize)
{
    struct Case {
        const char* Text;
        float Size;
        int Wrap;
    };
    const Case cases[] = {{"Farm", 16, 0}, {"Chicken coop", 100, 0}, {"a", 8, 0}, {"two  spaces ", 20, 0},
        {"Ünïcode ✓", 24, 0}, {"one\ntwo", 16, 0}, {"one two three", 16, 40}, {"Farm", 15.6f, 0}};
    engine::TextCache& measured = NewCache();
    for (int frame = 0; frame < 2; ++frame) {
        for (const Case& c : cases) {
            engine::TextCache& drawn = NewCache();
            const engine::TextCache::Block* block = drawn.Get(c.Text, c.Size, c.Wrap, engine::TextAlign::Left);
            ASSERT_NE(block, nullptr) << c.Text;
            EXPECT_EQ(measured.Measure(c.Text, c.Size, c.Wrap), block->Size) << c.Text << " at " << c.Size;
        }
        measured.EndFrame();
    }
    EXPECT_EQ(measured.Measure("", 16, 0), engine::Vector2());
    EXPECT_EQ(measured.Measure("Farm", 0, 0), engine::Vector2());
}

} // namespace
