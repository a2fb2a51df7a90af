#pragma once

class QWebEngineProfile;

// The engine's profile of the program, shared by every page of the process:
// cookies, local storage, IndexedDB and the HTTP cache on disk, in the
// user's data and cache folders under the program's own name beside its
// settings store (~/.local/share/Quorix/<program>/engine,
// ~/.cache/Quorix/<program>/engine), so that two branded browsers never
// share one.
//
// The engine's stores are one process's at a time. The first process of
// the browser holds a lock on them for as long as it runs; a second one
// (started twice, or by "New Process") browses with a profile of its own
// in memory, so that the first's cookies and storage are neither locked
// away from it nor written over: what the second stores ends with it.
// Made on first use, as the engine's context is made.
QWebEngineProfile* ProgramProfile();
