// Plugins stay registered from their load until their unload. A plugin whose code is on the
// stack (inside any call from the host) is only marked when unloaded; its library is freed
// when the last of those calls returns, so no code is unmapped under a caller.
#include "host/takecmd/plugins.h"

#include "base/host_api.h"
#include "base/plugin_info.h"
#include "host/takecmd/output.h"

#include <memory>
#include <string>
#include <vector>

namespace {

struct Feature {
    FeatureKind kind;
    std::wstring name;
    FeatureProc proc;
};

struct Plugin {
    HMODULE module = nullptr;
    std::wstring name;
    std::wstring implements;
    int version[3] = {};
    std::vector<Feature> features;
    ShutdownPluginProc shutdown = nullptr;
    HelpProc help = nullptr;
    UsageProc usage = nullptr;
    int activeCalls = 0;
    bool unloading = false;
};

std::vector<std::unique_ptr<Plugin>> g_plugins;

bool SameName(const std::wstring& a, const wchar_t* b, size_t length) {
    return a.size() == length && _wcsnicmp(a.c_str(), b, length) == 0;
}

Plugin* FindPlugin(const wchar_t* name, size_t length) {
    for (auto& plugin : g_plugins) {
        if (!plugin->unloading && SameName(plugin->name, name, length)) return plugin.get();
    }
    return nullptr;
}

void Release(Plugin* plugin) {
    FreeLibrary(plugin->module);
    for (auto it = g_plugins.begin(); it != g_plugins.end(); ++it) {
        if (it->get() == plugin) {
            g_plugins.erase(it);
            return;
        }
    }
}

// Every call into a plugin goes through here, so the registry knows whose code is running.
template <class Call> int Guarded(Plugin* plugin, Call call) {
    ++plugin->activeCalls;
    int result = call();
    if (--plugin->activeCalls == 0 && plugin->unloading) Release(plugin);
    return result;
}

void Unload(Plugin* plugin) {
    plugin->unloading = true;
    Guarded(plugin, [plugin] { return plugin->shutdown != nullptr ? plugin->shutdown() : 0; });
}

template <class Proc> Proc Export(HMODULE module, const std::string& name) {
    return reinterpret_cast<Proc>(reinterpret_cast<void*>(GetProcAddress(module, name.c_str())));
}

// Export names are plain ASCII; anything else cannot name an export.
bool ExportName(const std::wstring& feature, std::string* out) {
    out->clear();
    for (wchar_t c : feature) {
        if (c <= L' ' || c > L'~') return false;
        out->push_back(static_cast<char>(c));
    }
    return !out->empty();
}

void AddFeature(Plugin* plugin, std::wstring item) {
    FeatureKind kind = FeatureKind::Command;
    std::wstring exportName = item;
    if (item[0] == L'@') {
        kind = FeatureKind::Function;
        item.erase(0, 1);
        exportName = L"f_" + item;
    } else if (item[0] == L'_') {
        kind = FeatureKind::Variable;
    }
    std::string narrow;
    FeatureProc proc = nullptr;
    if (ExportName(exportName, &narrow)) proc = Export<FeatureProc>(plugin->module, narrow);
    if (proc == nullptr) {
        HostError(L"Plugin %s: no export for \"%s\"", plugin->name.c_str(), exportName.c_str());
        return;
    }
    plugin->features.push_back({kind, item, proc});
}

// The feature list is comma-separated; blanks around the names are allowed.
void AddFeatures(Plugin* plugin) {
    std::wstring item;
    for (wchar_t c : plugin->implements + L',') {
        if (c != L',') {
            if (c != L' ' && c != L'\t') item += c;
            continue;
        }
        if (!item.empty()) AddFeature(plugin, item);
        item.clear();
    }
}

std::unique_ptr<Plugin> Describe(HMODULE module, const wchar_t* file) {
    auto getInfo = Export<GetPluginInfoProc>(module, "GetPluginInfo");
    const PluginInfo* info = getInfo != nullptr ? getInfo() : nullptr;
    if (info == nullptr || info->name == nullptr || info->name[0] == L'\0') {
        HostError(L"\"%s\" is not a plugin", file);
        return nullptr;
    }
    auto plugin = std::make_unique<Plugin>();
    plugin->module = module;
    plugin->name = info->name;
    plugin->implements = info->implements != nullptr ? info->implements : L"";
    plugin->version[0] = info->major;
    plugin->version[1] = info->minor;
    plugin->version[2] = info->build;
    plugin->shutdown = Export<ShutdownPluginProc>(module, "ShutdownPlugin");
    plugin->help = Export<HelpProc>(module, "Help");
    plugin->usage = Export<UsageProc>(module, "Usage");
    return plugin;
}

Plugin* Owner(FeatureKind kind, const wchar_t* name, size_t length, FeatureProc* proc) {
    for (auto& plugin : g_plugins) {
        if (plugin->unloading) continue;
        for (const Feature& feature : plugin->features) {
            if (feature.kind == kind && SameName(feature.name, name, length)) {
                *proc = feature.proc;
                return plugin.get();
            }
        }
    }
    return nullptr;
}

// The plugin owning a feature named as the user writes it.
Plugin* OwnerByUserName(const wchar_t* name) {
    FeatureProc proc = nullptr;
    if (name[0] == L'@') return Owner(FeatureKind::Function, name + 1, wcslen(name + 1), &proc);
    FeatureKind kind = name[0] == L'_' ? FeatureKind::Variable : FeatureKind::Command;
    return Owner(kind, name, wcslen(name), &proc);
}

} // namespace

