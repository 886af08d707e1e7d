// `tamu --gallery DIR`: one screenshot per question class and variant, with a fixed seed,
// so that every kind of question can be looked at on one page of files; speech.tsv beside
// them lists what each question says in every language, for the pictures' seed and the
// five after it (language, name, seed, words, clip files; tab separated, "," a pause).
#pragma once
#include <functional>
#include <string>

#include "app/AppDelegate.h"

using ShotFunction = std::function<bool(const std::string& path)>;

int g_writeGallery(AppDelegate& app, const ShotFunction& shot, const std::string& directory);
