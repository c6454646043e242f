// The task and action registries, in the order of the story editor's lists.

#include "Static/Story/Quests/LocationQuests.h"

#include "Static/Story/Actions/Base/AddTutorHandAction.h"
#include "Static/Story/Actions/Base/AddTutorHandToPosAction.h"
#include "Static/Story/Actions/Base/AnimAction.h"
#include "Static/Story/Actions/Base/ChooseNameAction.h"
#include "Static/Story/Actions/Base/ClearOnClickAction.h"
#include "Static/Story/Actions/Base/DialogueAction.h"
#include "Static/Story/Actions/Base/GoToAreaAction.h"
#include "Static/Story/Actions/Base/IdleAnimAction.h"
#include "Static/Story/Actions/Base/LockAllAction.h"
#include "Static/Story/Actions/Base/LockCameraAction.h"
#include "Static/Story/Actions/Base/LockObjectAction.h"
#include "Static/Story/Actions/Base/MonologueAction.h"
#include "Static/Story/Actions/Base/MoveCameraAction.h"
#include "Static/Story/Actions/Base/MoveCameraToObjectAction.h"
#include "Static/Story/Actions/Base/NeedItemsAction.h"
#include "Static/Story/Actions/Base/PlayMusicAction.h"
#include "Static/Story/Actions/Base/PlaySoundAction.h"
#include "Static/Story/Actions/Base/RemoveItemFromBagAction.h"
#include "Static/Story/Actions/Base/RemoveTutorHandAction.h"
#include "Static/Story/Actions/Base/RemoveTutorHandFromPosAction.h"
#include "Static/Story/Actions/Base/SetClothesAction.h"
#include "Static/Story/Actions/Base/SetOnClickActions.h"
#include "Static/Story/Actions/Base/SetTutorKeyAction.h"
#include "Static/Story/Actions/Base/ShakeAction.h"
#include "Static/Story/Actions/Base/ShowSubAreaAction.h"
#include "Static/Story/Actions/Base/TimerAction.h"
#include "Static/Story/Actions/Base/TouchLockAction.h"
#include "Static/Story/Actions/Base/TouchUnlockAction.h"
#include "Static/Story/Actions/Base/UnlockAllAction.h"
#include "Static/Story/Actions/Base/UnlockCameraAction.h"
#include "Static/Story/Actions/Base/UnlockObjectAction.h"
#include "Static/Story/Actions/Base/VibrateAction.h"
#include "Static/Story/Actions/Base/WaitClickObjectAction.h"
#include "Static/Story/Actions/Base/WaitHideObjectAction.h"
#include "Static/Story/Actions/Base/WaitQuestAction.h"
#include "Static/Story/Actions/Base/WaitRemoveObjectAction.h"
#include "Static/Story/Actions/Base/WaitShowObjectAction.h"
#include "Static/Story/Actions/Base/WideScreenOffAction.h"
#include "Static/Story/Actions/Base/WideScreenOnAction.h"
#include "Static/Story/Actions/EstateActions/LockBuildSkinAction.h"
#include "Static/Story/Actions/EstateActions/ShowComingSoonAction.h"
#include "Static/Story/Actions/EstateActions/UnlockBuildSkinAction.h"
#include "Static/Story/Actions/EstateActions/UnlockUpdateRegionAction.h"
#include "Static/Story/Actions/EstateActions/WaitBuildAction.h"
#include "Static/Story/Actions/EstateActions/WaitLevelAction.h"
#include "Static/Story/Actions/EstateActions/WaitRegionAction.h"
#include "Static/Story/Actions/StoryActions/GoToAction.h"
#include "Static/Story/Actions/StoryActions/UnlockDecorAction.h"
#include "Static/Story/Quests/ActionType.h"
#include "Static/Story/Quests/ActionWithActions.h"
#include "Static/Story/Quests/ActionWithAsyncActions.h"
#include "Static/Story/Quests/CollectItemsTask.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/GoToObjectTask.h"
#include "Static/Story/Quests/LockZoneAction.h"
#include "Static/Story/Quests/NeedItemsTask.h"
#include "Static/Story/Quests/PartyAction.h"
#include "Static/Story/Quests/RemoveObjectTask.h"
#include "Static/Story/Quests/RunCommandAction.h"
#include "Static/Story/Quests/RunScriptAction.h"
#include "Static/Story/Quests/SetHideAction.h"
#include "Static/Story/Quests/SetShowAction.h"
#include "Static/Story/Quests/SetTopOnRegionAction.h"
#include "Static/Story/Quests/TaskDynamite.h"
#include "Static/Story/Quests/TaskEnergyProd.h"
#include "Static/Story/Quests/TaskWithActions.h"
#include "Static/Story/Quests/TaskWithAsyncActions.h"
#include "Static/Story/Quests/UnknownAction.h"
#include "Static/Story/Quests/UnknownTask.h"
#include "Static/Story/Quests/UnlockZoneAction.h"
#include "Static/Story/Quests/WaitLevelTask.h"

#include <array>
#include <string>
#include <unordered_map>

