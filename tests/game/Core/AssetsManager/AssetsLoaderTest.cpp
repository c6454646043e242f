/*
 * Checks how single assets, lists and web images are loaded, shared, cached and released. Assets
 * come either from built-in resources added in memory or from a catalogue entry downloaded through
 * the fake web. A missing or unreadable asset resolves with a null result and is logged, while a
 * failed web image rejects. The tests tell the sources apart by clip length and count requests to
 * see retries and cache hits.
 */
#include "game/Core/AssetsManager/AssetsFixture.h"

#include "engine/scene/AudioClip.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using engine::AudioClip;

// The default length of 1 differs from the lengths of the downloaded sounds below, so a test can
// see which of them it got.
std::shared_ptr<const AudioClip> Clip(const char* name, double length = 1)
{
    return std::make_shared<const AudioClip>(AudioClip{std::string(name) + ".wav", length, name});
}

class AssetsLoaderTest : public AssetsFixture {
protected:
    // "sfx/coins" is in the catalogue as a clip downloaded from the content server.
    void LoadCoinsCatalog()
    {
        // The loader fills {RemoteLoadPath} with the content server's folder, which gives
        // CoinsUrl. The sound itself is not served here, so a test that does not serve it gets
        // HTTP 404.
        ServeCatalog("sfx.json", Manifest({{"sfx/coins", "AudioClip", "{RemoteLoadPath}/sfx/coins.wav"}}));
        ASSERT_TRUE(Settle(Loader->LoadAdditionContentCatalog(std::vector<std::string>{"sfx.json"})));
    }
    static constexpr const char* CoinsUrl = "http://cdn.test/Android/sfx/coins.wav";
};

// Ids show whether two calls share one promise. Sharing depends on path and type together: if it
// went by path alone, the sprite request would receive the promise of a clip.
TEST_F(AssetsLoaderTest, LoadsOfAPathUnderWayAreSharedByAssetType)
{
    engine::Resources::Add("sound/moo", engine::Asset::Of(Clip("moo")));
    auto first = Loader->Load<AudioClip>("sound/moo");
    auto second = Loader->Load<AudioClip>("sound/moo");
    auto picture = Loader->Load<engine::Sprite>("sound/moo");
    EXPECT_EQ(second.Id(), first.Id());
    EXPECT_NE(picture.Id(), first.Id()) << "another type loads on its own";
    ASSERT_TRUE(Settle(first));
    ASSERT_TRUE(Settle(picture));
    EXPECT_EQ(first.Result()->Name, "moo");
    EXPECT_EQ(picture.Result(), nullptr) << "a resource of another type is none";
    EXPECT_EQ(Loader->LoadedResources.size(), 1U);

    // Once a load has settled, a new call starts a fresh one, even though the path is the same.
    auto later = Loader->Load<AudioClip>("sound/moo");
    EXPECT_NE(later.Id(), first.Id()) << "a finished load is not shared";
}

TEST_F(AssetsLoaderTest, MissingAssetResolvesWithNoneAndIsLoggedOnce)
{
    LogRecord log;
    // Three separate loads of the same path, each settled before the next, must leave a single
    // warning. The result is null and not a rejection, so callers have to test the pointer.
    for (int i = 0; i < 3; ++i) {
        auto missing = Loader->Load<AudioClip>("sound/none");
        ASSERT_TRUE(Settle(missing));
        EXPECT_EQ(missing.Result(), nullptr);
    }
    auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "Asset not found: sound/none"), 1);
}

TEST_F(AssetsLoaderTest, CatalogueAssetIsDownloadedReadAndReleasedByPath)
{
    LoadCoinsCatalog();
    Web.Serve(CoinsUrl, test::WavBytes(1.5));
    // The same key exists as a built-in clip of length 1, so a length of 1.5 proves that the
    // download won.
    engine::Resources::Add("sfx/coins", engine::Asset::Of(Clip("built-in")));

    auto coins = Loader->Load<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(coins));
    ASSERT_TRUE(coins.Result());
    EXPECT_DOUBLE_EQ(coins.Result()->Length, 1.5) << "the catalogue goes before the built-in resources";
    EXPECT_EQ(Loader->LoadedAddressablesHandle["sfx/coins"].size(), 1U);
    EXPECT_EQ(Library().HeldAssets(), 1U);

    // Releasing by path frees the library's hold and removes the path's entry from the table, so
    // no empty list stays behind.
    Loader->UnloadAddressable("sfx/coins");
    EXPECT_EQ(Library().HeldAssets(), 0U);
    EXPECT_FALSE(Loader->LoadedAddressablesHandle.contains("sfx/coins"));
}

TEST_F(AssetsLoaderTest, FailingCatalogueAssetIsTriedTwiceThenResolvesWithNone)
{
    LoadCoinsCatalog();
    LogRecord log;
    auto coins = Loader->Load<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(coins));
    EXPECT_EQ(coins.Result(), nullptr);
    // Two requests for one Load: the first try and a single retry.
    EXPECT_EQ(Web.Count(CoinsUrl), 2);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings.back(), "Error while loading Addressable sfx/coins\n1: Unable to download " + std::string(CoinsUrl)
            + ": HTTP 404\n");
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Error while loading Addressable"}));

    // One failure followed by good bytes: the retry inside the same Load call must hide the
    // failure from the caller.
    Web.FailTimes(CoinsUrl, 1);
    Web.Serve(CoinsUrl, test::WavBytes(0.5));
    auto retried = Loader->Load<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(retried));
    EXPECT_TRUE(retried.Result()) << "the second try succeeds";
}

