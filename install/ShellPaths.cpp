// What both backends share: joining paths with the platform's separator and
// telling a plain file name from a path.
#include "ShellPaths.h"

#include "ShellFolders.h"

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr char kSeparators[] = "\\/:";
#else
constexpr char kSeparator = '/';
constexpr char kSeparators[] = "/";
#endif

}  // namespace

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (!folder.empty() && folder.back() == kSeparator) return folder + name;
  return folder + kSeparator + name;
}

bool PlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kSeparators) == std::string::npos &&
         name.find('\0') == std::string::npos;
}
