/*
 * Picks the class for a task record, fills and copies task objects, and supplies the texts,
 * pictures and start steps that the kinds share. A record passes first through GetOrderClass,
 * which constructs an empty object, and then through the virtual UpdateJSONData, where a kind also
 * stores its own list. Name, Desc and Img prefer a held value and otherwise call the virtual
 * Generate methods, so a subclass changes the fallback without touching them.
 */
#include "User/EstateOrders/UserEstateJSONOrder.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/EstateOrders/ServerEstateOrderData.h"
#include "Static/Contracts/Contracts.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "User/EstateOrders/UserEstateJSONAddObjectOrder.h"
#include "User/EstateOrders/UserEstateJSONCarOrder.h"
#include "User/EstateOrders/UserEstateJSONContractOrder.h"
#include "User/EstateOrders/UserEstateJSONInItemOrder.h"
#include "User/EstateOrders/UserEstateJSONMoneyOrder.h"
#include "User/EstateOrders/UserEstateJSONOutItemOrder.h"
#include "User/EstateOrders/UserEstateJSONTrainOrder.h"
#include "User/EstateOrders/UserEstateJSONUnknownOrder.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// An empty record value is an absent one: the server sends no empty names.
bool TakeEstateOrderText(std::string& held, const std::string& sent)
{
    // An empty text can't clear a held one, and an equal text is no change, so a repeated record
    // gives false here.
    if (sent.empty() || sent == held) {
        return false;
    }
    held = sent;
    return true;
}

template <class Catalogue>
auto EstateOrderCatalogueObjects(const Catalogue* catalogue, const std::vector<int>& ids)
{
    // The element type follows the catalogue's Get, which lets one template serve items, entities
    // and contracts. The operand of decltype is not evaluated, so a null catalogue isn't touched
    // here.
    std::vector<decltype(catalogue->Get(0))> objects;
    for (int id : ids) {
        // Nulls keep the positions: for ids 4 and 9 with 4 unknown, FirstOf gives null and not the
        // object of 9. Ids resolved while there is no static data stay null until the list is
        // replaced.
        objects.push_back(catalogue != nullptr ? catalogue->Get(id) : nullptr);
    }
    return objects;
}

// The colour of an order's picture while its kind has no art.
constexpr std::string_view STAND_IN_KIND = "estate_order";

// Type "load_train" with "_title" gives "est_ord_load_train_title".
std::string EstateOrderKindKey(const std::string& type, std::string_view suffix) { return "est_ord_" + type + std::string(suffix); }

} // namespace

std::shared_ptr<UserEstateJSONOrder> UserEstateJSONOrder::GetOrderClass(const ServerEstateOrderData* data)
{
    if (data == nullptr || data->Type.empty()) {
        return std::make_shared<UserEstateJSONOrder>();
    }
    const std::string& type = data->Type;
    // Type names are tested before lists, so an "add_object" record that carries Entities becomes
    // an add-object task and not a plain entity task.
    if (type == TYPE_CAR_ORDER) {
        return std::make_shared<UserEstateJSONCarOrder>();
    }
    if (type == TYPE_LOAD_WAGON || type == TYPE_LOAD_TRAIN) {
        return std::make_shared<UserEstateJSONTrainOrder>();
    }
    if (type == TYPE_ORDER_MONEY1) {
        return std::make_shared<UserEstateJSONMoneyOrder>();
    }
    if (type == TYPE_ADD_OBJECT) {
        return std::make_shared<UserEstateJSONAddObjectOrder>();
    }
    // The first list present decides, even an empty one. A record with both Contracts and Items
    // becomes a contract task, and its Items are not stored.
    if (data->Contracts) {
        return std::make_shared<UserEstateJSONContractOrder>();
    }
    if (data->Items) {
        return std::make_shared<UserEstateJSONInItemOrder>();
    }
    if (data->OutItems) {
        return std::make_shared<UserEstateJSONOutItemOrder>();
    }
    if (data->Entities) {
        return std::make_shared<UserEstateJSONEntityOrder>();
    }
    return std::make_shared<UserEstateJSONUnknownOrder>();
}

std::shared_ptr<UserEstateJSONOrder> UserEstateJSONOrder::OfData(const ServerEstateOrderData* data)
{
    std::shared_ptr<UserEstateJSONOrder> order = GetOrderClass(data);
    // The call is virtual, so the chosen class reads its own list; a null record leaves the object
    // empty.
    order->UpdateJSONData(data);
    return order;
}

std::shared_ptr<UserEstateJSONOrder> UserEstateJSONOrder::Clone(const UserEstateJSONOrder* order)
{
    if (order == nullptr) {
        return nullptr;
    }
    // NewEmpty keeps the real class. With a base object instead, the kind's own
    // UpdateJSONDataByOther would not run and its list would be lost. The catalogue objects in the
    // list are shared with the original.
    std::shared_ptr<UserEstateJSONOrder> copy = order->NewEmpty();
    copy->UpdateJSONDataByOther(order);
    return copy;
}

