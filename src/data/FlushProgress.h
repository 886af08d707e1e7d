// The end of a chapter or a level hands what it changed to durable storage, the same way
// in both modes: the settings store (when the run wrote to it) and the answer history.
#pragma once

void g_flushProgress(bool settingsWritten);
