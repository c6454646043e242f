// The customisation window and its clothes shop on the game's window
// controller with the data folder's templates: which window the rename flow
// opens, the section's order and base item, trying on, the cart's buy panel
// and what reaches the server.

#include "game/Static/CatalogueFixture.h"
#include "game/UI/Screens/Character/CharacterWindowsFixture.h"

#include "Localization/GameLocalization.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Shop/ShopBookmark.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Character/CharacterChooseWindow.h"
#include "UI/Screens/CharacterWindow/BuyCharacterItemPanel.h"
#include "UI/Screens/CharacterWindow/CharacterShopBookmarkView.h"
#include "UI/Screens/CharacterWindow/CharacterShopItemView.h"
#include "UI/Screens/CharacterWindow/CharacterShopView.h"
#include "UI/Screens/CharacterWindow/CustomizeCharacterWindow.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/GameChecksWindows.h"
#include "User/Shop/UserShop.h"
#include "User/UserItems.h"

#include "engine/json/Mapper.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes each bank page asked for instead of opening one, so a test can tell that a purchase was
// turned away for lack of crystals by counting the entries.
class RecordedBanks : public GameChecksWindows {
public:
    void OpenBank(BankPage page) override { Banks.push_back(page); }
    std::vector<BankPage> Banks;
};

// Sets up a small clothes shop for a female character at level 3 who holds 20 of item 2, the
// currency of every price here, and owns two of the four girl heads. Tests tap garments with
// TapView, then compare three things: the cart through CartGroups, the buy panel through Panel,
// and the requests to the server through QueuedCount.
class CustomizeCharacterWindowTest : public test::CharacterWindowsFixture {
protected:
    // Bookmark id of the heads section. The bodies section is bookmark 25, and both are children
    // of bookmark 23.
    static constexpr int HEADS = 24;
    static constexpr int GUY_HEAD_5 = 1660;
    static constexpr int GUY_HEAD_7 = 1661;
    static constexpr int GIRL_HEAD_3 = 1662;
    static constexpr int GIRL_HEAD_LOCKED = 1663; // the cheapest, behind an island
    static constexpr int GIRL_HEAD_OWNED_6 = 1664;
    static constexpr int GIRL_HEAD_OWNED_4 = 1665;
    static constexpr int GIRL_BODY_8 = 1666;

