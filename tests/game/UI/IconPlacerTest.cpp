// Entity icons and pictures made from sprites: the skeleton icon and its
// animation, the map content turned into pictures, premade icons, item icons
// spawned hidden until their sprite comes, and the stand-in tiles of items and
// buildings without art: coloured by the catalogue kind, labelled with the
// first letters of the name the player reads.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/SceneUiFixture.h"

#include "Core/AssetsManager/AssetManagerCache.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Localization/GameLocalization.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"

#include "engine/scene/Resources.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Shared ground for the icon tests: one 128 by 128 slot on the canvas and helpers that register
// made-up resources. A test registers its resource first, asks for the icon, runs some frames so
// the load can settle, and then reads the promise through Settled.
class IconPlacerTest : public SceneUiFixture {
protected:
    IconPlacerTest()
    {
        // Loads settle through the game's main-thread queue.
        Game::Create();
        // The loader hangs on the manager reached through Instance(), which is shared by the
        // process, so the destructor drops it again. Without that the next fixture would start
        // with this one's loader still in place.
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        Rect = &engine::RectTransform::Ensure(uitest::MakeBox("slot", *Canvas, {200, 200}, {128, 128}));
    }
    ~IconPlacerTest() override { AssetsManager::Instance()->Loader.reset(); }

    // Builds the smallest skeleton an icon needs, a single root bone plus the named animations,
    // each lasting 1. The names go into the JSON unescaped, so they must hold no quotes or
    // backslashes. The resource is stored below "Spine/", while the tests ask for the bare path.
    static void AddSkeleton(const std::string& path, const std::vector<std::string>& animations)
    {
        std::string list;
        for (const std::string& name : animations) {
            // The list is still empty on the first pass, so no comma leads it: "work" and "idle"
            // give two objects with one comma between them.
            list += (list.empty() ? "" : ", ") + std::string(R"({"name": ")") + name + R"(", "duration": 1})";
        }
        const std::string json = R"({"bones": [{"name": "root"}], "animations": [)" + list + "]}";
        engine::Resources::Add("Spine/" + path, engine::Asset::Of(engine::SkeletonData::Parse(json, path)));
    }

    // A mill drawn by two sprites side by side.
    static void AddMapContent(const std::string& path)
    {
        // The parts are 100 wide and centred at -50 and 50, so together they reach from -100 to
        // 100. Their common bounds are 200 by 80, the size the fitting test works from.
        engine::Resources::Register(path, [](engine::GameObject& root) {
            for (const float x : {-50.0f, 50.0f}) {
                engine::GameObject& part = engine::GameObject::Create("part", &root);
                part.GetTransform().SetLocalPosition({x, 0, 0});
                engine::RectTransform::Ensure(part).SetSizeDelta({100, 80});
                part.AddComponent<engine::SpriteRenderer>().SetSprite(engine::Sprite{"mill", {100, 80}});
            }
        });
    }

    // Takes the value out of a promise that should have resolved by now. Otherwise it records a
    // failure and returns a default T, so the test goes on with an empty handle instead of reading
    // a result that is not there.
    template <typename T>
    static T Settled(engine::Promise<T> promise)
    {
        EXPECT_TRUE(promise.IsResolved());
        return promise.IsResolved() ? promise.Result() : T();
    }

    // Gives the name of the animation on track 0, or an empty string when the icon, its skeleton
    // graphic or the track is missing. A failed load therefore shows up as a wrong name in the
    // comparison and does not crash the test.
    std::string Playing(const engine::Handle<engine::GameObject>& icon) const
    {
        auto* graphic = icon ? icon->GetComponent<engine::SkeletonGraphic>() : nullptr;
        auto track = graphic != nullptr ? graphic->GetAnimationState()->GetCurrent(0) : nullptr;
        return track ? track->AnimationName() : std::string();
    }

    engine::RectTransform* Rect = nullptr;
};

// With state 1 the icon should prefer "st_1", then "idle", then "work". A forced name beats all of
// these if the skeleton has it.
TEST_F(IconPlacerTest, ASkeletonIconPlaysItsStateElseIdleElseWork)
{
    struct Case {
        std::vector<std::string> Animations;
        std::string Force;
        std::string Expected;
    };
    // The first case lists "work" first and still expects "st_1", so the order within the skeleton
    // does not decide. In the last one "dance" is forced but absent, and the choice falls through
    // to "idle".
    const std::vector<Case> cases = {
        {{"work", "idle", "st_1"}, "", "st_1"},
        {{"work", "idle"}, "", "idle"},
        {{"work"}, "", "work"},
        {{"work", "idle", "st_1"}, "work", "work"},
        {{"idle"}, "dance", "idle"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case registers under a path of its own, Building0, Building1 and so on, so that a
        // skeleton loaded for one case cannot answer for the next.
        const std::string path = "Entities/Building" + std::to_string(n++);
        AddSkeleton(path, c.Animations);
        auto promise = IconPlacer::InstantiateEntityIconInsideRect(*Rect, path, 1, 5, c.Force);
        Frames(10);
        EXPECT_EQ(Playing(Settled(promise)), c.Expected) << path;
    }
}

// No "Spine/" resource exists for this path, so the request has to fall back to the map content,
// whose sprite renderers are replaced by UI images under a new root.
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
    // The width sets the scale: (128 - 5) / 200 = 0.615. At that scale the height of 80 becomes
    // 49.2, which fits the slot with room to spare.
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, (128.0f - 5) / 200.0f, 1e-4f) << "fitted less the 5-unit border";
    // One more frame runs before the children are counted, so that a removal put off to the end of
    // a frame has taken place.
    Frame();
    EXPECT_EQ(Rect->GetGameObject().ChildCount(), 1u) << "the map content itself is gone";
}

