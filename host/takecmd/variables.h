// Variables as expansion sees them: the user's (the process environment) and the internal
// ones (the host's own and those of plugins). Values go into 8,192-character buffers.
#pragma once

#include "base/host_api.h"

#include <cstddef>

constexpr size_t kLineSize = kHostBufferSize; // every command line and value buffer, NUL included

void SetTransient(bool transient);

// The length of the longest internal variable name (with its "_") that starts TEXT, or 0.
size_t LongestInternalName(const wchar_t* text, size_t length);
// The value of an internal variable, empty when unknown; false when a plugin's variable failed.
bool InternalValue(const wchar_t* name, size_t length, wchar_t* value);
// The value of a user variable, empty when undefined.
void UserValue(const wchar_t* name, size_t length, wchar_t* value);
