#pragma once

#include <string>

// Whether name is one plain file name: not empty, not "." or "..", and
// without a separator that would lead out of the folder it is put in.
bool PlainFileName(const std::string& name);
