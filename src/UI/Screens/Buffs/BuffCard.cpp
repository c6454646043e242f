/*
 * Draws a buff as a clickable card, either from a static item or from a user's running buff. Both
 * entry points store their source and go through Draw, which sets the back, the centre picture,
 * the badges and the stars; a running buff then has its duration badge overwritten every second.
 * Names of sprites, pictures and badge templates are derived from the buff's type by static
 * functions. The card owns its timer and click subscriptions and disposes them on destruction.
 */
#include "UI/Screens/Buffs/BuffCard.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemBuff.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/EntitiesIconFactory.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Buffs/BuffForItemsCenterIcon.h"
#include "UI/Screens/Buffs/BuffIncreasePanel.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Buffs/UserBuff.h"
#include "User/Buffs/UserBuffType.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

// Badges stack downwards from the top of their container.
constexpr float BADGE_STEP = 46;

// The result and the error are both swallowed: a picture that fails to load must not disturb the
// rest of the card.
void IgnoreLoad(engine::Promise<std::optional<engine::Sprite>> load)
{
    load.Done([](auto&&) {}, [](const std::exception_ptr&) {});
}

// The first building a production booster works on: its picture stands in
// when the booster's own picture has no art.
std::shared_ptr<Entity> BoostedBuilding(const ItemBuff& buff)
{
    if (buff.BuffType() != UserBuffType::PRODUCTION || buff.BuffTarget != ItemBuff::BuffTargetType::ForEntities
        || buff.Entities.empty() || Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return nullptr;
    }
    // The smallest id is taken whatever the order of the list: for 30, 7, 12 it is building 7. The
    // emptiness check above is needed because min_element would return the end iterator, which
    // must not be dereferenced.
    return Game::Static->Entities->Get(*std::min_element(buff.Entities.begin(), buff.Entities.end()));
}

} // namespace

BuffCard& BuffCard::On(engine::GameObject& node)
{
    // A node already bound returns its card, so calling this twice adds no second component and
    // does not list the stars twice.
    if (auto* bound = node.GetComponent<BuffCard>()) {
        return *bound;
    }
    auto& card = node.AddComponent<BuffCard>();
    card.BackImage = node.GetComponent<engine::Image>();
    card.centerImage = WindowLayout::ImageAt(node, "centerImage");
    card.increaseContainer = WindowLayout::Node(node, "increaseContainer");
    if (engine::GameObject* row = WindowLayout::Node(node, "stars")) {
        for (engine::GameObject* star : row->Children()) {
            // A child without an image still takes a place in the list, as an empty handle, so
            // that places match the row's children.
            card.stars.emplace_back(star->GetComponent<engine::Image>());
        }
    }
    return card;
}

BuffCard* BuffCard::Create(engine::GameObject& parent)
{
    const std::optional<engine::Template> layout = WindowTemplates::Load(TEMPLATE);
    return layout ? &On(layout->Instantiate(&parent)) : nullptr;
}

void BuffCard::OfItem(std::shared_ptr<ItemBuff> item, std::function<void(const std::shared_ptr<ItemBuff>&)> onSelect)
{
    Item = std::move(item);
    Draw();
    if (onSelect) {
        // The item is read from the card at click time, not captured, so the handler receives what
        // the card holds then.
        BindSelect([this, onSelect = std::move(onSelect)] { onSelect(Item); });
    }
}

void BuffCard::OfUserBuff(std::shared_ptr<UserBuff> buff, std::function<void(const std::shared_ptr<UserBuff>&)> onSelect)
{
    _buff = std::move(buff);
    // Draw works from Item alone, so the running buff's item is copied there first. A null buff
    // leaves Item null and nothing is drawn.
    Item = _buff != nullptr ? _buff->Item : nullptr;
    Draw();
    if (onSelect) {
        BindSelect([this, onSelect = std::move(onSelect)] { onSelect(_buff); });
    }
    // The former timer is stopped first, so a card given another buff does not tick twice. The new
    // one holds a handle and does nothing once the card is gone.
    _timer.Dispose();
    engine::Handle<BuffCard> self(this);
    _timer = Utils::ForEachSecond([self] {
        if (BuffCard* card = self.Get()) {
            card->OnTimer();
        }
    });
    // The first tick is made by hand; otherwise the badge would show the item's full duration, set
    // by Draw, until the timer fires.
    OnTimer();
}

