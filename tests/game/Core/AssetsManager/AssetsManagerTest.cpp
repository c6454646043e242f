/*
 * Drives the asset manager through the fixture's reference, from prefab creation and catalogue
 * lookups to server addresses, local sets and pictures on disk. The constructor registers one
 * template, "UI/Bank", which the creation test builds from both asynchronously and synchronously.
 * Promises that need the game loop are run with Settle before their result is read, while those
 * expected to be ready at once are read directly. Some tests write static members of
 * AssetsManager, which outlive a single test, so those tests put them back before they end.
 */
#include "game/Core/AssetsManager/AssetsFixture.h"

#include "Core/AssetsManager/AssetManagerLocal.h"
#include "Core/AssetsManager/LocalFileLoader.h"

#include "engine/scene/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

class AssetsManagerTest : public AssetsFixture {
protected:
    AssetsManagerTest() : Manager(AssetsManager::Create())
    {
        // The child gives the tests something to find, which tells a filled instance from a bare
        // root.
        engine::Resources::Register("UI/Bank", [](GameObject& root) { GameObject::Create("btnOk", &root); });
    }

    AssetsManager& Manager;
};

TEST_F(AssetsManagerTest, CreateMakesAnInstanceUnlessTheParentIsGoneByThen)
{
    GameObject& parent = GameObject::Create("Windows");
    auto made = Manager.Create("UI/Bank", &parent, true);
    ASSERT_TRUE(Settle(made));
    ASSERT_TRUE(made.Result());
    EXPECT_EQ(made.Result()->Parent(), &parent);
    EXPECT_TRUE(made.Result()->Find("btnOk"));
    EXPECT_TRUE(Manager.Loader->Cache.contains("UI/Bank"));

    GameObject& leaving = GameObject::Create("Leaving");
    // The parent is destroyed while the load is still under way, so the manager has to look at the
    // parent again when the load completes. The promise still resolves, with an empty result.
    auto orphan = Manager.Create("UI/Bank", &leaving);
    engine::Object::DestroyImmediate(&leaving);
    ASSERT_TRUE(Settle(orphan));
    EXPECT_FALSE(orphan.Result());
    // The one child is the instance from the first call, so the orphan was not hung under another
    // parent either.
    EXPECT_EQ(parent.ChildCount(), 1U) << "no instance is made";

    LogRecord log;
    // An empty path is answered without Settle. The whole list of errors is compared below, so
    // exactly one may be logged.
    EXPECT_FALSE(Manager.Create("", nullptr).Result());
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), (std::vector<std::string>{"[ERROR] path null: True loader null: False"}));
    EXPECT_TRUE(Manager.CreateSync("UI/Bank", &parent));
    EXPECT_FALSE(Manager.CreateSync("UI/None", &parent));
}

TEST_F(AssetsManagerTest, CataloguesAnswerWhichKeysTheyHoldAndWhatIsLeftToDownload)
{
    ServeCatalog("art.json", Manifest({{"Sprites/tree", "Sprite", "tree.png"}, {"Sprites/well", "Sprite", "well.png"},
                                  {"Spine/farmer", "SkeletonData", "farmer.json"}}));
    LoadCatalogNow("art.json");
    EXPECT_TRUE(Manager.HasAddressable("Sprites/well"));
    // HasAddressable wants a whole key: "Sprites" only begins two keys and is not one itself.
    // GetAssetsPath below does match by beginning, which leaves "Spine/farmer" out.
    EXPECT_FALSE(Manager.HasAddressable("Sprites"));
    EXPECT_EQ(Manager.GetAssetsPath("Sprites/"), (std::vector<std::string>{"Sprites/tree", "Sprites/well"}));
    EXPECT_EQ(Manager.GetDownloadSizeAsync("Sprites/tree").Result(), 10);
    // An unknown key gives -1, which cannot be mistaken for a size.
    EXPECT_EQ(Manager.GetDownloadSizeAsync("Sprites/none").Result(), -1);
    // The address carries its own closing slash, and the path is simply put after it. It is
    // static, hence the clear at the end.
    AssetsManager::PARTS_URL = "http://parts.test/";
    EXPECT_EQ(AssetsManager::GetGlobalURL("a/b.png"), "http://parts.test/a/b.png");
    AssetsManager::PARTS_URL.clear();
}

