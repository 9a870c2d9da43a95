// mavohost.exe: the command processor lives in TakeCmd.dll, where plugins can reach it.
#include "host/host.h"

int wmain(int argc, wchar_t** argv) {
    return HostMain(argc, argv);
}
