// The Windows backend of the shell-folder functions, run under Wine: the
// registry's folders, paths, shell links read back through the shell, and
// file listing. Plain Win32, no Qt: this backend must build without it.
#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ShellFolders.h"

namespace {

// Runs the checks one after another from main, prints a PASS or FAIL line for each and turns the
// count of failures kept here into the exit code. A failed check does not stop the run. The parts
// set registry values and build scratch folders below the temporary folder, call the shell-folder
// functions, and then look at the outcome through Win32 or the shell's own link reader. COM has to
// be started before the shortcuts are tested, and the scratch folders are removed once the last
// part is done.
int failures = 0;

void Check(bool ok, const std::string& what) {
  if (!ok) ++failures;
  std::printf("%s: %s\n", ok ? "PASS" : "FAIL", what.c_str());
}

void CheckEqual(const std::string& actual, const std::string& expected, const std::string& what) {
  Check(actual == expected, what + " (got \"" + actual + "\", expected \"" + expected + "\")");
}

// Widens byte by byte without a code page, which is right for ASCII. Paths and names used in these
// tests have to stay within it; the same goes for Narrow.
std::wstring Wide(const std::string& text) {
  return std::wstring(text.begin(), text.end());
}
std::string Narrow(const std::wstring& text) {
  return std::string(text.begin(), text.end());
}

// Creates the key if it is missing. An empty value removes the entry and does not store an empty
// text, which is how a test makes a folder unnamed.
void SetValue(HKEY root, const wchar_t* key, const wchar_t* name, const std::string& value) {
  HKEY handle;
  RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr);
  if (value.empty()) {
    RegDeleteValueW(handle, name);
  } else {
    const std::wstring wide = Wide(value);
    // The size is in bytes and includes the closing zero: a text of 3 characters is stored as 4 *
    // 2 = 8 bytes.
    RegSetValueExW(handle, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(handle);
}

const wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t kMachine[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";

// True for folders as well as files, which the checks after DeleteFolder depend on.
bool Exists(const std::string& path) {
  return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

void MakeFile(const std::string& path) {
  HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  CloseHandle(file);
}

// A scratch folder of its own under the temporary folder, empty.
std::string Scratch(const std::string& name) {
  // GetShellFolder returns the folder with its closing backslash, so none is added before the
  // name. The name may have several levels, as in Programs\Vrumble.
  const std::string folder = GetShellFolder(19) + "veneer-shell-test\\" + name;
  // Clears what an interrupted run may have left. The result is ignored because usually there is
  // nothing to delete.
  DeleteFolder(folder);
  SHCreateDirectoryExW(nullptr, Wide(folder).c_str(), nullptr);
  return folder;
}

void RegistryFolders() {
  // Kept so that the machine's real value can be put back after the rows have overwritten it.
  const std::string original = GetShellFolder(21);
  const struct {
    int kind;
    const wchar_t* value;  // the machine value set first, or none
    std::string stored;
    std::string expected;
  } rows[] = {
      {21, L"ProgramFilesDir", "C:\\Program Files", "C:\\Program Files\\"},
      {21, L"ProgramFilesDir", "D:\\Apps\\", "D:\\Apps\\"},
      {25, L"MediaPath", "", ""},
      {20, nullptr, "", "C:\\"},
  };
  for (const auto& row : rows) {
    // A row without a value name leaves the registry alone. The MediaPath row stores an empty
    // text, which removes the value, and then expects an empty result and not a lone backslash.
    if (row.value) SetValue(HKEY_LOCAL_MACHINE, kMachine, row.value, row.stored);
    CheckEqual(GetShellFolder(row.kind), row.expected,
               "GetShellFolder(" + std::to_string(row.kind) + ") of \"" + row.stored + "\"");
  }
  // The closing backslash that GetShellFolder added is cut off again, so "C:\Program Files\" goes
  // back as "C:\Program Files".
  SetValue(HKEY_LOCAL_MACHINE, kMachine, L"ProgramFilesDir",
           original.substr(0, original.size() - 1));
}

// One separator goes between folder and name whether or not the folder ends in one. An empty
// folder still gets it, so the result then starts with a backslash.
void Joining() {
  const struct {
    std::string folder, name, expected;
  } rows[] = {
      {"C:\\Programs", "Vrumble", "C:\\Programs\\Vrumble"},
      {"C:\\Programs\\", "Vrumble", "C:\\Programs\\Vrumble"},
      {"C:\\", "Vrumble", "C:\\Vrumble"},
      {"", "Vrumble", "\\Vrumble"},
  };
  for (const auto& row : rows)
    CheckEqual(JoinPath(row.folder, row.name), row.expected,
               "JoinPath(\"" + row.folder + "\", \"" + row.name + "\")");
}

struct TLink {
  std::string target, working, description;
};

// Loads the link through the shell, independent of the code that wrote it. If a step fails, the
// fields stay empty and the comparisons in Shortcuts report it.
TLink ReadLink(const std::string& path) {
  TLink read;
  IShellLinkW* link = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(&link))))
    return read;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    if (SUCCEEDED(file->Load(Wide(path).c_str(), STGM_READ))) {
      wchar_t text[MAX_PATH] = {};
      // The raw path is the one stored in the link, with environment variables left unexpanded.
      link->GetPath(text, MAX_PATH, nullptr, SLGP_RAWPATH);
      read.target = Narrow(text);
      link->GetWorkingDirectory(text, MAX_PATH);
      read.working = Narrow(text);
      link->GetDescription(text, MAX_PATH);
      read.description = Narrow(text);
    }
    // Both interfaces hold a reference to the link object, so both are released, this one also
    // when loading failed.
    file->Release();
  }
  link->Release();
  return read;
}

