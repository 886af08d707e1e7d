// The profile the game plays as: its progress in g_userData and its switches applied to
// the sound and the voice.
#pragma once

// At launch: reads the profile list and the progress of the profile played last.
void g_startProfileSession();
// Plays as profile `id` from now on. False when there is no such profile.
bool g_useProfile(int id);
// Applies the current profile's sound and voice switches.
void g_applyProfileSwitches();
