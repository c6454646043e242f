#include "UI/Screens/OfferInfoAbstractWindow.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Zoo/ZooWindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OfferInfoAbstractWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = ZooWindowLayout::TextAt(root, "title");
    desc = ZooWindowLayout::TextAt(root, "desc");
    img = ZooWindowLayout::ImageAt(root, "img");
    buttonTextIcon = ZooWindowLayout::IconButtonAt(root, "buttonTextIcon");
    ZooWindowLayout::AddCloser(*this);
}

std::string OfferInfoAbstractWindow::Title() const { return title ? title->GetText() : std::string(); }

void OfferInfoAbstractWindow::SetTitle(const std::string& value) { ZooWindowLayout::SetText(title, value); }

std::string OfferInfoAbstractWindow::Description() const { return desc ? desc->GetText() : std::string(); }

void OfferInfoAbstractWindow::SetDescription(const std::string& value) { ZooWindowLayout::SetText(desc, value); }
