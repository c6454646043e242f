/*
 * Shows one button per language and writes the chosen code into the community being edited. The
 * first Init that has static data, template and container builds the buttons; later calls just
 * swap the community and move the mark. A click sets the language and returns to the edit screen.
 */
#include "UI/Screens/Community/CommunityLanguagesView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/General/VerticalScrollList.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunity.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <optional>
#include <utility>

CommunityLanguagesView* CommunityLanguagesView::On(engine::GameObject* node, CommunityWindow* window)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityLanguagesView>();
    view.Window = window;
    view.scrollRect = WindowLayout::Node(*node, "scrollRect");
    view.buttonsContent = WindowLayout::Node(*node, "buttonsContent");
    VerticalScrollList::Setup(view.scrollRect.Get(), view.buttonsContent.Get(), VerticalScrollList::ROW_SPACING);
    return &view;
}

void CommunityLanguagesView::Init(std::shared_ptr<UserCommunity> community)
{
    Community = std::move(community);
    const CommunitiesData* data = Game::Static != nullptr ? Game::Static->CommunitiesData.get() : nullptr;
    // The template is loaded only while the buttons are still to be made.
    const std::optional<engine::Template> button = Inited ? std::nullopt : WindowTemplates::Load(BUTTON_TEMPLATE);
    if (!Inited && data != nullptr && button && buttonsContent) {
        // Set only once everything needed is there, so an Init that came too early is made good by
        // a later one.
        Inited = true;
        for (const std::string& code : data->Langs) {
            engine::GameObject& made = button->Instantiate(buttonsContent.Get());
            // The code becomes the node's name, which OnSelect compares to find the chosen button.
            made.SetName(code);
            ButtonTextIcon* choice = WindowLayout::IconButtonAt(made, code);
            if (choice == nullptr) {
                continue;
            }
            choice->SetText(Utils::Localize("language_" + code));
            // Community is read at the time of the click, so buttons made once also serve the
            // community given by a later Init.
            _clicks.Add(choice->onClick().Subscribe([this, code](engine::Unit) {
                if (SoundManager* sound = Game::Sound.Get()) {
                    sound->PlaySoundClickNavi();
                }
                if (Community != nullptr) {
                    Community->Lang = code;
                }
                if (Window != nullptr) {
                    Window->ShowEditUserCommunity();
                }
            }));
            buttons.emplace_back(choice);
        }
        VerticalScrollList::Refresh(scrollRect->GetComponent<engine::ScrollRect>());
    }
    OnSelect(Community != nullptr ? Community->Lang : std::string());
}

// Shows the icon on the button named after lang and hides it on the others; a code without a
// button leaves none marked. A click doesn't call this, so the mark moves at the next Init.
void CommunityLanguagesView::OnSelect(const std::string& lang)
{
    for (const auto& handle : buttons) {
        if (ButtonTextIcon* button = handle.Get(); button != nullptr && button->icon) {
            button->icon->GetGameObject().SetActive(button->GetGameObject().Name() == lang);
        }
    }
}

void CommunityLanguagesView::OnDestroy() { _clicks.Dispose(); }
