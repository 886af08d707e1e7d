#include "actions/ActionManager.h"

#include <algorithm>
#include <limits>

#include "scene/Node.h"

namespace eng {

void ActionManager::addAction(Action* action, Node* target) {
    Ptr<Action> keep(action);
    action->start(target);
    entries_.push_back({keep, Ptr<Node>(target)});
}

void ActionManager::removeAction(Action* action) {
    for (auto& e : entries_)
        if (e.action.get() == action) e.removed = true;
}

const Node* ActionManager::runningTargetOf(const Action* action) const {
    for (auto& e : entries_)
        if (!e.removed && e.action.get() == action) return e.target.get();
    return nullptr;
}

void ActionManager::removeAllActions(const Node* target) {
    for (auto& e : entries_)
        if (e.target.get() == target) e.removed = true;
}

int ActionManager::actionCount(const Node* target) const {
    int n = 0;
    for (auto& e : entries_)
        if (!e.removed && e.target.get() == target) ++n;
    return n;
}

double ActionManager::timeToNextChange() const {
    double next = std::numeric_limits<double>::infinity();
    for (auto& e : entries_)
        if (!e.removed && e.target->isRunning()) next = std::min(next, double(e.action->timeToNextChange()));
    return next;
}

void ActionManager::clear() {
    for (auto& e : entries_) e.removed = true;
}

void ActionManager::update(float dt) {
    // Actions started during this update begin stepping with the next one.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].removed || !entries_[i].target->isRunning()) continue;
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> target = entries_[i].target;
        action->step(dt);
        if (action->done()) entries_[i].removed = true;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace eng
