#pragma once
// A story offer's window on the game's window controller with the data
// folder's templates: a started game whose requests are recorded, the offer
// put in from its tasks' statuses, the dialogue lines dismissed as they come
// and the windows a test leaves open closed.

#include "game/GameStartFixture.h"

#include "Core/GameTime.h"
#include "Static/Settings.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

class StoryOfferWindowFixture : public GameStartFixture {
protected:
    StoryOfferWindowFixture()
    {
        BuildMainScene();
        UseSettings(Settings{});
        Game::User = MakePlayer("me");
        StartGame();
        Frames(40);
        UseNetwork();
    }

    // Tasks with these statuses, in id order from 1, all on `island` or else each on island 100 plus its index.
    static nlohmann::ordered_json Tasks(const std::vector<std::string>& statuses, std::optional<int> island = std::nullopt)
    {
        nlohmann::ordered_json tasks;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            tasks[std::to_string(i + 1)] = {{"status", statuses[i]}, {"island", island.value_or(100 + static_cast<int>(i))}};
        }
        return tasks;
    }

    // The story offer `id` of `type` with these tasks, ten minutes from its end, as the player's offers hold it.
    template <typename Offer>
    static std::shared_ptr<Offer> PutOffer(int id, const std::string& type, const nlohmann::ordered_json& tasks)
    {
        nlohmann::ordered_json section{
            {std::to_string(id), {{"id", id}, {"type", type}, {"tm", GameTime::Now() + 600}, {"task", tasks}}}};
        Game::User->Offers->Update(&section, true);
        return std::dynamic_pointer_cast<Offer>(Game::User->Offers->GetById(id, true));
    }

    // A window just opened, once its set-up has played.
    template <typename Window>
    Window* Settled(Window* window)
    {
        Frames(20);
        return window;
    }

    // Dismisses the dialogue lines as they come; the keys said.
    std::vector<std::string> DismissLines()
    {
        std::vector<std::string> said;
        for (int guard = 0; guard < 40; ++guard) {
            Frames(10);
            DialogueWindow* line = Windows->GetOpenWindow<DialogueWindow>();
            if (line == nullptr) {
                break;
            }
            // A closing line stays on screen for its fade.
            if (said.empty() || said.back() != line->LastText()) {
                said.push_back(line->LastText());
            }
            line->Close();
        }
        Frames(3);
        return said;
    }

    // Closes the open windows of these kinds, the first kind listed first, even
    // one that holds itself open, until none is left.
    template <typename... Kinds>
    void CloseOpen()
    {
        for (int guard = 0; guard < 20 && Windows != nullptr; ++guard) {
            AbstractWindow* top = nullptr;
            (((top = Windows->GetOpenWindow<Kinds>()) != nullptr) || ...);
            if (top == nullptr) {
                return;
            }
            top->CanClose.SetValue(true);
            top->Close();
            Frames(3);
        }
    }
};

} // namespace test
