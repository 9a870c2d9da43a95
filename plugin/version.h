// The plugin's version, in one place: GetPluginInfo, the load message, the usage line, the
// DLL's version resource and the release package's name all read it. Plain macros, so that
// the resource compiler and the build scripts can read this file too.
#pragma once

#define MAVO_VERSION_MAJOR 1
#define MAVO_VERSION_MINOR 7
#define MAVO_VERSION_BUILD 4
#define MAVO_VERSION_REVISION 1
