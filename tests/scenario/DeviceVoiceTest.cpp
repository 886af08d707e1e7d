// The device's own voice chosen in the parents' corner: a chapter is said by it in the
// very words of the clips the game would play (read back here from each voice's
// texts.txt), in the language's tag; where the device has no voice for the language the
// choice is not offered and the clips speak; a device that fails is left for the clips.
// With TAMU_PARENTS_SHOTS set to a folder, the corner with the choice is written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "audio/Audio.h"
#include "common/StringDictionary.h"
#include "data/LanguageChoice.h"
#include "data/Profiles.h"
#include "parents/ParentsCornerLayer.h"
#include "quiz/Curriculum.h"
#include "quiz/QuizScreen.h"
#include "speech/Speaker.h"
#include "storage/Settings.h"
#include "support/GameFixture.h"
#include "support/LogCapture.h"
#include "support/QuizTestSupport.h"
#include "support/ScriptedDeviceVoice.h"

namespace {

constexpr double kIntroSeconds = 3.15;

// "voice/fr/what_is.mp3" -> its text, read from the voice's own texts.txt.
std::map<std::string, std::string> clipTexts(const std::string& language) {
    std::map<std::string, std::string> texts;
    std::ifstream in(std::string(TAMU_SOURCE_ASSETS) + "/voice/" + language + "/texts.txt");
    for (std::string line; std::getline(in, line);)
        if (size_t tab = line.find('\t'); tab != std::string::npos)
            texts["voice/" + language + "/" + line.substr(0, tab) + ".mp3"] = line.substr(tab + 1);
    return texts;
}

// The words without their punctuation and spacing: what a listener hears either way.
std::string heardWords(const std::string& text) {
    static const char* const kMarks[] = {",", ".", "?", "!", ":", ";", " ", "\xEF\xBC\x8C", "\xE3\x80\x82",
                                         "\xEF\xBC\x9F", "\xEF\xBC\x81", "\xEF\xBC\x9A"};
    std::string words = text;
    for (const char* mark : kMarks)
        for (size_t at; (at = words.find(mark)) != std::string::npos;) words.erase(at, std::string(mark).size());
    for (char& c : words) c = char(std::tolower(static_cast<unsigned char>(c)));
    return words;
}

class DeviceVoice : public test::GameFixture {
protected:
    void playChapter(int grade, int chapter) {
        auto screen = QuizScreen::create(PlayChoice{grade, chapter});
        runScene(screen.get());
        advance(kIntroSeconds + 0.3);
        for (int i = 0; i < kQuestionsPerChapter; ++i) {
            AnswerButton* right = test::rightButton(screen.get());
            ASSERT_NE(right, nullptr) << "question " << i + 1;
            tap(right->position().x, right->position().y);
            advance(test::kNextQuestionSeconds);
        }
    }
    std::vector<eng::AudioRequest> speechRequests() const {
        std::vector<eng::AudioRequest> said;
        for (const eng::AudioRequest& r : eng::Audio::instance().requests())
            if (r.op == "speech") said.push_back(r);
        return said;
    }
    void openCorner() {
        runScene(ParentsCornerLayer::create().get());
        advance(0.5);
    }
    test::DeviceVoiceScript script;
};

class DeviceVoiceInEachLanguage : public DeviceVoice, public ::testing::WithParamInterface<std::string> {};

TEST_P(DeviceVoiceInEachLanguage, SaysAChapterInTheClipsOwnWords) {
    const std::string language = GetParam();
    launch();
    g_chooseLanguage(language);
    g_chooseDeviceVoice(true);
    script.languages = {"en", "es", "fr", "de", "pt", "zh"};
    test::ScopedDeviceVoice voice(script);
    eng::Audio::instance().clearRequests();
    playChapter(1, 2);  // sums: numbers, signs and prompts
    const std::map<std::string, std::string> texts = clipTexts(language);
    ASSERT_FALSE(texts.empty());
    const std::vector<eng::AudioRequest> said = speechRequests();
    ASSERT_GE(said.size(), size_t(4 + kQuestionsPerChapter));
    ASSERT_EQ(script.handed.size(), said.size()) << "everything the game said went to the device's voice";
    for (size_t i = 0; i < said.size(); ++i) {
        const eng::AudioRequest& r = said[i];
        std::string clipWords;
        for (const std::string& clip : r.clips) {
            if (clip.empty()) continue;
            auto it = texts.find(clip);
            ASSERT_NE(it, texts.end()) << clip << " has no text in texts.txt";
            clipWords += it->second + " ";
        }
        EXPECT_EQ(r.deviceText, script.handed[i].text);
        EXPECT_EQ(heardWords(script.handed[i].text), heardWords(clipWords)) << "handed: " << script.handed[i].text;
        EXPECT_EQ(script.handed[i].language, g_deviceVoiceLanguage(language));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DeviceVoiceInEachLanguage,
                         ::testing::Values("en", "es", "fr", "de", "pt", "zh"));

TEST_F(DeviceVoice, WithoutAVoiceForTheLanguageTheChoiceHidesAndTheClipsSpeak) {
    launch();
    g_chooseDeviceVoice(true);  // chosen once, in French
    script.languages = {"fr"};
    test::ScopedDeviceVoice voice(script);
    openCorner();
    EXPECT_EQ(findByTag(ParentsCornerLayer::kVoiceTag), nullptr) << "no English voice on this device";
    eng::Audio::instance().clearRequests();
    playChapter(1, 2);
    EXPECT_TRUE(script.handed.empty());
    for (const eng::AudioRequest& r : speechRequests()) EXPECT_TRUE(r.deviceText.empty()) << r.text;
    EXPECT_FALSE(speechRequests().empty());

    g_chooseLanguage("fr");
    openCorner();
    EXPECT_NE(findByTag(ParentsCornerLayer::kVoiceTag), nullptr) << "a French voice: the choice is offered";
}

TEST_F(DeviceVoice, TheCornerSwitchesWhoseVoiceSpeaksForTheDevice) {
    launch();
    for (const char* name : {"Ana", "Ben", "Chloé", "Dan", "Eva"}) ASSERT_TRUE(g_addProfile(name, 1));  // six rows
    script.languages = {"en"};
    test::ScopedDeviceVoice voice(script);
    openCorner();
    eng::Node* button = findByTag(ParentsCornerLayer::kVoiceTag);
    ASSERT_NE(button, nullptr);
    EXPECT_NE(findByText(g_getString("word_parents_voice_game")), nullptr) << "the game's voice by default";
    EXPECT_FALSE(g_deviceVoiceChosen());
    tapNode(button);
    advance(0.5);
    EXPECT_EQ(eng::Settings::instance().getString("device_voice", ""), "device") << "stored for the device";
    EXPECT_NE(findByText(g_getString("word_parents_voice_device")), nullptr);
    if (const char* folder = std::getenv("TAMU_PARENTS_SHOTS")) shot(std::string(folder) + "/corner_device_voice.png");
    EXPECT_EQ(g_profiles().size(), size_t(kMaxProfiles));
    tapNode(findByTag(ParentsCornerLayer::kVoiceTag));
    advance(0.5);
    EXPECT_EQ(eng::Settings::instance().getString("device_voice", ""), "game");
}

TEST_F(DeviceVoice, ADeviceThatFailsIsLeftForTheClipsMidChapter) {
    launch();
    g_chooseDeviceVoice(true);
    script.languages = {"en"};
    script.then = test::DeviceVoiceScript::Then::Fail;  // as the browser's synthesis-failed
    test::ScopedDeviceVoice voice(script);
    test::LogCapture log;
    eng::Audio::instance().clearRequests();
    playChapter(1, 2);
    EXPECT_EQ(script.handed.size(), 1u) << "only the first sentence was tried";
    const std::vector<eng::AudioRequest> said = speechRequests();
    ASSERT_GT(said.size(), 4u);
    for (size_t i = 1; i < said.size(); ++i) EXPECT_TRUE(said[i].deviceText.empty()) << said[i].text;
    EXPECT_TRUE(log.said(eng::LogLevel::Warning, {"device voice", "clips speak from now on"}));
    openCorner();
    EXPECT_EQ(findByTag(ParentsCornerLayer::kVoiceTag), nullptr) << "no longer offered";
}

TEST_F(DeviceVoice, AnUnknownStoredChoiceIsTheGamesVoice) {
    launch();
    eng::Settings::instance().setString("device_voice", "loud");
    test::LogCapture log;
    EXPECT_FALSE(g_deviceVoiceChosen());
    EXPECT_TRUE(log.said(eng::LogLevel::Error, {"device_voice", "loud"}));
}

}  // namespace
