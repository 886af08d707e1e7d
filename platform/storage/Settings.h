// The persistent settings store: bool, int and text values by text key, with defaults.
// Values live in memory; flush() writes them all at once through a SettingsStorage
// (a file written atomically on the desktop, localStorage on the web).
//
// The stored text is line based:
//   tamu-settings 1
//   i <key> <int>
//   b <key> 0|1
//   s <key> =<text>          (the text escaped like keys; "=" alone is the empty text)
//   end <number of value lines>
// CRLF line ends, trailing blanks and a missing final newline read the same. A line that
// cannot be read is skipped (a number too large for an int is kept as the nearest int)
// and logged, keeping every good key. A text whose end is wrong (no end line, a wrong
// count, lines after it, a last line cut off) keeps its good lines: a copy of it is kept
// aside and the good lines are saved back at once. A text that is not a settings text
// (no header, mostly bad lines) is reported, set aside by the storage, and the store
// starts empty so that every read gives its default. A text of a newer format is left
// as it is where the storage can do that (the desktop file; see keepAsItIs).
//
// Two copies of the game may share one store (two browser tabs, two windows). flush()
// reads what is stored first: when another copy has saved since this one last read or
// wrote, the keys this copy changed are laid over the other's values, so neither copy's
// progress is lost (for a key both changed, the later save wins).
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    virtual std::optional<std::string> load() = 0;     // nullopt: nothing (usable) stored
    virtual bool save(const std::string& text) = 0;    // atomically replaces what is stored
    virtual void setAside(const std::string& reason) = 0;  // keep a damaged copy out of the way
    // Keeps a copy of what is stored aside while it stays in place; false when it cannot.
    virtual bool keepCopyAside(const std::string& /*reason*/) { return false; }
    // Leaves what is stored alone for this run (nothing is saved over it); a storage that
    // cannot refuse its saves sets it aside instead.
    virtual void keepAsItIs(const std::string& reason) { setAside(reason); }
};

class Settings {
public:
    static Settings& instance();

    // Attaches the storage and loads from it (replacing the values in memory).
    void attach(std::unique_ptr<SettingsStorage> storage);
    // As above, with the keys that start with `devicePrefix` (what belongs to the device,
    // not to a player) kept in a storage of their own. Such keys found in the first
    // storage (left by a version with one file) are read, unless the device storage has
    // them, and move to the device storage at the next flush; while the device storage
    // cannot be saved, its keys are written to the first one as well.
    void attach(std::unique_ptr<SettingsStorage> storage, std::unique_ptr<SettingsStorage> deviceStorage,
                std::string devicePrefix);
    void detach();

    bool getBool(const std::string& key, bool defaultValue) const;
    int getInt(const std::string& key, int defaultValue) const;
    std::string getString(const std::string& key, const std::string& defaultValue) const;
    bool has(const std::string& key) const;
    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);
    void flush();
    void clear();  // memory only; tests use it

    struct Value {
        bool isBool = false;
        int number = 0;
        bool isText = false;
        std::string text;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value>;

    static std::string serialize(const Values& values);
    // The values of a whole text, nullopt for any other; what was skipped or repaired on
    // the way is added to `repairs` (when given).
    static std::optional<Values> parse(const std::string& text, std::vector<std::string>* repairs = nullptr);

    struct Reading {
        enum class Kind {
            Whole,     // every line is accounted for
            CutShort,  // the end is missing or wrong; `values` are the good lines
            Unusable,  // not a settings text, or mostly bad lines
            Newer,     // the header names a later format
        };
        Kind kind = Kind::Unusable;
        Values values;
        std::vector<std::string> notes;  // lines skipped or repaired
        std::string problem;             // what is wrong with the text as a whole
    };
    static Reading read(const std::string& text);
    const Values& values() const { return values_; }

private:
    struct Part {
        std::unique_ptr<SettingsStorage> storage;
        Values stored;             // what the storage held of this part when this copy last read or wrote it
        bool saveFailing = false;  // the last flush could not save
    };

    // The values a part's storage holds (set aside or kept as the reading asks); sets
    // `rewrite` when they should be saved back at once.
    Values load(size_t part, bool& rewrite);
    size_t partOf(const std::string& key) const;
    Values valuesOf(size_t part, const Values& values) const;
    Values valuesOf(size_t part) const { return valuesOf(part, values_); }
    // When a part's storage no longer holds what it did, lays this copy's changes to that
    // part since then over what it holds now.
    void takeOthersSaves(size_t part);

    Values values_;
    std::vector<Part> parts_;   // none, one, or two: the second keeps the keys with devicePrefix_
    std::string devicePrefix_;
};

// Settings kept in one file; save() writes a temporary file of its own beside it, syncs it
// and renames it over the file, so a crash leaves either the old or the new file, never a
// mixture, and two instances saving at once never spoil each other's file. load() reads
// only a regular file of at most a few MB and never blocks; anything else at the path is
// set aside. A file that exists but cannot be read is kept, and saves are refused for the
// rest of the run so that it survives.
class FileSettingsStorage : public SettingsStorage {
public:
    explicit FileSettingsStorage(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> load() override;
    bool save(const std::string& text) override;
    // Renames the file to "<path>.damaged" (then ".damaged.1", ".2", ...), never over an
    // older copy; only the newest few copies are kept.
    void setAside(const std::string& reason) override;
    // A second name for the file ("<path>.damaged", ...), once per file.
    bool keepCopyAside(const std::string& reason) override;
    // As a file that cannot be read: kept, and saves are refused for the rest of the run.
    void keepAsItIs(const std::string& reason) override { keepUnreadable(reason); }
    const std::string& path() const { return path_; }

private:
    void keepUnreadable(const std::string& reason);
    // Hard-links the file to a new "<path><suffix>[.N]" name (or finds the one it already
    // has); the copy's path, or "" (logged) when it cannot.
    std::string linkAside(const std::string& suffix);
    void removeStaleTemporaryFiles();

    std::string path_;
    bool keepingUnreadable_ = false;
    bool startChecked_ = false;  // left-over temporary files are removed at the first load
};

}  // namespace eng
