/*
 * Opens the offer for one production type, fills in the two looks and the buy button, and carries
 * out the purchase. Of looks up the party and the bank position and hands them to Init, which
 * relies on the nodes that OnAwake bound and hid. Init starts the entrance as a promise chain: a
 * delay, BtnInAnim, then SaleInAnim. A click leads to Buy, which closes the window whether the
 * purchase succeeds or fails. Delayed steps reach the window through a handle, since it may be
 * gone by then.
 */
#include "UI/Screens/Party/Pass/PartyBuyPremiumPersonalWindow.h"

#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconStandIn.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Guests/PartyGuestAvatar.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Tween.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

// The colours of the two looks' stand-ins.
constexpr const char* LOOK_KIND = "party_personal";
constexpr const char* PREMIUM_LOOK_KIND = "party_personal_premium";

engine::CanvasGroup* GroupOf(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto* group = node->GetComponent<engine::CanvasGroup>();
    return group != nullptr ? group : &node->AddComponent<engine::CanvasGroup>();
}

// Fades from the group's current alpha to the given one. The tween holds a handle, not a
// reference, so its steps do nothing once the group is gone, and SetLink ties it to the life
// token.
engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha, float duration, std::weak_ptr<const void> life)
{
    engine::Handle<engine::CanvasGroup> target(&group);
    return engine::Tween::To([target] { return target ? target->Alpha() : 0.0f; },
        [target](float value) {
            if (target) {
                target->SetAlpha(value);
            }
        },
        alpha, duration)
        .SetLink(std::move(life));
}

} // namespace

