#include "engine/render/PictureCache.h"

#include "engine/render/RenderTestSupport.h"
#include "engine/scene/PixelImage.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A picture cache on a software renderer of its own, over a folder of two pictures.
class PictureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        render_test::UseDummyDevices();
        ASSERT_NE(_renderer, nullptr);
        const auto red = [](int, int) { return render_test::Red; };
        ASSERT_TRUE(render_test::WritePng(_folder.Path() / "wide.png", 30, 20, red));
        ASSERT_TRUE(render_test::WritePng(_folder.Path() / "small.png", 8, 8, red));
        _cache = std::make_unique<engine::PictureCache>(_renderer);
        _cache->SetRoot(_folder.Path());
    }
    void TearDown() override
    {
        _cache.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    render_test::TempDir _folder;
    SDL_Surface* _surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* _renderer = _surface != nullptr ? SDL_CreateSoftwareRenderer(_surface) : nullptr;
    std::unique_ptr<engine::PictureCache> _cache;
};

constexpr std::size_t WIDE = 30 * 20 * 4;
constexpr std::size_t SMALL = 8 * 8 * 4;

// Each decoded picture counts once, its white copy as much again, a missing
// picture nothing; a new root lets the pictures go.
TEST_F(PictureCacheTest, CountsEachDecodedPictureOnceUntilTheRootChanges)
{
    EXPECT_EQ(_cache->MemoryFootprint(), 0U);
    ASSERT_NE(_cache->Get("wide.png"), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), WIDE);
    _cache->Get("wide.png");
    EXPECT_EQ(_cache->MemoryFootprint(), WIDE) << "asked again";
    EXPECT_EQ(_cache->Get("missing.png"), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), WIDE) << "a missing picture";
    ASSERT_NE(_cache->GetWhite("wide.png"), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), 2 * WIDE);
    ASSERT_NE(_cache->Get("small.png"), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), 2 * WIDE + SMALL);
    _cache->SetRoot(_folder.Path());
    EXPECT_EQ(_cache->MemoryFootprint(), 0U);
}

// An uploaded image counts while it lives, once however often it changes,
// and stops counting once it is gone and the next image is drawn.
TEST_F(PictureCacheTest, CountsAnUploadedImageWhileItLives)
{
    auto image = std::make_shared<engine::PixelImage>(5, 4);
    ASSERT_NE(_cache->GetImage(image), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), 5U * 4U * 4U);
    image->SetPixel(1, 1, engine::Color32{1, 2, 3, 4});
    ASSERT_NE(_cache->GetImage(image), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), 5U * 4U * 4U) << "uploaded again into the same texture";
    image.reset();
    auto next = std::make_shared<engine::PixelImage>(2, 2);
    ASSERT_NE(_cache->GetImage(next), nullptr);
    EXPECT_EQ(_cache->MemoryFootprint(), 2U * 2U * 4U);
}

} // namespace
