/*
 * Puts test doubles behind the shared instances of MapObjectWindows and MapObjectFeatures, so that
 * scene objects run their own code while the windows they open are noted as text and their
 * questions get answers a test has set. The fixture's constructor gives both doubles away to
 * SetInstance and keeps raw pointers, through which tests set answers and read records; its
 * destructor clears both instances. Objects come to the scene by two ways: Put sends farm JSON
 * through the player's model, while FriendsObject builds a model on a separate map and asks the
 * scene's factory for it directly.
 */
#pragma once
// The farm scene of the production fixture with the service buildings' stand-ins
// replaced by recorders: the windows they open, and the features' answers the
// test sets. Objects of any catalogue entity are put on the farm or on a
// friend's farm shown on it.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapBase.h"
#include "Map/MapObjectFactory.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Areas/Areas.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/ItemCount.h"
#include "Static/Settings.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectFactory.h"
#include "Utils/AnimationController/AnimationController.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace test {

// Windows go into one flat list in call order, with their arguments written into the text, so a
// test compares the list with the strings it expects.
class RecordingMapObjectWindows : public MapObjectWindows {
public:
    engine::Promise<void> Open(const std::string& window) override
    {
        Opened->push_back(window);
        // The promise handed out is also kept in Closes, in opening order, so the test decides
        // when the window closes.
        if (HoldCloses) {
            Closes.emplace_back();
            return Closes.back();
        }
        return engine::Promise<void>::Resolved();
    }
    void ShowStoryMap(const std::optional<std::string>& story, bool pointingHand) override
    {
        // No story with the hand gives "StoryMap(none, hand)"; story "a" without it gives
        // "StoryMap(a)".
        Opened->push_back("StoryMap(" + story.value_or("none") + (pointingHand ? ", hand)" : ")"));
    }
    void OpenBoostUpgradeScreen(MapObjectSpeedupHouse& /*house*/) override { Opened->push_back("OpenBoostUpgradeScreen"); }
    engine::Promise<void> OpenYouGotItems(const std::vector<ItemCount>& items) override
    {
        std::string listed;
        for (const ItemCount& item : items) {
            // Two of item 5 and one of item 7 are listed as "5x2, 7x1"; an empty vector leaves the
            // brackets empty.
            listed += (listed.empty() ? "" : ", ") + std::to_string(item.ItemId) + "x" + std::to_string(item.Count);
        }
        Opened->push_back("YouGotItemsWindow.Of(" + listed + ")");
        // Resolved whatever HoldCloses says, which matters to Open alone.
        return engine::Promise<void>::Resolved();
    }

    // Held by shared pointer, so a copy of the pointer keeps the list readable after the recorder
    // is gone.
    std::shared_ptr<std::vector<std::string>> Opened = std::make_shared<std::vector<std::string>>();
    bool HoldCloses = false;
    // A further Open may reallocate this vector, so don't keep references to its elements across
    // one.
    std::vector<engine::Promise<void>> Closes;
};

// Notes each animation played, looped or not, and plays it on; it has the animations named.
class PlayRecorder : public AnimationController {
public:
    std::vector<std::string> Played;
    std::vector<std::string> Has;

    // Play does not ask this list: an animation missing here is still noted when it is played.
    bool HasAnimation(std::string_view name) override { return std::ranges::find(Has, name) != Has.end(); }
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        // The base class's Play is not called, so the current name has to be set here.
        _currentPlayingAnimation = animation;
        // Looped plays resolve too, so code that waits for an animation's end is not held up.
        return engine::Promise<void>::Resolved();
    }
};

// Queries read the public fields anew, so a test may change an answer while the object is already
// on the scene.
class SetMapObjectFeatures : public MapObjectFeatures {
public:
    bool CanGetPrize() const override { return Prize; }
    bool CanGetRevard() const override { return Takings; }
    // The same answer is given whoever is asked about; unset is a third answer beside yes and no.
    std::optional<bool> HasItemsForSale(const std::string&) const override { return FriendSells; }
    std::vector<std::string> AllForMarket() const override { return MarketFriends; }
    std::int64_t RefreshTimeLeft() const override { return FeedTimeLeft; }
    std::optional<GivingIsland> IslandWhereCanGet(const UserMapObject&) const override { return Island; }
    std::optional<GivingIsland> IslandOfArea(int areaId) const override
    {
        // A test sets both AreaIslandId and AreaIsland; with just one of them set, the area it
        // means gets no island.
        return areaId == AreaIslandId ? AreaIsland : std::nullopt;
    }
    bool TutorsHasStoryMap() const override { return StoryMapTutor; }
    std::optional<std::string> FindCoteWhereCanUse(int itemId) const override
    {
        return itemId == CoteItem ? CoteAnimal : std::nullopt;
    }

    bool IsZooAvailable(bool) const override { return ZooOpen; }
    bool NeedMeta1() const override { return Meta1Flow; }
    bool IsMeta1Running() const override { return Meta1Running; }
    std::int64_t ProductionTimeLeft() const override { return RaisingLeft; }
    int ProducibleZooAnimal() const override { return RaisedAnimal; }
    engine::Promise<engine::Handle<engine::GameObject>> CreateHand(MapObject&) override
    {
        // No hand is made here; the test reaches the promise through Hands and can settle it.
        Hands.emplace_back();
        return Hands.back();
    }
    void GoToUserZoo(const std::string& uid) override { Trips.push_back("zoo of " + uid); }
    void GoToUserFarm(const std::string& uid) override { Trips.push_back("farm of " + uid); }