// A path with neither a skeleton nor map content still resolves, with an empty handle. Callers can
// wait for an entity icon without handling a rejection, and the sign of trouble is a warning that
// contains the path.
TEST_F(IconPlacerTest, AnEntityIconNeverFails)
{
    // The record has to exist before the request is made, or a warning logged straight away would
    // be missed.
    LogRecord log;
    auto promise = IconPlacer::InstantiateEntityIconInsideRect(*Rect, "Entities/Nothing");
    Frames(10);
    EXPECT_FALSE(Settled(promise));
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
        [](const std::string& text) { return text.find("Entities/Nothing") != std::string::npos; }));
}

// The entity path is turned into an icon path: "Entities/Mill" is looked up as
// "EntitiesIcons/ICO_Mill". Unlike the general entity icon, a premade one that does not exist
// rejects its promise, so the caller has to deal with that.
TEST_F(IconPlacerTest, PremadeIconsAreStretchedOverTheRectangle)
{
    engine::Resources::Register("EntitiesIcons/ICO_Mill", [](engine::GameObject& root) { engine::RectTransform::Ensure(root); });
    auto premade = IconPlacer::InstantiatePremadeEntityIconByPath(*Rect, "Entities/Mill");
    auto missing = IconPlacer::InstantiatePremadeEntityIconByPath(*Rect, "Entities/Barn");
    Frames(10);
    engine::Handle<engine::GameObject> icon = Settled(premade);
    ASSERT_TRUE(icon);
    // The registered root has no size of its own set here, so matching the slot's 128 by 128 shows
    // that the icon was stretched.
    EXPECT_EQ(engine::RectTransform::Ensure(*icon).Size(), Rect->Size());
    EXPECT_TRUE(missing.IsRejected());
}

// No frames run here: the refusal must be there as soon as the call returns. Filling an existing
// renderer treats an empty address differently, as the next test shows.
TEST_F(IconPlacerTest, AnEmptyUrlIsRefusedForANewPicture)
{
    auto promise = IconPlacer::LoadAndInstantiateTexture(*Rect, "");
    EXPECT_TRUE(promise.IsRejected());
}

