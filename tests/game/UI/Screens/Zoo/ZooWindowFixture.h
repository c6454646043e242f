/*
 * Starts the game on its main scene, loads the catalogue into the static data and replaces the
 * network, clock and localization with ones a test controls. A tap on a window may send a command
 * to Server, whose answer is delivered by the poll hook in a later frame. ServerDataUpdater then
 * publishes the player's record, and the subscription made here applies it to Game::User, from
 * which the windows draw. Tests therefore queue an answer first, tap, run frames, and then read
 * nodes by name. The destructor undoes the hook and the subscription before it drops the globals
 * they work with.
 */
#pragma once
// The zoo's windows on the game's window controller: a small zoo catalogue
// (lemurs, pandas and koalas in the animal bookmark, three new-animal families,
// a ghost family the screens skip), the player's expedition filled from
// "expdtn" records, a scripted game server whose answers are applied, a game
// clock the test moves and the texts the windows format.

#include "game/GameStartFixture.h"
#include "game/Localization/FakeLocalizationServices.h"
#include "game/Network/Queries/ScriptedTransport.h"
#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Utils/Util.h"
#include "User/Expedition/UserExpedition.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

class ZooWindowFixture : public GameStartFixture {
protected:
    // The start of both the device clock and the server time, in seconds, so a test can write any
    // moment as NOW plus an offset.
    static constexpr std::int64_t NOW = 1'716'300'000;
    // The item id under which the catalogue below states the prices of starting and finishing a
    // breeding.
    static constexpr int CRYSTALS = 2;
    static constexpr int LEMURS = 1;
    static constexpr int PANDAS = 2;
    static constexpr int KOALAS = 3;
    // A family with its own bookmark and no animal of its type in the catalogue.
    static constexpr int GHOSTS = 5;
    // Lemurs: father 101, mother 102, boy 103 (needs both parents, an hour in the
    // incubator, 5 crystals to start and 60 to finish at once) and girl 104 (needs the boy).
    static constexpr int LEMUR_DAD = 101;
    static constexpr int LEMUR_MOTHER = 102;
    static constexpr int LEMUR_BOY = 103;
    static constexpr int LEMUR_GIRL = 104;
    static constexpr int PANDA_BOY = 203;
    // Equals the lemur children's prod_tm; the pandas' is twice as long.
    static constexpr int HOUR = 3600;

