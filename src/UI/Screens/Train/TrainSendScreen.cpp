#include "UI/Screens/Train/TrainSendScreen.h"

#include "GameLogger.h"
#include "User/Train/UserTrainOrders.h"

void TrainSendScreen::Of(UserTrainOrders& train, std::function<void()>)
{
    GameLogger::info("[TrainSendScreen] No window to confirm sending a train of " + std::to_string(train.Groups.size())
        + " wagons");
}
