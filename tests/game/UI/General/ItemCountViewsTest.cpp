// The item count views over a small catalogue and inventory, with icons
// loaded by the asset loader from built-in sprites.

#include "game/Map/InstantMapLoader.h"
#include "game/User/Map/MapFixture.h"
#include "game/User/PlayerFixture.h"

#include "Core/AssetsManager/AssetManagerCache.h"
#include "Core/AssetsManager/AssetsManager.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Static/Areas/Areas.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "UI/General/ItemAmountSubscription.h"
#include "UI/General/ItemCountNeedView.h"
#include "UI/General/ItemCountPriceView.h"
#include "UI/General/ItemCountReactiveUserAmount.h"
#include "UI/General/ItemCountRemainsCollectView.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ItemCountViewWithButton.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/IconPlacer.h"

#include "engine/core/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives the item count views, the icon loading behind them and the watch on an item's amount
// against a real inventory. The fixture registers sprites whose picture names, such as "egg" and
// "coins", tell a test which load reached an image. Amounts are changed through Items().Set and
// the texts are read straight afterwards with no frame in between, while icons that are not cached
// need some frames to arrive. Most views come from MakeView, and the views with other fields are
// wired by hand. A second fixture at the end loads the island's map to compare amounts held in two
// areas.
engine::Sprite IconSprite(const std::string& picture)
{
    return engine::Sprite{picture, {64, 64}};
}

class ItemCountViewsTest : public test::PlayerFixture {
protected:
    ItemCountViewsTest()
    {
        // Screen size, resources and the asset manager's loader are shared by the whole process,
        // so what is set here is undone in the destructor.
        engine::Screen::SetSize(800, 600);
        engine::Resources::Clear();
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        Canvas = &uitest::MakeCanvas("Canvas");
        // The loader has to exist before the coins' sprite can be put into its cache below.
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        // The egg's icon comes from the built-in assets a few frames later; the
        // coins' icon is already in the loader's cache and comes at once.
        engine::Resources::Add("img/special/egg", engine::Asset::Of(std::make_shared<const engine::Sprite>(IconSprite("special"))));
        engine::Resources::Add("img/icons/Egg", engine::Asset::Of(std::make_shared<const engine::Sprite>(IconSprite("egg"))));
        AssetsManager::Instance()->Loader->Cache["img/icons/Money1"] =
            engine::Asset::Of(std::make_shared<const engine::Sprite>(IconSprite("coins")));
    }

    ~ItemCountViewsTest() override
    {
        AssetsManager::Instance()->Loader.reset();
        engine::Resources::Clear();
        engine::Screen::SetSize(0, 0);
    }

    static std::shared_ptr<Item> ItemOf(int id) { return Game::Static->Items->Get(id); }

    // Works for any component with public icon and count fields. They are wired after the
    // component is added, so a view cannot rely on them at the moment it is created.
    template <class View>
    View& MakeView()
    {
        engine::GameObject& object = engine::GameObject::Create("view", Canvas);
        View& view = object.AddComponent<View>();
        view.icon = &engine::GameObject::Create("icon", &object).AddComponent<engine::Image>();
        view.count = &engine::GameObject::Create("count", &object).AddComponent<engine::Text>();
        return view;
    }

    static std::string PictureOf(const engine::Image& image)
    {
        // An image without a sprite gives an empty string, so a comparison fails with a readable
        // mismatch instead of dereferencing null.
        return image.GetSprite() ? image.GetSprite()->PicturePath : std::string();
    }

    engine::GameObject* Canvas = nullptr;
};