void BuffCard::OnTimer()
{
    if (_buff != nullptr && timerPanel) {
        timerPanel->SetText(TextFormatting::GetNumericTime(_buff->TimeLeft(), true, true));
    }
}

std::string BuffCard::CenterPicturePath(const ItemBuff& buff, bool isLocaleZh)
{
    const int type = buff.BuffType();
    std::string name;
    if (type == UserBuffType::PRODUCTION && buff.BuffTarget == ItemBuff::BuffTargetType::ForEntities) {
        // Sorting is done on a copy, as the buff is const. It is numeric, so ids 30, 7, 12 give
        // "buff_icon_7_12_30" whatever their order in the data.
        std::vector<int> ids = buff.Entities;
        std::sort(ids.begin(), ids.end());
        for (std::size_t i = 0; i < ids.size(); ++i) {
            name += (i == 0 ? "" : "_") + std::to_string(ids[i]);
        }
    } else {
        name = std::to_string(type) + (buff.BuffSubType.empty() ? "" : "_" + buff.BuffSubType);
        // The test is on the whole name, so only type 11 without a sub-type gets the Chinese
        // picture, "buff_icon_11_zh"; with a sub-type the name is longer and stays as it is.
        if (name == "11" && isLocaleZh) {
            name += "_zh";
        }
    }
    return "img/buffs/buff_icon_" + name;
}

std::string BuffCard::IncreasePanelName(int type)
{
    switch (type) {
    case UserBuffType::CARORDER_MONEY:
        return "moneyPanel";
    case UserBuffType::CARORDER_EXP:
        return "expPanel";
    case UserBuffType::DELIVERY_PAUSE:
        return "zzzPanel";
    case UserBuffType::MINE:
        return "orePanel";
    case UserBuffType::DELIVERY:
        // AddPanel treats an empty name as no badge and returns null.
        return "";
    case UserBuffType::TRAIN_FILL_BOX:
        return "trainPanel";
    default:
        return "speedPanel";
    }
}

std::string BuffCard::BackName(int type)
{
    // The checks run in order and the first match wins, so a type accepted by two of them takes
    // the earlier colour; green is left for types none of them accepts.
    if (UserBuffType::NeedYellowBack(type)) {
        return "yellowBackSprite";
    }
    if (UserBuffType::NeedPurpleBack(type)) {
        return "purpleBackSprite";
    }
    if (UserBuffType::NeedPinkBack(type)) {
        return "pinkBackSprite";
    }
    if (UserBuffType::NeedBlueBack(type)) {
        return "blueBackSprite";
    }
    if (UserBuffType::NeedTurquoiseBack(type)) {
        return "turquoiseBackSprite";
    }
    return "greenBackSprite";
}

void BuffCard::Draw()
{
    if (Item == nullptr) {
        return;
    }
    const int type = Item->BuffType();
    DrawBack(type);
    DrawCenter(type);
    // Badges of an earlier draw are destroyed immediately because AddPanel places each new badge
    // by the number of children present.
    if (engine::GameObject* container = increaseContainer.Get()) {
        for (engine::GameObject* old : container->Children()) {
            engine::Object::DestroyImmediate(old);
        }
    }
    if (type != UserBuffType::DELIVERY) {
        if (BuffIncreasePanel* bonus = AddPanel(IncreasePanelName(type))) {
            bonus->Init(*Item);
        }
    }
    // Added after the bonus so that it stands below it; for a delivery buff, which has no bonus
    // badge, it takes the top place.
    timerPanel = AddPanel("timePanel");
    if (timerPanel) {
        timerPanel->SetText(TextFormatting::GetNumericTime(Item->BuffTime, true, true));
    }
    // The layout holds the full row and surplus stars are cut from its end: with 5 stars and
    // rarity 2, three go. A negative rarity counts as 0, which also keeps the cast to an unsigned
    // size from becoming a huge number.
    const std::size_t kept = static_cast<std::size_t>(std::max(Item->Rarity, 0));
    while (stars.size() > kept) {
        if (engine::Image* star = stars.back().Get()) {
            engine::Object::DestroyImmediate(&star->GetGameObject());
        }
        stars.pop_back();
    }
}

