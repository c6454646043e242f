/*
 * Dresses a row with pictures from a folder named after the current pass's Id. Attach binds the
 * template's images once, and SetData, run for each fill, loads the strips and draws the houses;
 * without a current pass it only stores the data.
 */
#include "UI/Screens/FarmerPass/FarmerPassBackItemView.h"

#include "UI/Screens/FarmerPass/FarmerPassScenery.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/FramerPass/UserOfferFarmerPass.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

void FarmerPassBackItemView::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<FarmerPassBackItemView>();
    view.TopImage = {WindowLayout::ImageAt(root, "TopImage0"), WindowLayout::ImageAt(root, "TopImage1")};
    view.TopDekor = {WindowLayout::ImageAt(root, "TopDekor0"), WindowLayout::ImageAt(root, "TopDekor1")};
}

void FarmerPassBackItemView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    const auto pass = UserOfferFarmerPass::getOfferFarmerPass();
    if (pass == nullptr) {
        return;
    }
    const std::string base = "img/fp/" + std::to_string(pass->Id) + "/";
    for (const auto& image : TopImage) {
        if (image) {
            FarmerPassScenery::LoadOrHide(image.Get(), base + "FP_layer2");
        }
    }
    for (const auto& image : TopDekor) {
        // A draw of 0 leaves the slot as it is, which is why the count is raised by one; a draw of
        // 2 loads FP_house2.
        const int k = engine::Random::Index(pass->TopObjCount + 1);
        if (!image || k <= 0) {
            continue;
        }
        FarmerPassScenery::LoadOrHide(image.Get(), base + "FP_house" + std::to_string(k));
        image->GetGameObject().SetActive(true);
        // Only y comes from the pass; x and z stay as the template placed them.
        engine::Vector3 place = image->GetTransform().LocalPosition();
        place.y = pass->getTopObjectsY();
        image->GetTransform().SetLocalPosition(place);
    }
}
