// The story offer plot of the farm scene: the placeholder's tap at home and on
// a friend's farm, an offer's own window, and the sixth meta event's building
// that shows the number of the event's tasks under way.

#include "game/Map/MapObjects/ServiceSceneFixture.h"

#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectStoryOfferMeta6.h"
#include "Map/MapHome.h"
#include "UI/OffersController.h"
#include "User/Offers/UserStoryOfferMeta6.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

// Knows the sixth meta offer once it is set.
class MetaFeatures : public test::SetMapObjectFeatures {
public:
    // Null for other types, and null for the sixth meta too while Meta is unset; a test can thus
    // start without an offer and bring one in later.
    std::shared_ptr<UserStoryOffer> GetStoryOffer(const std::string& type) const override
    {
        return type == UserStoryOfferMeta6::TYPE ? Meta : nullptr;
    }

    std::shared_ptr<UserStoryOfferMeta6> Meta;
};

// Remembers that its window was asked for.
class ShownOffer : public UserStoryOffer {
public:
    // The promise is already finished, so the tap's follow-up does not wait for a window that this
    // class does not open.
    engine::Promise<void> TryToShowWindow(bool queued) override
    {
        Queued.push_back(queued);
        return engine::Promise<void>::Resolved();
    }

    std::vector<bool> Queued;
};

// The constructor puts its own features in place of the base fixture's, so that a test can decide
// through Meta whether the sixth meta offer exists. The other tests give an offer to the plot
// directly.
class MapObjectStoryOfferTest : public test::ServiceSceneFixture {
protected:
    static constexpr int PLOT = 800;
    static constexpr int PLOT_ID = 70;
    static constexpr IsoCell CELL{26, 66};

    MapObjectStoryOfferTest()
    {
        CatalogueFixture::Load({{"entity.json", R"({"decor": {"800": {"id": 800, "#id": "story_offer_object", "lvls": {"1": {}}}}})"}});
        auto features = std::make_unique<MetaFeatures>();
        // Both plain pointers are taken before the move, which leaves the unique_ptr empty.
        // Features has to follow as well, or the base fixture would go on working with the object
        // that was replaced.
        Meta = features.get();
        Features = features.get();
        MapObjectFeatures::SetInstance(std::move(features));
    }

    // Does not own the object; the instance set in the constructor does.
    MetaFeatures* Meta = nullptr;
};

TEST_F(MapObjectStoryOfferTest, ThePlaceholderAnnouncesWhatIsComingOnlyOnTheOwnFarm)
{
    Put(PLOT_ID, PLOT, CELL);
    auto& plot = ShownAs<MapObjectStoryOffer>(PLOT_ID);
    EXPECT_EQ(plot.SceneClass, "MapObjectStoryOffer");
    plot.OnClick();
    EXPECT_EQ(WindowsOpened(), (std::vector<std::string>{"ComingSoonWindow.OfStoryOffer"}));

    // Cleared so that the empty list below speaks for the friend's plot alone. It stays empty
    // through the offer's tap as well, which proves that the coming-soon window no longer opens
    // once an offer is set.
    WindowsOpened().clear();
    FriendsObject<MapObjectStoryOffer>(PLOT_ID + 1, PLOT, CELL + IsoCell{4, 0}).OnClick();
    EXPECT_TRUE(WindowsOpened().empty());

    auto offer = std::make_shared<ShownOffer>();
    // The same plot object is used again: with an offer set, the tap goes to the offer and not to
    // the announcement.
    plot.SetOffer(offer);
    plot.OnClick();
    EXPECT_EQ(offer->Queued, std::vector<bool>{true}) << "the offer shows its own window, queued";
    EXPECT_TRUE(WindowsOpened().empty());
}

TEST_F(MapObjectStoryOfferTest, AStoryOffersIconThatGoesGivesThePlotBackItsPlaceholder)
{
    Put(PLOT_ID, PLOT, CELL);
    auto offer = std::make_shared<ShownOffer>();
    // A failure is swallowed here because it shows up in the checks that follow: the plot would
    // then not hold the offer.
    Home().CreateStoryOfferObject(offer).Catch([](const std::exception_ptr&) {});
    Frames(2);
    ASSERT_NE(Home().GetStoryOfferMapObject(), nullptr);
    ASSERT_EQ(Home().GetStoryOfferMapObject()->Offer, offer);

    // The event carries a plain pointer to the offer. The local shared_ptr keeps the object alive,
    // so the plot can compare it with the offer it holds.
    OffersController::OfferRemoveEvent.Invoke(offer.get());
    Frames(2);
    ASSERT_NE(Home().GetStoryOfferMapObject(), nullptr);
    EXPECT_EQ(Home().GetStoryOfferMapObject()->Offer, nullptr);
    // The object on the map may be a new one, but it must carry the plot's old id, 70, so the
    // farm's record of the plot lives on.
    EXPECT_EQ(Home().GetStoryOfferMapObject()->UserMapObject->Id, PLOT_ID) << "the same plot";
}

TEST_F(MapObjectStoryOfferTest, TheMetaSixBuildingShowsTheTasksUnderWay)
{
    // Meta is still null at this point, so the features offer nothing and the state falls back to
    // st_0.
    auto& placeholder = Game::Map()->CreateIsoObject<MapObjectStoryOfferMeta6>({1, 1});
    EXPECT_EQ(placeholder.GetCurrentAnimState(), "st_0") << "no offer";
    placeholder.RemoveFromParent();

    // The offer and its count of 2 are set before the second building is made; the first one was
    // made without an offer and is already off the map.
    Meta->Meta = std::make_shared<UserStoryOfferMeta6>();
    Meta->Meta->ActiveTasks.SetValue(2);
    auto& building = Game::Map()->CreateIsoObject<MapObjectStoryOfferMeta6>({1, 1});
    test::PlayRecorder& plays = RecordPlays(building);
    building.SetCorrectAnimation();
    // No second call of SetCorrectAnimation() is made: the change of the count from 2 to 3 must by
    // itself reach the building and start st_3.
    Meta->Meta->ActiveTasks.SetValue(3);
    EXPECT_EQ(plays.Played, (std::vector<std::string>{"st_2 loop", "st_3 loop"}));
    building.RemoveFromParent();
}

} // namespace
