/*
 * Answers what the screens ask about a race task: whether it is open, its texts, its colour, its
 * bonus and its icon. Most answers are chosen from TaskType, with the hidden and dynamic types
 * usually tested before Item. Flower task queries go through the weakly held community and match
 * by UniqueId, while the bonus and the time text use the current player's own race. GetIcon first
 * empties the container, then fills it by one of three routes, each of which may finish later.
 */
#include "User/Racing/RacingTask.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/Settings.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/StandInLabel.h"
#include "UI/Utils/RectFitter.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/Racing/RacingTaskType.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace {

constexpr const char* TASK_STAND_IN_KIND = "racing_task";

// Splits 0xRRGGBB into channels from 0 to 1 with full opacity: 0xFF62C1 gives 255/255, 98/255 and
// 193/255.
constexpr engine::Color RgbOf(int rgb)
{
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
        static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

constexpr engine::Color FLOWER_COLOR{1, 0, 1, 1};
constexpr const char* HIDDEN_ICON = "map_anim/task_question";
constexpr float HIDDEN_ICON_SCALE = 1.5f;
constexpr float ITEM_ICON_MARGIN = 5;

// The hidden task's question without its animation: a tile with a question mark.
void ShowQuestionStandIn(engine::RectTransform& container)
{
    engine::GameObject& node = container.GetGameObject();
    auto* image = node.GetComponent<engine::Image>();
    if (image == nullptr) {
        image = &node.AddComponent<engine::Image>();
    }
    // Undoes the enlargement GetIcon applied for the animated question, which the tile does not
    // need.
    container.SetLocalScale({1, 1, 1});
    // GetIcon leaves an existing image fully transparent, so without this the tile would stay
    // invisible.
    image->SetColor({1, 1, 1, 1});
    image->SetSprite(engine::SpriteStandIn{IconStandIn::ColorOf(TASK_STAND_IN_KIND), StandInLabel::Of("help").Label}
                         .ToSprite({IconStandIn::SIZE, IconStandIn::SIZE}));
}

// The race of the current player, which need not be the community a task belongs to; null while
// the user or the global race data is absent.
std::shared_ptr<RacingCommunity> PlayersRaceCommunity()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->GlobalRacing != nullptr ? user->GlobalRacing->MyRacingCommunity() : nullptr;
}

} // namespace

// Indexed by Weight, 0 to 3; GetColorByWeight checks the range against this array's size.
const std::array<engine::Color, 4> RacingTask::COLORS
    = {RgbOf(0xF2BB73), engine::Color{0, 1, 1, 1}, engine::Color{0, 1, 0, 1}, RgbOf(0xFF62C1)};

RacingTask::RacingTask(int id, std::weak_ptr<RacingCommunity> community) : Id(id), _community(std::move(community)) {}

RacingTask RacingTask::OfCommunityRacingLog(const ChatMessageLogServer& log)
{
    // With no community, Community() returns null, so the flower task queries answer false or none
    // for a journal entry.
    RacingTask task(0, {});
    task.TaskType = log.type;
    if (log.item && Game::Static != nullptr && Game::Static->Items != nullptr) {
        task.Item = Game::Static->Items->Get(*log.item);
    }
    task.Count = log.cnt.value_or(0);
    task.Time = log.time;
    return task;
}

bool RacingTask::IsAvailableByTime() const { return GameTime::Now() >= AvailableTime; }

// Formats the full time allowed for the task, not the countdown that TimeLeft gives.
std::string RacingTask::GetTimeLeftString() const { return FormatTimeLeft(Time); }

int RacingTask::GetBonus() const
{
    const auto racing = PlayersRaceCommunity();
    const auto me = racing != nullptr && Game::User != nullptr ? racing->GetUser(Game::User->Uid()) : nullptr;
    // A player outside the race gets 0, and so does one whose animal or level is not in the
    // catalogue.
    return me != nullptr ? BonusOf(Award, me->AnimalBonus().value_or(0)) : 0;
}

int RacingTask::BonusOf(int award, int percent)
{
    // The division is done in float so that the fraction survives until rounding. Under the
    // default rounding mode, 125 points at 10 percent make 12.5 and give 12, while 135 points make
    // 13.5 and give 14.
    return static_cast<int>(std::nearbyint(static_cast<float>(award * percent) / 100.0f));
}

bool RacingTask::IsAvailableByLevel() const
{
    const UserData* user = Game::User.get();
    if (user == nullptr) {
        return false;
    }
    // A user whose level is not known counts as level 0, so a task passes only if its requirement
    // is 0 or less, or if it has none.
    const int level = user->Level != nullptr ? user->Level->Id : 0;
    // The item's requirement decides alone: a CAR task that has an item never reaches the train
    // level check below.
    if (Item != nullptr) {
        return level >= Item->NeedLevel;
    }
    if (TaskType == RacingTaskType::CAR) {
        return Game::Static != nullptr && Game::Static->Settings != nullptr && level >= Game::Static->Settings->LEVEL_NEED_TRAIN;
    }
    return true;
}

