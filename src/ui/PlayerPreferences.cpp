/*
 * Holds the settings in memory and mirrors them to a file, so readers never wait for the disk.
 */
#include "ui/PlayerPreferences.h"

#include <string>

#include "ui/Alert.h"

// _values is read from _path, so _path must stay declared first in the class.
PlayerPreferences::PlayerPreferences(std::filesystem::path folder)
    : _path(std::move(folder) / Preferences::kFileName), _values(Preferences::Read(_path)) {}

void PlayerPreferences::Awake() { RegisterInstance(this); }

void PlayerPreferences::Change(const std::function<void(Preferences&)>& change) {
    change(_values);
    // Raised before the write, so the change takes effect even if saving fails.
    OnChanged.Invoke();
    std::string error;
    if (!_values.Write(_path, error)) Alert::ShowMessage("Your settings could not be saved: " + error);
}

Preferences PlayerPreferences::Current() { return Instance ? Instance->_values : Preferences{}; }