namespace {

// Default-constructs a T and returns it as the base type, so a registered kind needs a default
// constructor and AbstractAction as a base. Each T gets a function of its own, all with one
// signature, which is why entries of unlike kinds can pass their factory to the same constructor.
// The entry argument stays unnamed because nothing is taken from it; RegisteredAction, whose
// constructor wants its entry, could not be made this way.
template <class T>
std::shared_ptr<AbstractAction> MakeKind(const ActionType&)
{
    return std::make_shared<T>();
}

// Builds one registry entry from the constants of T. Key, name and description come from the class
// itself, so they are changed there and not in the tables: for LockZoneAction the key is
// "lock_zone". The class name is plain text next to T and the compiler does not compare the two,
// so renaming a class means changing both.
template <class T>
constexpr ActionType Kind(std::string_view className, ActionGroup group)
{
    // TYPE, NAME and DESC have to be constant expressions, or the constexpr tables below no longer
    // compile. Taking the address of MakeKind makes no node; that happens when the factory is
    // called.
    return ActionType(T::TYPE, className, group, T::NAME, T::DESC, &MakeKind<T>);
}

using G = ActionGroup;

// The length is deduced from the initialisers, so a new task needs just its header and a line
// here; the list and the key index are both filled from this table. A line's position is its
// position in ALL_TASKS_TYPES(). The entries have static storage, so pointers to them hold for the
// whole run.
constexpr std::array TaskTypes{
    Kind<WaitLevelTask>("WaitLevelTask", G::Estate),
    Kind<GoToObjectTask>("GoToObjectTask", G::Story),
    Kind<RemoveObjectTask>("RemoveObjectTask", G::Story),
    Kind<CollectItemsTask>("CollectItemsTask", G::Story),
    Kind<NeedItemsTask>("NeedItemsTask", G::None),
    Kind<TaskWithActions>("TaskWithActions", G::None),
    Kind<TaskWithAsyncActions>("TaskWithAsyncActions", G::None),
    Kind<TaskDynamite>("TaskDynamite", G::Deprecated),
    Kind<TaskEnergyProd>("TaskEnergyProd", G::Deprecated),
    Kind<EndTask>("EndTask", G::Story),
};

// Actions have a table and an index apart from the tasks, and a key is resolved only within the
// registry that is asked: GetActionType searches these entries for "lock_zone", GetTaskType does
// not.
constexpr std::array ActionTypes{
    Kind<LockBuildSkinAction>("LockBuildSkinAction", G::Estate),
    Kind<ShowComingSoonAction>("ShowComingSoonAction", G::Estate),
    Kind<UnlockBuildSkinAction>("UnlockBuildSkinAction", G::Estate),
    Kind<UnlockUpdateRegionAction>("UnlockUpdateRegionAction", G::Estate),
    Kind<WaitBuildAction>("WaitBuildAction", G::Estate),
    Kind<WaitRegionAction>("WaitRegionAction", G::Estate),
    Kind<WaitLevelAction>("WaitLevelAction", G::Estate),
    Kind<SetHideAction>("SetHideAction", G::None),
    Kind<SetShowAction>("SetShowAction", G::None),
    Kind<TouchLockAction>("TouchLockAction", G::None),
    Kind<TouchUnlockAction>("TouchUnlockAction", G::None),
    Kind<AnimAction>("AnimAction", G::None),
    Kind<IdleAnimAction>("IdleAnimAction", G::None),
    Kind<WideScreenOffAction>("WideScreenOffAction", G::None),
    Kind<WideScreenOnAction>("WideScreenOnAction", G::None),
    Kind<WaitShowObjectAction>("WaitShowObjectAction", G::None),
    Kind<WaitHideObjectAction>("WaitHideObjectAction", G::None),
    Kind<WaitClickObjectAction>("WaitClickObjectAction", G::None),
    Kind<WaitQuestAction>("WaitQuestAction", G::None),
    Kind<WaitRemoveObjectAction>("WaitRemoveObjectAction", G::Story),
    Kind<RunCommandAction>("RunCommandAction", G::None),
    Kind<RunScriptAction>("RunScriptAction", G::None),
    Kind<LockZoneAction>("LockZoneAction", G::Story),
    Kind<UnlockZoneAction>("UnlockZoneAction", G::Story),
    Kind<GoToAction>("GoToAction", G::Story),
    Kind<MoveCameraAction>("MoveCameraAction", G::None),
    Kind<MoveCameraToObjectAction>("MoveCameraToObjectAction", G::None),
    Kind<ActionWithActions>("ActionWithActions", G::None),
    Kind<ActionWithAsyncActions>("ActionWithAsyncActions", G::None),
    Kind<DialogueAction>("DialogueAction", G::None),
    Kind<MonologueAction>("MonologueAction", G::Deprecated),
    Kind<PlayMusicAction>("PlayMusicAction", G::None),
    Kind<PlaySoundAction>("PlaySoundAction", G::None),
    Kind<SetClothesAction>("SetClothesAction", G::Story),
    Kind<RemoveItemFromBagAction>("RemoveItemFromBagAction", G::Story),
    Kind<SetOnClickActions>("SetOnClickActions", G::None),
    Kind<ClearOnClickAction>("ClearOnClickAction", G::None),
    Kind<GoToAreaAction>("GoToAreaAction", G::None),
    Kind<LockAllAction>("LockAllAction", G::None),
    Kind<UnlockAllAction>("UnlockAllAction", G::None),
    Kind<LockObjectAction>("LockObjectAction", G::None),
    Kind<UnlockObjectAction>("UnlockObjectAction", G::None),
    Kind<NeedItemsAction>("NeedItemsAction", G::None),
    Kind<AddTutorHandAction>("AddTutorHandAction", G::None),
    Kind<AddTutorHandToPosAction>("AddTutorHandToPosAction", G::None),
    Kind<RemoveTutorHandAction>("RemoveTutorHandAction", G::None),
    Kind<RemoveTutorHandFromPosAction>("RemoveTutorHandFromPosAction", G::None),
    Kind<ChooseNameAction>("ChooseNameAction", G::None),
    Kind<SetTutorKeyAction>("SetTutorKeyAction", G::None),
    Kind<ShakeAction>("ShakeAction", G::None),
    Kind<TimerAction>("TimerAction", G::None),
    Kind<SetTopOnRegionAction>("SetTopOnRegionAction", G::Story),
    Kind<UnlockDecorAction>("UnlockDecorAction", G::Story),
    Kind<LockCameraAction>("LockCameraAction", G::Deprecated),
    Kind<UnlockCameraAction>("UnlockCameraAction", G::Deprecated),
    Kind<ShowSubAreaAction>("ShowSubAreaAction", G::Deprecated),
    Kind<VibrateAction>("VibrateAction", G::Deprecated),
    Kind<PartyAction>("PartyAction", G::Party),
};

// The two unknown entries stand outside the tables, so the ALL_ lists do not offer them. They
// carry a factory like the other entries, so the result of a failed lookup has the same form as
// that of a good one.
constexpr ActionType UnknownTaskEntry = Kind<UnknownTask>("UnknownTask", G::None);
constexpr ActionType UnknownActionEntry = Kind<UnknownAction>("UnknownAction", G::None);

// Collects the addresses of the table's own elements in table order. The table must outlive the
// result and comes in by reference: passed by value, it would be gone on return and leave the
// pointers dangling. N is deduced, so tables of different lengths share this code.
template <std::size_t N>
std::vector<const ActionType*> EntriesOf(const std::array<ActionType, N>& table)
{
    std::vector<const ActionType*> entries;
    // The loop variable has to be a reference too, since the address of a copy would be that of a
    // local.
    for (const ActionType& entry : table) {
        entries.push_back(&entry);
    }
    return entries;
}

using TypeIndex = std::unordered_map<std::string_view, const ActionType*>;

// Maps type keys to entries. It holds views and pointers, not copies, so the key text and the
// entries must outlive the map, as the constexpr tables do.
TypeIndex IndexOf(const std::vector<const ActionType*>& entries)
{
    TypeIndex index;
    for (const ActionType* entry : entries) {
        // emplace leaves a key alone that is already there, so of two entries with the same type
        // key the earlier line in the table wins the lookup, though both stay in the list.
        index.emplace(entry->Type, entry);
    }
    return index;
}

// Matches the whole key, case included. The result is a valid reference for any text, an empty key
// included, because a miss gives `unknown`. That argument must live on after the call; both
// callers pass a namespace constant.
const ActionType& Find(const TypeIndex& index, std::string_view key, const ActionType& unknown)
{
    const auto found = index.find(key);
    return found != index.end() ? *found->second : unknown;
}

} // namespace

