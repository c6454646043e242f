/*
 * Shows one balloon step as a dialog and hands the player's choice back through two callbacks. Of
 * opens the window and calls Init, which stores the step and the callbacks, draws buttons,
 * portrait and bubble from the step's bombs, then plays the entrance. Drawing has to come first,
 * because the entrance takes the current positions as the places to end at. Buying and watching an
 * advert empty both callbacks before closing, so Close has no second action to run; a plain exit
 * leaves them for Close to choose from. A null step gives the end form.
 */
#include "UI/Screens/Balloon/BalloonWindow.h"

#include "Game.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Areas/Areas.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Map/Balloon/UserBalloonMerged.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Easing.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view BALLOON_PILOT_KIND = "balloon";
// The drops are distances in local units above the final place, and the turn is in degrees.
constexpr float AVA_DROP = 200.0f;
constexpr float DIALOG_TURN = 30.0f;
constexpr float DIALOG_START_SCALE = 0.5f;
constexpr float FIREWORK_DROP = 40.0f;
constexpr float FIREWORK_SPACING = 24.0f;

// Looks a part up by its node name. Callers treat the result as optional, so a layout without the
// part loses that piece and not the window.
template <class T>
T* BalloonPart(engine::GameObject& root, std::string_view name)
{
    return Utils::GetChildComponentByName<T>(root, name);
}

// Makes a button out of a plain layout node: the button component is added when the node has none,
// and a missing node gives null. Text and icon are searched under the button's own node, since
// several buttons use the same child names.
ButtonTextIcon* BalloonButton(engine::GameObject& root, std::string_view name)
{
    auto* node = BalloonPart<engine::RectTransform>(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    engine::GameObject& object = node->GetGameObject();
    auto* button = object.GetComponent<ButtonTextIcon>();
    if (button == nullptr) {
        button = &object.AddComponent<ButtonTextIcon>();
    }
    button->text = BalloonPart<engine::Text>(object, "text");
    button->icon = BalloonPart<engine::Image>(object, "icon");
    return button;
}

void SetBalloonShown(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// Fades from whatever alpha the group has when the tween starts up to 1, so the caller sets 0
// beforehand. The tween holds a raw pointer; the link to the group's life token keeps it from
// outliving the group.
engine::Tween FadeGroup(engine::CanvasGroup& group, float duration)
{
    engine::CanvasGroup* target = &group;
    return engine::Tween::To([target] { return target->Alpha(); }, [target](float alpha) { target->SetAlpha(alpha); },
        1.0f, duration)
        .SetLink(group.LifeToken());
}

engine::Tween FadeImage(engine::Image& image, float duration)
{
    engine::Image* target = &image;
    return engine::Tween::To([target] { return target->GetColor().a; },
        [target](float alpha) {
            // The colour is read again at each step and only its alpha replaced, so a tint set
            // during the fade is kept.
            engine::Color color = target->GetColor();
            color.a = alpha;
            target->SetColor(color);
        },
        1.0f, duration)
        .SetLink(image.LifeToken());
}

// Moves the object from `offset` above its place back to its place.
engine::Tween DropIn(engine::GameObject& object, float offset, float duration)
{
    engine::Transform* transform = &object.GetTransform();
    // The current position is the destination, so the object must stand in its final place when
    // this is called. The lift happens at once, not when the tween's turn comes: with y at 10 and
    // an offset of 200 the object waits at 210 and then slides back to 10.
    const engine::Vector3 place = transform->LocalPosition();
    transform->SetLocalPosition({place.x, place.y + offset, place.z});
    return engine::Tween::To([transform] { return transform->LocalPosition(); },
        [transform](engine::Vector3 position) { transform->SetLocalPosition(position); }, place, duration)
        .SetEase(engine::Ease::OutCubic)
        .SetLink(object.LifeToken());
}

// Accepts null because the icon and mark lists may hold empty entries.
void SetImageAlpha(engine::Image* image, float alpha)
{
    if (image != nullptr) {
        engine::Color color = image->GetColor();
        color.a = alpha;
        image->SetColor(color);
    }
}

} // namespace

// Without a window controller this returns null and neither callback is ever run.
BalloonWindow* BalloonWindow::Of(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, merged, std::move(onClose), std::move(onButton)) : nullptr;
}

