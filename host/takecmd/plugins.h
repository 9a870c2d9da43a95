// The plugin registry: loading, feature lookup and calls, unloading.
#pragma once

#include <cstddef>

enum class FeatureKind { Function, Variable, Command };

// Loads the plugin library FILE and registers its features; 0, or 1 after an error line.
int LoadPlugin(const wchar_t* file);
// Shuts down and releases the plugin NAME; 0, or 1 when no such plugin is loaded.
int UnloadPlugin(const wchar_t* name);
void UnloadAllPlugins();
void ListPlugins();
bool IsPluginLoaded(const wchar_t* name, size_t length);

bool HasFeature(FeatureKind kind, const wchar_t* name, size_t length);
// Calls the feature NAME (function names without "@", variable names with "_") with the
// writable 8,192-character buffer; false when no plugin has that feature.
bool CallFeature(FeatureKind kind, const wchar_t* name, size_t length, wchar_t* buffer,
                 int* result);
// The length of the longest plugin variable name that starts TEXT, or 0.
size_t LongestPluginVariable(const wchar_t* text, size_t length);

// Help and usage of a feature named as the user writes it (@name, _name or command);
// false when no plugin has that feature.
bool CallHelp(const wchar_t* name, int* result);
bool CallUsage(const wchar_t* name, wchar_t* out, int* result);
