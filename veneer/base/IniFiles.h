#pragma once

#include <QString>

// The value of key in [section] of an INI-style file (Internet shortcuts,
// desktop entries, mime lists): lines trimmed, the first matching key wins,
// its value trimmed. Sections and keys compare with the given letter case
// rule. Empty when the file, the section or the key is missing.
QString IniValue(const QString& path, const QString& section, const QString& key,
                 Qt::CaseSensitivity cs = Qt::CaseSensitive);