// Opens the end form: no step and no button action, so leaving runs onClose.
BalloonWindow* BalloonWindow::Of(CloseAction onClose)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, nullptr, std::move(onClose), nullptr) : nullptr;
}

BalloonWindow* BalloonWindow::Of(
    WindowsController& windows, UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton)
{
    // The lambda refers to the parameters and moves the callbacks out of them, so it is good for
    // one call, made before ScreenChange returns.
    return windows.ScreenChange<BalloonWindow>(true, [&](BalloonWindow& window) {
        window.Init(merged, std::move(onClose), std::move(onButton));
    });
}

void BalloonWindow::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    shortText = BalloonPart<engine::Text>(root, "shortText");
    longText = BalloonPart<engine::Text>(root, "longText");
    avaIcon = BalloonPart<engine::Image>(root, "avaIcon");
    buttonBuy = BalloonButton(root, "buttonBuy");
    buttonBye = BalloonButton(root, "buttonBye");
    buttonAd = BalloonButton(root, "buttonAd");
    if (auto* group = BalloonPart<engine::RectTransform>(root, "fireworksGroup")) {
        engine::GameObject& row = group->GetGameObject();
        fireworksGroup = &row;
        // Components already on the row are reused and added only when absent.
        fireworksFitter = row.GetComponent<engine::ContentSizeFitter>() ? row.GetComponent<engine::ContentSizeFitter>()
                                                                       : &row.AddComponent<engine::ContentSizeFitter>();
        fireworksLayout = row.GetComponent<engine::HorizontalLayoutGroup>()
            ? row.GetComponent<engine::HorizontalLayoutGroup>()
            : &row.AddComponent<engine::HorizontalLayoutGroup>();
        // The icons keep their own size with a gap between them, and the row fits around them.
        fireworksLayout->SetChildControlWidth(false);
        fireworksLayout->SetChildControlHeight(false);
        fireworksLayout->SetChildForceExpandWidth(false);
        fireworksLayout->SetChildForceExpandHeight(false);
        fireworksLayout->SetSpacing(FIREWORK_SPACING);
        fireworksLayout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
        fireworksFitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        for (engine::GameObject* icon : row.Children()) {
            // The big firework is kept apart from the list, so that list positions count small
            // bombs only.
            if (icon->Name() == "fireWorkBig") {
                fireWorkBig = icon->GetComponent<engine::Image>();
                continue;
            }
            // A child without an image still takes an entry, an empty one, which keeps both lists
            // at the same index; the loops over them skip it.
            fireworksIcons.emplace_back(icon->GetComponent<engine::Image>());
            // One entry per icon, empty without a mark, so the marks stay with their icons.
            engine::GameObject* used = icon->Find("used");
            fireworksUsed.emplace_back(used != nullptr ? used->GetComponent<engine::Image>() : nullptr);
        }
    }
    avaHolder = BalloonPart<engine::CanvasGroup>(root, "avaHolder");
    dialogHolder = BalloonPart<engine::CanvasGroup>(root, "dialogHolder");
    buttonHolder = BalloonPart<engine::CanvasGroup>(root, "buttonHolder");
}

void BalloonWindow::Init(UserBalloonMerged* merged, CloseAction onClose, ButtonAction onButton)
{
    _firstMergedBomb = merged;
    OnClose = std::move(onClose);
    OnButton = std::move(onButton);
    // The order matters: DrawBubble settles the row's layout and DrawButton may move a button
    // before AnimationStart reads any position.
    DrawButton();
    DrawHead();
    DrawBubble();
    AnimationStart();
}

void BalloonWindow::InitAsDone(CloseAction onClose) { Init(nullptr, std::move(onClose), nullptr); }

UserBalloonBomb* BalloonWindow::FreeBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->FreeBomb() : nullptr;
}

UserBalloonBomb* BalloonWindow::PaymentBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->PaymentBomb() : nullptr;
}

UserBalloonBomb* BalloonWindow::AdvertBomb() const
{
    return _firstMergedBomb != nullptr ? _firstMergedBomb->AdvertBomb() : nullptr;
}

int BalloonWindow::DoneBombs() const
{
    return CountSteps([](const UserBalloonMerged& step) { return step.End(); });
}

int BalloonWindow::SmallBombsCount() const
{
    return CountSteps([](const UserBalloonMerged& step) { return !step.IsBigBomb(); });
}

