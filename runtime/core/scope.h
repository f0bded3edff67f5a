#pragma once

#include <cstdint>

namespace runtime {

// A scope tags everything a loaded module starts (tasks, timers, tweens, listeners, sounds) so that
// unloading the module can end all of it at once. Scope 0 is the app itself.
using ScopeId = std::uint32_t;

ScopeId currentScope();
ScopeId newScope();

// Makes a scope current for the guard's lifetime; callbacks run in the scope they were registered in.
class ScopeGuard {
  public:
    explicit ScopeGuard(ScopeId scope);
    ~ScopeGuard();
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

  private:
    ScopeId _previous;
};

// Everything that holds scoped work registers an ender here; endScope calls them all.
using ScopeEnder = void (*)(ScopeId);
void addScopeEnder(ScopeEnder ender);
void endScope(ScopeId scope);

}  // namespace runtime
