// What every screen of the parents' corner shares: a calm plain background, a title band
// with a back button at its left (the back key does the same), and one menu for the
// screen's buttons.
#pragma once
#include <functional>
#include <string>

#include "parents/ParentButton.h"
#include "scene/Layer.h"
#include "ui/Menu.h"

// Builds the background and title of `screen` and returns the menu its buttons go in.
eng::Menu* g_buildParentScreen(eng::Layer* screen, const std::string& title, std::function<void()> back);

// A word at `at` in the ink colour (left-aligned when `left`), added to `parent`.
eng::Node* g_addParentText(eng::Node* parent, const std::string& text, eng::Vec2 at, float size,
                           eng::Color3 colour = parentcolors::ink, bool left = false, float maxWidth = 660);

// A small picture of a child's avatar, `size` units wide, centred at `at`.
eng::Node* g_addAvatar(eng::Node* parent, int avatar, eng::Vec2 at, float size);