// A held name is a localisation key, not finished text.
std::string UserEstateJSONOrder::Name() const { return name.empty() ? GenerateName() : Localized(name); }

std::string UserEstateJSONOrder::Desc() const { return desc.empty() ? GenerateDesc() : Localized(desc); }

std::string UserEstateJSONOrder::Img() const { return img.empty() ? GenerateImage() : std::string(ORDER_PATH) + img; }

bool UserEstateJSONOrder::HaveDesc() const
{
    // Asks whether the key exists without building the text; while there is no localisation the
    // answer is false.
    return Game::Localization != nullptr && Game::Localization->ContainsKey(desc.empty() ? EstateOrderKindKey(Type, "_desc") : desc);
}

std::string UserEstateJSONOrder::GenerateName() const { return Localized(EstateOrderKindKey(Type, "_title")); }

std::string UserEstateJSONOrder::GenerateDesc() const { return Localized(EstateOrderKindKey(Type, "_desc")); }

std::string UserEstateJSONOrder::GenerateImage() const { return Type.empty() ? std::string() : std::string(ORDER_PATH) + Type; }

bool UserEstateJSONOrder::IsItemNeed(const Entity*, const Item*) const { return false; }

bool UserEstateJSONOrder::UpdateJSONData(const ServerEstateOrderData* data)
{
    if (data == nullptr) {
        return false;
    }
    // Each text is taken in a statement of its own, because joining the calls with || would skip
    // the later ones after the first change.
    const bool type = TakeEstateOrderText(Type, data->Type);
    const bool title = TakeEstateOrderText(name, data->Title);
    const bool image = TakeEstateOrderText(img, data->Image);
    return type || title || image;
}

void UserEstateJSONOrder::UpdateJSONDataByOther(const UserEstateJSONOrder* other)
{
    if (other == nullptr) {
        return;
    }
    // Unlike a record, another order overwrites these with empty texts too.
    Type = other->Type;
    name = other->name;
    img = other->img;
}

void UserEstateJSONOrder::GetIcon(engine::Image& image) const
{
    // Img() reaches an overridden GenerateImage, so a kind that falls back to this icon can still
    // supply its own picture path.
    IconPlacer::LoadOrStandIn(&image, Img(), IconStandIn::SpriteOf(STAND_IN_KIND, Name(), Type)).Done();
}

void UserEstateJSONOrder::GetItemIcon(engine::Image& image, const Item* item) const
{
    if (item == nullptr || !img.empty()) {
        // The base version is named outright: a plain GetIcon call would go to the subclass, which
        // calls this method again without end.
        UserEstateJSONOrder::GetIcon(image);
        return;
    }
    IconPlacer::LoadItemImage(&image, *item).Done();
}

std::string UserEstateJSONOrder::Localized(const std::string& key) const
{
    return Game::Localize(key, {KeyParam1(), KeyParam2()});
}

void UserEstateJSONOrder::ShowEntityIcon(engine::Image& image, const Entity& entity)
{
    if (auto* rect = image.GetGameObject().GetComponent<engine::RectTransform>()) {
        IconPlacer::InstantiateEntityIconInsideRect(*rect, &entity, 1, 5).Done();
    }
    engine::Color clear = image.GetColor();
    // Only alpha changes; the other colour channels stay as they were.
    clear.a = 0;
    image.SetColor(clear);
}

// At home the action runs before this returns, otherwise at some later time, so it must own
// whatever it captures.
void UserEstateJSONOrder::GoHomeThen(std::function<void()> action)
{
    EstateOrderStarts& starts = EstateOrderStarts::Instance();
    if (starts.IsOnHomeFarm()) {
        action();
        return;
    }
    starts.GoToHomeFarm().Done(std::move(action));
}

void UserEstateJSONOrder::GoHomeAndClick(EstateOrderStarts::HomeObject object)
{
    GoHomeThen([object] {
        // The tap hangs on the camera's Done, so it can't come before the move has ended. The
        // object is captured by value because this call may have returned by then.
        EstateOrderStarts::Instance().MoveCameraTo(object).Done([object] { EstateOrderStarts::Instance().Click(object); });
    });
}

std::vector<std::shared_ptr<Item>> UserEstateJSONOrder::ItemsOf(const std::vector<int>& ids)
{
    return EstateOrderCatalogueObjects(Game::Static != nullptr ? Game::Static->Items.get() : nullptr, ids);
}

std::vector<std::shared_ptr<Entity>> UserEstateJSONOrder::EntitiesOf(const std::vector<int>& ids)
{
    return EstateOrderCatalogueObjects(Game::Static != nullptr ? Game::Static->Entities.get() : nullptr, ids);
}

std::vector<std::shared_ptr<FarmContract>> UserEstateJSONOrder::ContractsOf(const std::vector<int>& ids)
{
    return EstateOrderCatalogueObjects(Game::Static != nullptr ? Game::Static->Contracts.get() : nullptr, ids);
}
