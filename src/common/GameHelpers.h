// The shared helpers in one include, for screens that use several of them.
#pragma once
#include "common/CrosswordSymbols.h"
#include "common/Random.h"
#include "common/Sound.h"
#include "common/TextSplit.h"
