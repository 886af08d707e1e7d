#include "crossword/LsTouch.h"

void LsTouch::setDisplay(eng::Node* picture) {
    removeChildByTag(kDisplayTag);
    if (picture) addChild(picture, 0, kDisplayTag);
}
