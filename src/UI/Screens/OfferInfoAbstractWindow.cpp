/*
 * Binds the named template nodes to handles and reads or writes the title and description straight
 * through them. The text components hold the only copy of the strings, so OnAwake must run before
 * a getter or setter can have an effect.
 */
#include "UI/Screens/OfferInfoAbstractWindow.h"

#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/WindowsSystem/WindowLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OfferInfoAbstractWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    img = WindowLayout::ImageAt(root, "img");
    buttonTextIcon = WindowLayout::IconButtonAt(root, "buttonTextIcon");
    WindowLayout::AddCloser(*this);
}

// Gives an empty string when the title node was not found, so a caller cannot tell a missing node
// from an empty title.
std::string OfferInfoAbstractWindow::Title() const { return title ? title->GetText() : std::string(); }

void OfferInfoAbstractWindow::SetTitle(const std::string& value) { WindowLayout::SetText(title, value); }

std::string OfferInfoAbstractWindow::Description() const { return desc ? desc->GetText() : std::string(); }

void OfferInfoAbstractWindow::SetDescription(const std::string& value) { WindowLayout::SetText(desc, value); }
