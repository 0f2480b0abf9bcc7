#pragma once
// PlayerPreferences: the live preferences of the run, read at creation and written on every change.
#include <filesystem>
#include <functional>

#include "data/Preferences.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/SingleInstance.h"

class PlayerPreferences : public engine::Component, public engine::SingleInstance<PlayerPreferences> {
public:
    // `folder` is the data folder; the file lives beside the save.
    explicit PlayerPreferences(std::filesystem::path folder);

    const Preferences& Values() const { return _values; }
    // Applies `change`, raises OnChanged and writes the file; a failed write is told to the player and
    // the change still holds for this run.
    void Change(const std::function<void(Preferences&)>& change);
    // The preferences in force: the live ones, or the defaults when no holder exists.
    static Preferences Current();

    engine::Event<> OnChanged;
    engine::Subscription _applied;  // the scene's handler that applies the values to the engine

    void Awake() override;

private:
    std::filesystem::path _path;
    Preferences _values;
};
