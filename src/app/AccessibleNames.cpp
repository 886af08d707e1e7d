#include "app/AccessibleNames.h"

#include <cctype>

#include "common/StringDictionary.h"
#include "crossword/BoardCell.h"
#include "crossword/EquationLine.h"
#include "crossword/MapButton.h"
#include "quiz/AnswerButton.h"
#include "quiz/NumberPad.h"
#include "quiz/TapToCount.h"
#include "quiz/Question.h"
#include "speech/SpeechRules.h"
#include "speech/SpokenText.h"
#include "ui/AccessibleScreen.h"
#include "scene/Label.h"
#include "ui/Menu.h"
#include "ui/TableView.h"

namespace {

// Picture buttons, by the first characters of their picture's name.
struct PictureName {
    const char* picturePrefix;
    const char* key;
};
constexpr PictureName kPictureNames[] = {
    {"music_on_", "a11y_music_on"},     {"music_off_", "a11y_music_off"},
    {"voice_on_", "a11y_voice_on"},     {"voice_off_", "a11y_voice_off"},
    {"say_again_", "a11y_say_again"},   {"parents_btn", "word_parents_title"},
    {"userLine", "word_agreement_title"}, {"mark_btn", "word_rate"},
    {"dlgmark_btn", "word_rate"},       {"next_btn", "word_next"},
    {"up1", "a11y_back"},           {"know", "word_gate_ok"},  // the agreement's close button
    {"kora/remain", "a11y_back"},   {"kora/btn_renew", "word_again"},
    {"kora/btn_tip", "a11y_tip"},   {"dlgup", "a11y_home"},
    {"dlgshare_btn", "a11y_share"},
};

// An empty blank of the crossword, named by its equation ("Empty box: 3 + ? = 7"; another
// empty blank of the line reads "_").
std::string blankName(const BoardCell& cell) {
    std::string equation;
    if (!cell.linesThrough.empty())
        for (const BoardCell* box : cell.linesThrough.front()->boxes) {
            std::string token = box == &cell ? "?" : *box->shownToken() ? Tile::displayTextOf(box->shownToken()) : "_";
            equation += (equation.empty() ? "" : " ") + token;
        }
    std::string name = g_getString("a11y_blank");
    if (size_t at = name.find("{}"); at != std::string::npos) name.replace(at, 2, equation.empty() ? "?" : equation);
    return name;
}

std::optional<std::string> nameOf(const eng::Node& node) {
    if (auto* option = dynamic_cast<const AnswerButton*>(&node)) {
        if (!option->question) return std::nullopt;  // its question has gone
        for (auto& child : option->children())
            if (auto* label = dynamic_cast<const eng::Label*>(child.get())) return label->string();
        std::string name = g_getString("a11y_answer");
        if (size_t at = name.find("{}"); at != std::string::npos) name.replace(at, 2, std::to_string(option->optionIndex + 1));
        return name;
    }
    if (dynamic_cast<const MapButton*>(&node)) {
        // A level of the map: an open one shows its number, a locked one is not offered.
        std::string number = eng::firstTextIn(node);
        if (number.empty()) return std::nullopt;
        return g_getString("word_level") + " " + number;
    }
    if (auto* cell = dynamic_cast<const BoardCell*>(&node); cell && cell->isBlank && !*cell->shownToken())
        return blankName(*cell);
    if (auto* spot = dynamic_cast<const CountSpot*>(&node))
        return spot->number > 0 ? std::to_string(spot->number) : g_getString("a11y_count");
    if (auto* key = dynamic_cast<const PadKey*>(&node)) {
        if (!key->pad || !key->pad->question) return std::nullopt;
        if (key->role == PadKey::Role::Digit) return std::to_string(key->digit);
        return g_getString(key->role == PadKey::Role::Ok ? "a11y_pad_ok" : "a11y_pad_erase");
    }
    if (dynamic_cast<const eng::TableViewCell*>(&node)) {
        // A chapter or level row; a locked one (its greyed background) is not offered.
        for (auto& child : node.children())
            if (child->dumpFrame() == "item_bg_dis.png") return std::nullopt;
        return eng::firstTextIn(node);
    }
    auto* item = dynamic_cast<const eng::MenuItem*>(&node);
    if (!item || !item->isEnabled()) return std::nullopt;
    std::string picture = node.dumpFrame();
    // A child's animal ("avatar3.png"), named as it says itself when held: "The bear".
    if (picture.rfind("avatar", 0) == 0 && picture.size() > 6 && std::isdigit(static_cast<unsigned char>(picture[6])))
        return g_spokenText(g_speechRules(), Utterance().phrase("say_avatar_" + picture.substr(6, 1)));
    for (const PictureName& p : kPictureNames)
        if (picture.rfind(p.picturePrefix, 0) == 0) return g_getString(p.key);
    return std::nullopt;  // named by its label, or not offered when it has none
}

const Question* shownQuestion(const eng::Node& node) {
    if (!node.isVisible()) return nullptr;
    if (auto* option = dynamic_cast<const AnswerButton*>(&node)) return option->question;
    if (auto* pad = dynamic_cast<const NumberPad*>(&node)) return pad->question;
    for (auto& child : node.children())
        if (const Question* q = shownQuestion(*child)) return q;
    return nullptr;
}

std::string headingOf(eng::Node& scene) {
    const Question* question = shownQuestion(scene);
    return question ? g_spokenText(g_speechRules(), question->spoken()) : std::string();
}

}  // namespace

void g_installAccessibleNames() { eng::setAccessibleNaming({nameOf, headingOf}); }