// Walks all the steps of the balloon this step belongs to, not just the current one. A plain
// function pointer is enough because the callers' lambdas capture nothing.
int BalloonWindow::CountSteps(bool (*counts)(const UserBalloonMerged&)) const
{
    const UserMapBalloonComponent* balloon = _firstMergedBomb != nullptr ? _firstMergedBomb->Parent : nullptr;
    int count = 0;
    if (balloon != nullptr) {
        for (const auto& [id, step] : balloon->Bombs) {
            count += counts(step) ? 1 : 0;
        }
    }
    return count;
}

void BalloonWindow::DrawButton()
{
    // A free bomb hides both other offers. Without one, the bought and the advert button may show
    // together, and the exit button shows only when neither does. A step with just a bought bomb
    // therefore shows buttonBuy alone.
    const bool free = FreeBomb() != nullptr;
    const bool pay = !free && PaymentBomb() != nullptr;
    const bool ad = !free && AdvertBomb() != nullptr;
    SetBalloonShown(buttonAd.Get(), ad);
    SetBalloonShown(buttonBuy.Get(), pay);
    SetBalloonShown(buttonBye.Get(), free || (!pay && !ad));
    if (buttonBye) {
        // Cleared first, so drawing the buttons again does not leave two handlers on one click.
        buttonBye->onClick().Clear();
        buttonBye->onClick().Subscribe([this](engine::Unit) { OnByeClick(); });
        buttonBye->SetText(Game::Localize(free ? "free_btn" : "balloon_end_text"));
    }
    if (buttonAd) {
        buttonAd->onClick().Clear();
        buttonAd->onClick().Subscribe([this](engine::Unit) { OnAdvertClick(); });
        buttonAd->SetText(Game::Localize("cinema_watch"));
    }
    if (buttonBuy) {
        buttonBuy->SetOnDoubleClick([this] { OnBuyClick(); });
        const UserBalloonBomb* payment = PaymentBomb();
        if (payment != nullptr && !payment->NeedItem.empty()) {
            TextFormatting::CheckAsianStringPrice(*buttonBuy, payment->NeedItem.front(), "buy_for");
        }
    }
    // The advert is logged when it changes from not offered to offered; drawing again while it
    // stays on offer logs nothing more.
    if (ad != _wasAdvert) {
        _wasAdvert = ad;
        if (ad) {
            ServerLogs::OnAdvertSeen(AdvertBomb()->AdvertPoint);
        }
    }
    // A single offer takes the exit button's column, which is free because that button is hidden
    // in both cases.
    if (ad && !pay && buttonAd) {
        PlaceLikeBye(*buttonAd);
    } else if (pay && !ad && buttonBuy) {
        PlaceLikeBye(*buttonBuy);
    }
}

// Copies only the horizontal position: a button at (120, -40) with the exit button at x 0 goes to
// (0, -40). Calling it again changes nothing more.
void BalloonWindow::PlaceLikeBye(ButtonTextIcon& button) const
{
    if (!buttonBye) {
        return;
    }
    engine::Transform& moved = button.GetGameObject().GetTransform();
    const engine::Vector3 place = moved.LocalPosition();
    moved.SetLocalPosition({buttonBye->GetGameObject().GetTransform().LocalPosition().x, place.y, place.z});
}

