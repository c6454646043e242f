// The estate build speed-up screen on the game's window stack: the price or
// the advert button (with one advert-seen report per opening), the confirming
// second tap within a second, the time left of the day and the close once the
// build is gone.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/UI/Screens/ScriptedAdverts.h"
#include "game/User/Ad/AdvertFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/MapObject.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Static/Areas/Area.h"
#include "Static/Entities/EntityEstate.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Estate/EstateSpeedUpScreen.h"
#include "User/Estate/UserMapEstate.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/Map/UserMapObjectFactory.h"
#include "User/UserRegisterData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

// Sets up a global user, texts and an estate whose hall is half way through a build, then opens
// the speed-up screen over that hall and drives it by clicks and frames. The constructor fills the
// level component and the bubble; Open hands the bubble to the screen with callbacks that raise
// Paid and Adverts, and counts the closes through the screen's promise. Seen is raised from the
// network's operation stream instead, so it shows what was really queued. Tests change Levels
// before Open to choose the button, or after it to end the build.
class EstateSpeedUpScreenTest : public test::AdvertFixture {
protected:
    static constexpr int POINT = 21;
    static constexpr int HALL = 5;
    // Timers are set relative to this moment: an end at NOW + 1800 is expected to read 00:30:00,
    // so the clock the screen reads has to stand here.
    static constexpr std::int64_t NOW = 1'700'000'000;

    // The hall is built from level 1 to 2; level 1's speed-up costs 10 coins over an hour.
    EstateSpeedUpScreenTest() : AdvertFixture(std::make_unique<test::ScriptedAdverts>(), true)
    {
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        // The price takes the place of @1, so a price of 5 reads "Hurry 5". The names are keyed by
        // entity id and level, which lets a test tell level 1 from level 2.
        GameLocalization::Texts texts{
            {"speed_up", "Hurry @1"}, {"es_entity_900_1", "Old hall"}, {"es_entity_900_2", "Swept hall"}};
        Game::Localization = std::make_shared<GameLocalization>(_services);
        Game::Localization->Load(&texts);
        UseNetwork();
        // The handler counts into this fixture, so the subscription is kept in _logs and ended in
        // the destructor. An operation without an act yields the empty default and is not counted.
        _logs = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (operation->RequestObject()->Write().value("act", "") == "ad_win_seen") {
                ++Seen;
            }
        });
        auto area = std::make_shared<Area>();
        area->Id = 2000;
        area->Type = 2;
        _estate = std::make_unique<UserMapEstate>("me", std::move(area));
        auto entity = std::make_shared<EntityEstate>();
        entity->Id = 900;
        entity->Type = "bubble";
        for (int id : {1, 2}) {
            auto level = std::make_shared<EntityEstateLevel>();
            level->Id = id;
            level->BuildTime = 3600;
            level->SpeedUp = ItemCount(1, 10);
            entity->Levels.insert_or_assign(id, level);
        }
        // Called by hand because the entity is assembled in code; its levels are in place before
        // this runs.
        entity->OnDeserialized();
        // The cast gives null for any other type, and _model is dereferenced a few lines on, so
        // the entity has to be one for which the factory makes an estate object.
        _model = std::dynamic_pointer_cast<UserMapObjectEstate>(_estate->Factory().OfEntity(HALL, entity));
        _estate->SetMapObject(HALL, _model);
        Levels = _estate->GetUserMapComponent<UserMapLevelsComponent>();
        // With -1 the hall has no advert and the price button shows; the advert test puts POINT
        // here.
        Levels->AdvertPoint = -1;
        Levels->SetLevel(2, false, *_model);
        // Half of the 3600 second build is left, which makes the price 10 * 1800 / 3600 = 5.
        Levels->SetTimer(HALL, NOW + 1800, 1);
        _owner = &engine::GameObject::Create("Hall").AddComponent<MapObject>();
        _owner->UserMapObject = _model;
        Bubble = MapObjectAbstractComponent::CreateComponent<MapObjectEstateBubbleComponent>(*_owner);
    }
    ~EstateSpeedUpScreenTest() override
    {
        _logs.Dispose();
        // The global would outlive the fixture, while the services it was built with are a member
        // of it.
        Game::Localization.reset();
    }

    // The screen may be gone once closed: its closes are counted instead.
    EstateSpeedUpScreen* Open(bool withActions = true)
    {
        EstateSpeedUpScreen* screen = withActions
            ? EstateSpeedUpScreen::Of(Bubble.get(), [this] { ++Paid; }, [this] { ++Adverts; })
            : EstateSpeedUpScreen::Of(Bubble.get(), nullptr, nullptr);
        if (screen != nullptr) {
            screen->ClosePromise().Then([this] { ++Closes; }).Done();
        }
        // These two frames count towards the screen's first second, which matters where a test
        // counts frames up to the tick.
        Frames(2);
        return screen;
    }
    // Feeds the click stream directly, so no pointer position is involved and two taps can fall in
    // the same frame.
    static void Tap(const engine::Handle<BasicButton>& button) { button->Button()->OnClick().OnNext(engine::Unit{}); }
    static bool Shown(const engine::Handle<BasicButton>& button) { return button->GetGameObject().ActiveSelf(); }
    // A missing text then fails as a plain string mismatch instead of a null access.
    static std::string Label(const engine::Handle<engine::Text>& text) { return text ? text->GetText() : "<none>"; }
    std::shared_ptr<EntityEstateLevel> Built(int level) const { return _model->EstateEntity()->GetEstateLevel(level); }

    UserMapLevelsComponent* Levels = nullptr;
    std::unique_ptr<MapObjectEstateBubbleComponent> Bubble;
    int Paid = 0;
    int Adverts = 0;
    int Seen = 0;
    int Closes = 0;

