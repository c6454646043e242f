#pragma once
// The party's screens over a running party: its goods, coins, crystals and a
// flower in the catalogue, the party among the player's offers, and a window
// controller that opens the windows from their templates.

#include "game/User/Offers/Party/PartyFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <functional>

namespace test {

class PartyScreensFixture : public PartyFixture {
protected:
    static constexpr int COINS = 1;
    static constexpr int CRYSTALS = 2;
    static constexpr int FLOWER = 90;

    PartyScreensFixture()
    {
        Load({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1", "type": "Common"},
            "2": {"id": 2, "#id": "Money2", "type": "Common"},
            "90": {"id": 90, "#id": "flower"},
            "1730": {"id": 1730, "#id": "party_cake", "type": "partyfood",
                "store_clear_price": [{"id": 1, "cnt": 2}, {"id": 90, "cnt": 1}]},
            "1731": {"id": 1731, "#id": "party_juice", "type": "partydrink"},
            "1732": {"id": 1732, "#id": "party_coupon"},
            "1733": {"id": 1733, "#id": "party_flour"},
            "1734": {"id": 1734, "#id": "party_sugar"},
            "1735": {"id": 1735, "#id": "party_premium_dress"}}})"}});
        Party->TimeEnd = START + 86'400;
        Game::User->Offers = std::make_shared<UserOffers>();
        Game::User->Offers->All.push_back(Party);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }

    // Opened over the others, nothing minimised, initialised as it is made, a few frames on.
    template <class W>
    W* Open(std::function<void(W&)> init)
    {
        W* window = Windows->ScreenChange<W>(false, std::move(init), false);
        Frames(3);
        return window;
    }
    static void Tap(BasicButton& button) { button.onClick().OnNext(engine::Unit{}); }
    static int Held(int item) { return Items().Get(item, 1); }

    WindowsController* Windows = nullptr;
};

} // namespace test
