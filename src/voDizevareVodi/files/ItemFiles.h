#pragma once

#include <string>

#include "model/Items.h"

namespace tolvan {

// Between a grid's items and its files. A file is checked whole before the items change, and a failed save
// leaves the old file. The readers answer false when there is no such file, and ReadDataFile also after
// reporting bad content in the name of its format's reader. All else that goes wrong throws.
void SaveDataFile(Items& items, const std::wstring& path, bool valuesOnly);
bool ReadDataFile(Items& items, const std::wstring& path, bool valuesOnly);
void ExportIni(Items& items, const std::wstring& path);
bool ImportIni(Items& items, const std::wstring& path);

// Replaces the items by those of a file's bytes, in the current or the legacy format.
void LoadDataFile(Items& items, std::string_view bytes, bool valuesOnly);

}  // namespace tolvan