std::int64_t RacingTask::TimeLeft() const { return std::max<std::int64_t>(0, TimeFinish - GameTime::Now()); }

std::int64_t RacingTask::AvailableTimeLeft() const { return std::max<std::int64_t>(0, AvailableTime - GameTime::Now()); }

bool RacingTask::IsHiddenTask() const { return TaskType == RacingTaskType::HIDDEN; }

bool RacingTask::IsDynamicTask() const { return RacingTaskType::IsDynamic(TaskType); }

// Relay above zero marks a flower task. With byTime it must also have reached AvailableTime, so
// before that moment callers passing true treat it as an ordinary task.
bool RacingTask::IsFlowerTask(bool byTime) const { return Relay > 0 && (!byTime || IsAvailableByTime()); }

// A RelayTime of 0 means no deadline is set; without the first test such a task would count as
// ended at once.
bool RacingTask::IsFlowerTaskTimeEnd() const { return RelayTime >= 1 && GameTime::Now() >= RelayTime; }

std::int64_t RacingTask::GetTimeLeftForEndFlowerTask() const { return RelayTime - GameTime::Now(); }

bool RacingTask::IsFlowerTaskCompleted() const
{
    const auto community = Community();
    // The answer comes from the player's own taken task with the same UniqueId, since this object
    // may be a board slot that carries no outcome itself.
    return IsFlowerTask(true) && community != nullptr && community->IsFlowerTaskCompleted(UniqueId);
}

bool RacingTask::IsFlowerTaskWasPlayed() const
{
    const auto community = Community();
    return IsFlowerTask(true) && community != nullptr && community->IsFlowerTaskFailed(UniqueId);
}

std::shared_ptr<RacingParticipant> RacingTask::TryGetActiveRacingParticipant() const
{
    const auto community = Community();
    if (!IsFlowerTask(true) || community == nullptr) {
        return nullptr;
    }
    // Two lookups are needed: UniqueId finds the taken task, whose ImplementerId then names the
    // member doing it.
    const auto active = community->TryGetActiveTaskByUniqueId(UniqueId);
    return active != nullptr ? community->GetUser(active->ImplementerId) : nullptr;
}

std::shared_ptr<RacingParticipant> RacingTask::GetRacingParticipant() const
{
    const auto community = Community();
    // An empty ImplementerId means nobody has taken the task, so no member is looked up.
    return community != nullptr && !ImplementerId.empty() ? community->GetUser(ImplementerId) : nullptr;
}

std::string RacingTask::GetNomenclature() const
{
    // Tested before Item so that a hidden task never shows the name of its product.
    if (TaskType == RacingTaskType::HIDDEN) {
        return Utils::Localize("racing_nomenclature_hidden");
    }
    if (RacingTaskType::IsDynamic(TaskType)) {
        return Utils::Localize("racing_nomenclature_type_" + std::to_string(TaskType));
    }
    if (Item != nullptr) {
        return Item->Name();
    }
    switch (TaskType) {
    case RacingTaskType::HELP:
        return Utils::Localize("racing_nomenclature_help");
    case RacingTaskType::CAR:
        return Utils::Localize("racing_nomenclature_train_car");
    case RacingTaskType::TRAIN:
        return Utils::Localize("racing_nomenclature_train");
    default:
        // The server's own fallback name, shown as it comes.
        return "Без названия";
    }
}

std::string RacingTask::GetTitle() const
{
    // Types below 1, and 8 and 9, which have no constant of their own, share the general title.
    if (TaskType < 1 || TaskType == 8 || TaskType == 9) {
        return Utils::Localize("racing_task_desc_title");
    }
    if (TaskType <= 3) {
        return Utils::Localize("racing_task_desc_title_make_product");
    }
    if (RacingTaskType::IsDynamic(TaskType)) {
        return Utils::Localize("racing_task_desc_title_type_" + std::to_string(TaskType));
    }
    switch (TaskType) {
    case RacingTaskType::CAR:
        return Utils::Localize("racing_task_desc_title_order_board");
    case RacingTaskType::HIDDEN:
        return Utils::Localize("racing_task_desc_title_hidden");
    // Only HELP and TRAIN get here; every other type has been handled above.
    default:
        return Utils::Localize("racing_task_desc_title_help");
    }
}