    // The order matters: the static data is loaded first, because the level is taken from it and
    // the shop and the held items refer to its ids. Banks is a member with its own initializer, so
    // it already exists when GameChecks receives it here.
    CustomizeCharacterWindowTest()
    {
        // A garment's name holds gender, number and group, as in girl_3_head, and the tests expect
        // the number in the pack and the group as the cart's key. Bookmarks 24 and 25 share the
        // parent 23, which gives the window its title and two sections.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"},
                "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
                "1660": {"id": 1660, "#id": "guy_5_head", "type": "clothesguy"},
                "1661": {"id": 1661, "#id": "guy_7_head", "type": "clothesguy"},
                "1662": {"id": 1662, "#id": "girl_3_head", "type": "clothesgirl"},
                "1663": {"id": 1663, "#id": "girl_2_head", "type": "clothesgirl"},
                "1664": {"id": 1664, "#id": "girl_6_head", "type": "clothesgirl"},
                "1665": {"id": 1665, "#id": "girl_4_head", "type": "clothesgirl"},
                "1666": {"id": 1666, "#id": "girl_8_body", "type": "clothesgirl"}}})"},
            {"levels.json", R"({"1": {"id": 1, "exp": 10}, "2": {"id": 2, "exp": 20}, "3": {"id": 3, "exp": 30}})"},
            {"bookmarks.json", R"({"23": {"id": 23, "sort_key": 1, "show2": 1, "parent": 0, "clothes": 2},
                "24": {"id": 24, "sort_key": 1, "show2": 1, "parent": 23, "clothes": 2},
                "25": {"id": 25, "sort_key": 2, "show2": 1, "parent": 23, "clothes": 2}})"}}));
        // Level 3 lets the rename test place its limit on either side: a needed level of 3 is
        // reached, one of 4 is not.
        Game::User->Level = Game::Static->GameLevels->Get(3);
        Game::User->Shop = std::make_shared<UserShop>();
        // Each entry sells one garment, and "it_in" gives its price in item 2: girl_3_head costs 3
        // and girl_8_body costs 8. Entry 1484 is the cheapest at 2 but carries an "unlock"
        // condition, so a list sorted by price alone would put it in the wrong place.
        auto section = engine::json::FromText<UserShop::Section>(R"({
            "1481": {"id": 1481, "item": 1660, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 5}]},
            "1482": {"id": 1482, "item": 1661, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 7}]},
            "1483": {"id": 1483, "item": 1662, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 3}]},
            "1484": {"id": 1484, "item": 1663, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 2}],
                "unlock": {"island": 101}},
            "1485": {"id": 1485, "item": 1664, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 6}]},
            "1486": {"id": 1486, "item": 1665, "cnt": 1, "bm_shop_id": 24, "it_in": [{"id": 2, "cnt": 4}]},
            "1487": {"id": 1487, "item": 1666, "cnt": 1, "bm_shop_id": 25, "it_in": [{"id": 2, "cnt": 8}]}})");
        EXPECT_TRUE(section.has_value());
        Game::User->Shop->Update(&*section);
        Hold({{2, 20}, {GIRL_HEAD_OWNED_6, 1}, {GIRL_HEAD_OWNED_4, 1}});
        Game::Checks = std::make_shared<GameChecks>(Banks);
        Character().SetIsMale(false);
    }

    // Sets held counts by item id. A test may call it again to change the balance, as the buying
    // test does with 10 and then 11.
    static void Hold(const std::map<int, int>& counts) { Game::User->Items->Update(&counts, 1); }

    // Opens the window through the rename flow, as the game does, not directly. The flow may
    // choose another window, in which case the result is null, so every test asserts the pointer
    // first.
    CustomizeCharacterWindow* Opened()
    {
        WindowsControllerExtension::ShowRenameWindow(*Windows);
        Frames(30);
        return Open<CustomizeCharacterWindow>();
    }
    // Finds a section by its bookmark's id and gives null when the shop has none for it.
    static CharacterShopBookmarkView* Section(const CustomizeCharacterWindow& window, int bookmarkId)
    {
        for (const auto& [bookmark, section] : window.shopView->ContentSections()) {
            if (bookmark->Id == bookmarkId) {
                return section.Get();
            }
        }
        return nullptr;
    }
    // Lists the item names in the order of the views, so comparing the result checks the sorting
    // as well as the contents. Empty handles are skipped.
    static std::vector<std::string> Listed(const CharacterShopBookmarkView& section)
    {
        std::vector<std::string> listed;
        for (const auto& view : section.ShopItemViews()) {
            if (view) {
                listed.push_back(view->defaultItem);
            }
        }
        return listed;
    }
    static CharacterShopItemView* ViewOf(const CharacterShopBookmarkView& section, const std::string& defaultItem)
    {
        for (const auto& view : section.ShopItemViews()) {
            if (view && view->defaultItem == defaultItem) {
                return view.Get();
            }
        }
        // The failure is recorded here because a null check in the caller would not say which
        // garment was missing.
        ADD_FAILURE() << "no view of " << defaultItem;
        return nullptr;
    }
    // Looks the view up anew on every tap, so a test can go on tapping after the section has been
    // re-filled. A failed assertion here leaves only this helper, not the calling test.
    void TapView(const CharacterShopBookmarkView& section, const std::string& defaultItem)
    {
        CharacterShopItemView* view = ViewOf(section, defaultItem);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->itemBtn);
        view->itemBtn->onClick().OnNext(engine::Unit{});
        Frames(2);
    }
    // The panel is reached through a static of the window class, so this may be called only after
    // a window has been opened.
    static BuyCharacterItemPanel& Panel() { return *CustomizeCharacterWindow::BuyPanel; }
    // Tells whether the panel's object is still on, which is not the same as its active flag: when
    // the cart empties the flag drops at once, while the object is given time to slide out.
    static bool PanelShown() { return Panel().GetGameObject().ActiveSelf(); }
    // Writes each cart entry as group and item id, for example "head:1662". The cart holds one
    // entry per group, so a second head replaces the first or removes it.
    static std::vector<std::string> CartGroups()
    {
        std::vector<std::string> groups;
        for (const auto& [group, count] : Character().itemsToBuy) {
            groups.push_back(group + ":" + std::to_string(count->ItemId));
        }
        return groups;
    }

    std::shared_ptr<RecordedBanks> Banks = std::make_shared<RecordedBanks>();
};

