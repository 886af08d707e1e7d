#include "data/Profiles.h"

#include <algorithm>

#include "base/Log.h"
#include "data/AnswerHistory.h"
#include "data/UserData.h"
#include "storage/Settings.h"

// Per-profile switches, kept like every other per-profile key.
const char* const kSoundSwitchKey = "Sound_On";
const char* const kVoiceSwitchKey = "Voice_On";
const char* const kCalmSwitchKey = "Calm_Mode";
const char* const kSlowVoiceKey = "Voice_Slow";
const char* const kCaptionsSwitchKey = "Captions_On";
const char* const kMotionSwitchKey = "Less_Motion";

namespace {

std::vector<Profile> g_profileList;
int g_currentId = 1;

eng::Settings& store() { return eng::Settings::instance(); }
}  // namespace

void g_forgetProfiles() {
    g_profileList.clear();
    g_currentId = 1;
}

namespace {

std::string listKey(int id, const char* what) { return "profile_" + std::to_string(id) + "_" + what; }
constexpr const char* kCurrentKey = "profile_current";
// Kept from a profile's deletion until the answer history no longer holds its answers
// (the history may be locked or on a full disk when the profile goes): while it is there
// the profile's number is not given to a new child.
constexpr const char* kForgettingKey = "forgetting";

// Forgets the answers the history holds under the number; true when none is left. A
// deletion's mark goes with them.
bool answersForgotten(int id) {
    if (!g_answerHistory().forgetProfile(id)) return false;
    if (store().getBool(listKey(id, kForgettingKey), false)) store().remove(listKey(id, kForgettingKey));
    return true;
}

// Whether the number can go to a new child. Answers left under it are forgotten first:
// a deletion's the history could not take yet (the number waits until they are gone), or
// ones an older version kept when it forgot only the progress (the history forgets them
// before it writes the new child's, even when that must wait for the file).
bool numberFree(int id) {
    const bool deletionPending = store().getBool(listKey(id, kForgettingKey), false);
    return answersForgotten(id) || !deletionPending;
}

constexpr const char* kSwitchPlayKey = "Switch_Access";
constexpr const char* kSwitchStepKey = "Switch_Step_Ms";

// A stored switch setting that is not one the parents' corner offers plays without
// switches (or at the usual step): the child can still tap, and a parent can set it again.
SwitchPlay storedSwitchPlay(int value) {
    if (value >= 0 && value <= 2) return static_cast<SwitchPlay>(value);
    eng::logWarning("switch access: stored value " + std::to_string(value) + " is not 0, 1 or 2; off");
    return SwitchPlay::Off;
}
int storedSwitchStep(int ms) {
    for (int choice : kSwitchStepChoices)
        if (ms == choice) return ms;
    eng::logWarning("switch access: stored step " + std::to_string(ms) + " ms is not offered; " +
                    std::to_string(kDefaultSwitchStepMs) + " ms");
    return kDefaultSwitchStepMs;
}

// Profile 1 exists unless it was deleted: a file without a profile list is one child's.
bool storedExists(int id) { return store().getBool(listKey(id, "exists"), id == 1); }

Profile readProfile(int id) {
    Profile p;
    p.id = id;
    p.name = g_cleanProfileName(store().getString(listKey(id, "name"), ""));
    // Without a stored avatar the id picks one, so new children look different: profile 3 gets (3
    // - 1) % 8 = 2. A stored 12 is pulled back to 7.
    p.avatar = std::clamp(store().getInt(listKey(id, "avatar"), (id - 1) % kAvatarCount), 0, kAvatarCount - 1);
    return p;
}

void writeProfile(const Profile& p) {
    // Needed for every id but 1, because storedExists takes a missing flag as "no such profile"
    // for the others.
    store().setBool(listKey(p.id, "exists"), true);
    store().setString(listKey(p.id, "name"), p.name);
    store().setInt(listKey(p.id, "avatar"), p.avatar);
}

// The pointer leads into g_profileList, so it is good only until a profile is added or erased or
// the list is read again.
Profile* findProfile(int id) {
    for (Profile& p : g_profileList)
        if (p.id == id) return &p;
    return nullptr;
}

// The prefix of a per-profile key, or 0 for the first profile's bare keys. Keys of the
// profile list ("profile_...") and of the device ("device_...") belong to no profile.
int ownerOf(const std::string& key) {
    // -1 equals no profile id, so deleting profile 1, which owns the bare keys, leaves the
    // device's keys and the other children's list entries alone.
    if (key.rfind("profile_", 0) == 0 || key.rfind("device_", 0) == 0) return -1;
    // "p3.Sound_On" belongs to 3, while a bare "Sound_On" falls through to profile 1.
    if (key.size() > 3 && key[0] == 'p' && key[1] >= '2' && key[1] <= '9' && key[2] == '.') return key[1] - '0';
    return 1;
}

void readCurrentProgress() {
    g_setDefaultUserData();
    g_readUserData();
    g_readCrosswordProgress();
}

}  // namespace

