#pragma once
// The home farm scene of a started game over a catalogue the test gives, with
// the player's offer list, a game server that records what it is sent and
// bare templates for the windows an offer opens.

#include "game/Network/Queries/ScriptedTransport.h"
#include "game/Tutors/TutorMapFixture.h"

#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/QueryManager.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace test {

class OfferSceneFixture : public TutorMapFixture<> {
protected:
    OfferSceneFixture(
        const std::vector<std::pair<std::string, std::string>>& catalogue, std::initializer_list<const char*> windows)
    {
        CatalogueFixture::Load(catalogue);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::User->Offers = std::make_shared<UserOffers>();
        EXPECT_TRUE(Load(Farm()));
        Frames(2);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(Server.Transport());
        Game::Network->QueryManager->Server = Server.BaseUrl();
        for (const char* path : windows) {
            engine::Resources::Register(path, [](engine::GameObject& root) {
                engine::RectTransform::Ensure(root);
                root.AddComponent<engine::CanvasGroup>();
            });
        }
    }
    ~OfferSceneFixture() override { Game::Network.reset(); }

    // The commands of that action the server was sent.
    int Sent(const std::string& action) const
    {
        int count = 0;
        for (const auto& request : Server.Sent()) {
            const std::string body(request.Body.begin(), request.Body.end());
            count += body.find(R"("action":")" + action + R"(")") != std::string::npos ? 1 : 0;
        }
        return count;
    }

    ScriptedTransport Server;
};

} // namespace test