TEST_F(AssetsLoaderTest, OnlyLoadedAssetsAreCachedSoAPassingFailureIsTriedAgain)
{
    LoadCoinsCatalog();
    auto failed = Loader->LoadAndCache<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(failed));
    EXPECT_EQ(failed.Result(), nullptr);
    // Had the null result been cached, the next call would have returned it and never asked the
    // server again.
    EXPECT_FALSE(Loader->Cache.contains("sfx/coins"));

    Web.Serve(CoinsUrl, test::WavBytes(0.5));
    auto loaded = Loader->LoadAndCache<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(loaded));
    ASSERT_TRUE(loaded.Result());
    ASSERT_TRUE(Loader->Cache.contains("sfx/coins"));

    Web.ClearRequests();
    // A plain Load also looks in the cache, although only LoadAndCache fills it. The promise is
    // settled on return, with no frame run.
    auto cached = Loader->Load<AudioClip>("sfx/coins");
    EXPECT_TRUE(cached.IsResolved()) << "a cached asset is given at once";
    EXPECT_EQ(cached.Result(), loaded.Result());
    // The cached entry decides even for the wrong type: the result is null and no download is
    // tried, as the empty request list below confirms.
    EXPECT_EQ(Loader->Load<engine::Sprite>("sfx/coins").Result(), nullptr) << "a cached asset of another type is none";
    EXPECT_TRUE(Web.Requests().empty());

    engine::Resources::Add("sound/b", engine::Asset::Of(Clip("b")));
    auto list = Loader->LoadAndCache<AudioClip>(std::vector<std::string>{"sound/b", "sound/missing"});
    ASSERT_TRUE(Settle(list));
    // The result has an entry for each path asked for, with null for the missing one. The cache
    // takes only the one that loaded.
    EXPECT_EQ(list.Result().size(), 2U);
    EXPECT_TRUE(Loader->Cache.contains("sound/b"));
    EXPECT_FALSE(Loader->Cache.contains("sound/missing"));
}

TEST_F(AssetsLoaderTest, UnreadableDownloadIsDiscardedAndDownloadedAgain)
{
    LoadCoinsCatalog();
    Web.Serve(CoinsUrl, "not a wave");
    auto broken = Loader->Load<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(broken));
    EXPECT_EQ(broken.Result(), nullptr);
    // The bytes arrive but cannot be read as a sound. If the bad file were kept, the second try
    // would read it again and the repaired one served below would never be fetched.
    EXPECT_EQ(Web.Count(CoinsUrl), 2) << "each try downloads again";

    Web.Serve(CoinsUrl, test::WavBytes(0.25));
    auto fixed = Loader->Load<AudioClip>("sfx/coins");
    ASSERT_TRUE(Settle(fixed));
    ASSERT_TRUE(fixed.Result());
    EXPECT_DOUBLE_EQ(fixed.Result()->Length, 0.25);
}

TEST_F(AssetsLoaderTest, ListLoadReportsProgressPerAssetAndEndsAtOne)
{
    engine::Resources::Add("sound/a", engine::Asset::Of(Clip("a")));
    engine::Resources::Add("sound/b", engine::Asset::Of(Clip("b")));
    std::vector<float> progress;
    auto loaded = Loader->Load<AudioClip>(std::vector<std::string>{"sound/a", "sound/b", "sound/c", "sound/d"},
        [&progress](float fraction) { progress.push_back(fraction); });
    ASSERT_TRUE(Settle(loaded));
    // Four assets count a quarter each, and the two missing ones count as done like the others.
    // The second 1.0 is a closing report after the last asset.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(loaded.Result().size(), 4U);
    EXPECT_TRUE(loaded.Result().at("sound/a"));
    EXPECT_FALSE(loaded.Result().at("sound/c"));

    // An empty list settles at once, so nothing waits for a frame that would bring no work.
    auto empty = Loader->Load<AudioClip>(std::vector<std::string>{});
    EXPECT_TRUE(empty.IsResolved());
}

TEST_F(AssetsLoaderTest, UrlImageIsDownloadedOrRejectedWithItsUrl)
{
    Web.Serve("http://avatars.test/a.png", test::PngBytes(50, 40));
    auto picture = Loader->LoadURLImage("http://avatars.test/a.png");
    ASSERT_TRUE(Settle(picture));
    ASSERT_TRUE(picture.IsResolved());
    EXPECT_EQ(picture.Result()->Size.x, 50);

    // Unlike Load, a failure here rejects, and the message carries the address, so callers must
    // handle the rejection.
    auto missing = Loader->LoadURLImage("http://avatars.test/b.png");
    ASSERT_TRUE(Settle(missing));
    ASSERT_TRUE(missing.IsRejected());
    EXPECT_EQ(engine::DescribeException(missing.Error()), "Error while loading URL http://avatars.test/b.png");
}

TEST_F(AssetsLoaderTest, UnloadAllEmptiesTheCachesOnTheNextFrame)
{
    engine::Resources::Add("sound/a", engine::Asset::Of(Clip("a")));
    ASSERT_TRUE(Settle(Loader->LoadAndCache<AudioClip>("sound/a")));
    // The tables are empty as soon as the call returns, but the promise settles only after one
    // more frame, so code that waits for it resumes a frame later.
    auto unloaded = Loader->UnloadAll();
    EXPECT_TRUE(Loader->Cache.empty());
    EXPECT_TRUE(Loader->LoadedResources.empty());
    EXPECT_TRUE(unloaded.IsPending());
    Frame();
    EXPECT_TRUE(unloaded.IsResolved());
}

} // namespace