void BalloonWindow::DrawHead()
{
    if (!avaIcon) {
        return;
    }
    const UserCharacter* character = Game::User != nullptr ? Game::User->Character.get() : nullptr;
    // Id 2 gives "girl_ava"; any other id, and also a missing user or character, gives "guy_ava".
    const bool male = character != nullptr && character->CharId.Value() == MALE_CHARACTER_ID;
    const std::string head = std::string(male ? "girl" : "guy") + "_ava";
    // Without the character's art the head names who speaks, so the bubble never floats beside nothing.
    IconPlacer::LoadOrStandIn(avaIcon.Get(), "img/dialog_perses/" + head,
        IconStandIn::PortraitOf(BALLOON_PILOT_KIND, Game::Localize("balloon_pilot"), head))
        .Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

// The null test comes first and is what lets DrawBubble use the step without checking it again.
bool BalloonWindow::IsEndState() const
{
    return _firstMergedBomb == nullptr || (PaymentBomb() == nullptr && AdvertBomb() == nullptr);
}

void BalloonWindow::DrawBubble()
{
    if (IsEndState()) {
        SetBalloonShown(shortText.Get(), false);
        SetBalloonShown(longText.Get(), true);
        if (longText) {
            longText->SetText(Game::Localize("balloon_end_description"));
        }
        if (fireworksGroup) {
            fireworksGroup->SetActive(false);
        }
        return;
    }
    const UserBalloonBomb* payment = PaymentBomb();
    // Past the end state at least one of the two bombs exists, so when this is false there is a
    // payment bomb.
    const bool adOnly = AdvertBomb() != nullptr && payment == nullptr;
    SetBalloonShown(longText.Get(), adOnly);
    SetBalloonShown(shortText.Get(), !adOnly);
    if (shortText) {
        // The big bomb's text wins over the first step's: a first step whose payment bomb is big
        // gets text 3, not text 1.
        const char* key = payment != nullptr && payment->IsBigBomb() ? "balloon_bomb_text_3"
            : _firstMergedBomb->IsFirst()                           ? "balloon_bomb_text_1"
                                                                     : "balloon_bomb_text_2";
        shortText->SetText(Game::Localize(key));
    }
    if (longText) {
        longText->SetText(Game::Localize("balloon_advert_text"));
    }
    if (fireworksGroup) {
        fireworksGroup->SetActive(!adOnly);
    }
    if (!adOnly) {
        DrawFireworks();
    }
}

void BalloonWindow::DrawFireworks()
{
    // Icons are filled from the left by index. With 3 small bombs, 1 step done and 4 icons, icon 0
    // is disabled and carries its used mark, icons 1 and 2 stay enabled without it, and icon 3 is
    // hidden.
    const int done = DoneBombs();
    const int small = SmallBombsCount();
    for (std::size_t i = 0; i < fireworksIcons.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::Image* icon = fireworksIcons[i].Get();
        if (icon == nullptr) {
            continue;
        }
        if (index >= small) {
            icon->GetGameObject().SetActive(false);
            continue;
        }
        icon->GetGameObject().SetActive(true);
        Utils::SetEnabled(&icon->GetGameObject(), index >= done);
        if (i < fireworksUsed.size() && fireworksUsed[i]) {
            fireworksUsed[i]->GetGameObject().SetActive(index < done);
            Utils::SetEnabled(&fireworksUsed[i]->GetGameObject(), true);
        }
    }
    if (fireWorkBig) {
        fireWorkBig->GetGameObject().SetActive(true);
        Utils::SetEnabled(&fireWorkBig->GetGameObject(), true);
    }
    if (fireworksFitter && fireworksLayout && fireworksGroup) {
        // The layout runs once, after the icons were shown or hidden, so the row closes up around
        // the visible ones. It is then switched off, because an active layout group would set the
        // icons' positions itself and fight the drop that AnimationStart gives them.
        fireworksFitter->SetEnabled(true);
        fireworksLayout->SetEnabled(true);
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*fireworksGroup));
        fireworksFitter->SetEnabled(false);
        fireworksLayout->SetEnabled(false);
    }
}

