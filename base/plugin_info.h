// The record a plugin hands the host from GetPluginInfo, and the entry point types.
// Shared by the plugin and the stand-in host.
#pragma once

#include "base/systime.h"

struct PluginInfo {
    const wchar_t* name;
    const wchar_t* author;
    const wchar_t* email;
    const wchar_t* webPage;
    const wchar_t* description;
    const wchar_t* implements; // comma-separated: @function, _variable, command
    int major;
    int minor;
    int build;
};

using GetPluginInfoProc = PluginInfo*(WINAPI*)(void);
using InitializePluginProc = int(WINAPI*)(void);
using ShutdownPluginProc = int(WINAPI*)(void);
using FeatureProc = int(WINAPI*)(wchar_t* buffer); // functions, variables and commands
using HelpProc = int(WINAPI*)(const wchar_t* name);
using UsageProc = int(WINAPI*)(const wchar_t* name, wchar_t* out);
