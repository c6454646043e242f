// A guest's figure: made from the guest's skeleton path, dressed piece by piece
// and then given the guests' face; a piece the figure lacks is skipped with a
// warning, and a missing figure is logged and gives no controller.

#include "game/Map/Components/ScriptedAnimations.h"
#include "game/User/Offers/Party/PartyFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "User/Offers/Party/PartyGuest.h"
#include "User/Party/GuestSpineHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// A figure that has only the skins it is given.
class Figure : public test::ScriptedAnimations {
public:
    std::vector<std::string> Has;
    int Applied = 0;

    // Answered from Has alone, so each test decides which pieces the figure owns.
    bool HasSkin(std::string_view skin) override { return std::find(Has.begin(), Has.end(), skin) != Has.end(); }
    // Counting the calls shows whether an outfit is applied once as a whole or once per piece.
    void UpdateSkin() override { ++Applied; }
};

class GuestSpineHelperTest : public test::PartyFixture {
protected:
    GuestSpineHelperTest()
    {
        // The loader belongs to the global assets manager, so one that is already there is kept;
        // the destructor drops it either way.
        if (!AssetsManager::Create().Loader) {
            AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
        }
        Guest->ModelId = "lady";
        Guest->Clothes.insert_or_assign("hat", "straw");
        Guest->Clothes.insert_or_assign("shirt", "red");
    }
    ~GuestSpineHelperTest() override { AssetsManager::Create().Loader.reset(); }

    // Initialised before the constructor body runs, which is why the body can already fill in the
    // model and clothes.
    std::shared_ptr<PartyGuest> Guest = std::make_shared<PartyGuest>(4, Party.get());
};

TEST_F(GuestSpineHelperTest, PiecesGoOnInOrderThenTheFaceAndAMissingPieceIsSkipped)
{
    LogRecord log;
    auto& figure = engine::GameObject::Create("figure").AddComponent<Figure>();
    figure.Has = {"hat/straw", "emotions/3"};
    // A skin from an earlier outfit, which must be gone afterwards: dressing replaces the list and
    // does not append to it.
    figure.Skins = {"old/skin"};

    GuestSpineHelper::UpdateSkins(&figure, Guest.get());

    EXPECT_EQ(figure.Skins, (std::vector<std::string>{"hat/straw", "emotions/3"}));
    EXPECT_EQ(figure.Applied, 1);
    const auto warnings = log.Texts(engine::LogLevel::Warning);
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), "SKIN NOT FOUND: shirt/red"), warnings.end());
    // A null figure has to be tolerated; there is nothing to compare, so returning normally is the
    // whole check.
    GuestSpineHelper::UpdateSkins(nullptr, Guest.get());
}

TEST_F(GuestSpineHelperTest, TheFigureComesFromTheGuestsSkeletonPath)
{
    LogRecord log;
    // Starts as true so that the false expected below can only have been written by CreateSpine.
    bool inCache = true;
    bool rejected = false;
    GuestSpineHelper::CreateSpine(nullptr, nullptr, inCache).Catch([&rejected](const std::exception_ptr&) { rejected = true; });
    // No frames have run yet, so the rejection for a null guest must arrive synchronously.
    EXPECT_TRUE(rejected);
    EXPECT_FALSE(inCache);

    engine::Handle<AbstractAnimationController> made;
    bool answered = false;
    GuestSpineHelper::CreateSpine(Guest, nullptr, inCache).Then([&](const engine::Handle<AbstractAnimationController>& controller) {
        answered = true;
        made = controller;
    });
    Frames(5);
    EXPECT_TRUE(answered);
    // A figure that can't be found still resolves the promise, with a dead handle, so callers have
    // to test the handle and not rely on Catch.
    EXPECT_FALSE(made.IsAlive());
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "guest spine not found (img/Party/guests/spine/lady)"), errors.end());

    const std::string path = "img/Party/guests/spine/lady";
    // Puts a template in the cache under the path that failed above. Its figure owns the shirt but
    // no hat, so this time the hat is the piece left out.
    AssetsManager::Create().Loader->Cache.insert_or_assign(path,
        engine::Asset::Of(std::make_shared<const engine::Template>(
            path, [](engine::GameObject& root) { root.AddComponent<Figure>().Has = {"shirt/red", "emotions/3"}; })));
    GuestSpineHelper::CreateSpine(Guest, nullptr, inCache).Then([&made](const engine::Handle<AbstractAnimationController>& controller) { made = controller; });
    Frames(5);
    EXPECT_TRUE(inCache);
    ASSERT_TRUE(made.IsAlive());
    EXPECT_EQ(dynamic_cast<Figure&>(*made.Get()).Skins, (std::vector<std::string>{"shirt/red", "emotions/3"})) << "dressed for the guest";
}

} // namespace
