#include "UI/Screens/Academy/AcademyTreeElement.h"

#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Academy/UserAcademyDataNode.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void AcademyTreeElement::SetElementVisual(const std::shared_ptr<UserAcademyDataNode>& node)
{
    if (node == nullptr) {
        return;
    }
    engine::GameObject& root = GetGameObject();
    WindowLayout::SetText(WindowLayout::TextAt(root, "name"), node->Name());
    engine::GameObject* icon = WindowLayout::Node(root, "icon");
    engine::Handle<engine::Image> image = WindowLayout::ImageAt(root, "icon");
    node->LoadIcon(image.Get(), icon != nullptr ? &engine::RectTransform::Ensure(*icon) : nullptr).Done();
}
