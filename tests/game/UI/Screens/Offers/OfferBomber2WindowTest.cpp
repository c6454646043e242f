// The walking bomber's window: the information state closes itself once the
// offer is over, the clearing state waits for its button; the clearing lists
// the obstacles' removal prices summed per item.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Static/Entities/EntityLevel.h"
#include "UI/Screens/Offers/OfferBomber2Window.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBomber2.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace {

// The window is opened bare and then put into one of its two states, so both can be compared over
// the same offer. Removal costs are tested apart, through a static function fed with obstacles
// that Removable builds.
class OfferBomber2WindowTest : public test::RewardWindowFixture {
protected:
    // The offer runs for an hour but has no bomber, so it reads as over.
    OfferBomber2WindowTest() { Offer->Update(nlohmann::ordered_json{{"tm", GameTime::Now() + 3600}}); }

    // Makes an obstacle whose level carries the given removal price. Ids follow the number of
    // models made so far, so they run 1, 2, 3 within a test, and _models keeps each model alive
    // until the fixture goes.
    MapObjectPresetRemovable* Removable(std::vector<ItemCount> price)
    {
        auto level = std::make_shared<EntityLevel>();
        level->RemoveItems = std::move(price);
        auto model = std::make_shared<UserMapObject>(static_cast<int>(_models.size()) + 1, nullptr, nullptr);
        model->Level = level;
        _models.push_back(model);
        auto& removable = engine::GameObject::Create("removable").AddComponent<MapObjectPresetRemovable>();
        removable.UserMapObject = model;
        return &removable;
    }

    std::shared_ptr<UserOfferBomber2> Offer = std::make_shared<UserOfferBomber2>(502);

private:
    std::vector<std::shared_ptr<UserMapObject>> _models;
};

TEST_F(OfferBomber2WindowTest, OnlyTheClearingStateOutlivesTheOffersEndAndItsButtonClosesIt)
{
    for (const bool clearing : {false, true}) {
        SCOPED_TRACE(clearing ? "clearing" : "information");
        auto* window = Windows->ScreenChange<OfferBomber2Window>(false);
        ASSERT_NE(window, nullptr);
        // The information window may be destroyed after closing itself, so it is checked through a
        // handle that can turn empty.
        engine::Handle<OfferBomber2Window> handle(window);
        if (clearing) {
            window->InitClearState(Offer, {});
        } else {
            window->InitInfoState(Offer);
        }
        Frames(90);
        // Gone and closed count the same; this must hold for the information state and fail for
        // the clearing state.
        EXPECT_EQ(!handle || handle->WasClose(), !clearing);
        if (clearing) {
            // With the close button hidden, the player leaves this state by the buy button, which
            // must close the window even with no obstacles listed.
            EXPECT_FALSE(Shown(*window, "Content/Panel/_closeButton"));
            Press(*window, "Content/Panel/_buyButton");
            EXPECT_TRUE(window->WasClose());
        }
        Frames(30);
    }
}

TEST_F(OfferBomber2WindowTest, RemovalPricesOfTheSameItemAreSummedInFirstSeenOrder)
{
    // Coins come first and add up across obstacles, 10 + 5 = 15; the single panda item follows,
    // and the obstacle with an empty price adds nothing.
    const std::vector<ItemCount> costs = OfferBomber2Window::RemovalCosts(
        {Removable({ItemCount(COINS, 10), ItemCount(PANDA_1, 1)}), Removable({}), Removable({ItemCount(COINS, 5)})});
    EXPECT_EQ(costs, (std::vector<ItemCount>{ItemCount(COINS, 15), ItemCount(PANDA_1, 1)}));
}

} // namespace