// The back takes the look of the kind's back sprite, kept hidden in the layout.
void BuffCard::DrawBack(int type)
{
    engine::Image* back = BackImage.Get();
    const engine::Handle<engine::Image> sprite = WindowLayout::ImageAt(GetGameObject(), BackName(type));
    if (back != nullptr && sprite) {
        // The colour is copied even when the hidden image has no sprite, in which case the back
        // keeps its own sprite and is only tinted.
        back->SetColor(sprite->GetColor());
        if (sprite->GetSprite()) {
            back->SetSprite(sprite->GetSprite());
        }
    }
}

void BuffCard::DrawCenter(int type)
{
    engine::Image* center = centerImage.Get();
    if (center == nullptr) {
        return;
    }
    // A field buff aimed at items has no single picture; icons of the items are placed beneath the
    // centre image instead.
    if (type == UserBuffType::FIELDS && Item->BuffTarget == ItemBuff::BuffTargetType::ForItems) {
        const std::optional<engine::Template> layout = WindowTemplates::Load(CENTER_ICON_TEMPLATE);
        if (layout) {
            BuffForItemsCenterIcon& icon = BuffForItemsCenterIcon::On(layout->Instantiate(&center->GetGameObject()));
            std::vector<std::shared_ptr<::Item>> items;
            for (int id : Item->Items) {
                // Without static data the list stays empty and Init hides every image.
                if (Game::Static != nullptr && Game::Static->Items != nullptr) {
                    items.push_back(Game::Static->Items->Get(id));
                }
            }
            icon.Init(items);
        }
        center->SetSprite(std::nullopt);
        // The node must stay active because the icons are its children, so only its own picture is
        // removed, by dropping the sprite and setting alpha to 0.
        center->SetColor(engine::Color{1, 1, 1, 0});
        return;
    }
    const std::string path = CenterPicturePath(*Item, GameLocalization::IsLocaleZH());
    if (const std::shared_ptr<Entity> building = BoostedBuilding(*Item)) {
        IgnoreLoad(IconPlacer::LoadOrStandIn(center, path, EntitiesIconFactory::StandInFor(*building)));
        return;
    }
    IgnoreLoad(IconPlacer::LoadFromAssets(center, path));
}

BuffIncreasePanel* BuffCard::AddPanel(const std::string& name)
{
    engine::GameObject* container = increaseContainer.Get();
    if (name.empty() || container == nullptr) {
        return nullptr;
    }
    const std::optional<engine::Template> layout = WindowTemplates::Load(PANELS_FOLDER + name);
    if (!layout) {
        return nullptr;
    }
    // The count is taken before the new badge is added: the first lands at 0, the second at -46.
    const float y = -BADGE_STEP * static_cast<float>(container->Children().size());
    engine::GameObject& node = layout->Instantiate(container);
    // The badges line up on the container's left edge, so the longest stays on the card.
    const float left = -engine::RectTransform::Ensure(*container).Size().x / 2;
    engine::RectTransform::Ensure(node).SetAnchoredPosition({left, y});
    return &BuffIncreasePanel::On(node);
}

void BuffCard::BindSelect(std::function<void()> onSelect)
{
    // The previous subscription is released first, so a rebound card calls only the newest
    // handler.
    _select.Dispose();
    _select = onClick().Subscribe([onSelect = std::move(onSelect)](engine::Unit) { onSelect(); });
}

void BuffCard::OnDestroy()
{
    _timer.Dispose();
    // The click handlers capture the raw card pointer, so the subscription must not outlive the
    // card.
    _select.Dispose();
    BasicButton::OnDestroy();
}
