// The Windows backend: the folders the registry keeps, the shell's file
// operations and shell links. Plain Win32, so that it builds anywhere a
// Windows compiler does.
#include <objbase.h>
#include <shellapi.h>
#include <shlobj.h>
#include <windows.h>

#include <stdexcept>

#include "ShellFolders.h"
#include "ShellPaths.h"

namespace {

// The starting folder has depth 0, so files down to 32 folders below it are listed.
constexpr int kMaxDepth = 32;
// A longer registry value is treated like a missing one.
constexpr DWORD kMaxValueBytes = 64 * 1024;

// Converts in two passes: the first call only measures, the second fills. Lengths are passed
// explicitly, so no closing zero is counted in the result. The empty text is answered first
// because the API treats a length of zero as an error.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(size, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

// The reverse of Wide, with the same two passes and the same early answer for the empty text.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string narrow(size, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size,
                      nullptr, nullptr);
  return narrow;
}

// A string value of a key, read only; empty when key or value is missing.
std::string RegistryText(HKEY root, const wchar_t* key, const wchar_t* value) {
  HKEY handle;
  if (RegOpenKeyExW(root, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) return std::string();
  DWORD type = 0;
  DWORD bytes = 0;
  std::wstring text;
  // The first query fetches only type and size, so that values that are not text or are too long
  // are turned away before memory is taken for them.
  if (RegQueryValueExW(handle, value, nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && bytes <= kMaxValueBytes) {
    // The registry may hold a text without its closing zero, so one zeroed character is added and
    // the result is cut at the first zero. A stored "C:\A" with its zero has 10 bytes: 10 / 2 + 1
    // = 6 characters, cut to 4. Without its zero it has 8 bytes, hence 5 characters, again cut to
    // 4.
    text.assign(bytes / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(handle, value, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()),
                         &bytes) != ERROR_SUCCESS)
      text.clear();
    text.resize(wcsnlen(text.c_str(), text.size()));
  }
  RegCloseKey(handle);
  return Utf8(text);
}

const wchar_t kShellFolders[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const wchar_t kMachineSettings[] = L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion";
const wchar_t kGroupConversion[] =
    L"Software\\MicroSoft\\Windows\\CurrentVersion\\GrpConv\\MapGroups";

std::string UserShellFolder(const wchar_t* value) {
  return RegistryText(HKEY_CURRENT_USER, kShellFolders, value);
}

// The query functions answer the length without the closing zero, 0 on failure, or the size they
// need when the buffer is too small. That size is above MAX_PATH, so both kinds of failure become
// the empty text.
std::string SystemFolder(UINT (*query)(LPWSTR, UINT)) {
  wchar_t buffer[MAX_PATH + 1] = {};
  const UINT length = query(buffer, MAX_PATH);
  return length > 0 && length <= MAX_PATH ? Utf8(std::wstring(buffer, length)) : std::string();
}

// GetTempPathW takes its arguments the other way round from the folder queries; this gives it the
// shape that SystemFolder expects.
UINT TempFolder(LPWSTR buffer, UINT size) {
  return GetTempPathW(size, buffer);
}

// The position in each table is the kind, so entries must not be moved or inserted. Kinds 0 to 16
// index the user table directly; 21 to 26 index the machine table after taking off 21, so kind 24
// reads entry 3, DevicePath. A kind outside 0 to 26 gives the empty text.
std::string FolderOfKind(int kind) {
  static const wchar_t* const kUserValues[] = {
      L"Desktop", L"Start Menu", L"Programs",  L"Startup",   L"Personal",     L"AppData",
      L"Fonts",   L"SendTo",     L"Recent",    L"Favorites", L"Cache",        L"Cookies",
      L"History", L"NetHood",    L"PrintHood", L"Templates", L"Local AppData"};
  static const wchar_t* const kMachineValues[] = {L"ProgramFilesDir", L"CommonFilesDir",
                                                  L"ConfigPath",      L"DevicePath",
                                                  L"MediaPath",       L"WallPaperDir"};
  if (kind >= 0 && kind <= 16) return UserShellFolder(kUserValues[kind]);
  if (kind == 17) return SystemFolder(GetWindowsDirectoryW);
  if (kind == 18) return SystemFolder(GetSystemDirectoryW);
  if (kind == 19) return SystemFolder(TempFolder);
  // The drive of the system folder: "C:\Windows\System32" gives "C:", to which GetShellFolder adds
  // the backslash. An empty folder stays empty, as substr from 0 is valid there too.
  if (kind == 20) return SystemFolder(GetSystemDirectoryW).substr(0, 2);
  if (kind >= 21 && kind <= 26)
    return RegistryText(HKEY_LOCAL_MACHINE, kMachineSettings, kMachineValues[kind - 21]);
  return std::string();
}

// A list of one name for the shell's file operations: two zeros at the end.
std::wstring NameList(const std::string& name) {
  // One zero is added here and c_str() supplies the other. The shell reads names until it meets an
  // empty one, so without the added zero it would read on past the end of the text.
  return Wide(name) + L'\0';
}

bool ShellOperation(UINT operation, const std::string& from, const std::string& to,
                    FILEOP_FLAGS flags) {
  // The operation structure keeps only pointers, so both lists must stay alive as locals until the
  // call returns.
  const std::wstring source = NameList(from);
  const std::wstring destination = NameList(to);
  SHFILEOPSTRUCTW op = {};
  op.wFunc = operation;
  op.pFrom = source.c_str();
  op.pTo = to.empty() ? nullptr : destination.c_str();
  op.fFlags = flags;
  // The shell can answer 0 although the user cancelled part of the work, so the abort flag is
  // checked as well.
  return SHFileOperationW(&op) == 0 && !op.fAnyOperationsAborted;
}

// Gives the base folder alone. Only slFolder uses subfolder here; for the other locations
// CreateShortcut appends it.
std::string ShortcutFolder(int location, const std::string& subfolder) {
  switch (location) {
    case slDesktop:
      return UserShellFolder(L"Desktop");
    case slQuickLaunch:
      return RegistryText(HKEY_CURRENT_USER, kGroupConversion, L"Quick Launch");
    case slStartup:
      return UserShellFolder(L"Startup");
    case slStartMenu:
      return UserShellFolder(L"Start Menu");
    case slFolder:
      return subfolder;
    default:
      return std::string();
  }
}

// COM for the calling thread, for as long as this object lives.
class TComScope {
 public:
  TComScope() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComScope() {
    // Each successful CoInitializeEx needs one CoUninitialize, also when it answers S_FALSE
    // because the thread had COM already. A failed one, as when the thread runs in another mode,
    // must not be balanced. A copy of this object would release twice, so copying is deleted.
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;

 private:
  HRESULT result_;
};

// Adds what failed, when the caller wants to know; the empty text, for the
// path of what was not made.
std::string Report(TShellFailures* failures, const std::string& path, const std::string& reason) {
  if (failures) failures->push_back({path, reason});
  return std::string();
}

// The system's words for an error code.
std::string ErrorText(HRESULT error) {
  wchar_t* text = nullptr;
  // The system allocates the buffer and stores its address in text, hence the odd cast and the
  // LocalFree below. Inserts are ignored because a message with placeholders such as %1 would
  // otherwise look for arguments that are not passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(error), 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::wstring message = length > 0 ? std::wstring(text, length) : L"error";
  if (text) LocalFree(text);
  // System messages end with a line break, which would split the line shown to the user.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r'))
    message.pop_back();
  return Utf8(message);
}

// Searches the folder twice: first for files that match mask, then for subfolders with "*.*",
// because a mask such as "*.txt" would hide most folders. A first search that finds nothing
// therefore does not stop the descent. Files of a folder come before those of its subfolders.
void ListFilesIn(const std::string& folder, std::vector<std::string>& list, const std::string& mask,
                 bool recursive, int depth) {
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(Wide(JoinPath(folder, mask)).c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        list.push_back(JoinPath(folder, Utf8(found.cFileName)));
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  if (!recursive || depth >= kMaxDepth) return;
  search = FindFirstFileW(Wide(JoinPath(folder, "*.*")).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    // Junctions and folder links are not followed: they can lead in circles.
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
        !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && name != L"." && name != L"..")
      ListFilesIn(JoinPath(folder, Utf8(name)), list, mask, recursive, depth + 1);
  } while (FindNextFileW(search, &found));
  FindClose(search);
}

}  // namespace

std::string GetShellFolder(int kind) {
  std::string folder = FolderOfKind(kind);
  // The test for empty keeps an unknown folder empty instead of turning it into a lone backslash,
  // which would mean the root of the current drive.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

std::string ProgramsFolder() {
  return UserShellFolder(L"Programs");
}

std::string DesktopFolder() {
  return UserShellFolder(L"Desktop");
}

// No flags that silence the shell: it shows its progress and asks before
// replacing a file. (The files-only flag matters for wildcard sources alone,
// which are never passed here, and some shells apply it to subfolders too.)
bool CopyFolder(const std::string& source, const std::string& destination,
                TShellFailures* failures) {
  if (ShellOperation(FO_COPY, source, destination, 0)) return true;
  // The shell has told the user about each file already; this names the step.
  const std::string name = source.substr(source.find_last_of("\\/") + 1);
  Report(failures, JoinPath(destination, name), "the copy was cancelled or failed");
  return false;
}

// Without FOF_ALLOWUNDO the shell deletes for good instead of using the recycle bin.
bool DeleteFolder(const std::string& folder) {
  return !folder.empty() &&
         ShellOperation(FO_DELETE, folder, std::string(), FOF_SILENT | FOF_NOCONFIRMATION);
}

std::string ShortcutFileName(const std::string& name) {
  return name + ".lnk";
}

std::string CreateShortcut(const std::string& target, int location, const std::string& subfolder,
                           const std::string& workingFolder, const std::string& arguments,
                           const std::string& name, TShellFailures* failures) {
  // Declared first so that it is destroyed last: the link must be released before COM is closed
  // for the thread.
  TComScope com;
  IShellLinkW* link = nullptr;
  const HRESULT created = CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                           IID_IShellLinkW, reinterpret_cast<void**>(&link));
  // This failure is thrown, not added to failures; TForm1::Button2Click catches it. Nothing needs
  // releasing yet, and com cleans up as the exception passes.
  if (FAILED(created)) throw std::runtime_error("The shell link object cannot be created.");
  link->SetPath(Wide(target).c_str());
  link->SetArguments(Wide(arguments).c_str());
  link->SetDescription(Wide(name).c_str());
  std::string path;
  const std::string folder = ShortcutFolder(location, subfolder);
  if (folder.empty() || !PlainFileName(name)) {
    Report(failures, name,
           folder.empty() ? "the folder for the shortcut is not known"
                          : "it is not a plain file name");
  } else {
    const std::string file = ShortcutFileName(name);
    // With slStartMenu, subfolder "Tools" and name "App" the path is Tools\App.lnk under the start
    // menu. With slFolder, subfolder is already the whole folder and must not be added twice; it
    // also has to exist beforehand, as it is not made below.
    path = !subfolder.empty() && location != slFolder ? JoinPath(JoinPath(folder, subfolder), file)
                                                      : JoinPath(folder, file);
    std::string working = workingFolder;
    // Keeps the closing backslash: "C:\Apps\veneer.exe" gives "C:\Apps\". A target without a
    // backslash gives an empty folder.
    if (working.empty()) working = target.substr(0, target.find_last_of('\\') + 1);
    link->SetWorkingDirectory(Wide(working).c_str());
    // A new account may not have its desktop or menu folders yet.
    if (location != slFolder) SHCreateDirectoryExW(nullptr, Wide(folder).c_str(), nullptr);
    IPersistFile* persist = nullptr;
    // Starts as a failure, so that a link object without IPersistFile is reported like a failed
    // save.
    HRESULT saved = E_FAIL;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) {
      saved = persist->Save(Wide(path).c_str(), TRUE);
      persist->Release();
    }
    if (FAILED(saved)) path = Report(failures, path, ErrorText(saved));
  }
  // Both branches come through here; an early return above would have to release the link itself.
  link->Release();
  return path;
}

bool CreateProgramGroup(const std::string& programsFolder, const std::string& name,
                        TShellFailures* failures) {
  if (!PlainFileName(name)) {
    Report(failures, name, "it is not a plain file name");
    return false;
  }
  const std::string folder = JoinPath(programsFolder, name);
  // Makes missing folders above it too. A group that exists already counts as success, so
  // installing again works.
  const int made = SHCreateDirectoryExW(nullptr, Wide(folder).c_str(), nullptr);
  if (made == ERROR_SUCCESS || made == ERROR_ALREADY_EXISTS) return true;
  Report(failures, folder, ErrorText(HRESULT_FROM_WIN32(made)));
  return false;
}

// The whole group folder goes, with files the user has put there as well.
bool DeleteProgramGroup(const std::string& programsFolder, const std::string& name) {
  return PlainFileName(name) && DeleteFolder(JoinPath(programsFolder, name));
}

void ListFiles(const std::string& folder, std::vector<std::string>& list, const std::string& mask,
               bool recursive) {
  ListFilesIn(folder, list, mask, recursive, 0);
}
