#pragma once
// A started game on the player's bare farm with the submarine event running:
// the event's items (fuel 1601, coin 1602, part 1606), its "submarine" files
// (maps 1 to 3 needing 0, 1 and 2 fuel; the hull costs 5 parts for level 2),
// a room from its JSON text, and a request manager that records what is
// queued. The lobby, run and end windows open as in the game, the line
// tutorial window is read back by its shown corner, and a hand by its place.

#include "game/Tutors/FeatureTutorFixture.h"
#include "game/User/RecordingBankWindows.h"

#include "Core/GameTime.h"
#include "Network/Queries/Operations/Api/User/SettingsSetOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Static/Items/Items.h"
#include "Static/MiniGames/SubmarineGameConfig.h"
#include "Static/MiniGames/SubmarineGameMap.h"
#include "Static/StaticData.h"
#include "Tutors/AbstractTutor.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/Items/SubmarineGameItem.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindow.h"
#include "UI/Screens/MiniGames/SubmarineMainWindow/SubmarineMainWindowStation.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "User/GameChecks.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/UserItems.h"

#include "engine/core/Disposable.h"
#include "engine/core/Unit.h"
#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

// A run controller whose half-way point and collect actions a test reaches.
template <class Base>
class RunProbe : public Base {
public:
    void ReachHalf() { this->PassHalf(); }
    std::size_t CollectActions() const { return this->_onCollectCallbacks.size(); }
    bool HasHalfAction() const { return static_cast<bool>(this->_onHalfCallback); }
};

// A run item of any type.
class KindItem : public SubmarineGameItem {
public:
    std::string Type = "coin";
    std::string ItemType() const override { return Type; }
};

class SubmarineTutorFixture : public FeatureTutorFixture {
protected:
    static constexpr int FUEL = 1601;
    static constexpr int PART = 1606;
    static constexpr std::int64_t NOW = 1'700'000'000;

