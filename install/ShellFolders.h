#pragma once

#include <string>
#include <vector>

// The installer's window onto the user's special folders, whole-folder copy
// and delete, and shortcuts. One set of free functions with a backend per
// platform: the Windows one (registry, shell file operations, shell links)
// and the freedesktop one (XDG folders, Desktop Entry files, menu files).
// Texts are UTF-8; folders end with the platform's separator where said so.

// A file or folder that an operation could not deal with, and why, in
// words for the user.
struct TShellFailure {
  std::string path;
  std::string reason;
};
using TShellFailures = std::vector<TShellFailure>;

// The folder of one kind (0..26, see docs/installer.md); it ends with a separator,
// or is empty when the platform holds no such folder.
std::string GetShellFolder(int kind);

// The folder under which program groups live, as stored (no separator added).
std::string ProgramsFolder();

// The user's desktop folder, as stored.
std::string DesktopFolder();

// Copies the file or folder source into the folder destination, keeping its
// name, and lets the user see the progress and answer questions about files
// that exist already. True when everything asked for was copied; otherwise
// failures, when given, receive what was not. Copying onto itself changes
// nothing.
bool CopyFolder(const std::string& source, const std::string& destination,
                TShellFailures* failures = nullptr);

// Deletes the folder with everything in it, silently. True on success.
bool DeleteFolder(const std::string& folder);

// Where CreateShortcut puts a shortcut.
enum ShortcutLocation {
  slDesktop = 0,
  slQuickLaunch = 1,
  slStartup = 2,
  slStartMenu = 3,
  slFolder = 4,  // the subfolder argument is the whole folder
};

// Writes a shortcut to target named name and returns its path; empty when the
// location folder is unknown, name is not a plain file name or the shortcut
// cannot be written (failures, when given, receive why). An empty working
// folder means the target's. A platform folder of the desktop or the menus
// that is missing is made, as the desktop's own tools do.
std::string CreateShortcut(const std::string& target, int location, const std::string& subfolder,
                           const std::string& workingFolder, const std::string& arguments,
                           const std::string& name, TShellFailures* failures = nullptr);

// The file name a shortcut called name gets.
std::string ShortcutFileName(const std::string& name);

// Makes the program group name (a plain file name) under the programs
// folder, so that the desktop shows it as a submenu. True on success;
// otherwise failures, when given, receive why.
bool CreateProgramGroup(const std::string& programsFolder, const std::string& name,
                        TShellFailures* failures = nullptr);

// Removes the program group with the shortcuts in it, silently.
bool DeleteProgramGroup(const std::string& programsFolder, const std::string& name);

// folder and name with exactly one separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// Appends the full path of every file in folder matching mask ("*.*" matches
// every name); with recursive, then the same in every subfolder, depth first.
// Links to folders are not followed, and the descent stops at a fixed depth.
void ListFiles(const std::string& folder, std::vector<std::string>& list, const std::string& mask,
               bool recursive);
