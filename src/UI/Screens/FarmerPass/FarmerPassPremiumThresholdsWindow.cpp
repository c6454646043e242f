#include "UI/Screens/FarmerPass/FarmerPassPremiumThresholdsWindow.h"

#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "User/FramerPass/UserOfferFarmerPass.h"

std::optional<engine::Promise<void>> FarmerPassPremiumThresholdsWindow::Of()
{
    const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    if (pass == nullptr || pass->IsPremiumBought() || pass->getBankItem() == nullptr) {
        return std::nullopt;
    }
    return RegisteredWindow::OpenUntilClosed(CLASS_NAME);
}
