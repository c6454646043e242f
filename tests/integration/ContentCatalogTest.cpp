// The content catalogue road against the development server: the sample
// catalogue is downloaded from the content folder the "server" answer names,
// kept with its hash, and its picture, sound clip and skeleton load through the
// asset loader; a local copy with the same hash is read instead of the server's.

#include "integration/DevServerProcess.h"

#include "game/GameLoopFixture.h"
#include "support/RunUntil.h"

#include "Core/AssetsManager/AssetsLoader.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"

#include "engine/io/ContentCatalogs.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "engine/scene/AudioClip.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Loads catalogues and assets through the real loader over a folder of its own, with a development
// server behind it. A test changes what the server or the local folder holds, calls Reconfigure to
// act out a restart, and tells from the outcome which copy was read. Requests move only while
// frames run, so each catalogue load is passed to Settle before its outcome is checked. The
// loader's paths and the catalogue library are shared static state, which the constructor fills
// and the destructor empties.
class ContentCatalogTest : public GameLoopFixture {
protected:
    // The random number in the folder's name keeps runs apart, so that one does not find the
    // catalogue another has kept.
    ContentCatalogTest() : Root(fs::temp_directory_path() / ("content-road-" + std::to_string(std::random_device{}())))
    {
        Server.Start();
        fs::create_directories(Root / "persistent");
        engine::Settings::Configure(Root / "persistent");
        Game::Create();
        // Without this hook no answer would be taken in: the web client is polled once in the
        // network phase of a frame.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Web.Poll(); });
        Reconfigure();
        AssetsManager::ResourcesLoadServerPath = Server.BaseUrl() + "addressables";
        AssetsManager::SetFAST_LOAD(false);
        Game::DeleteCachedCatalogsIfError = true;
    }

    ~ContentCatalogTest() override
    {
        // The loader goes first, while the library it works over is still configured. The
        // library's download function holds this object, so it is replaced before the fixture is
        // gone, and the folder is removed last.
        Loader.reset();
        engine::ContentCatalogs::Configure({});
        AssetsManager::ResourcesLoadServerPath.clear();
        AssetsLoader::ReadOnlyDataFolder.clear();
        fs::remove_all(Root);
    }

    // A fresh library and loader over the same folders, as after a restart.
    void Reconfigure()
    {
        // Only the objects in memory are renewed. The files under persistent and cache stay, which
        // is how a catalogue kept by one load can be found by the next.
        Loader.reset();
        engine::ContentCatalogs::Configure({[this](const std::string& url) { return Web.Get(url, 5); },
            Root / "data" / "ContentRuntime", Root / "persistent", Root / "cache"});
        AssetsLoader::ReadOnlyDataFolder = Root / "data";
        Loader = std::make_unique<AssetsLoader>();
    }

    // Success means only that the promise ended within ten seconds, resolved or rejected; the
    // caller still has to check which.
    template <typename P>
    ::testing::AssertionResult Settle(const P& promise)
    {
        return test::RunUntil([&promise] { return !promise.IsPending(); }, [this] { Frame(); }, 10s, "the load to settle");
    }

    static std::string Catalog() { return "catalog_sample.json"; }
    fs::path ServedFolder() const { return Server.DataFolder() / "addressables" / "Android"; }

    DevServerProcess Server;
    fs::path Root;
    engine::Http Web;
    std::unique_ptr<AssetsLoader> Loader;

private:
    // Declared last and so destroyed first: the hook is gone before the web client it polls.
    engine::Disposable _poll;
};

TEST_F(ContentCatalogTest, SampleCatalogueAndItsAssetsLoadFromTheServer)
{
    // The catalogue has to be in before the loads below, which name their assets by its keys.
    auto catalogs = Loader->LoadAdditionContentCatalog(std::vector<std::string>{Catalog()});
    ASSERT_TRUE(Settle(catalogs));
    ASSERT_TRUE(catalogs.IsResolved()) << engine::DescribeException(catalogs.Error());

    auto clip = Loader->Load<engine::AudioClip>("sound/gameplay_sfx/coins");
    auto picture = Loader->Load<engine::Sprite>("Sprites/Trees/apple_tree");
    auto skeleton = Loader->Load<engine::SkeletonData>("Spine/farmer");
    ASSERT_TRUE(Settle(clip) && Settle(picture) && Settle(skeleton));
    ASSERT_TRUE(clip.Result());
    EXPECT_NEAR(clip.Result()->Length, 0.3, 1e-6);
    ASSERT_TRUE(picture.Result());
    EXPECT_EQ(picture.Result()->Size.x, 32);
    ASSERT_TRUE(skeleton.Result());
    EXPECT_GE(skeleton.Result()->FindBone("panel"), 0);

    auto sizes = AssetsManager::Create().GetDownloadSizeAsync("Spine/farmer");
    EXPECT_EQ(sizes.Result(), 0) << "a downloaded file is kept";
}

TEST_F(ContentCatalogTest, KeptCatalogueServesARestartAndAChangedOneIsDownloaded)
{
    ASSERT_TRUE(Settle(Loader->LoadAdditionContentCatalog(std::vector<std::string>{Catalog()})));
    // Only the catalogue is removed and its hash file stays, so the server still reports the same
    // hash but could not supply the content: a load that succeeds now must have read the kept
    // copy.
    fs::remove(ServedFolder() / Catalog());
    Reconfigure();
    auto kept = Loader->LoadAdditionContentCatalog(std::vector<std::string>{Catalog()});
    ASSERT_TRUE(Settle(kept));
    EXPECT_TRUE(kept.IsResolved()) << "an unchanged hash reads the kept copy";

    // The kept copy no longer matches this hash, so the loader turns to the server, where the
    // catalogue was removed above, and the load is rejected.
    std::ofstream(ServedFolder() / "catalog_sample.hash") << "changed\n";
    Reconfigure();
    auto changed = Loader->LoadAdditionContentCatalog(std::vector<std::string>{Catalog()});
    ASSERT_TRUE(Settle(changed));
    EXPECT_TRUE(changed.IsRejected()) << "a new hash asks the server, which no longer has the catalogue";
}

TEST_F(ContentCatalogTest, LocalCopyWithTheServersHashIsReadInstead)
{
    fs::create_directories(Root / "data" / "Catalogs");
    // The local catalogue has one key the sample lacks and leaves out the farmer, so the two
    // lookups at the end tell which was read. The picture it names need not exist, as nothing
    // loads it.
    std::ofstream(Root / "data" / "Catalogs" / Catalog())
        << R"({"entries": [{"key": "local/only", "type": "Sprite", "path": "x.png"}]})";
    // Copying the server's own hash file makes the two match exactly, though the catalogues
    // themselves differ; the choice rests on the hash file, not on the content.
    fs::copy_file(ServedFolder() / "catalog_sample.hash", Root / "data" / "Catalogs" / "catalog_sample.hash");
    ASSERT_TRUE(Settle(Loader->LoadAdditionContentCatalog(std::vector<std::string>{Catalog()})));
    EXPECT_TRUE(AssetsManager::Create().HasAddressable("local/only"));
    EXPECT_FALSE(AssetsManager::Create().HasAddressable("Spine/farmer"));
}

} // namespace
