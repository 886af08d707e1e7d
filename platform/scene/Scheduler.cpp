/*
 * Keeps a flat list of timed callbacks and runs those that are due, in the order they were
 * scheduled. Callbacks may schedule or unschedule while update is walking the list, so removal
 * then just sets a flag and update erases the flagged entries at the end; code that reads the list
 * has to skip them. Ids grow with each schedule, which lets update tell new entries from old and
 * find one again after a call.
 */
#include "scene/Scheduler.h"

#include <algorithm>
#include <limits>

#include "scene/Node.h"

namespace eng {

void Scheduler::schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                         float interval, int calls, float delay) {
    // Keeps one live entry per target and key: scheduling again replaces the old one, along with
    // its remaining calls and ambient mark.
    unschedule(target, key);
    Entry e;
    e.target = Ptr<Node>(target);
    e.key = key;
    e.fn = std::move(fn);
    e.interval = interval;
    e.callsLeft = calls;
    e.untilNext = delay;
    e.id = ++nextId_;
    entries_.push_back(std::move(e));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& e : entries_)
        if (!e.removed && e.target.get() == target && e.key == key) e.removed = true;
    if (!updating_)
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& e : entries_)
        if (e.target.get() == target) e.removed = true;
    if (!updating_)
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    for (auto& e : entries_)
        if (!e.removed && e.target.get() == target && e.key == key) return true;
    return false;
}

void Scheduler::clear() {
    for (auto& e : entries_) e.removed = true;
    if (!updating_) entries_.clear();
}

double Scheduler::timeToNextCall() const {
    double next = std::numeric_limits<double>::infinity();
    for (auto& e : entries_) {
        if (e.removed || !e.target->isRunning()) continue;
        bool everyFrame = e.interval <= 0 && e.untilNext <= 0;
        // An ambient every-frame callback allows 1/30 s, another every-frame one 0; a timer due in
        // 0.01 s beats the ambient one. Overdue entries count as 0.
        next = std::min(next, everyFrame && e.ambient ? kAmbientFrame : double(std::max(0.0f, e.untilNext)));
    }
    return next;
}

void Scheduler::setAmbient(const Node* target, const std::string& key) {
    for (auto& e : entries_)
        if (!e.removed && e.target.get() == target && e.key == key) e.ambient = true;
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Entries added during this update wait for the next one.
    unsigned lastId = nextId_;
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].removed || entries_[i].id > lastId || !entries_[i].target->isRunning()) continue;
        Ptr<Node> keep = entries_[i].target;
        unsigned id = entries_[i].id;
        if (entries_[i].interval <= 0 && entries_[i].untilNext <= 0) {
            // Every frame.
            auto fn = entries_[i].fn;
            bool last = entries_[i].callsLeft == 1;
            // The count drops before the call, so during its last call a callback is already
            // unscheduled and may schedule itself anew under the same key.
            if (entries_[i].callsLeft > 0) --entries_[i].callsLeft;
            if (last) entries_[i].removed = true;
            fn(dt);
            continue;
        }
        entries_[i].untilNext -= dt;
        // Catch up when a step is longer than the interval; the vector may grow during a
        // call, so find the entry again by its id after each one.
        while (true) {
            auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
            // The small tolerance lets a call fire when rounding leaves it just short of due.
            if (it == entries_.end() || it->removed || it->untilNext > 1e-6f) break;
            float late = -it->untilNext;
            float interval = it->interval;
            bool last = it->callsLeft == 1;
            if (it->callsLeft > 0) --it->callsLeft;
            if (last) it->removed = true;
            else it->untilNext += interval > 0 ? interval : 1e9f;
            auto fn = it->fn;
            fn(interval > 0 ? interval : late + dt);
            if (interval <= 0) break;
        }
    }
    updating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
}

}  // namespace eng
