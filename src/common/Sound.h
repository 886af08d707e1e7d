// The one sound switch and the two ways the game starts sound. The switch is not stored:
// each launch starts with sound on; the title screen's music button flips it.
#pragma once
#include <string>

extern bool g_soundOn;        // false: neither music nor effects are started
extern std::string g_musicPlaying;   // the background music requested last

// Plays the effect file once (pitch 1, centre, full gain) when the switch is on.
void g_playSound(const char* name);

// Starts `name` as looping background music. A repeated request for the menu music
// "bg.mp3" keeps it playing; any other request restarts. The name is remembered even
// with the switch off.
void g_playBgMusic(const char* name);
