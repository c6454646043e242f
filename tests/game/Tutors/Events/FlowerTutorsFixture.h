#pragma once
// The player's home farm in a started game, for the flower and circus
// tutorials: an event offer added as the server sends it (its character comes
// with it), a window that stands in the tutorial's way, the input locker, and
// the dialogue on top with its portraits and its continue button.

#include "game/User/Offers/OfferSceneFixture.h"

#include "Core/GameTime.h"
#include "Core/Locker.h"
#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

// A host whose walk-in finds no way, as the walk leaves it: untouchable.
class FailingPers : public FlowerPers {
public:
    engine::Promise<void> StartTutorAnim(std::function<void()>) override
    {
        SetIsTouchAvailable(false);
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("no walk")));
    }
};

class FlowerTutorsFixture : public OfferSceneFixture {
protected:
    static constexpr int OFFER_ID = 40;

    // `entities` is the catalogue's entity file.
    explicit FlowerTutorsFixture(const std::string& entities = "{}")
        : OfferSceneFixture({{"items.json", R"({"items": {"0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"},
                "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"}}})"},
                                {"entity.json", entities}},
            {})
    {
        if (Game::Locker == nullptr) {
            _locker = &engine::GameObject::Create("Locker").AddComponent<Locker>();
            Game::Locker = _locker;
        }
    }
    ~FlowerTutorsFixture() override
    {
        Windows->CloseAllScreens();
        Frames(30);
        if (_locker != nullptr) {
            Game::Locker = nullptr;
        }
    }

    // The event of that type at `step`, its weeks as the server writes them; the farm hears of it.
    template <class T>
    std::shared_ptr<T> AddOffer(const std::string& type, int step, const nlohmann::ordered_json& weeks = nlohmann::ordered_json::object())
    {
        nlohmann::ordered_json section = {{std::to_string(OFFER_ID),
            {{"id", OFFER_ID}, {"type", type}, {"tm", GameTime::Now() + 86400}, {"stp", step}, {"week", weeks}}}};
        Game::User->Offers->Update(&section, false);
        EventController::TriggerEvent(UserEvents::UserOffersUpdated{});
        Frames(3);
        auto offer = std::dynamic_pointer_cast<T>(Game::User->Offers->GetById(OFFER_ID, false));
        EXPECT_NE(offer, nullptr) << type;
        Added(offer.get());
        return offer;
    }
    // What the offer's HUD icon does once it stands: the offer counts as added.
    void Added(UserOffer* offer)
    {
        if (offer != nullptr) {
            offer->OnAdd();
            Frames(3);
        }
    }
    // A window the tutorial must wait for, and its closing once it may close.
    LineTutorWindow* Block()
    {
        LineTutorWindow* window = LineTutorWindow::OfBottomLeft("head", "busy");
        Frames(2);
        return window;
    }
    void Unblock(LineTutorWindow& window)
    {
        Frames(40);
        window.Close();
        Frames(2);
    }
    static FlowerPers* Host() { return Home().FlowerPers.Get(); }
    // The running event's host replaced by one whose walk-in fails.
    void PutFailingHost()
    {
        if (FlowerPers* old = Host()) {
            old->RemoveFromParent();
        }
        auto& failing = Game::Map()->CreateIsoObject<FailingPers>({1, 1});
        Game::Map()->AddChild(failing);
        Home().FlowerPers = engine::Handle<FlowerPers>(&failing);
        Frames(3);
    }
    static MapObject& Player() { return *Game::Map()->Player.Get(); }
    static PlayerMoveLogic& Walk() { return *Game::Map()->PlayerComponent()->MovableLogic(); }
    static bool Held() { return !Walk().IsRandomMoving() && !Player().IsTouchAvailable(); }
    static bool Locked(const std::string& key) { return Game::Locker->IsLockedByKey(key); }
    static bool CutScene()
    {
        const auto* deferreds = Game::Map()->GetMapComponent<MapDeferredsComponent>();
        return deferreds != nullptr && deferreds->IsCutScene();
    }
    static void SetKey(const std::string& key, int value) { Game::User->Settings->Set(key, value, false); }
    static int Key(const std::string& key) { return Game::User->Settings->GetInt(key); }

    DialogueWindow* Dialogue() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    std::string Phrase() const { return Dialogue() != nullptr ? Dialogue()->LastText() : std::string(); }
    // Dismisses the phrase on screen once its opening animation allows it.
    void Continue()
    {
        Frames(60);
        if (DialogueWindow* window = Dialogue()) {
            window->btnContinue->OnClick().OnNext(engine::Unit{});
        }
        Frames(3);
    }
    static std::string Text(const std::string& key) { return Utils::Localize(key); }
    static std::vector<std::string> Texts(const std::vector<std::string>& keys)
    {
        std::vector<std::string> texts;
        for (const std::string& key : keys) {
            texts.push_back(Text(key));
        }
        return texts;
    }
    // Frames until the dialogue shows a phrase, noting whether `lock` was held
    // meanwhile (in LockWasHeld); false when none came.
    bool UntilPhrase(int frames = 900, const std::string& lock = {})
    {
        for (int frame = 0; frame < frames && Dialogue() == nullptr; ++frame) {
            Frame();
            LockWasHeld = LockWasHeld || (!lock.empty() && Locked(lock));
        }
        return Dialogue() != nullptr;
    }
    // The phrases shown until none follows, each dismissed.
    std::vector<std::string> PhrasesToTheEnd()
    {
        std::vector<std::string> shown;
        for (int phrase = 0; phrase < 10 && UntilPhrase(5); ++phrase) {
            shown.push_back(Phrase());
            Continue();
        }
        return shown;
    }

    bool LockWasHeld = false;

private:
    Locker* _locker = nullptr;
};

} // namespace test
