// The native stand-in for the host and the platform: what the plugin writes to standard
// output is kept in memory; there is no console, registry or holidays file; expansion calls
// the plugin's own date functions.
#pragma once

#include <string>

// Standard output since the last TakeOutput(), which empties it.
std::wstring TakeOutput();
