#pragma once

#include "objects/DesignKeys.h"

// The place and size keys that the kinds share, written once and bound to
// each kind's own fields or setters. A place or size is in pixels, on the
// screen for the main window, against the main window for panels and the
// main web view, and on its parent for the controls.

template <auto Top, auto Left>
inline constexpr TKeyRule kPlaceRows[] = {
    Key<KeyType::Extent, Top>("Top", "0", "top edge in pixels"),
    Key<KeyType::Extent, Left>("Left", "0", "left edge in pixels"),
};
template <auto Top, auto Left>
inline constexpr TKeyTable kPlaceKeys = KeyTable("Place", kPlaceRows<Top, Left>);

template <auto Width, auto Height>
inline constexpr TKeyRule kSizeRows[] = {
    Key<KeyType::Extent, Width>("Width", "0", "width in pixels"),
    Key<KeyType::Extent, Height>("Height", "0", "height in pixels"),
};
template <auto Width, auto Height>
inline constexpr TKeyTable kSizeKeys = KeyTable("Size", kSizeRows<Width, Height>);