TEST_F(ItemCountViewsTest, CountStylesWriteTheCountOnceUntilItChanges)
{
    struct Case {
        ItemCountStyle Style;
        int Count;
        int Count2;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {ItemCountStyle::COMMON, 0, 0, "0"},
        {ItemCountStyle::COMMON, 5, 0, "5"},
        {ItemCountStyle::X, 2, 0, "x2"},
        {ItemCountStyle::PLUS, 7, 0, "+7"},
        {ItemCountStyle::SLASH, 3, 10, "3/10"},
    };
    for (const Case& item : cases) {
        // Each case needs a new view, because whether a count has been written before is part of
        // the view's state.
        auto& view = MakeView<ItemCountView>();
        view.CountStyle = item.Style;
        view.count->SetText("untouched");
        // The second number goes in first, so that for SLASH the write made by SetCount(3) already
        // finds the 10 and gives "3/10".
        view.SetCount2(item.Count2);
        view.SetCount(item.Count);
        EXPECT_EQ(view.count->GetText(), item.Expected) << "a first count is written even when it is the default";
        // Putting the marker back reveals whether the second SetCount touches the text at all.
        view.count->SetText("untouched");
        view.SetCount(item.Count);
        EXPECT_EQ(view.count->GetText(), "untouched") << "an unchanged count is not written again";
    }
}

TEST_F(ItemCountViewsTest, PriceStylesAndTheEmptyCase)
{
    struct Case {
        ItemPriceStyle Style;
        int Price;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {ItemPriceStyle::COMMON, 0, "0"},
        {ItemPriceStyle::COMMON_HIDE_ZERO, 0, ""},
        {ItemPriceStyle::COMMON_HIDE_ZERO, 4, "4"},
        {ItemPriceStyle::X, 3, "x3"},
        {ItemPriceStyle::PLUS, 9, "+9"},
    };
    for (const Case& item : cases) {
        auto& view = MakeView<ItemCountPriceView>();
        view.price = &engine::GameObject::Create("price", &view.GetGameObject()).AddComponent<engine::Text>();
        view.PriceStyle = item.Style;
        // The price style affects only the price text: the count is "2" in each case. A price of 0
        // gives "0" in COMMON but an empty text in COMMON_HIDE_ZERO.
        view.SetItemCountPrice(ItemCountPrice(ItemOf(EGG), 2, item.Price));
        EXPECT_EQ(view.price->GetText(), item.Expected);
        EXPECT_EQ(view.count->GetText(), "2");
        EXPECT_EQ(view.GetItemCountPrice(), ItemCountPrice(ItemOf(EGG), 2, item.Price));
    }

    auto& hidden = MakeView<ItemCountPriceView>();
    hidden.price = &engine::GameObject::Create("price", &hidden.GetGameObject()).AddComponent<engine::Text>();
    hidden.HideIfNull = true;
    // The view is filled first, so that the empty value has an item, a count and a price to take
    // away.
    hidden.SetItemCountPrice(ItemCountPrice(ItemOf(EGG), 2, 5));
    hidden.SetItemCountPrice(std::nullopt);
    EXPECT_FALSE(hidden.count->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden.price->GetGameObject().ActiveSelf());
    EXPECT_FALSE(hidden.icon->GetGameObject().ActiveSelf());
    EXPECT_EQ(hidden.GetItem(), nullptr);
}

TEST_F(ItemCountViewsTest, TheIconStaysHiddenUntilItLoadsAndTheSameItemIsNotReloaded)
{
    auto& view = MakeView<ItemCountView>();
    // The egg's sprite is not in the loader's cache, so the load is still pending when the alpha
    // is read on the next line.
    auto loaded = view.SetItem(ItemOf(EGG), "special/egg");
    EXPECT_EQ(view.icon->GetColor().a, 0.0f) << "hidden while loading";
    Frames(5);
    ASSERT_TRUE(loaded.IsResolved());
    EXPECT_EQ(loaded.Result()->PicturePath, "special") << "the replacement path is read under img/";
    EXPECT_EQ(PictureOf(*view.icon), "special");
    EXPECT_EQ(view.icon->GetColor().a, 1.0f);

    // Nothing is registered under this second path and no frame runs before the check, so a
    // resolved promise means the call did not wait for a load.
    auto again = view.SetItem(ItemOf(EGG), "second/path");
    EXPECT_TRUE(again.IsResolved()) << "the same item answers with the current picture at once";
    EXPECT_EQ(view.GetItemCount().ReplaceIconPath, "special/egg") << "the path changes only together with the item";
}