// Hides everything, then builds one sequence: portrait, bubble, buttons, and the small fireworks
// one by one. Append waits for the previous part and Join runs beside it. With all three holders
// and 3 icons that is 3 x 0.3 s and 3 x 0.2 s, 1.5 s together. A missing holder drops its part and
// shortens the whole.
void BalloonWindow::AnimationStart()
{
    // Each set-up plays the entrance from its start: the places are those the layout gave.
    animSequence.Kill(true);
    for (std::size_t i = 0; i < fireworksIcons.size(); ++i) {
        SetImageAlpha(fireworksIcons[i].Get(), 0);
        SetImageAlpha(i < fireworksUsed.size() ? fireworksUsed[i].Get() : nullptr, 0);
    }
    for (engine::CanvasGroup* holder : {avaHolder.Get(), dialogHolder.Get(), buttonHolder.Get()}) {
        if (holder != nullptr) {
            holder->SetAlpha(0);
        }
    }
    animSequence = engine::Sequence::Create();
    if (avaHolder) {
        animSequence.Append(DropIn(avaHolder->GetGameObject(), AVA_DROP, AVA_ANIM_TIME))
            .Join(FadeGroup(*avaHolder, AVA_ANIM_TIME));
    }
    if (dialogHolder) {
        engine::Transform* bubble = &dialogHolder->GetGameObject().GetTransform();
        // Read before the bubble is shrunk, since it is the scale the tween returns to; the bubble
        // grows from 0.5 while it turns from 30 degrees to 0.
        const engine::Vector3 scale = bubble->LocalScale();
        bubble->SetLocalRotation(DIALOG_TURN);
        bubble->SetLocalScale({DIALOG_START_SCALE, DIALOG_START_SCALE, scale.z});
        const auto life = dialogHolder->LifeToken();
        animSequence
            .Append(engine::Tween::To([bubble] { return bubble->LocalRotation(); },
                [bubble](float degrees) { bubble->SetLocalRotation(degrees); }, 0.0f, DIALOG_ANIM_TIME)
                        .SetEase(engine::Ease::OutCubic)
                        .SetLink(life))
            .Join(FadeGroup(*dialogHolder, DIALOG_ANIM_TIME))
            .Join(engine::Tween::To([bubble] { return bubble->LocalScale(); },
                [bubble](engine::Vector3 value) { bubble->SetLocalScale(value); }, scale, DIALOG_ANIM_TIME)
                      .SetLink(life));
    }
    if (buttonHolder) {
        animSequence.Append(FadeGroup(*buttonHolder, BTN_ANIM_TIME));
    }
    AppendFireworkSteps();
    // Besides the links of the single tweens, the whole sequence is tied to the window's own life.
    animSequence.SetLink(LifeToken());
}

// Each icon fades in and drops together with its used mark, and the next icon waits for it. The
// big firework is not in the list and gets no step of its own.
void BalloonWindow::AppendFireworkSteps()
{
    for (std::size_t i = 0; i < fireworksIcons.size(); ++i) {
        engine::Image* icon = fireworksIcons[i].Get();
        if (icon == nullptr) {
            continue;
        }
        animSequence.Append(FadeImage(*icon, ITEM_ANIM_TIME)).Join(DropIn(icon->GetGameObject(), FIREWORK_DROP, ITEM_ANIM_TIME));
        if (i < fireworksUsed.size() && fireworksUsed[i]) {
            animSequence.Join(FadeImage(*fireworksUsed[i], ITEM_ANIM_TIME));
        }
    }
}

void BalloonWindow::OnBuyClick()
{
    UserBalloonBomb* bomb = PaymentBomb();
    // The offer is looked up again at the click, so a step that no longer has a payment bomb does
    // nothing.
    if (bomb == nullptr) {
        return;
    }
    if (!bomb->NeedItem.empty()) {
        // A refusal returns before anything is taken or cleared, so the window stays open with its
        // callbacks and the player can try again. A bomb with an empty price skips the whole
        // block.
        if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(bomb->NeedItem.front().Count, true)) {
            return;
        }
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->RemoveItems(bomb->NeedItem, Areas::FARM);
        }
    }
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    // A purchase is not a departure: with OnClose emptied, the Close below cannot run it.
    OnClose = nullptr;
    if (onButton) {
        onButton(*bomb, false);
    }
    Close();
}

void BalloonWindow::OnAdvertClick()
{
    UserBalloonBomb* bomb = AdvertBomb();
    if (bomb == nullptr) {
        return;
    }
    // The action is taken out before Close, which would otherwise consume it, and runs after the
    // window has closed, so it may open the window again. The bomb belongs to the step, not to the
    // window.
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    OnClose = nullptr;
    Close();
    if (onButton) {
        onButton(*bomb, true);
    }
}

void BalloonWindow::Close()
{
    // While closing is not allowed the callbacks stay in place for a later attempt.
    if (!CanClose.Value()) {
        return;
    }
    // The actions may open this window again: they run on copies, after the base has closed it.
    UserBalloonBomb* free = FreeBomb();
    ButtonAction onButton = std::exchange(OnButton, nullptr);
    CloseAction onClose = std::exchange(OnClose, nullptr);
    AbstractWindow::Close();
    // The free bomb takes precedence, and onClose is then dropped without being run. After a
    // purchase or an advert both copies are empty, so nothing runs here.
    if (free != nullptr) {
        if (onButton) {
            onButton(*free, false);
        }
    } else if (onClose) {
        onClose();
    }
}

void BalloonWindow::OnDestroy()
{
    // The sequence is stopped before the base tears the window down, so no step touches parts that
    // are going away.
    animSequence.Kill();
    AbstractWindow::OnDestroy();
}
