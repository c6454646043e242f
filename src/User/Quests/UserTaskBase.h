#pragma once
// A task of a farm quest as the server sends it: its need, parameters and
// progress, all set by the server's records. Its kind is chosen once, from
// the first record's "type", by CreateTask; the kinds add the help that leads
// the player to where the task is done.

#include "User/Quests/UserTaskAbstract.h"

#include "engine/core/Promise.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Entity;
class FloatingPanelsManager;
class MapObject;
class UserQuest;
struct ServerTask;

class UserTaskBase : public UserTaskAbstract, public std::enable_shared_from_this<UserTaskBase> {
public:
    // The task of the record's kind, with the record applied; a plain task for no or an unknown kind.
    static std::shared_ptr<UserTaskBase> CreateTask(UserQuest& quest, int id, const ServerTask& record);

    int Id() const override { return _id; }
    UserQuest& Quest() const { return *_quest; }
    int Need() const override { return _need; }
    virtual void SetNeed(int need) { _need = need; }
    int Progress() const override { return _progress; }
    virtual void SetProgress(int progress) { _progress = progress; }
    bool IsCompleted() const override { return Progress() >= Need(); }
    std::string IconAddressableName() const override;
    std::string Description() const override;

    // Applies the keys the record has; the kind is never read again.
    virtual UserTaskBase& Update(const ServerTask& record);

    // Opens the task-help panel over `target` once `closed` resolves, unless the
    // target has gone by then (the map may change while the screens close).
    static void HelpPanelWhenClosed(engine::Promise<void> closed, MapObject& target, FloatingPanelsManager& panels);

    // The kind's parameters as sent, and each parsed as a decimal integer (0 where it is none).
    std::optional<std::vector<std::string>> Data;
    std::optional<std::vector<int>> DataInt;

protected:
    // Closes the open screens, then opens the task-help panel over `target`.
    static void ShowHelpPanelAt(MapObject& target, std::string_view closeTag);
    // The first value of Data as an integer; none when it is missing or is no number.
    std::optional<int> FirstDataNumber() const;
    // The catalogue entity of that id; none when the catalogue lacks it.
    static std::shared_ptr<::Entity> CatalogueEntity(int id);

private:
    int _id = 0;
    UserQuest* _quest = nullptr;
    int _need = 0;
    int _progress = 0;
};