PartyBuyPremiumPersonalWindow* PartyBuyPremiumPersonalWindow::Of(GuestTask::TaskType type, std::function<void()> onBuy)
{
    const auto party = OffersController::GetStoryOfferParty();
    // Filled in by GetPositionByType; a value above 0 keeps the window from opening. Without a
    // party it stays 0 and the position is null.
    int held = 0;
    std::shared_ptr<UserBankItem> position = party != nullptr ? party->GetPositionByType(type, held) : nullptr;
    WindowsController* windows = Game::Windows();
    if (held > 0 || windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PartyBuyPremiumPersonalWindow>(false,
        [type, party, position, onBuy](PartyBuyPremiumPersonalWindow& window) { window.Init(type, party, position, onBuy); },
        false);
}

void PartyBuyPremiumPersonalWindow::OnAwake()
{
    PartyWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    desc = TrainLayout::Text(root, "desc");
    saleText = TrainLayout::Text(root, "saleText");
    for (auto [field, name] : {std::pair{&avaStandart, "avaStandart"}, {&avaPremium, "avaPremium"}}) {
        if (engine::GameObject* node = TrainLayout::Node(root, name)) {
            *field = &PartyGuestAvatar::Attach(*node);
        }
    }
    btn = TrainLayout::TextIconButton(root, "btn");
    saleGroup = GroupOf(saleText ? &saleText->GetGameObject() : nullptr);
    btnGroup = GroupOf(btn ? &btn->GetGameObject() : nullptr);
    saleBadge = TrainLayout::Node(root, "saleBadge");
    // The particle node stays inactive until BtnInAnim switches it on.
    if (engine::GameObject* sparkles = TrainLayout::Node(root, "btnParticles")) {
        btnParticles = &sparkles->AddComponent<engine::ParticleSystem>();
        sparkles->SetActive(false);
    }
    if (saleBadge) {
        saleController = &AnimationControllerFactory::CreateAnimationController(*saleBadge);
    }
    // Hidden by alpha, not by SetActive, so that BtnInAnim and SaleInAnim only have to raise it to
    // 1.
    for (const auto* group : {&btnGroup, &saleGroup}) {
        if (*group) {
            (*group)->SetAlpha(0);
        }
    }
}

void PartyBuyPremiumPersonalWindow::Init(GuestTask::TaskType type, std::shared_ptr<UserStoryOfferParty> party,
    std::shared_ptr<UserBankItem> position, std::function<void()> onBuy)
{
    prodType = type;
    Party = std::move(party);
    // The enum's number is part of the text keys and the art paths, so renumbering TaskType would
    // change them: a type of value 2 uses party_pers_2, standart_2 and prem_2.
    const std::string number = std::to_string(static_cast<int>(type));
    if (title) {
        title->SetText(Utils::Localize("party_buy_premium_personal_title", {Utils::Localize("party_pers_" + number)}));
    }
    if (desc) {
        desc->SetText(Utils::Localize("party_buy_premium_personal_desc"));
    }
    if (saleText) {
        // The 50% is a literal, not worked out from the position's price.
        saleText->SetText("50%\n" + Utils::Localize("sale"));
    }
    // Without art each look names itself, so the offer still shows what it changes.
    const std::string worker = Utils::Localize("party_pers_" + number);
    if (avaStandart) {
        avaStandart->Init("img/Party/personal/standart_" + number, false, nullptr,
            IconStandIn::PortraitOf(LOOK_KIND, Utils::Localize("party_personal_look_standart", {worker}), "standart_" + number));
    }
    if (avaPremium) {
        avaPremium->Init("img/Party/personal/prem_" + number, false, nullptr,
            IconStandIn::PortraitOf(PREMIUM_LOOK_KIND, Utils::Localize("party_personal_look_premium", {worker}), "prem_" + number));
    }
    if (btn) {
        // The lambda shares ownership of the position, so it is still there when the click comes.
        UserBank::MakeBuyButton(btn.Get(), position.get(), [this, position, onBuy] { Buy(position, onBuy); });
    }
    engine::Handle<PartyBuyPremiumPersonalWindow> self(this);
    Utils::Wait(IN_DELAY)
        .Then([self] {
            // If the window is gone, the rejection skips the sale step and ends in the empty
            // Catch.
            return self ? self->BtnInAnim() : engine::Promise<void>::Rejected(nullptr);
        })
        .Then([self] {
            if (self) {
                self->SaleInAnim();
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

// Resolves when the button's fade is done, or at once without a button group, so the sale badge
// still gets its turn.
engine::Promise<void> PartyBuyPremiumPersonalWindow::BtnInAnim()
{
    if (btnParticles) {
        btnParticles->GetGameObject().SetActive(true);
        btnParticles->Stop();
        btnParticles->Play();
    }
    if (!btnGroup) {
        return engine::Promise<void>::Resolved();
    }
    return Utils::ToPromise(FadeGroup(*btnGroup, 1, FADE_TIME, LifeToken()));
}

void PartyBuyPremiumPersonalWindow::SaleInAnim()
{
    engine::Handle<PartyBuyPremiumPersonalWindow> self(this);
    // Runs after the badge's entrance, or straight away when there is no badge: it switches the
    // badge to st_1 and fades in the sale text, which thus appears even without a badge.
    const auto rest = [self] {
        if (!self) {
            return;
        }
        if (self->saleController != nullptr) {
            self->saleController->Play("st_1", true);
        }
        if (self->saleGroup) {
            FadeGroup(*self->saleGroup, 1, FADE_TIME, self->LifeToken());
        }
    };
    if (saleController == nullptr) {
        rest();
        return;
    }
    saleController->Play("st_0-1", false).Then(rest).Catch([](const std::exception_ptr&) {});
}

void PartyBuyPremiumPersonalWindow::Buy(const std::shared_ptr<UserBankItem>& position, const std::function<void()>& onBuy)
{
    if (btn) {
        // Blocks a second purchase while this one is pending. It is not enabled again, as both
        // outcomes close the window.
        btn->SetButtonEnabled(false);
    }
    engine::Handle<PartyBuyPremiumPersonalWindow> self(this);
    const auto close = [self] {
        if (self) {
            self->Close();
        }
    };
    if (Party == nullptr) {
        close();
        return;
    }
    // onBuy runs only after a successful purchase. The Catch stands before the last Then so that a
    // failure is swallowed and close still runs.
    Party->BuyPremiumProduction(position)
        .Then([onBuy] {
            if (onBuy) {
                onBuy();
            }
        })
        .Catch([](const std::exception_ptr&) {})
        .Then(close);
}
