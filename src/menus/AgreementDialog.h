// The user agreement: the agreement text in a scrolling label over a panel, with one
// button that closes it. Modal while open.
#pragma once
#include <string>

#include "common/ModalDialogLayer.h"

class AgreementDialog : public ModalDialogLayer {
public:
    static eng::Ptr<AgreementDialog> create(const std::string& text);
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "UserLineDlgLayer"; }
    explicit AgreementDialog(std::string text) : paraText(std::move(text)) {}
    bool init();

    void onExit() override;
    void continueGame(eng::MenuItem* sender);

private:
    std::string paraText;  // kept, not shown
};
