// The rating prompt: asks the player to rate the app, over a dimmed screen. Rating
// opens the market page (and earns crossword points) and is remembered, so the prompt
// is not offered again; cancelling just closes it. It claims every touch while open.
#pragma once
#include "common/ModalDialogLayer.h"

class RatingPromptDialog : public ModalDialogLayer {
public:
    static eng::Ptr<RatingPromptDialog> create();
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "SimpleDlgLayer"; }
    bool init();

    void goodMark(eng::MenuItem* sender);
    void cancelBtn(eng::MenuItem* sender);

    void onEnter() override;
    void onExit() override;

private:
    void close();
};
