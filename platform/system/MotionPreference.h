// Whether the person at this device asked their system for less motion: in the browser,
// the page's prefers-reduced-motion; the desktop has no such question (its setting is the
// game's own). Each backend provides it.
#pragma once

namespace eng {
bool systemPrefersLessMotion();
}  // namespace eng
