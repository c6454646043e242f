/*
 * Checks how the loader brings in sets of content catalogues: one by one or in parallel, from the
 * server, the cache or a local copy, and with one more try after a failure. Requests counted on
 * the fake web show what was really downloaded, and the keys that can be located show which copy
 * won. Most tests start a set, run frames until it settles and then look at both. The remaining
 * ones cover catalogue names, the window index, updating and platform folders.
 */
#include "game/Core/AssetsManager/AssetsFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace fs = std::filesystem;

class AssetsLoaderCatalogsTest : public AssetsFixture {
protected:
    // Three catalogues with one distinct key each, so finding a key tells which catalogue is
    // loaded. All start with the hash "h1".
    AssetsLoaderCatalogsTest()
    {
        ServeCatalog("a.json", Manifest({{"A/one", "Sprite", "one.png"}}));
        ServeCatalog("b.json", Manifest({{"B/two", "Sprite", "two.png"}}));
        ServeCatalog("c.json", Manifest({{"C/three", "Sprite", "three.png"}}));
    }

    engine::Promise<void> LoadSet(const std::vector<std::string>& names, AssetsLoader::Progress onProgress = nullptr)
    {
        return Loader->LoadAdditionContentCatalog(names, std::move(onProgress));
    }

    std::size_t CachedFiles() const
    {
        const auto folder = Library().CatalogCacheFolder();
        // The folder may not exist before the first download, and directory_iterator would throw
        // on it, so that case counts as zero files.
        return fs::exists(folder) ? static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {})) : 0;
    }

    bool Locates(const std::string& key) const
    {
        for (const auto& catalog : Library().Locators()) {
            if (catalog->Contains(key)) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AssetsLoaderCatalogsTest, EmptySetResolvesAtOnce)
{
    // Resolved without a single frame and without a request.
    EXPECT_TRUE(LoadSet({}).IsResolved());
    EXPECT_TRUE(Web.Requests().empty());
}

TEST_F(AssetsLoaderCatalogsTest, SetLoadsOneAfterAnotherOrAllAtOnce)
{
    for (bool fast : {false, true}) {
        AssetsManager::SetFAST_LOAD(fast);
        // Holding the first hash freezes a.json at its first step. Whether b.hash is requested
        // meanwhile tells the two modes apart.
        Web.Hold(std::string(Remote) + "a.hash");
        auto set = LoadSet({"a.json", "b.json"});
        Frames(3);
        // The hash is watched and not the catalogue, because in the second pass b.json may come
        // from the cache while its hash is still asked for.
        EXPECT_EQ(Web.Count(std::string(Remote) + "b.hash") > 0, fast) << "b starts while a waits: " << fast;
        Web.LetGo(std::string(Remote) + "a.hash");
        ASSERT_TRUE(Settle(set));
        EXPECT_TRUE(set.IsResolved());
        EXPECT_TRUE(Locates("A/one") && Locates("B/two"));
        // Without this the b.hash request of the first pass would still count in the second.
        Web.ClearRequests();
    }
}

TEST_F(AssetsLoaderCatalogsTest, PlainSetRejectsOnTheFirstFailureAndWipesNothing)
{
    // With this switch off, a failure neither wipes the cache nor starts a second run.
    Game::DeleteCachedCatalogsIfError = false;
    // Puts something in the cache first, so the later comparison can show that nothing was
    // deleted.
    ASSERT_TRUE(Settle(LoadSet({"a.json"})));
    const std::size_t cached = CachedFiles();
    ASSERT_GT(cached, 0U);
    Web.Remove(std::string(Remote) + "b.json");
    LogRecord log;
    auto set = LoadSet({"b.json", "c.json"});
    ASSERT_TRUE(Settle(set));
    EXPECT_TRUE(set.IsRejected());
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.json"), 1);
    EXPECT_EQ(Web.Count(std::string(Remote) + "c.hash"), 0) << "the set stops at the failure";
    EXPECT_EQ(CachedFiles(), cached);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"Error catalog loading"}));
}

