#include "UI/Screens/Offers/PiggyBankHelpWindowRow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferPiggyBankTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>

void PiggyBankHelpWindowRow::Attach(engine::GameObject& root)
{
    auto& row = root.AddComponent<PiggyBankHelpWindowRow>();
    row.taskTMP = TrainLayout::Text(root, "taskTMP");
    row.rewardTMP = TrainLayout::Text(root, "rewardTMP");
    row.taskImage = TrainLayout::Image(root, "taskImage");
    row.rewardImage = TrainLayout::Image(root, "rewardImage");
}

void PiggyBankHelpWindowRow::Fill(const UserOfferPiggyBank& userOffer, const UserOfferPiggyBankTask& task)
{
    OfferViews::SetText(taskTMP.Get(), Game::Localize(task.Desc()));
    OfferViews::SetText(rewardTMP.Get(), "+" + std::to_string(task.Count));
    IconPlacer::LoadFromAssets(taskImage.Get(), userOffer.GetFilePath("piggy_bank_task_" + std::to_string(task.TaskType)))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    IconPlacer::LoadFromAssets(rewardImage.Get(), userOffer.GetFilePath("piggy_bank_" + userOffer.TypeStringRef() + "reward"))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}
