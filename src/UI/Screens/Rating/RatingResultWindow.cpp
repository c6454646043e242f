/*
 * Shows the last top three of one rating category together with the player's own place among them.
 * Of opens the window and hands it the id, Init looks up the winners, fills the rows and texts,
 * and connects the button to getPrize. The rank is gathered while the winners are walked through,
 * so the description is written after that.
 */
#include "UI/Screens/Rating/RatingResultWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Rating/RatingItemView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Rating/UserRating.h"
#include "User/Rating/UsersRating.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

// Only pages 1 to 3 have a category of their own.
const char* CategoryKey(int page)
{
    switch (page) {
    case 1:
        return "rating_category_train";
    case 2:
        return "rating_category_car";
    case 3:
        return "rating_category_fair";
    default:
        return "";
    }
}

} // namespace

RatingResultWindow* RatingResultWindow::Of(int id)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[RatingResultWindow] The window did not open");
        return nullptr;
    }
    return Of(*windows, id);
}

RatingResultWindow* RatingResultWindow::Of(WindowsController& windows, int id)
{
    // Init is passed in as a callback, so ScreenChange itself has the window set up with the id;
    // nothing more is to be called on the result.
    RatingResultWindow* window = windows.ScreenChange<RatingResultWindow>(false, [id](RatingResultWindow& made) { made.Init(id); });
    if (window == nullptr) {
        GameLogger::warning("[RatingResultWindow] The window did not open");
    }
    return window;
}

void RatingResultWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    btn = WindowLayout::ButtonAt(root, "btn");
    chest = WindowLayout::Node(root, "chest");
    for (int i = 0; i < 3; ++i) {
        // Nodes are named winners0 to winners2. A missing one gives an empty handle, which Init
        // skips.
        winners[i] = RatingItemView::On(WindowLayout::Node(root, "winners" + std::to_string(i)));
    }
    WindowLayout::AddCloser(*this);
}

void RatingResultWindow::Init(int id)
{
    rating = Game::User != nullptr ? Game::User->Rating : nullptr;
    // The id is one above the page: id 2 means page 1, the train category.
    page = id - 1;
    myRank = 0;
    WindowLayout::SetText(title, Utils::Localize("congratulations"));
    cat = Utils::Localize(std::string_view(CategoryKey(page)));
    for (int i = 1; i <= 3; ++i) {
        // Places count from 1 and row slots from 0, so place 1 goes into slot 0. Without a user or
        // rating there are no winners and all rows are hidden.
        std::shared_ptr<UserRating> winner = rating != nullptr ? rating->getLastTop(page, i) : nullptr;
        RatingItemView* row = winners[i - 1].Get();
        if (row != nullptr) {
            row->GetGameObject().SetActive(winner != nullptr);
            if (winner != nullptr) {
                row->Init(winner);
            }
        }
        // Kept apart from the row check, so the player's rank is found even if the layout lacks
        // that row. It stays 0 for a player outside the top three.
        if (winner != nullptr && winner->User != nullptr && Game::User != nullptr && winner->User->Uid() == Game::User->Uid()) {
            myRank = winner->Rank;
        }
    }
    WindowLayout::SetText(desc, Utils::Localize("result_windows_desc", {std::to_string(myRank), cat}));
    ShowChestStandIn();
    if (ButtonText* button = btn.Get()) {
        button->SetText(Utils::Localize("take_it"));
        // Ends the earlier subscription, so a repeated Init does not make one tap call getPrize
        // twice.
        _take.Dispose();
        engine::Handle<RatingResultWindow> self(this);
        _take = button->onClick().Subscribe([self](const engine::Unit&) {
            if (RatingResultWindow* window = self.Get()) {
                window->getPrize();
            }
        });
    }
}

// Acts only on an image that has no sprite yet, so art set in the layout, or a tile from an
// earlier call, is kept.
void RatingResultWindow::ShowChestStandIn()
{
    // The prize chest has no art of its own: a tile naming the prize stands in for it.
    engine::GameObject* node = chest.Get();
    engine::Image* picture = node != nullptr ? node->GetComponent<engine::Image>() : nullptr;
    if (picture != nullptr && !picture->GetSprite()) {
        picture->SetSprite(IconStandIn::SpriteOf(CHEST_STAND_IN_KIND, Utils::Localize("rating_prize_chest"), "chest"));
        picture->SetColor({1, 1, 1, 1});
        picture->SetPreserveAspect(true);
    }
}
