/*
 * Fills one task row of the help page. Attach prepares the row's views when the template is
 * loaded, and Fill then writes the task's text, gain and pictures into a copy, so Attach has to
 * come first.
 */
#include "UI/Screens/Offers/PiggyBankHelpWindowRow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferPiggyBankAnimation.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserOfferPiggyBank.h"
#include "User/Offers/UserOfferPiggyBankTask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <string_view>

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
    // The plus sign marks a gain: a count of 5 reads "+5".
    OfferViews::SetText(rewardTMP.Get(), "+" + std::to_string(task.Count));
    // Without their art the task's picture shows the task's letters (the row writes the task beside it),
    // and the reward's shows the saved currency.
    constexpr std::string_view TASK_STAND_IN_KIND = "piggy_bank_task";
    // The picture is chosen by task type, under the same file names as the task pictures on the
    // help's first page, so type 2 shows "piggy_bank_task_2" in both places.
    const std::string taskPath = userOffer.GetFilePath("piggy_bank_task_" + std::to_string(task.TaskType));
    IconPlacer::LoadOrStandIn(taskImage.Get(), taskPath,
        IconStandIn::LettersOf(TASK_STAND_IN_KIND, Game::Localize(task.Desc()), taskPath))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
    // The reward's file name carries the bank's type, so banks of different types show different
    // currencies.
    OfferPiggyBankAnimation::ShowCurrencyIcon(
        rewardImage.Get(), userOffer, userOffer.GetFilePath("piggy_bank_" + userOffer.TypeStringRef() + "reward"));
}
