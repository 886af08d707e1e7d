// The child's data from outside input: arbitrary bytes as the answer history's file (or the
// file of answers a run left waiting beside it), or as the settings file the profiles are
// read from and then changed (the first byte chooses).
//   history: the file opens (used or set aside, never a crash), an answer given is always
//     kept and shown, a forgotten profile's answers are gone, and an answer a writable
//     history took is there after a reopen.
//   profiles: whatever the list holds, the game reads one to six children with distinct
//     numbers and clean names, one of them current; adding and deleting keeps that so, and
//     a deleted child's keys are gone.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <stdlib.h>

#include "base/Log.h"
#include "data/AnswerHistory.h"
#include "data/Profiles.h"
#include "storage/PersistentFiles.h"
#include "storage/Settings.h"

namespace {

namespace fs = std::filesystem;

const std::string& folder() {
    static const std::string made = [] {
        // In memory where the system has such a folder: SQLite's syncs cost nothing there.
        std::error_code ec;
        const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "tamu-fuzz-history-XXXXXX").string();
        if (!mkdtemp(pattern.data())) __builtin_trap();
        return pattern;
    }();
    return made;
}

void check(bool holds) {
    if (!holds) __builtin_trap();
}

AnswerRecord someAnswer(int profile) {
    AnswerRecord a;
    a.profile = profile;
    a.at = 1798000000;
    a.kind = "AddQuestion";
    a.given = "7";
    a.correct = true;
    return a;
}

// The bytes as the history's file, or as the file of answers a last run left waiting.
void historyFromBytes(const std::string& bytes, bool waiting) {
    for (const auto& entry : fs::directory_iterator(folder())) fs::remove_all(entry.path());
    const std::string path = folder() + "/history.db";
    std::ofstream(waiting ? path + ".waiting" : path, std::ios::binary) << bytes;
    bool writable = false;
    {
        auto h = AnswerHistory::open(path);
        check(h->record(someAnswer(1)));
        check(h->answerCount(1) >= 1);
        h->summaryByKind(1, 0);
        h->mostMissed(1, 0, 5);
        h->daysPlayed(1, 0, 0);
        h->exportCsv(1);
        if (h->forgetProfile(1)) check(h->answerCount(1) == 0);
        check(h->record(someAnswer(2)));
        h->flush();
        writable = !h->inMemory() && h->unwrittenAnswers() == 0;
    }
    if (writable) check(AnswerHistory::open(path)->answerCount(2) >= 1);
}

class TextStorage : public eng::SettingsStorage {
public:
    explicit TextStorage(std::string text) : text_(std::move(text)) {}
    std::optional<std::string> load() override { return text_; }
    bool save(const std::string& text) override {
        text_ = text;
        return true;
    }
    void setAside(const std::string&) override {}

private:
    std::string text_;
};

void checkProfiles() {
    const auto& profiles = g_profiles();
    check(!profiles.empty() && profiles.size() <= size_t(kMaxProfiles));
    std::set<int> ids;
    for (const Profile& p : profiles) {
        check(p.id >= 1 && p.id <= kMaxProfiles && ids.insert(p.id).second);
        check(g_cleanProfileName(p.name) == p.name);
        check(p.avatar >= 0 && p.avatar < kAvatarCount);
    }
    check(ids.count(g_currentProfile().id) == 1);
}

void profilesFromBytes(const std::string& bytes) {
    // The settings text first, then the changes: one byte each.
    const size_t split = bytes.find('\x01');
    eng::Settings& store = eng::Settings::instance();
    store.attach(std::make_unique<TextStorage>(bytes.substr(0, split)));
    g_readProfiles();
    checkProfiles();
    for (size_t i = split == std::string::npos ? bytes.size() : split + 1; i < bytes.size(); ++i) {
        const unsigned char op = static_cast<unsigned char>(bytes[i]);
        const int id = 1 + op % kMaxProfiles;
        if (op & 0x80) {
            if (g_deleteProfile(id))
                for (const auto& [key, value] : store.values()) check(key.rfind("p" + std::to_string(id) + ".", 0) != 0);
        } else if (op & 0x40) {
            g_selectProfile(id);
        } else {
            g_addProfile(bytes.substr(i, 20), op);
        }
        checkProfiles();
    }
    store.detach();
    store.clear();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        eng::setLogSink([](eng::LogLevel, const std::string&) {});
        eng::setPersistentFolder("");  // the profiles' history stays in memory
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) historyFromBytes(rest, data[0] % 4 == 2);
    else profilesFromBytes(rest);
    return 0;
}
