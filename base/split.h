// The one shared argument splitter and its token store.
#pragma once

#include "base/host_api.h"

// The token text has the room of the host's argument buffer.
constexpr int MAX_ARG_LEN = kHostBufferSize;
constexpr int kMaxTokens = 1024;

constexpr unsigned SPLIT_WHITESPACE = 0x1;
constexpr unsigned SPLIT_COMMA = 0x2;
constexpr unsigned SPLIT_SWITCHES = 0x4;
constexpr unsigned SPLIT_UPPERCASE = 0x80;

struct ArgTokenStore {
    wchar_t text[MAX_ARG_LEN];
    wchar_t* token[kMaxTokens];
    int length[kMaxTokens];
    int count;
};

// Overwritten by every split; token k is present exactly when length[k] > 0.
extern ArgTokenStore ArgTokens;

inline bool TokenPresent(int k) {
    return ArgTokens.length[k] > 0;
}

int SplitArguments(const wchar_t* text, unsigned options);
