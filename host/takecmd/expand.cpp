// Expansion is re-entrant: plugin functions may call ExpandVariables, which may call them
// again. Every nesting level owns its buffers; only the nesting depth is shared.
#include "host/takecmd/expand.h"

#include "base/host_api.h"
#include "host/takecmd/output.h"
#include "host/takecmd/plugins.h"
#include "host/takecmd/variables.h"

#include <cwchar>
#include <cwctype>
#include <memory>

namespace {

constexpr int kMaxNesting = 64;
int g_nesting = 0;

using Buffer = std::unique_ptr<wchar_t[]>;
Buffer NewBuffer() {
    Buffer buffer(new wchar_t[kLineSize]);
    buffer[0] = L'\0';
    return buffer;
}

// The output of one expansion, never longer than a command line.
struct Sink {
    wchar_t* text;
    size_t length = 0;
    void Put(const wchar_t* s, size_t n) {
        if (n > kLineSize - 1 - length) n = kLineSize - 1 - length;
        wmemcpy(text + length, s, n);
        length += n;
        text[length] = L'\0';
    }
    void Put(const wchar_t* s) { Put(s, wcslen(s)); }
};

struct Nesting {
    Nesting() { ++g_nesting; }
    ~Nesting() { --g_nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
};

bool IsNameChar(wchar_t c) {
    return iswalnum(c) || c == L'_' || c == L'$';
}

const wchar_t* NameEnd(const wchar_t* s, const wchar_t* end) {
    while (s < end && IsNameChar(*s)) ++s;
    return s;
}

// The "]" that closes the "[" at OPEN, or null when the brackets do not balance.
const wchar_t* ClosingBracket(const wchar_t* open, const wchar_t* end) {
    int depth = 0;
    for (const wchar_t* s = open; s < end; ++s) {
        if (*s == L'[') ++depth;
        if (*s == L']' && --depth == 0) return s;
    }
    return nullptr;
}

bool Expand(const wchar_t* s, const wchar_t* end, Sink& out);

bool ExpandInto(const wchar_t* s, const wchar_t* end, wchar_t* buffer) {
    Sink sink{buffer};
    buffer[0] = L'\0';
    return Expand(s, end, sink);
}

void Trim(const wchar_t** s, const wchar_t** end) {
    while (*s < *end && iswspace(**s)) ++*s;
    while (*end > *s && iswspace((*end)[-1])) --*end;
}

bool SameText(const wchar_t* a, const wchar_t* aEnd, const wchar_t* b, const wchar_t* bEnd) {
    return aEnd - a == bEnd - b && wmemcmp(a, b, aEnd - a) == 0;
}

// Conditions of @if: "plugin NAME", "a==b", "a!=b", or a value that is true unless empty or 0.
bool IsTrue(const wchar_t* s) {
    const wchar_t* end = s + wcslen(s);
    Trim(&s, &end);
    if (end - s > 6 && _wcsnicmp(s, L"plugin", 6) == 0 && iswspace(s[6])) {
        const wchar_t* name = s + 6;
        Trim(&name, &end);
        return IsPluginLoaded(name, end - name);
    }
    for (const wchar_t* op = s; op + 1 < end; ++op) {
        if ((op[0] == L'=' || op[0] == L'!') && op[1] == L'=') {
            const wchar_t *left = s, *leftEnd = op, *right = op + 2, *rightEnd = end;
            Trim(&left, &leftEnd);
            Trim(&right, &rightEnd);
            return SameText(left, leftEnd, right, rightEnd) == (op[0] == L'=');
        }
    }
    return end > s && !(end - s == 1 && *s == L'0');
}

// The end of the argument that starts at S: the next comma outside brackets.
const wchar_t* ArgumentEnd(const wchar_t* s, const wchar_t* end) {
    int depth = 0;
    for (; s < end; ++s) {
        if (*s == L'[') ++depth;
        if (*s == L']') --depth;
        if (*s == L',' && depth == 0) return s;
    }
    return end;
}

// @if[condition,then,else]: only the branch taken is expanded.
bool ExpandIf(const wchar_t* s, const wchar_t* end, Sink& out) {
    const wchar_t* conditionEnd = ArgumentEnd(s, end);
    Buffer condition = NewBuffer();
    if (!ExpandInto(s, conditionEnd, condition.get())) return false;
    const wchar_t* branch = conditionEnd < end ? conditionEnd + 1 : end;
    const wchar_t* branchEnd = ArgumentEnd(branch, end);
    if (!IsTrue(condition.get())) {
        branch = branchEnd < end ? branchEnd + 1 : end;
        branchEnd = ArgumentEnd(branch, end);
    }
    return Expand(branch, branchEnd, out);
}

bool CallFunction(const wchar_t* name, const wchar_t* nameEnd, const wchar_t* args,
                  const wchar_t* argsEnd, Sink& out) {
    if (g_nesting >= kMaxNesting) {
        HostError(L"Variable functions nested too deeply");
        return false;
    }
    Nesting nesting;
    if (nameEnd - name == 2 && _wcsnicmp(name, L"if", 2) == 0) return ExpandIf(args, argsEnd, out);
    // An unknown function expands to nothing, its arguments unexpanded.
    if (!HasFeature(FeatureKind::Function, name, nameEnd - name)) return true;
    Buffer buffer = NewBuffer();
    if (!ExpandInto(args, argsEnd, buffer.get())) return false;
    int result = 0;
    if (!CallFeature(FeatureKind::Function, name, nameEnd - name, buffer.get(), &result))
        return true; // unknown functions expand to nothing
    if (result != 0) return false;
    buffer[kLineSize - 1] = L'\0';
    out.Put(buffer.get());
    return true;
}

bool PutInternal(const wchar_t* name, size_t length, Sink& out) {
    Buffer value = NewBuffer();
    if (!InternalValue(name, length, value.get())) return false;
    out.Put(value.get());
    return true;
}

// A variable named in full: internal when the name starts with "_", else the user's.
bool PutVariable(const wchar_t* name, const wchar_t* nameEnd, Sink& out) {
    if (name < nameEnd && *name == L'_') return PutInternal(name, nameEnd - name, out);
    Buffer value = NewBuffer();
    UserValue(name, nameEnd - name, value.get());
    out.Put(value.get());
    return true;
}

// Expands the reference that starts with the "%" at S and sets *NEXT past it; a "%" that
// starts no reference stays as text.
bool ExpandReference(const wchar_t* s, const wchar_t* end, Sink& out, const wchar_t** next) {
    const wchar_t* p = s + 1;
    const wchar_t kind = p < end ? *p : L'\0';
    const wchar_t* nameEnd = NameEnd(p, end);
    if (kind == L'%') {
        *next = p + 1;
        out.Put(p, 1);
        return true;
    }
    if (kind == L'[') {
        const wchar_t* close = wmemchr(p, L']', end - p);
        if (close != nullptr) {
            *next = close + 1;
            return PutVariable(p + 1, close, out);
        }
    } else if (kind == L'@') {
        const wchar_t* name = p + 1;
        nameEnd = NameEnd(name, end);
        const wchar_t* close = nameEnd > name && nameEnd < end && *nameEnd == L'['
                                   ? ClosingBracket(nameEnd, end)
                                   : nullptr;
        if (close != nullptr) {
            *next = close + 1;
            return CallFunction(name, nameEnd, nameEnd + 1, close, out);
        }
    } else if (kind == L'_') {
        size_t known = LongestInternalName(p, nameEnd - p);
        *next = known > 0 ? p + known : nameEnd; // an unknown name expands to nothing
        return known == 0 || PutInternal(p, known, out);
    } else if (iswalpha(kind)) {
        *next = nameEnd < end && *nameEnd == L'%' ? nameEnd + 1 : nameEnd;
        return PutVariable(p, nameEnd, out);
    }
    *next = p;
    out.Put(s, 1);
    return true;
}

bool Expand(const wchar_t* s, const wchar_t* end, Sink& out) {
    while (s < end) {
        const wchar_t* percent = wmemchr(s, L'%', end - s);
        if (percent == nullptr) percent = end;
        out.Put(s, percent - s);
        if (percent == end) break;
        if (!ExpandReference(percent, end, out, &s)) return false;
    }
    return true;
}

} // namespace

bool ExpandText(const wchar_t* text, wchar_t* out) {
    size_t length = wcsnlen(text, kLineSize - 1);
    Buffer copy = NewBuffer(); // OUT may be TEXT itself
    wmemcpy(copy.get(), text, length);
    return ExpandInto(copy.get(), copy.get() + length, out);
}

HOST_API int ExpandVariables(wchar_t* buffer, int /*flag*/) {
    if (buffer == nullptr) return 1;
    if (ExpandText(buffer, buffer)) return 0;
    buffer[0] = L'\0';
    return 1;
}
