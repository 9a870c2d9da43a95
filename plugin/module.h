// Start-up state of the library: its module handle and the OS version probed at load.
#pragma once

#include "date/systime.h"
#include "plugin/version.h"

#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

extern HMODULE g_module;
extern OSVERSIONINFOEXW g_osVersion;

extern const wchar_t kPluginName[]; // "Mavo", in every message

constexpr int kVersionMajor = MAVO_VERSION_MAJOR;
constexpr int kVersionMinor = MAVO_VERSION_MINOR;
constexpr int kVersionBuild = MAVO_VERSION_BUILD;
constexpr int kVersionRevision = MAVO_VERSION_REVISION; // shown only in the usage line