    SubmarineTutorFixture()
    {
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "1601": {"id": 1601, "#id": "sub_fuel"},
            "1602": {"id": 1602, "#id": "sub_coin"}, "1606": {"id": 1606, "#id": "sub_part"}}})"}}));
        const auto elements = engine::json::Value::parse(R"({"1": {"id": 1, "#id": "Hull", "levels": {"1": {"val": 0},
            "2": {"in_its": {"0": {"id": 1606, "cnt": 5}}, "val": 10}, "3": {"in_its": {"0": {"id": 1606, "cnt": 9}}, "val": 20}}}})");
        const auto settings = engine::json::Value::parse(R"({"link_items": {"data": {"coin": {"item": 1602}}},
            "fuel_item": {"data": {"1": {"item": 1601}}}, "upgrade_items": {"data": {"1": {"item": 1606}}}})");
        const auto maps = engine::json::Value::parse(R"({"1": {"id": 1, "tutor": 1, "fuel": 0}, "2": {"id": 2, "fuel": 1},
            "3": {"id": 3, "fuel": 2}})");
        Game::Static->UpdateMiniGames("submarine", "submarine", "submarine.json", &elements);
        Game::Static->UpdateMiniGames("submarine", "submarine", "submarine_settings.json", &settings);
        Game::Static->UpdateMiniGames("submarine", "submarine", "submarine_maps.json", &maps);
        Game::Checks = std::make_shared<GameChecks>(std::make_shared<RecordingBankWindows>());
        GameTime::SetDeviceClock([] { return NOW; });
        GameTime::UpdateFromServer(NOW);
        GlobalMiniGames::All["submarine"] = State;
        UseNetwork();
        _flashes = Manager().OnAddOperation.Subscribe([this](const std::shared_ptr<IOperation>& operation) {
            if (const auto* flash = dynamic_cast<const SettingsSetOperation*>(operation.get())) {
                std::vector<std::string> keys;
                for (const auto& entry : flash->RequestObject()->data) {
                    keys.push_back(entry.first);
                }
                Flashes.push_back(keys);
            }
        });
        SubmarineMainWindow::LockUpdateProgress = false;
    }

    ~SubmarineTutorFixture() override
    {
        AbstractTutor::FreeAllTutors();
        GlobalMiniGames::All.clear();
        GameTime::SetDeviceClock(nullptr);
    }

    // A running room "r1" whose player 1 is "me" with `me`'s extra keys.
    void Room(const std::string& me)
    {
        const auto record = engine::json::FromText<ServerSubmarine>(R"({"id": "r1", "Data": {"game_type": "submarine", "etm": )"
            + std::to_string(NOW + 3600) + R"(, "ctm": )" + std::to_string(NOW + 7200)
            + R"(, "players": {"1": {"user": {"info": {"uid": "me"}})" + (me.empty() ? "" : ", " + me) + "}}}}");
        ASSERT_TRUE(record.has_value()) << me;
        State->Update(&*record);
    }

    static void Hold(int itemId, int count) { Game::User->Items->Set(*Game::Static->Items->Get(itemId), 1, count); }
    static void SetKeys(const std::vector<const char*>& keys)
    {
        for (const char* key : keys) {
            Game::User->Settings->Set(key, 1, false);
        }
    }

    template <class T>
    std::shared_ptr<T> StartTutor()
    {
        auto tutor = std::make_shared<T>();
        Tutor->AddTutorAndStart(tutor);
        return tutor;
    }

    SubmarineMainWindow* OpenLobby(int tab = SubmarineMainWindow::BM_STATION)
    {
        SubmarineMainWindow* lobby
            = Windows->ScreenChange<SubmarineMainWindow>(false, [tab](SubmarineMainWindow& window) { window.Init(tab); }, true);
        Frames(3);
        return lobby;
    }

    // A run whose controller is `probe`; the window's own one is set aside.
    SubmarineGameWindow* OpenRun(SubmarineGameController& probe)
    {
        auto config = std::make_shared<SubmarineGameConfig>();
        return Windows->ScreenChange<SubmarineGameWindow>(false,
            [config, &probe](SubmarineGameWindow& window) {
                window.Init(std::make_shared<SubmarineGameMap>(), config);
                window._gameController = &probe;
            },
            true);
    }

    template <class C>
    RunProbe<C>& MakeProbe()
    {
        engine::GameObject& node = engine::GameObject::Create("probe");
        node.SetActive(false);
        return node.AddComponent<RunProbe<C>>();
    }

    KindItem& MakeItem(const std::string& type)
    {
        auto& item = engine::GameObject::Create(type).AddComponent<KindItem>();
        item.Type = type;
        return item;
    }

    static bool HandOn(const AbstractTutor& tutor, const engine::Component& target)
    {
        const TutorHand* hand = tutor.TutorHand.Get();
        return hand != nullptr && hand->GetTransform().Position() == target.GetTransform().Position();
    }
    static bool Upturned(const AbstractTutor& tutor)
    {
        const TutorHand* hand = tutor.TutorHand.Get();
        return hand != nullptr && hand->GetTransform().LocalScale().y < 0;
    }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }

    LineTutorWindow* Line() const { return Windows->GetOpenWindow<LineTutorWindow>(); }
    // The key the line window shows (texts are not loaded), or empty.
    std::string LineText() const
    {
        const LineTutorWindow* line = Line();
        if (line == nullptr || line->WasClose()) {
            return {};
        }
        for (const auto& clip : line->Clips) {
            if (clip && clip->GetGameObject().ActiveSelf()) {
                return clip->Text->GetText();
            }
        }
        return {};
    }
    // The player reads the line and taps it away.
    void CloseLine()
    {
        Frames(40);
        if (LineTutorWindow* line = Line()) {
            line->Close();
        }
        Frames(3);
    }
    // The keys of each "flash" queued, in order.
    std::vector<std::vector<std::string>> Flashes;

    std::shared_ptr<GlobalSubmarine> State = std::make_shared<GlobalSubmarine>();

private:
    engine::Disposable _flashes;
};

} // namespace test
