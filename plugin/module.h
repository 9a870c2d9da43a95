// Start-up state of the library: its module handle and the OS version probed at load.
#pragma once

#include "date/systime.h"

#define PLUGIN_EXPORT extern "C" __declspec(dllexport)

extern HMODULE g_module;
extern OSVERSIONINFOEXW g_osVersion;

extern const wchar_t kPluginName[]; // "Mavo", in every message

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 7;
constexpr int kVersionBuild = 4;
