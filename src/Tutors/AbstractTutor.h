#pragma once
// The base of the self-saving tutorials. Each records under its own settings
// key that it was shown, and every live one is entered in one registry by
// class name, so that no class runs twice at once. A subclass decides in its
// constructor whether it starts (see Start) or ends at once (Dispose(false)).

#include "Tutors/ITutor.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class TutorHand;

class AbstractTutor : public ITutor {
public:
    explicit AbstractTutor(std::string key) : KeyToSave(std::move(key)) {}
    // A tutorial freed without Dispose leaves the registry, which would else point at it.
    ~AbstractTutor() override;
    AbstractTutor(const AbstractTutor&) = delete;
    AbstractTutor& operator=(const AbstractTutor&) = delete;

    // Logs, enters the registry and subscribes afresh.
    void Start() override;
    // Ends the tutorial: callback, unsubscription, the record when `needSave`,
    // then out of the registry and the controller's running list.
    void Dispose(bool needSave) override;
    // Records the tutorial as shown, sent to the server at once.
    void SaveTutor() const;
    // The player's setting under the key is above 0.
    bool WasTutor() const;
    // Some tutorial of this class is live.
    bool IsAlreadyActive() const;

    static AbstractTutor* GetTutorByKey(std::string_view key);
    static bool IsAlreadyActiveByKey(std::string_view key) { return GetTutorByKey(key) != nullptr; }
    static void FreeActiveTutorByName(std::string_view name, bool needSave);
    static void FreeActiveTutorByKey(std::string_view key, bool needSave);
    // Every live tutorial whose key contains `keyMask`.
    static void FreeActiveTutorByKeyMask(std::string_view keyMask, bool needSave);
    static void FreeAllTutors();
    static std::size_t ActiveCount() { return ACTIVE.size(); }

    const std::string KeyToSave;
    bool Disposed = false;
    std::function<void()> OnEndCallback;
    // Room for the hand a subclass shows; the base never touches it.
    engine::Handle<::TutorHand> TutorHand;

protected:
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}

private:
    // Insertion order, so "the first by key" is stable.
    using Registry = std::vector<std::pair<std::string, AbstractTutor*>>;
    static Registry::iterator FindByName(std::string_view name);
    static inline Registry ACTIVE;
};
