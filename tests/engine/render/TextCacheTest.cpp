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

// A block and a size stay while they are asked for now and then, even with
// frames between that do not ask, and go once a whole keep passes unasked.
TEST_F(TextCacheTest, KeepsWhatIsAskedForNowAndThenAndDropsWhatIsNoLongerAsked)
{
    engine::TextCache& cache = NewCache();
    EXPECT_EQ(cache.MemoryFootprint().Texts, 0U);
    ASSERT_NE(cache.Get("orders", 15, 0, engine::TextAlign::Left), nullptr);
    cache.Measure("Farm", 12, 0);
    const std::size_t held = cache.MemoryFootprint().Texts;
    // The block's white pixels at least.
    EXPECT_GE(held, 4U * 20U * 10U);
    for (int frame = 0; frame < 3 * engine::TextCache::KEPT_IDLE_FRAMES; ++frame) {
        if (frame % (engine::TextCache::KEPT_IDLE_FRAMES / 2) == 0) {
            cache.Get("orders", 15, 0, engine::TextAlign::Left);
            cache.Measure("Farm", 12, 0);
        }
        cache.EndFrame();
        ASSERT_EQ(cache.MemoryFootprint().Texts, held) << "frame " << frame;
    }
    cache.Get("orders", 15, 0, engine::TextAlign::Left);
    cache.Measure("Farm", 12, 0);
    for (int frame = 0; frame < engine::TextCache::KEPT_IDLE_FRAMES; ++frame) {
        cache.EndFrame();
    }
    EXPECT_EQ(cache.MemoryFootprint().Texts, held) << "kept for the whole keep";
    cache.EndFrame();
    EXPECT_EQ(cache.MemoryFootprint().Texts, 0U);
}

// A dropped entry is reused for the next text: it must then hold that text,
// its size, wrap and alignment alone, as a fresh cache would.
TEST_F(TextCacheTest, AReusedEntryHoldsOnlyItsNewText)
{
    struct Case {
        const char* Text;
        float Size;
        int Wrap;
        engine::TextAlign Align;
    };
    const Case cases[] = {{"The harvest festival ends in 2d 3h", 30, 0, engine::TextAlign::Left},
        {"5s", 12, 0, engine::TextAlign::Center}, {"one two three four", 16, 40, engine::TextAlign::Right},
        {"Farm", 20, 0, engine::TextAlign::Left}};
    engine::TextCache& reused = NewCache();
    for (const Case& c : cases) {
        const engine::TextCache::Block* fresh = NewCache().Get(c.Text, c.Size, c.Wrap, c.Align);
        ASSERT_NE(fresh, nullptr) << c.Text;
        const engine::Vector2 measured = NewCache().Measure(c.Text, c.Size, 0);
        const engine::TextCache::Block* block = reused.Get(c.Text, c.Size, c.Wrap, c.Align);
        ASSERT_NE(block, nullptr) << c.Text;
        EXPECT_EQ(block->Size, fresh->Size) << c.Text;
        EXPECT_EQ(reused.Measure(c.Text, c.Size, 0), measured) << c.Text;
        // Found again, not entered twice.
        const std::size_t held = reused.MemoryFootprint().Texts;
        EXPECT_EQ(reused.Get(c.Text, c.Size, c.Wrap, c.Align), block) << c.Text;
        EXPECT_EQ(reused.MemoryFootprint().Texts, held) << c.Text;
        for (int frame = 0; frame <= engine::TextCache::KEPT_IDLE_FRAMES; ++frame) {
            reused.EndFrame();
        }
        ASSERT_EQ(reused.MemoryFootprint().Texts, 0U) << c.Text;
    }
}

// The font counts once it is opened, whatever sizes it has been set to since.
TEST_F(TextCacheTest, CountsTheFontOnceItIsOpened)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps counts of its own";
#endif
    engine::TextCache& cache = NewCache();
    EXPECT_EQ(cache.MemoryFootprint().Font, 0U);
    cache.Measure("Farm", 12, 0);
    const std::size_t font = cache.MemoryFootprint().Font;
    EXPECT_GT(font, 0U);
    cache.Get("Farm", 40, 0, engine::TextAlign::Left);
    EXPECT_EQ(cache.MemoryFootprint().Font, font);
    cache.SetFontPath(std::filesystem::path(engine::DefaultFontPath));
    EXPECT_EQ(cache.MemoryFootprint().Font, 0U);
}

} // namespace
