#pragma once

// Adds the holidays of the selected country's sections of holidays.ini beside the library;
// -1 when the file cannot be opened, else the number of entries added.
int LoadHolidaysFile();
