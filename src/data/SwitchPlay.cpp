#include "data/SwitchPlay.h"

#include <algorithm>
#include <iterator>

#include "scene/Director.h"

void g_applySwitchPlay(const ProfileSwitches& s) {
    const eng::SwitchAccess mode = s.switchPlay == SwitchPlay::OneSwitch     ? eng::SwitchAccess::OneSwitch
                                   : s.switchPlay == SwitchPlay::TwoSwitches ? eng::SwitchAccess::TwoSwitches
                                                                             : eng::SwitchAccess::Off;
    eng::Director::instance().focus().setSwitchAccess(mode, static_cast<float>(s.switchStepMs) / 1000.0f);
}

ProfileSwitches g_nextSwitchPlay(ProfileSwitches s) {
    const int* first = std::begin(kSwitchStepChoices);
    const int* last = std::end(kSwitchStepChoices) - 1;
    switch (s.switchPlay) {
        case SwitchPlay::Off:
            s.switchPlay = SwitchPlay::OneSwitch;
            s.switchStepMs = *first;
            break;
        case SwitchPlay::OneSwitch: {
            const int* at = std::find(first, last + 1, s.switchStepMs);
            if (at >= last) s.switchPlay = SwitchPlay::TwoSwitches;
            else s.switchStepMs = *(at + 1);
            break;
        }
        case SwitchPlay::TwoSwitches: s.switchPlay = SwitchPlay::Off; break;
    }
    return s;
}

std::string g_stepSecondsText(int ms, char decimalMark) {
    std::string text = std::to_string(ms / 1000);
    if (int tenths = (ms % 1000) / 100; tenths != 0) text += decimalMark + std::to_string(tenths);
    return text;
}