std::string g_profileKeyFor(int id, const std::string& key) {
    return id <= 1 ? key : "p" + std::to_string(id) + "." + key;
}

std::string g_profileKey(const std::string& key) { return g_profileKeyFor(g_currentId, key); }

std::string g_cleanProfileName(const std::string& name) {
    std::string out;
    int codePoints = 0;
    for (size_t i = 0; i < name.size() && codePoints < kMaxProfileNameLength;) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        // The top bits of the lead byte give the length of the sequence: 0xC3 >> 5 is 6, so two
        // bytes. A continuation byte such as 0xA9 fits no case and gives 0.
        size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // The length is checked against the end of the name before the loop below looks at the
        // following bytes, so a sequence cut short is never read past the end.
        bool whole = length > 0 && i + length <= name.size();
        for (size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(name[i + k]) >> 6) == 0x2;
        if (!whole) {  // a stray byte: dropped
            // Skips one byte, not the announced length, so a good character right after a damaged
            // one is kept.
            ++i;
            continue;
        }
        // Control characters are passed over without counting towards the length limit.
        if (length > 1 || (c >= 0x20 && c != 0x7f)) {
            out.append(name, i, length);
            ++codePoints;
        }
        i += length;
    }
    size_t first = out.find_first_not_of(' ');
    // A name of blanks alone becomes empty; blanks between words stay.
    if (first == std::string::npos) return {};
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

void g_readProfiles() {
    g_profileList.clear();
    // A store with nothing in it is a first start: its first child is made here, in calm
    // mode like every new child. A store with keys but no profile list is one child's
    // progress from before profiles, which keeps the mode it had (timed without the key).
    if (store().values().empty()) {
        eng::logInfo("first start: the first child plays in calm mode");
        writeProfile(readProfile(1));
        store().setBool(kCalmSwitchKey, true);  // written with the first thing saved
    }
    for (int id = 1; id <= kMaxProfiles; ++id)
        if (storedExists(id)) g_profileList.push_back(readProfile(id));
    if (g_profileList.empty()) {
        eng::logWarning("no profile was stored; starting with one");
        g_profileList.push_back(readProfile(1));
        writeProfile(g_profileList.back());
    }
    int current = store().getInt(kCurrentKey, 1);
    g_currentId = findProfile(current) ? current : g_profileList.front().id;
    // Deletions the history could not take last time: try again now.
    bool forgotten = false;
    for (int id = 1; id <= kMaxProfiles; ++id)
        if (!findProfile(id) && store().getBool(listKey(id, kForgettingKey), false)) forgotten |= answersForgotten(id);
    if (forgotten) store().flush();
}

const std::vector<Profile>& g_profiles() { return g_profileList; }

const Profile& g_currentProfile() {
    // Lets a caller ask before g_readProfiles has run; the list is never empty after it, so
    // front() below is valid.
    if (g_profileList.empty()) g_readProfiles();
    const Profile* p = findProfile(g_currentId);
    return p ? *p : g_profileList.front();
}

// The readers know only g_userData and the current id, so both are lent to the other profile and
// put back afterwards. Nothing is written to the store. The id is not checked: one with no stored
// keys gives the starting values.
UserData g_progressOf(int id) {
    UserData kept = g_userData;
    const int keptId = g_currentId;
    g_currentId = id;
    readCurrentProgress();
    UserData theirs = std::move(g_userData);
    g_currentId = keptId;
    g_userData = std::move(kept);
    return theirs;
}

bool g_selectProfile(int id) {
    if (!findProfile(id)) {
        eng::logWarning("there is no profile " + std::to_string(id) + " to play with");
        return false;
    }
    g_currentId = id;
    store().setInt(kCurrentKey, id);
    readCurrentProgress();
    store().flush();
    return true;
}

