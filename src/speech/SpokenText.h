// What an utterance says, as text in the language of the voice ("What is eight plus
// thirteen?"), for the captions and the browser's screen reader, with about how long the
// voice takes to say it. The text of each clip is kept beside the clips
// (voice/<language>/texts.txt, "clip name<TAB>text" a line).
#pragma once
#include <string>

#include "speech/Utterance.h"

class SpeechRules;

std::string g_spokenText(const SpeechRules& rules, const Utterance& utterance);
// The seconds the clips of the utterance last, from their sizes (the clips are encoded at
// an average 24 kbit/s), with the gaps between them.
double g_spokenSeconds(const SpeechRules& rules, const Utterance& utterance);
// Forgets the texts read (a voice just downloaded brings its own).
void g_forgetSpokenTexts();