TEST_F(ItemCountViewsTest, AnOlderIconLoadNeverOverwritesANewerOne)
{
    auto& view = MakeView<ItemCountView>();
    // The egg is asked for first but needs frames, while the coins come from the cache at once.
    // The answers therefore arrive in the opposite order to the requests.
    view.SetItem(ItemOf(EGG));
    view.SetItem(ItemOf(COINS));
    EXPECT_EQ(PictureOf(*view.icon), "coins");
    Frames(5);
    EXPECT_EQ(PictureOf(*view.icon), "coins") << "the egg's icon arrived last and must be dropped";
    EXPECT_EQ(view.icon->GetColor().a, 1.0f);

    // The same race straight through the loader, with no check of its own by the caller.
    auto& image = engine::GameObject::Create("image", Canvas).AddComponent<engine::Image>();
    // Both loads share one bare image. The older one must leave the picture alone and yet resolve,
    // or a caller waiting for it would never continue.
    auto older = IconPlacer::LoadItemImage(&image, *ItemOf(EGG));
    auto newer = IconPlacer::LoadItemImage(&image, *ItemOf(COINS));
    Frames(5);
    EXPECT_TRUE(older.IsResolved()) << "the stale answer still settles its own promise";
    EXPECT_EQ(PictureOf(image), "coins");
}

TEST_F(ItemCountViewsTest, AMissingIconIsLoggedAndShowsTheItemsStandInWithItsCount)
{
    // The record is made before the load, so that the warning falls within its lifetime.
    LogRecord log;
    auto& view = MakeView<ItemCountView>();
    // The fixture registers no sprite for this item, neither in the resources nor in the loader's
    // cache.
    auto loaded = view.SetItem(ItemOf(CRYSTALS));
    Frames(5);
    ASSERT_TRUE(loaded.IsResolved());
    ASSERT_TRUE(loaded.Result().has_value());
    EXPECT_TRUE(engine::SpriteStandIn::FromPath(loaded.Result()->PicturePath));
    EXPECT_EQ(PictureOf(*view.icon), loaded.Result()->PicturePath);
    EXPECT_EQ(view.icon->GetColor().a, 1.0f);
    EXPECT_TRUE(view.count->GetGameObject().ActiveSelf());
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    // The count must be exactly one: a single load that finds no picture may not warn twice.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "No image img/icons/Money2"), 1);
}

TEST_F(ItemCountViewsTest, TheNeedCounterFollowsTheLiveAmountInItsLook)
{
    const engine::Color enough{0, 1, 0, 1};
    const engine::Color short_{1, 0, 0, 1};
    engine::GameObject& object = engine::GameObject::Create("need", Canvas);
    auto& view = object.AddComponent<ItemCountNeedView>();
    // Only the count text is wired at first, so the view has to draw without an icon and without
    // the separate need text.
    view.count = &engine::GameObject::Create("count", &object).AddComponent<engine::Text>();
    view.enoughMaterial = enough;
    view.notEnoughMaterial = short_;

    Items().Set(*ItemOf(EGG), 1, 10);
    // Having exactly the needed amount is enough: 10 of 10 passes, and 9 of 10 below is the first
    // amount that falls short.
    view.Set(ItemCount(EGG, 10));
    EXPECT_EQ(view.count->GetText(), "10/10");
    EXPECT_EQ(view.count->GetColor(), enough);
    EXPECT_TRUE(view.IsEnough());

    // The view itself is not called here; the inventory change alone has to bring the new text and
    // colour.
    Items().Set(*ItemOf(EGG), 1, 9);
    EXPECT_EQ(view.count->GetText(), "9/10") << "redrawn from the live amount";
    EXPECT_EQ(view.count->GetColor(), short_);
    EXPECT_FALSE(view.IsEnough());

    // SetEmpty clears the text and stops following the inventory but keeps the item. Set(7), which
    // names no item, therefore still means the egg and reads the 12 stored in the meantime.
    view.SetEmpty();
    Items().Set(*ItemOf(EGG), 1, 12);
    EXPECT_EQ(view.count->GetText(), "") << "no subscription after SetEmpty";
    view.Set(7);
    EXPECT_EQ(view.count->GetText(), "12/7") << "the item stays remembered";

    // With the user's amount switched off, the need goes alone into its own text and the combined
    // counter is hidden. The fields are assigned directly, so UpdateNeed is called to draw from
    // them.
    view.needCount = &engine::GameObject::Create("needCount", &object).AddComponent<engine::Text>();
    view.showUserAmount = false;
    view.UpdateNeed();
    EXPECT_EQ(view.needCount->GetText(), "7");
    EXPECT_FALSE(view.count->GetGameObject().ActiveSelf());
}

