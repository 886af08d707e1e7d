// The child's switch setting handed to the engine's focus ring (eng::Focus), and the words
// the parents' corner shows for it.
#pragma once
#include <string>

#include "data/Profiles.h"

// Makes the engine step and press as the profile's switches say.
void g_applySwitchPlay(const ProfileSwitches& switches);
// The setting after `switches` in the order the parents' corner offers them: off, one
// switch at each step time, two switches, then off again.
ProfileSwitches g_nextSwitchPlay(ProfileSwitches switches);
// A step time as the language writes it: "1.5" or "1,5", "2".
std::string g_stepSecondsText(int ms, char decimalMark);