    ZooWindowFixture()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("me");
        StartGame();
        // The start-up gets 40 frames to run before the catalogue goes in, so the zoo's records
        // reach the static data of a game already running.
        Frames(40);
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}}})"},
            {"drops.json", R"({"1": {"it": {"1": "items:2"}, "cnt": {"1": 25}}})"},
            {"zoo_atypes.json", R"({
                "1": {"id": 1, "#id": "lemur", "bm_id": 1, "rwrd": 1}, "2": {"id": 2, "#id": "panda", "bm_id": 1},
                "3": {"id": 3, "#id": "koala", "bm_id": 1}, "5": {"id": 5, "#id": "ghost", "bm_id": 2},
                "11": {"id": 11, "#id": "fox", "bm_id": 4}, "12": {"id": 12, "#id": "owl", "bm_id": 4},
                "13": {"id": 13, "#id": "yak", "bm_id": 4}})"},
            {"zoo_animals.json", R"({
                "104": {"id": 104, "#id": "lemur_girl", "subtype": "Girl", "type": 1, "need_anmls": [103],
                        "prod_tm": 3600, "prod_it_in": {"id": 2, "cnt": 5}, "prod_it_force": {"id": 2, "cnt": 60}},
                "101": {"id": 101, "#id": "lemur_dad", "subtype": "Dad", "type": 1},
                "102": {"id": 102, "#id": "lemur_mother", "subtype": "Mother", "type": 1},
                "103": {"id": 103, "#id": "lemur_boy", "subtype": "Boy", "type": 1, "need_anmls": [101, 102],
                        "prod_tm": 3600, "prod_it_in": {"id": 2, "cnt": 5}, "prod_it_force": {"id": 2, "cnt": 60}},
                "201": {"id": 201, "#id": "panda_dad", "subtype": "Dad", "type": 2},
                "202": {"id": 202, "#id": "panda_mother", "subtype": "Mother", "type": 2},
                "203": {"id": 203, "#id": "panda_boy", "subtype": "Boy", "type": 2, "need_anmls": [201, 202],
                        "prod_tm": 7200, "prod_it_in": {"id": 2, "cnt": 8}, "prod_it_force": {"id": 2, "cnt": 90}},
                "204": {"id": 204, "#id": "panda_girl", "subtype": "Girl", "type": 2, "need_anmls": [201, 202],
                        "prod_tm": 7200, "prod_it_in": {"id": 2, "cnt": 8}, "prod_it_force": {"id": 2, "cnt": 90}}})"}}));
        // Made after items.json is loaded. Hold and Held both work on this object.
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        // The key is on the left, and @1 stands for the first argument. Keys not listed here come
        // back with an @ in front, which is why tests expect texts such as "@ok" or "A young
        // @island_animal_type_1!".
        _texts = {{"zoo_aviary_reward_timer", "Next gift in @1"}, {"zoo_incubator_complete_desc", "A young @1!"},
            {"get_start_for", "Start for @1"}};
        Game::Localization = std::make_shared<GameLocalization>(_localizationServices);
        Game::Localization->Load(&_texts);
        Clock = NOW;
        // The clock is read through the fixture, so a test moves game time by changing Clock.
        // Device and server both start at NOW, so they differ by nothing, and adding 900 to Clock
        // is 900 seconds of game time.
        GameTime::SetDeviceClock([this] { return Clock; });
        GameTime::UpdateFromServer(NOW);
        Game::Network = std::make_shared<GameNetwork>();
        // Queries go to the scripted transport, and the server's address is set to the one the
        // script uses.
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        Game::ServerDataUpdater = std::make_shared<ServerDataUpdater>();
        // Without this subscription an answer would arrive but leave the player's data as it was.
        _applied = Game::ServerDataUpdater->UpdatedUser.Subscribe([](const ServerUser& record) { Game::User->Update(record); });
        // Answers are handed out in the network phase of a frame, so nothing comes back from a tap
        // until the test runs frames.
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
        // Used when no answer is queued. It names the player and nothing else, so it leaves the
        // expedition and the items alone; the uid matches the one given to MakePlayer.
        Server.SetDefault({200, R"({"users":{"me":{"info":{"uid":"me"}}}})"});
        AddAnimalPictures();
    }

    ~ZooWindowFixture() override
    {
        // The hook reaches into this fixture and the subscription hangs on ServerDataUpdater, so
        // both end before anything they use is reset.
        _poll.Dispose();
        _applied.Dispose();
        Game::ServerDataUpdater.reset();
        // Localization was given _localizationServices and _texts, members that are destroyed
        // after this body, so it is let go first.
        Game::Localization.reset();
    }

    // The player's expedition from an "expdtn" record.
    static void Zoo(const std::string& expedition)
    {
        const auto record = engine::json::FromText<ServerUser>(R"({"info":{"uid":"me"},"expdtn":)" + expedition + "}");
        ASSERT_TRUE(record.has_value()) << expedition;
        Game::User->Update(*record);
    }
    static UserExpedition& Expedition() { return *Game::User->Expedition; }
    static void Hold(int itemId, int count)
    {
        // Update takes the map by address, so it needs a named object. Held passes the same last
        // argument, 1, to read back what is stored here.
        const std::map<int, int> counts{{itemId, count}};
        Game::User->Items->Update(&counts, 1);
    }
    static int Held(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }
    // Each animal's picture and shadow are there to load, each named by its path.
    static void AddAnimalPictures()
    {
        for (int id : {101, 102, 103, 104, 201, 202, 203, 204}) {
            for (const char* variant : {"", "_shadow"}) {
                // For animal 103 this gives ".../island_animal_103" and
                // ".../island_animal_103_shadow". The sprite carries the same path, which lets
                // Picture tell which one an image shows.
                const std::string path = "img/expedition/animals/island_animal_" + std::to_string(id) + variant;
                engine::Resources::Add(path, engine::Asset::Of(std::make_shared<const engine::Sprite>(engine::Sprite{path, {}})));
            }
        }
    }
    // The path of the picture the image shows; empty without one.
    static std::string Picture(const engine::Component& view, const std::string& name)
    {
        engine::GameObject* node = Node(view, name);
        auto* image = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
        return image != nullptr && image->GetSprite() ? image->GetSprite()->PicturePath : "";
    }

    // The next answer carries the player's `sections`.
    void AnswerWithPlayer(const std::string& sections)
    {
        Server.Push({200, R"({"users":{"me":{"info":{"uid":"me"},)" + sections + "}}}"});
    }
    // The commands sent so far, in order, each as its "action" name.
    std::vector<std::string> Commands() const
    {
        std::vector<std::string> names;
        for (const auto& request : Server.Requests()) {
            for (std::size_t at = request.Body.find("\"action\":\""); at != std::string::npos;
                 at = request.Body.find("\"action\":\"", at + 1)) {
                // The searched text is 10 characters long, so the name starts at `at` + 10 and
                // runs to the next quote; for zooprodforce that is 12 characters. The match
                // expects no space after the colon.
                const std::size_t start = at + 10;
                names.push_back(request.Body.substr(start, request.Body.find('"', start) - start));
            }
        }
        return names;
    }
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // tested once more at the end and so must bear repeated calls; false means the frames ran out.
    bool RunUntil(const std::function<bool()>& done, int frames = 120)
    {
        for (int i = 0; i < frames && !done(); ++i) {
            Frame();
        }
        return done();
    }

    static engine::GameObject* Node(const engine::Component& view, const std::string& name)
    {
        engine::GameObject& root = view.GetGameObject();
        // The search helper is given the root's children to look through, so the root is compared
        // first. Callers handle a null result when no node has the name.
        return root.Name() == name ? &root : Util::FindInChildrenRecursively(&root, name);
    }
    static bool Shown(const engine::Component& view, const std::string& name)
    {
        engine::GameObject* node = Node(view, name);
        // A missing node counts as not shown, and so does an active node under an inactive parent.
        return node != nullptr && node->ActiveInHierarchy();
    }
    static std::string TextOf(const engine::Component& view, const std::string& name)
    {
        engine::GameObject* node = Node(view, name);
        auto* text = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        // The marker keeps a missing node or component apart from a text that is empty.
        return text != nullptr ? text->GetText() : "<none>";
    }
    // Sends the click straight into the button's stream, without a pointer event, so its handlers
    // run before this returns.
    static void Tap(const engine::Component& view, const std::string& name)
    {
        engine::GameObject* node = Node(view, name);
        ASSERT_NE(node, nullptr) << name;
        auto* button = node->GetComponent<BasicButton>();
        ASSERT_NE(button, nullptr) << name;
        button->onClick().OnNext(engine::Unit{});
    }

    // After changing it, call GameTime::SetDirty before running frames.
    std::int64_t Clock = NOW;
    // Declared before _poll, so it outlives the hook that polls it.
    ScriptedTransport Server;

private:
    FakeLocalizationServices _localizationServices;
    GameLocalization::Texts _texts;
    engine::Disposable _applied;
    engine::Disposable _poll;
};

} // namespace test
