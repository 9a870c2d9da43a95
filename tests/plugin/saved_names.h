// The name tables as they were when the object was made, put back when it goes: the native
// locale reloads nothing, so a test that edits a name must restore it itself.
#pragma once

#include "date/names.h"

#include <cstring>

class SavedNames {
  public:
    SavedNames() {
        std::memcpy(weekdayAbbrev_, g_weekdayAbbrev, sizeof weekdayAbbrev_);
        std::memcpy(monthAbbrev_, g_monthAbbrev, sizeof monthAbbrev_);
        std::memcpy(monthTitleName_, g_monthTitleName, sizeof monthTitleName_);
    }
    ~SavedNames() {
        std::memcpy(g_weekdayAbbrev, weekdayAbbrev_, sizeof weekdayAbbrev_);
        std::memcpy(g_monthAbbrev, monthAbbrev_, sizeof monthAbbrev_);
        std::memcpy(g_monthTitleName, monthTitleName_, sizeof monthTitleName_);
    }
    SavedNames(const SavedNames&) = delete;
    SavedNames& operator=(const SavedNames&) = delete;

  private:
    wchar_t weekdayAbbrev_[7][kNameRoom];
    wchar_t monthAbbrev_[13][kNameRoom];
    wchar_t monthTitleName_[12][kNameRoom];
};