// Neither call is followed by a frame, so both an empty address and a cache hit have to resolve on
// the spot.
TEST_F(IconPlacerTest, ASpriteRendererTakesACachedPictureAndShows)
{
    AssetManagerCache cache;
    cache["https://example.test/flag.png"] =
        engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"flag", {8, 8}}));
    auto& renderer = engine::GameObject::Create("flag").AddComponent<engine::SpriteRenderer>();
    // An empty address counts as "no picture": the promise resolves and the renderer is left
    // without a sprite.
    EXPECT_TRUE(IconPlacer::LoadTexture(&renderer, "", &cache).IsResolved());
    EXPECT_FALSE(renderer.GetSprite());

    auto loaded = IconPlacer::LoadTexture(&renderer, "https://example.test/flag.png", &cache);
    EXPECT_TRUE(loaded.IsResolved());
    ASSERT_TRUE(renderer.GetSprite());
    EXPECT_EQ(renderer.GetSprite()->PicturePath, "flag");
    // The renderer must end fully opaque, since a sprite set on a transparent one would stay
    // unseen.
    EXPECT_EQ(renderer.GetColor().a, 1.0f);
}

// Flattening moves the renderers up to be direct children of the root, sorted by sorting order.
// Because children are drawn in sequence, their place among the siblings then stands in for that
// order.
TEST_F(IconPlacerTest, FlatteningPutsRenderersInDrawingOrder)
{
    engine::GameObject& root = engine::GameObject::Create("root", Canvas);
    engine::GameObject& group = engine::GameObject::Create("group", &root);
    const auto add = [](const char* name, engine::GameObject& parent, int order) {
        engine::GameObject& object = engine::GameObject::Create(name, &parent);
        object.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
    };
    // Walking the tree meets front (5), middle (1) and back (1), since the group was created
    // before "back". Sorting by order while ties keep their tree order gives middle, back, front;
    // "middle" and "back" would swap if ties were not kept.
    add("front", group, 5);
    add("back", root, 1);
    add("middle", group, 1);
    IconPlacer::FixPositionsInSpriteRendererers(root);
    std::vector<std::string> order;
    for (engine::GameObject* child : root.Children()) {
        // Only direct children are looked at, so a renderer left inside the group would be missing
        // from the list. Children without a renderer, such as an emptied group, are skipped.
        if (child->GetComponent<engine::SpriteRenderer>() != nullptr) {
            order.push_back(child->Name());
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"middle", "back", "front"}));
}


std::optional<engine::SpriteStandIn> StandInOf(const engine::Sprite& sprite)
{
    return engine::SpriteStandIn::FromPath(sprite.PicturePath);
}

std::string LabelOf(const engine::Sprite& sprite)
{
    const auto standIn = StandInOf(sprite);
    return standIn ? standIn->Label : "(no stand-in)";
}

// Colours as stand-ins keep them: to the byte.
std::string HexOf(engine::Color c)
{
    // With the label empty for every colour, two of these strings differ only through the colour.
    // Comparing them avoids false mismatches between a float colour and the same colour rounded to
    // bytes.
    return engine::SpriteStandIn{c, ""}.Path();
}