std::optional<int> g_addProfile(const std::string& name, int avatar) {
    for (int id = 1; id <= kMaxProfiles; ++id) {
        if (findProfile(id) || !numberFree(id)) continue;
        Profile p;
        p.id = id;
        p.name = g_cleanProfileName(name);
        p.avatar = std::clamp(avatar, 0, kAvatarCount - 1);
        writeProfile(p);
        // A new child starts gently; the parents' corner switches to the timed game.
        store().setBool(g_profileKeyFor(id, kCalmSwitchKey), true);
        g_profileList.push_back(p);
        std::sort(g_profileList.begin(), g_profileList.end(),
                  [](const Profile& a, const Profile& b) { return a.id < b.id; });
        store().flush();
        return id;
    }
    return std::nullopt;
}

bool g_renameProfile(int id, const std::string& name) {
    Profile* p = findProfile(id);
    if (!p) return false;
    p->name = g_cleanProfileName(name);
    writeProfile(*p);
    store().flush();
    return true;
}

bool g_setProfileAvatar(int id, int avatar) {
    Profile* p = findProfile(id);
    // An avatar out of range is refused here, whereas g_addProfile clamps it.
    if (!p || avatar < 0 || avatar >= kAvatarCount) return false;
    p->avatar = avatar;
    writeProfile(*p);
    store().flush();
    return true;
}

ProfileSwitches g_profileSwitches(int id) {
    ProfileSwitches s;
    s.sound = store().getBool(g_profileKeyFor(id, kSoundSwitchKey), true);
    s.voice = store().getBool(g_profileKeyFor(id, kVoiceSwitchKey), true);
    s.calm = store().getBool(g_profileKeyFor(id, kCalmSwitchKey), false);
    s.slowVoice = store().getBool(g_profileKeyFor(id, kSlowVoiceKey), false);
    s.switchPlay = storedSwitchPlay(store().getInt(g_profileKeyFor(id, kSwitchPlayKey), 0));
    s.switchStepMs = storedSwitchStep(store().getInt(g_profileKeyFor(id, kSwitchStepKey), kDefaultSwitchStepMs));
    s.captions = store().getBool(g_profileKeyFor(id, kCaptionsSwitchKey), false);
    s.lessMotion = store().getBool(g_profileKeyFor(id, kMotionSwitchKey), false);
    return s;
}

bool g_setProfileSwitches(int id, const ProfileSwitches& s) {
    if (!findProfile(id)) return false;
    store().setBool(g_profileKeyFor(id, kSoundSwitchKey), s.sound);
    store().setBool(g_profileKeyFor(id, kVoiceSwitchKey), s.voice);
    store().setBool(g_profileKeyFor(id, kCalmSwitchKey), s.calm);
    store().setBool(g_profileKeyFor(id, kSlowVoiceKey), s.slowVoice);
    store().setInt(g_profileKeyFor(id, kSwitchPlayKey), static_cast<int>(s.switchPlay));
    store().setInt(g_profileKeyFor(id, kSwitchStepKey), storedSwitchStep(s.switchStepMs));
    store().setBool(g_profileKeyFor(id, kCaptionsSwitchKey), s.captions);
    store().setBool(g_profileKeyFor(id, kMotionSwitchKey), s.lessMotion);
    store().flush();
    return true;
}

bool g_calmMode() { return g_profileSwitches(g_currentId).calm; }

bool g_deleteProfile(int id) {
    if (!findProfile(id) || g_profileList.size() <= 1) return false;
    std::vector<std::string> keys;
    for (const auto& [key, value] : store().values())
        if (ownerOf(key) == id || key.rfind(listKey(id, ""), 0) == 0) keys.push_back(key);
    for (const std::string& key : keys) store().remove(key);
    // Profile 1's list entry is implied when absent: say it is gone.
    if (id == 1) store().setBool(listKey(1, "exists"), false);
    store().setBool(listKey(id, kForgettingKey), true);
    g_profileList.erase(std::remove_if(g_profileList.begin(), g_profileList.end(),
                                       [id](const Profile& p) { return p.id == id; }),
                        g_profileList.end());
    if (g_currentId == id) {
        g_currentId = g_profileList.front().id;
        store().setInt(kCurrentKey, g_currentId);
        readCurrentProgress();
    }
    // The profile is gone from the store before its answers go from the history, so a
    // program killed in between finds the mark and forgets them at the next start.
    store().flush();
    if (answersForgotten(id)) store().flush();
    return true;
}
