/*
 * Fills a member's task card on top of the shared task view. On binds the common nodes through
 * Bind and then the three chosen marks. Init stores the task and member, draws the player and
 * picks between flower and pin, while UpdateChoosable shows or hides the marks according to
 * IsChoosed.
 */
#include "UI/Screens/Racing/RacingTaskImplementerItemView.h"

#include "GameLogger.h"
#include "UI/General/UserView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Racing/RacingTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace {

constexpr engine::Color IMPLEMENTER_PIN_GREY{0.8f, 0.8f, 0.8f, 1.0f};

} // namespace

RacingTaskImplementerItemView* RacingTaskImplementerItemView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<RacingTaskImplementerItemView>();
    view.Bind();
    view.backChoosed = WindowLayout::ImageAt(*node, "backChoosed");
    view.flowerChoosed = WindowLayout::ImageAt(*node, "flowerChoosed");
    view.pinChoosed = WindowLayout::ImageAt(*node, "pinChoosed");
    return &view;
}

void RacingTaskImplementerItemView::Init(
    std::shared_ptr<RacingTask> task, std::shared_ptr<::RacingParticipant> participant, RacingWindow* window)
{
    // Compares pointers, not contents, so a change inside the same task object is not redrawn by
    // calling Init again. The test must precede the moves below, which empty both arguments.
    if (task == Task && participant == RacingParticipant) {
        return;
    }
    RacingTaskItemView::Init(std::move(task), window);
    // Has to run before DrawPlayer, because it looks up the CommunityParticipant whose user is
    // drawn.
    SetRacingParticipant(std::move(participant));
    if (CommunityParticipant == nullptr) {
        GameLogger::debug("empty party!!!");
    } else {
        DrawPlayer();
    }
    if (Task == nullptr) {
        return;
    }
    const bool isFlower = Task->IsFlowerTask(true);
    WindowLayout::SetActive(flower.Get(), isFlower);
    WindowLayout::SetActive(colorPin ? &colorPin->GetGameObject() : nullptr, !isFlower);
    WindowLayout::SetActive(tick.Get(), Task->IsFlowerTaskCompleted());
    if (colorPin) {
        colorPin->SetColor(IMPLEMENTER_PIN_GREY);
    }
}

void RacingTaskImplementerItemView::DrawPlayer()
{
    if (UserView* picture = playerContainer.Get(); picture != nullptr && CommunityParticipant != nullptr) {
        picture->Init(CommunityParticipant->User(), UserView::UserDisplayOptions::All);
    }
}

// When chosen, the back shows along with exactly one of the flower and pin marks; with no task the
// pin mark is used. When not chosen, all three are hidden.
void RacingTaskImplementerItemView::UpdateChoosable()
{
    const bool isFlower = Task != nullptr && Task->IsFlowerTask(true);
    WindowLayout::SetActive(backChoosed ? &backChoosed->GetGameObject() : nullptr, IsChoosed);
    WindowLayout::SetActive(flowerChoosed ? &flowerChoosed->GetGameObject() : nullptr, IsChoosed && isFlower);
    WindowLayout::SetActive(pinChoosed ? &pinChoosed->GetGameObject() : nullptr, IsChoosed && !isFlower);
}