std::string RacingTask::FormatTimeLeft(std::int64_t value) const
{
    if (TaskType == RacingTaskType::HIDDEN) {
        return "???";
    }
    const auto racing = PlayersRaceCommunity();
    // A time is shown only if the task has one and finishes before the player's race does.
    // TimeFinish is 0 by default, so a task without a finish time passes this last test whenever
    // EndTime is positive.
    if (Time != 0 && racing != nullptr && TimeFinish < racing->EndTime) {
        return TextFormatting::GetCharNumericTime(value, false, -1, false, true);
    }
    return Utils::Localize("racing_task_time_left");
}

std::optional<std::string> RacingTask::GetIconPath() const
{
    if (RacingTaskType::IsDynamic(TaskType)) {
        // Type 11 gives "img/racing/tasks/racing_task_type_11".
        return std::string(PATH) + FILE_PREFIX + std::to_string(TaskType);
    }
    if (TaskType == RacingTaskType::HIDDEN) {
        return HIDDEN_ICON;
    }
    if (Item != nullptr) {
        return Item->Icon();
    }
    switch (TaskType) {
    case RacingTaskType::CAR:
        return "img/icons/icon_car";
    case RacingTaskType::HELP:
        return "img/icons/help_tree";
    case RacingTaskType::TRAIN:
        return "img/icons/help_train";
    default:
        // Reached by product types without an item and by types unknown here; GetIcon then leaves
        // the container empty.
        return std::nullopt;
    }
}

void RacingTask::GetIcon(engine::RectTransform& container) const
{
    engine::GameObject& node = container.GetGameObject();
    // The container may still show another task, so old children, sprite and scale are cleared
    // before anything new is placed.
    for (engine::GameObject* child : node.Children()) {
        engine::Object::Destroy(child);
    }
    if (auto* image = node.GetComponent<engine::Image>()) {
        image->SetSprite(std::nullopt);
        image->SetColor({1, 1, 1, 0});
    }
    container.SetLocalScale({1, 1, 1});
    if (TaskType == RacingTaskType::HIDDEN) {
        container.SetLocalScale({HIDDEN_ICON_SCALE, HIDDEN_ICON_SCALE, 1});
        if (AssetsManager* assets = AssetsManager::Instance()) {
            // The answer may come after the container is gone, so the callback holds a handle and
            // tests it instead of keeping a raw reference.
            engine::Handle<engine::RectTransform> place(&container);
            assets->CreateSpineGraphic(HIDDEN_ICON, &container, "idle")
                .Then([place](const engine::Handle<AbstractAnimationController>& question) {
                    if (!question && place) {
                        ShowQuestionStandIn(*place);
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        }
        return;
    }
    // Dynamic tasks skip the item's icon even when they have an item, because their picture
    // follows the type number.
    if (Item != nullptr && !RacingTaskType::IsDynamic(TaskType)) {
        SpawnItemIcon(container);
        return;
    }
    if (const auto path = GetIconPath()) {
        LoadIcon(container, *path);
    }
}

void RacingTask::LoadIcon(engine::RectTransform& container, const std::string& path) const
{
    engine::GameObject& node = container.GetGameObject();
    auto* image = node.GetComponent<engine::Image>();
    // A container can lack an image, for instance after SpawnItemIcon destroyed it, so one is
    // added on demand.
    if (image == nullptr) {
        image = &node.AddComponent<engine::Image>();
    }
    // A task without its art shows a tile of its title.
    IconPlacer::LoadOrStandIn(image, path, IconStandIn::SpriteOf(TASK_STAND_IN_KIND, GetTitle(), path))
        .Catch([](const std::exception_ptr&) {});
}

void RacingTask::SpawnItemIcon(engine::RectTransform& container) const
{
    engine::GameObject& node = container.GetGameObject();
    // The item's icon comes with an Image of its own, so the container's is removed rather than
    // left behind it.
    if (auto* own = node.GetComponent<engine::Image>()) {
        engine::Object::Destroy(own);
    }
    engine::Handle<engine::RectTransform> place(&container);
    IconPlacer::SpawnIcon(Item.get(), &node)
        .Then([place](engine::Image* icon) {
            // Both can be missing by now: the container may have been destroyed while loading, or
            // no icon was made.
            if (place && icon != nullptr) {
                RectFitter::FitRectTransformScale(&engine::RectTransform::Ensure(icon->GetGameObject()), place.Get(), ITEM_ICON_MARGIN);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

engine::Color RacingTask::GetColorByWeight() const
{
    if (IsFlowerTask(true)) {
        return FLOWER_COLOR;
    }
    // A weight outside 0 to 3 falls back to the first colour instead of reading past the array.
    return Weight >= 0 && Weight < static_cast<int>(COLORS.size()) ? COLORS[static_cast<std::size_t>(Weight)] : COLORS[0];
}
