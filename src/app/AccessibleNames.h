// Names the game's buttons for a screen reader (eng::AccessibleScreen): answers by what
// they show, picture buttons by what they do, and a question screen's heading by what
// the voice says for the question.
#pragma once

void g_installAccessibleNames();