TEST_F(ItemCountViewsTest, AWatchOnTheAmountEndsWithItsOwner)
{
    // The counter lives outside the inner block, so a call arriving after the watch is gone would
    // still have a valid variable to count in.
    int calls = 0;
    {
        // The inner block is the owner's lifetime: the watch ends at the closing brace, with no
        // explicit stop.
        ItemAmountSubscription watch;
        watch.Start(ItemOf(EGG), [&calls] { ++calls; });
        Items().Set(*ItemOf(EGG), 1, 2);
        // One change may notify more than once, so the test asks only that a call came.
        EXPECT_GT(calls, 0);
    }
    calls = 0;
    Items().Set(*ItemOf(EGG), 1, 3);
    // The drop event is fired as well as the amount change, so an ended watch must be silent for
    // both.
    Items().OnDropFinishEvent.Invoke(ItemCount(EGG, 1));
    EXPECT_EQ(calls, 0) << "a watch gone with its owner calls nobody";

    // A need view under a hidden panel never wakes, so it is destroyed without
    // its destroy hook: its watch must still end.
    engine::GameObject& hidden = engine::GameObject::Create("hidden", Canvas);
    hidden.SetActive(false);
    engine::GameObject& object = engine::GameObject::Create("need", &hidden);
    auto& view = object.AddComponent<ItemCountNeedView>();
    view.count = &engine::GameObject::Create("count", &object).AddComponent<engine::Text>();
    view.Set(ItemCount(EGG, 5));
    // Nothing is asserted after this. A watch that outlived the view would call into a destroyed
    // object during the two inventory calls below.
    engine::Object::DestroyImmediate(&hidden);
    Items().Set(*ItemOf(EGG), 1, 4);
    Items().OnDropFinishEvent.Invoke(ItemCount(EGG, 1));
}

TEST_F(ItemCountViewsTest, TheLiveAmountViewFollowsTheInventoryUntilItIsGone)
{
    Items().Set(*ItemOf(EGG), 1, 3);
    auto& view = MakeView<ItemCountReactiveUserAmount>();
    view.CountStyle = ItemCountStyle::X;
    // No count is ever set by hand here; the 3 comes from the inventory as soon as the item is
    // known.
    view.SetItem(ItemOf(EGG));
    EXPECT_EQ(view.count->GetText(), "x3");
    Items().Set(*ItemOf(EGG), 1, 8);
    EXPECT_EQ(view.count->GetText(), "x8");

    // Changing the item must also move the watch. The coins stand at 0, so "x0" is right, and a
    // leftover watch on the egg would show up as "x1".
    view.SetItem(ItemOf(COINS));
    Items().Set(*ItemOf(EGG), 1, 1);
    EXPECT_EQ(view.count->GetText(), "x0") << "the old item's amount no longer reaches the view";

    engine::Object::DestroyImmediate(&view.GetGameObject());
    // The coins were the item last followed, so this change would reach the destroyed view if its
    // watch were still active.
    Items().Set(*ItemOf(COINS), 1, 4);
}