    bool Prize = false;
    bool Takings = false;
    std::optional<bool> FriendSells;
    std::vector<std::string> MarketFriends;
    std::int64_t FeedTimeLeft = 0;
    std::optional<GivingIsland> Island;
    int AreaIslandId = 0;
    std::optional<GivingIsland> AreaIsland;
    bool StoryMapTutor = false;
    int CoteItem = 0;
    std::optional<std::string> CoteAnimal;
    // The one answer that is yes by default, so a test of a closed zoo must turn it off.
    bool ZooOpen = true;
    bool Meta1Flow = false;
    bool Meta1Running = false;
    std::int64_t RaisingLeft = 0;
    int RaisedAnimal = 0;
    std::vector<engine::Promise<engine::Handle<engine::GameObject>>> Hands;
    std::vector<std::string> Trips;
};

class ServiceSceneFixture : public ProductionSceneFixture {
protected:
    ServiceSceneFixture()
    {
        auto windows = std::make_unique<RecordingMapObjectWindows>();
        // The raw pointer is taken before the move, which leaves the unique_ptr null.
        Windows = windows.get();
        MapObjectWindows::SetInstance(std::move(windows));
        auto features = std::make_unique<SetMapObjectFeatures>();
        Features = features.get();
        MapObjectFeatures::SetInstance(std::move(features));
        Game::Static->Settings = std::make_shared<Settings>();
        SetPlayerLevel(10);
    }
    ~ServiceSceneFixture() override
    {
        // From here on Windows and Features must not be used, the base class's destructor
        // included.
        MapObjectWindows::SetInstance(nullptr);
        MapObjectFeatures::SetInstance(nullptr);
    }

    static Settings& Config() { return *Game::Static->Settings; }
    static void SetPlayerLevel(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->Id = id;
        Game::User->Level = level;
    }
    static void GiveEggs(int count) { Game::User->Items->AddItems(*Game::Static->Items->Get(EGG), count, 1); }
    // Adds the row [id, entity, x, y] with the object record (JSON, or empty) to the farm.
    void Put(int id, int entity, IsoCell cell, const std::string& object = {})
    {
        // Put(7, 200, {3, 4}) sends {"map":[[7,200,3,4,0]]}; a record {"a":1} adds
        // ,"objects":{"7":{"a":1}} before the last brace.
        const std::string key = std::to_string(id);
        SetFarm(R"({"map":[[)" + key + "," + std::to_string(entity) + "," + std::to_string(cell.x) + ","
            + std::to_string(cell.y) + ",0]]" + (object.empty() ? "" : R"(,"objects":{")" + key + "\":" + object + "}") + "}");
        Frames(3);
    }
    template <class T>
    static T& ShownAs(int id)
    {
        auto* object = dynamic_cast<T*>(&Shown(id));
        EXPECT_NE(object, nullptr) << "the factory made another kind for " << id;
        return *object;
    }
    // A scene object on the farm scene for an object of a friend's farm.
    template <class T>
    T& FriendsObject(int id, int entity, IsoCell cell)
    {
        // Made at the first call and kept, so further objects of one test stand on the same
        // friend's farm.
        if (_friendsFarm == nullptr) {
            _friendsFarm = UserMap::Of("friend", Game::Static->Areas->Get(1));
        }
        UserMapObjectFactory factory(*_friendsFarm);
        auto model = factory.OfEntity(id, EntityOf(entity));
        model->SetPosition({cell.x, cell.y});
        // The player's farm does not hold this model, so the fixture keeps it alive for the scene
        // object.
        _friendsObjects.push_back(model);
        auto* object = dynamic_cast<T*>(Game::Map()->Factory->Create(model));
        EXPECT_NE(object, nullptr);
        Frames(3);
        return *object;
    }
    // A recorder of the animations the object plays from now on.
    static PlayRecorder& RecordPlays(MapObject& object, std::vector<std::string> has = {})
    {
        auto& recorder = object.GetGameObject().AddComponent<PlayRecorder>();
        recorder.Has = std::move(has);
        // The object's own controller is bypassed from here; with has left empty, HasAnimation
        // says no to any name.
        object.AnimationController = &recorder;
        return recorder;
    }
    std::vector<std::string>& WindowsOpened() const { return *Windows->Opened; }
    std::vector<RecordingMapObjectPanels::Opened>& PanelsOpened() const { return *Panels->Panels; }
    // The handle is checked first, so an icon already destroyed counts as not showing.
    static bool Showing(const MapObjectPanels::Panel& icon) { return icon.IsAlive() && icon->ActiveSelf(); }
    static void Tap(const MapObjectPanels::Panel& icon)
    {
        // Raises the button's click event directly, with no pointer input involved; the icon must
        // contain a BasicButton.
        icon->GetComponentInChildren<BasicButton>(true)->onClick().OnNext(engine::Unit{});
    }

    RecordingMapObjectWindows* Windows = nullptr;
    SetMapObjectFeatures* Features = nullptr;

private:
    // Declared before the models, so it is destroyed after this fixture has let go of them.
    std::unique_ptr<UserMap> _friendsFarm;
    std::vector<std::shared_ptr<UserMapObject>> _friendsObjects;
};

} // namespace test
