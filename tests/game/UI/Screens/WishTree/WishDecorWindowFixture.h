/*
 * Puts a player, a farm and a scripted server behind a wish decor window, so that a test can open
 * it, move its gifts and read the commands it sends. Records reach the player by the same update
 * in two ways: directly through Decor, or as a server answer that is polled once a frame and
 * handed on by the data updater. Time has two parts, the clock that game time reads and the frames
 * that run timers and routines, and Advance moves both. Services are set in static members of
 * Game, so the destructor takes down what the constructor put up.
 */
#pragma once
// The wish decor window `Window` over the reward windows' ground: a farm with a wish
// tree (60), a boxless wish tree (62) and a running wheel (61), the player's
// decors filled from "wish_tree" records, a scripted game server whose answers
// are applied, a game clock the test moves, the routines timed waits run on,
// the texts the labels use, and the window's gifts reached by their numbers.

#include "game/Localization/FakeLocalizationServices.h"
#include "game/Network/Queries/ScriptedTransport.h"
#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/WishTree/WishDecorGiftsWindow.h"
#include "UI/Utils/SimpleUIDrag.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "User/WishDecor/UserWishDecor.h"
#include "User/WishDecor/UserWishDecors.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Promise.h"
#include "engine/scene/GameObject.h"
#include "engine/core/RoutineRunner.h"
#include "engine/json/Mapper.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

// `Window` must have a static Of that takes the window controller and a decor and returns a
// promise, and must be usable as a WishDecorGiftsWindow for the gift helpers.
template <class Window>
class WishDecorWindowFixture : public RewardWindowFixture {
protected:
    static constexpr std::int64_t NOW = 1'716'300'000;
    static constexpr std::int64_t HOUR = 3600;
    static constexpr std::int64_t DAY = 24 * HOUR;
    static constexpr int TREE_ID = 60;
    static constexpr int WHEEL_ID = 61;
    static constexpr int BOXLESS_ID = 62;
    // Item ids, a different set from the decor ids above: 60 and 61 appear in both and mean
    // different things in a box and on the map.
    static constexpr int DUCK_FOOD = 60;
    static constexpr int GOLD = 61;