TEST_F(ItemCountViewsTest, PicturesByAddressComeFromTheCacheAndFailuresReject)
{
    auto& image = engine::GameObject::Create("image", Canvas).AddComponent<engine::Image>();
    EXPECT_TRUE(IconPlacer::LoadTexture(&image, "").IsResolved());
    EXPECT_EQ(image.GetColor().a, 1.0f) << "an empty address changes nothing";

    // This cache belongs to the test and is passed by pointer, so the entry put in it is separate
    // from the loader's own cache.
    AssetManagerCache cache;
    cache["http://pics.test/a.png"] = engine::Asset::Of(std::make_shared<const engine::Sprite>(IconSprite("a")));
    auto cached = IconPlacer::LoadTexture(&image, "http://pics.test/a.png", &cache);
    EXPECT_TRUE(cached.IsResolved()) << "a cached address needs no download";
    EXPECT_EQ(PictureOf(image), "a");
    EXPECT_EQ(image.GetColor().a, 1.0f);

    // The address is not in the cache, so the load has to be tried and needs frames to fail. A
    // failure must leave no entry behind, or a later request would be answered from it.
    auto failed = IconPlacer::LoadTexture(&image, "http://pics.test/b.png", &cache);
    Frames(3);
    EXPECT_TRUE(failed.IsRejected()) << "no content library to download from";
    EXPECT_FALSE(cache.contains("http://pics.test/b.png"));

    // The fixture's destructor resets the loader again, which does nothing on an empty pointer. No
    // frame runs after the next call, so the rejection has to be immediate.
    AssetsManager::Instance()->Loader.reset();
    EXPECT_TRUE(IconPlacer::LoadTexture(&image, "http://pics.test/c.png").IsRejected())
        << "without a loader the load must settle, not hang";
}

TEST_F(ItemCountViewsTest, PlusAndMinusReportToTheOwnerWhoChangesTheCount)
{
    auto& view = MakeView<ItemCountViewWithButton>();
    view.CountStyle = ItemCountStyle::X;
    view.plus = &engine::GameObject::Create("plus", &view.GetGameObject()).AddComponent<BasicButton>();
    view.minus = &engine::GameObject::Create("minus", &view.GetGameObject()).AddComponent<BasicButton>();
    view.SetCount(4);
    std::vector<int> deltas;
    // The handler records the change but deliberately does not apply it, which is what lets the
    // test see that the view leaves the text alone.
    view.onChange = [&](ItemCountViewWithButton& changed, int delta) {
        EXPECT_EQ(&changed, &view);
        deltas.push_back(delta);
    };
    // The buttons were wired after the view was added, so a frame passes before the clicks to let
    // the view connect to them.
    Frames(1);
    view.plus->onClick().OnNext({});
    view.minus->onClick().OnNext({});
    view.plus->onClick().OnNext({});
    EXPECT_EQ(deltas, (std::vector<int>{1, -1, 1}));
    EXPECT_EQ(view.count->GetText(), "x4") << "the view leaves its count to the owner";

    // UpdateCount adds to the present count: 4 + 2 = 6. Starting from 4 also confirms that the
    // three clicks changed nothing inside the view.
    view.UpdateCount(2);
    EXPECT_EQ(view.Count(), 6);
    EXPECT_EQ(view.count->GetText(), "6") << "written plain, whatever the style";
}

