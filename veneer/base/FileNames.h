#pragma once

#include <QString>
#include <functional>

// The most names tried when looking for a free file name.
constexpr int kMaxNameTries = 1000;

// A title as a file name: characters that file systems refuse and control
// characters become "_", blanks at either end go, and the name is cut to
// maxLength characters; the fallback when nothing is left.
QString CleanFileName(const QString& title, const QString& fallback, int maxLength = 120);

// The first name in folder that is free, or that keep accepts as it is:
// base + suffix, then "base (2)" + suffix, "base (3)" + suffix and so on, for
// at most kMaxNameTries names. Empty when none is.
QString FreeFileName(const QString& folder, const QString& base, const QString& suffix,
                     const std::function<bool(const QString& path)>& keep = {});
