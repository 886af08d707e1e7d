// Settings kept in the browser's localStorage under one key. A single setItem replaces
// the whole text at once, so a closed tab leaves either the old or the new settings.
#pragma once
#include "storage/Settings.h"

namespace eng {

class LocalStorageSettings : public SettingsStorage {
public:
    explicit LocalStorageSettings(std::string key = "tamu.settings") : key_(std::move(key)) {}
    std::optional<std::string> load() override;
    bool save(const std::string& text) override;
    // Moves the damaged text to "<key>.damaged" (then ".damaged.1", ...; the newest few
    // are kept) so the game starts from defaults.
    void setAside(const std::string& reason) override;
    bool keepCopyAside(const std::string& reason) override;

private:
    std::string key_;
};

}  // namespace eng
