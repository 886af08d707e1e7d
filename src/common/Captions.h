// Captions: what the voice says, shown as a line of white text on a dark strip at the
// bottom of the screen (below every answer), for as long as it is being said, when the
// child's switch in the parents' corner is on ("Captions_On", off by default). For a deaf
// child's parent reading along, or a hearing child learning to read. The strip is drawn
// over every screen (the director's overlay) and shows also while the voice is off.
#pragma once
#include <string>

#include "scene/Label.h"
#include "scene/Node.h"

bool g_captionsOn();
// Where the switch is kept: each child's profile has its own key for it.
void g_setCaptionSwitchKey(const std::string& key);

// The strip, installed once the director is set up (and again after an engine reset).
void g_installCaptions();

class CaptionStrip : public eng::Node {
public:
    static constexpr float kHeight = 120;  // from the bottom of the screen
    static constexpr float kMinSeconds = 1.5f;  // a short word stays long enough to read
    static constexpr float kAfterSeconds = 0.5f;

    CaptionStrip();
    void update(float dt) override;
    std::string className() const override { return "CaptionStrip"; }
    // What the strip shows now; empty while hidden.
    const std::string& shownText() const { return shown_; }

private:
    void show(const std::string& text, double seconds);
    unsigned seen_ = 0;
    float left_ = 0;
    std::string shown_;
    eng::Ptr<eng::Node> strip_;
    eng::Ptr<eng::Label> label_;
};