TEST_F(AssetsManagerTest, FastLoadSwitchIsStoredAndRemembered)
{
    LogRecord log;
    AssetsManager::SetFAST_LOAD(true);
    EXPECT_EQ(engine::Settings::Instance().GetInt(AssetsManager::FAST_LOAD_KEY), 1);
    EXPECT_TRUE(AssetsManager::FAST_LOAD());
    // Changes the stored value behind the manager's back: FAST_LOAD must go on answering from
    // memory, not from the settings.
    engine::Settings::Instance().SetInt(AssetsManager::FAST_LOAD_KEY, 0);
    EXPECT_TRUE(AssetsManager::FAST_LOAD()) << "read once, then remembered";
    AssetsManager::SetFAST_LOAD(false);
    EXPECT_EQ(log.Texts(engine::LogLevel::Debug).back(), "AssetsManager.FAST_LOAD = False");
}

TEST_F(AssetsManagerTest, ServerSettingsReplaceTheAddressesAbsentOnesIncluded)
{
    AssetsManager::ApplyServerSettings("http://parts.test/", "http://cdn.test", std::vector<std::string>{"a.json"});
    EXPECT_EQ(AssetsManager::PreloadCatalogs, (std::vector<std::string>{"a.json"}));
    AssetsManager::ApplyServerSettings(std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(AssetsManager::PARTS_URL, "");
    EXPECT_EQ(AssetsManager::ResourcesLoadServerPath, "");
    EXPECT_TRUE(AssetsManager::PreloadCatalogs.empty());
}

TEST_F(AssetsManagerTest, LocalSetRecordsEachPathOnceAndReleasesThemTogether)
{
    // Only "sound/a" is registered here, yet "sound/b" is recorded too: the set notes what was
    // asked for, found or not.
    engine::Resources::Add("sound/a", engine::Asset::Of(std::make_shared<const engine::AudioClip>(engine::AudioClip{"a.wav", 1, "a"})));
    AssetManagerLocal local;
    ASSERT_TRUE(Settle(local.LoadAndCache<engine::AudioClip>("sound/a")));
    // Asks for "sound/a" a second time, which must not add a second entry.
    ASSERT_TRUE(Settle(local.Load<engine::AudioClip>(std::vector<std::string>{"sound/a", "sound/b"})));
    EXPECT_EQ(local.Paths(), (std::vector<std::string>{"sound/a", "sound/b"}));
    EXPECT_TRUE(Manager.Loader->Cache.contains("sound/a"));
    local.Unload();
    EXPECT_TRUE(local.Paths().empty());
    EXPECT_FALSE(Manager.Loader->Cache.contains("sound/a"));
}

TEST_F(AssetsManagerTest, DevicePicturesLoadSaveAndDelete)
{
    LocalFileLoader files;
    const auto picture = Root / "avatars" / "me.png";
    WriteFile(picture, test::PngBytes(60, 30));
    auto sprite = files.LoadSpriteFrom(picture);
    // No Settle before this check: a picture on disk is loaded within the call.
    ASSERT_TRUE(sprite.IsResolved());
    ASSERT_TRUE(sprite.Result());
    // At 300 pixels per unit the 60 by 30 picture is 0.2 by 0.1 units in size.
    EXPECT_FLOAT_EQ(sprite.Result()->PixelsPerUnit, 300);
    EXPECT_FLOAT_EQ(sprite.Result()->Pivot.x, 0);
    WriteFile(Root / "avatars" / "empty.png", "");
    // A missing file and a file without bytes both resolve to no sprite, so callers test the
    // result and need no failure handler.
    for (const auto& file : {Root / "avatars" / "none.png", Root / "avatars" / "empty.png"}) {
        auto none = files.LoadSpriteFrom(file);
        ASSERT_TRUE(none.IsResolved());
        EXPECT_FALSE(none.Result()) << file;
    }

    files.SaveSpriteTo(*sprite.Result(), Root / "copies" / "me.png");
    EXPECT_TRUE(files.LoadSpriteFrom(Root / "copies" / "me.png").Result());
    LogRecord log;
    engine::Sprite empty;
    empty.PicturePath = (Root / "avatars" / "empty.png").string();
    files.SaveSpriteTo(empty, Root / "copies" / "empty.png");
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), (std::vector<std::string>{"Texture 'empty' convert error"}));
    // A failed conversion must not leave an empty file behind, since a later load would find it.
    EXPECT_FALSE(std::filesystem::exists(Root / "copies" / "empty.png"));

    files.DeleteFileFrom(Root / "copies" / "me.png");
    // An empty path only has to return without throwing.
    files.DeleteFileFrom("");
    EXPECT_FALSE(std::filesystem::exists(Root / "copies" / "me.png"));
}

} // namespace