    WishDecorWindowFixture()
    {
        // The entries lean on each other. Gold has level 5, which keeps it from a new player.
        // Contract 9 takes item 60 and belongs to the duck pen, whose animal is the duck, and this
        // is how duck food leads to a duck. Entity 702 is the tree without boxes.
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "60": {"id": 60, "#id": "Duck_Food"}, "61": {"id": 61, "#id": "Gold", "level": 5}}})"},
            {"areasdata.json", R"({"1": {"id": 1}})"},
            {"contr.json", R"({"9": {"id": 9, "time": 60, "in_it": [{"id": 60, "cnt": 1}]}})"},
            {"entity.json", R"({
                "wish_tree": {
                    "700": {"id": 700, "#id": "wish_tree", "type": "wish_tree", "lvls": {"1": {}}},
                    "701": {"id": 701, "#id": "adecor_wheelrunning", "type": "wish_tree", "lvls": {"1": {}}},
                    "702": {"id": 702, "#id": "wish_tree_gold", "type": "wish_tree", "no_box": 1, "lvls": {"1": {}}}},
                "cote": {"400": {"id": 400, "#id": "DuckPen", "type": "cote", "lvls": {"1": {}}, "contrs": [9],
                    "animal": "duck"}}})"}});
        _texts = {{"wish_tree_restart_time", "Next gifts in @1"}, {"entity_700", "Wish tree"}};
        Game::Localization = std::make_shared<GameLocalization>(_localizationServices);
        // Load gets a pointer, so the texts are a member that lives as long as the fixture and not
        // a local of this constructor.
        Game::Localization->Load(&_texts);
        Utils::setMainContainer(&_routines);
        GameTime::Reset();
        // The clock is read through `this` at each call, so a test moves game time by changing
        // Clock. The destructor resets GameTime because this function must not be called once the
        // fixture is gone.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::SetDirty();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Settings->SetWasWishTreeWindowTutor(1);
        Game::User->WishDecors = std::make_shared<UserWishDecors>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::Social = std::make_shared<SocialNetwork>();
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Without this subscription an answer would arrive but leave the player as it was.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) { Game::User->Update(record); });
        // Answers are delivered only while frames run, so a test has to step frames after a
        // request before it looks for the effect.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        // Requests with no scripted answer get a bare player without sections, so only a test that
        // calls AnswerWithPlayer brings new decor data from the server.
        Server.SetDefault({200, R"({"users":{"me":{"info":{"uid":"me"}}}})"});
        // An entry begins with the decor's id and its entity's id: decor 61 is entity 701, the
        // running wheel.
        auto farm = engine::json::FromText<ServerUserMap>(R"({"map":[[60,700,4,4],[61,701,8,8],[62,702,12,12]]})");
        (*Game::User->Maps)[1]->Update(&*farm);
    }

    ~WishDecorWindowFixture() override
    {
        // The poll and the subscription go first, as their callbacks use the server and the player
        // that are being taken down.
        _poll.Dispose();
        _applied.Dispose();
        // The runner is a member and is destroyed after this body, so the static pointer to it is
        // cleared while it is still valid.
        Utils::setMainContainer(nullptr);
        Game::User->WishDecors.reset();
        Game::ServerDataUpdater.reset();
        Game::Social.reset();
        Game::Localization.reset();
        GameTime::Reset();
    }

    // The decor `id` from a "wish_tree" record: its end and its cycle's end `end` and
    // `cycle` seconds from now, its boxes as the server writes them and the pick.
    std::shared_ptr<UserWishDecor> Decor(int id, std::int64_t end, std::int64_t cycle, const std::string& boxes,
        const std::string& selected = "")
    {
        // The record is parsed and applied as a whole user, so the decor is built by the same code
        // that handles a server answer, and a second call for the same id updates the player
        // again.
        auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},)" + Section(id, end, cycle, boxes, selected) + "}");
        Game::User->Update(record.value());
        return Game::User->WishDecors->GetByAreaId(1, id);
    }
    // Gives a piece of JSON without outer braces, to be placed after "info" in a user record. Both
    // times count from Clock at the moment of the call: with Clock at NOW, an end of DAY and a
    // cycle of 2 give "etm" 1716386400 and "tm" 1716300002. `boxes` goes in as raw JSON,
    // `selected` as a quoted string.
    std::string Section(int id, std::int64_t end, std::int64_t cycle, const std::string& boxes, const std::string& selected) const
    {
        return R"("wish_tree":{"1":{")" + std::to_string(id) + R"(":{"etm":)" + std::to_string(Clock + end) + R"(,"tm":)"
            + std::to_string(Clock + cycle) + R"(,"box":)" + boxes + R"(,"selected":")" + selected + R"("}}})";
    }
    // The next answer carries the player's `sections`, `delayMs` of game time after its request.
    void AnswerWithPlayer(const std::string& sections, int delayMs = 0)
    {
        Server.Push({200, R"({"users":{"me":{"info":{"uid":"me"},)" + sections + "}}}", false, delayMs});
    }

    // Keeps the close promise in Closed, replacing that of an earlier call, and runs one frame
    // before looking the window up. The result is null when no such window is open.
    Window* Open(const std::shared_ptr<UserWishDecor>& decor)
    {
        Closed = Window::Of(*Windows, decor);
        Frame();
        return Windows->template GetOpenWindow<Window>();
    }
    // `number` is the box's key in the record, not a place in the row: with gold left out the
    // gifts are 1 and 3. The gift must be on offer.
    static engine::RectTransform& Gift(const WishDecorGiftsWindow& window, int number)
    {
        return *window.GiftsViews().at(number);
    }
    // The chosen slot's parent, where a drop chooses a gift.
    static engine::RectTransform& ChosenArea(const WishDecorGiftsWindow& window)
    {
        return engine::RectTransform::Ensure(*window.chosenRect->GetGameObject().Parent());
    }
    static void Tap(const engine::RectTransform& gift)
    {
        gift.GetGameObject().GetComponent<BasicButton>()->onClick().OnNext(engine::Unit{});
    }
    static std::vector<int> Numbers(const WishDecorGiftsWindow& window)
    {
        std::vector<int> numbers;
        for (const auto& [number, view] : window.GiftsViews()) {
            numbers.push_back(number);
        }
        return numbers;
    }
    // The box of each "wish_tree_select" sent, in order; "none" when it names none.
    std::vector<std::string> SelectBoxes() const
    {
        std::vector<std::string> boxes;
        for (const std::string& body : Sent("wish_tree_select")) {
            const auto at = body.find(R"("box":)");
            // `"box":` is 6 characters long, so the value starts at `at` + 6 and runs to the next
            // comma or closing brace. In {"box":-1,"x":2} `at` is 1 and the comma is at 9, which
            // leaves 9 - 1 - 6 = 2 characters: "-1".
            boxes.push_back(at == std::string::npos ? "none" : body.substr(at + 6, body.find_first_of(",}", at) - at - 6));
        }
        return boxes;
    }

    // Moves the clock and lets the per-second timers run.
    void Advance(std::int64_t seconds)
    {
        // The clock moves before the frames run, so the timers see the new time from their first
        // tick. SetDirty makes game time read the clock again.
        Clock += seconds;
        GameTime::SetDirty();
        Seconds(static_cast<float>(seconds));
    }
    // Asks before each frame, so a condition that already holds costs none, and gives up after
    // 200. `done` is called once more for the result, so it must bear being asked repeatedly.
    bool RunUntil(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 200 && !done(); ++frame) {
            Frame();
        }
        return done();
    }

    // The bodies of the commands sent alone, in order, that carry `action`.
    std::vector<std::string> Sent(const std::string& action) const
    {
        std::vector<std::string> bodies;
        for (const auto& request : Server.Requests()) {
            // The closing quote is part of the search, so a longer action that merely begins with
            // the same name is not counted. Requests add up from the start of the test, so a
            // second command is awaited by a size of 2.
            if (request.Body.find(R"("action":")" + action + "\"") != std::string::npos) {
                bodies.push_back(request.Body);
            }
        }
        return bodies;
    }
    static bool Has(const std::string& body, const std::string& part) { return body.find(part) != std::string::npos; }

    // A drag of the gift: lifted, then dropped with its centre at the world point.
    static void Lift(engine::RectTransform& gift)
    {
        engine::PointerEventData data;
        gift.GetGameObject().GetComponent<SimpleUIDrag>()->OnBeginDrag(data);
    }
    static void Drop(engine::RectTransform& gift, engine::Vector3 world)
    {
        engine::PointerEventData data;
        // The position is set before the drag ends, since the event data is left at its defaults
        // and the place of the gift itself has to decide where it was dropped.
        gift.SetPosition(world);
        gift.GetGameObject().GetComponent<SimpleUIDrag>()->OnEndDrag(data);
    }
    static void DragTo(engine::RectTransform& gift, engine::Vector3 world)
    {
        Lift(gift);
        Drop(gift, world);
    }
    // A gift without an image counts as not touchable.
    static bool Touchable(const engine::RectTransform& gift)
    {
        const auto* image = gift.GetGameObject().GetComponent<engine::Image>();
        return image != nullptr && image->RaycastTarget();
    }

    // In seconds. After changing it directly, call GameTime::SetDirty as Advance does.
    std::int64_t Clock = NOW;
    ScriptedTransport Server;
    // Belongs to the window opened last by Open; settled once that window has closed or was
    // refused.
    engine::Promise<void> Closed;

private:
    FakeLocalizationServices _localizationServices;
    GameLocalization::Texts _texts;
    engine::Disposable _poll;
    engine::Disposable _applied;
    // Built on the base fixture's application, which is constructed before this member and
    // destroyed after it.
    engine::RoutineRunner _routines{_application};
};

} // namespace test
