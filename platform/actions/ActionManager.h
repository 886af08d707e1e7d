// Runs the actions of all nodes. Keeps each running action's node alive; a node's
// actions stop when it is removed from its parent (Node::cleanup).
#pragma once
#include <vector>

#include "actions/Action.h"

namespace eng {

class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    // The node `action` is running on, or null when it runs on none.
    const Node* runningTargetOf(const Action* action) const;
    void removeAllActions(const Node* target);
    int actionCount(const Node* target) const;
    // Seconds until a running action of a node on stage can next change it (0: on the
    // next frame; infinity: no action runs).
    double timeToNextChange() const;
    void clear();
    void update(float dt);

private:
    struct Entry {
        Ptr<Action> action;
        Ptr<Node> target;
        bool removed = false;
    };
    std::vector<Entry> entries_;
};

}  // namespace eng