// The vector is built on the first call and the same one is returned from then on; C++ guards the
// initialisation of a local static against concurrent first calls.
const std::vector<const ActionType*>& LocationQuests::ALL_TASKS_TYPES()
{
    static const std::vector<const ActionType*> entries = EntriesOf(TaskTypes);
    return entries;
}

const std::vector<const ActionType*>& LocationQuests::ALL_ACTION_TYPES()
{
    static const std::vector<const ActionType*> entries = EntriesOf(ActionTypes);
    return entries;
}

// This is the very object GetTaskType falls back to, so a caller can tell a missing key by
// comparing addresses.
const ActionType& LocationQuests::UnknownTaskType() { return UnknownTaskEntry; }
const ActionType& LocationQuests::UnknownActionType() { return UnknownActionEntry; }

// The first call builds the index, and through ALL_TASKS_TYPES() the list as well; later calls
// cost one hash lookup. NeedItemsTask::Type() comes through here with its own "need_it" instead of
// keeping a pointer to its entry.
const ActionType& LocationQuests::GetTaskType(std::string_view key)
{
    static const TypeIndex index = IndexOf(ALL_TASKS_TYPES());
    return Find(index, key, UnknownTaskEntry);
}

// LockZoneAction and PartyAction answer Type() from here with their own TYPE, so a kind whose line
// is taken out of ActionTypes would report the unknown entry as its type.
const ActionType& LocationQuests::GetActionType(std::string_view key)
{
    static const TypeIndex index = IndexOf(ALL_ACTION_TYPES());
    return Find(index, key, UnknownActionEntry);
}
