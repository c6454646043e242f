// Entity icons and pictures made from sprites: the skeleton icon and its
// animation, the map content turned into pictures, premade icons, and item
// icons spawned hidden until their sprite comes.

#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetManagerCache.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "UI/IconPlacer.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class IconPlacerTest : public SceneUiFixture {
protected:
    IconPlacerTest()
    {
        // Loads settle through the game's main-thread queue.
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        Rect = &engine::RectTransform::Ensure(uitest::MakeBox("slot", *Canvas, {200, 200}, {128, 128}));
    }
    ~IconPlacerTest() override { AssetsManager::Instance()->Loader.reset(); }

    static void AddSkeleton(const std::string& path, const std::vector<std::string>& animations)
    {
        std::string list;
        for (const std::string& name : animations) {
            list += (list.empty() ? "" : ", ") + std::string(R"({"name": ")") + name + R"(", "duration": 1})";
        }
        const std::string json = R"({"bones": [{"name": "root"}], "animations": [)" + list + "]}";
        engine::Resources::Add("Spine/" + path, engine::Asset::Of(engine::SkeletonData::Parse(json, path)));
    }

    // A mill drawn by two sprites side by side.
    static void AddMapContent(const std::string& path)
    {
        engine::Resources::Register(path, [](engine::GameObject& root) {
            for (const float x : {-50.0f, 50.0f}) {
                engine::GameObject& part = engine::GameObject::Create("part", &root);
                part.GetTransform().SetLocalPosition({x, 0, 0});
                engine::RectTransform::Ensure(part).SetSizeDelta({100, 80});
                part.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"mill", {100, 80}});
            }
        });
    }

    template <typename T>
    static T Settled(engine::Promise<T> promise)
    {
        EXPECT_TRUE(promise.IsResolved());
        return promise.IsResolved() ? promise.Result() : T();
    }

    std::string Playing(const engine::Handle<engine::GameObject>& icon) const
    {
        auto* graphic = icon ? icon->GetComponent<engine::SkeletonGraphic>() : nullptr;
        auto track = graphic != nullptr ? graphic->GetAnimationState()->GetCurrent(0) : nullptr;
        return track ? track->AnimationName() : std::string();
    }

    engine::RectTransform* Rect = nullptr;
};

TEST_F(IconPlacerTest, ASkeletonIconPlaysItsStateElseIdleElseWork)
{
    struct Case {
        std::vector<std::string> Animations;
        std::string Force;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {{"work", "idle", "st_1"}, "", "st_1"},
        {{"work", "idle"}, "", "idle"},
        {{"work"}, "", "work"},
        {{"work", "idle", "st_1"}, "work", "work"},
        {{"idle"}, "dance", "idle"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = "Entities/Building" + std::to_string(n++);
        AddSkeleton(path, c.Animations);
        auto promise = IconPlacer::InstantiateEntityIconInsideRect(*Rect, path, 1, 5, c.Force);
        Frames(10);
        EXPECT_EQ(Playing(Settled(promise)), c.Expected) << path;
    }
}

TEST_F(IconPlacerTest, WithoutASkeletonTheMapContentBecomesFittedPictures)
{
    AddMapContent("Entities/Mill");
    auto promise = IconPlacer::InstantiateEntityIconInsideRect(*Rect, "Entities/Mill");
    Frames(10);
    engine::Handle<engine::GameObject> icon = Settled(promise);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), "Transformed: Mill");
    EXPECT_EQ(icon->ChildCount(), 2u);
    EXPECT_EQ(engine::RectTransform::Ensure(*icon).SizeDelta(), (engine::Vector2{200, 80})) << "the parts' bounds";
    EXPECT_NE(icon->GetChild(0).GetComponent<engine::Image>(), nullptr);
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, (128.0f - 5) / 200.0f, 1e-4f) << "fitted less the 5-unit border";
    Frame();
    EXPECT_EQ(Rect->GetGameObject().ChildCount(), 1u) << "the map content itself is gone";
}

TEST_F(IconPlacerTest, AnEntityIconNeverFails)
{
    LogRecord log;
    auto promise = IconPlacer::InstantiateEntityIconInsideRect(*Rect, "Entities/Nothing");
    Frames(10);
    EXPECT_FALSE(Settled(promise));
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
        [](const std::string& text) { return text.find("Entities/Nothing") != std::string::npos; }));
}

TEST_F(IconPlacerTest, PremadeIconsAreStretchedOverTheRectangle)
{
    engine::Resources::Register("EntitiesIcons/ICO_Mill", [](engine::GameObject& root) { engine::RectTransform::Ensure(root); });
    auto premade = IconPlacer::InstantiatePremadeEntityIconByPath(*Rect, "Entities/Mill");
    auto missing = IconPlacer::InstantiatePremadeEntityIconByPath(*Rect, "Entities/Barn");
    Frames(10);
    engine::Handle<engine::GameObject> icon = Settled(premade);
    ASSERT_TRUE(icon);
    EXPECT_EQ(engine::RectTransform::Ensure(*icon).Size(), Rect->Size());
    EXPECT_TRUE(missing.IsRejected());
}

TEST_F(IconPlacerTest, AnEmptyUrlIsRefusedForANewPicture)
{
    auto promise = IconPlacer::LoadAndInstantiateTexture(*Rect, "");
    EXPECT_TRUE(promise.IsRejected());
}

TEST_F(IconPlacerTest, ASpriteRendererTakesACachedPictureAndShows)
{
    AssetManagerCache cache;
    cache["https://example.test/flag.png"] =
        engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"flag", {8, 8}}));
    auto& renderer = engine::GameObject::Create("flag").AddComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(IconPlacer::LoadTexture(&renderer, "", &cache).IsResolved());
    EXPECT_FALSE(renderer.GetSprite());

    auto loaded = IconPlacer::LoadTexture(&renderer, "https://example.test/flag.png", &cache);
    EXPECT_TRUE(loaded.IsResolved());
    ASSERT_TRUE(renderer.GetSprite());
    EXPECT_EQ(renderer.GetSprite()->PicturePath, "flag");
    EXPECT_EQ(renderer.GetColor().a, 1.0f);
}

TEST_F(IconPlacerTest, FlatteningPutsRenderersInDrawingOrder)
{
    engine::GameObject& root = engine::GameObject::Create("root", Canvas);
    engine::GameObject& group = engine::GameObject::Create("group", &root);
    const auto add = [](const char* name, engine::GameObject& parent, int order) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent);
        object.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
    };
    add("front", group, 5);
    add("back", root, 1);
    add("middle", group, 1);
    IconPlacer::FixPositionsInSpriteRendererers(root);
    std::vector<std::string> order;
    for (engine::GameObject* child : root.Children()) {
        if (child->GetComponent<engine::SpriteRenderer>() != nullptr) {
            order.push_back(child->Name());
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"middle", "back", "front"}));
}

} // namespace