TEST_F(CustomizeCharacterWindowTest, TheRenameFlowOpensCustomisationOnlyWhileItIsDue)
{
    struct Case {
        const char* name;
        bool enabled;
        int needLevel;
        bool haveCharacter;
        const char* opens;
    };
    // Each refusing case breaks one condition and meets the others. The character is at level 3,
    // so a needed level of 0 in "switched off" and "no character" rules the level out as the
    // cause.
    const std::vector<Case> cases = {
        {"due", true, 3, true, "CustomizeCharacterWindow"},
        {"switched off", false, 0, true, "CharacterChooseWindow"},
        {"level not reached", true, 4, true, "CharacterChooseWindow"},
        {"no character", true, 0, false, "ChooseNameWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Static->Settings->CUSTOMIZE_CHARACTER_ENABLED = c.enabled;
        Game::Static->Settings->LEVEL_NEED_CUSTOMIZE_TUTOR = c.needLevel;
        Character().CharId.SetValue(c.haveCharacter ? UserCharacter::FEMALE_CHAR_ID : 0);
        // The check and the window that opens are compared separately, so a flow that ignores its
        // own check is caught.
        EXPECT_EQ(Game::Checks->NeedChooseCustomizeWindow(), std::string(c.opens) == "CustomizeCharacterWindow");
        WindowsControllerExtension::ShowRenameWindow(*Windows);
        Frames(30);
        // This has to be an assertion that ends the test, because back() on an empty list is
        // undefined.
        ASSERT_FALSE(Windows->OpenWindows().empty());
        EXPECT_EQ(Windows->OpenWindows().back()->ClassName(), c.opens);
        // The window of this case must be gone before the next one, since the last window in the
        // list is taken as the one the flow opened.
        Windows->CloseAllScreensPromise("test", true).Done();
        Frames(30);
    }
}

TEST_F(CustomizeCharacterWindowTest, ASectionListsTheBaseItemThenOwnedUnownedAndLockedClothesOfTheGender)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CustomizeCharacterWindow::CurrentShop.Get(), window->shopView.Get());
    EXPECT_FALSE(window->ScaleOnAppear);
    EXPECT_EQ(TextOf(*window, "title"), Game::Localize("bookmark_23"));
    EXPECT_FALSE(Shown(*window, "inactiveTabPanel"));
    EXPECT_EQ(window->shopView->ContentSections().size(), 2u) << "one section per leaf bookmark";
    CharacterShopBookmarkView* heads = Section(*window, HEADS);
    ASSERT_NE(heads, nullptr);
    EXPECT_TRUE(heads->GetGameObject().ActiveSelf());
    EXPECT_EQ(heads->baseItemIcon, "img/clothes/girl_def_head");
    // The owned heads 4 and 6 come before the unowned 3, and the locked 2 comes last in spite of
    // its lowest price. The guy heads are left out by gender and girl_8_body by bookmark.
    EXPECT_EQ(Listed(*heads), (std::vector<std::string>{"img/clothes/girl_def_head", "girl_4_head", "girl_6_head",
                                  "girl_3_head", "girl_2_head"}));

    struct Marks {
        const char* item;
        bool purchased;
        bool price;
        bool lock;
    };
    // The base item shows none of the three marks, yet it counts as purchased, which is checked
    // separately below.
    for (const Marks& m : std::vector<Marks>{{"img/clothes/girl_def_head", false, false, false},
             {"girl_4_head", true, false, false}, {"girl_3_head", false, true, false},
             {"girl_2_head", false, false, true}}) {
        SCOPED_TRACE(m.item);
        CharacterShopItemView* view = ViewOf(*heads, m.item);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(*view, "purchasedIcon"), m.purchased);
        EXPECT_EQ(Shown(*view, "priceInfo"), m.price);
        EXPECT_EQ(Shown(*view, "lockInfo"), m.lock);
    }
    EXPECT_EQ(TextOf(*ViewOf(*heads, "girl_3_head"), "price"), "3");
    EXPECT_TRUE(ViewOf(*heads, "img/clothes/girl_def_head")->isPurchased);
    EXPECT_FALSE(PanelShown()) << "an empty cart keeps the panel out";
}