int LoadPlugin(const wchar_t* file) {
    wchar_t path[MAX_PATH * 4];
    DWORD length = GetFullPathNameW(file, MAX_PATH * 4, path, nullptr);
    bool local =
        length > 0 && length < MAX_PATH * 4 && GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
    HMODULE module = LoadLibraryW(local ? path : file);
    if (module == nullptr) {
        HostError(L"Cannot load plugin \"%s\" (error %lu)", file, GetLastError());
        return 1;
    }
    std::unique_ptr<Plugin> described = Describe(module, file);
    if (described == nullptr || FindPlugin(described->name.c_str(), described->name.size())) {
        if (described != nullptr)
            HostError(L"Plugin \"%s\" is already loaded", described->name.c_str());
        FreeLibrary(module);
        return 1;
    }
    Plugin* plugin = described.get();
    g_plugins.push_back(std::move(described));
    AddFeatures(plugin);
    auto initialize = Export<InitializePluginProc>(module, "InitializePlugin");
    std::wstring name = plugin->name;
    if (Guarded(plugin, [initialize] { return initialize != nullptr ? initialize() : 0; }) == 0)
        return 0;
    HostError(L"Plugin \"%s\" failed to initialize", name.c_str());
    UnloadPlugin(name.c_str());
    return 1;
}

int UnloadPlugin(const wchar_t* name) {
    Plugin* plugin = name != nullptr ? FindPlugin(name, wcslen(name)) : nullptr;
    if (plugin == nullptr) return 1;
    Unload(plugin);
    return 0;
}

void UnloadAllPlugins() {
    for (;;) {
        Plugin* last = nullptr;
        for (auto& plugin : g_plugins) {
            if (!plugin->unloading) last = plugin.get();
        }
        if (last == nullptr) return;
        Unload(last);
    }
}

void ListPlugins() {
    for (auto& plugin : g_plugins) {
        if (plugin->unloading) continue;
        Printf(L"%s %d.%d.%d: %s\r\n", plugin->name.c_str(), plugin->version[0], plugin->version[1],
               plugin->version[2], plugin->implements.c_str());
    }
}

bool IsPluginLoaded(const wchar_t* name, size_t length) {
    return FindPlugin(name, length) != nullptr;
}

bool HasFeature(FeatureKind kind, const wchar_t* name, size_t length) {
    FeatureProc proc = nullptr;
    return Owner(kind, name, length, &proc) != nullptr;
}

bool CallFeature(FeatureKind kind, const wchar_t* name, size_t length, wchar_t* buffer,
                 int* result) {
    FeatureProc proc = nullptr;
    Plugin* plugin = Owner(kind, name, length, &proc);
    if (plugin == nullptr) return false;
    *result = Guarded(plugin, [proc, buffer] { return proc(buffer); });
    return true;
}

size_t LongestPluginVariable(const wchar_t* text, size_t length) {
    size_t longest = 0;
    for (auto& plugin : g_plugins) {
        if (plugin->unloading) continue;
        for (const Feature& feature : plugin->features) {
            size_t size = feature.name.size();
            if (feature.kind == FeatureKind::Variable && size <= length && size > longest &&
                _wcsnicmp(feature.name.c_str(), text, size) == 0)
                longest = size;
        }
    }
    return longest;
}

bool CallHelp(const wchar_t* name, int* result) {
    Plugin* plugin = OwnerByUserName(name);
    if (plugin == nullptr || plugin->help == nullptr) return false;
    HelpProc help = plugin->help;
    *result = Guarded(plugin, [help, name] { return help(name); });
    return true;
}

bool CallUsage(const wchar_t* name, wchar_t* out, int* result) {
    Plugin* plugin = OwnerByUserName(name);
    if (plugin == nullptr || plugin->usage == nullptr) return false;
    UsageProc usage = plugin->usage;
    *result = Guarded(plugin, [usage, name, out] { return usage(name, out); });
    return true;
}

HOST_API int UnloadOnePlugin(const wchar_t* name) {
    return UnloadPlugin(name);
}
