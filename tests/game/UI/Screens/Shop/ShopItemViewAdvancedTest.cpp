// The compact build shop entry: what its price line shows for the entry's
// price, limit and stored copies, and a drag or a tap that both place the
// entry near the screen centre.

#include "game/UI/Screens/Shop/ShopFixture.h"

#include "IsoEngine/IsoCell.h"
#include "Map/Editor/EditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Shop/ShopItemViewAdvanced.h"
#include "UI/Utils/DragItemWIthScroll.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The view is built straight from its template, without a ShopScreen around it, so a test sets
// farm and store before MakeView binds the entry.
class ShopItemViewAdvancedTest : public test::ShopFixture {
protected:
    ShopItemViewAdvanced& MakeView(int entityId)
    {
        const std::optional<engine::Template> layout =
            WindowTemplates::Load(ShopItemViewAdvanced::TEMPLATE_PATH, ShopItemViewAdvanced::Attach);
        EXPECT_TRUE(layout.has_value());
        engine::GameObject& root = layout->Instantiate();
        Frames(1);
        auto* view = root.GetComponent<ShopItemViewAdvanced>();
        view->SetData(std::make_shared<ShopItemViewAdvanced::EntryData>(
            ShopItemViewAdvanced::EntryData{Entry(entityId), nullptr, nullptr}));
        Frames(1);
        return *view;
    }
    // An empty handle and an inactive object both read as "(hidden)", so one comparison checks
    // visibility and text together.
    static std::string Shown(const engine::Handle<engine::Text>& text)
    {
        return text && text->GetGameObject().ActiveSelf() ? text->GetText() : "(hidden)";
    }
};

TEST_F(ShopItemViewAdvancedTest, ThePriceLineShowsThePriceTheLimitOrTheStoredCopies)
{
    struct Case {
        const char* Name;
        int Entity;
        std::function<void()> Setup;
        bool PriceShown;
        std::string Free;
        std::string Amount;
        bool Lock;
        std::string Desc;
        std::string Max;
    };
    const auto none = [] {};
    // At level 1 the coop's limit is 1, so it reads "0 / 1" with an empty farm and "1 / 1" with
    // one on the map. A full coop shows the lock and the level text, because level 2 allows a
    // second copy; a full barn shows the maximum text, because no later level raises its limit.
    const Case cases[] = {
        {"free", FLOWERBED, none, false, "free_btn", "(hidden)", false, "(hidden)", "(hidden)"},
        {"priced and unlimited", PATH, none, true, "(hidden)", "(hidden)", false, "(hidden)", "(hidden)"},
        {"limited with room left", COOP, none, true, "(hidden)", "0 / 1", false, "(hidden)", "(hidden)"},
        {"no copy allowed before a later level", OVEN, none, false, "(hidden)", "(hidden)", true,
            "new_need_user_level", "(hidden)"},
        {"at its limit that a later level raises", COOP, [this] { SetFarm(R"({"map":[[41,822,30,30,0]]})"); }, false,
            "(hidden)", "1 / 1", true, "shop_item_count_level", "(hidden)"},
        {"at its limit for good", BARN, [this] { SetFarm(R"({"map":[[42,823,30,30,0]]})"); }, false, "(hidden)",
            "1 / 1", false, "(hidden)", "shop_item_max"},
        {"copies in the storage", BARN,
            [this] {
                // The barn is also at its limit here, so the case shows that stored copies come
                // first: the amount reads 2 and the maximum text stays hidden.
                SetFarm(R"({"map":[[42,823,30,30,0]]})");
                Game::User->Store->AddEntities(BARN, 2);
            },
            false, "(hidden)", "2", false, "(hidden)", "(hidden)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Farm and store are emptied before Setup runs, or the coop placed by one case would still
        // count against the limit in a later one.
        SetFarm(R"({"map":[]})");
        Game::User->Store->Clear();
        c.Setup();
        ShopItemViewAdvanced& view = MakeView(c.Entity);
        EXPECT_EQ(view.priceItemCount->GetGameObject().ActiveSelf(), c.PriceShown);
        if (c.PriceShown) {
            EXPECT_EQ(view.priceItemCount->Count(), PRICE);
        }
        EXPECT_EQ(Shown(view.priceFree), c.Free);
        EXPECT_EQ(Shown(view.txtAmount), c.Amount);
        EXPECT_EQ(view.priceLock->ActiveSelf(), c.Lock);
        EXPECT_EQ(Shown(view.txtPriceDesc), c.Desc);
        EXPECT_EQ(Shown(view.maxText), c.Max);
        engine::Object::Destroy(&view.GetGameObject());
        Frames(1);
    }
}

TEST_F(ShopItemViewAdvancedTest, ADragAndATapBothPlaceTheEntryNearTheScreenCentre)
{
    EditorController& editor = *Game::Map()->Editor;
    std::vector<IsoCell> placed;
    // The tap comes first and fills index 0, and the drag fills index 1.
    auto watch = editor.OnStartBuildFromShopEvent.Subscribe([&placed](MapObject* made) {
        placed.push_back(made != nullptr ? made->Position() : IsoCell{-1, -1});
    });
    ShopItemViewAdvanced& view = MakeView(PATH);
    EXPECT_TRUE(view.dragItem->Enabled());
    EXPECT_TRUE(view.dragItemWIthScroll->Enabled());

    // The tap is a click sent into the button's own stream, and the drag further down is its
    // success event invoked directly, so no pointer input is needed.
    view.dragItem->GetGameObject().GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(2);
    // The first build is cancelled so that the drag does not start while it is still open.
    editor.Cancel();
    Frames(2);
    // The pointer is put into a corner on purpose: a build placed under it would land on a cell
    // other than the tap's.
    view.dragItem->MousePos().SetValue({5, 5});
    view.dragItem->dragSuccessEvent.Invoke(*view.dragItem, *view.dragItem);
    Frames(2);
    editor.Cancel();
    watch.Dispose();

    // Fatal, since the next line reads both elements.
    ASSERT_EQ(placed.size(), 2U);
    EXPECT_EQ(placed[1], placed[0]) << "the drag does not follow the pointer into the corner";
}

TEST_F(ShopItemViewAdvancedTest, AnEntryThatCannotBeBoughtCanBeNeitherDraggedNorTapped)
{
    // One barn on the map uses up the limit of 1 that the barn has at every level.
    SetFarm(R"({"map":[[42,823,30,30,0]]})");
    ShopItemViewAdvanced& view = MakeView(BARN);
    EXPECT_FALSE(view.dragItem->Enabled());
    EXPECT_FALSE(view.dragItemWIthScroll->Enabled());

    EditorController& editor = *Game::Map()->Editor;
    int started = 0;
    auto watch = editor.OnStartBuildFromShopEvent.Subscribe([&started](MapObject*) { ++started; });
    // The click is sent although dragging is disabled, so the tap's own path has to refuse the
    // entry too.
    view.dragItem->GetGameObject().GetComponent<engine::Button>()->OnClick().OnNext(engine::Unit{});
    Frames(2);
    watch.Dispose();
    EXPECT_EQ(started, 0);
}

} // namespace