TEST_F(CustomizeCharacterWindowTest, UnownedClothesGoIntoTheCartAndSlideThePanelInOwnedOnesAreWornAtOnce)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    CharacterShopBookmarkView* heads = Section(*window, HEADS);
    ASSERT_NE(heads, nullptr);

    TapView(*heads, "girl_3_head");
    EXPECT_EQ(CartGroups(), std::vector<std::string>{"head:1662"});
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Panel().active);
    // The panel's text carries the cart's total, here the price of the single head.
    EXPECT_EQ(TextOf(Panel(), "buyForText"), Game::Localize("buy_for", {"3"}));
    TapView(*heads, "girl_3_head");
    EXPECT_EQ(CartGroups(), std::vector<std::string>{"head:1662"}) << "tapped again it stays";
    EXPECT_EQ(QueuedCount("uname"), 0) << "nothing owned was worn";

    TapView(*heads, "girl_2_head");
    EXPECT_TRUE(CartGroups().empty()) << "a locked garment is tried on but takes the group's entry out";
    // The flag is checked at once and the object only after 90 frames, which leaves time for the
    // slide.
    EXPECT_FALSE(Panel().active);
    Frames(90);
    EXPECT_FALSE(PanelShown()) << "slid out";

    // Puts an unowned head back into the cart, so that the owned head tapped next has an entry to
    // replace.
    TapView(*heads, "girl_3_head");
    TapView(*heads, "girl_6_head");
    EXPECT_TRUE(CartGroups().empty()) << "the owned garment replaces the group's entry";
    // The pack stores "6", the middle part of girl_6_head, under the garment's group. Wearing an
    // owned garment sends one "uname" request and needs no purchase.
    EXPECT_EQ(Character().CurrentPack()->Get("head"), "6");
    EXPECT_EQ(QueuedCount("uname"), 1);
    // Worn, it stays on the avatar rather than giving way to the pack's outfit alone.
    ASSERT_TRUE(CustomizeCharacterWindow::PersBuilder);
    // The avatar here writes the name of the garment tried on into a "triedOn" text, so reading
    // that text shows what it wears.
    const engine::Handle<engine::Text> worn = WindowLayout::TextAt(CustomizeCharacterWindow::PersBuilder->GetGameObject(), "triedOn");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->GetText(), Game::Static->Items->Get("girl_6_head")->Name());

    // Taking the garment off is a change of the pack too, so it sends a second request.
    TapView(*heads, "img/clothes/girl_def_head");
    EXPECT_EQ(Character().CurrentPack()->Get("head"), UserClothesPack::DEF_CLOTHES) << "the base item takes it off";
    EXPECT_EQ(QueuedCount("uname"), 2);
}

TEST_F(CustomizeCharacterWindowTest, SwitchingGenderEmptiesTheCartAndRelistsTheSectionsForTheOtherGender)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    CharacterShopBookmarkView* heads = Section(*window, HEADS);
    ASSERT_NE(heads, nullptr);
    EXPECT_TRUE(Shown(*window, "femaleChar"));
    EXPECT_FALSE(Shown(*window, "maleChar"));
    // The cart is filled before the switch, so that finding it empty afterwards proves something.
    TapView(*heads, "girl_3_head");
    ASSERT_TRUE(Panel().active);

    Tap(*window, "maleBtn");
    Frames(90);
    EXPECT_TRUE(Character().IsMale());
    EXPECT_TRUE(CartGroups().empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Shown(*window, "maleChar"));
    EXPECT_FALSE(Shown(*window, "femaleChar"));
    // The section pointer was taken before the switch and is still used here: the same section is
    // listed again for the new gender, not replaced by another one.
    EXPECT_EQ(heads->baseItemIcon, "img/clothes/guy_def_head");
    EXPECT_EQ(Listed(*heads), (std::vector<std::string>{"img/clothes/guy_def_head", "guy_5_head", "guy_7_head"}));
    CharacterShopBookmarkView* bodies = Section(*window, 25);
    ASSERT_NE(bodies, nullptr);
    // The only body on sale is for girls, so the section keeps nothing but the base item.
    EXPECT_EQ(Listed(*bodies), (std::vector<std::string>{"img/clothes/guy_def_body"})) << "no guy bodies on sale";
}