void Shortcuts() {
  const std::string desktop = Scratch("Desktop");
  const std::string group = Scratch("Programs\\Vrumble");
  const std::string program = "C:\\Program Files\\vrmb_browser\\veneer.exe";
  // Points the desktop at a scratch folder, so the test's link does not land on the user's own
  // desktop.
  SetValue(HKEY_CURRENT_USER, kShellFolders, L"Desktop", desktop);
  const struct {
    int location;
    std::string subfolder, name, expectedPath;
  } rows[] = {
      {slDesktop, "", "Vrumble", desktop + "\\Vrumble.lnk"},
      {slFolder, group, "Uninstallation", group + "\\Uninstallation.lnk"},
  };
  for (const auto& row : rows) {
    const std::string path = CreateShortcut(program, row.location, row.subfolder, "", "", row.name);
    CheckEqual(path, row.expectedPath,
               "CreateShortcut to location " + std::to_string(row.location));
    const TLink link = ReadLink(path);
    CheckEqual(link.target, program, "the link's target");
    // No working folder was given, so the program's own folder is used, here with its closing
    // backslash.
    CheckEqual(link.working, "C:\\Program Files\\vrmb_browser\\", "the link's working folder");
    CheckEqual(link.description, row.name, "the link's description");
  }
  // A location the registry does not name writes nothing.
  SetValue(HKEY_CURRENT_USER, kShellFolders, L"Desktop", "");
  CheckEqual(CreateShortcut(program, slDesktop, "", "", "", "Elsewhere"), "",
             "CreateShortcut to an unnamed desktop");
  // Named again before looking for the link, so the checks that follow run with a desktop folder
  // set.
  SetValue(HKEY_CURRENT_USER, kShellFolders, L"Desktop", desktop);
  Check(!Exists(desktop + "\\Elsewhere.lnk"), "no link without a desktop folder");
  // A name is a file name, not a way out of the folder.
  for (const std::string name : {"..\\escape", "sub/escape", "C:escape"})
    CheckEqual(CreateShortcut(program, slFolder, group, "", "", name), "",
               "CreateShortcut named \"" + name + "\"");
  // Looks in the parent of the group, where "..\escape" would have ended up.
  Check(!Exists(group + "\\..\\escape.lnk"), "no link outside the folder");
  // Deletion comes first and the right side looks at the result, so a call that reports success
  // but leaves the folder fails as well.
  Check(DeleteFolder(group) && !Exists(group), "DeleteFolder removes the group with its link");
}

void Listing() {
  const std::string empty = Scratch("Empty");
  std::vector<std::string> list{"kept"};
  // With nothing to find, the entry already in the list must remain as its sole content.
  ListFiles(empty, list, "*.*", true);
  Check(list == std::vector<std::string>{"kept"}, "ListFiles of an empty folder adds nothing");

  const std::string tree = Scratch("Tree");
  SHCreateDirectoryExW(nullptr, Wide(tree + "\\sub").c_str(), nullptr);
  MakeFile(tree + "\\noext");
  MakeFile(tree + "\\sub\\a.bmp");
  list.clear();
  ListFiles(tree, list, "*.*", true);
  Check(list == std::vector<std::string>{tree + "\\noext", tree + "\\sub\\a.bmp"},
        "ListFiles lists a folder's files before its subfolders'");
  list.clear();
  ListFiles(tree, list, "*.*", false);
  Check(list == std::vector<std::string>{tree + "\\noext"}, "ListFiles without subfolders");

  const std::string copy = Scratch("Copy");
  // The destination was just emptied, so no file is in the way and no replace question can hold up
  // the run.
  Check(CopyFolder(tree, copy) && Exists(copy + "\\Tree\\sub\\a.bmp"),
        "CopyFolder copies the folder into the destination, keeping its name");
}

}  // namespace

int main() {
  // Shell links are COM objects, and creating one fails on a thread where COM has not been
  // started.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  RegistryFolders();
  Joining();
  Shortcuts();
  Listing();
  // Removes the common parent, and with it the folders that the Scratch calls made.
  DeleteFolder(GetShellFolder(19) + "veneer-shell-test");
  CoUninitialize();
  std::printf("%d failed\n", failures);
  return failures == 0 ? 0 : 1;
}
