#include "crossword/KORA_FINISH_DLG_PARA.h"

namespace {

int accuracyPoints(float a) {
    if (a == 100.0f) return 3;
    if (a >= 90.0f && a < 100.0f) return 2;
    if (a > 80.0f && a < 90.0f) return 1;
    return 0;
}

// Seconds a level of this size should take: ten a blank at first, more on later maps.
int timeAllowance(int level, int blanks) {
    int perBlank = level <= 50 ? 10 : level <= 150 ? 20 : level <= 200 ? 30 : 10;
    return blanks * perBlank;
}

}  // namespace

KoraFinishScore g_koraFinishScore(const KORA_FINISH_DLG_PARA& para) {
    KoraFinishScore out;
    // No placement at all (a board without blanks) counts as nothing to measure.
    out.accuracy = para.fillCount > 0 ? float(para.tianKongCount) / float(para.fillCount) * 100.0f : 0.0f;
    int allowance = timeAllowance(para.level, para.tianKongCount);
    int speed = para.passSeconds < allowance / 2 ? 2 : para.passSeconds < allowance ? 1 : 0;
    out.score = accuracyPoints(out.accuracy) + speed;
    out.starNum = out.score == 0 ? 0 : out.score <= 2 ? 1 : out.score <= 4 ? 2 : 3;
    return out;
}
