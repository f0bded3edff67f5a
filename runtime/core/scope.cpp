/*
 * Keeps the current scope, hands out scope numbers and tells each registered ender when a scope
 * ends.
 */
#include "runtime/core/scope.h"

#include <vector>

namespace runtime {
namespace {
ScopeId gCurrent = 0;
ScopeId gLast = 0;
std::vector<ScopeEnder>& enders() {
    static std::vector<ScopeEnder> list;
    return list;
}
}  // namespace

ScopeId currentScope() {
    return gCurrent;
}
ScopeId newScope() {
    // Counts up before returning, so the first new scope is 1 and 0 stays the app's.
    return ++gLast;
}

ScopeGuard::ScopeGuard(ScopeId scope) : _previous(gCurrent) {
    gCurrent = scope;
}
ScopeGuard::~ScopeGuard() {
    gCurrent = _previous;
}

void addScopeEnder(ScopeEnder ender) {
    for (auto e : enders())
        if (e == ender) return;
    enders().push_back(ender);
}

void endScope(ScopeId scope) {
    if (scope == 0) return;
    for (auto e : enders()) e(scope);
}

}  // namespace runtime