TEST_F(AssetsLoaderCatalogsTest, FailedSetIsLoadedOnceMoreAfterTheCacheIsWiped)
{
    ASSERT_TRUE(Settle(LoadSet({"a.json"})));
    ASSERT_GT(CachedFiles(), 0U);
    // Only the first download of b.json fails, so the second run can succeed.
    Web.FailTimes(std::string(Remote) + "b.json", 1);
    LogRecord log;
    auto set = LoadSet({"a.json", "b.json"});
    ASSERT_TRUE(Settle(set));
    EXPECT_TRUE(set.IsResolved());
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.json"), 2);
    // a.json was downloaded by the first set, read from the cache in the failed run and downloaded
    // again after the wipe, which makes two. b.json also makes two: one failure and one success.
    EXPECT_EQ(Web.Count(std::string(Remote) + "a.json"), 2) << "the wiped cache makes the whole set download again";
    EXPECT_EQ(Library().Locators().size(), 2U) << "the retry releases the handles of the failed set first";
    const auto infos = log.Texts(engine::LogLevel::Info);
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const std::string& line) { return line.starts_with("File "); }), 2);
    EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());

    // b changed on the server, so its cached copy is stale, and it no longer downloads.
    Web.Serve(std::string(Remote) + "b.hash", "h2");
    // With the old hash the cached copy could still have served. Both runs of this set now ask for
    // b.json and fail, so its count goes from 2 to 4.
    Web.Remove(std::string(Remote) + "b.json");
    auto failing = LoadSet({"b.json"});
    ASSERT_TRUE(Settle(failing));
    EXPECT_TRUE(failing.IsRejected()) << "a failure on the second run rejects";
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.json"), 4);
}

// Holding a.hash keeps one load open while the other has already failed. Wiping at that point
// would take away the cached file the open load is about to read, so both the wipe and the retry
// have to wait.
TEST_F(AssetsLoaderCatalogsTest, ParallelSetWipesTheCacheOnlyAfterEveryLoadHasSettled)
{
    AssetsManager::SetFAST_LOAD(true);
    ASSERT_TRUE(Settle(LoadSet({"a.json"})));
    const std::size_t cached = CachedFiles();
    Web.FailTimes(std::string(Remote) + "b.json", 1);
    Web.Hold(std::string(Remote) + "a.hash");
    // The counts below start from zero, without the download that filled the cache.
    Web.ClearRequests();

    auto set = LoadSet({"a.json", "b.json"});
    Frames(5);
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.json"), 1) << "b failed";
    // Remembered so that five more frames can show that no second request for b.hash was made.
    const long bHashes = Web.Count(std::string(Remote) + "b.hash");
    Frames(5);
    EXPECT_EQ(CachedFiles(), cached) << "a still reads its cached copy";
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.hash"), bHashes) << "no retry while a is under way";
    EXPECT_TRUE(set.IsPending());

    Web.LetGo(std::string(Remote) + "a.hash");
    ASSERT_TRUE(Settle(set));
    EXPECT_TRUE(set.IsResolved());
    EXPECT_EQ(Web.Count(std::string(Remote) + "b.json"), 2);
    EXPECT_EQ(Web.Count(std::string(Remote) + "a.json"), 1) << "a read its cache the first time and downloads after the wipe";
}

TEST_F(AssetsLoaderCatalogsTest, LocalCopyIsUsedOnlyWhenItsHashEqualsTheServers)
{
    struct Case {
        const char* What;
        std::optional<std::string> LocalHash;
        std::optional<std::string> RemoteHash;
        bool Local;
    };
    const Case cases[] = {
        {"equal", "h1", "h1", true},
        {"equal but for a line feed", "h1\n", "h1", true},
        {"different", "h0", "h1", false},
        {"no local hash", std::nullopt, "h1", false},
        {"no remote hash", "h1", std::nullopt, false},
    };
    // The local copy holds "A/local" and the server's holds "A/one", so the key that can be
    // located shows which copy was used.
    WriteFile(Root / "data" / "Catalogs" / "a.json", Manifest({{"A/local", "Sprite", "one.png"}}));
    for (const auto& c : cases) {
        // Removing a file that is not there is no error for fs::remove, so the first pass works as
        // well.
        fs::remove(Root / "data" / "Catalogs" / "a.hash");
        if (c.LocalHash) {
            WriteFile(Root / "data" / "Catalogs" / "a.hash", *c.LocalHash);
        }
        // Clears the hash of the previous case. In the last case it stays absent, and the set must
        // still resolve, with the server's catalogue.
        Web.Remove(std::string(Remote) + "a.hash");
        if (c.RemoteHash) {
            Web.Serve(std::string(Remote) + "a.hash", *c.RemoteHash);
        }
        auto set = LoadSet({"a.json"});
        ASSERT_TRUE(Settle(set)) << c.What;
        EXPECT_TRUE(set.IsResolved()) << c.What;
        EXPECT_EQ(Locates("A/local"), c.Local) << c.What;
        // Checked as well because the passes share one library: when the source changes, the keys
        // of the previous pass must be gone.
        EXPECT_EQ(Locates("A/one"), !c.Local) << c.What;
    }
}

