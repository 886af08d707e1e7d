#include "data/FlushProgress.h"

#include "data/AnswerHistory.h"
#include "storage/Settings.h"

void g_flushProgress(bool settingsWritten) {
    // A run that wrote nothing leaves the progress file as it was (a game over).
    if (settingsWritten) eng::Settings::instance().flush();
    g_answerHistory().flush();
}
