/*
 * Draws one selectable role and reports taps on it. Init sets the role number, its texts and the
 * click; a tap goes to the owning CommunityRolesView, which answers by calling SetCheck on its
 * rows, so a row never marks itself.
 */
#include "UI/Screens/Community/CommunityRoleView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Community/CommunityRolesView.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

CommunityRoleView* CommunityRoleView::On(engine::GameObject* node, CommunityRolesView* rolesView)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityRoleView>();
    view.rolesView = rolesView;
    view.button = WindowLayout::BasicButtonAt(*node, "button");
    view.checker = WindowLayout::Node(*node, "checker");
    view.title = WindowLayout::TextAt(*node, "title");
    view.desc = WindowLayout::TextAt(*node, "desc");
    return &view;
}

void CommunityRoleView::Init(int role)
{
    Role = role;
    // The number is part of both localisation keys: role 2 reads "community_roles_2" for the title
    // and "community_roles_2_desc" for the description.
    const std::string key = "community_roles_" + std::to_string(role);
    WindowLayout::SetText(title, Utils::Localize(key));
    WindowLayout::SetText(desc, Utils::Localize(key + "_desc"));
    // Dropping the old subscription first keeps one handler per row when Init runs again.
    _click.Dispose();
    if (BasicButton* pressed = button.Get()) {
        _click = pressed->onClick().Subscribe([this](engine::Unit) {
            if (SoundManager* sound = Game::Sound.Get()) {
                sound->PlaySoundClickIcons();
            }
            if (rolesView != nullptr) {
                rolesView->OnSelectRole(Role);
            }
        });
    }
}

void CommunityRoleView::SetCheck(bool val) { WindowLayout::SetActive(checker.Get(), val); }

// The mark's own active flag is the only record of the choice, so a row without a checker node
// always reads as unchecked.
bool CommunityRoleView::IsChecked() const { return checker && checker->ActiveSelf(); }

void CommunityRoleView::OnDestroy() { _click.Dispose(); }
