#include "crossword/MapButton.h"

void MapButton::setDisplay(eng::Node* picture) {
    removeChildByTag(kDisplayTag);
    if (picture) addChild(picture, 0, kDisplayTag);
}
