// Grade selection: three big buttons, the equation crossword and the two quiz grades,
// each with its progress figure, and a back button to the title screen.
#pragma once
#include <vector>

#include "scene/Layer.h"
#include "ui/Menu.h"

class GradeSelectLayer : public eng::Layer {
public:
    static eng::Ptr<GradeSelectLayer> create();
    // The driver's dump and the tests' scripts know the class by this name.
    std::string className() const override { return "SelectPassLayer"; }
    bool init();

    // index 0: the crossword; 1, 2: the grades.
    void addGradeState(int index, bool enabled);
    void handleSel(eng::MenuItem* sender);
    void onBackKey();
    void returnUpLevel(eng::MenuItem* sender);
    void keyBackClickedProcess(eng::KeyCode key);

    static constexpr int kFirstButtonTag = 1001;

private:
    std::vector<eng::Ptr<eng::MenuItem>> buttons_;
};
