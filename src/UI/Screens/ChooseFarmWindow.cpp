#include "UI/Screens/ChooseFarmWindow.h"

#include "GameLogger.h"
#include "Network/Queries/Operations/Api/Login/GetSNUserInfoOperation.h"

void ChooseFarmWindow::Of(const GetSNUserInfoResponse& user, Answers answers)
{
    GameLogger::info("[ChooseFarmWindow] farm " + user.uid + " of level " + std::to_string(user.level));
    if (Answerer) {
        Answerer(user, answers);
    } else if (answers.KeepDeviceFarm) {
        answers.KeepDeviceFarm();
    }
}