// Three letters at most, except that a single word of four is kept whole. The number of words
// decides where the letters come from, and the code steps in when the name gives none.
TEST(IconStandInTest, TheLabelIsTheFirstLettersOfTheName)
{
    struct Case {
        std::string Name;
        std::string Code;
        std::string Expected;
    };
    // One word gives its first three letters, so "Wheat" is "Whe", while "Corn" with four stays
    // whole. Two words give one letter and two, "Chicken feed" being "CFe", or "SH" when the
    // second word has a single letter. Three or more words give three initials. Symbols and
    // underscores only separate words, and capitals inside "FarmerDoubleToken" play no part
    // because its name is used. Capitalising may change both bytes of a letter: d1 91 becomes d0
    // 81.
    const std::vector<Case> cases = {
        {"Wheat", "Wheat", "Whe"},
        {"Chicken feed", "Chicken_Food", "CFe"},
        {"Double farmer token", "FarmerDoubleToken", "DFT"},
        {"egg", "Egg", "Egg"},
        {"A", "a", "A"},
        {"A flower crown", "crown", "AFC"},
        {"Corn", "Corn", "Corn"},
        // A long name gives its first three initials only.
        {"The very long name of a special wooden storage barn", "barn", "TVL"},
        {"  (New) -- wooden silo", "silo", "NWS"},
        {"Sun h", "hat", "SH"},
        // Cyrillic letters are whole two-byte characters, capitalised.
        {"\xd0\xbf\xd1\x88\xd0\xb5\xd0\xbd\xd0\xb8\xd1\x86\xd0\xb0", "Wheat", "\xd0\x9f\xd1\x88\xd0\xb5"},
        {"\xd0\xba\xd0\xbe\xd1\x80\xd0\xbc \xd0\xb4\xd0\xbb\xd1\x8f \xd0\xba\xd1\x83\xd1\x80", "Chicken_Food",
            "\xd0\x9a\xd0\x94\xd0\x9a"},
        {"\xd1\x91\xd0\xbb\xd0\xba\xd0\xb0", "tree", "\xd0\x81\xd0\xbb\xd0\xba\xd0\xb0"},
        // A key without text, an empty name or one of symbols falls back to the code.
        {"@item_22", "Truffle", "Tru"},
        {"", "Chicken_Food", "CFo"},
        {"!!!", "island_add_energy", "IAE"},
        {"", "", "?"},
        {"@item_5", "", "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelOf(IconStandIn::SpriteOf("Common", c.Name, c.Code)), c.Expected) << c.Name << " / " << c.Code;
    }
}

// Names a farm shows side by side that two letters ran together ("Co" for
// corn, coins and a coupon; "Pe" for pearls and a periscope).
TEST(IconStandInTest, NamesThatShareTheirFirstLettersKeepApart)
{
    // These groups lean on different parts of the rule. "Milk" and "Mill" differ only because four
    // letters are kept whole, "Bomb" and "Bomber" become "Bomb" and "Bom", and "Tasty cake" and
    // "Tea cup" become "TCa" and "TCu" through the second letter of their last word.
    const std::vector<std::vector<std::string>> neighbours = {
        {"Corn", "Coins", "Coupon", "Contest", "Cotton"},
        {"Milk", "Mill"},
        {"Bomb", "Bomber"},
        {"Pearl", "Periscope"},
        {"Tasty cake", "Tea cup"},
        {"Delivery ticket", "Delivery truck"},
        {"Copper pipe", "Coconut punch"},
    };
    for (const std::vector<std::string>& names : neighbours) {
        // A set drops repeats, so it ends up smaller than the group as soon as two names share a
        // label.
        std::set<std::string> labels;
        for (const std::string& name : names) {
            labels.insert(IconStandIn::Letters(name));
        }
        EXPECT_EQ(labels.size(), names.size()) << names.front();
    }
}

// A player's tile keeps a person's two initials, whatever the name's length.
TEST(IconStandInTest, APlayersTileShowsTheInitialsOfTheName)
{
    // Two or more words give the first two initials, and a single word gives its first two
    // letters. An empty name falls back to the id passed as the last argument, where "9001" gives
    // "90".
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Oleg Brook", "OB"},
        {"Mira", "Mi"},
        {"Anna Maria Lopes", "AM"},
        {"", "90"},
    };
    for (const auto& [name, initials] : cases) {
        EXPECT_EQ(LabelOf(IconStandIn::LettersOf(IconStandIn::PLAYER_KIND, name, "9001")), initials) << name;
    }
}

