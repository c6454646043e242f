/*
 * Moves a community's data between a UserCommunity object and the controls of a form. Setup wires
 * the controls once, Init loads a community into them, and UpdateCommunityFromFields writes them
 * back before creation or before a community that is not the player's own goes to the emblem or
 * language screen. A change of name or description runs CanSave again and updates the lock on the
 * create button. Creation takes two taps: the first checks fields and price and can cancel the
 * sequence, the second runs Create, which checks again.
 */
#include "UI/Screens/Community/CommunityEditView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityPropertySelector.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Utils/FloatingText.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace {

void CommunityFormSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

// Turns a plain node into an input by adding the component and linking its child "text" as the
// visible label. Returns null without the node; without the child the input exists but gets no
// text component.
engine::InputField* CommunityFormInput(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    auto& input = node->AddComponent<engine::InputField>();
    if (engine::GameObject* label = node->Find("text")) {
        input.SetTextComponent(label->GetComponent<engine::Text>());
    }
    return &input;
}

std::vector<CommunityPropertySelector::IdValue> CommunityFormChoices(const auto& values)
{
    std::vector<CommunityPropertySelector::IdValue> fields;
    for (const auto& value : values) {
        fields.push_back({value.Value, std::string(value.Key), true});
    }
    return fields;
}

// A raw pointer to an object held elsewhere; it serves only to tell whether the player has a
// community.
const UserCommunity* CommunityFormOwn()
{
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    return communities != nullptr ? communities->Community().get() : nullptr;
}

} // namespace

CommunityEditView* CommunityEditView::On(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<CommunityEditView>();
    view.Setup();
    return &view;
}

void CommunityEditView::Setup()
{
    engine::GameObject& root = GetGameObject();
    // Each name serves twice, as the node's name and as the end of the text key: "type" is looked
    // up as "community_type".
    const std::pair<engine::Handle<engine::Text>*, const char*> labels[] = {
        {&comm_name, "comm_name"}, {&description, "description"}, {&emblem, "emblem"}, {&language, "language"},
        {&type, "type"}, {&min_level, "min_level"}, {&protocol, "protocol"}};
    for (const auto& [field, name] : labels) {
        *field = WindowLayout::TextAt(root, name);
        WindowLayout::SetText(*field, Utils::Localize(std::string("community_") + name));
    }
    inputName = CommunityFormInput(root, "inputName");
    inputDesc = CommunityFormInput(root, "inputDesc");
    emblemView = CommunityEmblemView::On(WindowLayout::Node(root, "emblemView"));
    type_res = CommunityPropertySelector::On(WindowLayout::Node(root, "type_res"));
    min_level_res = CommunityPropertySelector::On(WindowLayout::Node(root, "min_level_res"));
    protocol_res = CommunityPropertySelector::On(WindowLayout::Node(root, "protocol_res"));
    btnChangeEmblem = WindowLayout::ButtonAt(root, "btnChangeEmblem");
    btnChangeLang = WindowLayout::ButtonAt(root, "btnChangeLang");
    btnCreate = WindowLayout::IconButtonAt(root, "btnCreate");

    if (ButtonText* change = btnChangeEmblem.Get()) {
        change->SetText(Utils::Localize("edit"));
        _subscriptions.Add(change->onClick().Subscribe([this](engine::Unit) {
            CommunityFormSound();
            // Typed text goes into Community before the screen changes, because Init fills the
            // fields from there and would overwrite what only the controls hold.
            KeepUnsaved();
            if (Window != nullptr && Community != nullptr) {
                Window->ShowEditEmblem(Community);
            }
        }));
    }
    if (CommunityPropertySelector* selector = type_res.Get()) {
        selector->Init(CommunityFormChoices(UserCommunity::COMMUNITY_TYPES), 0);
    }
    if (CommunityPropertySelector* selector = min_level_res.Get()) {
        std::vector<CommunityPropertySelector::IdValue> levels;
        const int lowest = Game::Settings() != nullptr ? Game::Settings()->LEVEL_NEED_COMMUNITY : 0;
        // Both ends are included: from a lowest level of 10 the list runs to 200 and has 191
        // entries. Without settings it starts at 0.
        for (int level = lowest; level <= MAX_MIN_LEVEL; ++level) {
            levels.push_back({level, std::to_string(level), false});
        }
        selector->Init(std::move(levels), 0);
    }
    if (CommunityPropertySelector* selector = protocol_res.Get()) {
        selector->Init(CommunityFormChoices(UserCommunity::PROTOCOL_STATE), 1);
    }
    SetupCreateButton();
    if (ButtonText* change = btnChangeLang.Get()) {
        _subscriptions.Add(change->onClick().Subscribe([this](engine::Unit) {
            CommunityFormSound();
            KeepUnsaved();
            if (Window != nullptr && Community != nullptr) {
                Window->ShowLanguages(Community);
            }
        }));
    }
    for (engine::InputField* input : {inputName.Get(), inputDesc.Get()}) {
        if (input != nullptr) {
            _subscriptions.Add(input->OnValueChanged().Subscribe([this](const std::string&) { OnChangeNameOrDescription(); }));
        }
    }
    // Sets the lock before the first edit. It needs btnCreate and both inputs, so it comes last.
    OnChangeNameOrDescription();
}

