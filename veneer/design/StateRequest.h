#pragma once

#include <QSize>
#include <QString>
#include <optional>

// A state is asked for by its name, optionally followed by ",width,height"
// for the main window's size.

// The state's name: the text before the first comma.
QString StateNameOf(const QString& text);
// The window size after the name, held to the largest extent; nothing when
// the text holds no size, or one that is not a positive number each way.
std::optional<QSize> StateSizeOf(const QString& text);