private:
    FakeLocalizationServices _services;
    std::unique_ptr<UserMapEstate> _estate;
    std::shared_ptr<UserMapObjectEstate> _model;
    MapObject* _owner = nullptr;
    engine::Disposable _logs;
};

// The picture shows the build finished: without its art its tile names the
// level being built, not the one the object still shows.
TEST_F(EstateSpeedUpScreenTest, ThePicturesTileNamesTheLevelBeingBuilt)
{
    EstateSpeedUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->Image && screen->Image->GetSprite().has_value());
    const std::optional<engine::SpriteStandIn> tile = engine::SpriteStandIn::FromPath(screen->Image->GetSprite()->PicturePath);
    ASSERT_TRUE(tile.has_value());
    EXPECT_EQ(tile->Label, Built(2)->Name());
    EXPECT_NE(tile->Label, Built(1)->Name()) << "level 1 is still shown while the build runs";
}

TEST_F(EstateSpeedUpScreenTest, WithoutAnAdvertThePriceButtonConfirmsOnASecondTapWithinASecond)
{
    EstateSpeedUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->button && screen->buttonAd);
    EXPECT_TRUE(Shown(screen->button));
    EXPECT_FALSE(Shown(screen->buttonAd));
    EXPECT_EQ(Seen, 0);
    EXPECT_EQ(Label(screen->timerText), "00:30:00");
    EXPECT_EQ(Label(screen->buttonText), "Hurry 5") << "half the hour left: half the price, in the text's own place";

    Tap(screen->button);
    EXPECT_EQ(Paid, 0) << "one tap only arms it";
    // These 60 frames outlast the second, so the next tap counts as a first one again. The 20
    // frames after that tap stay within it, so the third tap confirms.
    Frames(60);
    Tap(screen->button);
    EXPECT_EQ(Paid, 0) << "a second tap after more than a second arms it again";
    Frames(20);
    Tap(screen->button);
    EXPECT_EQ(Paid, 1);
    EXPECT_EQ(Adverts, 0);
    EXPECT_EQ(Closes, 1);
}

TEST_F(EstateSpeedUpScreenTest, WithAnAdvertOnlyItsButtonShowsAndEachOpeningIsReportedOnce)
{
    ReadyPoint(POINT);
    Levels->AdvertPoint = POINT;
    // The counters run on across both openings, so each is compared with the opening's number: 1,
    // then 2.
    for (int opening = 1; opening <= 2; ++opening) {
        EstateSpeedUpScreen* screen = Open();
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(Shown(screen->button));
        EXPECT_TRUE(Shown(screen->buttonAd));
        Frames(120);
        EXPECT_EQ(Seen, opening) << "the open screen's ticks report nothing more";
        // No frame runs between the taps; together they may start one advert and one close, not
        // two.
        Tap(screen->buttonAd);
        Tap(screen->buttonAd);
        EXPECT_EQ(Adverts, opening);
        EXPECT_EQ(Closes, opening);
        // Gives the closed screen time to go before the next one opens; its pointer is not used
        // past this point.
        Frames(30);
    }
    EXPECT_EQ(Paid, 0);
}

TEST_F(EstateSpeedUpScreenTest, ShowsTheHoursOfTheDayAndClosesWithinASecondOnceTheBuildIsGone)
{
    // 26 hours are 93600 seconds; less one day of 86400 that leaves 7200, shown as 02:00:00.
    Levels->SetTimer(HALL, NOW + 26 * 3600, 1);
    EstateSpeedUpScreen* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Label(screen->timerText), "02:00:00");

    Levels->SetTimer(HALL, 0, 1);
    // With the two frames of Open, 42 have run here and 54 after the next wait, so the tick that
    // notices the missing build falls in between.
    Frames(40);
    EXPECT_EQ(Closes, 0) << "nothing changes before the next tick";
    Frames(12);
    EXPECT_EQ(Closes, 1);
    EXPECT_EQ(Paid + Adverts, 0) << "closing by itself runs no action";
}

TEST_F(EstateSpeedUpScreenTest, WithoutActionsTheConfirmedButtonOnlyCloses)
{
    EstateSpeedUpScreen* screen = Open(false);
    ASSERT_NE(screen, nullptr);
    // No time passes between the taps, so the second confirms. The null callbacks leave nothing to
    // run, yet the close must still come.
    Tap(screen->button);
    Tap(screen->button);
    EXPECT_EQ(Closes, 1);
}

} // namespace
