// The entry point of the stand-in host, exported by TakeCmd.dll for mavohost.exe.
#pragma once

#include "base/host_api.h"

// mavohost.exe [--plugin FILE]... [--mavo FILE] [--no-mavo] [--echo] [words...]
HOST_API int HostMain(int argc, wchar_t** argv);
