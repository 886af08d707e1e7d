// A number pad a child writes an answer on: the digits 0 to 9, a key that rubs out the last
// digit and an OK key, two rows of six big keys where a question's answer buttons stand,
// and a white box above them showing the number written so far. Each digit typed says the
// number aloud. OK hands the number to the question (Question::checkWritten), which asks
// the session as it does for a tapped answer; a wrong number shakes the box and is rubbed
// out, so the child writes again.
//
// The keyboard reaches it too: while the pad is on the screen and no dialog covers it, the
// digits type (they no longer pick answers 1 to 4), Backspace rubs out and Enter is OK
// (unless the focus ring is shown: then Enter presses the key it is on, as everywhere).
// The keys take the focus ring like answer buttons and are buttons to a screen reader.
#pragma once
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "scene/Label.h"
#include "scene/Sprite.h"

class Question;
class NumberPad;

class PadKey : public eng::Sprite {
public:
    enum class Role { Digit, Erase, Ok };
    PadKey(NumberPad* pad, Role role, int digit);
    // The dump and the scripts know the keys by this name; a digit key carries its digit
    // as a label, the others none (their pictures say what they do).
    std::string className() const override { return "PadKey"; }
    // Shows the key pressed for a moment.
    void flash();

    Role role;
    int digit;         // the digit a digit key types (-1 for the others)
    NumberPad* pad;    // not owned; cleared when the pad goes

private:
    bool onTouchBegan(const eng::Touch& touch);
};

class NumberPad : public eng::Node {
public:
    // A pad for `question`; the box showing the number stands at `displayCentre` (in the
    // option container, which is the screen once it rests). Numbers longer than
    // `maxDigits` are not written.
    static eng::Ptr<NumberPad> create(Question* question, eng::Vec2 displayCentre, int maxDigits);
    NumberPad(Question* question, eng::Vec2 displayCentre, int maxDigits);
    ~NumberPad() override;
    std::string className() const override { return "NumberPad"; }

    // What a key does, whether a finger, the focus ring or the keyboard pressed it.
    void typeDigit(int digit);
    void erase();
    void confirm();

    // The number written so far, as the child sees it ("" before a digit is typed).
    const std::string& written() const { return written_; }
    int writtenValue() const;

    // The question judged the number: right turns the box green; wrong shakes it and
    // rubs the number out (in calm mode and out of it: the mistake mark is the screen's).
    void showRight();
    void showWrong();

    const std::vector<eng::Ptr<PadKey>>& keys() const { return keys_; }
    // The key that types `digit`, or the erase or OK key (null for a digit out of range).
    PadKey* digitKey(int digit) const;
    PadKey* eraseKey() const;
    PadKey* okKey() const;

    // Where a key of the two rows stands: index 0 ... 5 the top row (1 to 5, erase), 6 ...
    // 11 the bottom row (6 to 9, 0, OK).
    static eng::Vec2 keyPosition(int index);
    static constexpr float kKeyWidth = 108, kKeyHeight = 136, kKeyGap = 8, kBottomRow = 128;

    Question* question;  // not owned; cleared when the question goes

private:
    // Whether the keyboard's digits are the pad's now: it stands on the screen, its
    // question still waits for an answer and no dialog covers it.
    bool takesKeys() const;
    bool onKey(eng::PlayKey key);
    void showWritten();

    std::vector<eng::Ptr<PadKey>> keys_;
    eng::Ptr<eng::Sprite> display_;
    eng::Ptr<eng::Label> number_;
    std::string written_;
    int maxDigits_;
    bool judging_ = false;  // a wrong number is being shaken out: keys wait
};
