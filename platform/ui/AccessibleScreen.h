// The running scene as a screen reader is given it: the buttons a child can press, each
// with a name, in reading order (rows top to bottom, each left to right), the heading they
// answer (a question), and what the game said aloud last. The browser mirrors it as real
// buttons and a live region beside the canvas; captions show the announcement.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "scene/Node.h"

namespace eng {

struct AccessibleButton {
    std::string name;
    Vec2 centre;  // design coordinates, where a tap presses it
    Node* node = nullptr;  // the button itself, while the scene that was described stands
};

struct AccessibleScreen {
    std::string heading;
    std::vector<AccessibleButton> buttons;
    // Changes whenever the heading, a name or the order changes (not with small moves).
    std::string signature() const;
};

// The game names what it draws: `name` is the name of a node that is a button (nothing for
// a node that is not one; an enabled menu item without a name of its own is named by its
// label); `heading` is what the screen's buttons answer.
struct AccessibleNaming {
    std::function<std::optional<std::string>(const Node&)> name;
    std::function<std::string(Node& scene)> heading;
};
void setAccessibleNaming(AccessibleNaming naming);

// A node's own text, or else the text of the first visible label inside it.
std::string firstTextIn(const Node& node);

// The visible buttons of the scene that lie on the design screen; while a dialog is open
// (a focus scope), only the dialog's.
AccessibleScreen describeScreen(Node* scene);

// Presses a button the way a finger does: a touch down and up at its centre.
void pressAt(Vec2 centre);

// What the game just said aloud, and about how long saying it takes.
struct Announcement {
    std::string text;
    double seconds = 0;
    unsigned serial = 0;  // one more for every announcement
};
void announce(const std::string& text, double seconds);
const Announcement& lastAnnouncement();
// Forgets the announcements (a fresh start).
void resetAnnouncements();

}  // namespace eng
