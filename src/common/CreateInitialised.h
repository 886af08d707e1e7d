// How every screen and dialog is made: constructed from its arguments, then init()
// builds its children. Null when init() says it could not be built.
#pragma once
#include <utility>

#include "base/Ref.h"

template <class T, class... Args>
eng::Ptr<T> g_createInitialised(Args&&... args) {
    auto node = eng::make<T>(std::forward<Args>(args)...);
    if (!node->init()) return nullptr;
    return node;
}