TEST_F(AssetsLoaderCatalogsTest, ProgressIsTheMeanOverTheSetAndACatalogueCountsZeroAtFirst)
{
    std::vector<float> progress;
    auto set = LoadSet({"a.json", "b.json", "c.json"}, [&progress](float fraction) { progress.push_back(fraction); });
    ASSERT_TRUE(Settle(set));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.front(), 0.0f) << "the first report of a catalogue counts 0";
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // The reported value may stand still but must not go back.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    // With three catalogues, one finished and two at zero gives 1/3. The comparison has a
    // tolerance because the mean is a float.
    EXPECT_NE(std::find_if(progress.begin(), progress.end(), [](float f) { return std::abs(f - 1.0f / 3) < 1e-6f; }),
        progress.end());
}

// Both entry points refuse such names at once, with no frame run and no request sent. The list
// covers a parent folder, a subfolder, ".." alone and an empty name.
TEST_F(AssetsLoaderCatalogsTest, CatalogueNamesThatAreNotPlainFileNamesAreRefused)
{
    for (const char* name : {"../a.json", "sub/a.json", "..", ""}) {
        auto loaded = Loader->LoadAdditionContentCatalog(std::string(name));
        ASSERT_TRUE(loaded.IsRejected()) << name;
        EXPECT_NE(engine::DescribeException(loaded.Error()).find("Not a catalog file name"), std::string::npos);
        EXPECT_TRUE(Loader->LoadAdditionContentCatalogClearOnError(std::string(name)).IsRejected()) << name;
    }
    EXPECT_TRUE(Web.Requests().empty());
}

TEST_F(AssetsLoaderCatalogsTest, InitialisationIndexesWindowTemplatesByTheirLastSegment)
{
    // Written before AddressableInit, which reads the catalogue from this folder.
    WriteFile(Root / "data" / "ContentRuntime" / "catalog.json",
        Manifest({{"UI/Windows/BankWindow", "Template", "Bank"}, {"Shop/ShopScreen", "Template", "Shop"},
            {"Windows/panel", "Template", "Panel"}, {"Sprites/tree", "Sprite", "tree.png"}}));
    bool completed = false;
    Loader->AddressableInit([&completed] { completed = true; });
    Frames(2);
    ASSERT_TRUE(completed);
    // All four keys are listed, but only two become windows. "Windows/panel" shows that being a
    // template in a Windows folder is not enough, and a sprite is not considered either.
    EXPECT_EQ(Loader->AddressableKeys.size(), 4U);
    EXPECT_EQ(Loader->AddressableWindows,
        (std::map<std::string, std::string, std::less<>>{{"BankWindow", "UI/Windows/BankWindow"}, {"ShopScreen", "Shop/ShopScreen"}}));
    EXPECT_EQ(Loader->TryGetPathByName("BankWindow"), "UI/Windows/BankWindow");
    EXPECT_FALSE(Loader->TryGetPathByName("panel"));
}

TEST_F(AssetsLoaderCatalogsTest, UpdateResolvesEvenWhenTheServerFails)
{
    // Loads a catalogue first, so the update has something to check and meets the failing hash.
    ASSERT_TRUE(Settle(LoadSet({"a.json"})));
    Web.FailTimes(std::string(Remote) + "a.hash", 1);
    auto update = Loader->UpdateContentCatalogs();
    ASSERT_TRUE(Settle(update));
    EXPECT_TRUE(update.IsResolved());
}

// Desktop shares the Android folder, and an unknown platform throws instead of getting a default.
// The build running the tests uses "Android", which is why the fixture's Remote address ends in
// that folder.
TEST(BuildTargetTest, EachPlatformHasItsFolderAndOthersAreRefused)
{
    const std::pair<const char*, const char*> known[] = {
        {"android", "Android"}, {"desktop", "Android"}, {"iphone", "iOS"}, {"webgl", "WebGL"}, {"wsa", "WSAPlayer"}};
    for (const auto& [platform, folder] : known) {
        EXPECT_EQ(AssetsLoader::BuildTargetOf(platform), folder);
    }
    EXPECT_THROW(AssetsLoader::BuildTargetOf("switch"), std::out_of_range);
    EXPECT_EQ(AssetsLoader::BuildTarget(), "Android");
}

} // namespace
