/*
 * Attaches a help page to a layout node on first request, then fills its text and picture from the
 * key and path passed to Init.
 */
#include "UI/Screens/Estate/EstateTreasuryHelpPage.h"

#include "UI/ControlElements/TutorPanel.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"


EstateTreasuryHelpPage& EstateTreasuryHelpPage::On(engine::GameObject& node)
{
    auto* page = node.GetComponent<EstateTreasuryHelpPage>();
    // Fields are bound only on the first attach, so a repeated On returns the same page untouched.
    if (page == nullptr) {
        page = &node.AddComponent<EstateTreasuryHelpPage>();
        page->_infoTextTextField = WindowLayout::TextAt(node, "_infoTextTextField");
        page->_helpInfoImage = WindowLayout::ImageAt(node, "_helpInfoImage");
    }
    return *page;
}

void EstateTreasuryHelpPage::Init(const std::string& infoText, const std::string& helpInfoImagePath)
{
    WindowLayout::SetText(_infoTextTextField, Utils::Localize(infoText));
    TutorPanel::LoadPicture(_helpInfoImage.Get(), helpInfoImagePath);
}
