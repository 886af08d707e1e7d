#include "common/Captions.h"

#include <algorithm>

#include "scene/Director.h"
#include "scene/Layer.h"
#include "storage/Settings.h"
#include "ui/AccessibleScreen.h"

namespace {
std::string& captionKey() {
    static std::string key = "Captions_On";
    return key;
}
constexpr float kTextSize = 34;
}  // namespace

bool g_captionsOn() { return eng::Settings::instance().getBool(captionKey(), false); }

void g_setCaptionSwitchKey(const std::string& key) { captionKey() = key; }

void g_installCaptions() { eng::Director::instance().setOverlay(eng::make<CaptionStrip>()); }

CaptionStrip::CaptionStrip() {
    const float width = eng::Director::instance().designSize().width;
    // Near-black under white text: 15:1 or more whatever the screen shows behind it.
    strip_ = eng::ColorLayer::create(eng::Color4{16, 16, 24, 235}, width, kHeight);
    addChild(strip_, 0);
    label_ = eng::Label::create("", "Arial", kTextSize, eng::Size(width - 40, kHeight - 12), eng::TextAlign::Center,
                                eng::VerticalAlign::Center);
    label_->setColor(eng::colors::white);
    label_->setPosition(width / 2, kHeight / 2);
    addChild(label_, 1);
    setVisible(false);
    seen_ = eng::lastAnnouncement().serial;
}

void CaptionStrip::show(const std::string& text, double seconds) {
    shown_ = text;
    label_->setString(text);
    left_ = std::max(float(seconds), kMinSeconds) + kAfterSeconds;
    setVisible(true);
}

void CaptionStrip::update(float dt) {
    const eng::Announcement& said = eng::lastAnnouncement();
    if (said.serial != seen_) {
        seen_ = said.serial;
        if (g_captionsOn() && !said.text.empty()) show(said.text, said.seconds);
    }
    if (!isVisible()) return;
    left_ -= dt;
    if (left_ <= 0 || !g_captionsOn()) {
        setVisible(false);
        shown_.clear();
    }
}
