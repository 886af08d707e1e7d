#include "common/ModalDialogLayer.h"

void ModalDialogLayer::setUpModalTouches(eng::Menu* dialogMenu) {
    menu = eng::Ptr<eng::Menu>(dialogMenu);
    if (menu) menu->setTouchEnabled(false);
    eng::TouchListener l;
    l.began = [this](const eng::Touch& t) { return onTouchBegan(t); };
    l.moved = [this](const eng::Touch& t) { onTouchMoved(t); };
    l.ended = [this](const eng::Touch& t) { onTouchEnded(t); };
    l.cancelled = [this](const eng::Touch& t) { onTouchCancelled(t); };
    setTouchListener(std::move(l));
    setFocusScope(true);  // the focus ring stays on the dialog's buttons
}

bool ModalDialogLayer::onTouchBegan(const eng::Touch& touch) {
    bMenuTouched = menu && menu->handleTouchBegan(touch);
    return true;
}

void ModalDialogLayer::onTouchMoved(const eng::Touch& touch) {
    if (bMenuTouched) menu->handleTouchMoved(touch);
}

void ModalDialogLayer::onTouchEnded(const eng::Touch& touch) {
    if (!bMenuTouched) return;
    bMenuTouched = false;
    eng::Ptr<eng::Menu> keep = menu;  // the button may close the dialog
    keep->handleTouchEnded(touch);
}

void ModalDialogLayer::onTouchCancelled(const eng::Touch& touch) {
    if (!bMenuTouched) return;
    bMenuTouched = false;
    menu->handleTouchCancelled(touch);
}
