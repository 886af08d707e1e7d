// The persistent settings store: bool and int values by text key, with defaults.
// Values live in memory; flush() writes them all at once through a SettingsStorage
// (a file written atomically on the desktop, localStorage on the web).
//
// The stored text is line based:
//   tamu-settings 1
//   i <key> <int>
//   b <key> 0|1
//   end <number of value lines>
// A text that does not parse (a torn or hand-damaged file) is reported, set aside by the
// storage, and the store starts empty so that every read gives its default.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace eng {

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    virtual std::optional<std::string> load() = 0;     // nullopt: nothing stored yet
    virtual bool save(const std::string& text) = 0;    // atomically replaces what is stored
    virtual void setAside(const std::string& reason) = 0;  // keep a damaged copy out of the way
};

class Settings {
public:
    static Settings& instance();

    // Attaches the storage and loads from it (replacing the values in memory).
    void attach(std::unique_ptr<SettingsStorage> storage);
    void detach();

    bool getBool(const std::string& key, bool defaultValue) const;
    int getInt(const std::string& key, int defaultValue) const;
    bool has(const std::string& key) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void flush();
    void clear();  // memory only; tests use it

    struct Value {
        bool isBool = false;
        int number = 0;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value>;

    static std::string serialize(const Values& values);
    static std::optional<Values> parse(const std::string& text);
    const Values& values() const { return values_; }

private:
    Values values_;
    std::unique_ptr<SettingsStorage> storage_;
};

// Settings kept in one file; save() writes "<path>.tmp", syncs it and renames it over
// the file, so a crash leaves either the old or the new file, never a mixture.
class FileSettingsStorage : public SettingsStorage {
public:
    explicit FileSettingsStorage(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> load() override;
    bool save(const std::string& text) override;
    void setAside(const std::string& reason) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace eng
