// The plugin's standard output or its error reports, captured while the object lives, as
// UTF-8 text: through the real host into a temporary file under Windows
// (tests/win/capture_win.cpp), from the stand-in host's memory natively
// (tests/native/capture.cpp).
#pragma once

#include <memory>
#include <string>

enum class Stream { kOutput, kErrors };

class Captured {
  public:
    explicit Captured(Stream stream);
    ~Captured();
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    // Everything written so far; the next call returns only what follows.
    std::string Take();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Wide text as UTF-8, a lone surrogate as U+FFFD.
std::string Utf8(const std::wstring& text);
