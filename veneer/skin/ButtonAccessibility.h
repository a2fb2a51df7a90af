#pragma once

// Makes image buttons push buttons to assistive technology: named by their
// accessible name, with a press action that clicks them. Done once, by the
// first button made.
void MakeButtonsAccessible();
