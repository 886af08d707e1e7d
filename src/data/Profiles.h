// The children who play on this device: up to six profiles, each with a name, an animal
// avatar, its own progress and its own switches (sound, voice, calm mode, captions, less
// motion).
//
// Every progress key keeps its meaning per profile. Profile 1 reads and writes the keys
// as they always were, so the progress file of a version without profiles is simply the
// first profile's; profiles 2 to 6 keep the same keys behind the prefix "p<id>.". The
// profile list itself is stored under "profile_<id>_..." keys (a missing list means one
// profile, number 1, as after an update).
#pragma once
#include <optional>
#include <string>
#include <vector>

constexpr int kMaxProfiles = 6;
constexpr int kAvatarCount = 8;  // avatar pictures "avatar0.png" ... "avatar7.png"
constexpr int kMaxProfileNameLength = 16;  // characters (UTF-8 code points)

struct Profile {
    int id = 1;  // 1 .. kMaxProfiles, never reused while the profile or its answers exist
    std::string name;
    int avatar = 0;
};

// How a child who plays with switches steps through the buttons (eng::SwitchAccess):
// none, one switch with the focus stepping by itself, or two switches.
enum class SwitchPlay { Off = 0, OneSwitch = 1, TwoSwitches = 2 };
// The steps a parent can choose for one switch, in milliseconds.
constexpr int kSwitchStepChoices[] = {1500, 2000, 3000, 5000};
constexpr int kDefaultSwitchStepMs = 2000;

// A profile's switches, kept under its own keys ("Sound_On", "Voice_On", "Calm_Mode",
// "Voice_Slow", "Switch_Access", "Switch_Step_Ms", "Captions_On", "Less_Motion").
struct ProfileSwitches {
    bool sound = true;
    bool voice = true;
    // No clock, no time penalty, no game over (see ResultRules.h). A new child starts in
    // calm mode; a stored child without the key plays timed, as before there was a choice.
    bool calm = false;
    bool slowVoice = false;  // the voice leaves longer silences between words (Speaker.h)
    SwitchPlay switchPlay = SwitchPlay::Off;
    int switchStepMs = kDefaultSwitchStepMs;  // one switch: the focus steps this often
    bool captions = false;    // what the voice says, written at the bottom (common/Captions.h)
    bool lessMotion = false;  // no snow, nothing slides (common/Motion.h)
};

// Reads the profile list and makes the profile played last the current one (at launch,
// before the progress is read).
void g_readProfiles();
// No profile read and profile 1 current, as before launch.
void g_forgetProfiles();
// The profiles, by id.
const std::vector<Profile>& g_profiles();
const Profile& g_currentProfile();
// Makes the profile current and reads its progress into g_userData. False (and nothing
// changes) when there is no such profile.
bool g_selectProfile(int id);

// The stored progress of profile `id`, read without changing the current profile or
// g_userData (the parents' report shows any child's stars).
struct UserData;
UserData g_progressOf(int id);

// Adds a profile with the lowest free id whose answers the history no longer holds;
// nullopt when no id is free. The name is trimmed and
// cut to kMaxProfileNameLength; an empty name is allowed (the avatar alone shows it).
std::optional<int> g_addProfile(const std::string& name, int avatar);
bool g_renameProfile(int id, const std::string& name);
bool g_setProfileAvatar(int id, int avatar);
ProfileSwitches g_profileSwitches(int id);
bool g_setProfileSwitches(int id, const ProfileSwitches& switches);
// The current profile's calm mode.
bool g_calmMode();
// Deletes a profile, every progress key it had and its answers in the history (at once,
// or as soon as the history can be written: its id is not reused before). The last
// profile cannot be deleted. Deleting the current profile makes the first remaining one
// current.
bool g_deleteProfile(int id);

// The settings keys of the switches, for the code that flips them on the title.
extern const char* const kSoundSwitchKey;
extern const char* const kVoiceSwitchKey;
extern const char* const kCalmSwitchKey;
extern const char* const kSlowVoiceKey;
extern const char* const kCaptionsSwitchKey;
extern const char* const kMotionSwitchKey;

// The settings key under which the current profile keeps `key`.
std::string g_profileKey(const std::string& key);
std::string g_profileKeyFor(int id, const std::string& key);

// A name as it is stored: blanks trimmed, control characters dropped, at most
// kMaxProfileNameLength code points, never a broken UTF-8 sequence.
std::string g_cleanProfileName(const std::string& name);
