// Timed callbacks of nodes. Time is exact: a callback every 1 s whose first call comes
// after 0.15 s fires at 0.15, 1.15, 2.15 ... of accumulated step time, however the steps
// are cut. Callbacks of nodes that are not on stage wait; the scheduler keeps the node
// alive while it is scheduled and while its callback runs.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace eng {

class Node;

class Scheduler {
public:
    void schedule(Node* target, const std::string& key, std::function<void(float)> fn,
                  float interval, int calls, float delay);
    void unschedule(const Node* target, const std::string& key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    void clear();

    void update(float dt);
    size_t size() const { return entries_.size(); }
    // Seconds until the next callback of a node on stage is due: 0 when one runs every
    // frame, infinity when none is scheduled. An ambient every-frame callback (falling
    // snow: decoration that moves the same at any frame rate) asks for a frame only every
    // kAmbientFrame seconds, so a screen where nothing else moves costs half as much.
    double timeToNextCall() const;
    void setAmbient(const Node* target, const std::string& key);
    static constexpr double kAmbientFrame = 1.0 / 30;

private:
    struct Entry {
        Ptr<Node> target;
        std::string key;
        std::function<void(float)> fn;
        float interval = 0;
        int callsLeft = 0;  // 0: no limit
        float untilNext = 0;
        bool removed = false;
        bool ambient = false;
        unsigned id = 0;
    };
    std::vector<Entry> entries_;
    unsigned nextId_ = 0;
    bool updating_ = false;
};

}  // namespace eng