// Letters alone may not tell two names apart: the tile keeps the name they
// are short for, and nothing when they are the name or it did not localise.
TEST(IconStandInTest, AnIconKeepsTheNameItsLettersStandFor)
{
    // "Wheat" is kept because its tile reads just "Whe", while the label "A" already is the whole
    // name. For an unlocalised key the letters come from "Truffle", but that code is not kept as a
    // name.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Submarine gear", "Submarine gear"},
        {"Wheat", "Wheat"},
        {"A", ""},
        {"@item_22", ""},
        {"", ""},
    };
    for (const auto& [name, kept] : cases) {
        const auto standIn = StandInOf(IconStandIn::SpriteOf("Common", name, "Truffle"));
        // The check must stop the test here, since the next line reads through the optional.
        ASSERT_TRUE(standIn) << name;
        EXPECT_EQ(standIn->Name, kept) << name;
    }
}

// A portrait is big enough for the name whole; it falls back as an icon does.
TEST(IconStandInTest, APortraitCarriesTheWholeName)
{
    struct Case {
        std::string Name;
        std::string Code;
        std::string Expected;
    };
    // The fallback code is shown as it stands, so "guest_kai" keeps its underscore and small
    // letters, unlike on an icon. A question mark appears when neither the name nor the code holds
    // a letter, as with "!!!" and "--".
    const std::vector<Case> cases = {
        {"Granny Rose", "farmer", "Granny Rose"},
        {"@pers_farmer", "farmer", "farmer"},
        {"", "guest_kai", "guest_kai"},
        {"@guest_x", "", "?"},
        {"!!!", "--", "?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelOf(IconStandIn::PortraitOf("character", c.Name, c.Code)), c.Expected) << c.Name;
    }
    // A portrait's colour follows the kind just as an icon's does; the name and the code have no
    // part in it.
    EXPECT_EQ(HexOf(StandInOf(IconStandIn::PortraitOf("character", "A", "a"))->Fill),
        HexOf(IconStandIn::ColorOf("character")));
}

// A locked thing's tile shows the padlock, not words that a window's own text repeats.
TEST(IconStandInTest, ALockedThingsTileIsAPadlockInItsKindsColour)
{
    const auto lock = StandInOf(IconStandIn::LockOf("story"));
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->Label, engine::SpriteStandIn::LockSign);
    // A tile that carries a name could have it shown to the player, and a locked one has nothing
    // to tell beyond the sign.
    EXPECT_TRUE(lock->Name.empty());
    EXPECT_EQ(HexOf(lock->Fill), HexOf(IconStandIn::ColorOf("story")));
}

TEST(IconStandInTest, ABrokenCharacterIsNeverCutIntoTheLabel)
{
    // The first character's second byte is missing.
    const std::string label = IconStandIn::Letters("\xd0 milk");
    // The byte d0 announces a two-byte character, but a space follows. The lone byte becomes the
    // replacement character ef bf bd and counts as the first word, so "milk" adds two letters by
    // the two-word rule. The label stays valid UTF-8.
    EXPECT_EQ(label, "\xef\xbf\xbdMi");
}

// Kinds are told apart by colour, so a new kind given a colour of its own belongs in this list,
// where a clash with an existing one would show.
TEST(IconStandInTest, EveryKindHasItsOwnFixedColour)
{
    const std::vector<std::string> kinds = {"currency", "Common", "silos", "shed", "collection", "collbox", "storyitem",
        "island_add_energy", "party", "production_boost", "storage_ticket"};
    // Colours are collected in their byte form, so two shades that differ by less than a byte step
    // count as the same and fail the test.
    std::set<std::string> colours;
    for (const std::string& kind : kinds) {
        const auto standIn = StandInOf(IconStandIn::SpriteOf(kind, "Name", "code"));
        ASSERT_TRUE(standIn) << kind;
        EXPECT_EQ(HexOf(standIn->Fill), HexOf(IconStandIn::ColorOf(kind))) << kind;
        EXPECT_EQ(standIn->Fill.a, 1.0f) << kind;
        colours.insert(HexOf(standIn->Fill));
    }
    EXPECT_EQ(colours.size(), kinds.size()) << "no two kinds share a colour";
    // A kind the catalogue does not list still gets a colour, and asking twice must give the same
    // one, or a tile would change between two showings.
    EXPECT_EQ(IconStandIn::ColorOf("some_new_kind"), IconStandIn::ColorOf("some_new_kind"));
    const engine::Sprite sprite = IconStandIn::SpriteOf("some_new_kind", "Name", "code");
    EXPECT_EQ(sprite.Size, (engine::Vector2{IconStandIn::SIZE, IconStandIn::SIZE})) << "square, so kept whole";
}