TEST_F(ItemCountViewsTest, TheRemainsCounterShowsWhatIsLeftAndRestsWhileHidden)
{
    engine::GameObject& object = engine::GameObject::Create("remains", Canvas);
    auto& view = object.AddComponent<ItemCountRemainsCollectView>();
    view.Count = &engine::GameObject::Create("count", &object).AddComponent<engine::Text>();
    view.CompleteIcon = &engine::GameObject::Create("complete", &object).AddComponent<engine::Image>();

    Items().Set(*ItemOf(EGG), 1, 2);
    // What is shown is the need less the amount held: 5 - 2 = 3.
    view.Set(ItemCount(EGG, 5));
    EXPECT_EQ(view.Count->GetText(), "3");
    EXPECT_FALSE(view.CompleteIcon->GetGameObject().ActiveSelf());

    // Disabling stops the redraws but leaves the last text in place, so the 3 is out of date once
    // the amount becomes 7.
    object.SetActive(false);
    Items().Set(*ItemOf(EGG), 1, 7);
    EXPECT_EQ(view.Count->GetText(), "3") << "no redraw while disabled";
    // With 7 held of 5 needed, the remainder would be -2; the view shows an empty text and the
    // complete icon, not a negative number.
    object.SetActive(true);
    EXPECT_EQ(view.Count->GetText(), "") << "enabling catches up; nothing remains";
    EXPECT_TRUE(view.CompleteIcon->GetGameObject().ActiveSelf());

    // Falling back below the need brings the number back: 5 - 4 = 1.
    Items().Set(*ItemOf(EGG), 1, 4);
    EXPECT_EQ(view.Count->GetText(), "1") << "subscribed again after enabling";
}

// A needed item shown on the story island, where the amount shown adds the
// farm's stock to the island's.
class ItemCountNeedOffTheFarmTest : public test::MapFixture {
protected:
    // The map loader is shared through Game, so the destructor drops it again and the next test
    // does not inherit it.
    ItemCountNeedOffTheFarmTest() { Game::MapLoader = std::make_shared<test::InstantMapLoader>(); }
    ~ItemCountNeedOffTheFarmTest() override { Game::MapLoader.reset(); }

    // The ASSERT checks return only from this helper, not from the test that calls it; after a
    // failure the caller carries on with its own steps.
    void ShowIsland()
    {
        engine::Promise<void> loading = Game::MapLoader->Load(MapKind::DefMap, *(*Game::User->Maps)[STORY_AREA]);
        // The load is given at most 50 frames, so one that never settles fails the checks below
        // instead of looping forever.
        for (int frame = 0; frame < 50 && loading.IsPending(); ++frame) {
            Frame();
        }
        ASSERT_NE(Game::Map(), nullptr);
        ASSERT_EQ(Game::Map()->Id(), STORY_AREA);
    }
};

TEST_F(ItemCountNeedOffTheFarmTest, TheLookFollowsTheAmountShownWhileIsEnoughCountsTheIslandAlone)
{
    ShowIsland();
    engine::GameObject& object = engine::GameObject::Create("need");
    auto& view = object.AddComponent<ItemCountNeedView>();
    view.count = &engine::GameObject::Create("count", &object).AddComponent<engine::Text>();
    // The colour must be set before UseLayoutLooks, which takes the text's present colour as the
    // look for "enough". The look for "short" is then SHORT_RED.
    view.count->SetColor({0.25f, 0.16f, 0.08f, 1});
    view.UseLayoutLooks();
    const std::shared_ptr<Item> egg = Game::Static->Items->Get(EGG);

    // The two flags are separate because they count different stocks. With 8 on the farm and 2 on
    // the island the text reads 10/10 and looks enough, yet IsEnough sees only the island's 2 and
    // says no.
    struct Case {
        const char* name;
        int farm;
        int island;
        const char* text;
        bool lookEnough;
        bool isEnough;
    };
    for (const Case& c : std::vector<Case>{
             {"the farm's stock covers the need", 8, 2, "10/10", true, false},
             {"the island's alone covers it", 0, 10, "10/10", true, true},
             {"short by one", 4, 5, "9/10", false, false},
         }) {
        SCOPED_TRACE(c.name);
        // One view and one inventory serve all the cases, so both areas are written each time; a
        // leftover amount would otherwise enter the next sum.
        Items().Set(*egg, Areas::FARM, c.farm);
        Items().Set(*egg, STORY_AREA, c.island);
        view.Set(ItemCount(EGG, 10));
        EXPECT_EQ(view.count->GetText(), c.text);
        EXPECT_EQ(view.count->GetColor(), c.lookEnough ? engine::Color(0.25f, 0.16f, 0.08f, 1) : ItemCountNeedView::SHORT_RED);
        EXPECT_EQ(view.IsEnough(), c.isEnough);
    }
}

} // namespace