void CommunityEditView::SetupCreateButton()
{
    ButtonTextIcon* create = btnCreate.Get();
    const CommunitiesData* data = Game::Static != nullptr ? Game::Static->CommunitiesData.get() : nullptr;
    if (create == nullptr) {
        return;
    }
    if (data != nullptr) {
        TextFormatting::CheckAsianStringPrice(*create, data->ItemPrice(), "create_for", true);
    }
    // The first handler runs on the first tap and can stop the sequence: ResetDoubleClick drops
    // the pending confirmation, so the next tap counts as a first one again. An incomplete form
    // puts its reason into the floating text, while a missing sum removes that text, as the bank
    // opens then.
    create->SetOnClickAndDoubleClick(
        [this](FloatingText* floating) {
            BasicButton* button = btnCreate.Get();
            if (!CanSave()) {
                if (floating != nullptr) {
                    floating->SetText(Utils::Localize("community_empty_field"));
                }
                button->ResetDoubleClick();
                return;
            }
            if (!EnoughForPrice()) {
                if (floating != nullptr) {
                    engine::Object::Destroy(&floating->GetGameObject());
                }
                button->ResetDoubleClick();
            }
        },
        [this] { Create(); }, Utils::Localize("second_tap_to_continue"));
}

// Missing static data or checks count as not enough, so creation cannot go ahead without a known
// price.
bool CommunityEditView::EnoughForPrice()
{
    const CommunitiesData* data = Game::Static != nullptr ? Game::Static->CommunitiesData.get() : nullptr;
    return data != nullptr && Game::Checks != nullptr && Game::Checks->EnoughMoney2(data->ItemPrice().Count, true);
}

void CommunityEditView::Create()
{
    CommunityFormSound();
    UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    // Tested again, as fields and money may have changed between the two taps.
    if (!CanSave() || communities == nullptr || Community == nullptr || !EnoughForPrice()) {
        return;
    }
    // The request is given Community, so the controls have to be written into it first.
    UpdateCommunityFromFields();
    // The form may be gone when the reply comes, so it is reached through a handle. The info
    // screen then gets the community held by UserCommunities, not the form's own object.
    engine::Handle<CommunityEditView> self(this);
    communities->InitCommunity(*Community).Done(
        [self] {
            CommunityEditView* view = self.Get();
            const UserCommunities* mine = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
            if (view != nullptr && view->Window != nullptr && mine != nullptr && mine->Community() != nullptr) {
                view->Window->ShowCommunityInfo(mine->Community());
            }
        },
        [](const std::exception_ptr&) {});
}

void CommunityEditView::Init(std::shared_ptr<UserCommunity> community)
{
    Community = std::move(community);
    // Creating is only for a player without a community. The button's visibility is set before the
    // null check, so it is right even with nothing to load.
    WindowLayout::SetActive(btnCreate ? &btnCreate->GetGameObject() : nullptr, CommunityFormOwn() == nullptr);
    if (Community == nullptr) {
        return;
    }
    if (engine::InputField* input = inputName.Get()) {
        input->SetText(Community->Name);
    }
    if (engine::InputField* input = inputDesc.Get()) {
        input->SetText(Community->Description);
    }
    if (CommunityEmblemView* shown = emblemView.Get()) {
        // The preview gets the address of the emblem inside Community, which the shared pointer
        // held here keeps alive.
        shown->Init(&Community->Emblem);
    }
    if (CommunityPropertySelector* selector = type_res.Get()) {
        selector->SetData(Community->Type);
    }
    if (CommunityPropertySelector* selector = min_level_res.Get()) {
        selector->SetData(Community->MinLevel);
    }
    if (CommunityPropertySelector* selector = protocol_res.Get()) {
        selector->SetData(Community->Protocol);
    }
    if (ButtonText* change = btnChangeLang.Get()) {
        change->SetText(Community->LanguageName());
    }
    // Brings the lock in line with the loaded texts, whether or not SetText reports a change.
    OnChangeNameOrDescription();
}

// A missing input gives an empty text, while a missing selector leaves the old value alone. Emblem
// and language are not written here, as the form only has buttons leading to their screens.
void CommunityEditView::UpdateCommunityFromFields()
{
    if (Community == nullptr) {
        return;
    }
    Community->Name = inputName ? inputName->GetText() : std::string();
    Community->Description = inputDesc ? inputDesc->GetText() : std::string();
    if (type_res) {
        Community->Type = type_res->Data();
    }
    if (protocol_res) {
        Community->Protocol = protocol_res->Data();
    }
    if (min_level_res) {
        Community->MinLevel = min_level_res->Data();
    }
}

bool CommunityEditView::CanSave() const
{
    // Only the empty string counts as missing; a single space passes.
    return inputName && inputDesc && !inputName->GetText().empty() && !inputDesc->GetText().empty();
}

void CommunityEditView::OnChangeNameOrDescription()
{
    if (ButtonTextIcon* create = btnCreate.Get()) {
        // Greyed while incomplete, yet still touchable so the first tap can say why.
        create->SetLock(!CanSave(), true, true);
    }
}

void CommunityEditView::KeepUnsaved()
{
    // The player's own community is skipped, so half-typed text does not reach that object just by
    // opening another screen.
    if (Community != nullptr && !Community->IsCurrentUserCommunity()) {
        UpdateCommunityFromFields();
    }
}

// The handlers hold this, so they must not outlive the form.
void CommunityEditView::OnDestroy() { _subscriptions.Dispose(); }
