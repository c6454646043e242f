#pragma once
// The player's home farm with the story offer plot, inside a started game whose
// requests are recorded: a story offer of the test's type and task statuses is
// added as the offer list adds it, so its building takes the plot and its
// tutorials start as in the game. The dialogue lines are read by their keys.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/Tutors/TutorFarmFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "Tutors/AbstractTutor.h"
#include "UI/Screens/DialogueWindow.h"
#include "User/Offers/UserOffers.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace test {

class MetaTutorFixture : public TutorFarmFixture {
public:
    static constexpr int PLOT = 800;
    static constexpr int PLOT_ID = 70;
    static constexpr int LEMUR_AVIARY = 1095;
    static constexpr int LEMUR_AVIARY_ID = 1190;

protected:
    MetaTutorFixture()
    {
        UseNetwork();
        Game::Static->LoadWithCrc(*AnswerPart({
            {"areasdata.json", R"({"0": {"id": 0}, "1": {"id": 1}, "999": {"id": 999}})"},
            {"entity.json", R"({"decor": {"800": {"id": 800, "#id": "story_offer_object", "lvls": {"1": {}}}},
                "zoo_type": {"1095": {"id": 1095, "#id": "zoo_lemur_aviary", "wx": 4, "wy": 4, "zoo_type": 1, "lvls": {"1": {}}}}})"},
            {"zoo_atypes.json", R"({"1": {"id": 1, "#id": "lemur", "entity": 1095, "bm_id": 1, "unlock_items": [{"id": 1, "cnt": 5}]}})"},
        }));
        LoadFarm(R"({"map": [[70, 800, 26, 66, 0]]})");
    }
    ~MetaTutorFixture() override
    {
        AbstractTutor::FreeAllTutors();
        _poll.Dispose();
    }

    // Requests go to a scripted server that answers each after `delayMs` of game time.
    void UseScriptedServer(int delayMs)
    {
        Server.SetDefault({200, R"({"users": {"me": {"info": {"uid": "me"}}}})", false, delayMs});
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        _poll = _application.AddHook(engine::FramePhase::Network, [this] { Server.Poll(); });
    }
    int Sent(const std::string& action) const { return Server.SentCount(action); }

    // The offer of that type with these task statuses, in id order from 1, as the offer list adds it.
    template <class T>
    std::shared_ptr<T> Offer(int id, const std::string& type, const std::vector<std::string>& statuses,
        const nlohmann::ordered_json& more = nlohmann::ordered_json::object())
    {
        nlohmann::ordered_json tasks;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            tasks[std::to_string(i + 1)] = {{"status", statuses[i]}, {"island", 100 + static_cast<int>(i)}};
        }
        nlohmann::ordered_json record{{"id", id}, {"type", type}, {"tm", GameTime::Now() + 600}, {"task", tasks}};
        record.update(more);
        nlohmann::ordered_json section{{std::to_string(id), record}};
        Game::User->Offers->Update(&section, true);
        auto offer = std::dynamic_pointer_cast<T>(Game::User->Offers->GetById(id, true));
        if (offer != nullptr && offer->PromiseAdd.IsPending()) {
            offer->OnAdd();
        }
        Frames(5);
        return offer;
    }
    // The player's zoo with the lemur aviary, or without any aviary.
    void LoadZoo(bool withLemurAviary)
    {
        const std::string rows = withLemurAviary ? R"({"map": [[1190, 1095, 9, 15, 0]]})" : R"({"map": []})";
        auto record = engine::json::FromText<ServerUserMap>(rows);
        ASSERT_TRUE(record.has_value());
        UserMap& zoo = *(*Game::User->Maps)[ZOO_AREA];
        zoo.Update(&*record);
        // The zoo loads offline, without the area change's answer.
        const std::shared_ptr<GameNetwork> network = Game::Network;
        Game::Network.reset();
        engine::Promise<void> loading = Game::MapLoader->Load(MapKind::MapZoo, zoo, nullptr);
        for (int frame = 0; frame < 200 && loading.IsPending(); ++frame) {
            Frame();
        }
        Game::Network = network;
        ASSERT_TRUE(loading.IsResolved()) << "the zoo did not load";
        Frames(3);
    }
    static constexpr int ZOO_AREA = 999;

    static MapObjectStoryOffer* Building() { return Home().GetStoryOfferMapObject(); }

    std::string Line() const
    {
        DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>();
        return line != nullptr ? line->LastText() : std::string();
    }
    // Waits up to that many frames for a line; the key shown, empty without one.
    std::string WaitForLine(int frames = 200)
    {
        for (int frame = 0; frame < frames && Line().empty(); ++frame) {
            Frame();
        }
        return Line();
    }
    // Dismisses `count` lines as they come (all of them for -1) and leaves the
    // next one open; the keys said. Waits up to `waitFrames` for each next line.
    std::vector<std::string> DismissLines(int count = -1, int waitFrames = 200)
    {
        std::vector<std::string> said;
        const auto enough = [&said, count] { return count >= 0 && static_cast<int>(said.size()) >= count; };
        for (int idle = 0; idle < waitFrames; idle += 5) {
            Frames(5);
            DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>();
            if (line == nullptr) {
                if (enough()) {
                    break;
                }
                continue;
            }
            // A line stays on screen while its text appears and while it fades out.
            if (said.empty() || said.back() != line->LastText()) {
                if (enough()) {
                    break;
                }
                said.push_back(line->LastText());
                idle = 0;
            }
            line->Close();
        }
        Frames(3);
        return said;
    }
    static bool Locked(const std::string& key) { return Game::Locker != nullptr && Game::Locker->IsLockedByKey(key); }

    test::ScriptedTransport Server;

private:
    engine::Disposable _poll;
};

} // namespace test
