/*
 * Keeps a plain pointer to the view provider, null until set, and never deletes it.
 */
#include "app/Application.h"

namespace eng {
namespace {
ViewProvider* g_provider = nullptr;
}
void setViewProvider(ViewProvider* p) { g_provider = p; }
ViewProvider* viewProvider() { return g_provider; }
}  // namespace eng