TEST_F(CustomizeCharacterWindowTest, BuyingPaysTheCartAndWearsItShortOfCrystalsTheBankOpensAndTheCartStays)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    CharacterShopBookmarkView* heads = Section(*window, HEADS);
    ASSERT_NE(heads, nullptr);
    TapView(*heads, "girl_3_head");
    // The second garment belongs to another group, so it joins the head in the cart and the total
    // becomes 3 + 8 = 11.
    TapView(*Section(*window, 25), "girl_8_body");
    EXPECT_EQ(TextOf(Panel(), "buyForText"), Game::Localize("buy_for", {"11"}));

    // One crystal short of the total: the bank is asked for once, nothing is bought, not even the
    // head that 10 would cover, and the cart keeps both entries in the order they were added.
    Hold({{2, 10}});
    Tap(Panel(), "buyBtn");
    Frames(5);
    EXPECT_EQ(Banks->Banks.size(), 1u);
    EXPECT_EQ(CartGroups(), (std::vector<std::string>{"head:1662", "body:1666"}));
    EXPECT_TRUE(Panel().active);
    EXPECT_EQ(QueuedCount("itembuy"), 0);

    // Exactly the total must be enough, so this checks the limit itself.
    Hold({{2, 11}});
    Tap(Panel(), "buyBtn");
    Frames(90);
    EXPECT_EQ(QueuedCount("itembuy"), 2) << "one per garment";
    // Both garments are bought separately but worn together, so the character is saved with a
    // single request.
    EXPECT_EQ(QueuedCount("uname"), 1);
    EXPECT_TRUE(CartGroups().empty());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Character().CurrentPack()->Get("head"), "3");
    EXPECT_EQ(Character().CurrentPack()->Get("body"), "8");
    // The view is looked up again, because the purchase re-fills the section and an earlier
    // pointer might no longer belong to it.
    EXPECT_TRUE(ViewOf(*heads, "girl_3_head")->isPurchased) << "the section is re-filled";
}

TEST_F(CustomizeCharacterWindowTest, NoEmptiesTheCartAndClosingSavesTheCharacterOnce)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    TapView(*Section(*window, HEADS), "girl_3_head");
    Tap(Panel(), "noBuyBtn");
    EXPECT_TRUE(CartGroups().empty());
    EXPECT_FALSE(Panel().active);

    // Fills the cart again, so that closing the window has something to drop.
    TapView(*Section(*window, HEADS), "girl_3_head");
    window->Close();
    // The second call comes before any frame has passed, while the first close may still be
    // running. It must not queue another save, so the count below stays at 1.
    window->Close();
    Frames(30);
    EXPECT_EQ(Open<CustomizeCharacterWindow>(), nullptr);
    EXPECT_EQ(QueuedCount("uname"), 1);
    EXPECT_TRUE(CartGroups().empty()) << "the shop took its cart with it";
}

TEST_F(CustomizeCharacterWindowTest, TheCrystalsIconBesideTheTextHidesWhereTheTextDrawsIt)
{
    // The locale is a static shared with other tests, so it is kept here and put back at the end.
    // The checks inside the loop do not stop the test, so a mismatch cannot skip the restoring
    // line.
    const std::string locale = GameLocalization::Locale;
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    TapView(*Section(*window, HEADS), "girl_3_head");
    for (const auto& [code, iconShown] : std::vector<std::pair<std::string, bool>>{{"zh", false}, {"ja", false}, {"en", true}}) {
        SCOPED_TRACE(code);
        GameLocalization::Locale = code;
        // The locale is set directly, so the panel is told to redraw itself before the icon is
        // read.
        Panel().UpdatePanel();
        EXPECT_EQ(Shown(Panel(), "iconMoney2"), iconShown);
    }
    GameLocalization::Locale = locale;
}

TEST_F(CustomizeCharacterWindowTest, RenamingSendsTheNewNameAndAnEmptyNameKeepsTheShownOne)
{
    CustomizeCharacterWindow* window = Opened();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->renameBtn->Text(), "Ann");
    Tap(*window, "renameBtn");
    Frames(30);
    ChooseNameWindow* name = Open<ChooseNameWindow>();
    ASSERT_NE(name, nullptr);
    // Opened from this window, the name window may be closed without choosing.
    EXPECT_TRUE(Shown(*name, "closeBtn"));
    Type(*name, "Zed");
    Tap(*name, "chooseBtn");
    Frames(10);
    EXPECT_EQ(Game::User->FirstName(), "Zed");
    EXPECT_EQ(QueuedCount("uname"), 1);
    EXPECT_EQ(window->renameBtn->Text(), "Zed");

    // Called directly because the name window refuses names under two characters and could not
    // deliver an empty one. The button keeps "Zed" and the count of requests does not grow.
    window->Rename("");
    EXPECT_EQ(window->renameBtn->Text(), "Zed");
    EXPECT_EQ(QueuedCount("uname"), 1);
}

} // namespace