// Adds a small set of localised texts to the loader, so that names come from the item or entity
// id: item 10 reads "Wheat" through "item_10", and entity 7 reads "Chicken coop" through
// "entity_7". Ids 2 and 99 have no text on purpose.
class ItemIconStandInTest : public SceneUiFixture {
protected:
    ItemIconStandInTest()
    {
        Game::Create();
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        GameLocalization::Texts texts{{"item_10", "Wheat"}, {"item_11", "Corn"}, {"item_20", "Egg"}, {"item_1", "Coins"},
            {"entity_7", "Chicken coop"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
    }
    ~ItemIconStandInTest() override
    {
        // The localisation is released in the destructor's body, which runs before the members are
        // destroyed, so _services is still there when it goes. Leaving it set would also hand
        // these texts to later tests.
        Game::Localization.reset();
        AssetsManager::Instance()->Loader.reset();
    }

    // The three arguments act separately: the id finds the localised name, the code gives the
    // fallback letters and the path of the art, and the type picks the tile's colour.
    static std::shared_ptr<Item> MakeItem(int id, const std::string& code, const std::string& type)
    {
        auto item = std::make_shared<Item>();
        item->Id = id;
        item->ModelId = code;
        item->Type = type;
        return item;
    }

    engine::Image& NewImage() const
    {
        return *uitest::MakeImage("icon", *Canvas, {100, 100}, {64, 64}).GetComponent<engine::Image>();
    }

private:
    FakeLocalizationServices _services;
};

TEST_F(ItemIconStandInTest, ItemsOfEachKindAreLabelledFromTheirLocalisedName)
{
    const engine::Sprite wheat = ItemsIconFactory::StandInFor(*MakeItem(10, "Wheat", "silos"));
    const engine::Sprite egg = ItemsIconFactory::StandInFor(*MakeItem(20, "Egg", "shed"));
    const engine::Sprite coins = ItemsIconFactory::StandInFor(*MakeItem(1, std::string(Item::MONEY1), "Common"));
    // Item 2 has no localised text, so the tile for crystals cannot depend on one; its model id
    // alone marks it as a base currency.
    const engine::Sprite crystals = ItemsIconFactory::StandInFor(*MakeItem(2, std::string(Item::MONEY2), "Common"));
    const engine::Sprite corn = ItemsIconFactory::StandInFor(*MakeItem(11, "Corn", "silos"));
    const engine::Sprite unnamed = ItemsIconFactory::StandInFor(*MakeItem(99, "Chicken_Food", "shed"));
    EXPECT_EQ(LabelOf(wheat), "Whe");
    EXPECT_EQ(LabelOf(egg), "Egg");
    EXPECT_EQ(LabelOf(corn), "Corn");
    EXPECT_EQ(LabelOf(unnamed), "CFo") << "no text for its name: the code's letters";
    EXPECT_EQ(HexOf(StandInOf(wheat)->Fill), HexOf(IconStandIn::ColorOf("silos")));
    EXPECT_NE(HexOf(StandInOf(wheat)->Fill), HexOf(StandInOf(egg)->Fill));
    // Coins read "Co" as corn did, on the one yellow tile crystals had too:
    // each base currency now has its own sign on its own colour.
    EXPECT_NE(LabelOf(coins), LabelOf(corn));
    EXPECT_NE(LabelOf(coins), LabelOf(crystals));
    EXPECT_NE(HexOf(StandInOf(coins)->Fill), HexOf(StandInOf(crystals)->Fill));
    EXPECT_TRUE(LabelOf(coins).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") == std::string::npos)
        << "a sign, not letters that another item's name may share";
}

TEST_F(ItemIconStandInTest, AnItemWithoutArtShowsItsStandInAndAnItemWithArtItsPicture)
{
    engine::Resources::Add("img/icons/Egg", engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{"egg", {64, 64}})));
    engine::Image& egg = NewImage();
    engine::Image& wheat = NewImage();
    // The templates' colours mark where art goes.
    const engine::Color marker{0.9f, 0.8f, 0.2f, 1};
    egg.SetColor(marker);
    wheat.SetColor(marker);
    auto eggLoad = IconPlacer::LoadItemImage(&egg, *MakeItem(20, "Egg", "shed"));
    auto wheatLoad = IconPlacer::LoadItemImage(&wheat, *MakeItem(10, "Wheat", "silos"));
    Frames(10);
    // Both promises and both sprites are checked with ASSERT because the lines below read through
    // them.
    ASSERT_TRUE(eggLoad.IsResolved() && wheatLoad.IsResolved());
    ASSERT_TRUE(egg.GetSprite() && wheat.GetSprite());
    EXPECT_EQ(egg.GetSprite()->PicturePath, "egg");
    EXPECT_FALSE(StandInOf(*egg.GetSprite()));
    EXPECT_EQ(LabelOf(*wheat.GetSprite()), "Whe");
    // An image's colour multiplies its sprite, so the marker left in place would tint the tile and
    // hide the colour of its kind.
    EXPECT_EQ(wheat.GetColor(), engine::Color::White()) << "shown, in its own colour rather than the marker's";
    EXPECT_EQ(egg.GetColor(), marker) << "a picture keeps the tint it was given";
    ASSERT_TRUE(wheatLoad.Result().has_value()) << "callers that show the icon once it came see one";
    EXPECT_EQ(LabelOf(*wheatLoad.Result()), "Whe");
}

// The first call loads an icon for an item and gives a promise; the second copies an image that is
// already there and returns it at once. The copy needs no load of its own, so its label must come
// from the sprite it was copied from.
TEST_F(ItemIconStandInTest, AFlyingCopyOfAnIconKeepsTheStandIn)
{
    auto spawned = IconPlacer::SpawnIcon(MakeItem(10, "Wheat", "silos").get(), Canvas);
    Frames(10);
    ASSERT_TRUE(spawned.IsResolved());
    engine::Image& copy = IconPlacer::SpawnIcon(spawned.Result(), Canvas);
    ASSERT_TRUE(copy.GetSprite());
    EXPECT_EQ(LabelOf(*copy.GetSprite()), "Whe");
}

// Nothing is registered for this building, neither skeleton, map content nor premade icon, so the
// tile is what remains. "Chicken coop" gives "CCo" by the two-word rule.
TEST_F(ItemIconStandInTest, ABuildingWithoutArtGetsItsStandInTileInsideTheRectangle)
{
    auto coop = std::make_shared<Entity>();
    coop->Id = 7;
    coop->ModelId = "chicken_coop";
    coop->Type = "cote";
    engine::RectTransform& slot = engine::RectTransform::Ensure(uitest::MakeBox("slot", *Canvas, {200, 200}, {128, 128}));
    auto promise = IconPlacer::InstantiateEntityIconInsideRect(slot, coop.get(), 1, 5);
    Frames(10);
    ASSERT_TRUE(promise.IsResolved());
    const engine::Handle<engine::GameObject> icon = promise.Result();
    ASSERT_TRUE(icon);
    const auto* image = icon->GetComponent<engine::Image>();
    ASSERT_TRUE(image != nullptr && image->GetSprite());
    EXPECT_EQ(LabelOf(*image->GetSprite()), "CCo");
    EXPECT_EQ(HexOf(StandInOf(*image->GetSprite())->Fill), HexOf(IconStandIn::ColorOf("cote")));
    // The border is taken off on both sides here: 128 - 2 * 5 = 118.
    EXPECT_EQ(engine::RectTransform::Ensure(*icon).Size(), (engine::Vector2{118, 118})) << "less the border";
}

} // namespace
