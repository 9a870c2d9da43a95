// What the library knows of itself: its module handle, the OS version probed at load, its
// name and version. Defined by the plugin's entry points.
#pragma once

#include "base/systime.h"

#ifdef _WIN32
#define PLUGIN_EXPORT extern "C" __declspec(dllexport)
#else
#define PLUGIN_EXPORT extern "C"
#endif

extern HMODULE g_module;
extern OSVERSIONINFOEXW g_osVersion;

extern const wchar_t kPluginName[]; // "Mavo", in every message

// The plugin's version, defined by the entry points from plugin/version.h.
struct PluginVersion {
    int major;
    int minor;
    int build;
    int revision; // shown only in the usage line
};
extern const PluginVersion kPluginVersion;
