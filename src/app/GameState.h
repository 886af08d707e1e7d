// The game's own state that outlives a screen, in one place: the progress in memory, the
// profiles and who is playing, the language with the coins and speech rules it brings, the
// speech's turns, the parental gate's rest, the answer history's open handle, the pacing of
// the advertisements and the first scene. Each folder keeps its part where the folders
// below it can reach it (g_userData, g_profiles(), g_answerHistory(), ...); this object is
// the one that knows them all, and its reset() puts every part back as before launch, so a
// test's case never meets another's child. The stored settings are the engine's
// (Engine::reset() forgets them).
#pragma once

class GameState {
public:
    static GameState& instance();
    void reset();
};

// GameState::instance().reset()
void resetGameState();
