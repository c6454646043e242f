/*
 * Lays out the ruler and keeps it going with a small set of marks. AfterControllerInit draws both
 * the numbered marks and the players' cards, so the view must already give out its controller by
 * then. From there OnEnterFrame shows waiting cards and moves the leftmost mark to the right end
 * once it has left the screen. This relies on _distanceMarks staying in ascending order of
 * distance, front to back.
 */
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMarkContainer.h"

#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameBottomDistanceMarkPlayer.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameController.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameDistanceMark.h"
#include "UI/Screens/MiniGames/SubmarineGame/GamePlay/SubmarineGameView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "User/MiniGames/UserMiniGameData.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <map>

namespace {

SubmarineGameController* MarksController(const SubmarineGameView* view)
{
    // A missing view gives a null controller, so callers need to test only the controller.
    return view != nullptr ? view->Controller() : nullptr;
}

} // namespace

int SubmarineGameDistanceMarkContainer::GetRealXByDistance(int distance) const
{
    // The sum is rounded to the nearest whole unit, not cut off: 25 metres give 830 plus the start
    // offset, before rounding.
    return static_cast<int>(
        std::nearbyint(static_cast<float>(distance) * SubmarineGameController::DISTANCE_DELIMITER + SubmarineGameView::StartOffsetX()));
}

void SubmarineGameDistanceMarkContainer::AfterControllerInit()
{
    DrawDistanceMarks();
    DrawPlayerDistanceMarks();
}

void SubmarineGameDistanceMarkContainer::DrawDistanceMarks()
{
    SubmarineGameController* controller = MarksController(_gameView);
    // One step of 25 metres is 25 * 33.2 = 830 units, so this asks for two marks per step that
    // fits the width: a width of 1660 gives 4.
    const auto count = static_cast<std::size_t>(std::nearbyint(2.0f * static_cast<float>(engine::Screen::Width()) / 830));
    // A width that needs no more marks than there are leaves the ruler alone, so a shrinking stage
    // removes none.
    if (controller == nullptr || !controller->DistanceMarkTemplate || count <= _distanceMarks.size()) {
        return;
    }
    std::vector<engine::Handle<SubmarineGameDistanceMark>> marks;
    std::size_t reused = 0;
    for (std::size_t i = 1; i <= count; ++i) {
        // Existing marks are used up first and only the shortfall is instantiated; a dead handle
        // also counts as shortfall and gets a new mark.
        SubmarineGameDistanceMark* mark = reused < _distanceMarks.size() ? _distanceMarks[reused++].Get() : nullptr;
        if (mark == nullptr) {
            mark = controller->DistanceMarkTemplate->Instantiate(&GetGameObject()).GetComponent<SubmarineGameDistanceMark>();
        }
        if (mark == nullptr) {
            continue;
        }
        const int distance = DISTANCE_MARK_STEP * static_cast<int>(i);
        mark->SpawnAt(static_cast<float>(GetRealXByDistance(distance)), DISTANCE_MARK_Y);
        mark->SetDistance(distance);
        marks.emplace_back(mark);
    }
    _distanceMarks = std::move(marks);
}

void SubmarineGameDistanceMarkContainer::DrawPlayerDistanceMarks()
{
    SubmarineGameController* controller = MarksController(_gameView);
    SubmarineGameWindow* window = controller != nullptr ? controller->Win() : nullptr;
    if (window == nullptr || window->UserPlaces.empty() || !controller->DistanceMarkPlayerTemplate) {
        return;
    }
    // Players at one distance stand one above the other rather than on one spot.
    std::map<int, int> atDistance;
    for (const auto& user : window->UserPlaces) {
        auto* card = controller->DistanceMarkPlayerTemplate->Instantiate(&GetGameObject())
                         .GetComponent<SubmarineGameBottomDistanceMarkPlayer>();
        if (card == nullptr || user == nullptr) {
            continue;
        }
        card->Init(user);
        // The post-increment yields how many cards already stand at this score: three players at
        // 120 get 0, 1 and 2, and so heights of 180, 330 and 480.
        const int below = atDistance[user->Score]++;
        card->SpawnAt(static_cast<float>(GetRealXByDistance(user->Score)), DISTANCE_MARK_Y + PLAYER_MARK_STACK * static_cast<float>(below));
        _bottomPlayerDistanceMarks.emplace_back(card);
    }
}

void SubmarineGameDistanceMarkContainer::OnEnterFrame()
{
    UpdateShowBottomPlayerDistanceMarks();
    if (_distanceMarks.empty() || _gameView == nullptr) {
        return;
    }
    SubmarineGameDistanceMark* first = _distanceMarks.front().Get();
    SubmarineGameDistanceMark* last = _distanceMarks.back().Get();
    // Only the front mark needs testing, as it stands furthest left. At most one mark moves in a
    // call.
    if (first == nullptr || last == nullptr || first->_rectTransform.Get() == nullptr
        || _gameView->FarCornerScreenX(*first->_rectTransform) >= 0) {
        return;
    }
    // Continues from the last mark: with 25, 50, 75 and 100 on the ruler, the mark for 25 becomes
    // 125.
    const int distance = last->Distance + DISTANCE_MARK_STEP;
    first->SpawnAt(static_cast<float>(GetRealXByDistance(distance)), DISTANCE_MARK_Y);
    first->SetDistance(distance);
    // Dropping the front handle and appending the same mark keeps the list ascending; the mark
    // object itself lives on.
    _distanceMarks.erase(_distanceMarks.begin());
    _distanceMarks.emplace_back(first);
}

void SubmarineGameDistanceMarkContainer::UpdateShowBottomPlayerDistanceMarks()
{
    if (_gameView == nullptr) {
        return;
    }
    const float width = _gameView->ScreenWidth();
    for (auto card = _bottomPlayerDistanceMarks.begin(); card != _bottomPlayerDistanceMarks.end(); ++card) {
        SubmarineGameBottomDistanceMarkPlayer* live = card->Get();
        if (live != nullptr && _gameView->ScreenX(live->GetTransform().Position().x) <= width) {
            live->OnShow();
            // A card leaves the list once shown, so OnShow runs once for it and the lookup by
            // player no longer finds it. The erase invalidates the iterator, hence the return; a
            // second card in range waits for the next call.
            _bottomPlayerDistanceMarks.erase(card);
            return;
        }
    }
}

SubmarineGameBottomDistanceMarkPlayer* SubmarineGameDistanceMarkContainer::GetBottomPlayerDistanceMarkByPlayer(
    const std::shared_ptr<UserMiniGameData>& userSubmarineData) const
{
    for (const auto& card : _bottomPlayerDistanceMarks) {
        // Compares the shared pointers, so another object with equal data does not match.
        if (SubmarineGameBottomDistanceMarkPlayer* live = card.Get(); live != nullptr && live->User == userSubmarineData) {
            return live;
        }
    }
    return nullptr;
}
